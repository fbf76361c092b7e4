#pragma once

// The assessment scene and its templates.
void registerAssessmentScenes();

#pragma once

// The object scan's scene and templates.
void registerScanScenes();

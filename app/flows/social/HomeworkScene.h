#pragma once

// "Scene_Homework": the learner's assessments and tasks.
void registerHomeworkScene();

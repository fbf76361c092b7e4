#pragma once

// "Scene_Leaderboard": the learner's profile, statistics, friends board and settings panel.
void registerProfileScene();

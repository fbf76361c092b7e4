#pragma once
// Registers every challenge screen template and the option templates they share.

void registerChallengeScenes();

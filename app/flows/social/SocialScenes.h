#pragma once

// The settings, profile, leaderboard and homework scenes and the social templates.
void registerSocialScenes();

/*
 * Calls the registration functions in one go, the streak, homework and leaderboard templates first
 * and then the homework, settings and profile scenes.
 */
#include "app/flows/social/SocialScenes.h"

#include "app/flows/social/HomeworkScene.h"
#include "app/flows/social/HomeworkTemplates.h"
#include "app/flows/social/LeaderboardTemplates.h"
#include "app/flows/social/ProfileScene.h"
#include "app/flows/social/SettingsScene.h"
#include "app/flows/social/StreakTemplates.h"

void registerSocialScenes() {
    registerStreakTemplates();
    registerHomeworkTemplates();
    registerLeaderboardTemplates();
    registerHomeworkScene();
    registerSettingsScene();
    registerProfileScene();
}

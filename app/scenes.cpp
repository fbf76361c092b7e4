/*
 * Gathers the registration calls of the app's separate areas in one function. main calls it before
 * Application::run, which is given its first scene by name. A new area's register function has to
 * be added here as well.
 */
#include "app/scenes.h"

#include "app/challenges/ChallengeScenes.h"
#include "app/flows/assessment/AssessmentScenes.h"
#include "app/flows/journey/JourneyScenes.h"
#include "app/flows/lesson/LessonScenes.h"
#include "app/flows/scan/ScanScenes.h"
#include "app/flows/social/SocialScenes.h"
#include "app/flows/startup/StartupScenes.h"
#include "app/games/engine/GameScenes.h"
#include "app/services/GameSettingsScene.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/TableViewComponent.h"
#include "engine/core/Scene.h"

// Every scene and template of the app, by name and resource path.
void registerAppScenes() {
    registerGameSettingsScene();
    registerStartupScenes();
    registerSocialScenes();
    registerChallengeScenes();
    registerLessonScenes();
    registerJourneyScenes();
    registerGameScenes();
    registerAssessmentScenes();
    registerScanScenes();

    // These two supply templates for dialogs and table views, not scenes.
    registerPopUpDialogTemplates();
    registerTableViewTemplates();
}

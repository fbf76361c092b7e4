/*
 * Gathers the start-up registrations into a single call, which registers the language option
 * templates before the four scenes that make up the flow.
 */
#include "app/flows/startup/StartupScenes.h"

#include "app/flows/startup/LanguageSelectScene.h"
#include "app/flows/startup/LoginScene.h"
#include "app/flows/startup/MainMenuScene.h"
#include "app/flows/startup/SourceSelectScene.h"
#include "app/flows/startup/StartupLayout.h"

void registerStartupScenes() {
    StartupLayout::registerLanguageOptionTemplates();
    registerSourceSelectScene();
    registerLoginScene();
    registerMainMenuScene();
    registerLanguageSelectScene();
}

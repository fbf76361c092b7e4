/*
 * Holds the scene objects that the flow works with and passes them to the controller's model,
 * where the states find them.
 */
#pragma once
// The main menu's flow component: runs the start-up check and routes on.

#include "app/flows/startup/FSMHomeScreenController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"

class FSMHomeScreenComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMHomeScreenModel, FSMHomeScreenController,
                                                                           FSMHomeScreenStates> {
public:
    // These references are copied into the model once, in _submStart, so assigning one after that
    // does not reach the states.
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<LanguagesDownloadComponent> languageDownloadComponent;
    engine::Ref<PopUpDialogControllerStandard> updatePrompt;

    // Skips the check.
    void onMyJourneys() { controller().stateChange(FSMHomeScreenStates::Exiting); }
    void onLogout();

protected:
    void _submStart() override;
    // Runs the base handling first, then ends the controller on Exiting.
    void _onStateChanged(const EventStateChanged& eventData) override;
};

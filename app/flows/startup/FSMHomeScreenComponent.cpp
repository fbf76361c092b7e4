/*
 * Prepares the home screen's state machine and tears it down: start-up fills the controller's
 * model and enters Intro, and reaching Exiting destroys the controller.
 */
#include "app/flows/startup/FSMHomeScreenComponent.h"

#include "app/data/UserDataManager.h"
#include "app/flows/startup/JourneyLanguage.h"

void FSMHomeScreenComponent::onLogout() { UserDataManager::instance().logOut(); }

void FSMHomeScreenComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMHomeScreenModel& model = controller().model();
    // The model is filled before the change to Intro, because the states reach the panels, prompt
    // and download client only through it.
    model.uiThemeComponent = uiThemeComponent;
    model.loadingPanel = loadingPanel;
    model.errorPanel = errorPanel;
    model.languageDownloadComponent = languageDownloadComponent;
    model.updatePrompt = updatePrompt;
    model.learningJourneyExists = false;
    // The adult theme needs a stored profile ID as well as the institution's setting.
    if (storedProfileUserID() && UserDataManager::instance().institutionIsAdultEducation()) {
        UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    }
    controller().stateChange(FSMHomeScreenStates::Intro);
}

void FSMHomeScreenComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMHomeScreenStates::Exiting) controller().destroy();
}

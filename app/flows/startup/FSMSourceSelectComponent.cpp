/*
 * Copies the scene's references into the flow's model, enters the Intro state and starts the two
 * data stores one frame later. The model is filled before the first state change because the
 * states look up their scene objects there. When the flow reports Exiting, the controller is
 * destroyed in response.
 */
#include "app/flows/startup/FSMSourceSelectComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"

void FSMSourceSelectComponent::_submAwake() { BaseFSMControllerCompSingletonStandard::_submAwake(); }

void FSMSourceSelectComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMSourceSelectModel& model = controller().model();
    model.uiCanvas = uiCanvas;
    model.sourceSelectComponent = sourceSelectComponent;
    model.analyticsComponent = analyticsComponent;
    model.languageDownloadComponent = languageDownloadComponent;
    model.connectionErrorPopUp = connectionErrorPopUp;
    model.userDataErrorPopUp = userDataErrorPopUp;
    model.swipeComponent = swipeComponent;
    model.introAnimation = introAnimation;
    model.altProf = altProf;
    model.introAnimationCamera = introAnimationCamera;
    model.audioSetter = audioSetter;
    model.contentsPanel = contentsPanel;
    controller().stateChange(FSMSourceSelectStates::Intro);
    startStep(_startStores());
}

engine::Step FSMSourceSelectComponent::_startStores() {
    // The stored content can take a while to read: the intro is drawn first and its timer takes up the
    // time, and nothing reads the stores before the intro ends.
    co_await engine::nextFrame();
    LanguageDataManager::instance().startSession();
    UserDataManager& user = UserDataManager::instance();
    user.startSession();
    const auto& data = user.userData();
    // The theme is applied only for a learner with a stored user ID at an adult-education
    // institution. The user store has to be started first, as this test reads its data.
    if (data && data->userProfile && data->userProfile->userID && user.institutionIsAdultEducation()) {
        UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    }
}

void FSMSourceSelectComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMSourceSelectStates::Exiting) controller().destroy();
}

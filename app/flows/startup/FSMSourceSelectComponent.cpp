#include "app/flows/startup/FSMSourceSelectComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"

void FSMSourceSelectComponent::_submAwake() {
    BaseFSMControllerCompSingletonStandard::_submAwake();
    LanguageDataManager::instance().startSession();
    UserDataManager::instance().startSession();
}

void FSMSourceSelectComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMSourceSelectModel& model = controller().model();
    model.uiCanvas = uiCanvas;
    model.sourceSelectComponent = sourceSelectComponent;
    model.analyticsComponent = analyticsComponent;
    model.languageDownloadComponent = languageDownloadComponent;
    model.connectionErrorPopUp = connectionErrorPopUp;
    model.swipeComponent = swipeComponent;
    model.introAnimation = introAnimation;
    model.altProf = altProf;
    model.introAnimationCamera = introAnimationCamera;
    model.audioSetter = audioSetter;
    model.contentsPanel = contentsPanel;
    const UserDataManager& user = UserDataManager::instance();
    const auto& data = user.userData();
    if (data && data->userProfile && data->userProfile->userID && user.institutionIsAdultEducation()) {
        UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    }
    controller().stateChange(FSMSourceSelectStates::Intro);
}

void FSMSourceSelectComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMSourceSelectStates::Exiting) controller().destroy();
}

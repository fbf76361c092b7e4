#include "app/flows/startup/FSMSelectLangageComponent.h"

#include "app/data/UserDataManager.h"
#include "app/flows/social/SignOutButton.h"
#include "app/services/SourceTextConverter.h"

using TovikLibs::Generic::EventsDispatcher;

void FSMSelectLangageComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMSelectLanguageModel& model = controller().model();
    model.analyticsComponent = analyticsComponent;
    model.languageSelectComponent = languageSelectComponent;
    model.uiThemeComponent = uiThemeComponent;
    model.loadingPanel = loadingPanel;
    model.errorPanel = errorPanel;
    model.offlinePopup = offlinePopup;
    model.languagesGoButtonText = languagesGoButtonText;
    model.featureComponent = featureComponent;
    model.backButtons = backButtons;
    model.settingsButton = settingsButton;
    model.sourceLanguagesText = sourceLanguagesText;
    model.targetLanguagesText = targetLanguagesText;
    model.sourceLanguagesSubText = sourceLanguagesSubText;
    model.targetLanguagesSubText = targetLanguagesSubText;
    model.signOutButton = signOutButton;
    model.targetCollapseArrow = targetCollapseArrow;
    model.languageDownloadComponent = getComponent<LanguagesDownloadComponent>();
    model.eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("LanguageSelectEvents");
    if (UserDataManager::instance().institutionIsAdultEducation()) {
        UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    }
    controller().setText();
    controller().stateChange(FSMSelectLanguageStates::Intro);
}

void FSMSelectLangageComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    if (_controller) {
        EventsDispatcher::eventsDispatcherDestroy(controller().model().eventsDispatcher);
        controller().model().eventsDispatcher.reset();
    }
}

void FSMSelectLangageComponent::onSourceTranslate() {
    if (const auto& dispatcher = controller().model().eventsDispatcher) dispatcher->dispatch(SourceTextEvent());
    if (SignOutButton* signOut = signOutButton.get()) signOut->onSourceTextChanged();
}

void FSMSelectLangageComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMSelectLanguageStates::Exiting) controller().destroy();
}

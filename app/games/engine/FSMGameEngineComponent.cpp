/*
 * Ties the game flow to the life of its scene component. Start fills the shared model and enters
 * Intro, each update lets a postponed state change through, and destruction takes down the two
 * dispatchers made at start. The button handlers pass their requests on to the controller.
 */
#include "app/games/engine/FSMGameEngineComponent.h"

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/social/SignOutButton.h"
#include "app/services/MixpanelAnalyticsComponent.h"

using TovikLibs::Generic::EventsDispatcher;

FSMGameEngineComponent& FSMGameEngineComponent::instance() {
    return static_cast<FSMGameEngineComponent&>(BaseFSMControllerCompSingletonStandard::instance());
}

FSMGameEngineComponent* FSMGameEngineComponent::find() {
    return engine::GameObject::findObjectOfType<FSMGameEngineComponent>(false);
}

void FSMGameEngineComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    FSMGameEngineModel& model = controller().model();
    model.analyticsComponent = analyticsComponent;
    model.eventsDispatcher = EventsDispatcher::eventsDispatcherCreate("GameTextEvents");
    model.pauseEventsDispatcher = EventsDispatcher::eventsDispatcherCreate("GamePauseTextEvents");
    model.selectedExit = FSMGameEngineModel::GameExits::learningJourney;
    model.selectLanguageSideButton = selectLanguageSideButton;
    model.signOutButton = signOutButton;
    // The translate button shows only for a student whose journey language is not its own source
    // and counts as EAL; all three must hold.
    if (engine::GameObject* button = translateButton.get()) {
        const auto language = UserDataManager::instance().journeyLanguageID();
        const LanguageDataManager& content = LanguageDataManager::instance();
        button->setActive(UserDataManager::instance().userIsStudent() && !content.sourceIsTarget(language) &&
                          content.isEAL(language));
    }
    // Comes last because the Intro state reads the side button from the model.
    controller().stateChange(FSMGameEngineStates::Intro);
}

void FSMGameEngineComponent::_submUpdate() {
    BaseFSMControllerCompSingletonStandard::_submUpdate();
    if (_controller) _controller->applyPendingChange();
}

void FSMGameEngineComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    if (!_controller) return;
    FSMGameEngineModel& model = _controller->model();
    // The model's pointers are needed to destroy the dispatchers and are cleared afterwards, so
    // the controller's null tests stop later sends.
    EventsDispatcher::eventsDispatcherDestroy(model.eventsDispatcher);
    EventsDispatcher::eventsDispatcherDestroy(model.pauseEventsDispatcher);
    model.eventsDispatcher = nullptr;
    model.pauseEventsDispatcher = nullptr;
}

// A request rather than a direct change, so a press right after a state change is kept until an
// update can apply it.
void FSMGameEngineComponent::onBack() { controller().requestStateChange(FSMGameEngineStates::Exit); }

void FSMGameEngineComponent::onSourceTranslate() {
    controller().onSourceTranslateMain();
    if (SignOutButton* button = signOutButton.get()) button->onSourceTextChanged();
}

void FSMGameEngineComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    if (eventData.stateCurrent == FSMGameEngineStates::Exit) controller().destroy();
}

/*
 * Creates the state objects of the game flow, forwards translate and game-start events, and holds
 * back a state change that comes too early. requestStateChange either switches at once or stores
 * the wish, and applyPendingChange, called from the component's update, carries out the stored
 * one.
 */
#include "app/games/engine/FSMGameEngineController.h"

#include "app/games/engine/FSMGameEngineStates.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"

std::shared_ptr<FSMGameEngineController::State> FSMGameEngineController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    // Each entry builds a fresh state, so nothing kept in a state's fields survives to a second
    // visit.
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<FSMGameEngineStateIntro>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMGameEngineStateInit>(this, statePrevious);
        case EnumStates::Pre_Game: return std::make_shared<FSMGameEngineStatePreGame>(this, statePrevious);
        case EnumStates::In_Game: return std::make_shared<FSMGameEngineStateGame>(this, statePrevious);
        case EnumStates::Score: return std::make_shared<FSMGameEngineStateScore>(this, statePrevious);
        case EnumStates::End_Game: return std::make_shared<FSMGameEngineStateEndGame>(this, statePrevious);
        case EnumStates::Results: return std::make_shared<FSMGameEngineStateResults>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMGameEngineStateExit>(this, statePrevious);
    }
    return nullptr;
}

void FSMGameEngineController::onGameStartEvent() {
    if (MixpanelAnalyticsComponent* analytics = model().analyticsComponent.get()) analytics->onGameStart();
}

void FSMGameEngineController::onSourceTranslateMain() {
    if (auto dispatcher = model().eventsDispatcher) dispatcher->dispatch(SourceTextEvent());
}

void FSMGameEngineController::onSourceTranslate() {
    if (auto dispatcher = model().pauseEventsDispatcher) dispatcher->dispatch(SourceTextEvent());
}

void FSMGameEngineController::requestStateChange(EnumStates state) {
    if (canChangeNow()) {
        // An older waiting request is dropped, or the next update would override this change.
        _pending.reset();
        stateChange(state);
        return;
    }
    // There is one slot, so the last request wins: Results followed by Exit while changes are
    // blocked leads to Exit alone.
    _pending = state;
}

void FSMGameEngineController::applyPendingChange() {
    if (!_pending || !canChangeNow()) return;
    const EnumStates state = *_pending;
    // Emptied before the change, so that a request made during it is kept for a later update.
    _pending.reset();
    stateChange(state);
}

/*
 * Declares one state class per phase of a game session, each reacting in awake, start or both.
 * Going by the requests GameEngine makes, play circles from Pre_Game to In_Game, on to Score or
 * End_Game and back to Pre_Game, until the countdown runs out and Results and then Exit follow.
 */
#pragma once
// The game scene's states; most hand over to GameEngine, which makes the transitions.

#include "app/framework/BaseFSMState.h"
#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/FSMGameEngineController.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"

class GameIntroComponent;

using FSMGameEngineState = TovikLibs::Generic::BaseFSMState<FSMGameEngineModel, FSMGameEngineController, FSMGameEngineStates>;

// Gives every hook an empty body, so a state overrides just the ones it acts in and the others do
// nothing.
class FSMGameEngineStateBase : public FSMGameEngineState {
public:
    using FSMGameEngineState::FSMGameEngineState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMGameEngineStateIntro : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void awake() override;

    engine::Ref<GameIntroComponent> intro;
};

class FSMGameEngineStateInit : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void awake() override;
    void start() override;
};

class FSMGameEngineStatePreGame : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void start() override;
};

class FSMGameEngineStateGame : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void awake() override;
    void start() override;
    void onResults(const GameTimerEvent& e);

private:
    // Shared ownership keeps the dispatcher alive for as long as this state points to it, even if
    // other holders let go.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _subscribedTo;
};

class FSMGameEngineStateScore : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void awake() override;
};

class FSMGameEngineStateEndGame : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void start() override;
};

class FSMGameEngineStateResults : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void awake() override;
};

class FSMGameEngineStateExit : public FSMGameEngineStateBase {
public:
    using FSMGameEngineStateBase::FSMGameEngineStateBase;
    void start() override;
};

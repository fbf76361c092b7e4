/*
 * Declares the state machine for a word-tapping game. The model is empty: the set-up state keeps
 * the loaded settings, and the words and round counters are passed on to WordTapGameComponent. The
 * controller creates the state for each stage, and the scene component starts it at Initialise and
 * destroys it after Complete.
 */
#pragma once
// WordTap's flow: Initialise, Play, Pause (never entered) and Complete.

#include <memory>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/games/engine/GameData.h"

// Add a new stage to the name list below and to the switch in _stateChange(), which returns null
// for a value it has no case for.
enum class FSMWordTapStates { Initialise = 0, Play = 1, Pause = 2, Complete = 3 };
TOVIK_ENUM_NAMES(FSMWordTapStates, Initialise, Play, Pause, Complete)

class FSMWordTapGameModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMWordTapGameController
    : public TovikLibs::Generic::BaseFSMController<FSMWordTapGameModel, FSMWordTapGameController, FSMWordTapStates> {
public:
    using EnumStates = FSMWordTapStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMWordTapState = TovikLibs::Generic::BaseFSMState<FSMWordTapGameModel, FSMWordTapGameController, FSMWordTapStates>;

// Lets a state override a hook or two and inherit empty versions of the rest.
class FSMWordTapStateBase : public FSMWordTapState {
public:
    using FSMWordTapState::FSMWordTapState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMWordTapGameStateInit : public FSMWordTapStateBase {
public:
    using FSMWordTapStateBase::FSMWordTapStateBase;
    void awake() override;
    void start() override;

    // Loaded in awake(); its rounds and grid_size decide how many words are requested.
    GameData data;

private:
    // True when the words cannot fill one whole round. Set in awake() and read in start(), which
    // then ends the turn.
    bool _cancelled = false;
};

class FSMWordTapGameStatePlay : public FSMWordTapStateBase {
public:
    using FSMWordTapStateBase::FSMWordTapStateBase;
    void awake() override;
    void start() override;
};

class FSMWordTapGameStatePause : public FSMWordTapStateBase {
public:
    using FSMWordTapStateBase::FSMWordTapStateBase;
};

// Takes down what Play set up: awake() removes both event listeners, then start() asks for the
// score.
class FSMWordTapGameStateComplete : public FSMWordTapStateBase {
public:
    using FSMWordTapStateBase::FSMWordTapStateBase;
    void awake() override;
    void start() override;
};

class FSMWordTapGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMWordTapGameModel, FSMWordTapGameController,
                                                                           FSMWordTapStates> {
public:
    // Leaves by way of Complete, so the listeners are removed and the engine scores what was
    // played.
    void onBack() { controller().stateChange(FSMWordTapStates::Complete); }
    void onDelete() {}
    static FSMWordTapGameComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

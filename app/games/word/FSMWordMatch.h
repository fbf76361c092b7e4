/*
 * Declares a state machine that takes one word-matching round through its stages. The controller
 * maps an FSMWordMatchStates value to a state object, and the states do their work in four hooks
 * whose inherited bodies are empty. The scene component gives access to the controller and moves
 * it on through stateChange(). The model has no fields, so the set-up state holds the round's
 * words and settings itself.
 */
#pragma once
// WordMatch's flow: Intro (one-time screen), Initialise, Play, Complete (score step), Exit.

#include <memory>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"

// TOVIK_ENUM_NAMES repeats these names, so a new stage has to be added to both lists, and
// _stateChange() then needs a state class to return for it.
enum class FSMWordMatchStates { Intro = 0, Initialise = 1, Play = 2, Complete = 3, Exit = 4 };
TOVIK_ENUM_NAMES(FSMWordMatchStates, Intro, Initialise, Play, Complete, Exit)

class FSMWordMatchGameModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMWordMatchGameController
    : public TovikLibs::Generic::BaseFSMController<FSMWordMatchGameModel, FSMWordMatchGameController, FSMWordMatchStates> {
public:
    using EnumStates = FSMWordMatchStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMWordMatchState = TovikLibs::Generic::BaseFSMState<FSMWordMatchGameModel, FSMWordMatchGameController, FSMWordMatchStates>;

// Supplies empty bodies for the four hooks, so that a concrete state overrides just the ones it
// uses.
class FSMWordMatchStateBase : public FSMWordMatchState {
public:
    using FSMWordMatchState::FSMWordMatchState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMWordMatchGameStateIntro : public FSMWordMatchStateBase {
public:
    using FSMWordMatchStateBase::FSMWordMatchStateBase;
    void start() override;
};

class FSMWordMatchGameStateInit : public FSMWordMatchStateBase {
public:
    using FSMWordMatchStateBase::FSMWordMatchStateBase;
    void awake() override;
    void start() override;

    int32_t no_of_words = 6;
    int32_t correct_words = 6;
    WordList words;
    GameData game_data;

private:
    // Starts false in each new state object, so a round set up with a fresh object does not
    // inherit an earlier verdict.
    bool _cancelled = false;
};

class FSMWordMatchGameStatePlay : public FSMWordMatchStateBase {
public:
    using FSMWordMatchStateBase::FSMWordMatchStateBase;
    void awake() override;
};

class FSMWordMatchGameStateComplete : public FSMWordMatchStateBase {
public:
    using FSMWordMatchStateBase::FSMWordMatchStateBase;
    void awake() override;
    void start() override;
};

// Overrides no hook, so entering it does no work of its own.
class FSMWordMatchGameStateExit : public FSMWordMatchStateBase {
public:
    using FSMWordMatchStateBase::FSMWordMatchStateBase;
};

class FSMWordMatchGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMWordMatchGameModel, FSMWordMatchGameController,
                                                                           FSMWordMatchStates> {
public:
    // Leads to Exit rather than Complete, so leaving this way does not enter the score step.
    void onBack() { controller().stateChange(FSMWordMatchStates::Exit); }
    void onDelete() {}
    static FSMWordMatchGameComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

/*
 * Declares the state machine for a word-wheel round. The component passes its label and wheel
 * panels to the model, and the set-up state draws the wheel into them. That state also owns the
 * word list, the chosen target and the segment count for the round. Play and Complete form a pair:
 * the first adds the game's event listeners and the second removes them.
 */
#pragma once
// WordSpin's flow: Initialise (set-up), Play, Complete (score step).

#include <memory>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

// The switch in _stateChange() has a case for each of these, so a new stage needs one there as
// well as its name below.
enum class FSMWordSpinStates { Initialise = 0, Play = 1, Complete = 2 };
TOVIK_ENUM_NAMES(FSMWordSpinStates, Initialise, Play, Complete)

class FSMWordSpinGameModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // Set in _submStart() before Initialise. The set-up code checks each reference for null, so an
    // unset one leaves out its part of the view.
    engine::Ref<engine::Text> txt_word;
    engine::Ref<engine::GameObject> panel_wheel;
    engine::Ref<engine::GameObject> panel_shadow;
    engine::Ref<engine::GameObject> panel_outer;
};

class FSMWordSpinGameController
    : public TovikLibs::Generic::BaseFSMController<FSMWordSpinGameModel, FSMWordSpinGameController, FSMWordSpinStates> {
public:
    using EnumStates = FSMWordSpinStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMWordSpinState = TovikLibs::Generic::BaseFSMState<FSMWordSpinGameModel, FSMWordSpinGameController, FSMWordSpinStates>;

class FSMWordSpinStateInit : public FSMWordSpinState {
public:
    using FSMWordSpinState::FSMWordSpinState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

    GameData game_data;
    WordList words;
    // Null until awake() picks one of the words on the wheel, and still null when the round is
    // cancelled.
    std::shared_ptr<WordDataModel> target_word;
    // First the number of words requested, then the number of segments: 4, 6 or 8 for a playable
    // round, or 0 when too few words came back.
    int32_t word_count = 0;

private:
    // Called by awake() after the target is chosen; it dereferences target_word without a check.
    void _setupView();
    // Set by awake() when fewer than four words are available; start() then ends the turn instead
    // of moving to Play.
    bool _cancelled = false;
};

class FSMWordSpinStatePlay : public FSMWordSpinState {
public:
    using FSMWordSpinState::FSMWordSpinState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}
};

// awake() removes the listeners before start() asks the engine for the score.
class FSMWordSpinStateComplete : public FSMWordSpinState {
public:
    using FSMWordSpinState::FSMWordSpinState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMWordSpinGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMWordSpinGameModel, FSMWordSpinGameController,
                                                                           FSMWordSpinStates> {
public:
    engine::Ref<engine::Text> txt_word;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> outer_circle;

    // Takes the same route as a finished round, so the listeners are removed and the score step
    // runs.
    void onBack() { controller().stateChange(FSMWordSpinStates::Complete); }
    void onDelete() {}

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

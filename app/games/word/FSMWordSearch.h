/*
 * Declares the state machine for a word-search round. The component holds the scene references and
 * copies them into the model, which the states can reach through the controller. The controller
 * builds one state object per stage, and the round's working data, such as the settings and the
 * pause subscription, lives in the state that needs it. A round ends either through Complete,
 * which scores, or through Cancel, which does not.
 */
#pragma once
// WordSearch's flow: Initialise (set-up), Play, Complete (score step) or Cancel (no score).

#include <memory>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEvents.h"
#include "engine/core/GameObject.h"

namespace engine {
// A forward declaration is enough for the Ref<engine::Text> members here; the source file includes
// the full type because it calls setText().
class Text;
}

// A new stage needs its name in the list below and a case in _stateChange(), which otherwise
// returns null for it.
enum class FSMWordSearchStates { Initialise = 0, Play = 1, Pause = 2, Cancel = 3, Complete = 4 };
TOVIK_ENUM_NAMES(FSMWordSearchStates, Initialise, Play, Pause, Cancel, Complete)

class FSMWordSearchModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // Filled by FSMWordSearchComponent::_submStart() before the first state is requested. A new
    // reference needs a field here, one in the component and a copying line there.
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> answer;
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> skip;
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::Text> txt_skip;
};

class FSMWordSearchController
    : public TovikLibs::Generic::BaseFSMController<FSMWordSearchModel, FSMWordSearchController, FSMWordSearchStates> {
public:
    using EnumStates = FSMWordSearchStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMWordSearchState = TovikLibs::Generic::BaseFSMState<FSMWordSearchModel, FSMWordSearchController, FSMWordSearchStates>;

// Empty hooks let a state define just those it needs, as Cancel does with awake() and Complete
// with start().
class FSMWordSearchStateBase : public FSMWordSearchState {
public:
    using FSMWordSearchState::FSMWordSearchState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMWordSearchStateInit : public FSMWordSearchStateBase {
public:
    using FSMWordSearchStateBase::FSMWordSearchStateBase;
    void start() override;

    // How many words are requested. The set-up needs three of them, one answer and two buffers, so
    // lowering this below 3 would cancel each round.
    int32_t no_words = 6;
    GameData game_data;
};

class FSMWordSearchStatePlay : public FSMWordSearchStateBase {
public:
    using FSMWordSearchStateBase::FSMWordSearchStateBase;
    void awake() override;
    void start() override;
    void destroy() override;

private:
    // Set by awake() once the pause listener is added and cleared by destroy(). Null means there
    // is nothing to unsubscribe.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _subscribedTo;
};

// Has empty hooks. Pause events are handled by WordSearchGameComponent::onPause through Play's
// listener, not by this state.
class FSMWordSearchStatePause : public FSMWordSearchStateBase {
public:
    using FSMWordSearchStateBase::FSMWordSearchStateBase;
};

class FSMWordSearchStateCancel : public FSMWordSearchStateBase {
public:
    using FSMWordSearchStateBase::FSMWordSearchStateBase;
    void awake() override;
};

class FSMWordSearchStateComplete : public FSMWordSearchStateBase {
public:
    using FSMWordSearchStateBase::FSMWordSearchStateBase;
    void start() override;
};

class FSMWordSearchComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMWordSearchModel, FSMWordSearchController,
                                                                           FSMWordSearchStates> {
public:
    engine::Ref<engine::GameObject> grid_panel;
    engine::Ref<engine::GameObject> answer_panel;
    engine::Ref<engine::GameObject> txt_description;
    engine::Ref<engine::GameObject> btn_skip;
    engine::Ref<engine::Text> txt_skip;
    engine::Ref<engine::GameObject> btn_pause;

    // Requests Complete, not Cancel, so the engine is still asked to score.
    void onBack();
    void onDelete() {}

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

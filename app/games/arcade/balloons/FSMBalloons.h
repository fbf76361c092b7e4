/*
 * Splits the round into three state classes driven by one controller, with a model for what they
 * share. The states have the same ArcadeState base, and the controller supplies the state object
 * for a change through its override of _stateChange. The component is the scene's side: it holds
 * the references to the panel, the boundary and the collision object, and a static find reaches
 * it.
 */
#pragma once
// Balloons' flow: Initialise releases a blue and an orange balloon per word, Play takes the
// pairs, Exit counts up.

#include <array>
#include <memory>
#include <vector>

#include "app/framework/EnumNames.h"
#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

enum class BalloonsStates { Initialise = 0, Play = 1, Exit = 2 };
TOVIK_ENUM_NAMES(BalloonsStates, Initialise, Play, Exit)

class FSMBalloonsModel : public TovikLibs::Generic::BaseFSMModel {
public:
    engine::Ref<engine::GameObject> panel;
    // The boundary as plain width and height; the object itself is referenced by the component.
    float boundary_width = 0;
    float boundary_height = 0;
    engine::Ref<engine::GameObject> collision;
};

class FSMBalloonsController
    : public TovikLibs::Generic::BaseFSMController<FSMBalloonsModel, FSMBalloonsController, BalloonsStates> {
public:
    using EnumStates = BalloonsStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMBalloonsState = ArcadeState<FSMBalloonsModel, FSMBalloonsController, BalloonsStates>;

class FSMBalloonsStateInit : public FSMBalloonsState {
public:
    using FSMBalloonsState::FSMBalloonsState;
    void awake() override;
    void start() override;

    static constexpr int32_t gameID = 3;
    int32_t no_words = -1;
    // Three times words_width, so 27 is exactly three full label lines of 9.
    const int32_t words_length = 27;
    // Also the line length of the balloon labels.
    const int32_t words_width = 9;
    const float asset_size = 4.03f;
    engine::Ref<engine::GameObject> city;
    GameData game_data;
    // The element type setPositions returns, a pair of floats per start place. With two columns
    // and a row per word, 4 words take 8 places.
    std::vector<std::array<float, 2>> positions;
    WordList data;

    // Two columns of start places, a row per word, going down.
    static std::vector<std::array<float, 2>> setPositions(int32_t pairs);

private:
    void _addBalloon(const WordDataModel& word, bool source, float e, float f);
};

class FSMBalloonsStatePlay : public FSMBalloonsState {
public:
    using FSMBalloonsState::FSMBalloonsState;
    void awake() override;
    void start() override;
};

class FSMBalloonsStateExit : public FSMBalloonsState {
public:
    using FSMBalloonsState::FSMBalloonsState;
    void awake() override;
    void start() override;
};

class FSMBalloonsComponent : public ArcadeFlowComponent<FSMBalloonsModel, FSMBalloonsController, BalloonsStates> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> boundary;
    engine::Ref<engine::GameObject> collision;

    static FSMBalloonsComponent* find();

protected:
    void _submStart() override;
};

#pragma once
// Rozezuz's flow: Initialise hides the round's letters and puts the two rows of tins up; the shot
// handler plays the round and ends it through Exit.

#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/arcade/rozezuz/RozezuzPuzzle.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMRozezuzModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string wordID = "";
};

class FSMRozezuzController : public TovikLibs::Generic::BaseFSMController<FSMRozezuzModel, FSMRozezuzController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMRozezuzState = ArcadeState<FSMRozezuzModel, FSMRozezuzController>;

class FSMRozezuzStateInit : public FSMRozezuzState {
public:
    using FSMRozezuzState::FSMRozezuzState;
    void awake() override;
    void start() override;

    static constexpr int32_t gameID = 10;
    // Tins in each row.
    static constexpr int32_t rowLength = 8;
    const int32_t no_words = 1;
    const int32_t words_length = 9;
    const int32_t words_width = 9;
    static inline GameData game_data;
    static inline WordList data;
    // The shown word and its hidden letters, and how many of them are to be found.
    static inline RozezuzPuzzle::Puzzle puzzle;
    static inline int32_t counter = 0;
    std::vector<engine::Ref<engine::GameObject>> tinCirclesTop;
    std::vector<engine::Ref<engine::GameObject>> tinCirclesBottom;
    std::string iconName = "";

private:
    void _buildRow(engine::Transform* scene, float y, bool top);
    int32_t _k1 = 0, _k2 = 0, _k3 = 0;
};

// Never entered; its flag allows shooting.
class FSMRozezuzStatePlay : public FSMRozezuzState {
public:
    using FSMRozezuzState::FSMRozezuzState;
    static inline bool gamePlaying = false;
};

class FSMRozezuzStateExit : public FSMRozezuzState {
public:
    using FSMRozezuzState::FSMRozezuzState;
    void awake() override;
    void start() override;
};

class FSMRozezuzComponent : public ArcadeFlowComponent<FSMRozezuzModel, FSMRozezuzController> {
public:
    static FSMRozezuzComponent* find();
};

// Silences the gun and stops shots while the pause screen is open; the tins keep moving. It is
// registered when it is made and again when the round is set up, and taken off twice at Exit.
class FSMRozezuzPause : public ArcadePause<FSMRozezuzPause> {
public:
    void onPause(const GamePauseEvent& e) override;

protected:
    void Awake() override { attach(); }
};

#pragma once
// Devozu's flow: Initialise builds the tower of the round's word with its intruding letters and
// watches for the round's end; Exit counts up.

#include <memory>
#include <string>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"

class FSMDevozuModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string wordID = "";
};

class FSMDevozuController : public TovikLibs::Generic::BaseFSMController<FSMDevozuModel, FSMDevozuController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMDevozuState = ArcadeState<FSMDevozuModel, FSMDevozuController>;

class FSMDevozuStateInit : public FSMDevozuState {
public:
    using FSMDevozuState::FSMDevozuState;
    void awake() override;
    void update() override;

    static constexpr int32_t gameID = 13;
    // The tower's rock slots.
    static constexpr int32_t slots = 7;
    const int32_t no_words = 1;
    const int32_t words_length = 20;
    const int32_t words_width = 20;
    static inline GameData game_data;
    static inline WordList data;
    int32_t count = -1;
    int32_t colAmount = 1;
    std::string rawWord = "";
    std::string cleanedUpWord = "";
    std::u16string puzzleWord;
    int32_t size = 0;
    float timer = 0;
    static inline bool gameOver = false;
    // Taps are not yet accepted.
    static inline bool entrance = true;
    static inline std::string wrongLetterA = "";
    static inline std::string wrongLetterB = "";

    // The part's letters with one intruder slot ("9") before a random letter, and a second from
    // round speed 2 on.
    static std::u16string makePuzzle(const std::u16string& part, int32_t roundSpeed);

private:
    void _skip();
    bool _skipped = false;
    bool _noWord = false;
};

class FSMDevozuStateExit : public FSMDevozuState {
public:
    using FSMDevozuState::FSMDevozuState;
    void awake() override;
    void start() override;
};

class FSMDevozuComponent : public ArcadeFlowComponent<FSMDevozuModel, FSMDevozuController> {
public:
    static FSMDevozuComponent* find();
};

// Blocks taps while the pause screen is open.
class FSMDevozuPause : public ArcadePause<FSMDevozuPause> {
public:
    void onPause(const GamePauseEvent& e) override;

protected:
    void Awake() override { attach(); }
};

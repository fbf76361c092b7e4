#pragma once
// Basketball's flow: Initialise sets the puzzle and the rack up in its start and stays current while
// the game is played; the answer checker ends the round through Exit.

#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/basketball/BasketballPuzzle.h"
#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMBasketballModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMBasketballController
    : public TovikLibs::Generic::BaseFSMController<FSMBasketballModel, FSMBasketballController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMBasketballState = ArcadeState<FSMBasketballModel, FSMBasketballController>;

class FSMBasketballStateInit : public FSMBasketballState {
public:
    using FSMBasketballState::FSMBasketballState;
    void start() override;

    static constexpr int32_t gameID = 16;
    // The world's gravity while balls fly.
    static constexpr float gravity = -50;
    const int32_t words_length = 9;
    const int32_t words_width = 9;
    const int32_t no_words = 3;
    WordList data;
    std::string word = "";
    std::string letters = "";
    static inline GameData game_data;
    static inline std::string missingLetter01 = "";
    static inline std::string missingLetter02 = "";
    static inline bool gamePaused = false;
    static inline std::string completeAnswer = "";
    BasketballPuzzle::Puzzle puzzle;
    std::vector<std::string> holdingLettings;

private:
    // False when the words make no round: no word, or no wrong letter for the rack.
    bool _gameSetUp(GameEngine& engine);
    void _showSlots();
    void _lowerBalls();
    void _rackBallsUp();
};

class FSMBasketballStateExit : public FSMBasketballState {
public:
    using FSMBasketballState::FSMBasketballState;
    void start() override;
};

class FSMBasketballComponent : public ArcadeFlowComponent<FSMBasketballModel, FSMBasketballController> {
public:
    static FSMBasketballComponent* find();
};

// Hides the rack, the hoop and the balls in flight while the pause screen is open.
class FSMBasketballPause : public ArcadePause<FSMBasketballPause> {
public:
    engine::Ref<engine::GameObject> balls;
    engine::Ref<engine::GameObject> basketMain;
    std::vector<engine::Ref<engine::GameObject>> pausedBasketballs;

    void onPause(const GamePauseEvent& e) override;

protected:
    void Start() override;
};

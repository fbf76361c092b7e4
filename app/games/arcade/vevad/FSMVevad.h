#pragma once
// Vevad's flow: Initialise lays out the row of dominoes, Play runs it until the one tap decides,
// Exit counts up; a word too long for the pieces skips the game through Cancel.

#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMVevadModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMVevadController : public TovikLibs::Generic::BaseFSMController<FSMVevadModel, FSMVevadController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMVevadState = ArcadeState<FSMVevadModel, FSMVevadController>;

class FSMVevadStateInit : public FSMVevadState {
public:
    using FSMVevadState::FSMVevadState;
    void awake() override;
    void start() override;

    static constexpr int32_t gameID = 8;
    const int32_t no_words = 10;
    const int32_t words_length = 12;
    // Also the line length of the domino texts.
    const int32_t words_width = 12;
    WordList data;
    static inline GameData game_data;
    int32_t num1 = 0;
    int32_t num2 = 0;
    bool cancel = false;
    std::vector<engine::Ref<engine::GameObject>> dominos;
    int32_t tmpNum = 0;

    // A word that the pieces cannot show in full.
    static bool tooLong(const WordDataModel& word);
    // The pairs need two different target texts.
    static bool hasTwoTargets(const WordList& words);

private:
    void _cancel();
    void _buildRow(engine::GameObject* scene, engine::GameObject* top, engine::GameObject* bottom);
};

class FSMVevadStatePlay : public FSMVevadState {
public:
    using FSMVevadState::FSMVevadState;
    void awake() override;
    void start() override;

    static inline bool gamePlaying = true;
};

class FSMVevadStateExit : public FSMVevadState {
public:
    using FSMVevadState::FSMVevadState;
    void awake() override;
    void start() override;
};

// Skips the game; from start, since a change asked for in awake can be refused.
class FSMVevadStateCancel : public FSMVevadState {
public:
    using FSMVevadState::FSMVevadState;
    void start() override;
};

class FSMVevadComponent : public ArcadeFlowComponent<FSMVevadModel, FSMVevadController> {
public:
    static FSMVevadComponent* find();
    // Vevad has no way back out of a round.
    void onBack() {}
};

// Stops the row and the taps while the pause screen is open.
class FSMVevadPause : public ArcadePause<FSMVevadPause> {
public:
    float speed = 0;
    void onPause(const GamePauseEvent& e) override;
};

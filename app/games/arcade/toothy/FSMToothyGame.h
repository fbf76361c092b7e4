#pragma once
// Toothy's flow: the whole game runs in Initialise (set-up, then pulling teeth until the monster's
// mouth decides it); Complete asks for the score step. Play and Pause are never entered.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEvents.h"

enum class FSMToothyGameStates { Initialise = 0, Play = 1, Pause = 2, Complete = 3 };
TOVIK_ENUM_NAMES(FSMToothyGameStates, Initialise, Play, Pause, Complete)

class FSMToothyGameModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMToothyGameController
    : public TovikLibs::Generic::BaseFSMController<FSMToothyGameModel, FSMToothyGameController, FSMToothyGameStates> {
public:
    using EnumStates = FSMToothyGameStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMToothyGameState = TovikLibs::Generic::BaseFSMState<FSMToothyGameModel, FSMToothyGameController, FSMToothyGameStates>;

class FSMToothyGameStateBase : public FSMToothyGameState {
public:
    using FSMToothyGameState::FSMToothyGameState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

// One column of the mouth: the letter of each row's tooth, or none for a broken tooth.
struct ToothyColumn {
    std::u16string a;
    std::u16string b;
    bool brokenA = false;
    bool brokenB = false;
    bool chooserIsA = true;
};

class FSMToothyGameStateInit : public FSMToothyGameStateBase {
public:
    using FSMToothyGameStateBase::FSMToothyGameStateBase;
    void awake() override;
    void start() override;

    int32_t no_words = 3;
    int32_t words_length = 10;
    int32_t words_width = 10;
    static inline WordList toothyData;
    static inline int32_t totalScore = 0;
    static inline GameData game_data;

    // The mouth has eight columns; a longer answer cannot be shown.
    static constexpr int32_t maxAnswer = 8;

    static std::string FixGapsInWord(const std::string& dirtyWord);
    static std::string MuddleWord(const std::string& crappyWord);
    // The letters of the mouth: `answer` and `pool` upper-case units, `chooserIsA` per column,
    // `start` the first answer column; random letters come from the pool.
    static std::vector<ToothyColumn> plan(const std::u16string& answer, const std::u16string& pool,
                                          const std::vector<bool>& chooserIsA, int32_t start, int32_t roundSpeed);
    // The first answer column for an answer of `length` letters.
    static int32_t startColumn(int32_t length);
    // Lays the teeth out; false (the turn ended without a score) when the words cannot make a mouth.
    bool MonsterPlan();

private:
    void _fitToScreen();
};

class FSMToothyGameStatePlay : public FSMToothyGameStateBase {
public:
    using FSMToothyGameStateBase::FSMToothyGameStateBase;
};

class FSMToothyGameStateComplete : public FSMToothyGameStateBase {
public:
    using FSMToothyGameStateBase::FSMToothyGameStateBase;
    void awake() override;
    void start() override;
};

class FSMToothyGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMToothyGameModel, FSMToothyGameController,
                                                                           FSMToothyGameStates> {
public:
    void onBack() { finish(); }
    void onDelete() {}
    // Changes to Complete, once.
    void finish();
    static FSMToothyGameComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

// Stops the monster (and the taps) while the pause menu is open.
class FSMToothyPause : public Singleton<FSMToothyPause> {
public:
    float pauseSpeed = 1;
    void Start() override;
    void onPause(const GamePauseEvent& e);
};

/*
 * Declares the state machine of one wire round: the controller turns a state's number into a state
 * object, and the component starts it and watches for its end. The round itself lives in
 * FSMSparkyGameStateInit, whose lists are filled anew by start. Its static members can be reached
 * without the state object and keep their values between rounds until start resets or reloads
 * them.
 */
#pragma once
// Sparky's flow: Initialise builds the wires and plays the whole round; Exit asks for the score
// step. Intro only passes on; Play is never built.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/Math.h"

enum class FSMSparkyGameStates { Intro = 0, Initialise = 1, Play = 2, Exit = 3 };
TOVIK_ENUM_NAMES(FSMSparkyGameStates, Intro, Initialise, Play, Exit)

class FSMSparkyGameModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMSparkyGameController
    : public TovikLibs::Generic::BaseFSMController<FSMSparkyGameModel, FSMSparkyGameController, FSMSparkyGameStates> {
public:
    using EnumStates = FSMSparkyGameStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMSparkyGameState = TovikLibs::Generic::BaseFSMState<FSMSparkyGameModel, FSMSparkyGameController, FSMSparkyGameStates>;

// Gives every hook an empty body, so a state overrides only what it needs.
class FSMSparkyGameStateBase : public FSMSparkyGameState {
public:
    using FSMSparkyGameState::FSMSparkyGameState;
    void awake() override {}
    void start() override {}
    void update() override {}
    void destroy() override {}
};

class FSMSparkyGameStateIntro : public FSMSparkyGameStateBase {
public:
    using FSMSparkyGameStateBase::FSMSparkyGameStateBase;
    void start() override;
};

class FSMSparkyGameStateInit : public FSMSparkyGameStateBase {
public:
    using FSMSparkyGameStateBase::FSMSparkyGameStateBase;
    void start() override;
    void update() override;

    int32_t no_words = 8;
    // Used both in the word request and when the target text is fetched for cleaning, so the two
    // stay in agreement.
    int32_t words_length = 27;
    int32_t words_width = 9;
    // Between 2 and 4 once start has run. Colours and positions have four entries each, so more
    // wires would need longer lists.
    int32_t totalWires = 2;
    WordList data;
    std::vector<std::string> cleanWords;
    // Has exactly totalWires entries, padded with empty halves, whereas data and cleanWords are as
    // long as the words received.
    std::vector<std::array<std::string, 2>> choppedWords;
    std::vector<engine::Color> wireColour;
    std::vector<engine::Vector2> positionsL;
    std::vector<engine::Vector2> positionsR;
    // Slots on the right still free; empty once every end is placed.
    std::vector<int32_t> wordPlacements;
    // Base of the next left wire's sorting orders, raised by 10 after each wire that has a cap.
    int32_t order = -2;
    int32_t aboveOrder = 0;
    int32_t wordCount = 0;
    // Set for any unplayable round, so also for an empty half and not only for a repeated one.
    bool doubleDetected = false;
    // Asks update to complete the game without the score step.
    bool fireExit = false;
    float timer = 0;

    static inline GameData game_data;
    static inline std::map<std::string, std::string> wordIDCheck;
    // Reaching totalWires ends the round. The test is for equality, so it must not be counted past
    // that number.
    static inline int32_t count = 0;

    static int32_t wiresFor(int32_t roundSpeed);
    // The longest space-separated part of the wrapped word (the later one on a tie).
    static std::string cleanWord(const std::string& wrapped);
    // The left half takes the extra letter of an odd length.
    static std::array<std::string, 2> chop(const std::string& word);
    // A round is unplayable with an empty half or two wires sharing a half.
    static bool unplayable(const std::vector<std::array<std::string, 2>>& chopped);

private:
    void _words();
    void _leftWire(int32_t k);
    void _rightEnd(int32_t k);
    // Set by both endings and never cleared, so a state object serves a single round.
    bool _ended = false;
};

class FSMSparkyGameStatePlay : public FSMSparkyGameStateBase {
public:
    using FSMSparkyGameStateBase::FSMSparkyGameStateBase;
};

class FSMSparkyGameStateExit : public FSMSparkyGameStateBase {
public:
    using FSMSparkyGameStateBase::FSMSparkyGameStateBase;
    void start() override;
};

class FSMSparkyGameComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMSparkyGameModel, FSMSparkyGameController,
                                                                           FSMSparkyGameStates> {
public:
    void onBack() {}
    void onDelete() {}
    static FSMSparkyGameComponent* find();

protected:
    void _submStart() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
};

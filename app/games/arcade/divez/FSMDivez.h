#pragma once
// Divez's flow: Initialise puts four fish in the aquarium, each carrying a piece of a word, and
// shows the round's word with its hidden pieces; the judge plays the round, Exit counts up.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMDivezModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string selectedWordID = "";
};

class FSMDivezController : public TovikLibs::Generic::BaseFSMController<FSMDivezModel, FSMDivezController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMDivezState = ArcadeState<FSMDivezModel, FSMDivezController>;

class FSMDivezStateInit : public FSMDivezState {
public:
    using FSMDivezState::FSMDivezState;
    void awake() override;
    void start() override;
    void update() override;

    static constexpr int32_t gameID = 12;
    // From this round speed on, a word is cut in three pieces and two of them are hidden.
    static constexpr int32_t threePieceSpeed = 4;
    const int32_t no_words = 4;
    const int32_t words_length = 10;
    const int32_t words_width = 10;
    static constexpr std::array<engine::Vector2, 4> positions{{{0, 4.43f}, {0, 1.13f}, {0, -5.46f}, {0, -2.44f}}};
    std::vector<int32_t> fishPlacements;
    std::string rawWord = "";
    std::string cleanedUpWord = "";
    std::u16string puzzleWord;
    int32_t size = 0;
    // The space-separated parts of the word last processed.
    std::vector<std::string> choppedWords;
    std::vector<std::string> collectThreeChopped;
    engine::Ref<engine::GameObject> fishGame;
    engine::Ref<engine::GameObject> bubbles;
    engine::Ref<engine::GameObject> finalWord;
    bool endOfGame = false;
    static inline WordList data;
    static inline GameData game_data;

    static bool threePieces(int32_t roundSpeed) { return roundSpeed >= threePieceSpeed; }
    // Splits the word into `parts` and gives the longest part (of equally long parts the last).
    static std::string RemoveSpacing(const std::string& word, std::vector<std::string>& parts);
    // The first size / 2 characters and the rest.
    static std::vector<std::string> TwoWordChop(int32_t size, const std::u16string& chars);
    // The first size / 3 characters, the characters up to 2 * (size / 3), and the rest.
    static std::vector<std::string> ThreeWordChop(int32_t size, const std::u16string& chars);
    // The pieces with those the learner has to find masked by "_", one for each character.
    static std::vector<std::string> maskedPieces(const std::vector<std::string>& pieces, bool threePieceMode);

private:
    void _placeFish(int32_t i, bool threePieceMode);
    void _dealThreePieces();
    void _buildPuzzle(bool threePieceMode);
    void _finalWord();
    bool _shownEnd = false;
};

class FSMDivezStateExit : public FSMDivezState {
public:
    using FSMDivezState::FSMDivezState;
    void awake() override;
    void start() override;
};

class FSMDivezComponent : public ArcadeFlowComponent<FSMDivezModel, FSMDivezController> {
public:
    // The fish templates, of which the first three are used.
    std::vector<std::string> fishes;

    static FSMDivezComponent* find();
};

// Hides the fish and mutes the bubbles while the pause screen is open.
class FSMDivezPause : public ArcadePause<FSMDivezPause> {
public:
    std::vector<engine::Ref<engine::GameObject>> fishes;

    void Start() override;
    void onPause(const GamePauseEvent& e) override;
};

#pragma once
// Vururazi's flow: Initialise (all in its start) takes one letter out of the round's word (two from
// round speed 2 on) and hands the missing letters to the crates; the crates end the round; Exit
// counts up.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/games/arcade/flow/ArcadeFlow.h"
#include "app/games/arcade/flow/ArcadePause.h"
#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"

class FSMVururaziModel : public TovikLibs::Generic::BaseFSMModel {
public:
    std::string wordID = "";
};

class FSMVururaziController
    : public TovikLibs::Generic::BaseFSMController<FSMVururaziModel, FSMVururaziController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMVururaziState = ArcadeState<FSMVururaziModel, FSMVururaziController>;

class FSMVururaziStateInit : public FSMVururaziState {
public:
    using FSMVururaziState::FSMVururaziState;
    void start() override;

    static constexpr int32_t gameID = 14;
    const int32_t no_words = 1;
    const int32_t words_length = 9;
    const int32_t words_width = 9;
    static inline WordList data;
    static inline GameData game_data;
    engine::Ref<engine::GameObject> crateManager;
    std::string iconName = "";
    std::string word = "";
    std::vector<std::string> wordToLetters;
    int32_t num = 0;
    int32_t num1 = 0;
    std::string correctLetter = " ";
    std::string correctLetterA = " ";
    std::string correctLetterB = " ";
    std::string correctAnswer = " ";

    // The puzzle word (the target word, shown as it is) and, apart from it, the places of its gaps
    // (the first, then the second), so that no character of the word is taken for a gap.
    static inline std::string questionWord = "";
    static inline std::vector<size_t> gapPositions;
    static inline std::string tmpStore1 = "";
    static inline std::string tmpStore2 = "";
    static inline int32_t counter = 0;
    // A right crate is being handled (taps held); a wrong crate is flashing; the word is complete.
    static inline bool winningHit = false;
    static inline bool killSwitch = false;
    static inline bool gameOver = false;

    // How many gaps a round gets: one, or two from round speed 2 on, but no more than the word has
    // letters and the scene has crates to carry them.
    static int32_t gapCount(int32_t roundSpeed, int32_t letters, int32_t crates);
    // The crates that carry missing letters, as indices into the n crates: three different ones
    // (fewer when there are fewer crates), the first and third for the first letter, the second for
    // the second.
    static std::vector<size_t> letterCrates(int32_t crates);

private:
    void _makeGaps(int32_t gaps);
    void _fillCrates(const std::vector<engine::GameObject*>& crates, int32_t gaps);
    void _endAtOnce();
};

class FSMVururaziStateExit : public FSMVururaziState {
public:
    using FSMVururaziState::FSMVururaziState;
    void awake() override;
    void start() override;
};

class FSMVururaziComponent : public ArcadeFlowComponent<FSMVururaziModel, FSMVururaziController> {
public:
    static FSMVururaziComponent* find();
};

// Hides the crates and silences the saucer while the pause screen is open.
class FSMVururaziPause : public ArcadePause<FSMVururaziPause> {
public:
    engine::Ref<engine::GameObject> crateManager;

    void onPause(const GamePauseEvent& e) override;

protected:
    void Awake() override { attach(); }
    void Start() override;
};

#pragma once
// DuvodUvada's flow: Initialise hides one letter of the round's word (two from round speed 2 on),
// fills the nuts' letter pool and ends the round 2 s after the last hidden letter is found; Exit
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

namespace engine {
class Camera;
}

class FSMDuvodUvadaModel : public TovikLibs::Generic::BaseFSMModel {};

class FSMDuvodUvadaController
    : public TovikLibs::Generic::BaseFSMController<FSMDuvodUvadaModel, FSMDuvodUvadaController, ArcadeStates> {
public:
    using EnumStates = ArcadeStates;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};

using FSMDuvodUvadaState = ArcadeState<FSMDuvodUvadaModel, FSMDuvodUvadaController>;

class FSMDuvodUvadaStateInit : public FSMDuvodUvadaState {
public:
    using FSMDuvodUvadaState::FSMDuvodUvadaState;
    void awake() override;
    void start() override;
    void update() override;

    static constexpr int32_t gameID = 15;
    const int32_t no_words = 2;
    const int32_t words_length = 9;
    const int32_t words_width = 9;
    WordList data;
    std::string word = "";
    std::string letters = "";
    engine::Ref<engine::Camera> gameCam;
    float endTimer = 0;
    float letterTimer1 = 0;
    float letterTimer2 = 0;

    static inline GameData game_data;
    static inline int32_t totalScore = 0;
    // The puzzle word's characters and, apart from them, where its hidden letters stand (the first,
    // then the second), so that every other character shows as it is, digits included.
    static inline std::vector<std::string> puzzleLetters;
    static inline std::vector<size_t> missingPositions;
    static inline std::string missingLetter01 = "";
    static inline std::string missingLetter02 = "";
    static inline std::string completeAnswer = "";
    static inline bool gameOver = false;
    static inline bool gamePaused = false;
    static inline int32_t missingLettersTally = 0;
    static inline bool missingLetter1Checked = false;
    static inline bool missingLetter2Checked = false;
    static inline bool donCheckLetter01 = false;
    static inline bool donCheckLetter02 = false;
    static inline bool stopLetter01 = false;
    static inline bool stopLetter02 = false;

    // Everything the round shares, back to its start.
    static void reset();
    // What follows the last space of a word; a word ending in spaces keeps its last part that has
    // letters.
    static std::string lastPart(const std::string& word);
    // Hides letters of `part` (upper case) at distinct random places: one, or two from round speed
    // 2 on, never more than the part has letters. False when the part has none.
    static bool hideLetters(const std::string& part, int32_t roundSpeed);
    // The nuts' pool: the letters of `spare`, then four of each hidden letter.
    static void injectLetters(const std::string& spare);

private:
    void _endAtOnce();
    bool _cannotPlay = false;
    bool _ended = false;
};

class FSMDuvodUvadaStateExit : public FSMDuvodUvadaState {
public:
    using FSMDuvodUvadaState::FSMDuvodUvadaState;
    void awake() override;
    void start() override;
};

class FSMDuvodUvadaComponent : public ArcadeFlowComponent<FSMDuvodUvadaModel, FSMDuvodUvadaController> {
public:
    static FSMDuvodUvadaComponent* find();
};

// Holds the matching while the pause screen is open; the nuts keep flying.
class FSMDuvodUvadaPause : public ArcadePause<FSMDuvodUvadaPause> {
public:
    void onPause(const GamePauseEvent& e) override;

protected:
    void Awake() override { attach(); }
};

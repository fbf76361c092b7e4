/*
 * Sets up and closes a round in which letters are missing from a word. Initialise draws two words:
 * the first becomes the puzzle with its gaps, the second goes into the letter pool along with
 * copies of the hidden letters. Its update then acts on the shared flags, timing the holds and the
 * end of the round, and changes to Exit, which calls the engine's score. The round lives in static
 * fields that outlast the state objects, so it has to be reset between rounds.
 */
#include "app/games/arcade/duvoduvada/FSMDuvodUvada.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaNuts.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"

namespace {
constexpr const char* kScreen = "NuttyGame2D_Mobile(Clone)";
constexpr int32_t kCopiesOfAMissingLetter = 4;
}  // namespace

std::shared_ptr<FSMDuvodUvadaController::State> FSMDuvodUvadaController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro:
            return std::make_shared<ArcadeStateIntro<FSMDuvodUvadaModel, FSMDuvodUvadaController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMDuvodUvadaStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMDuvodUvadaState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMDuvodUvadaStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMDuvodUvadaState>(this, statePrevious);
    }
    return nullptr;
}

// Clears only what is static; timers and private flags start afresh because _stateChange builds a
// new object for each entry.
void FSMDuvodUvadaStateInit::reset() {
    SpareLettersModel::spareLetters.clear();
    game_data = GameData();
    totalScore = 0;
    gameOver = gamePaused = false;
    missingLettersTally = 0;
    missingLetter1Checked = missingLetter2Checked = false;
    donCheckLetter01 = donCheckLetter02 = false;
    stopLetter01 = stopLetter02 = false;
    missingLetter01 = missingLetter02 = completeAnswer = "";
    puzzleLetters.clear();
    missingPositions.clear();
}

std::string FSMDuvodUvadaStateInit::lastPart(const std::string& word) {
    std::vector<std::string> parts;
    WordPuzzle::longestPart(word, &parts);
    // Going backwards past empty parts makes "RED FOX " give "FOX"; the longest part that the call
    // returns is not used.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!it->empty()) return *it;
    }
    return "";
}

bool FSMDuvodUvadaStateInit::hideLetters(const std::string& part, int32_t roundSpeed) {
    puzzleLetters = WordPuzzle::characters(WordPuzzle::upper(part));
    missingPositions.clear();
    const auto length = static_cast<int32_t>(puzzleLetters.size());
    if (length == 0) return false;
    // A part of one letter has room for one gap only, and every round speed hides at least one.
    const int32_t gaps = std::min(roundSpeed >= 2 ? 2 : 1, length);
    // A repeated position is drawn again, and the loop can end because gaps is at most length.
    // Places stay in draw order: for "CAT" at round speed 2, drawing 2 and then 0 makes "T" the
    // first hidden letter and "C" the second.
    while (static_cast<int32_t>(missingPositions.size()) < gaps) {
        const auto position = static_cast<size_t>(Shuffle::random(0, length));
        if (std::find(missingPositions.begin(), missingPositions.end(), position) == missingPositions.end()) {
            missingPositions.push_back(position);
        }
    }
    missingLettersTally = gaps;
    missingLetter01 = puzzleLetters[missingPositions[0]];
    missingLetter02 = gaps > 1 ? puzzleLetters[missingPositions[1]] : "";
    return true;
}

// Appends without clearing, so it relies on an earlier reset and on hideLetters having set the
// hidden letters. With "TREE" spare and A and T hidden, the pool gets 4 + 4 + 4 = 12 letters, five
// of them T.
void FSMDuvodUvadaStateInit::injectLetters(const std::string& spare) {
    for (const std::string& letter : WordPuzzle::characters(spare)) SpareLettersModel::spareLetters.push_back(letter);
    for (const std::string* missing : {&missingLetter01, &missingLetter02}) {
        if (missing->empty()) continue;
        for (int32_t i = 0; i < kCopiesOfAMissingLetter; ++i) SpareLettersModel::spareLetters.push_back(*missing);
    }
}

void FSMDuvodUvadaStateInit::awake() {
    // Has to come before the tuning is loaded, since it also empties game_data.
    reset();
    game_data = ArcadeSetUp::loadTuning("Games/DuvodUvadaGame");
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    ArcadeSetUp::bindHelpPanel("GDuvodUvadaDesc");
    // Without two words, or with a word that has no letters, there is no round to play: it ends
    // from start, where the engine takes the request.
    if (data.size() < 2) {
        _cannotPlay = true;
        return;
    }
    completeAnswer = data[0]->wordID;
    word = lastPart(WordPuzzle::upper(data[0]->targetWord));
    letters = lastPart(WordPuzzle::upper(data[1]->targetWord));
    if (!hideLetters(word, engine->round_speed)) {
        _cannotPlay = true;
        return;
    }
    injectLetters(letters);
    if (engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera")) gameCam = camera->getComponent<engine::Camera>();
    ArcadeSetUp::render(kScreen);
}

void FSMDuvodUvadaStateInit::start() {
    missingLetter1Checked = missingLetter2Checked = false;
    donCheckLetter01 = donCheckLetter02 = false;
    stopLetter01 = stopLetter02 = false;
    if (_cannotPlay) _endAtOnce();
}

// Finishes without passing through Exit, so it releases the help panel itself and calls complete
// instead of score. Setting _ended first makes a second call do nothing and idles update.
void FSMDuvodUvadaStateInit::_endAtOnce() {
    if (_ended) return;
    _ended = true;
    ArcadeSetUp::releaseHelpPanel();
    reset();
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

void FSMDuvodUvadaStateInit::update() {
    if (_ended) return;
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    if (gameOver) {
        endTimer += dt;
        // The limit must be passed, not just met: with frames of 0.5 s the fifth one ends the
        // round. The return keeps the state being left from running the rest of its frame.
        if (endTimer > 2) {
            reset();
            change(ArcadeStates::Exit);
            return;
        }
    }
    // A found letter holds the other for 0.3 s, once a round.
    if (donCheckLetter02) {
        letterTimer2 += dt;
        // With frames of 0.125 s the third, at 0.375 s, lifts the hold.
        if (letterTimer2 > 0.3f && !stopLetter02) {
            stopLetter02 = true;
            donCheckLetter02 = false;
        }
    }
    if (donCheckLetter01) {
        letterTimer1 += dt;
        if (letterTimer1 > 0.3f && !stopLetter01) {
            stopLetter01 = true;
            donCheckLetter01 = false;
        }
    }
}

void FSMDuvodUvadaStateExit::awake() {
    // The flow's onBack can lead here without the reset in update, so gameOver is lowered here
    // too.
    FSMDuvodUvadaStateInit::gameOver = false;
    ArcadeSetUp::releaseHelpPanel();
}

void FSMDuvodUvadaStateExit::start() {
    if (FSMDuvodUvadaPause* pause = engine::GameObject::findObjectOfType<FSMDuvodUvadaPause>()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMDuvodUvadaComponent* FSMDuvodUvadaComponent::find() {
    return engine::GameObject::findObjectOfType<FSMDuvodUvadaComponent>();
}

// Only records the state; update does not read it when it advances its timers.
void FSMDuvodUvadaPause::onPause(const GamePauseEvent& e) { FSMDuvodUvadaStateInit::gamePaused = e.pause; }

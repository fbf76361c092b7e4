/*
 * Takes a round from its word to its score. The Initialise state fetches a word, mixes in the
 * intruder marks and hands the puzzle to RockOrder, which must have it before its own Start. It
 * then polls the static gameOver, set by the tower, and moves on to Exit, where the score is
 * counted. A round without a usable word bypasses all that and is completed directly.
 */
#include "app/games/arcade/devozu/FSMDevozu.h"

#include "app/framework/Shuffle.h"
#include "app/games/arcade/devozu/DevozuTower.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/core/Time.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;

namespace {
// The screen is looked up as an instance, whose name is the template's name with "(Clone)" added.
constexpr const char* kScreen = "DevozuGame2D_Mobile(Clone)";
}  // namespace

std::shared_ptr<FSMDevozuController::State> FSMDevozuController::_stateChange(EnumStates stateCurrent,
                                                                             EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro: return std::make_shared<ArcadeStateIntro<FSMDevozuModel, FSMDevozuController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMDevozuStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMDevozuState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMDevozuStateExit>(this, statePrevious);
        // Cancel has no work of its own and gets the plain base state, as Play does.
        case EnumStates::Cancel: return std::make_shared<FSMDevozuState>(this, statePrevious);
    }
    return nullptr;
}

// For "CAT" with first = 1 and second = 2, round speed 1 gives "C9AT" and speed 2 gives "C9A9T". A
// mark goes in before a letter, so the puzzle never ends with one. RockLetter::Start later swaps
// each mark for a random letter.
std::u16string FSMDevozuStateInit::makePuzzle(const std::u16string& part, int32_t roundSpeed) {
    const auto length = static_cast<int32_t>(part.size());
    if (length == 0) return {};
    const int32_t first = Shuffle::random(0, length);
    int32_t second = first;
    // A one-letter part has room for one intruder only.
    while (length > 1 && second == first) second = Shuffle::random(0, length);
    std::u16string puzzle;
    for (int32_t j = 0; j < length; ++j) {
        if (j == first) {
            puzzle.push_back(u'9');
            wrongLetterA = "9";
        }
        if (j == second && j != first && roundSpeed >= 2) {
            puzzle.push_back(u'9');
            wrongLetterB = "9";
        }
        puzzle.push_back(part[static_cast<size_t>(j)]);
    }
    return puzzle;
}

void FSMDevozuStateInit::awake() {
    // Static like the tower's flags, so values from the round before must be cleared before
    // anything reads them.
    gameOver = false;
    entrance = true;
    wrongLetterA = wrongLetterB = "";
    size = 0;
    game_data = ArcadeSetUp::loadTuning("Games/DevozuGame");
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    engine->enableTimer();
    engine->setLogic(game_data.game_type);
    engine->setGame(gameID);
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    // No word, no tower: the game is skipped from update, where the engine takes the request.
    if (data.empty()) {
        _noWord = true;
        return;
    }
    ArcadeSetUp::bindHelpPanel("GDevozuDesc", data[0]->sourceWord);
    ArcadeSetUp::showIcon(kScreen, data[0]->iconURL);
    model().wordID = data[0]->wordID;
    count = 0;
    engine::GameObject* column = engine::GameObject::find("column0" + std::to_string(count));
    rawWord = TranslationTextUtil::getText(data[0]->targetWord, words_length, TranslationTextUtil::Type::Target);
    cleanedUpWord = ArcadeSetUp::longestPart(rawWord);
    puzzleWord = makePuzzle(Utf16::fromUtf8(cleanedUpWord), engine->round_speed);
    // Intruders take slots as well: at round speed 2 a part of five letters fills all seven, and
    // one of six needs eight and is skipped.
    size = static_cast<int32_t>(puzzleWord.size());
    if (auto* tower = column ? column->getComponent<RockOrder>() : nullptr) {
        tower->wordContainer = cleanedUpWord;
        tower->charWord = puzzleWord;
        tower->howManyrocks = size;
    }
    ArcadeSetUp::render(kScreen);
}

void FSMDevozuStateInit::_skip() {
    // update comes back here on each call while the round is unusable, so the flag keeps
    // complete() to a single call.
    if (_skipped) return;
    _skipped = true;
    ArcadeSetUp::releaseHelpPanel();
    if (GameEngine* engine = GameEngine::Instance()) engine->complete();
}

void FSMDevozuStateInit::update() {
    // A word the seven slots cannot hold is skipped once.
    if (_noWord || (size > slots && !gameOver)) {
        _skip();
        return;
    }
    if (!gameOver) return;
    // Time adds up only once the round is over, which leaves the player 0.8 seconds to see the
    // tower's end before the exit.
    timer += static_cast<float>(engine::Time::deltaTime());
    if (timer <= 0.8f) return;
    ArcadeSetUp::restoreMusicVolume();
    // Cleared before the change of state, so a further update would not ask for Exit again.
    gameOver = false;
    ArcadeSetUp::releaseHelpPanel();
    change(ArcadeStates::Exit);
}

void FSMDevozuStateExit::awake() { RockOrder::winner = false; }

void FSMDevozuStateExit::start() {
    // Detached before scoring, so that pausing no longer touches the tower's tap flags.
    if (FSMDevozuPause* pause = engine::GameObject::findObjectOfType<FSMDevozuPause>()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMDevozuComponent* FSMDevozuComponent::find() { return engine::GameObject::findObjectOfType<FSMDevozuComponent>(); }

// RockOrder::Update returns early while shaking is set, so the static flags are enough and no
// pointer to the tower is needed.
void FSMDevozuPause::onPause(const GamePauseEvent& e) { RockOrder::shaking = RockOrder::badShaking = e.pause; }

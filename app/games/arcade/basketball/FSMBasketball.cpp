/*
 * Supplies the states of a basketball round and the handling of its pause. The set-up state
 * fetches words, derives the puzzle and the pool of wrong letters, then writes them to the word
 * row and to the balls of the rack before the screen is rendered; the hoop gets its swing last.
 * The missing letters, the answer's id and the pause flag are static members of that state, so
 * they outlive the state object and can be read without it. The exit state lets go of the help
 * panel and the pause listener before it asks the engine to score.
 */
#include "app/games/arcade/basketball/FSMBasketball.h"

#include "app/games/arcade/basketball/BasketballPieces.h"
#include "app/games/arcade/common/DescLetter.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kScreen = "BasketballGame2D(Clone)";

}  // namespace

// Play and Cancel share the plain state, so neither runs any set-up or exit code from this class.
// A value outside the five cases gives a null state.
std::shared_ptr<FSMBasketballController::State> FSMBasketballController::_stateChange(EnumStates stateCurrent,
                                                                                     EnumStates statePrevious) {
    switch (stateCurrent) {
        case EnumStates::Intro:
            return std::make_shared<ArcadeStateIntro<FSMBasketballModel, FSMBasketballController>>(this, statePrevious);
        case EnumStates::Initialise: return std::make_shared<FSMBasketballStateInit>(this, statePrevious);
        case EnumStates::Play: return std::make_shared<FSMBasketballState>(this, statePrevious);
        case EnumStates::Exit: return std::make_shared<FSMBasketballStateExit>(this, statePrevious);
        case EnumStates::Cancel: return std::make_shared<FSMBasketballState>(this, statePrevious);
    }
    return nullptr;
}

// The order matters: the tuning is loaded first because _gameSetUp passes its game_type to the
// engine, and _gameSetUp fills `puzzle` and `holdingLettings`, which _showSlots and _lowerBalls
// read.
void FSMBasketballStateInit::start() {
    game_data = ArcadeSetUp::loadTuning("Games/BasketballGame");
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // Words that make no round skip the game once, before anything is shown.
    if (!_gameSetUp(*engine)) {
        engine->complete();
        return;
    }
    ArcadeSetUp::bindHelpPanel("GBasketballDesc");
    _showSlots();
    _lowerBalls();
    ArcadeSetUp::render(kScreen);
    _rackBallsUp();
    if (engine::GameObject* hoop = engine::GameObject::find("basketMain")) {
        auto* swing = hoop->addComponent<BasketBallNetAnimation>();
        swing->ampHoz = 3;
        // The swing speeds up with the round: round_speed 1 gives 0.6 and round_speed 5 gives 1.0,
        // while anything below 1 leaves the hoop without horizontal speed.
        swing->hozSpeed = engine->round_speed >= 1 ? 0.1f * static_cast<float>(engine->round_speed) + 0.5f : 0;
    }
}

bool FSMBasketballStateInit::_gameSetUp(GameEngine& engine) {
    engine.enableTimer();
    engine.setLogic(game_data.game_type);
    engine.setGame(gameID);
    ArcadeSetUp::setGravity3D(gravity);
    // These are static and would still hold the previous round's letters, so they are emptied
    // before the early return below can happen.
    missingLetter01 = missingLetter02 = "";
    data = ArcadeSetUp::requestWords(no_words, words_length, words_width);
    if (data.empty()) return false;
    // Word 0 is the one to complete; the words after it only feed the rack with wrong letters.
    completeAnswer = data[0]->wordID;
    word = BasketballPuzzle::puzzleWord(data[0]->targetWord);
    // The wrong letters come from the other words of the request.
    std::vector<std::string> others;
    letters.clear();
    for (size_t i = 1; i < data.size(); ++i) {
        others.push_back(data[i]->targetWord);
        letters += data[i]->targetWord;
    }
    holdingLettings = BasketballPuzzle::pool(others);
    puzzle = BasketballPuzzle::make(word, engine.round_speed);
    missingLetter01 = puzzle.missingLetter01;
    missingLetter02 = puzzle.missingLetter02;
    return !puzzle.gaps.empty() && BasketballPuzzle::hasDistractor(holdingLettings, puzzle);
}

// One slot per puzzle letter, in word order. With gaps {1, 3}, slot 1 shows "_" and keeps
// missingLetter01, slot 3 shows "_" and keeps missingLetter02, and the others show their own
// letter.
void FSMBasketballStateInit::_showSlots() {
    engine::GameObject* row = DescLetters::group();
    if (!row) return;
    for (size_t i = 0; i < puzzle.letters.size(); ++i) {
        engine::GameObject* slot = GameSceneTools::instantiate("Games/Basketball/DescLetter", row->transform());
        if (!slot) return;
        slot->transform()->setLocalScale({1, 1, 1});
        slot->setActive(true);
        std::string shown = puzzle.letters[i];
        auto* marker = slot->getComponent<DescLetter>();
        for (size_t gap = 0; gap < puzzle.gaps.size(); ++gap) {
            if (puzzle.gaps[gap] != i) continue;
            shown = "_";
            if (marker) marker->letter = gap == 0 ? missingLetter01 : missingLetter02;
        }
        if (engine::Text* text = GameSceneTools::textIn(slot)) text->setText(shown);
    }
}

void FSMBasketballStateInit::_lowerBalls() {
    engine::GameObject* rack = engine::GameObject::find("balls");
    if (!rack) return;
    std::vector<engine::Text*> texts;
    std::vector<std::string> shown;
    for (engine::Transform* ball : rack->transform()->children()) {
        engine::Text* text = GameSceneTools::textIn(ball->gameObject());
        // A ball without a text still takes an entry, null here and "" in `shown`, so that index i
        // means the same ball in both lists when the new letters are written back.
        texts.push_back(text);
        shown.push_back(text ? text->text() : "");
    }
    shown = BasketballPuzzle::rack(shown, holdingLettings, puzzle);
    for (size_t i = 0; i < texts.size() && i < shown.size(); ++i) {
        if (texts[i]) texts[i]->setText(shown[i]);
    }
}

void FSMBasketballStateInit::_rackBallsUp() {
    engine::GameObject* rack = engine::GameObject::find("balls");
    // The balls keep their places when they leave the rack and come back.
    if (auto* layout = rack ? rack->getComponent<engine::HorizontalLayoutGroup>() : nullptr) layout->setEnabled(false);
}

void FSMBasketballStateExit::start() {
    ArcadeSetUp::releaseHelpPanel();
    if (FSMBasketballPause* pause = engine::GameObject::findObjectOfType<FSMBasketballPause>()) pause->detach();
    if (GameEngine* engine = GameEngine::Instance()) engine->score();
}

FSMBasketballComponent* FSMBasketballComponent::find() {
    return engine::GameObject::findObjectOfType<FSMBasketballComponent>();
}

// The rack and the hoop are looked up once and kept, so onPause can switch them back on without
// searching for them again.
void FSMBasketballPause::Start() {
    attach();
    balls = engine::GameObject::find("balls");
    basketMain = engine::GameObject::find("basketMain");
}

// Pausing records which balls it hid, and resuming reactivates just those. The entries are
// references that may have become null in the meantime, hence the check on each before use.
void FSMBasketballPause::onPause(const GamePauseEvent& e) {
    FSMBasketballStateInit::gamePaused = e.pause;
    if (engine::GameObject* rack = balls.get()) rack->setActive(!e.pause);
    if (engine::GameObject* hoop = basketMain.get()) hoop->setActive(!e.pause);
    if (e.pause) {
        for (auto* flying : engine::GameObject::findObjectsOfType<BasketBallShootComponent>()) {
            flying->gameObject()->setActive(false);
            pausedBasketballs.emplace_back(flying->gameObject());
        }
        return;
    }
    for (const auto& flying : pausedBasketballs) {
        if (engine::GameObject* ball = flying.get()) ball->setActive(true);
    }
    // Emptied so that the next pause starts with its own list instead of reactivating balls from
    // this one.
    pausedBasketballs.clear();
}

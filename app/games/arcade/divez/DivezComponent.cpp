/*
 * Judges the player's taps: Update compares the tapped fish's piece with the pieces stored
 * invisibly in the puzzle housing and hands the fish to a right or wrong flash. Flags shared by
 * Update, the flash steps and the delayed callbacks decide whether a tap counts: gameStart must be
 * set, gameOver and selectionMade clear. The static count links the judge to the round's state,
 * which shows the whole word once count passes 1. A won round runs through _finish and, 2 s later,
 * _gameComplete, which asks the flow for its Exit state.
 */
#include "app/games/arcade/divez/DivezComponent.h"

#include <vector>

#include "app/games/arcade/divez/DivezTemplates.h"
#include "app/games/arcade/divez/FSMDivez.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

namespace {

constexpr double kFlashStep = 0.12;
constexpr engine::Color kWrongTail{231 / 255.0f, 173 / 255.0f, 174 / 255.0f, 1};

engine::SpriteRenderer* rendererOf(engine::GameObject* fish, const std::string& child) {
    engine::GameObject* found = GameSceneTools::child(fish, child);
    return found ? found->getComponent<engine::SpriteRenderer>() : nullptr;
}

// The body swaps to another ready-drawn sprite, the tail only changes its tint. An unknown sprite
// name would leave the body with a null sprite.
void paint(engine::GameObject* fish, const std::string& sprite, engine::Color tail) {
    if (auto* body = rendererOf(fish, "Long Fish")) body->sprite = DivezPictures::sprite(sprite);
    if (auto* fin = rendererOf(fish, "Tail_Sprite_0")) fin->color = tail;
}

void collide(engine::GameObject* fish, bool on) {
    if (auto* collider = fish ? fish->getComponent<engine::Collider>() : nullptr) collider->setEnabled(on);
}

engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

GameEngine* gameEngine() { return GameEngine::Instance(); }

}  // namespace

engine::TextMesh* fishText(engine::GameObject* fish) {
    // A fish, or the copy of its template that holds it.
    engine::GameObject* body = GameSceneTools::child(fish, "FishBody");
    if (!body) body = GameSceneTools::child(fish, "Fish/FishBody");
    return body ? body->getComponent<engine::TextMesh>() : nullptr;
}

// Splits the text at spaces and overwrites only the parts holding an underscore. Every part gets a
// space after it, so text without a trailing space comes back one character longer.
std::string DivezComponent::fillPiece(const std::string& shown, const std::string& piece, int32_t k) {
    std::string filled;
    const std::u16string letters = Utf16::fromUtf8(piece);
    size_t from = 0;
    while (from < shown.size()) {
        const size_t end = std::min(shown.find(' ', from), shown.size());
        std::u16string part = Utf16::fromUtf8(shown.substr(from, end - from));
        if (part.find(u'_') != std::u16string::npos) {
            // Uses the same floored third as ThreeWordChop, counted in UTF-16 units. For
            // "ab______" and k = 2 the offset is 2 * (8 / 3) = 4, so "efgh" gives "ab__efgh".
            const size_t at = k < 1 ? 0 : static_cast<size_t>(k) * (part.size() / 3);
            // The piece never writes past the end of its part.
            for (size_t i = 0; i < letters.size() && at + i < part.size(); ++i) part[at + i] = letters[i];
        }
        filled += Utf16::toUtf8(part) + " ";
        from = end + 1;
    }
    return filled;
}

void DivezComponent::Start() {
    count = 0;
    totalScore = 0;
    killSwitch = false;
    selectionMade = false;
    puzzleWord = engine::GameObject::find("Puzzle Word");
    invoke("GameCam", 0.3, [this] {
        engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
        gameCam = camera ? camera->getComponent<engine::Camera>() : nullptr;
        gameStart = true;
        gameOver = false;
    });
}

// The housing that Initialise builds after this judge has started holds the pieces.
engine::GameObject* DivezComponent::_puzzle() {
    if (!puzzleWord.get() || puzzleWord.get()->transform()->childCount() == 0) {
        puzzleWord = engine::GameObject::find("Puzzle Word");
    }
    return puzzleWord.get();
}

// Child order equals piece order, because _buildPuzzle adds one clump per piece from first to
// last. A missing housing or an index past its children gives null.
engine::Text* DivezComponent::_letters(int32_t child) {
    engine::GameObject* housing = _puzzle();
    if (!housing || child >= static_cast<int32_t>(housing->transform()->childCount())) return nullptr;
    return GameSceneTools::text(housing->transform()->children()[static_cast<size_t>(child)]->gameObject(), "Letters");
}

std::string DivezComponent::_sought(int32_t child) {
    engine::Text* letters = _letters(child);
    return letters ? letters->text() : "";
}

void DivezComponent::_stopTaps() {
    for (engine::GameObject* fish : engine::GameObject::findGameObjectsWithTag("Player")) collide(fish, false);
}

void DivezComponent::Update() {
    if (!gameStart) return;
    GameEngine* engine = gameEngine();
    const bool threePieceMode = FSMDivezStateInit::threePieces(engine ? engine->round_speed : 0);
    // Three-piece rounds end here, on the Update after the second right tap raised count to 2.
    // Clearing gameStarted lets _finish run only once, although this block may be entered again
    // while count stays at 2.
    if (threePieceMode && count > 1) {
        gameOver = selectionMade = true;
        _stopTaps();
        if (gameStarted) {
            killSwitch = true;
            gameStarted = false;
            _finish();
        }
    }
    engine::Vector2 at;
    if (gameOver || !ArcadeTap::pressed(at)) return;
    if (gameStarted) target = killSwitch ? nullptr : ArcadeTap::pick(at);
    engine::GameObject* fish = target.get();
    target = nullptr;
    if (!fish || !fish->compareTag("Player")) return;
    engine::TextMesh* text = fishText(fish);
    if (!text) return;
    const std::string piece = text->text;
    // Piece 0 stays readable in the shown word; by default the sought pieces are child 1 and, in
    // three-piece rounds, child 2 as well.
    const std::string second = _sought(twoSplitSelection);
    answerThreeSplitPart = threePieceMode ? _sought(threeSplitSelections[1]) : "";
    const bool right = piece == second || (threePieceMode && piece == answerThreeSplitPart);
    // After a wrong tap selectionMade is set for 0.3 s, and further taps are dropped here without
    // score or penalty.
    if (selectionMade) return;
    if (!right) {
        if (gameStarted) _wrong(fish);
        return;
    }
    if (!threePieceMode) {
        selectionMade = true;
        if (engine::Text* letters = _letters(twoSplitSelection)) letters->color.a = 1;
        _score();
        if (!gameStarted) return;
        gameOver = killSwitch = true;
        _stopTaps();
        startStep(_rightFish(fish));
        gameStarted = false;
        // One found piece wins a two-piece round, but _gameComplete and FSMDivezStateInit::update
        // both wait for count above 1, so a count of 1 would leave the round unfinished.
        count = 2;
        _finish();
        return;
    }
    // The third piece first: a piece that is both is written where the word ends.
    const int32_t k = piece == answerThreeSplitPart ? threeSplitSelections[1] : twoSplitSelection;
    if (engine::GameObject* shown = engine::GameObject::find("Guess Words")) {
        if (engine::Text* guess = shown->getComponent<engine::Text>()) guess->setText(fillPiece(guess->text(), piece, k));
    }
    collide(fish, false);
    _score();
    count += 1;
    startStep(_rightFish(fish));
}

void DivezComponent::_wrong(engine::GameObject* fish) {
    collide(fish, false);
    selectionMade = true;
    auto* body = rendererOf(fish, "Long Fish");
    auto* fin = rendererOf(fish, "Tail_Sprite_0");
    // The fish's own colours are read before paint replaces them; _wrongFish puts them back when
    // the flashing ends.
    std::shared_ptr<engine::Sprite> sprite = body ? body->sprite : nullptr;
    const engine::Color tail = fin ? fin->color : engine::Color::white();
    paint(fish, "Games/Divez/Long Fish_Wrong", kWrongTail);
    if (GameEngine* engine = gameEngine()) {
        engine->playSound("Incorrect");
        engine->removeTime(static_cast<float>(FSMDivezStateInit::game_data.incorrect) * 0.25f);
    }
    startStep(_wrongFish(fish, sprite, tail));
    // This clears the flag after 0.3 s, but _wrongFish keeps gameStart false for its whole 0.72 s,
    // so the next tap counts only after the flash.
    invoke("ResetSelection", 0.3, [this] { selectionMade = false; });
}

void DivezComponent::_score() {
    GameEngine* engine = gameEngine();
    if (!engine) return;
    const GameData& tuning = FSMDivezStateInit::game_data;
    engine->playSound("GameCorrect");
    engine->addTime(static_cast<float>(tuning.correct) * 0.25f);
    // totalScore is an integer, so the quarter is cut down: with points at 10, each right tap adds
    // 2.
    totalScore += tuning.points / 4;
    engine->current_max_score = tuning.points / 4;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
}

// The word is complete: the help text stops following the source switch and the round ends 2 s on.
void DivezComponent::_finish() {
    ArcadeSetUp::releaseHelpPanel();
    // The wait keeps count above 1 long enough for FSMDivezStateInit::update to show the finished
    // word before _gameComplete resets it.
    invoke("GameComplete", 2, [this] { _gameComplete(); });
}

void DivezComponent::_gameComplete() {
    if (count <= 1) return;
    count = 0;
    gameOver = true;
    gameStart = false;
    if (engine::GameObject* sound = engine::GameObject::find("BubbleSound(Clone)")) engine::destroy(sound);
    ArcadeSetUp::releaseHelpPanel();
    FSMDivezComponent* flow = FSMDivezComponent::find();
    if (GameEngine* engine = gameEngine(); engine && flow) engine->playWordSound(flow->controller().model().selectedWordID);
    if (flow) flow->controller().stateChange(ArcadeStates::Exit);
}

// Flashes for six steps of 0.12 s, 0.72 s in all, switching between the two greens. The fish may
// be destroyed during a wait, so the reference is tested again after each one.
engine::Step DivezComponent::_rightFish(engine::Ref<engine::GameObject> fish) {
    collide(fish.get(), false);
    for (int32_t step = 0; step < 6; ++step) {
        if (!fish.get()) co_return;
        const bool plain = step % 2 == 0;
        paint(fish.get(), plain ? "Games/Divez/Long Fish_Right" : "Games/Divez/Long Fish_RightFlash",
              colour(plain ? &ColourDataDefs::gameBaseGreen : &ColourDataDefs::gameFlashingGreen));
        co_await engine::seconds(kFlashStep);
    }
    if (!fish.get()) co_return;
    paint(fish.get(), "Games/Divez/Long Fish_Right", colour(&ColourDataDefs::gameFlashingGreen));
    if (!gameStarted) {
        gameStart = false;
        _stopTaps();
    }
}

engine::Step DivezComponent::_wrongFish(engine::Ref<engine::GameObject> fish, std::shared_ptr<engine::Sprite> sprite,
                                        engine::Color tail) {
    if (gameOver) {
        _stopTaps();
        co_return;
    }
    gameStart = false;
    for (int32_t step = 0; step < 5; ++step) {
        if (!fish.get()) co_return;
        const bool plain = step % 2 == 0;
        paint(fish.get(), plain ? "Games/Divez/Long Fish_Wrong" : "Games/Divez/Long Fish_WrongFlash",
              colour(plain ? &ColourDataDefs::gameBaseRed : &ColourDataDefs::gameFlashingRed));
        co_await engine::seconds(kFlashStep);
    }
    // The loop ends on plain red; this extra wait holds it for 0.24 s and makes 6 * 0.12 = 0.72 s
    // in all.
    co_await engine::seconds(kFlashStep);
    if (!fish.get()) co_return;
    if (auto* body = rendererOf(fish.get(), "Long Fish")) body->sprite = sprite;
    if (auto* fin = rendererOf(fish.get(), "Tail_Sprite_0")) fin->color = tail;
    // In a round still running, taps reopen and this fish can be tried again; in a finished one
    // they have to stay closed.
    if (gameStarted) {
        gameStart = true;
        collide(fish.get(), true);
    } else {
        _stopTaps();
    }
}

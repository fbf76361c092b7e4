/*
 * Runs the tower from its hidden start to its collapse. FSMDevozuStateInit fills in the word, the
 * puzzle letters and the rock count, which Start lays out from the bottom up; Update then sends
 * each tap on a rock to _right or _wrong. Delayed callbacks and colour steps carry on from there,
 * and the static flags decide which taps count meanwhile. The end is signalled through
 * FSMDevozuStateInit::gameOver, which the state's update watches.
 */
#include "app/games/arcade/devozu/DevozuTower.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/devozu/FSMDevozu.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"

using engine::RigidbodyConstraints;
using engine::text::Utf16;

namespace {

constexpr engine::Color kRed{1, 0.404f, 0.404f, 1};
constexpr engine::Color kGreen{0.514f, 1, 0.561f, 1};

std::string upper(const std::string& text) { return engine::text::CaseMapping::toUpperInvariant(text); }

RockLetter* letterOf(engine::GameObject* rock) {
    return rock ? rock->getComponentInChildren<RockLetter>(true) : nullptr;
}

// Only along one axis, or free but for turning about Y and Z.
constexpr auto kAlongX = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation;
constexpr auto kAlongY = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation;
constexpr auto kLoose = RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ;

}  // namespace

// Rock letters.

std::u16string RockLetter::intruders(const std::string& word) {
    // The word is compared in upper case because the pool runs from A to Z. "cab" leaves the 23
    // letters D to Z, while a word without Latin letters leaves all 26.
    const std::u16string used = Utf16::fromUtf8(upper(word));
    std::u16string pool;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        if (used.find(c) == std::u16string::npos) pool.push_back(c);
    }
    return pool;
}

engine::TextMesh* RockLetter::text() const { return getComponent<engine::TextMesh>(); }

// An intruder's stored letter equals the one it shows, while a rock of the word shows its letter
// but stores correctMark. Until DelayStart has run, every rock looks like an intruder, which does
// no harm because entrance still blocks taps.
bool RockLetter::isIntruder() const { return text() && text()->text == letter; }

void RockLetter::Start() {
    // The delay lets RockOrder::Start set the word and the letters first, whichever component
    // starts earlier.
    invoke("DelayStart", 0.1, [this] {
        alphabet = intruders(word);
        if (letter != "9") {
            letter = correctMark;
            return;
        }
        // With no letter to draw, the rock keeps and shows its "9", and so still counts as an
        // intruder.
        if (alphabet.empty()) return;
        // Each intruder draws for itself, so two of them may show the same letter.
        letter = Utf16::toUtf8(std::u16string(1, alphabet[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(alphabet.size())))]));
        if (engine::TextMesh* shown = text()) shown->text = letter;
    });
}

// The tower.

void RockOrder::Awake() {
    ArcadeSetUp::setGravity3D(-50);
    totalScore = 0;
    // Only the picture and the label are hidden, not the rock object; Start shows them again for
    // the slots in use.
    for (const auto& rock : rocks) {
        engine::GameObject* slot = rock.get();
        if (!slot) continue;
        if (auto* picture = slot->getComponent<engine::SpriteRenderer>()) picture->setEnabled(false);
        if (engine::GameObject* label = GameSceneTools::child(slot, "rockLetter")) label->setActive(false);
    }
}

void RockOrder::Start() {
    RockLetter::word = upper(wordContainer);
    // These flags are static and outlive the tower, so each round has to clear what the last one
    // left.
    shaking = badShaking = false;
    checkIfEverythingHasMatched = winner = false;
    pointsCount = 0;
    invoke("Entrance", 1, [] { FSMDevozuStateInit::entrance = false; });
    // A puzzle too long for the slots stays hidden here, and FSMDevozuStateInit::update skips the
    // round.
    if (howManyrocks > FSMDevozuStateInit::slots || FSMDevozuStateInit::gameOver || winner) return;
    invoke("GameCam", 0.3, [this] {
        engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
        gameCam = camera ? camera->getComponent<engine::Camera>() : nullptr;
    });
    // Index 0 is the bottom rock, so the puzzle is turned round: "9CAT" becomes "TAC9", with T at
    // the bottom and the intruder on top.
    std::u16string reversed(charWord.rbegin(), charWord.rend());
    for (int32_t i = 0; i < static_cast<int32_t>(rocks.size()); ++i) {
        engine::GameObject* rock = rocks[static_cast<size_t>(i)].get();
        if (!rock) continue;
        // The slots above the word stay empty, and cannot be tapped.
        if (i >= howManyrocks) {
            rock->setActive(false);
            continue;
        }
        auto* picture = rock->getComponent<engine::SpriteRenderer>();
        picture->setEnabled(true);
        picture->color = engine::Color::white();
        if (engine::GameObject* label = GameSceneTools::child(rock, "rockLetter")) label->setActive(true);
        const std::string shown = upper(Utf16::toUtf8(std::u16string(1, reversed[static_cast<size_t>(i)])));
        if (RockLetter* letter = letterOf(rock)) {
            letter->letter = shown;
            letter->text()->text = shown;
        }
    }
    // The rocks have no body until now, and then one with its height frozen, so the tower stands
    // still until the first right tap.
    invoke("DelayedStart", 1, [this] {
        for (engine::GameObject* rock : standing()) {
            auto* body = rock->getComponent<engine::Rigidbody>();
            if (!body) body = rock->addComponent<engine::Rigidbody>();
            body->setMass(20000);
            body->setConstraints(kAlongX);
        }
    });
}

std::vector<engine::GameObject*> RockOrder::standing() const {
    std::vector<engine::GameObject*> found;
    for (const auto& rock : rocks) {
        // A rock that _right has switched off drops out at once, without waiting for its
        // destruction.
        if (engine::GameObject* object = rock.get(); object && object->activeSelf()) found.push_back(object);
    }
    return found;
}

void RockOrder::_constrain(int32_t constraints) {
    for (engine::GameObject* rock : standing()) {
        if (auto* body = rock->getComponent<engine::Rigidbody>()) body->setConstraints(static_cast<RigidbodyConstraints>(constraints));
    }
}

void RockOrder::_paint(engine::Color colour) {
    for (engine::GameObject* rock : standing()) rock->getComponent<engine::SpriteRenderer>()->color = colour;
}

void RockOrder::Update() {
    // badShaking is not tested here because it holds back wrong taps only; a tap on an intruder
    // still counts while it is set.
    if (FSMDevozuStateInit::gameOver || winner || FSMDevozuStateInit::entrance || shaking) return;
    engine::Vector2 at;
    if (!ArcadeTap::pressed(at)) return;
    pointsCount = 0;
    engine::GameObject* hit = ArcadeTap::pick(at);
    target = hit;
    if (!hit || !hit->compareTag("Rock00")) return;
    RockLetter* letter = letterOf(hit);
    if (!letter) return;
    // One tap, one judgement, whatever the number of rocks.
    pointsCount += 1;
    if (letter->isIntruder()) {
        _right(hit);
    } else if (!badShaking) {
        // A wrong tap between a right one and its _delayCheck1 costs nothing.
        _wrong();
    }
}

void RockOrder::_right(engine::GameObject* rock) {
    // Only vertical movement is left, so the rocks above the gap fall straight down into it.
    _constrain(static_cast<int32_t>(kAlongY));
    if (UserDataManager::instance().canPlaySFX()) GameSceneTools::instantiate("Templates/GameEngine/GameUI/Devozu/quakeRockDestroyed");
    badShaking = true;
    // Switched off before the repaint and the check, since both go through standing().
    rock->setActive(false);
    engine::destroy(rock);
    _paint(engine::Color::white());
    // This check sets the flag that _delayCheck2 reads 0.3 seconds later, so it has to run first.
    // Both are scheduled before the engine is fetched, so the tower can finish without one.
    invoke("DelayCheck1", 0, [this] { _delayCheck1(); });
    invoke("DelayCheck2", 0.3, [this] { _delayCheck2(); });
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    const GameData& tuning = FSMDevozuStateInit::game_data;
    engine->addTime(static_cast<float>(tuning.correct));
    totalScore += tuning.points;
    engine->current_max_score = tuning.points;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
}

void RockOrder::_delayCheck1() {
    checkIfEverythingHasMatched = true;
    if (GameEngine* engine = GameEngine::Instance()) engine->playSound("GameCorrect");
    // The round is won once each rock still standing belongs to the word; one intruder left keeps
    // it going.
    for (engine::GameObject* rock : standing()) {
        RockLetter* letter = letterOf(rock);
        if (letter && letter->letter != RockLetter::correctMark) checkIfEverythingHasMatched = false;
    }
    _constrain(static_cast<int32_t>(kAlongY));
    shaking = badShaking = false;
}

void RockOrder::_delayCheck2() {
    if (!checkIfEverythingHasMatched) return;
    if (GameEngine* engine = GameEngine::Instance(); engine && FSMDevozuComponent::find()) {
        engine->playWordSound(FSMDevozuComponent::find()->controller().model().wordID);
    }
    // Either flag stops further taps in Update, and the loose constraints let the rocks tumble.
    winner = shaking = true;
    _constrain(static_cast<int32_t>(kLoose));
    startStep(_glow());
}

engine::Step RockOrder::_glow() {
    badShaking = true;
    FSMDevozuStateInit::gameOver = true;
    const engine::Color white = engine::Color::white();
    // Twelve colours at 0.12 seconds take about 1.44 seconds, while the state's update leaves 0.8
    // seconds after gameOver, so the exit does not wait for the last colour.
    for (engine::Color colour : {kGreen, white, kGreen, white, kGreen, white, white, kGreen, white, kGreen, white, kGreen}) {
        _paint(colour);
        co_await engine::seconds(0.12);
    }
}

void RockOrder::_wrong() {
    badShaking = false;
    fallCount += 1;
    // The count is raised before the comparison, so 14 wrong taps leave the tower up and the 15th
    // ends the round. Setting shaking blocks taps during the second before the fall.
    if (fallCount > fallLimit) {
        shaking = true;
        invoke("EndGame", 1, [this] {
            FSMDevozuStateInit::gameOver = true;
            _constrain(static_cast<int32_t>(kLoose));
        });
    }
    _paint(engine::Color::white());
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->removeTime(static_cast<float>(FSMDevozuStateInit::game_data.incorrect));
        engine->playSound("Incorrect");
    }
    nope = true;
    startStep(_redFlash());
}

engine::Step RockOrder::_redFlash() {
    nope = false;
    const engine::Color white = engine::Color::white();
    for (engine::Color colour : {kRed, white, kRed, kRed, white, kRed, white}) {
        _paint(colour);
        co_await engine::seconds(0.12);
    }
    // The last intruder may go while the flash is running; the rocks are then freed here too.
    if (checkIfEverythingHasMatched) _constrain(static_cast<int32_t>(kLoose));
}

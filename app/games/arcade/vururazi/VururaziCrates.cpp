/*
 * Runs the playing part of a Vururazi round: the puzzle word with its gaps, the crates that take
 * the taps, the saucer, and the volume that removes fallen crates. A tapped crate compares its
 * letter with the open gaps and either fills one or costs time. The parts work together through
 * static flags of FSMVururaziStateInit and through objects found by name, such as the crate copy
 * and "endGame". When enough right crates have been counted, the word is completed, the crates
 * drop and the flow moves to Exit.
 */
#include "app/games/arcade/vururazi/VururaziCrates.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/games/arcade/common/WordPuzzle.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/vururazi/FSMVururazi.h"
#include "app/games/arcade/vururazi/VururaziTemplates.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace {

using Init = FSMVururaziStateInit;

// The copy of a right crate gets this name. Update looks it up to shrink it and to hold taps while
// it exists, so the name must stay unique in the scene.
constexpr const char* kCopy = "buggerOff";
// Alpha is 0, so the letter of a gap is present in its slot but cannot be seen until fill() turns
// it white.
constexpr engine::Color kGap{0.5882353f, 0.9647059f, 0, 0};
constexpr engine::Color kRed{1, 0.318f, 0.318f, 1};
constexpr engine::Color kGreen{0.259f, 1, 0.349f, 1};
constexpr int32_t kFlashSteps = 6;

engine::GameObject* crateBody(const engine::GameObject* crate) { return GameSceneTools::child(crate, "Crate"); }

// Every flag that holds the taps, cleared or set at once.
void holdTaps(bool held) { Init::winningHit = Init::killSwitch = held; }

}  // namespace

// The puzzle word.

void VururaziLetterModel::fill(const std::string& shown) {
    filled = true;
    if (auto* text = getComponent<engine::Text>()) {
        text->setText(shown);
        text->color = engine::Color::white();
    }
}

void VururaziWord::Start() {
    targetAnswer.clear();
    // The slots are built a second later, from the word, gap places and letters that
    // FSMVururaziStateInit::start stores in static fields.
    invoke("DelayedStart", 1, [this] { _delayedStart(); });
}

void VururaziWord::_delayedStart() {
    // The missing letters are stored in upper case too, so the whole puzzle and the crates use the
    // same case.
    targetAnswer = WordPuzzle::upper(Init::questionWord);
    targetLetters = WordPuzzle::characters(targetAnswer);
    letters.clear();
    // Slots a tenth of the width apart, the word centred.
    float left = 0.5f - 0.05f * static_cast<float>(targetLetters.size());
    // A word of four characters starts at 0.5 - 0.05 * 4 = 0.3 and its slots run to 0.7. Ten
    // characters fill the whole width; more would reach past both ends.
    for (size_t i = 0; i < targetLetters.size(); ++i) {
        engine::GameObject* slot = GameSceneTools::instantiate("Games/Vururazi/targetLetter", transform());
        if (!slot) continue;
        auto* rect = slot->rectTransform();
        rect->anchorMin.x = left;
        rect->anchorMax.x = left + 0.1f;
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        slot->transform()->setLocalScale({1, 1, 1});
        left += 0.1f;
        const std::string& character = targetLetters[i];
        engine::GameObject* letter = GameSceneTools::child(slot, "Letter");
        if (auto* text = letter ? letter->getComponent<engine::Text>() : nullptr) text->setText(character);
        // A space keeps its slot, so the words stay apart, but loses its dash and so does not look
        // like a letter to be found.
        if (character == " ") {
            if (engine::GameObject* dash = GameSceneTools::child(slot, "Dash")) dash->setActive(false);
        }
        // Gaps are recognised by place, not by character, so another copy of the same letter in
        // the word stays visible. The first stored place takes tmpStore1 and the second tmpStore2.
        const auto gap = std::find(Init::gapPositions.begin(), Init::gapPositions.end(), i);
        if (gap != Init::gapPositions.end() && letter) {
            if (auto* text = letter->getComponent<engine::Text>()) text->color = kGap;
            letter->getComponent<VururaziLetterModel>()->letter = gap == Init::gapPositions.begin() ? Init::tmpStore1 : Init::tmpStore2;
        }
        letters.emplace_back(slot);
    }
    engine::GameObject* housing = GameSceneTools::instantiate("Games/Vururazi/HousingLetters", transform());
    if (!housing) return;
    // The slots move under the housing only after all of them are placed, because their anchors
    // were set against the word's own rectangle.
    for (const auto& slot : letters) {
        if (engine::GameObject* object = slot.get()) object->transform()->setParent(housing->transform(), true);
    }
}

// A crate.

engine::TextMesh* CrateModel::text() const {
    // The label sits below the crate's body, hence the path of two names. Callers have to expect
    // null when either is missing.
    engine::GameObject* label = GameSceneTools::child(gameObject(), "Crate/Text");
    return label ? label->getComponent<engine::TextMesh>() : nullptr;
}

engine::SpriteRenderer* CrateModel::picture() const {
    engine::GameObject* body = crateBody(gameObject());
    return body ? body->getComponent<engine::SpriteRenderer>() : nullptr;
}

std::string CrateModel::letter() const { return text() ? text()->text : ""; }

// Clears what an earlier round may have left in the shared flags, and a copy still on screen,
// since either would go on blocking taps.
void CrateModel::Awake() {
    if (engine::GameObject* copy = engine::GameObject::find(kCopy)) engine::destroy(copy);
    Init::gameOver = false;
    holdTaps(false);
    positiveTap = tapped = shrinking = false;
    winningCount = 0;
    shrank = 1;
}

void CrateModel::Start() {
    invoke("GameCam", 0.3, [this] {
        engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
        gameCam = camera ? camera->getComponent<engine::Camera>() : nullptr;
    });
}

void CrateModel::Update() {
    // Each right crate adds 10, so one gap needs 10 and two need 20. Without the check for gaps
    // the limit would be 0, and a count of 0 would complete the word at once.
    const auto gaps = static_cast<int32_t>(Init::gapPositions.size());
    if (gaps > 0 && winningCount >= 10 * gaps) _completeWord();
    if (shrinking) {
        // The scale falls by 2 a second, so the copy vanishes after half a second. This comes
        // before the early returns below, so the shrinking goes on when the game is over.
        shrank -= 2 * static_cast<float>(engine::Time::deltaTime());
        engine::GameObject* copy = engine::GameObject::find(kCopy);
        if (copy) copy->transform()->setLocalScale({shrank, shrank, 1});
        if (shrank <= 0) {
            if (copy) engine::destroy(copy);
            shrinking = false;
            shrank = 1;
        }
    }
    if (Init::gameOver || tapped) return;
    engine::Vector2 at;
    if (!ArcadeTap::pressed(at)) return;
    // A right crate's copy on screen, or a wrong crate flashing, hold every tap.
    if (engine::GameObject::find(kCopy) || Init::winningHit || Init::killSwitch) return;
    // A press that belongs to a selected element of the user interface must not also hit a crate
    // behind it.
    if (engine::EventSystem::currentSelectedGameObject()) return;
    engine::GameObject* hit = ArcadeTap::pick(at);
    target = hit;
    // Each crate judges only the taps on itself, so a tap is judged once however many crates see it.
    engine::Transform* parent = hit ? hit->transform()->parent() : nullptr;
    // The collider that is hit belongs to the crate's body, so its parent is compared with this
    // object.
    if (!parent || parent->gameObject() != gameObject() || !gameObject()->compareTag("Crate")) return;
    _judge();
}

void CrateModel::_judge() {
    // The letter is read before anything changes, because _rightCrate later empties the label.
    const std::string shown = letter();
    for (VururaziLetterModel* slot : engine::GameObject::findObjectsOfType<VururaziLetterModel>()) {
        if (!slot->isOpenGap() || slot->letter != shown) continue;
        // One gap a tap: a second gap of the same letter waits for another right crate.
        positiveTap = true;
        Init::winningHit = true;
        slot->fill(shown);
        if (GameEngine* engine = GameEngine::Instance()) engine->playSound("GameCorrect");
        _rightCrate(slot);
        return;
    }
    _wrongCrate();
}

// Leaves the crate in place but hides it, and lets a green copy under the scene show the success.
// The copy turns white after 0.8 s and then starts to shrink in Update.
void CrateModel::_rightCrate(VururaziLetterModel*) {
    engine::GameObject* scene = engine::GameObject::findWithTag("3DGame");
    engine::GameObject* copy = GameSceneTools::instantiate("Games/Vururazi/CrateBody", scene ? scene->transform() : nullptr);
    engine::GameObject* body = crateBody(gameObject());
    if (copy && body) {
        copy->name = kCopy;
        engine::Vector3 at = body->transform()->position();
        at.z = 0.49f;
        copy->transform()->setPosition(at);
        copy->transform()->setRotation(body->transform()->rotation());
        copy->transform()->setLocalScale(body->transform()->lossyScale());
        if (auto* label = GameSceneTools::child(copy, "Text")) label->getComponent<engine::TextMesh>()->text = letter();
        if (auto* renderer = copy->getComponent<engine::SpriteRenderer>()) renderer->color = kGreen;
    }
    if (body) {
        // With the collider off the hidden body can no longer be picked; the crate object itself
        // stays active, so its delayed calls and Update keep running.
        if (auto* collider = body->getComponent<engine::Collider>()) collider->setEnabled(false);
        if (auto* renderer = picture()) renderer->setEnabled(false);
    }
    if (engine::TextMesh* shown = text()) shown->text = "";
    // The copy may be destroyed before the delayed call runs, by another crate's Awake for
    // instance, so the lambda holds a reference it can test instead of a bare pointer.
    engine::Ref<engine::GameObject> copied(copy);
    invoke("Whiten", 0.8, [this, copied] {
        if (engine::GameObject* object = copied.get()) {
            if (auto* renderer = object->getComponent<engine::SpriteRenderer>()) {
                renderer->sprite = vururaziPicture("Crate_White");
                renderer->color = engine::Color::white();
            }
        }
        shrinking = true;
        tempCrate = gameObject();
        winningCount += 10;
        // After the first of two gaps, taps must be released for the second. The flags clear 0.8 +
        // 0.4 = 1.2 s after the tap, and the copy, which shrinks until about 1.3 s, holds taps a
        // moment longer. With a single gap nothing is released, as the word is complete.
        if (Init::gapPositions.size() > 1 && winningCount == 10) {
            invoke("TurnWinningHitBackOff", 0.4, [this] {
                Init::winningHit = positiveTap = tapped = Init::killSwitch = false;
            });
        }
    });
}

void CrateModel::_wrongCrate() {
    if (tapped || Init::winningHit || Init::killSwitch) return;
    // Taps are held from here until the last step of _flash, so a second wrong tap cannot cost
    // time during the flash.
    Init::killSwitch = true;
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->removeTime(static_cast<float>(Init::game_data.incorrect));
        engine->playSound("InCorrect");
    }
    engine::SpriteRenderer* renderer = picture();
    // The crate's own colour is taken before the first red step and handed from step to step, so
    // the flash can end on it.
    _flash(0, renderer ? renderer->color : engine::Color::white());
}

// Red and back, three times, 0.12 s apart; delayed calls go on while the pause hides the crates.
void CrateModel::_flash(int32_t step, engine::Color own) {
    if (engine::SpriteRenderer* renderer = picture()) renderer->color = step % 2 == 0 ? kRed : own;
    // Step 0 runs at once and step 5 comes 5 * 0.12 = 0.6 s later. Being odd, it restores the
    // crate's own colour before the taps are released.
    if (step + 1 == kFlashSteps) {
        // Once the word is complete the flags must stay set, because the saucer waits for all of
        // them before it drops the crates.
        if (!Init::gameOver) {
            holdTaps(false);
            tapped = false;
        }
        return;
    }
    invoke("RedFlash", 0.12, [this, step, own] { _flash(step + 1, own); });
}

// Ends play in steps: flags and score at once, the word's sound after 1 s, and Exit after 2 s,
// which leaves time for the crates to fall.
void CrateModel::_completeWord() {
    GameEngine* engine = GameEngine::Instance();
    if (engine::GameObject* ufo = engine::GameObject::find("ufo")) {
        if (auto* animator = ufo->getComponent<engine::Animator>()) animator->setBool("gameOver", true);
    }
    engine::GameObject* scene = engine::GameObject::find("VururaziGame_Mobile(Clone)");
    // The existence of this object is the signal that lets CrateKiller act; nothing is stored in
    // it.
    endGame = engine::GameObject::create("endGame", scene ? scene->transform() : nullptr);
    Init::gameOver = tapped = true;
    // Together with gameOver these flags form the condition on which VururaziUfoModel::Update
    // drops the crates.
    holdTaps(true);
    // Back to zero, so that the check at the top of Update does not complete the word again in the
    // next frame.
    winningCount = 0;
    totalScore += Init::game_data.points;
    if (engine) {
        engine->addTime(static_cast<float>(Init::game_data.correct));
        engine->current_max_score = Init::game_data.points;
        engine->updateScore();
        engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
    }
    invoke("GameComplete", 1, [this] {
        if (engine::GameObject* copy = engine::GameObject::find(kCopy)) engine::destroy(copy);
        // The flow is looked up again in each delayed call instead of being kept, since it may be
        // gone by the time the call runs.
        FSMVururaziComponent* flow = FSMVururaziComponent::find();
        if (GameEngine* engine = GameEngine::Instance(); engine && flow) engine->playWordSound(flow->controller().model().wordID);
        invoke("EndGame", 1, [] {
            ArcadeSetUp::restoreMusicVolume();
            if (FSMVururaziComponent* flow = FSMVururaziComponent::find()) flow->controller().stateChange(ArcadeStates::Exit);
        });
    });
}

// The saucer.

void VururaziUfoModel::Awake() {
    engine::GameObject* hum = GameSceneTools::child(gameObject(), "SpaceShipLOW");
    auto* source = hum ? hum->getComponent<engine::AudioSource>() : nullptr;
    if (source && UserDataManager::instance().canPlaySFX()) source->play();
}

void VururaziUfoModel::Start() {
    gameIsOver = false;
    // Each round waits its own 2 s before the crates move.
    gameStart = false;
    timer = 0;
    crateManager = engine::GameObject::find("crateManager");
}

void VururaziUfoModel::Update() {
    timer += static_cast<float>(engine::Time::deltaTime());
    engine::GameObject* manager = crateManager.get();
    // After two seconds gameStart keeps this branch open, so the animator is told to start in
    // every later frame as well; setting the same value again changes nothing.
    if (timer > 2 || gameStart) {
        gameStart = fired = true;
        if (auto* animator = manager ? manager->getComponent<engine::Animator>() : nullptr) animator->setBool("gameStarts", true);
    }
    // In play, a right crate sets winningHit and a wrong one killSwitch; both with gameOver mean
    // the word is complete. gameIsOver makes the drop happen once, as a repeat would add further
    // rigid bodies.
    if (Init::gameOver && Init::winningHit && Init::killSwitch && !gameIsOver) _dropCrates();
}

void VururaziUfoModel::_dropCrates() {
    gameIsOver = true;
    engine::GameObject* manager = crateManager.get();
    if (!manager) return;
    // The animation has to stop placing the crates before physics takes over, or the two would
    // compete for their positions.
    if (auto* animator = manager->getComponent<engine::Animator>()) animator->setEnabled(false);
    for (engine::Transform* crate : manager->transform()->children()) {
        auto* body = crate->gameObject()->addComponent<engine::Rigidbody>();
        body->setMass(20000);
        // The crates fall upright and keep their depth, so they stay in the plane of the scene on
        // their way down.
        body->setConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation);
    }
}

// The crate killer.

void CrateKiller::OnTriggerStay(engine::Collider* other) {
    // Before "endGame" exists, crates may touch this volume unharmed. Using the stay event also
    // catches a crate that was already inside when the object appeared.
    if (!other || !engine::GameObject::find("endGame")) return;
    // The whole crate goes, not only the part of it that reached the volume.
    engine::Rigidbody* body = other->attachedRigidbody();
    // The rigid body added in _dropCrates sits on the crate itself while the collider may be on
    // its body, so the rigid body leads to the whole crate. Without one, the collider's own object
    // is moved.
    engine::GameObject* thrown = body ? body->gameObject() : other->gameObject();
    // The crate is moved far away and not destroyed, so crateManager's list of children stays as
    // it was.
    thrown->transform()->setPosition({100, 100, 100});
}

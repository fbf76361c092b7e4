/*
 * Runs the shooting round: shows the word with its gaps, moves the lettered tins and turns a press
 * into a hit, a miss or the end of the round. The word display copies the puzzle prepared by the
 * initialise state into slots, and a shot is matched against those slots. Shooting needs two
 * static flags: one opens after a short delay and closes when the word is complete, the other
 * follows the pause screen. A shot at a tin is judged a moment later, and the last letter found
 * leads to Exit.
 */
#include "app/games/arcade/rozezuz/RozezuzPieces.h"

#include <algorithm>

#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/arcade/rozezuz/FSMRozezuz.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color kHidden{150 / 255.0f, 246 / 255.0f, 0, 0};

engine::Text* slotText(engine::GameObject* slot) { return GameSceneTools::text(slot, "Letter"); }

// Alpha doubles as the slot's state: 0 means still to be found, and _fill ends that by painting
// the letter opaque white. The exact comparison works because the value is assigned from kHidden,
// not computed.
bool stillHidden(engine::Text* text) { return text && text->color.a == kHidden.a; }

// A control of the interface (the pause button) holds the selection: the press is its own.
bool interfaceBusy() { return engine::EventSystem::currentSelectedGameObject() != nullptr; }

RozezuzWordComponent* wordDisplay() { return engine::GameObject::findObjectOfType<RozezuzWordComponent>(); }

}  // namespace

// The shown word.

void RozezuzWordComponent::Start() {
    targetAnswer = "";
    // The puzzle must be filled by the initialise state before _build reads it. The 0.4 s wait is
    // also shorter than the 0.7 s one in RozezuzHits that opens shooting.
    invoke("DelayedStart", 0.4, [this] { _build(); });
}

void RozezuzWordComponent::_build() {
    const RozezuzPuzzle::Puzzle& puzzle = FSMRozezuzStateInit::puzzle;
    targetAnswer.clear();
    for (const std::string& character : puzzle.shown) targetAnswer += character;
    // Five characters start at 0.25 and end at 0.75; nine run from 0.05 to 0.95. More than ten
    // would pass both ends of the row.
    const auto length = static_cast<float>(puzzle.shown.size());
    // Each slot is a tenth of the row wide; the word stands in the middle.
    float left = 0.5f - 0.05f * length;
    for (size_t i = 0; i < puzzle.shown.size(); ++i) {
        engine::GameObject* slot = GameSceneTools::instantiate("Games/Rozezuz/targetLetter", transform());
        if (!slot) return;
        letters.emplace_back(slot);
        auto* rect = slot->rectTransform();
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        rect->anchorMin = {left, rect->anchorMin.y};
        rect->anchorMax = {left + 0.1f, rect->anchorMax.y};
        left += 0.1f;
        slot->transform()->setLocalScale({3, 1.9f, 1});
        engine::Text* text = slotText(slot);
        engine::GameObject* dash = GameSceneTools::child(slot, "Dash");
        if (text) text->setText(puzzle.shown[i]);
        if (dash) dash->setActive(false);
        const auto gap = std::find_if(puzzle.gaps.begin(), puzzle.gaps.end(), [i](const auto& g) { return g.position == i; });
        // A slot without a gap stays visible, so stillHidden() rejects it and no shot can fill it.
        if (gap == puzzle.gaps.end() || !text) continue;
        text->color = kHidden;
        if (auto* model = text->getComponent<RozezuzLetterModel>()) model->letter = gap->letter;
        if (dash) dash->setActive(true);
    }
    engine::GameObject* housing = GameSceneTools::instantiate("Games/Rozezuz/HousingLetters", transform());
    if (!housing) return;
    for (const auto& slot : letters) {
        if (engine::GameObject* object = slot.get()) {
            // The slots are placed against the row first and moved into the housing afterwards;
            // their scale of 3 by 1.9 is then replaced by 1 under the new parent.
            object->transform()->setParent(housing->transform(), true);
            object->transform()->setLocalScale({1, 1, 1});
        }
    }
}

// Tins.

engine::TextMesh* RozezuzTinComponent::letterText(const engine::GameObject* tin) {
    engine::GameObject* letter = GameSceneTools::child(tin, "Tin/Letter");
    return letter ? letter->getComponent<engine::TextMesh>() : nullptr;
}

void RozezuzTinComponent::Start() {
    GameEngine* engine = GameEngine::Instance();
    const auto roundSpeed = static_cast<float>(engine ? engine->round_speed : 0);
    // Tins above the middle move right and those below move left: a round speed of 3 gives 5 and
    // -5. The height is read once, so the tin must be in its row before Start runs.
    speed = transform()->localPosition().y > 0 ? roundSpeed + 2 : -(2 + roundSpeed);
}

void RozezuzTinComponent::Update() {
    engine::Vector3 at = transform()->localPosition();
    at.x += speed * static_cast<float>(engine::Time::deltaTime());
    // Round again at the far side, one row's length (8 tins, 5 apart) on.
    if (at.x < -15 && at.y < 0) at.x = 24.8f;
    // The tin is put at a fixed x, so any overshoot is dropped: 30.05 becomes -9.8, a jump of
    // about 39.8, as on the bottom row.
    if (at.x > 30 && at.y > 0) at.x = -9.8f;
    transform()->setLocalPosition(at);
}

// The gun and its shots.

void GunShot::Update() {
    engine::Vector2 at;
    // This is the sound alone, heard even when no tin is hit; RozezuzHits does the judging.
    if (!FSMRozezuzStatePlay::gamePlaying || !ArcadeTap::pressed(at) || interfaceBusy()) return;
    DestroyAudio::play("Games/Rozezuz/Ricochet (1)");
}

void KillBullet::Start() { engine::destroy(gameObject(), 1); }

// The flag is static and may still be set from an earlier round.
void RozezuzHits::Awake() { FSMRozezuzStatePlay::gamePlaying = false; }

void RozezuzHits::Start() {
    count = 0;
    active_input = true;
    invoke("DelayStart", 0.7, [] { FSMRozezuzStatePlay::gamePlaying = true; });
}

void RozezuzHits::Update() {
    engine::Vector2 at;
    if (!FSMRozezuzStatePlay::gamePlaying || !active_input || !ArcadeTap::pressed(at)) return;
    engine::Ray ray;
    if (ArcadeTap::ray(at, ray)) {
        // The flash shows where the shot lands, on the plane of the tins.
        const float along = ray.direction.z != 0 ? -ray.origin.z / ray.direction.z : 0;
        if (engine::GameObject* shot = GameSceneTools::instantiate("Games/Rozezuz/shot", transform())) {
            shot->transform()->setPosition(ray.origin + ray.direction * along);
        }
    }
    engine::GameObject* hit = ArcadeTap::pick(at);
    target = hit;
    engine::TextMesh* letter = RozezuzTinComponent::letterText(hit);
    // A press that finds no lettered object shows its flash but costs nothing.
    if (!hit || !letter) return;
    // One shot, one judgement, whatever the length of the word.
    const bool right = !interfaceBusy() && _fill(hit, letter->text);
    if (!right) _miss(hit);
    invoke("Delayed", 0.1, [this, right] { _judge(right); });
}

bool RozezuzHits::_fill(engine::GameObject* tin, const std::string& letter) {
    RozezuzWordComponent* word = wordDisplay();
    if (!word) return false;
    for (const auto& slot : word->letters) {
        engine::Text* text = slot.get() ? slotText(slot.get()) : nullptr;
        auto* model = text ? text->getComponent<RozezuzLetterModel>() : nullptr;
        // The first hidden slot with this letter takes the shot, and one shot fills one slot. With
        // two hidden A's, the first hit fills the left one and the second the right; a further A
        // finds none and is a miss.
        if (!model || model->letter != letter || !stillHidden(text)) continue;
        DestroyAudio::play("Games/Rozezuz/50 Bullet Bounces Off From Heavy Metal Plate #3 (1)");
        if (auto* animator = tin->getComponent<engine::Animator>()) animator->setTrigger("Correct");
        if (engine::GameObject* shadow = GameSceneTools::child(tin, "tinShadow")) shadow->setActive(false);
        text->setText(letter);
        text->color = engine::Color::white();
        engine::GameObject* circle = GameSceneTools::child(tin, "TinCircle");
        auto* renderer = circle ? circle->getComponent<engine::MeshRenderer>() : nullptr;
        auto correct = engine::Resources::load<engine::Material>("Templates/GameEngine/GameUI/Rozezuz/tinCircle3dCORRECT");
        if (renderer && correct) renderer->material()->setTexture("_MainTex", correct->mainTexture);
        count += 1;
        return true;
    }
    return false;
}

void RozezuzHits::_miss(engine::GameObject* tin) {
    auto* animator = tin->getComponent<engine::Animator>();
    if (!animator) return;
    animator->setTrigger("InCorrect");
    // The tin may be gone when the second is up, so a Ref is kept and checked instead of a bare
    // pointer.
    engine::Ref<engine::Animator> reacting(animator);
    invoke("Rebind", 1, [reacting] {
        if (engine::Animator* shaken = reacting.get()) shaken->rebind();
    });
}

void RozezuzHits::_judge(bool right) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    const GameData& tuning = FSMRozezuzStateInit::game_data;
    if (!right) {
        engine->playSound("InCorrect");
        // The cast comes before the division, so fractions survive: 7 takes off 1.4, not 1.
        engine->removeTime(static_cast<float>(tuning.incorrect) / 5);
        return;
    }
    ArcadeScore::gain(static_cast<float>(tuning.correct * 3), tuning.points, totalScore);
    totalToSelect = FSMRozezuzStateInit::counter;
    if (count != totalToSelect) return;
    // Two quick hits can both be counted before the first is judged. Zeroing the count keeps the
    // second judgement from matching the total and ending the round again.
    count = 0;
    // The word is spelled: no more shots while the recording plays.
    FSMRozezuzStatePlay::gamePlaying = false;
    // The flow is looked up when the delay ends, as it may have gone by then. A missing engine
    // skips the recording but not the move to Exit.
    invoke("GameComplete", 0.5, [] {
        FSMRozezuzComponent* flow = FSMRozezuzComponent::find();
        if (!flow) return;
        if (GameEngine* engine = GameEngine::Instance()) engine->playWordSound(flow->controller().model().wordID);
        flow->controller().stateChange(ArcadeStates::Exit);
    });
}

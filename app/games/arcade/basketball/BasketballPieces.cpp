/*
 * Carries a ball from the rack to the hoop and judges it there. A press on a rack ball stores its
 * name, and the flick that follows makes a thrown copy, which flies under physics until it has
 * fallen off the court. The checker compares the copy's letter with the two static missing letters
 * of FSMBasketballStateInit, writes a right one into the word and, once no gap is left, asks the
 * flow for Exit. Many objects are found by name, so the names here and in the templates must
 * agree.
 */
#include "app/games/arcade/basketball/BasketballPieces.h"

#include <cmath>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/basketball/FSMBasketball.h"
#include "app/games/arcade/common/ArcadeScore.h"
#include "app/games/arcade/common/DescLetter.h"
#include "app/games/arcade/common/DescLetters.h"
#include "app/games/arcade/flow/ArcadeSetUp.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string ballLetter(const engine::GameObject* ball) {
    auto* text = ball ? ball->getComponentInChildren<engine::TextMesh>(true) : nullptr;
    return text ? text->text : "";
}

// A rack ball's picture (its own image) and letter.
void showRackBall(engine::GameObject* rackBall, bool shown) {
    if (auto* picture = rackBall->getComponentInChildren<engine::Image>(true)) picture->setEnabled(shown);
    if (engine::Text* text = GameSceneTools::textIn(rackBall)) text->setEnabled(shown);
}

void atLocalY(engine::Transform* transform, float y) {
    engine::Vector3 at = transform->localPosition();
    at.y = y;
    transform->setLocalPosition(at);
}

}  // namespace

// Choosing and throwing.

BasketBallComponent* BasketBallComponent::find() { return engine::GameObject::findObjectOfType<BasketBallComponent>(); }

void BasketBallComponent::Start() {
    // The name is static and outlives this component, so a new scene must not start with the last
    // one's choice.
    nameOfObj = "";
    engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
    gameCam = camera ? camera->getComponent<engine::Camera>() : nullptr;
}

void BasketBallComponent::BallTapped(const std::string& objName) {
    nameOfObj = objName;
    tapped = true;
}

void BasketBallComponent::Update() {
    if (tapped) FlickEditor();
}

void BasketBallComponent::FlickEditor() {
    engine::Vector2 at;
    engine::Ray ray;
    // A press restarts the flick wherever it lands, even away from the rack if a ball is already
    // chosen. The ray's origin stands for the pointer's place in the world, so the flick is
    // measured in world units.
    if (ArcadeTap::pressed(at) && ArcadeTap::ray(at, ray)) {
        selectedBall = engine::GameObject::find(nameOfObj);
        startClick = endClick = ray.origin;
    }
    if (!ArcadeTap::released(at) || !ArcadeTap::ray(at, ray)) return;
    // Each axis is tested alone: 0.08 right and 0.08 up throws nothing, though the distance is
    // 0.113, while 0.15 up does throw.
    endClick = ray.origin;
    // A press without a flick keeps the ball chosen.
    if (std::abs(endClick.x - startClick.x) > 0.1f || std::abs(endClick.y - startClick.y) > 0.1f) MakeBall();
}

void BasketBallComponent::MakeBall() {
    engine::GameObject* rackBall = engine::GameObject::find(nameOfObj);
    engine::GameObject* scene = engine::GameObject::find("BasketballGame(Clone)");
    if (!rackBall || !scene) return;
    engine::GameObject* thrown = GameSceneTools::instantiate("Games/Basketball/BasketballTemplate", scene->transform());
    if (!thrown) return;
    thrown->transform()->setPosition({startClick.x, startClick.y, -0.7f});
    thrown->transform()->setRotation(engine::Quaternion::identity());
    if (auto* body = thrown->getComponent<engine::Rigidbody>()) {
        // The template's body is kinematic and has no gravity. An impulse does not move a
        // kinematic body, so both are switched before FireBall.
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
    ball = thrown;
    if (auto* letter = thrown->getComponentInChildren<engine::TextMesh>(true)) {
        engine::Text* shown = GameSceneTools::textIn(rackBall);
        letter->text = shown ? shown->text() : "";
    }
    if (auto* shot = thrown->getComponent<BasketBallShootComponent>()) {
        shot->scored = false;
        // Kept on the ball before nameOfObj is cleared below: after a miss it leads back to the
        // rack ball.
        shot->originOfBall = nameOfObj;
        shot->Init();
        const engine::Vector3 flick = endClick - startClick;
        shot->FireBall(flick.magnitude() > 1e-5f ? flick.normalized() : engine::Vector3{});
    }
    // The rack shows a gap where the ball was.
    showRackBall(rackBall, false);
    atLocalY(rackBall->transform(), -500);
    // Ends this choice: the next flick needs a new press on a rack ball.
    tapped = false;
    nameOfObj = "";
}

void BasketBallRackButton::OnPointerDown(engine::PointerEventData&) {
    if (BasketBallComponent* thrower = BasketBallComponent::find()) thrower->BallTapped(gameObject()->name);
}

// The thrown ball.

float BasketBallShootComponent::ballSizeOverDistance(float seconds) const {
    // Smaller as it flies away towards the hoop, down to three quarters.
    return 1 - 0.25f * std::clamp(seconds / 0.6f, 0.0f, 1.0f);
}

// Must run before FireBall, which needs the body and collider found here, and before the first
// Update, which scales from the size stored here.
void BasketBallShootComponent::Init() {
    initialSize = transform()->localScale();
    rigid = getComponent<engine::Rigidbody>();
    col = getComponent<engine::SphereCollider>();
    // The net gives way to this ball.
    cloth = engine::GameObject::findObjectOfType<engine::Cloth>();
    // The list is replaced, not extended, so the net reacts only to the ball set up last.
    if (engine::Cloth* net = cloth.get()) net->sphereColliders = {{col, {}}};
}

void BasketBallShootComponent::FireBall(engine::Vector3 direction) {
    ArcadeSetUp::setGravity3D(gravity);
    engine::Rigidbody* body = rigid.get();
    if (!body) return;
    // The template's force of 28000 on a mass of 1000 gives 28 units a second upwards. A gravity
    // of -50 turns that round after 0.56 seconds, 7.84 above the start. A direction.x of 0.6 adds
    // 8.4 a second sideways; direction.y is not used.
    body->setMass(1000);
    // Always up; the flick's sideways part steers and spins it.
    body->addForce({direction.x * shootForce * 0.5f, shootForce, 0}, engine::ForceMode::Impulse);
    body->addTorque({0, 0, direction.x * -40000}, engine::ForceMode::Impulse);
    lifetime = 3;
    // Off on the way up, so the ball passes the hoop without touching it; Update switches it on
    // once the ball falls.
    if (engine::SphereCollider* sphere = col.get()) sphere->setEnabled(false);
}

void BasketBallShootComponent::Update() {
    lifetime -= static_cast<float>(engine::Time::deltaTime());
    // 3 - lifetime is the time since FireBall: after 0.3 seconds the factor is 0.875, and from 0.6
    // on it stays 0.75. The ball's end depends on its height, not on lifetime.
    transform()->setLocalScale(initialSize * ballSizeOverDistance(3 - lifetime));
    engine::Vector3 at = transform()->position();
    if (at.y < -8) {
        // A miss: the rack ball comes back, sliding up into its place.
        engine::GameObject* rackBall = scored ? nullptr : engine::GameObject::find(originOfBall);
        // scored is set for a wrong ball as well as a right one, so both leave their gap in the
        // rack and only an unjudged ball comes back.
        if (rackBall) {
            showRackBall(rackBall, true);
            atLocalY(rackBall->transform(), -500);
            engine::Vector3 home = rackBall->transform()->localPosition();
            home.y = 0;
            engine::Tweens::moveLocal(rackBall->transform(), home, 0.5);
        }
        engine::destroy(gameObject());
        return;
    }
    if (at.y > 5) {
        at.z = -0.3f;
        transform()->setPosition(at);
    }
    // Only a falling ball can drop into the hoop.
    engine::Rigidbody* body = rigid.get();
    if (engine::SphereCollider* sphere = col.get(); sphere && body) sphere->setEnabled(body->velocity().y < 0);
}

// The answer checker.

void BasketballCheckAnswer::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* ball = other ? other->gameObject() : nullptr;
    auto* shot = ball ? ball->getComponent<BasketBallShootComponent>() : nullptr;
    // Each ball is judged once, however often it touches the trigger.
    if (!shot || shot->scored) return;
    const std::string letter = ballLetter(ball);
    std::string& first = FSMBasketballStateInit::missingLetter01;
    std::string& second = FSMBasketballStateInit::missingLetter02;
    // answered is used within this call only and tells the code below that the first gap took the
    // ball. With A and T missing, a ball A fills the first gap, does not match T and returns
    // before the wrong-ball part. With L missing twice the second test matches too, but answered
    // keeps the ball from scoring again.
    if (!first.empty() && letter == first) {
        _right(ball, first);
        answered = true;
    }
    // A ball fills at most one gap.
    if (!second.empty() && letter == second) {
        if (!answered) _right(ball, second);
        answered = false;
        return;
    }
    if (answered) {
        answered = false;
        return;
    }
    shot->scored = true;
    if (engine::GameObject* shown = cross.get()) shown->setActive(true);
    invoke("TurnInCorrectOff", 0.5, [this] { TurnInCorrectOff(); });
    LoseMarks();
    engine::Debug::log("Basketball: a wrong ball " + ball->name);
    _startFade(ball);
}

void BasketballCheckAnswer::_right(engine::GameObject* ball, std::string& missing) {
    if (engine::GameObject* shown = tick.get()) shown->setActive(true);
    invoke("TurnCorrectOff", 0.5, [this] { TurnCorrectOff(); });
    GainMarks();
    // missing refers to one of the static letters, so its value is copied before the clear. Once
    // empty, that letter is no longer matched.
    const std::string letter = missing;
    missing.clear();
    ball->getComponent<BasketBallShootComponent>()->scored = true;
    _startFade(ball);
    AddLetterToWord(letter);
}

void BasketballCheckAnswer::_startFade(engine::GameObject* ball) {
    currentBall = ball;
    fadeDown = true;
}

void BasketballCheckAnswer::GainMarks() {
    const GameData& tuning = FSMBasketballStateInit::game_data;
    ArcadeScore::gain(static_cast<float>(tuning.correct), tuning.points, totalScore);
}

void BasketballCheckAnswer::LoseMarks() { ArcadeScore::lose(static_cast<float>(FSMBasketballStateInit::game_data.incorrect)); }

void BasketballCheckAnswer::AddLetterToWord(const std::string& letter) {
    engine::GameObject* row = DescLetters::group();
    if (!row) return;
    bool open = false;
    for (DescLetter* slot : row->getComponentsInChildren<DescLetter>(true)) {
        engine::Text* text = GameSceneTools::textIn(slot->gameObject());
        if (!text) continue;
        // Each slot with this letter is filled, so one ball can close two places. The text is read
        // after the write: with slots C, _ and T, an A leaves no underscore and the word is
        // complete.
        if (slot->letter == letter) text->setText(letter);
        open = open || text->text() == "_";
    }
    if (open) return;
    HideAllBalls();
    if (engine::GameObject* checker = engine::GameObject::find("AnswerChecker")) {
        // With the boxes off, balls still in the air are not judged in the two seconds before
        // GameComplete.
        for (auto* box : checker->getComponentsInChildren<engine::BoxCollider>(true)) box->setEnabled(false);
    }
    invoke("GameComplete", 2, [this] { GameComplete(); });
}

void BasketballCheckAnswer::HideAllBalls() {
    if (engine::GameObject* rack = engine::GameObject::find("balls")) engine::Tweens::moveLocal(rack->transform(), {0, -800, 0}, 1);
}

void BasketballCheckAnswer::TurnCorrectOff() {
    if (engine::GameObject* shown = tick.get()) shown->setActive(false);
}

void BasketballCheckAnswer::TurnInCorrectOff() {
    if (engine::GameObject* shown = cross.get()) shown->setActive(false);
}

void BasketballCheckAnswer::Update() {
    // GameComplete only raises this flag. It is lowered before the state change, so one completion
    // asks for Exit once, and it is read before the returns below, so no fading ball is needed.
    if (endGame) {
        endGame = false;
        if (FSMBasketballComponent* flow = FSMBasketballComponent::find()) flow->controller().stateChange(ArcadeStates::Exit);
    }
    engine::GameObject* ball = currentBall.get();
    if (!fadeDown || !ball) return;
    // At 500 a second, 255 runs out in about half a second. The reset readies the values for the
    // next ball, while this one keeps its last, almost clear colour.
    if (fadeSprite <= 1) {
        fadeDown = false;
        fadeSprite = fadeText = 255;
        return;
    }
    const auto step = static_cast<float>(500 * engine::Time::deltaTime());
    fadeSprite -= step;
    fadeText -= step;
    const auto alpha = [](float value) { return static_cast<float>(static_cast<int32_t>(std::max(value, 0.0f))) / 255; };
    if (auto* picture = ball->getComponentInChildren<engine::SpriteRenderer>(true)) picture->color = {1, 1, 1, alpha(fadeSprite)};
    if (auto* letter = ball->getComponentInChildren<engine::TextMesh>(true)) letter->color = {1, 1, 1, alpha(fadeText)};
}

// The hoop.

void BasketBallNetAnimation::Start() { NetSetup(); }

void BasketBallNetAnimation::NetSetup() {
    engine::GameObject* camera = engine::GameObject::findWithTag("3DGameCamera");
    auto* main = camera ? camera->getComponent<engine::Camera>() : nullptr;
    if (!main) return;
    // A second camera draws the net's layer over the game's picture.
    engine::GameObject* copy = engine::instantiate(camera);
    // The copy has the camera's tag too; left on, a lookup of 3DGameCamera could return the net
    // camera.
    copy->tag = "Untagged";
    copy->name = "netCam";
    auto* netCam = copy->getComponent<engine::Camera>();
    // Clearing only the depth keeps the picture already drawn. The mask 256 is 1 << 8, the layer
    // buildNet gives the net, and the higher depth draws this camera after the main one.
    netCam->clearFlags = engine::CameraClearFlags::Depth;
    netCam->cullingMask = 256;
    netCam->depth = main->depth + 1;
    netCam->targetTexture = main->targetTexture;
    copy->transform()->setParent(camera->transform(), true);
    // A swing copied with the camera would run its own Start and add yet another camera.
    if (auto* swing = copy->getComponent<BasketBallNetAnimation>()) engine::destroy(swing);
}

void BasketBallNetAnimation::LateUpdate() {
    time += static_cast<float>(engine::Time::deltaTime());
    sineHoz.x = ampHoz * std::sin(time * hozSpeed);
    engine::Vector3 at = transform()->position();
    // Set from tempPos.x rather than added to the current x, so the swing cannot drift: with
    // ampHoz 0.5 the hoop stays within 0.5 of it on either side.
    at.x = tempPos.x + sineHoz.x;
    transform()->setPosition(at);
}

void BasketBallNetLines::LateUpdate() {
    auto* cloth = getComponent<engine::Cloth>();
    if (!cloth) return;
    const std::vector<engine::Vector3> nodes = cloth->worldVertices();
    const auto node = [&](int32_t ring, int32_t k) {
        // The nodes lie ring after ring: with 12 segments, node 3 of ring 2 is at 2 * 12 + 3 = 27.
        // An index past the end gives a default vector instead of a read outside the list.
        const auto index = static_cast<size_t>(ring * cloth->segments + k);
        return index < nodes.size() ? nodes[index] : engine::Vector3{};
    };
    for (int32_t ring = 0; ring < static_cast<int32_t>(rings.size()); ++ring) {
        engine::LineRenderer* line = rings[static_cast<size_t>(ring)].get();
        if (!line) continue;
        line->setPositionCount(cloth->segments);
        for (int32_t k = 0; k < cloth->segments; ++k) line->setPosition(k, node(ring, k));
    }
    for (int32_t k = 0; k < static_cast<int32_t>(strands.size()); ++k) {
        engine::LineRenderer* line = strands[static_cast<size_t>(k)].get();
        if (!line) continue;
        line->setPositionCount(cloth->rings);
        for (int32_t ring = 0; ring < cloth->rings; ++ring) line->setPosition(ring, node(ring, k));
    }
}

void BasketBallHoopSound::OnCollisionEnter(const engine::Collision&) {
    // The upper bound is excluded, so the draw is 0 or 1. Both names must match those set in
    // registerBasketballTemplates.
    DestroyAudio::play(Shuffle::random(0, 2) == 1 ? "Games/Basketball/basketball_01_sound"
                                                              : "Games/Basketball/basketball_02_sound");
}

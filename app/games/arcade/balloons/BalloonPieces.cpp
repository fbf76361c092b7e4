/*
 * Runs the behaviour of the objects in the balloon scene. Gravity carries the balloons up through
 * the entry edge, which turns solid once the expected number has left it, and the side walls are
 * sized from the camera. A label undoes its balloon's turning in LateUpdate, after the frame's
 * Update calls. Gravity is global to the 2D physics, so it is saved at the start and restored on
 * destruction.
 */
#include "app/games/arcade/balloons/BalloonPieces.h"

#include <cmath>
#include <functional>

#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/ui/Text.h"

// The balloon's record.

size_t BalloonDataModel::hash() const { return std::hash<std::string>{}(id); }

std::string BalloonDataModel::toString() const {
    return "[BalloonDataModel] id: " + id + " value:" + value + " highlighted:" + (highlighted ? "True" : "False");
}

void BalloonDataModel::paint(Colour32 colour) {
    if (auto* picture = getComponent<engine::SpriteRenderer>()) picture->color = colour.toColor();
}

void BalloonDataModel::Update() {
    float z = transform()->localEulerAngles().z;
    if (z > 360) z = 0;
    if (z > 180) z = -z;
    // The tilt in degrees serves directly as the shine's alpha: 90.6 gives 90, while an upright
    // balloon leaves the colour as it was.
    if (z > 0 && z < 180) {
        engine::GameObject* shine = GameSceneTools::child(gameObject(), "Shine");
        if (auto* sprite = shine ? shine->getComponent<engine::SpriteRenderer>() : nullptr) {
            sprite->color = Colour32{255, 255, 255, static_cast<uint8_t>(std::floor(z))}.toColor();
        }
    }
}

// Gravity.

float BalloonComponent::getRandomPosition(float max) {
    // A draw of 8 with max 5 gives v 0.8 and so 3; the ends are -max and max.
    const float v = static_cast<float>(Shuffle::random(0, 11)) / 10.0f;
    return (v - 0.5f) * 2 * max;
}

void BalloonComponent::Start() {
    _previousGravity = engine::Physics2D::gravity();
    _changed = true;
    // Up, and sideways at first, so the balloons spread as they rise.
    engine::Physics2D::setGravity({static_cast<float>(Shuffle::random(-7, 7)), 7});
    invoke("CorrectGrav", 0.5, [] { engine::Physics2D::setGravity({0, 3}); });
}

void BalloonComponent::OnDestroy() {
    // The flag keeps a component destroyed before its Start from overwriting gravity with the
    // field's default.
    if (_changed) engine::Physics2D::setGravity(_previousGravity);
}

// The label.

void BalloonRotation::Start() {
    engine::Transform* parent = transform()->parent();
    // Stored as parent minus label, which is why LateUpdate subtracts it: a label at z -0.02 from
    // its balloon keeps that offset whatever the tilt.
    start_pos = parent ? parent->position() - transform()->position() : engine::Vector3{};
    start_rot = transform()->rotation();
}

void BalloonRotation::LateUpdate() {
    transform()->setRotation(start_rot);
    if (engine::Transform* parent = transform()->parent()) transform()->setPosition(parent->position() - start_pos);
}

// The walls.

void BoundaryAdjusterComponent::init() {
    float size = 0;
    if (!cameraSize(size) || !panelAspect(currentAspect)) return;
    // A size of 5 and an aspect of 0.5 give height 10, currentWidth 5 and walls at 2.5.
    height = 2 * size;
    currentWidth = height * currentAspect;
    updateSize();
}

void BoundaryAdjusterComponent::updateSize() {
    updatedWidth = currentWidth * 0.5f;
    fitEdges(updatedWidth);
}

// The entry edge.

void EntryCollisionComponent::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || object->transform()->position().y <= -9) return;
    // An object already listed is not counted twice.
    for (const auto& entry : entries) {
        if (entry.get() == object) return;
    }
    entries.emplace_back(object);
    collided = static_cast<int32_t>(entries.size());
}

// An object still touching the edge has not passed it, so it leaves the list until its next exit.
void EntryCollisionComponent::OnTriggerStay2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    std::erase_if(entries, [object](const auto& entry) { return entry.get() == object; });
}

void EntryCollisionComponent::Update() {
    // Once every balloon has risen through, none can sink back.
    if (static_cast<int32_t>(entries.size()) != no_collisions) return;
    if (auto* edge = getComponent<engine::EdgeCollider2D>(); edge && edge->isTrigger()) edge->setIsTrigger(false);
}

// The help texts' twin and the bursts.

void BalloonDescriptionComponent::Start() {
    if (engine::Text* text = mainText.get()) text->setText(DataDefsManager::instance().text("GBalloonsMainText"));
}

void BalloonBurst::Start() { _age = 0; }

void BalloonBurst::Update() {
    _age += static_cast<float>(engine::Time::deltaTime());
    // Halfway, at 0.175 s, the scale is 1.5 and the alpha 0.5; the cap at 1 keeps a long frame
    // from overshooting.
    const float t = std::min(_age / 0.35f, 1.0f);
    transform()->setLocalScale({1 + t, 1 + t, 1});
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->color.a = 1 - t;
    if (t >= 1) engine::destroy(gameObject());
}

/*
 * Makes the clouds and moves them, the ship and the sun by a small step each frame, scaled by
 * frame time so that speed does not depend on frame rate. CloudManager picks each cloud's size,
 * from which CloudComponent later derives direction and speed.
 */
#include "app/games/arcade/duvoduvada/DuvodUvadaScenery.h"

#include "app/framework/Shuffle.h"
#include "app/games/arcade/duvoduvada/DuvodUvadaTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

// Moves the object along one of its own axes, in its parent's units.
void drift(engine::Transform* transform, engine::Vector3 axis, float distance) {
    // The axis is turned by the object's own rotation first, so a rotated object moves along its
    // tilted axis.
    transform->setLocalPosition(transform->localPosition() + transform->localRotation() * axis * distance);
}

float frameTime() { return static_cast<float>(engine::Time::deltaTime()); }

}  // namespace

void CloudManager::Start() {
    for (int32_t k = 0; k < amountOfClouds; ++k) {
        engine::GameObject* cloud = engine::GameObject::createRect("cloud", transform());
        auto* image = cloud->addComponent<engine::Image>();
        image->sprite = duvodUvadaPicture("Games/DuvodUvada/cloud");
        image->preserveAspect = true;
        image->raycastTarget = false;
        const float s = Shuffle::random(0.5f, 2.0f, 150);
        cloud->transform()->setLocalScale({s, s, s});
        auto* rect = cloud->rectTransform();
        rect->anchorMin = {0.3f, 0.3f};
        rect->anchorMax = {0.6f, 0.5f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        // After the offsets, which would put every cloud at one height.
        rect->anchoredPosition.y = yPositionStart + 70 * static_cast<float>(k);
        // Small clouds are also fainter, with alpha below about 100 of 255.
        const int32_t alpha = s <= 1 ? Shuffle::random(30, 100) : Shuffle::random(100, 255);
        image->color = {1, 1, 1, static_cast<float>(alpha) / 255};
        cloud->addComponent<CloudComponent>();
    }
}

void CloudComponent::Start() {
    cloudDirection = transform()->localScale().x >= 1 ? 1.0f : -1.0f;
    const engine::Vector3 at = transform()->localPosition();
    // Starts on the side it is drifting towards.
    transform()->setLocalPosition({cloudDirection * static_cast<float>(Shuffle::random(0, 500)), at.y, at.z});
}

void CloudComponent::Update() {
    // Scale 1.5 moves right at 6 units a second, scale 0.5 left at 2.
    drift(transform(), {1, 0, 0}, 4 * transform()->localScale().x * cloudDirection * frameTime());
}

// Only a draw of 9 sends the ship right; other draws send it left.
void PirateShipProperties::Start() { pirateShipIsComing = Shuffle::random(0, 10); }

void PirateShipProperties::Update() {
    drift(transform(), {1, 0, 0}, (pirateShipIsComing == 9 ? 2.0f : -2.0f) * frameTime());
}

// The launcher aims at this object, so its aim sinks along with it.
void SunSetting::Update() { drift(transform(), {0, -1, 0}, 4 * frameTime()); }

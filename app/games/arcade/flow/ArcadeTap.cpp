/*
 * Translates between the pointer on the screen and the game scene, which the player sees as a
 * camera texture shown on a panel. A press or release gives a screen point, ray maps it through
 * the panel into the camera's texture, and the two pick functions cast that ray into the 3D or the
 * 2D physics world. screenPointOf goes the opposite way. Camera and panel are looked up on each
 * call, so no pointer to them is kept between scenes.
 */
#include "app/games/arcade/flow/ArcadeTap.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UiSystem.h"

namespace ArcadeTap {

namespace {

engine::Camera* gameCamera() {
    engine::GameObject* object = engine::GameObject::findWithTag("3DGameCamera");
    return object ? object->getComponent<engine::Camera>() : nullptr;
}

// The panel's rectangle on screen; empty before the first layout.
bool panelBounds(engine::Rect& bounds) {
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!panel || !panel->rectTransform()) return false;
    bounds = engine::UiSystem::screenBounds(panel->rectTransform());
    // Callers divide by this size, so an empty rectangle has to count as failure.
    return bounds.width > 0 && bounds.height > 0;
}

}  // namespace

bool pressed(engine::Vector2& at) {
    // Touches come before the mouse, and the first one that began this frame wins; on false the
    // point is left unchanged.
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            at = touch.position;
            return true;
        }
    }
    if (!engine::Input::getMouseButtonDown(0)) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    at = {mouse.x, mouse.y};
    return true;
}

bool released(engine::Vector2& at) {
    const auto& touches = engine::Input::touches();
    // Only a lone finger counts as a release, so lifting one of two gives nothing. The mouse is
    // asked only when there are no touches at all.
    if (touches.size() == 1 && touches.front().phase == engine::TouchPhase::Ended) {
        at = touches.front().position;
        return true;
    }
    if (!touches.empty() || !engine::Input::getMouseButtonUp(0)) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    at = {mouse.x, mouse.y};
    return true;
}

bool ray(engine::Vector2 screenPoint, engine::Ray& out) {
    engine::Camera* camera = gameCamera();
    engine::Rect bounds;
    if (!camera || !panelBounds(bounds)) return false;
    // The camera's picture covers the panel: scale the pointer from the panel's on-screen size to
    // the texture's.
    const engine::Vector2 target = camera->targetSize();
    // With a panel at x 100, 400 wide, and a texture 800 wide, a pointer at 300 gives 200 / 400 *
    // 800 = 400.
    const engine::Vector3 onTexture{(screenPoint.x - bounds.x) / bounds.width * target.x,
                                    (screenPoint.y - bounds.y) / bounds.height * target.y, 0};
    out = camera->screenPointToRay(onTexture);
    return true;
}

engine::GameObject* pick(engine::Vector2 screenPoint, int32_t layerMask) {
    engine::Ray through;
    engine::RaycastHit hit;
    // The order matters: through is filled by ray before the cast uses it, and hit is read only
    // after a cast that succeeded.
    if (!ray(screenPoint, through) ||
        !engine::Physics::raycast(through, hit, std::numeric_limits<float>::infinity(), layerMask) || !hit.collider) {
        return nullptr;
    }
    return hit.collider->gameObject();
}

engine::GameObject* pick2D(engine::Vector2 screenPoint) {
    engine::Ray through;
    if (!ray(screenPoint, through)) return nullptr;
    // Drops z, leaving the ray's course within the 2D plane.
    engine::Vector2 along{through.direction.x, through.direction.y};
    // A camera looking straight at the plane sees the point under the pointer.
    if (std::abs(along.x) < 1e-4f && std::abs(along.y) < 1e-4f) along = {0, 0};
    const engine::RaycastHit2D hit = engine::Physics2D::raycast({through.origin.x, through.origin.y}, along);
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

engine::Vector2 screenPointOf(engine::Vector3 world) {
    engine::Camera* camera = gameCamera();
    engine::Rect bounds;
    if (!camera || !panelBounds(bounds)) return {};
    const engine::Vector3 onTexture = camera->worldToScreenPoint(world);
    const engine::Vector2 target = camera->targetSize();
    // Guards the divisions below; failure returns (0, 0), which a caller cannot tell from a real
    // point there.
    if (target.x <= 0 || target.y <= 0) return {};
    // Undoes the scaling in ray: 400 on an 800 wide texture returns to 100 + 400 / 800 * 400 =
    // 300.
    return {bounds.x + onTexture.x / target.x * bounds.width, bounds.y + onTexture.y / target.y * bounds.height};
}

}  // namespace ArcadeTap

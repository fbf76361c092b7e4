/*
 * Links a 3D camera and a 2D screen in both directions: attach routes the camera's picture into a
 * raw image, and pick sends a pointer back through the same camera into the physics scene. The
 * camera is looked up by tag on each call and not cached, so there is no stored pointer to go
 * stale when a scene is replaced.
 */
#include "app/games/arcade/common/SceneView.h"

#include <algorithm>
#include <memory>

#include "app/games/engine/GameEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace SceneView {

engine::Camera* camera() {
    engine::GameObject* object = engine::GameObject::findWithTag("3DGameCamera");
    return object ? object->getComponent<engine::Camera>() : nullptr;
}

void attach(const std::string& screenName) {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    engine::Camera* view = camera();
    if (!content || !view) return;
    const engine::Rect area = content->rectTransform()->rect();
    // Sizes are cut to whole pixels and raised to at least 1, so an area that is 0 or 0.6 wide
    // still gives a 1-pixel texture.
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int32_t>(area.width)),
                                                           std::max(1, static_cast<int32_t>(area.height)), 16);
    view->targetTexture = texture;
    engine::GameObject* screen = engine::GameObject::find(screenName);
    if (auto* raw = screen ? screen->getComponentInChildren<engine::RawImage>(true) : nullptr) raw->texture = texture;
}

bool toCameraPoint(engine::Vector2 pointer, engine::Vector3& point) {
    engine::Camera* view = camera();
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!view || !panel || !panel->rectTransform()) return false;
    const engine::Rect bounds = engine::UiSystem::screenBounds(panel->rectTransform());
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    const engine::Vector2 target = view->targetSize();
    // With a panel starting at x = 100, 400 wide, and a target 800 wide, a pointer at x = 200
    // gives 100 / 400 * 800 = 200. Pointers outside the panel are not clamped.
    point = {(pointer.x - bounds.x) / bounds.width * target.x, (pointer.y - bounds.y) / bounds.height * target.y, 0};
    return true;
}

engine::Collider* pick(engine::Vector2 pointer) {
    engine::Vector3 point;
    if (!toCameraPoint(pointer, point)) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera()->screenPointToRay(point), hit)) return nullptr;
    return hit.collider;
}

}  // namespace SceneView

/*
 * Connects the scene's camera, the UI that shows its picture and the pointer. showScene gives the
 * camera and the raw image one shared texture; after that rayAt turns a pointer position into a
 * camera ray, and pick3D casts it into the 3D physics. Objects are looked up again on each call,
 * so nothing here goes stale when a game is replaced, and a missing one gives an empty result.
 */
#include "app/games/arcade/letters/SceneTap.h"

#include <algorithm>

#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace SceneTap {

engine::Camera* gameCamera() {
    engine::GameObject* object = engine::GameObject::findWithTag("3DGameCamera");
    return object ? object->getComponent<engine::Camera>() : nullptr;
}

void showScene(const std::string& screenName) {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    engine::Camera* camera = gameCamera();
    engine::GameObject* view = GameSceneTools::child(engine::GameObject::find(screenName), "SceneView");
    auto* raw = view ? view->getComponent<engine::RawImage>() : nullptr;
    // Nothing is changed unless all three parts are there, so the screen and the scene must both
    // exist before this is called.
    if (!content || !camera || !raw) return;
    const engine::Rect area = content->rectTransform()->rect();
    // Fractions are dropped and each side is at least 1 pixel, so an area of zero size still gives
    // a valid texture size.
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int32_t>(area.width)),
                                                           std::max(1, static_cast<int32_t>(area.height)), 16);
    camera->targetTexture = texture;
    raw->texture = texture;
}

std::optional<engine::Ray> rayAt(engine::Vector2 pointer) {
    engine::Camera* camera = gameCamera();
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!camera || !panel || !panel->rectTransform()) return std::nullopt;
    const engine::Rect bounds = engine::UiSystem::screenBounds(panel->rectTransform());
    // A panel without any size on screen would make the divisions below divide by zero.
    if (bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
    const engine::Vector2 target = camera->targetSize();
    // For a panel 400 wide that starts at x = 100 and a target 800 wide, a pointer at x = 300
    // gives 200 / 400 * 800 = 400. Nothing is clamped, so a pointer beside the panel gives a point
    // outside the target.
    const engine::Vector3 screenPoint{(pointer.x - bounds.x) / bounds.width * target.x,
                                      (pointer.y - bounds.y) / bounds.height * target.y, 0};
    return camera->screenPointToRay(screenPoint);
}

engine::GameObject* pick3D(engine::Vector2 pointer) {
    const auto ray = rayAt(pointer);
    engine::RaycastHit hit;
    if (!ray || !engine::Physics::raycast(*ray, hit) || !hit.collider) return nullptr;
    return hit.collider->gameObject();
}

std::optional<engine::Vector2> pointerDown() {
    if (!engine::Input::getMouseButtonDown(0)) return std::nullopt;
    const engine::Vector3 position = engine::Input::mousePosition();
    return engine::Vector2{position.x, position.y};
}

std::optional<engine::Vector2> pointerUp() {
    if (!engine::Input::getMouseButtonUp(0)) return std::nullopt;
    const engine::Vector3 position = engine::Input::mousePosition();
    return engine::Vector2{position.x, position.y};
}

}  // namespace SceneTap

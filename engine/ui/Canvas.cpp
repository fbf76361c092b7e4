#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() { UiSystem::ensureRegistered(); }
void Canvas::OnEnable() { UiSystem::ensureRegistered(); }

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->getComponentInParent<Canvas>();
}

Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting || isRootCanvas()) return const_cast<Canvas*>(this);
    return transform()->parent()->gameObject()->getComponentInParent<Canvas>()->sortingCanvas();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject()->getComponent<Canvas>()) found = c;
    }
    return found;
}

void Canvas::fitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->apply();
    auto* rect = rectTransform();
    if (!rect) return;
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = screen / _scaleFactor;
    rect->setLocalRotation(Quaternion::identity());
    rect->setLocalScale({_scaleFactor, _scaleFactor, 1});
    rect->setPosition({screen.x / 2, screen.y / 2, 0});
}

bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
    if (!rect) return false;
    // World space is screen pixels for the canvases that draw today; the plane is z = the rectangle's.
    const Vector3 local = rect->inverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, rect->position().z));
    localPoint = local.xy();
    const Vector3 scale = rect->lossyScale();
    return std::fabs(scale.x) > 1e-9f && std::fabs(scale.y) > 1e-9f;
}

bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return screenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().contains(local);
}

Vector2 worldToScreenPoint(Vector3 world) { return world.xy(); }

}  // namespace engine

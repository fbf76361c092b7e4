/*
 * Works out where a canvas lies and how screen points map into it. Parent walks find the root and
 * the canvas that sets the drawing order; the render mode and worldCamera then decide which camera
 * draws it and which one casts rays for screen points. fitToScreen() lets the scaler update the
 * scale factor first, then turns that factor and the surface's pixels into size, scale and
 * position. The free functions near the end go the other way, from a screen point to a rectangle's
 * local plane.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() { UiSystem::ensureRegistered(); }
void Canvas::OnEnable() {
    UiSystem::ensureRegistered();
    UiSystem::addCanvas(this);
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    // The search starts at the parent's object, so this canvas cannot find itself and pass for
    // nested.
    return !parent || !componentInParentOf<Canvas>(parent->gameObject());
}

Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting || isRootCanvas()) return const_cast<Canvas*>(this);
    // Not being root means a canvas was found above, so neither the parent nor the search result
    // is null here.
    return componentInParentOf<Canvas>(transform()->parent()->gameObject())->sortingCanvas();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        // Keeps climbing after a match, so the last one found is the topmost; with none above, the
        // canvas is its own root.
        if (auto* c = componentOf<Canvas>(t->gameObject())) found = c;
    }
    return found;
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = worldCamera.get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

Camera* Canvas::eventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return renderCamera();
        case RenderMode::WorldSpace: {
            Camera* camera = worldCamera.get();
            return camera && camera->isActiveAndEnabled() ? camera : Camera::main();
        }
    }
    return nullptr;
}

bool Canvas::drawnByCameras() const { return renderMode == RenderMode::WorldSpace || renderCamera(); }

Vector2 Canvas::pixelSize() const {
    if (Camera* camera = renderCamera()) return camera->pixelRect().size();
    return {float(Screen::width()), float(Screen::height())};
}

void Canvas::fitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    // Must run before the size is computed, as it sets _scaleFactor: a 1500 x 2668 screen at scale
    // 2 gives a 750 x 1334 rectangle, scaled by 2 and centred at (750, 1334).
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->apply();
    auto* rect = rectTransform();
    if (!rect) return;
    const Vector2 size = pixelSize();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size / _scaleFactor;
    Camera* camera = renderCamera();
    // A height of zero also ends here, as the camera path divides by it.
    if (!camera || size.y <= 0) {
        rect->setLocalRotation(Quaternion::identity());
        rect->setLocalScale({_scaleFactor, _scaleFactor, 1});
        rect->setPosition({size.x / 2, size.y / 2, 0});
        return;
    }
    // Across the view at the plane distance: one pixel of the camera is one pixel of the canvas.
    const CameraView view = camera->view();
    const float distance = std::clamp(planeDistance, view.nearClipPlane, view.farClipPlane);
    // World height of the view at that distance over its height in pixels: a half extent of 5 over
    // 1000 pixels gives 0.01 units per pixel.
    const float unitsPerPixel = view.halfExtentsAt(distance).y * 2 / size.y;
    const Vector2 centre = view.pixelRect.center();
    rect->setRotation(view.rotation);
    rect->setLocalScale({unitsPerPixel * _scaleFactor, unitsPerPixel * _scaleFactor, unitsPerPixel * _scaleFactor});
    rect->setPosition(view.screenToWorldPoint({centre.x, centre.y, distance}));
}

bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
    if (!rect) return false;
    const Canvas* canvas = componentInParentOf<Canvas>(rect->gameObject());
    return screenPointToLocalPointInRectangle(rect, screenPoint, canvas ? canvas->rootCanvas()->eventCamera() : nullptr, localPoint);
}

bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Camera* camera, Vector2& localPoint) {
    if (!rect) return false;
    const Vector3 scale = rect->lossyScale();
    if (std::fabs(scale.x) <= 1e-9f || std::fabs(scale.y) <= 1e-9f) return false;
    if (!camera) {
        // An overlay's world space is screen pixels; the plane is z = the rectangle's.
        const Vector3 local = rect->inverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, rect->position().z));
        localPoint = local.xy();
        return true;
    }
    const Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Plane plane(rect->rotation() * Vector3{0, 0, 1}, rect->position());
    float enter = 0;
    if (!plane.raycast(ray, enter)) return false;
    localPoint = rect->inverseTransformPoint(ray.getPoint(enter)).xy();
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    // A failed conversion counts as a miss, and local is then not read.
    return screenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().contains(local);
}

Vector2 worldToScreenPoint(Vector3 world) { return world.xy(); }

}  // namespace engine

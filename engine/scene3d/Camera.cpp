/*
 * Works out a camera's pixel rectangle and packs its settings into a CameraView, which does the
 * point and ray conversions. Registration and drawing are handed to CameraSystem, whose list also
 * supplies the lookups at the end.
 */
#include "engine/scene3d/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/CameraSystem.h"

namespace engine {

void Camera::Awake() { CameraSystem::registerCamera(this); }

Vector2 Camera::targetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

// Cuts the rectangle to the target: x = 0.75 with width 0.5 on a target 800 wide starts at 600 and
// is 200 wide, not 400.
Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

int32_t Camera::pixelWidth() const { return static_cast<int32_t>(std::lround(pixelRect().width)); }
int32_t Camera::pixelHeight() const { return static_cast<int32_t>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle gives 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1;
}

// A snapshot: later changes to the camera or its transform do not reach a view already taken.
CameraView Camera::view() const {
    CameraView v;
    if (const Transform* t = transform()) {
        v.position = t->position();
        v.rotation = t->rotation();
    }
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.pixelRect = pixelRect();
    return v;
}

void Camera::render() {
    // Used just when there is no target texture; drawCamera() makes its own painter for one.
    Painter screen;
    CameraSystem::drawCamera(*this, screen);
}

Camera* Camera::main() {
    for (Camera* c : allCameras()) {
        if (c->gameObject()->compareTag("MainCamera")) return c;
    }
    // Null when no enabled camera has the tag, so callers must check.
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : CameraSystem::cameras()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

}  // namespace engine

#pragma once
// The projection of one camera at one moment: world to view space (x right, y up, z forward),
// view to homogeneous clip space, and clip space to pixels of the camera's rectangle (y up). A
// camera builds one for each use, so every conversion reads the same numbers.

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

struct ClipPoint {
    float x = 0, y = 0, z = 0, w = 1;  // z is the view-space depth, kept for sorting and clipping
};

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect pixelRect{0, 0, 1, 1};  // where the view lands on its target, pixels, y up

    float aspect() const { return pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1; }
    Vector3 forward() const { return rotation * Vector3{0, 0, 1}; }

    Vector3 worldToView(Vector3 world) const { return rotation.inverse() * (world - position); }
    Vector3 viewToWorld(Vector3 view) const { return position + rotation * view; }
    ClipPoint viewToClip(Vector3 view) const;
    // Pixels of the target, y up; z of the result is the view-space depth.
    Vector3 clipToScreen(const ClipPoint& clip) const;

    Vector3 worldToScreenPoint(Vector3 world) const;
    // The point at view-space depth `screen.z` under the pixel (screen.x, screen.y).
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the pixel, away from the camera.
    Ray screenPointToRay(Vector3 screen) const;

    // True when a sphere (world centre and radius) may be seen.
    bool seesSphere(Vector3 centre, float radius) const;
    // The half size of the view's cross-section at a view-space depth.
    Vector2 halfExtentsAt(float depth) const;
};

}  // namespace engine

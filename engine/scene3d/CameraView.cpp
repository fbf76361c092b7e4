/*
 * Converts points between world, view, clip, pixel and viewport space for one camera, and tests
 * spheres against its view. A world point goes through view and clip space to pixels and keeps its
 * view-space depth as z, so the way back can undo the perspective from that z. Both ways take
 * their scale from halfExtentsAt, which keeps them inverses of each other.
 */
#include "engine/scene3d/CameraView.h"

#include <cmath>

namespace engine {

Vector2 CameraView::halfExtentsAt(float depth) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    const float halfHeight = depth * std::tan(fieldOfView * 0.5f * math::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

ClipPoint CameraView::viewToClip(Vector3 v) const {
    if (orthographic) {
        const Vector2 half = halfExtentsAt(1);
        return {v.x / half.x, v.y / half.y, v.z, 1};
    }
    // Scaling by the extents at depth 1 and leaving the depth in w puts the sides of the view at x
    // or y = plus or minus w. The division waits for clipToScreen, so a triangle can be clipped
    // before it.
    const Vector2 half = halfExtentsAt(1);
    return {v.x / half.x, v.y / half.y, v.z, v.z};
}

Vector3 CameraView::clipToScreen(const ClipPoint& c) const {
    const float w = std::fabs(c.w) > 1e-12f ? c.w : 1e-12f;
    const float nx = c.x / w, ny = c.y / w;
    return {pixelRect.x + (nx * 0.5f + 0.5f) * pixelRect.width, pixelRect.y + (ny * 0.5f + 0.5f) * pixelRect.height, c.z};
}

Vector3 CameraView::worldToScreenPoint(Vector3 world) const { return clipToScreen(viewToClip(worldToView(world))); }

Vector3 CameraView::screenToWorldPoint(Vector3 s) const {
    const float nx = pixelRect.width > 0 ? (s.x - pixelRect.x) / pixelRect.width * 2 - 1 : 0;
    const float ny = pixelRect.height > 0 ? (s.y - pixelRect.y) / pixelRect.height * 2 - 1 : 0;
    // Perspective extents grow with depth, so s.z decides how far out a pixel lies; at s.z 0 each
    // pixel gives the camera's position.
    const Vector2 half = halfExtentsAt(orthographic ? 1 : s.z);
    return viewToWorld({nx * half.x, ny * half.y, s.z});
}

Vector3 CameraView::worldToViewportPoint(Vector3 world) const { return screenToViewportPoint(worldToScreenPoint(world)); }
Vector3 CameraView::viewportToWorldPoint(Vector3 viewport) const { return screenToWorldPoint(viewportToScreenPoint(viewport)); }

Vector3 CameraView::screenToViewportPoint(Vector3 s) const {
    return {pixelRect.width > 0 ? (s.x - pixelRect.x) / pixelRect.width : 0,
            pixelRect.height > 0 ? (s.y - pixelRect.y) / pixelRect.height : 0, s.z};
}

Vector3 CameraView::viewportToScreenPoint(Vector3 v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
}

Ray CameraView::screenPointToRay(Vector3 s) const {
    const Vector3 onNear = screenToWorldPoint({s.x, s.y, nearClipPlane});
    if (orthographic) return Ray(onNear, forward());
    return Ray(onNear, onNear - position);
}

bool CameraView::seesSphere(Vector3 centre, float radius) const {
    const Vector3 v = worldToView(centre);
    if (v.z + radius < nearClipPlane || v.z - radius > farClipPlane) return false;
    if (orthographic) {
        const Vector2 half = halfExtentsAt(1);
        return std::fabs(v.x) <= half.x + radius && std::fabs(v.y) <= half.y + radius;
    }
    // Side planes through the eye: distance of the centre from each, outward positive.
    const Vector2 slope = halfExtentsAt(1);
    // These factors make the plane normals unit length, so the results compare with the radius.
    // With slope 1, a centre at x 3, depth 2 is (3 - 2) * 0.707 = 0.707 outside, and a radius of 1
    // still reaches in.
    const float nx = 1.0f / std::sqrt(1 + slope.x * slope.x), ny = 1.0f / std::sqrt(1 + slope.y * slope.y);
    if ((std::fabs(v.x) - slope.x * v.z) * nx > radius) return false;
    if ((std::fabs(v.y) - slope.y * v.z) * ny > radius) return false;
    return true;
}

}  // namespace engine

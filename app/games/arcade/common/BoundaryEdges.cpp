/*
 * Measures the camera and the panel, and stretches the wall edges to a given half width. The two
 * measuring functions write their result only when they return true, so a caller must check that
 * before using it.
 */
#include "app/games/arcade/common/BoundaryEdges.h"

#include <utility>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene3d/Camera.h"
#include "engine/core/Transform.h"

namespace {

void widen(engine::EdgeCollider2D* collider, float halfWidth) {
    if (!collider) return;
    std::vector<engine::Vector2> points = collider->points();
    // Only x changes, so the edge keeps its heights. With halfWidth 5, points at -2 and 2 move to
    // -5 and 5; a point at exactly 0 goes to the left side.
    for (engine::Vector2& point : points) point.x = point.x > 0 ? halfWidth : -halfWidth;
    collider->setPoints(std::move(points));
}

}  // namespace

bool BoundaryEdges::cameraSize(float& size) {
    engine::GameObject* object = engine::GameObject::findWithTag("3DGameCamera");
    auto* camera = object ? object->getComponent<engine::Camera>() : nullptr;
    if (!camera) return false;
    size = camera->orthographicSize;
    return true;
}

bool BoundaryEdges::panelAspect(float& aspect) {
    engine::GameObject* panel = engine::GameObject::findWithTag("Main Panel");
    if (!panel || !panel->rectTransform()) return false;
    const auto corners = panel->rectTransform()->worldCorners();
    const float high = corners[2].y - corners[0].y;
    // A panel with no height would otherwise divide by zero.
    if (high <= 0) return false;
    aspect = (corners[2].x - corners[0].x) / high;
    return true;
}

void BoundaryEdges::fitEdges(float halfWidth) {
    widen(edge.get() ? edge.get() : getComponent<engine::EdgeCollider2D>(), halfWidth);
    engine::GameObject* bottom = boundary_bottom.get();
    widen(bottom ? bottom->getComponent<engine::EdgeCollider2D>() : nullptr, halfWidth - 0.1f);
}

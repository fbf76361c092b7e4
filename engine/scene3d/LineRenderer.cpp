/*
 * Draws a line through a list of points as a flat band that turns to face the camera. Both the
 * bounds and the drawing start from worldPoints, so they agree on space and on the closing
 * segment. The band is rebuilt for each draw list, since its sideways directions depend on that
 * list's camera.
 */
#include "engine/scene3d/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Material.h"

namespace engine {

void LineRenderer::setPosition(int32_t index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    std::vector<Vector3> out = positions;
    if (!useWorldSpace) {
        for (Vector3& p : out) p = transform()->transformPoint(p);
    }
    // Repeating the first point closes the line: 4 points give 4 segments. With two points the
    // closing segment would only retrace the first.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

bool LineRenderer::worldBounds(Vector3& centre, float& radius) const {
    const auto points = worldPoints();
    if (points.size() < 2) return false;
    Vector3 lo = points.front(), hi = points.front();
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    centre = (lo + hi) / 2;
    // Half the box's diagonal reaches each point, and half the larger width covers the band's
    // edges: points 4 apart with width 1 give 2.5.
    radius = Vector3::distance(lo, hi) / 2 + std::max(startWidth, endWidth) / 2;
    return true;
}

void LineRenderer::draw(DrawList& list) {
    const auto points = worldPoints();
    if (points.size() < 2) return;
    const CameraView& view = list.view();
    const Material& material = drawMaterial();
    // Sideways at each point: across the line and across the direction to the camera.
    std::vector<Vector3> side(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
        const Vector3 along = (next - prev).normalized();
        // Orthographic view rays are parallel, so one direction serves all points.
        const Vector3 toCamera = view.orthographic ? -view.forward() : (view.position - points[i]).normalized();
        side[i] = Vector3::cross(along, toCamera).normalized();
    }
    float total = 0;
    std::vector<float> at(points.size(), 0);
    // Distances run along the line, so width and colour change by length, not by point count.
    // Points at 0, 1 and 4 get t 0, 0.25 and 1; widths from 1 to 3 give 1.5 at the middle one.
    for (size_t i = 1; i < points.size(); ++i) at[i] = total += Vector3::distance(points[i - 1], points[i]);
    std::vector<WorldVertex> band;
    band.reserve((points.size() - 1) * 6);
    auto edge = [&](size_t i, float sign) {
        const float t = total > 0 ? at[i] / total : 0;
        const float width = startWidth + (endWidth - startWidth) * t;
        return WorldVertex{points[i] + side[i] * (width / 2 * sign), Color::lerp(startColor, endColor, t) * material.color, {t, sign > 0 ? 1.0f : 0.0f}};
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const WorldVertex a = edge(i, -1), b = edge(i, 1), c = edge(i + 1, 1), d = edge(i + 1, -1);
        // Two triangles per segment, sharing the diagonal from a to c. The default of both faces
        // keeps them whichever way the band turns.
        band.insert(band.end(), {a, d, c, a, c, b});
    }
    Vector3 middle = points.front();
    for (const Vector3& p : points) middle = middle + (p - points.front()) / float(points.size());
    // The whole band is one see-through item placed at the mean of its points, so it sorts as a
    // unit and writes no depth.
    list.beginItem(sortingOrder, list.depthOf(middle));
    list.addTriangles(material.mainTexture.get(), band.data(), band.size());
}

}  // namespace engine

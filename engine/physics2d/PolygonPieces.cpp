/*
 * Cuts an outline into convex pieces by ear clipping and, separately, tells whether a set of
 * points is too degenerate for Box2D. Both tests rest on the signed area of the outline or the
 * turn at a corner. convexPieces does not pass its pieces through isUsablePolygon.
 */
#include "engine/physics2d/PolygonPieces.h"

#include <algorithm>
#include <cmath>

namespace engine::physics2d {

namespace {

float signedArea(const std::vector<b2Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Positive when o, a, b turn left, zero when they lie on one line.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool isConvex(const std::vector<b2Vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i) {
        if (cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0) return false;
    }
    return true;
}

bool insideTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

bool isUsablePolygon(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    // Points closer than half the slop count as one, the distance at which b2PolygonShape::Set
    // welds them.
    const float weld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        bool unique = true;
        for (size_t j = 0; j < i; ++j) {
            if (b2DistanceSquared(points[i], points[j]) < weld * weld) unique = false;
        }
        distinct += unique ? 1 : 0;
    }
    return distinct >= 3 && std::fabs(signedArea(points)) > b2_linearSlop * b2_linearSlop;
}

std::vector<std::vector<b2Vec2>> convexPieces(std::vector<b2Vec2> points) {
    std::vector<std::vector<b2Vec2>> pieces;
    if (points.size() < 3) return pieces;
    // Everything below takes a left turn as convex, so a clockwise outline is reversed first.
    if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
    if (points.size() <= b2_maxPolygonVertices && isConvex(points)) {
        pieces.push_back(points);
        return pieces;
    }
    // Ear clipping.
    std::vector<b2Vec2> ring = points;
    size_t guard = 0;
    while (ring.size() > 3 && guard++ < points.size() * points.size()) {
        bool clipped = false;
        // Example: in (0,0), (2,0), (0.5,0.5), (0,2) the corner (0,0) is no ear, as (0.5,0.5) lies
        // in its triangle; (2,0) is clipped and the other three form the second piece.
        for (size_t i = 0; i < ring.size(); ++i) {
            const b2Vec2 a = ring[(i + ring.size() - 1) % ring.size()];
            const b2Vec2 b = ring[i];
            const b2Vec2 c = ring[(i + 1) % ring.size()];
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (const b2Vec2& p : ring) {
                if ((p == a) || (p == b) || (p == c)) continue;
                if (insideTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // When no ear was found, a ring of more than three corners remains and is left out of the
    // pieces.
    if (ring.size() == 3) pieces.push_back(ring);
    return pieces;
}

}  // namespace engine::physics2d

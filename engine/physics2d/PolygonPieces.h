#pragma once
// Internal to the 2D physics module: splits a simple polygon into pieces Box2D can take (convex, at
// most eight corners).

#include <box2d/box2d.h>

#include <vector>

namespace engine::physics2d {

// Whether Box2D can make a polygon of these points without running into a degenerate shape.
bool isUsablePolygon(const std::vector<b2Vec2>& points);
// The polygon itself when it is convex and small enough, else triangles of it. Points in either
// winding; a self-crossing outline gives what ear clipping can make of it.
std::vector<std::vector<b2Vec2>> convexPieces(std::vector<b2Vec2> points);

}  // namespace engine::physics2d

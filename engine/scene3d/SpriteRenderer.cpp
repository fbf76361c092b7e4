/*
 * Draws a sprite as one textured quad; worldBounds and draw both start from localRect, so they
 * agree on size and pivot.
 */
#include "engine/scene3d/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Material.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    const Rect r = sprite->rect();
    const float w = r.width / sprite->pixelsPerUnit(), h = r.height / sprite->pixelsPerUnit();
    // The pivot is a fraction of the size and lands on the object's origin: 200 x 100 pixels at
    // 100 per unit with pivot (0.5, 0) give {-1, 0, 2, 1}.
    return {-sprite->pivot().x * w, -sprite->pivot().y * h, w, h};
}

bool SpriteRenderer::worldBounds(Vector3& centre, float& radius) const {
    if (!sprite) return false;
    const Rect r = localRect();
    const Vector3 s = transform()->lossyScale();
    centre = transform()->transformPoint(Vector3(r.center()));
    radius = r.size().magnitude() / 2 * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return true;
}

void SpriteRenderer::draw(DrawList& list) {
    if (!sprite || !sprite->texture()) return;
    const Rect r = localRect();
    Vector2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
    // Flipping swaps texture coordinates and not corners, so the quad stays in place even when the
    // pivot is off centre.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    const Color tint = color * drawMaterial().color;
    const Transform* t = transform();
    const WorldVertex bl{t->transformPoint({r.x, r.y, 0}), tint, {uv0.x, uv0.y}};
    const WorldVertex br{t->transformPoint({r.x + r.width, r.y, 0}), tint, {uv1.x, uv0.y}};
    const WorldVertex tr{t->transformPoint({r.x + r.width, r.y + r.height, 0}), tint, {uv1.x, uv1.y}};
    const WorldVertex tl{t->transformPoint({r.x, r.y + r.height, 0}), tint, {uv0.x, uv1.y}};
    const WorldVertex quad[6] = {bl, br, tr, bl, tr, tl};
    // Depth is taken at the object's position, which is where the pivot lies, and not at the
    // middle of the rectangle.
    list.beginItem(sortingOrder, list.depthOf(t->position()));
    list.addTriangles(sprite->texture().get(), quad, 6);
}

}  // namespace engine

#pragma once
// Draws a sprite in the object's x-y plane: its rectangle divided by its pixels per unit, placed
// by its pivot, tinted by `color` (and the material's colour), seen from both sides.

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in the object's own units.
    Rect localRect() const;
    bool worldBounds(Vector3& centre, float& radius) const override;
    void draw(DrawList& list) override;
};

}  // namespace engine

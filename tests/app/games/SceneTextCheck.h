/*
 * Measures a text against the sprite behind it and returns a gtest result, so a test can wrap the
 * call in EXPECT_TRUE and read which corner left the face and by what limits.
 */
#pragma once
// Whether a scene text is drawn inside a piece's picture: the corners of its drawn glyphs, taken
// through the world into the picture's own plane, against the picture's rectangle.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"

namespace scenetext {

inline ::testing::AssertionResult drawnInside(engine::TextMesh* text, engine::SpriteRenderer* face) {
    if (!text || !face || !face->sprite) return ::testing::AssertionFailure() << "no text or no face";
    const engine::Rect drawn = text->drawnBounds();
    // Without this, a text with nothing drawn could pass as a mere point inside the face.
    if (drawn.width <= 0) return ::testing::AssertionFailure() << "\"" << text->text << "\" draws nothing";
    const engine::Sprite& picture = *face->sprite;
    const float w = picture.rect().width / picture.pixelsPerUnit(), h = picture.rect().height / picture.pixelsPerUnit();
    // The sprite's local origin is its pivot, a fraction of its size: 2 units wide with pivot 0.5
    // spans -1 to 1.
    const engine::Rect area{-picture.pivot().x * w, -picture.pivot().y * h, w, h};
    // Four corners are needed because a turned text can stick out at any one. Edges count as
    // inside, and depth is ignored.
    for (const engine::Vector2 corner : {drawn.min(), drawn.max(), engine::Vector2{drawn.x, drawn.y + drawn.height},
                                         engine::Vector2{drawn.x + drawn.width, drawn.y}}) {
        const engine::Vector3 world = text->transform()->transformPoint({corner.x, corner.y, 0});
        const engine::Vector3 on = face->transform()->inverseTransformPoint(world);
        if (on.x < area.x || on.x > area.x + area.width || on.y < area.y || on.y > area.y + area.height) {
            return ::testing::AssertionFailure() << "\"" << text->text << "\" reaches (" << on.x << ", " << on.y
                                                 << ") outside its face, x " << area.x << " to " << area.x + area.width
                                                 << ", y " << area.y << " to " << area.y + area.height;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace scenetext

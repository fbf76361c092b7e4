#pragma once
// Pictures of the arcade scenes, drawn pixel by pixel when their template is first made.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace DrawnSprite {

// A `width` x `height` picture whose pixel colours `paint` gives (pixel centres, y up), centred,
// `pixelsPerUnit` pixels to a scene unit.
std::shared_ptr<engine::Sprite> draw(int32_t width, int32_t height, float pixelsPerUnit,
                                     const std::function<engine::Color(float x, float y)>& paint);
// A filled white disc `diameter` units across.
std::shared_ptr<engine::Sprite> disc(float diameter);
// A white rounded rectangle of `width` x `height` units with corners of `radius`.
std::shared_ptr<engine::Sprite> roundedRect(float width, float height, float radius);
// How much of a pixel at distance `d` from a centre lies inside a circle of radius `r` (soft edge).
float coverage(float d, float r);

}  // namespace DrawnSprite

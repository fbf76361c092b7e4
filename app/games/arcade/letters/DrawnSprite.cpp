/*
 * Paints sprites in memory by calling a colour function for each pixel, with shapes given as white
 * plus an alpha that softens the edge.
 */
#include "app/games/arcade/letters/DrawnSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace DrawnSprite {

namespace {
constexpr float kPixelsPerUnit = 100;
}

std::shared_ptr<engine::Sprite> draw(int32_t width, int32_t height, float pixelsPerUnit,
                                     const std::function<engine::Color(float x, float y)>& paint) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    for (int32_t y = 0; y < height; ++y) {
        // The half pixel moves the sample to the pixel's centre: a row of 4 is sampled at 0.5,
        // 1.5, 2.5 and 3.5.
        for (int32_t x = 0; x < width; ++x) texture->setPixel(x, y, paint(x + 0.5f, y + 0.5f));
    }
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, float(width), float(height)}, {0.5f, 0.5f}, pixelsPerUnit);
}

// A ramp one pixel wide across the edge: with r = 10, d = 9.5 gives 1, d = 10 gives 0.5 and d =
// 10.5 gives 0.
float coverage(float d, float r) { return std::clamp(r - d + 0.5f, 0.0f, 1.0f); }

std::shared_ptr<engine::Sprite> disc(float diameter) {
    const auto size = std::max(2, static_cast<int32_t>(diameter * kPixelsPerUnit));
    const float r = size / 2.0f;
    return draw(size, size, kPixelsPerUnit, [r](float x, float y) {
        // Half a pixel less radius makes the soft edge reach 0 exactly at the picture's border
        // instead of being cut off there.
        return engine::Color{1, 1, 1, coverage(std::hypot(x - r, y - r), r - 0.5f)};
    });
}

std::shared_ptr<engine::Sprite> roundedRect(float width, float height, float radius) {
    const auto w = std::max(2, static_cast<int32_t>(width * kPixelsPerUnit));
    const auto h = std::max(2, static_cast<int32_t>(height * kPixelsPerUnit));
    const float r = radius * kPixelsPerUnit;
    return draw(w, h, kPixelsPerUnit, [w, h, r](float x, float y) {
        // The nearest point of the inner rectangle serves as the corner's centre. The radius may
        // be at most half the shorter side, since std::clamp needs its lower bound no higher than
        // its upper.
        const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
        return engine::Color{1, 1, 1, coverage(std::hypot(x - cx, y - cy), r)};
    });
}

}  // namespace DrawnSprite

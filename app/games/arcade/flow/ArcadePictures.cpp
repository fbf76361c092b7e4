/*
 * Turns shapes into sprites by asking a function for the colour of every pixel. The shape builders
 * return closures that measure how far a point lies inside an outline and let edge turn that
 * distance into coverage. Both draw and paint feed such coverage through drawPixels, and drawnOnce
 * keeps finished pictures by key so that the slow per-pixel work is not repeated.
 */
#include "app/games/arcade/flow/ArcadePictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ArcadePictures {

namespace {
// Half a pixel of soft edge keeps the outlines smooth.
float edge(float distanceInside) { return std::clamp(distanceInside * pixelsPerUnit + 0.5f, 0.0f, 1.0f); }
}  // namespace

namespace {

std::shared_ptr<engine::Sprite> drawPixels(float width, float height,
                                           const std::function<engine::Color(float x, float y)>& colourAt) {
    // The fraction of a pixel is cut off, and even a tiny size gives one pixel.
    const auto w = std::max(1, static_cast<int32_t>(width * pixelsPerUnit));
    const auto h = std::max(1, static_cast<int32_t>(height * pixelsPerUnit));
    auto texture = std::make_shared<engine::Texture>(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Samples at the pixel's centre, with the origin moved to the middle: at width 1 the
            // 100 columns run from -0.495 to 0.495.
            const float ux = (static_cast<float>(x) + 0.5f) / pixelsPerUnit - width / 2;
            const float uy = (static_cast<float>(y) + 0.5f) / pixelsPerUnit - height / 2;
            texture->setPixel(x, y, colourAt(ux, uy));
        }
    }
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  pixelsPerUnit);
}

}  // namespace

std::shared_ptr<engine::Sprite> draw(float width, float height, const Shape& shape, engine::Color colour) {
    return drawPixels(width, height, [&](float x, float y) {
        // Coverage scales alpha alone, so a soft rim fades without changing its colour.
        return engine::Color{colour.r, colour.g, colour.b, colour.a * shape(x, y)};
    });
}

std::shared_ptr<engine::Sprite> paint(float width, float height, const std::vector<Layer>& layers) {
    return drawPixels(width, height, [&](float x, float y) {
        // Each layer over what is below it, in straight alpha.
        engine::Color out{0, 0, 0, 0};
        for (const Layer& layer : layers) {
            const float a = layer.shape(x, y) * layer.colour.a;
            // Skipping empty coverage also keeps total above zero for the division below. White at
            // alpha 0.5 over opaque red gives kept 0.5, total 1 and the colour (1, 0.5, 0.5).
            if (a <= 0) continue;
            const float kept = out.a * (1 - a);
            const float total = a + kept;
            out = {(layer.colour.r * a + out.r * kept) / total, (layer.colour.g * a + out.g * kept) / total,
                   (layer.colour.b * a + out.b * kept) / total, total};
        }
        return out;
    });
}

Shape roundedRect(float width, float height, float radius) {
    return [=](float x, float y) {
        // Finds the nearest point of the rectangle shrunk by the radius; lying within the radius
        // of it means inside. The radius may be at most half the shorter side, or the clamp's
        // limits cross.
        const float cx = std::clamp(x, -width / 2 + radius, width / 2 - radius);
        const float cy = std::clamp(y, -height / 2 + radius, height / 2 - radius);
        return edge(radius - std::hypot(x - cx, y - cy));
    };
}

Shape ellipse(float radiusX, float radiusY, engine::Vector2 centre) {
    return [=](float x, float y) {
        const float dx = (x - centre.x) / radiusX, dy = (y - centre.y) / radiusY;
        // An estimate of the distance, scaled by the shorter radius: with radii 2 and 1 the point
        // (1, 0) counts as 0.5 inside. Both radii must be above zero.
        return edge((1 - std::sqrt(dx * dx + dy * dy)) * std::min(radiusX, radiusY));
    };
}

Shape polygon(std::vector<engine::Vector2> corners) {
    return [corners = std::move(corners)](float x, float y) {
        // Inside by the even-odd rule; the distance to the nearest side softens the edge.
        bool inside = false;
        float nearest = 1e9f;
        // j trails i by one and starts at the last corner, which closes the outline. Without
        // corners the loop is skipped and coverage is 0.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const engine::Vector2 a = corners[j], b = corners[i];
            // The first test passes over level sides, so the division by a.y - b.y cannot be by
            // zero.
            if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            const float lx = a.x - b.x, ly = a.y - b.y;
            // t is the nearest place on the side, 0 at b and 1 at a; the tiny minimum covers two
            // equal corners in a row.
            const float t = std::clamp(((x - b.x) * lx + (y - b.y) * ly) / std::max(lx * lx + ly * ly, 1e-9f), 0.0f, 1.0f);
            nearest = std::min(nearest, std::hypot(x - (b.x + t * lx), y - (b.y + t * ly)));
        }
        return edge(inside ? nearest : -nearest);
    };
}

Shape united(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](float x, float y) {
        float covered = 0;
        // Takes the maximum, not the sum, so two overlapping rims of 0.5 stay at 0.5.
        for (const Shape& shape : shapes) covered = std::max(covered, shape(x, y));
        return covered;
    };
}

std::shared_ptr<engine::Sprite> drawnOnce(const std::string& key,
                                          const std::function<std::shared_ptr<engine::Sprite>()>& draw) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
    // A map reference stays valid if draw itself adds other keys.
    auto& picture = drawn[key];
    if (!picture) picture = draw();
    return picture;
}

}  // namespace ArcadePictures

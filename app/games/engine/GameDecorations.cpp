#include "app/games/engine/GameDecorations.h"

#include <cmath>
#include <numbers>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "engine/render/Sprite.h"

namespace {

using ArcadePictures::Layer;
using ArcadePictures::Shape;

// Two ranges of peaks, the far one paler, each peak capped with snow; 8 x 4 units, y up.
std::shared_ptr<engine::Sprite> mountain() {
    const Shape far = ArcadePictures::polygon({{-4, -2}, {-4, -0.6f}, {-2.6f, 1.1f}, {-1.5f, 0.2f}, {0.4f, 1.9f},
                                               {2.2f, 0.4f}, {3.1f, 1.2f}, {4, 0.3f}, {4, -2}});
    const Shape near = ArcadePictures::polygon({{-4, -2}, {-4, -1.2f}, {-1.4f, 1.2f}, {0.6f, -0.4f}, {2.4f, 0.9f},
                                                {4, -0.6f}, {4, -2}});
    const Shape farSnow = ArcadePictures::united({ArcadePictures::polygon({{-0.2f, 1.35f}, {0.4f, 1.9f}, {1.0f, 1.35f}}),
                                                  ArcadePictures::polygon({{-2.95f, 0.65f}, {-2.6f, 1.1f}, {-2.25f, 0.65f}})});
    const Shape nearSnow = ArcadePictures::united({ArcadePictures::polygon({{-1.9f, 0.74f}, {-1.4f, 1.2f}, {-0.9f, 0.8f}}),
                                                   ArcadePictures::polygon({{1.95f, 0.57f}, {2.4f, 0.9f}, {2.85f, 0.57f}})});
    return ArcadePictures::paint(8, 4, {{far, {0.62f, 0.76f, 0.86f, 1}}, {farSnow, {0.97f, 0.99f, 1, 1}},
                                        {near, {0.45f, 0.62f, 0.76f, 1}}, {nearSnow, {0.97f, 0.99f, 1, 1}}});
}

// Rounded drifts of snow over a flat field; 8.5 x 1.5 units.
std::shared_ptr<engine::Sprite> snow() {
    const Shape drifts = ArcadePictures::united({ArcadePictures::ellipse(2.2f, 0.6f, {-3, -0.35f}),
                                                 ArcadePictures::ellipse(2.6f, 0.75f, {0.2f, -0.3f}),
                                                 ArcadePictures::ellipse(2.1f, 0.55f, {3.2f, -0.35f}),
                                                 ArcadePictures::polygon({{-4.25f, -0.75f}, {-4.25f, -0.3f},
                                                                          {4.25f, -0.3f}, {4.25f, -0.75f}})});
    return ArcadePictures::paint(8.5f, 1.5f, {{drifts, {0.96f, 0.98f, 1, 1}}});
}

// A fir of three tiers on a short trunk, snow on each tier's tip; 2.8 x 4 units.
std::shared_ptr<engine::Sprite> tree() {
    const Shape trunk = ArcadePictures::polygon({{-0.22f, -2}, {-0.22f, -1.2f}, {0.22f, -1.2f}, {0.22f, -2}});
    const Shape tiers = ArcadePictures::united({ArcadePictures::polygon({{-1.4f, -1.4f}, {0, 0.1f}, {1.4f, -1.4f}}),
                                                ArcadePictures::polygon({{-1.15f, -0.4f}, {0, 1.05f}, {1.15f, -0.4f}}),
                                                ArcadePictures::polygon({{-0.85f, 0.55f}, {0, 2}, {0.85f, 0.55f}})});
    const Shape caps = ArcadePictures::polygon({{-0.3f, 1.68f}, {0, 2}, {0.3f, 1.68f}});
    return ArcadePictures::paint(2.8f, 4, {{trunk, {0.45f, 0.3f, 0.2f, 1}},
                                           {tiers, {0.16f, 0.47f, 0.34f, 1}},
                                           {caps, {0.97f, 0.99f, 1, 1}}});
}

// Rays of two pinks turning round the wheel's middle, the screen's own pink between lighter ones;
// a phone screen's shape.
std::shared_ptr<engine::Sprite> rays() {
    constexpr float kRays = 16;
    const Shape all = [](float, float) { return 1.0f; };
    const Shape lighter = [](float x, float y) {
        // The wheel stands a little below the middle of the screen.
        const float turn = (std::atan2(y + 0.92f, x) / (2 * std::numbers::pi_v<float>) + 1) * kRays;
        return turn - std::floor(turn) < 0.5f ? 1.0f : 0.0f;
    };
    return ArcadePictures::paint(3.75f, 6.67f, {{all, {1, 76.0f / 255, 132.0f / 255, 1}}, {lighter, {1, 0.42f, 0.62f, 1}}});
}

}  // namespace

namespace GameDecorations {

std::shared_ptr<engine::Sprite> picture(const std::string& path) {
    return ArcadePictures::drawnOnce(path, [&]() -> std::shared_ptr<engine::Sprite> {
        if (path == "Games/Searchy/Word_Search_Background-01") return mountain();
        if (path == "Games/Searchy/Word_Search_Snow-01") return snow();
        if (path == "Games/Searchy/Word_Search_Tree_Left") return tree();
        if (path == "Games/WordSpin/Background-01") return rays();
        return nullptr;
    });
}

}  // namespace GameDecorations

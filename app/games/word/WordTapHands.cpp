/*
 * Draws the monster hands shown on the cards from simple geometry instead of image files. A
 * picture path is reduced to a hand name, the name selects a list of coloured layers, and these
 * are painted from back to front. The layers share one hand outline built from boxes and ellipses,
 * so a change to its measures affects all the hands.
 */
#include "app/games/word/WordTapHands.h"

#include <algorithm>
#include <vector>

#include "app/games/arcade/flow/ArcadePictures.h"
#include "engine/render/Sprite.h"

namespace {

using ArcadePictures::Layer;
using ArcadePictures::Shape;

// In units from the picture's centre, y up: the hand fills the lower part of a card, below its word.
constexpr float kWidth = 1.8f;
// The picture spans -0.6 to 0.6 in height. The longest fingers end at 0.55, or 0.59 with the
// outline, so they just fit; the wrist reaches -0.63 and runs past the lower edge.
constexpr float kHeight = 1.2f;
// Centres lie 0.24 apart and fingers are 0.2 wide, which leaves a gap of 0.04 that the outline
// layer fills.
constexpr float kFingers[] = {-0.36f, -0.12f, 0.12f, 0.36f};
constexpr float kFingerTop = 0.55f;

// Shifts a shape by asking it about the point moved back: with dx = 0.12, the point x = 0.12 is
// looked up at 0.
Shape moved(Shape shape, float dx, float dy) {
    return [shape = std::move(shape), dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}

Shape box(float width, float height, float radius, float x, float y) {
    return moved(ArcadePictures::roundedRect(width, height, radius), x, y);
}

// Wrist, palm, four fingers (the outer two a little shorter) and thumb; `grow` widens every part
// alike, for the outline drawn under the hand.
Shape hand(float grow) {
    // Widths and heights grow by twice `grow`, radii by once, so each edge moves out equally: at
    // 0.04 the palm goes from 0.96 to 1.04 wide.
    std::vector<Shape> parts = {box(0.62f + 2 * grow, 0.5f + 2 * grow, 0.12f + grow, 0, -0.38f),
                                box(0.96f + 2 * grow, 0.5f + 2 * grow, 0.2f + grow, 0, 0),
                                ArcadePictures::ellipse(0.13f + grow, 0.26f + grow, {-0.56f, 0.02f})};
    for (float x : kFingers) {
        const float top = x == kFingers[0] || x == kFingers[3] ? kFingerTop - 0.06f : kFingerTop;
        parts.push_back(box(0.2f + 2 * grow, 0.5f + 2 * grow, 0.1f + grow, x, top - 0.25f));
    }
    return ArcadePictures::united(std::move(parts));
}

// One small shape at the tip of each finger: claws or nails.
Shape tips(float radiusX, float radiusY) {
    std::vector<Shape> parts;
    for (float x : kFingers) {
        const float top = x == kFingers[0] || x == kFingers[3] ? kFingerTop - 0.06f : kFingerTop;
        // Centred 0.6 of its radius below the fingertip, so it sticks out by 0.4 of it: 0.04 for a
        // claw of radius 0.1. The finger heights must match those in hand.
        parts.push_back(ArcadePictures::ellipse(radiusX, radiusY, {x, top - radiusY * 0.6f}));
    }
    return ArcadePictures::united(std::move(parts));
}

// Bands across the hand at the given heights, kept inside the hand's outline.
Shape bands(std::vector<float> heights) {
    std::vector<Shape> parts;
    // At 1.4 wide a band reaches 0.7 to either side, just beyond the thumb's edge at -0.69.
    for (float y : heights) parts.push_back(box(1.4f, 0.09f, 0.03f, 0, y));
    const Shape across = ArcadePictures::united(std::move(parts));
    const Shape inside = hand(0);
    // The smaller of the two values counts, so a point belongs to a band just where it also lies
    // in the hand; the outline around it stays uncovered.
    return [across, inside](float x, float y) { return std::min(across(x, y), inside(x, y)); };
}

constexpr engine::Color kOutline{0.16f, 0.2f, 0.18f, 1};

std::vector<Layer> layersOf(const std::string& name) {
    if (name == "Werewolf_Hand-01") {
        // Painted before the hand, so just the points beside the wrist remain visible.
        const Shape tufts = ArcadePictures::polygon({{-0.34f, -0.6f}, {-0.44f, -0.3f}, {-0.3f, -0.4f}, {0.3f, -0.4f},
                                                     {0.44f, -0.3f}, {0.34f, -0.6f}});
        return {{hand(0.04f), kOutline},
                {tufts, {0.36f, 0.24f, 0.15f, 1}},
                {hand(0), {0.55f, 0.38f, 0.24f, 1}},
                {tips(0.07f, 0.1f), {0.95f, 0.92f, 0.8f, 1}}};
    }
    if (name == "Green_Zombie_Hand-01") {
        const Shape patches = ArcadePictures::united({ArcadePictures::ellipse(0.14f, 0.08f, {0.22f, -0.12f}),
                                                      ArcadePictures::ellipse(0.07f, 0.1f, {-0.12f, 0.38f}),
                                                      ArcadePictures::ellipse(0.1f, 0.06f, {-0.08f, -0.4f})});
        return {{hand(0.04f), kOutline},
                {hand(0), {0.49f, 0.72f, 0.36f, 1}},
                {patches, {0.34f, 0.53f, 0.25f, 1}},
                {tips(0.07f, 0.07f), {0.3f, 0.36f, 0.25f, 1}}};
    }
    if (name == "Zombie_Bandage_Hand_V2-01") {
        return {{hand(0.04f), kOutline},
                {hand(0), {0.62f, 0.7f, 0.55f, 1}},
                {bands({-0.45f, -0.33f, 0.12f, 0.32f}), {0.94f, 0.92f, 0.86f, 1}},
                {tips(0.07f, 0.07f), {0.42f, 0.47f, 0.38f, 1}}};
    }
    if (name == "Zombie_Bandage_Hand_V1-01") {
        return {{hand(0.04f), kOutline},
                {hand(0), {0.92f, 0.89f, 0.8f, 1}},
                {bands({-0.5f, -0.36f, -0.2f, 0.14f, 0.3f, 0.46f}), {0.76f, 0.72f, 0.62f, 1}}};
    }
    // An unknown name gives no layers, which picture turns into a null sprite.
    return {};
}

}  // namespace

namespace WordTapHands {

std::shared_ptr<engine::Sprite> picture(const std::string& path) {
    const std::string prefix = "Games/WordTap/";
    if (!path.starts_with(prefix)) return nullptr;
    return ArcadePictures::drawnOnce(path, [&]() -> std::shared_ptr<engine::Sprite> {
        const std::vector<Layer> layers = layersOf(path.substr(prefix.size()));
        if (layers.empty()) return nullptr;
        return ArcadePictures::paint(kWidth, kHeight, layers);
    });
}

}  // namespace WordTapHands

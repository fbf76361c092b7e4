#pragma once
// A screenshot proves something only when it shows a screen: a picture that decodes and holds more
// than a handful of colours (a blank or cleared frame holds one or two).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace testsupport {

inline ::testing::AssertionResult showsAScreen(const std::string& path, size_t minimumColours = 16) {
    const auto picture = engine::Texture::loadFile(path);
    if (!picture) return ::testing::AssertionFailure() << path << " does not decode";
    std::set<uint32_t> colours;
    for (const engine::Color& c : picture->getPixels()) {
        const auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f) & 0xFF; };
        colours.insert(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
        if (colours.size() >= minimumColours) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << path << " holds only " << colours.size() << " colours: a blank screen";
}

// What a control covers on the screen, read from a screenshot (both in pixels, y up).
inline engine::Rect regionOf(const engine::RectTransform* rect) { return engine::UiSystem::screenBounds(rect); }

// Two controls share screen area (touching edges do not count).
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
           b.y < a.y + a.height - 0.5f;
}

// The control lies wholly within the other (a screen, a card).
inline bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

inline bool near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The control's fill shows at a point inside it, clear of its corners and of a centred label.
inline ::testing::AssertionResult showsFill(const engine::Texture& picture, const engine::RectTransform* rect,
                                            engine::Color expected, float tolerance = 0.05f) {
    if (!rect) return ::testing::AssertionFailure() << "no control";
    const engine::Rect r = regionOf(rect);
    const int32_t x = static_cast<int32_t>(r.x + r.width * 0.08f + 4), y = static_cast<int32_t>(r.y + r.height * 0.5f);
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) {
        return ::testing::AssertionFailure() << rect->gameObject()->name << " is off the screen";
    }
    const engine::Color shown = picture.getPixel(x, y);
    if (near(shown, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rect->gameObject()->name << " shows (" << shown.r << ", " << shown.g << ", "
                                         << shown.b << ") where (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ") belongs";
}

// Something is drawn over the control's ground: text or a picture leaves pixels of at least
// `minimumShare` of its area that differ clearly from the commonest colour there.
inline ::testing::AssertionResult showsInk(const engine::Texture& picture, const engine::RectTransform* rect,
                                           float minimumShare = 0.01f) {
    if (!rect) return ::testing::AssertionFailure() << "no control";
    const engine::Rect r = regionOf(rect);
    const int32_t x0 = std::max(0, static_cast<int32_t>(r.x)), y0 = std::max(0, static_cast<int32_t>(r.y));
    const int32_t x1 = std::min(picture.width(), static_cast<int32_t>(r.x + r.width));
    const int32_t y1 = std::min(picture.height(), static_cast<int32_t>(r.y + r.height));
    if (x1 <= x0 || y1 <= y0) return ::testing::AssertionFailure() << rect->gameObject()->name << " is off the screen";
    const engine::Color ground = picture.getPixel(x0 + 1, y0 + 1);
    int32_t inked = 0;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            if (!near(picture.getPixel(x, y), ground, 0.15f)) ++inked;
        }
    }
    const float share = static_cast<float>(inked) / static_cast<float>((x1 - x0) * (y1 - y0));
    if (share >= minimumShare) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rect->gameObject()->name << " shows nothing over its ground (" << share * 100
                                         << "% drawn)";
}

// An image's picture shows in its place: of the points on a grid over the image where its picture
// is opaque, at least `minimumShare` show the picture's own colour on the screen (the others may lie
// under controls drawn over it). A mirrored image (negative x scale) shows its picture turned over.
inline ::testing::AssertionResult showsPicture(const engine::Texture& screen, const engine::Image* image,
                                               float minimumShare) {
    if (!image || !image->sprite.get()) return ::testing::AssertionFailure() << "no picture";
    if (!image->isActiveAndEnabled()) return ::testing::AssertionFailure() << image->gameObject()->name << " is not drawn";
    const engine::Texture& picture = *image->sprite.get()->texture();
    const engine::Rect r = regionOf(image->gameObject()->rectTransform());
    const bool mirrored = image->transform()->localScale().x < 0;
    constexpr int32_t kSteps = 24;
    int32_t opaque = 0, shown = 0;
    for (int32_t j = 0; j < kSteps; ++j) {
        for (int32_t i = 0; i < kSteps; ++i) {
            const float u = (static_cast<float>(i) + 0.5f) / kSteps, v = (static_cast<float>(j) + 0.5f) / kSteps;
            const engine::Color own = picture.getPixel(static_cast<int32_t>((mirrored ? 1 - u : u) * picture.width()),
                                                       static_cast<int32_t>(v * picture.height()));
            const auto x = static_cast<int32_t>(r.x + u * r.width), y = static_cast<int32_t>(r.y + v * r.height);
            if (own.a < 0.99f || x < 0 || y < 0 || x >= screen.width() || y >= screen.height()) continue;
            ++opaque;
            if (near(screen.getPixel(x, y), own, 0.06f)) ++shown;
        }
    }
    const float share = opaque == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(opaque);
    if (share >= minimumShare) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << image->gameObject()->name << " shows its picture at " << share * 100
                                         << "% of " << opaque << " points";
}

}  // namespace testsupport

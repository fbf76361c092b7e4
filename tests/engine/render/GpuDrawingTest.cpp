#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

void expectColor(const Texture& t, int32_t x, int32_t y, Color expected, float tolerance = 0.03f) {
    const Color c = t.getPixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y << " is " << c.r << "," << c.g << "," << c.b);
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
}

// Draws one textured quad with every frame.
class OneQuad : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    std::shared_ptr<Texture> picture;
    std::vector<Vertex> quad;

    void SetUp() override {
        Graphics::addDrawer("test.quad", 0, [this](Painter& p) { p.drawTriangles(picture.get(), quad, {0, 1, 2, 0, 2, 3}); });
    }
    void TearDown() override { Graphics::removeDrawer("test.quad"); }
};

// The colour of a 50-pixel block of the test picture; no two neighbours alike.
Color blockColor(int32_t bx, int32_t by) { return {float(bx) / 15.0f, float(by) / 27.0f, float((bx + by) % 2)}; }

TEST_F(OneQuad, ALargeTurnedPictureShowsEveryTexelWhereItBelongs) {
    const int32_t w = 750, h = 1334;
    picture = std::make_shared<Texture>(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) picture->setPixel(x, y, blockColor(x / 50, y / 50));
    picture->apply();
    // Turned by half a degree about the screen's centre.
    const float angle = 0.5f * math::Deg2Rad, cx = w / 2.0f, cy = h / 2.0f;
    auto turn = [&](Vector2 p, float a) {
        const float dx = p.x - cx, dy = p.y - cy;
        return Vector2{cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)};
    };
    quad = {{turn({0, 0}, angle), Color::white(), {0, 0}}, {turn({0, float(h)}, angle), Color::white(), {0, 1}},
            {turn({float(w), float(h)}, angle), Color::white(), {1, 1}}, {turn({float(w), 0}, angle), Color::white(), {1, 0}}};
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    int32_t checked = 0;
    for (int32_t y = 5; y < h; y += 10) {
        for (int32_t x = 5; x < w; x += 10) {
            const Vector2 texel = turn({x + 0.5f, y + 0.5f}, -angle);
            const float inX = std::fmod(texel.x, 50.0f), inY = std::fmod(texel.y, 50.0f);
            if (texel.x < 0 || texel.y < 0 || texel.x >= w || texel.y >= h) continue;
            if (inX < 2 || inX > 48 || inY < 2 || inY > 48) continue;  // block edges blend
            const Color expected = blockColor(int32_t(texel.x) / 50, int32_t(texel.y) / 50);
            const Color c = frame->getPixel(x, y);
            ASSERT_NEAR(c.r, expected.r, 0.02f) << x << "," << y;
            ASSERT_NEAR(c.g, expected.g, 0.02f) << x << "," << y;
            ASSERT_NEAR(c.b, expected.b, 0.02f) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 5000);
}

// A picture red on its left half and blue on its right, on a quad whose coordinates run to 3 across.
TEST_F(OneQuad, APictureBeyondTheLargestTextureIsDrawnScaledDownAndReadBackStillWorks) {
    ASSERT_TRUE(gl::makeCurrent());
    const int32_t largest = gl::largestTextureSize();
    // One pixel wider than the context takes: red on the left half, blue on the right.
    const int32_t w = largest + 1, h = 4;
    picture = std::make_shared<Texture>(w, h);
    picture->name = "wide";
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) picture->setPixel(x, y, x < w / 2 ? kRed : kBlue);
    picture->apply();
    quad = {{{0, 0}, Color::white(), {0, 0}}, {{0, 100}, Color::white(), {0, 1}},
            {{600, 100}, Color::white(), {1, 1}}, {{600, 0}, Color::white(), {1, 0}}};
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame) << "no error is left for the read-back";
    expectColor(*frame, 100, 50, kRed);
    expectColor(*frame, 500, 50, kBlue);
    EXPECT_TRUE(harness.logContains("the picture \"wide\" (" + std::to_string(w) + " x 4) is larger than the largest texture"));
}

TEST_F(OneQuad, TexturesRepeatOrClampByTheirEdgeMode) {
    picture = std::make_shared<Texture>(8, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) picture->setPixel(x, y, x < 4 ? kRed : kBlue);
    picture->apply();
    quad = {{{0, 100}, Color::white(), {0, 0}}, {{0, 200}, Color::white(), {0, 1}},
            {{600, 200}, Color::white(), {3, 1}}, {{600, 100}, Color::white(), {3, 0}}};
    struct Case {
        TextureWrapMode mode;
        Color at[6];  // the middle of each half of each 200-pixel copy
    };
    const Case cases[] = {
        {TextureWrapMode::Repeat, {kRed, kBlue, kRed, kBlue, kRed, kBlue}},
        {TextureWrapMode::Clamp, {kRed, kBlue, kBlue, kBlue, kBlue, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode == TextureWrapMode::Repeat ? "repeat" : "clamp");
        picture->wrapMode = c.mode;
        harness.step();
        auto frame = Graphics::captureFrame();
        ASSERT_TRUE(frame);
        for (int32_t i = 0; i < 6; ++i) expectColor(*frame, 50 + 100 * i, 150, c.at[i]);
    }
}

// A mask on the painter itself: a triangle marks, a red fill shows only there, and once the mark is
// removed a blue fill shows everywhere.
TEST(PainterMasks, AMaskedFillShowsOnlyWhereTheShapeMarked) {
    engine::testing::Harness harness;
    Graphics::addDrawer("test.mask", 0, [](Painter& p) {
        const std::vector<Vertex> triangle = {{{100, 100}, Color::white(), {}}, {{300, 100}, Color::white(), {}}, {{100, 300}, Color::white(), {}}};
        p.beginMask();
        p.drawTriangles(nullptr, triangle);
        p.endMask();
        p.fillRect({0, 0, 750, 1334}, kRed);
        p.beginUnmask();
        p.drawTriangles(nullptr, triangle);
        p.endUnmask();
        p.fillRect({500, 500, 100, 100}, kBlue);
    });
    harness.step();
    auto frame = Graphics::captureFrame();
    Graphics::removeDrawer("test.mask");
    ASSERT_TRUE(frame);
    expectColor(*frame, 120, 120, kRed);
    expectColor(*frame, 280, 280, {0, 0, 0});  // beyond the triangle's long side
    expectColor(*frame, 50, 50, {0, 0, 0});
    expectColor(*frame, 550, 550, kBlue);
}

// What a painter draws into a render texture cleared see-through shows, drawn on a white screen, as
// if it had been drawn there directly: a half-clear red fill is (1, 0.5, 0.5), an opaque blue stays
// blue and the white shows untouched where nothing was drawn. So it does when the texture is first
// drawn into a second see-through one that is then drawn on the screen.
TEST(SeeThroughRenderTexture, WhatItHoldsShowsAsIfDrawnWhereTheTextureIsDrawn) {
    engine::testing::Harness harness;
    const auto inner = std::make_shared<RenderTexture>(64, 64), outer = std::make_shared<RenderTexture>(64, 64);
    auto square = [](float x, float y) {
        return std::vector<Vertex>{{{x, y}, Color::white(), {0, 0}}, {{x, y + 64}, Color::white(), {0, 1}},
                                   {{x + 64, y + 64}, Color::white(), {1, 1}}, {{x + 64, y}, Color::white(), {1, 0}}};
    };
    auto paintInto = [](RenderTexture& target, const std::function<void(Painter&)>& draw) {
        ASSERT_NE(target.glTexture(), 0u);
        Painter painter(target.framebuffer(), target.width(), target.height());
        painter.clear(Color::clear());
        draw(painter);
    };
    bool throughOuter = false;
    Graphics::addDrawer("test.seeThrough", 0, [&](Painter& screen) {
        paintInto(*inner, [](Painter& p) {
            p.fillRect({0, 0, 32, 64}, {1, 0, 0, 0.5f});
            p.fillRect({32, 32, 32, 32}, kBlue);
        });
        Texture* shown = inner.get();
        if (throughOuter) {
            paintInto(*outer, [&](Painter& p) { p.drawTriangles(inner.get(), square(0, 0), {0, 1, 2, 0, 2, 3}); });
            shown = outer.get();
        }
        screen.fillRect({0, 0, float(screen.width()), float(screen.height())}, Color::white());
        screen.drawTriangles(shown, square(100, 100), {0, 1, 2, 0, 2, 3});
    });
    std::shared_ptr<Texture> frames[2];
    for (bool through : {false, true}) {
        throughOuter = through;
        harness.step();
        frames[through] = Graphics::captureFrame();
    }
    Graphics::removeDrawer("test.seeThrough");
    for (bool through : {false, true}) {
        SCOPED_TRACE(through ? "through a second texture" : "on the screen");
        ASSERT_TRUE(frames[through]);
        expectColor(*frames[through], 100 + 16, 100 + 32, {1, 0.5f, 0.5f});
        expectColor(*frames[through], 100 + 48, 100 + 48, kBlue);
        expectColor(*frames[through], 100 + 48, 100 + 16, Color::white());
    }
}

// On a layer a draw wholly hidden behind a later opaque rectangle is not sent at all: the GPU gets
// what it would without it. One that shows a pixel past the rectangle, or one in front, is sent.
TEST(PainterLayer, ADrawWhollyHiddenBehindALaterOpaqueRectangleIsNotSent) {
    engine::testing::Harness harness;
    auto recorded = [](const std::vector<std::pair<Rect, Color>>& fills) {
        PaintRecording recording;
        recording.begin();
        {
            Painter painter;
            painter.beginLayer();
            for (const auto& [rect, color] : fills) painter.fillRect(rect, color);
            painter.endLayer();
        }
        recording.end();
        return recording;
    };
    const std::pair<Rect, Color> front{{100, 100, 200, 100}, kBlue};
    const PaintRecording alone = recorded({front});
    EXPECT_TRUE(recorded({{{100, 100, 200, 100}, kRed}, front}) == alone) << "the same rectangle";
    EXPECT_TRUE(recorded({{{150.5f, 120, 60, 40}, kRed}, front}) == alone) << "one inside";
    EXPECT_TRUE(recorded({{{150, 120, 60, 40}, {1, 0, 0, 0.5f}}, front}) == alone) << "a half-clear one inside";
    EXPECT_FALSE(recorded({{{99, 120, 60, 40}, kRed}, front}) == alone) << "one a pixel past the left edge";
    const std::pair<Rect, Color> glass{{100, 100, 200, 100}, {0, 0, 1, 0.5f}};
    EXPECT_FALSE(recorded({{{150, 120, 60, 40}, kRed}, glass}) == recorded({glass})) << "one behind a half-clear rectangle";
    EXPECT_FALSE(recorded({front, {{150, 120, 60, 40}, kRed}}) == alone) << "one in front";
}

}  // namespace

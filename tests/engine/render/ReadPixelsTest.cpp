/*
 * Checks copying drawn pixels back into a texture, from the screen or from the active render
 * texture. The fixture registers a drawer that puts a red square at 10 to 29 on both axes, and a
 * step of the harness must run before the screen shows it.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void expectColor(const Texture& t, int32_t x, int32_t y, Color expected) {
    const Color c = t.getPixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
}

class ReadPixels : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    void SetUp() override {
        Graphics::addDrawer("test.square", 0, [](Painter& p) { p.clearRect({10, 10, 20, 20}, {1, 0, 0, 1}); });
    }
    void TearDown() override { Graphics::removeDrawer("test.square"); }
};

TEST_F(ReadPixels, AnOffsetCopyLandsAtItsPlaceAndStopsAtTheTexturesEdges) {
    harness.step();
    Texture photo(16, 16);
    photo.fill({0, 0, 1});
    // Texture pixel (x, y) comes from screen pixel (x + 1, y + 1), as 5 is copied to 4. Of the 20
    // columns and rows only 12 fit, at 4 to 15.
    ASSERT_TRUE(photo.readPixels({5, 5, 20, 20}, 4, 4));
    expectColor(photo, 2, 2, {0, 0, 1});   // before the destination: untouched
    expectColor(photo, 8, 8, {0, 0, 0});   // screen (9, 9): outside the square
    expectColor(photo, 9, 9, {1, 0, 0});   // screen (10, 10)
    expectColor(photo, 15, 15, {1, 0, 0});
}

TEST_F(ReadPixels, AnActiveRenderTextureIsReadInsteadOfTheScreen) {
    // The screen gets its square first, so reading it by mistake would give red at (15, 15).
    harness.step();
    auto target = std::make_shared<RenderTexture>(32, 32);
    RenderTexture::setActive(target);
    Texture photo(32, 32);
    photo.fill({0, 0, 1});
    ASSERT_TRUE(photo.readPixels({0, 0, 32, 32}, 0, 0));
    // The active target is shared state; null makes the screen the source again.
    RenderTexture::setActive(nullptr);
    // Nothing has drawn into it: it is still clear, not the screen's square.
    EXPECT_NEAR(photo.getPixel(15, 15).a, 0, 0.02f);
    EXPECT_NEAR(photo.getPixel(15, 15).r, 0, 0.02f);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Gallery.h"
#include "UiTestKit.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {

void expectColor(const Texture& frame, int32_t x, int32_t y, Color expected) {
    const Color c = frame.getPixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(c.r, expected.r, 0.02f);
    EXPECT_NEAR(c.g, expected.g, 0.02f);
    EXPECT_NEAR(c.b, expected.b, 0.02f);
}

class Screenshots : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    GameObject* canvas = uitest::makeCanvas();
};

TEST_F(Screenshots, AnImageOfAKnownColourFillsItsRectangle) {
    uitest::makeImage("Square", canvas->transform(), {100, 200, 50, 40}, {1, 0, 0});
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 750);
    ASSERT_EQ(frame->height(), 1334);
    expectColor(*frame, 101, 201, {1, 0, 0});
    expectColor(*frame, 148, 238, {1, 0, 0});
    expectColor(*frame, 98, 220, {0, 0, 0});
    expectColor(*frame, 152, 220, {0, 0, 0});
    expectColor(*frame, 120, 242, {0, 0, 0});
}

TEST_F(Screenshots, ASlicedFrameKeepsItsCornersAndStretchesItsEdges) {
    auto* image = uitest::makeImage("Frame", canvas->transform(), {100, 100, 200, 120}, Color::white());
    image->sprite = uitest::frameSprite();
    image->type = ImageType::Sliced;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // Borders of 10 pixels stay 10 wide: corners red, edges green, the middle blue.
    expectColor(*frame, 104, 104, {1, 0, 0});
    expectColor(*frame, 295, 215, {1, 0, 0});
    expectColor(*frame, 104, 215, {1, 0, 0});
    expectColor(*frame, 200, 104, {0, 1, 0});
    expectColor(*frame, 104, 160, {0, 1, 0});
    expectColor(*frame, 200, 160, {0, 0, 1});
    expectColor(*frame, 114, 160, {0, 0, 1});
}

TEST_F(Screenshots, ARadialFillAtAQuarterCoversOneQuadrant) {
    auto* image = uitest::makeImage("Radial", canvas->transform(), {200, 200, 200, 200}, {0, 1, 0});
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = FillOrigin::Radial360Bottom;
    image->fillAmount = 0.25f;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // Clockwise from the bottom: the lower-left quarter.
    expectColor(*frame, 250, 250, {0, 1, 0});
    expectColor(*frame, 210, 290, {0, 1, 0});
    expectColor(*frame, 350, 250, {0, 0, 0});
    expectColor(*frame, 250, 350, {0, 0, 0});
    expectColor(*frame, 350, 350, {0, 0, 0});

    image->fillClockwise = false;
    frame = Graphics::captureFrame();
    expectColor(*frame, 350, 250, {0, 1, 0});
    expectColor(*frame, 250, 250, {0, 0, 0});
}

TEST_F(Screenshots, CanvasGroupAlphaAndRectMaskApplyToTheSubtree) {
    auto* group = uitest::makeRect("Group", canvas->transform(), {0, 0, 750, 1334});
    group->addComponent<CanvasGroup>()->alpha = 0.5f;
    uitest::makeImage("Half", group->transform(), {10, 10, 40, 40}, {1, 1, 1});
    auto* masked = uitest::makeRect("Masked", canvas->transform(), {300, 300, 50, 50});
    masked->addComponent<RectMask2D>();
    uitest::makeImage("Big", masked->transform(), {-100, -100, 300, 300}, {0, 0, 1});
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, 30, 30, {0.5f, 0.5f, 0.5f});
    expectColor(*frame, 320, 320, {0, 0, 1});
    expectColor(*frame, 290, 320, {0, 0, 0});
    expectColor(*frame, 360, 320, {0, 0, 0});
}

TEST_F(Screenshots, AMaskWithAPictureCutsItsSubtreeToThePicturesShape) {
    uitest::makeImage("Backdrop", canvas->transform(), {0, 0, 750, 1334}, {0, 1, 0});
    auto* disc = uitest::makeImage("Disc", canvas->transform(), {200, 200, 200, 200}, Color::white());
    disc->sprite = uitest::discSprite(64);
    disc->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    auto* photo = uitest::makeImage("Photo", disc->transform(), {-50, -50, 300, 300}, {1, 0, 0});
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, 300, 300, {1, 0, 0});  // centre of the disc
    expectColor(*frame, 300, 210, {1, 0, 0});  // inside, near its edge
    expectColor(*frame, 205, 205, {0, 1, 0});  // a corner of the rectangle, outside the disc
    expectColor(*frame, 395, 395, {0, 1, 0});
    expectColor(*frame, 180, 300, {0, 1, 0});  // outside the rectangle

    // A half-transparent child keeps its own colour and alpha inside the shape.
    photo->color = {1, 0, 0, 0.5f};
    frame = Graphics::captureFrame();
    expectColor(*frame, 300, 300, {0.5f, 0.5f, 0});
    expectColor(*frame, 205, 205, {0, 1, 0});

    // Shown, the mask's own picture is drawn under its children.
    photo->color = {1, 0, 0, 0};
    disc->gameObject()->getComponent<Mask>()->showMaskGraphic = true;
    frame = Graphics::captureFrame();
    expectColor(*frame, 300, 300, {1, 1, 1});
    expectColor(*frame, 205, 205, {0, 1, 0});
}

// Cards over each other on a page: the front one shows wherever it is, a card wholly behind it
// included, and only what lets the back show through blends with it.
TEST_F(Screenshots, CardsOverEachOtherShowTheFrontOneAndBlendWhereTheyAreSeeThrough) {
    const Color page{0.2f, 0.2f, 0.2f}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    uitest::makeImage("Page", canvas->transform(), {0, 0, 750, 1334}, page);
    uitest::makeImage("Hidden", canvas->transform(), {110, 110, 80, 80}, red);
    uitest::makeImage("Back", canvas->transform(), {300, 100, 200, 200}, green);
    uitest::makeImage("Front", canvas->transform(), {100, 100, 300, 100}, blue);
    uitest::makeImage("Glass", canvas->transform(), {450, 150, 100, 100}, {1, 1, 1, 0.5f});
    uitest::makeImage("Veil", canvas->transform(), {100, 600, 200, 100}, {1, 0, 0, 0.5f});
    uitest::makeImage("Cover", canvas->transform(), {100, 600, 100, 100}, blue);
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const struct {
        int32_t x, y;
        Color shown;
        const char* what;
    } cases[] = {
        {150, 150, blue, "the front card over the one wholly behind it"},
        {111, 111, blue, "the hidden card's corner"},
        {350, 150, blue, "the front card over the back one"},
        {350, 250, green, "the back card above the front one"},
        {475, 200, {0.5f, 1, 0.5f}, "the half-clear card over the back one"},
        {525, 200, {0.6f, 0.6f, 0.6f}, "the half-clear card over the page"},
        {150, 650, blue, "an opaque card over a half-clear one"},
        {250, 650, {0.6f, 0.1f, 0.1f}, "the half-clear card beside it"},
        {50, 50, page, "the page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectColor(*frame, c.x, c.y, c.shown);
    }
}

// A rounded panel: its middle and edges are one white, shown tinted; its corners stay round, the
// page showing past them, and a half-clear tint still lets the page through the middle.
TEST_F(Screenshots, ARoundedPanelShowsItsTintAndKeepsItsCornersRound) {
    const Color page{0.9f, 0.1f, 0.1f}, tint{0.2f, 0.6f, 0.8f};
    auto texture = std::make_shared<Texture>(48, 48);
    for (int32_t y = 0; y < 48; ++y) {
        for (int32_t x = 0; x < 48; ++x) {
            const float dx = std::max({16.0f - x, x - 31.0f, 0.0f}), dy = std::max({16.0f - y, y - 31.0f, 0.0f});
            texture->setPixel(x, y, dx * dx + dy * dy > 256 ? Color{1, 1, 1, 0} : Color::white());
        }
    }
    texture->apply();
    uitest::makeImage("Page", canvas->transform(), {0, 0, 750, 1334}, page);
    auto* panel = uitest::makeImage("Panel", canvas->transform(), {100, 100, 400, 300}, tint);
    panel->sprite = Sprite::create(texture, {0, 0, 48, 48}, {0.5f, 0.5f}, 100, Border{16, 16, 16, 16});
    panel->type = ImageType::Sliced;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, 300, 250, tint);  // the middle
    expectColor(*frame, 300, 104, tint);  // the bottom edge
    expectColor(*frame, 104, 250, tint);  // the left edge
    expectColor(*frame, 101, 101, page);  // past the bottom-left corner's curve
    expectColor(*frame, 498, 398, page);  // past the top-right one's
    expectColor(*frame, 112, 112, tint);  // inside the curve

    panel->color = {tint.r, tint.g, tint.b, 0.5f};
    frame = Graphics::captureFrame();
    expectColor(*frame, 300, 250, {0.55f, 0.35f, 0.45f});
    expectColor(*frame, 101, 101, page);
}

// A picture filtered between its texels, as glyphs are: shown at its own size it keeps each texel's
// exact colour in its pixel; half a pixel off the grid, or twice its size, it still blends.
TEST_F(Screenshots, APictureAtItsOwnSizeKeepsItsExactPixelsAndBlendsOffTheGrid) {
    auto texture = std::make_shared<Texture>(4, 4);
    auto texel = [](int32_t x, int32_t y) { return Color{float(x * 60) / 255, float(y * 60) / 255, float(((x + y) % 2) * 255) / 255}; };
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) texture->setPixel(x, y, texel(x, y));
    texture->filterMode = TextureFilterMode::Bilinear;
    texture->apply();
    auto* own = uitest::makeImage("Own", canvas->transform(), {100, 100, 4, 4}, Color::white());
    own->sprite = Sprite::create(texture);
    auto* off = uitest::makeImage("Off", canvas->transform(), {200.5f, 100, 4, 4}, Color::white());
    off->sprite = Sprite::create(texture);
    auto* twice = uitest::makeImage("Twice", canvas->transform(), {300, 100, 8, 8}, Color::white());
    twice->sprite = Sprite::create(texture);
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(::testing::Message() << "texel " << x << "," << y);
            const Color c = frame->getPixel(100 + x, 100 + y), expected = texel(x, y);
            EXPECT_EQ(std::lround(c.r * 255), std::lround(expected.r * 255));
            EXPECT_EQ(std::lround(c.g * 255), std::lround(expected.g * 255));
            EXPECT_EQ(std::lround(c.b * 255), std::lround(expected.b * 255));
        }
    }
    // Half a pixel to the right, pixel 201 samples halfway between texels 0 and 1 of the bottom row.
    expectColor(*frame, 201, 100, Color::lerp(texel(0, 0), texel(1, 0), 0.5f));
    // At twice the size, pixel 302 samples three quarters of the way from texel 0 to texel 1.
    expectColor(*frame, 302, 100, Color::lerp(texel(0, 0), texel(1, 0), 0.75f));
}

TEST(Gallery, ScreenshotIsWrittenAsAPng) {
    engine::testing::Harness harness;
    uitest::registerGallery();
    ASSERT_TRUE(harness.loadScene("Scene_Gallery"));
    harness.step(3);
    const auto dir = std::filesystem::temp_directory_path() / "quorvia-ui-tests";
    const auto path = (dir / "gallery.png").string();
    ASSERT_TRUE(harness.screenshot(path));
    auto written = Texture::loadFile(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), 750);
    EXPECT_EQ(written->height(), 1334);
    // The background's colour away from every control.
    expectColor(*written, 740, 20, {0.95f, 0.96f, 0.98f});
}

}  // namespace

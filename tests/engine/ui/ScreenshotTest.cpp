#include <gtest/gtest.h>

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

/*
 * Renders a small scene and checks a round mask by sampling pixels of the captured frame and by
 * casting rays at the same screen points. The fixture builds the scene before each test body runs;
 * the body adjusts it, steps the harness, and only then asks for the sample points, which are
 * measured from the disc's current screen bounds. Each point has a different expected colour
 * depending on whether the mask, its rectangle or nothing cuts the photo there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestKit.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

// Coordinates are truncated to whole pixels, and each channel may differ by 0.03, about 7 steps of
// 255.
void expectColor(const Texture& frame, Vector2 at, Color expected) {
    const Color c = frame.getPixel(int32_t(at.x), int32_t(at.y));
    SCOPED_TRACE(::testing::Message() << "pixel " << at.x << "," << at.y << " is " << c.r << "," << c.g << "," << c.b);
    EXPECT_NEAR(c.r, expected.r, 0.03f);
    EXPECT_NEAR(c.g, expected.g, 0.03f);
    EXPECT_NEAR(c.b, expected.b, 0.03f);
}

// True if the graphic is anywhere among the hits, not just in front, so a covered graphic still
// counts.
bool hits(Vector2 point, const Graphic* graphic) {
    const auto all = UiSystem::raycastAll(point);
    return std::any_of(all.begin(), all.end(), [&](const RaycastResult& r) { return r.graphic == graphic; });
}

// A green backdrop, a hidden round mask 200 units across at (200, 200), and a red photo larger than
// the mask inside it.
class RoundMask : public ::testing::Test {
protected:
    // Members initialise in declaration order: makeDisc() needs canvas, and photo needs disc as
    // its parent. The backdrop comes before the disc, so it lies behind it.
    engine::testing::Harness harness;
    GameObject* canvas = uitest::makeCanvas();
    Image* backdrop = uitest::makeImage("Backdrop", canvas->transform(), {0, 0, 750, 1334}, kGreen);
    Image* disc = makeDisc();
    Image* photo = uitest::makeImage("Photo", disc->transform(), {-50, -50, 300, 300}, kRed);

    Image* makeDisc() {
        Image* image = uitest::makeImage("Disc", canvas->transform(), {200, 200, 200, 200}, Color::white());
        image->sprite = uitest::discSprite(64);
        // With the white disc itself undrawn, a centre where the photo is cut away shows the green
        // backdrop.
        image->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
        return image;
    }

    // Screen points of the disc's centre, a corner of its rectangle (outside the circle), and a
    // point of the photo outside the rectangle.
    struct Points {
        Vector2 centre, corner, beyond;
    };
    Points points() const {
        const Rect r = UiSystem::screenBounds(disc->rectTransform());
        // On the plain canvas the disc spans 200 to 400, so the corner is (208, 208), about 130
        // from the centre against a radius of 100. The last point is (180, 300), still within the
        // photo, which starts at 150.
        return {r.center(), {r.x + r.width * 0.04f, r.y + r.height * 0.04f}, {r.x - r.width * 0.1f, r.y + r.height / 2}};
    }
};

TEST_F(RoundMask, OnACameraCanvasTheShapeCutsTheSubtree) {
    auto* cameraObject = GameObject::create("Camera");
    cameraObject->transform()->setPosition({3, 1, -20});
    cameraObject->transform()->setEulerAngles({5, 10, 0});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0.2f};
    auto* c = canvas->getComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    c->planeDistance = 30;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const Points p = points();
    expectColor(*frame, p.centre, kRed);
    expectColor(*frame, p.corner, kGreen);
    expectColor(*frame, p.beyond, kGreen);
}

TEST_F(RoundMask, RayCastsReachOnlyWhatTheShapeShows) {
    harness.step();
    const Points p = points();
    EXPECT_TRUE(hits(p.centre, photo));
    EXPECT_FALSE(hits(p.corner, photo));
    EXPECT_FALSE(hits(p.beyond, photo));
    // Shows that a ray does land at the corner, so the photo's miss there comes from the mask.
    EXPECT_TRUE(hits(p.corner, backdrop));
}

TEST_F(RoundMask, AGraphicShownOutsideTheMaskDrawsEverywhereButTheShape) {
    photo->showOutsideMask = true;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const Points p = points();
    expectColor(*frame, p.centre, kGreen);
    expectColor(*frame, p.corner, kRed);
    expectColor(*frame, p.beyond, kRed);
    // Beside it, a graphic inside the mask still draws only within the shape.
    Image* inside = uitest::makeImage("Inside", disc->transform(), {90, 90, 20, 20}, {0, 0, 1});
    harness.step();
    frame = Graphics::captureFrame();
    expectColor(*frame, p.centre, {0, 0, 1});
    expectColor(*frame, p.corner, kRed);
    (void)inside;
}

TEST_F(RoundMask, OutsideEveryMaskAGraphicShownOutsideDrawsAsUsual) {
    Image* free = uitest::makeImage("Free", canvas->transform(), {250, 250, 100, 100}, {0, 0, 1});
    free->showOutsideMask = true;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, points().centre, {0, 0, 1});
}

}  // namespace

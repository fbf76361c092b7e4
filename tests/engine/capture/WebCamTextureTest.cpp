// The camera texture with a still picture standing in for a camera.

#include <gtest/gtest.h>

#include "engine/capture/WebCamTexture.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Registers one still picture as a camera around each test. The device list is static, so it is
// emptied before use as well as afterwards.
class WebCamFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    std::shared_ptr<Texture> picture;
    void SetUp() override {
        picture = std::make_shared<Texture>(40, 30);
        picture->fill(Color(1, 0, 0));
        // One blue corner in a red picture shows orientation: a flipped or mirrored copy would
        // have red at (0, 0).
        picture->setPixel(0, 0, Color(0, 0, 1));
        picture->apply();
        WebCamTexture::removeStillDevices();
        WebCamTexture::addStillDevice("Desk camera", picture);
    }
    void TearDown() override { WebCamTexture::removeStillDevices(); }
};

TEST_F(WebCamFixture, StillDeviceIsListedFirst) {
    auto devices = WebCamTexture::devices();
    ASSERT_FALSE(devices.empty());
    // Only the first place is checked, because a machine may list real cameras too.
    EXPECT_EQ(devices.front().name, "Desk camera");
}

TEST_F(WebCamFixture, PlayingCameraFillsItsTextureAtTheNextFrame) {
    WebCamTexture camera("", 750, 1334);
    // Before the first picture arrives the width is a placeholder of 16, not the requested 750.
    EXPECT_EQ(camera.width(), 16);
    ASSERT_TRUE(camera.play()) << camera.error();
    EXPECT_TRUE(camera.isPlaying());
    // An empty name picks the first device, and play() fills in the name it chose.
    EXPECT_EQ(camera.deviceName, "Desk camera");
    auto shown = camera.texture();
    ASSERT_NE(shown, nullptr);
    // play() alone does not deliver a picture; the frame step does.
    harness.step(1);
    EXPECT_TRUE(camera.didUpdateThisFrame());
    EXPECT_EQ(camera.width(), 40);
    EXPECT_EQ(camera.height(), 30);
    // The same texture, now the camera's size and picture.
    EXPECT_EQ(camera.texture(), shown);
    // The texture is resized in place, so a widget that took it before the first picture goes on
    // showing the camera.
    EXPECT_EQ(shown->width(), 40);
    EXPECT_EQ(shown->getPixel(5, 5), Color(1, 0, 0));
    EXPECT_EQ(shown->getPixel(0, 0), Color(0, 0, 1));
    EXPECT_FALSE(camera.videoVerticallyMirrored());
    EXPECT_EQ(camera.videoRotationAngle(), 0);
    harness.step(1);
    // A still picture counts as new only once, so the second frame brings no update.
    EXPECT_FALSE(camera.didUpdateThisFrame());

    camera.stop();
    EXPECT_FALSE(camera.isPlaying());
}

TEST_F(WebCamFixture, UnknownOrMissingDevicesDoNotStart) {
    WebCamTexture named("No such camera");
    EXPECT_FALSE(named.play());
    EXPECT_NE(named.error().find("No such camera"), std::string::npos);
    // A failed play() makes no texture, so callers must check for null.
    EXPECT_EQ(named.texture(), nullptr);
    harness.step(1);
    EXPECT_FALSE(named.didUpdateThisFrame());
}

TEST_F(WebCamFixture, CameraDestroyedWhilePlayingIsForgotten) {
    {
        WebCamTexture camera;
        ASSERT_TRUE(camera.play());
    }
    // The inner block destroyed the camera without stop(). A runtime that still held it would
    // touch freed memory in these frames, so getting past them is the test.
    harness.step(2);
    SUCCEED();
}

}  // namespace
}  // namespace engine

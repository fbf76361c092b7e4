#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class Counter : public Component, public PointerClickHandler {
public:
    int32_t clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

void expectColor(const Texture& frame, Vector2 at, Color expected) {
    const Color c = frame.getPixel(int32_t(at.x), int32_t(at.y));
    SCOPED_TRACE(::testing::Message() << "pixel " << at.x << "," << at.y << " is " << c.r << "," << c.g << "," << c.b);
    EXPECT_NEAR(c.r, expected.r, 0.03f);
    EXPECT_NEAR(c.g, expected.g, 0.03f);
    EXPECT_NEAR(c.b, expected.b, 0.03f);
}

Camera* makeCamera(Vector3 position, Vector3 euler) {
    auto* go = GameObject::create("Camera");
    go->transform()->setPosition(position);
    go->transform()->setEulerAngles(euler);
    auto* camera = go->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0.2f};
    return camera;
}

// A turned perspective camera drawing into the right half of the screen, with its canvas.
class CameraCanvas : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    Camera* camera = makeCamera({10, 5, -20}, {10, 20, 0});
    GameObject* canvas = uitest::makeCanvas();
    Image* button = uitest::makeImage("Button", canvas->transform(), {100, 400, 300, 200}, {1, 0.5f, 0});
    Counter* counter = button->gameObject()->addComponent<Counter>();

    void SetUp() override {
        camera->rect = {0.5f, 0, 0.5f, 1};
        auto* c = canvas->getComponent<Canvas>();
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = camera;
        c->planeDistance = 50;
        harness.step();
    }
};

TEST_F(CameraCanvas, ItCoversItsCamerasViewAtThePlaneDistance) {
    const Rect view = camera->pixelRect();
    const Rect bounds = UiSystem::screenBounds(canvas->rectTransform());
    EXPECT_NEAR(bounds.x, view.x, 0.5f);
    EXPECT_NEAR(bounds.width, view.width, 0.5f);
    EXPECT_NEAR(bounds.height, view.height, 0.5f);
    EXPECT_NEAR(camera->worldToScreenPoint(canvas->transform()->position()).z, 50, 1e-2f);
    // The scaler matches the 750-unit width to the camera's 375 pixels.
    EXPECT_NEAR(canvas->getComponent<Canvas>()->scaleFactor(), 0.5f, 1e-4f);
}

TEST_F(CameraCanvas, ItIsDrawnByItsCameraInItsViewportOnly) {
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const Rect bounds = UiSystem::screenBounds(button->rectTransform());
    EXPECT_GT(bounds.x, 375);
    expectColor(*frame, bounds.center(), {1, 0.5f, 0});
    // Where an overlay would have put it, the left half shows nothing of the camera.
    expectColor(*frame, {250, 500}, {0, 0, 0});
}

TEST_F(CameraCanvas, AClickOnItReachesTheControlThroughTheCamerasRay) {
    ASSERT_TRUE(harness.click("Canvas/Button"));
    EXPECT_EQ(counter->clicks, 1);
    // Where the control would be on an overlay, nothing is hit.
    harness.tap({250, 500});
    EXPECT_EQ(counter->clicks, 1);
    // Without its camera the canvas is an overlay again.
    camera->gameObject()->setActive(false);
    harness.step();
    harness.tap({250, 500});
    EXPECT_EQ(counter->clicks, 2);
}

TEST_F(CameraCanvas, ThingsNearerThanThePlaneDrawOverIt) {
    auto* cardObject = GameObject::createRect("Card");
    auto* card = cardObject->addComponent<Canvas>();
    card->renderMode = RenderMode::WorldSpace;
    card->worldCamera = camera;
    auto* rect = cardObject->rectTransform();
    rect->sizeDelta = {100, 100};
    // Ten units in front of the camera, over the button, facing the camera.
    const Vector2 middle = UiSystem::screenBounds(button->rectTransform()).center();
    rect->setPosition(camera->screenToWorldPoint({middle.x, middle.y, 10}));
    rect->setRotation(camera->transform()->rotation());
    rect->setLocalScale({0.05f, 0.05f, 0.05f});
    auto* face = GameObject::createRect("Face", cardObject->transform())->addComponent<Image>();
    face->rectTransform()->anchorMin = {0, 0};
    face->rectTransform()->anchorMax = {1, 1};
    face->rectTransform()->sizeDelta = {0, 0};
    face->color = {0, 1, 0};
    face->gameObject()->addComponent<Counter>();
    harness.step();
    auto frame = Graphics::captureFrame();
    expectColor(*frame, middle, {0, 1, 0});
    // The world canvas is hit before the camera canvas behind it.
    harness.tap(middle);
    EXPECT_EQ(face->gameObject()->getComponent<Counter>()->clicks, 1);
    EXPECT_EQ(counter->clicks, 0);
}

}  // namespace

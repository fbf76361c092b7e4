/*
 * Builds one scene that mixes meshes, a sprite, 3D text, a line, particles and two canvases, steps
 * it and checks a few pixels of the captured frame. The helpers ahead of the test make its
 * textures, canvases and labels. A second camera draws into a render texture that a raw image on
 * the overlay shows, so drawing to a texture and to the screen run in the same frame. Colours are
 * asserted for the sky and the ball; the rest can be looked at in the saved screenshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SceneKit.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Makes two cells of 32 pixels each way. An odd sum of the cell indices picks `a`: pixel (40, 10)
// gives 1 + 0 and gets `a`, while (0, 0) gets `b`.
std::shared_ptr<Texture> checker(Color a, Color b) {
    auto t = std::make_shared<Texture>(64, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) t->setPixel(x, y, ((x / 32) + (y / 32)) % 2 ? a : b);
    t->apply();
    return t;
}

std::shared_ptr<Sprite> badge() {
    auto t = std::make_shared<Texture>(100, 100);
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            // 49.5 is the midpoint of indices 0 to 99, so the disc is centred. In row 49, x = 1
            // lies about 48.5 away and stays clear, while x = 2 at about 47.5 is coloured.
            const float d = std::hypot(float(x) - 49.5f, float(y) - 49.5f);
            t->setPixel(x, y, d < 48 ? Color{1, 0.8f, 0.1f, 1} : Color::clear());
        }
    }
    t->apply();
    return Sprite::create(t);
}

// A world-space canvas gets no scaler: its caller sets the size and scale through the transform.
GameObject* makeCanvas(const std::string& name, RenderMode mode) {
    auto* go = GameObject::createRect(name);
    go->addComponent<Canvas>()->renderMode = mode;
    if (mode != RenderMode::WorldSpace) go->addComponent<CanvasScaler>();
    return go;
}

// `at` is measured from the parent's lower-left corner, in the parent's units. Both anchors sit on
// that corner, so sizeDelta is the full size: {0, 1200, 750, 100} spans heights 1200 to 1300.
Text* makeText(Transform* parent, const std::string& value, Rect at, int32_t size, Color color) {
    auto* text = GameObject::createRect("Label", parent)->addComponent<Text>();
    auto* rect = text->rectTransform();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = at.min();
    rect->sizeDelta = at.size();
    text->setText(value);
    text->fontSize = size;
    text->color = color;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

// A small scene with every kind of renderer, a world canvas, and a second camera's picture shown
// on the overlay.
TEST(Gallery, ASceneOfEveryRendererDrawsHeadless) {
    engine::testing::Harness harness;
    Camera* camera = scenetest::makeCamera("Main Camera", {0, 3, -9}, {15, 0, 0});
    camera->gameObject()->tag = "MainCamera";

    GameObject* ground = createPrimitive(PrimitiveType::Plane);
    ground->transform()->setPosition({0, -1, 4});
    Material* floor = ground->getComponent<MeshRenderer>()->material();
    floor->mainTexture = checker({0.9f, 0.9f, 0.9f}, {0.35f, 0.55f, 0.35f});
    // Five repeats of a texture two cells wide make ten cells each way across the ground.
    floor->mainTextureScale = {5, 5};

    GameObject* cube = scenetest::makeShape(PrimitiveType::Cube, {-2.5f, 0, 2}, {0.9f, 0.3f, 0.3f});
    cube->transform()->setEulerAngles({20, 35, 0});
    cube->getComponent<MeshRenderer>()->material()->lit = true;
    GameObject* ball = scenetest::makeShape(PrimitiveType::Sphere, {0, 0, 3}, {0.3f, 0.5f, 0.95f}, {1.6f, 1.6f, 1.6f});
    ball->getComponent<MeshRenderer>()->material()->lit = true;
    GameObject* post = scenetest::makeShape(PrimitiveType::Cylinder, {2.5f, 0, 2}, {0.95f, 0.85f, 0.3f}, {0.8f, 1, 0.8f});
    post->getComponent<MeshRenderer>()->material()->lit = true;

    auto* sprite = GameObject::create("Badge")->addComponent<SpriteRenderer>();
    sprite->sprite = badge();
    sprite->transform()->setPosition({-2.2f, 1.7f, 1});

    auto* title = GameObject::create("Title")->addComponent<TextMesh>();
    title->text = "Quorvia 3D";
    title->fontSize = 64;
    title->characterSize = 0.12f;
    title->anchor = TextAnchor::MiddleCenter;
    title->color = {0.1f, 0.1f, 0.3f};
    title->transform()->setPosition({0, 3.1f, 1});

    auto* line = GameObject::create("Zigzag")->addComponent<LineRenderer>();
    line->positions = {{-4, -0.8f, 0}, {-2, 0.2f, 0}, {0, -0.8f, 0}, {2, 0.2f, 0}, {4, -0.8f, 0}};
    line->setWidth(0.15f, 0.05f);
    line->setColors({1, 0.2f, 0.6f}, {0.2f, 0.2f, 1});

    auto* burst = GameObject::create("Sparks")->addComponent<ParticleBurst>();
    // The fixed seed below counts only with random seeding off; it keeps the sparks comparable
    // between runs.
    burst->useRandomSeed = false;
    burst->seed = 7;
    burst->count = 40;
    burst->gravity = {0, -2, 0};
    burst->startColor = {1, 0.9f, 0.3f, 1};
    burst->transform()->setPosition({-2.6f, 2.6f, 0.5f});

    GameObject* sign = makeCanvas("Sign", RenderMode::WorldSpace);
    sign->rectTransform()->sizeDelta = {300, 120};
    sign->transform()->setPosition({2.1f, 1.9f, 3});
    sign->transform()->setEulerAngles({0, 20, 0});
    // At this scale the 300 by 120 canvas measures 3 by 1.2 world units.
    sign->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    auto* board = GameObject::createRect("Board", sign->transform())->addComponent<Image>();
    // Anchors on opposite corners with a zero sizeDelta stretch the board over the whole sign. It
    // is made before the label, so the text draws on top.
    board->rectTransform()->anchorMin = {0, 0};
    board->rectTransform()->anchorMax = {1, 1};
    board->rectTransform()->sizeDelta = {0, 0};
    board->color = {0.15f, 0.2f, 0.35f};
    makeText(sign->transform(), "world canvas", {0, 0, 300, 120}, 40, Color::white());

    // A second camera looks down on the scene into a texture shown on the overlay.
    auto view = std::make_shared<RenderTexture>(240, 240, 16);
    Camera* above = scenetest::makeCamera("Above", {0, 12, 3}, {90, 0, 0});
    above->orthographic = true;
    // Half the view's height: the square texture shows 10 by 10 units, x from -5 to 5 and z from
    // -2 to 8.
    above->orthographicSize = 5;
    above->targetTexture = view;
    GameObject* overlay = makeCanvas("Overlay", RenderMode::ScreenSpaceOverlay);
    auto* picture = GameObject::createRect("TopView", overlay->transform())->addComponent<RawImage>();
    picture->texture = view;
    picture->rectTransform()->anchorMin = picture->rectTransform()->anchorMax = {1, 0};
    picture->rectTransform()->pivot = {1, 0};
    picture->rectTransform()->anchoredPosition = {-32, 32};
    picture->rectTransform()->sizeDelta = {240, 240};
    makeText(overlay->transform(), "3D gallery", {0, 1200, 750, 100}, 48, Color::white());

    // The burst must outlast these steps, since the test ends by expecting it alive.
    harness.step(20);
    const auto path = (std::filesystem::temp_directory_path() / "quorvia-scene3d-gallery.png").string();
    ASSERT_TRUE(harness.screenshot(path));
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    // Sky at the top corner, the blue ball in the middle, the top view in its corner.
    const Color sky = frame->getPixel(5, 1320);
    // Rows count upwards from the bottom, so row 1320 is near the top of the frame.
    EXPECT_GT(sky.b, sky.r);
    const Vector3 ballOnScreen = camera->worldToScreenPoint(ball->transform()->position());
    const Color middle = frame->getPixel(int32_t(ballOnScreen.x), int32_t(ballOnScreen.y));
    // The ball is lit, so its pixel need not equal the material's (0.3, 0.5, 0.95); loose bounds
    // on blue and red still tell it apart.
    EXPECT_GT(middle.b, 0.4f);
    EXPECT_LT(middle.r, 0.4f);
    EXPECT_TRUE(burst->isAlive());
    EXPECT_TRUE(ball->getComponent<MeshRenderer>()->isVisible());
}

}  // namespace

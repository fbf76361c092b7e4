#include <gtest/gtest.h>

#include "SceneKit.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/CameraSystem.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;
using scenetest::expectColor;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

// An orthographic camera two units high looking along +z from z = -10, into a 64 x 64 texture.
class TextureCamera : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(64, 64, 16);
    Camera* camera = makeCamera();

    Camera* makeCamera() {
        Camera* c = scenetest::makeCamera("TextureCamera", {0, 0, -10});
        c->orthographic = true;
        c->orthographicSize = 1;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = kBlack;
        c->targetTexture = texture;
        return c;
    }

    std::shared_ptr<Texture> read() {
        harness.step();
        auto picture = std::make_shared<Texture>(64, 64);
        RenderTexture::setActive(texture);
        EXPECT_TRUE(picture->readPixels({0, 0, 64, 64}, 0, 0));
        RenderTexture::setActive(nullptr);
        return picture;
    }

    // A raw image on `canvas` that shows the texture in the 64 by 64 pixels from (100, 100).
    RawImage* showTexture(GameObject* canvas) {
        auto* image = GameObject::createRect("View", canvas->transform())->addComponent<RawImage>();
        auto* rect = image->rectTransform();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = {100, 100};
        rect->sizeDelta = {64, 64};
        image->texture = texture;
        return image;
    }
};

TEST_F(TextureCamera, ARenderTextureHoldsWhatItsCameraSees) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {1, 2, 1});
    auto picture = read();
    expectColor(*picture, 5, 32, kRed);
    expectColor(*picture, 30, 60, kRed);
    expectColor(*picture, 34, 32, kBlack);
    expectColor(*picture, 60, 5, kBlack);
}

// Opaque once its camera clears all of it to an opaque colour, whatever is drawn over that; a clear
// that lets anything through, or one of only a part of a texture that was see-through, leaves it
// see-through.
TEST_F(TextureCamera, ARenderTextureIsOpaqueWhileItsCameraClearsAllOfItOpaque) {
    scenetest::makeShape(PrimitiveType::Quad, {0, 0, 0}, {0, 1, 0, 0.5f}, {1, 1, 1});
    EXPECT_FALSE(texture->isOpaque()) << "made clear";
    read();
    EXPECT_TRUE(texture->isOpaque()) << "cleared black, with a see-through quad over it";
    camera->clearFlags = CameraClearFlags::Depth;
    read();
    EXPECT_TRUE(texture->isOpaque()) << "depth cleared only";
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0.5f};
    read();
    EXPECT_FALSE(texture->isOpaque()) << "cleared half see-through";
    camera->backgroundColor = kBlack;
    camera->rect = {0, 0, 0.5f, 1};
    read();
    EXPECT_FALSE(texture->isOpaque()) << "the left half cleared black, the right half still see-through";
    camera->rect = {0, 0, 1, 1};
    read();
    EXPECT_TRUE(texture->isOpaque());
}

TEST_F(TextureCamera, TheCullingMaskLeavesOutOtherLayers) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {1, 2, 1});
    GameObject* net = scenetest::makeShape(PrimitiveType::Quad, {0.5f, 0, 0}, kGreen, {1, 2, 1});
    net->layer = 8;
    camera->cullingMask = 1 << 8;
    auto picture = read();
    expectColor(*picture, 10, 32, kBlack);
    expectColor(*picture, 50, 32, kGreen);

    camera->cullingMask = ~(1 << 8);
    picture = read();
    expectColor(*picture, 10, 32, kRed);
    expectColor(*picture, 50, 32, kBlack);
}

TEST_F(TextureCamera, NearerThingsCoverFartherOnesWhateverTheOrderTheyWereMadeIn) {
    GameObject* nearQuad = scenetest::makeShape(PrimitiveType::Quad, {0.25f, 0, -1}, kBlue, {1, 1, 1});
    GameObject* farQuad = scenetest::makeShape(PrimitiveType::Quad, {-0.25f, 0, 3}, kRed, {1, 1, 1});
    auto picture = read();
    expectColor(*picture, 32, 32, kBlue);  // the overlap
    expectColor(*picture, 20, 32, kRed);
    expectColor(*picture, 44, 32, kBlue);

    // Opaque shapes keep to the depth buffer: a higher sorting order does not bring the far one forward.
    farQuad->getComponent<MeshRenderer>()->sortingOrder = 1;
    picture = read();
    expectColor(*picture, 32, 32, kBlue);
    (void)nearQuad;
}

// Two quads turned opposite ways about the vertical through the centre: each is nearer on one side.
TEST_F(TextureCamera, CrossingShapesEachShowWhereTheyAreNearer) {
    for (bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst ? "red made first" : "green made first");
        GameObject* quads[2];
        for (int i = 0; i < 2; ++i) {
            const bool red = (i == 0) == redFirst;
            quads[i] = scenetest::makeShape(PrimitiveType::Quad, {0, 0, 0}, red ? kRed : kGreen, {1.6f, 1.6f, 1});
            quads[i]->transform()->setEulerAngles({0, red ? 40.0f : -40.0f, 0});
        }
        auto picture = read();
        // Turned by +40 degrees about y, the red quad's right half comes towards the camera.
        expectColor(*picture, 44, 32, kRed);
        expectColor(*picture, 20, 32, kGreen);
        expectColor(*picture, 44, 50, kRed);
        expectColor(*picture, 20, 14, kGreen);
        for (GameObject* q : quads) harness.runtime().destroyImmediate(q);
    }
}

// See-through shapes still draw over what is farther and hide behind what is nearer.
TEST_F(TextureCamera, SeeThroughShapesBlendOverWhatIsBehindAndHideBehindWhatIsInFront) {
    scenetest::makeShape(PrimitiveType::Quad, {0, 0, 1}, kRed, {2, 2, 1});
    GameObject* glass = scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, {0, 1, 0, 0.5f}, {1, 2, 1});
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, -1}, kBlue, {0.5f, 0.5f, 1});
    auto picture = read();
    expectColor(*picture, 8, 8, {0.5f, 0.5f, 0});  // glass over red
    expectColor(*picture, 16, 32, kBlue);          // the blue square in front of the glass
    expectColor(*picture, 48, 32, kRed);
    (void)glass;
}

// Whether the texture repeats by itself or only the material asks for it; far scrolled or not.
TEST_F(TextureCamera, TexturesRepeatAndScrollByTheMaterialsScaleAndOffset) {
    for (TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat}) {
        SCOPED_TRACE(wrap == TextureWrapMode::Repeat ? "a repeating texture" : "a clamped texture");
        auto stripes = std::make_shared<Texture>(32, 8);
        for (int32_t y = 0; y < 8; ++y)
            for (int32_t x = 0; x < 32; ++x) stripes->setPixel(x, y, x < 16 ? kRed : kGreen);
        stripes->wrapMode = wrap;
        stripes->apply();
        GameObject* quad = scenetest::makeShape(PrimitiveType::Quad, {0, 0, 0}, Color::white(), {2, 2, 1});
        Material* material = quad->getComponent<MeshRenderer>()->material();
        material->mainTexture = stripes;
        material->mainTextureScale = {2, 1};
        auto picture = read();
        // Four stripes across: red, green, red, green.
        expectColor(*picture, 6, 32, kRed);
        expectColor(*picture, 22, 32, kGreen);
        expectColor(*picture, 38, 32, kRed);
        expectColor(*picture, 58, 32, kGreen);

        for (float offset : {0.5f, 4194304.5f}) {
            SCOPED_TRACE(::testing::Message() << "offset " << offset);
            material->mainTextureOffset = {offset, 0};
            picture = read();
            expectColor(*picture, 6, 32, kGreen);
            expectColor(*picture, 22, 32, kRed);
            expectColor(*picture, 38, 32, kGreen);
            expectColor(*picture, 58, 32, kRed);
        }
        harness.runtime().destroyImmediate(quad);
    }
}

TEST_F(TextureCamera, AMirroredShapeStillShowsItsFrontAndASphereCoversItsDisc) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {-1, 2, 1});
    scenetest::makeShape(PrimitiveType::Sphere, {0.5f, 0.5f, 0}, kGreen, {0.8f, 0.8f, 0.8f});
    auto picture = read();
    expectColor(*picture, 10, 20, kRed);
    expectColor(*picture, 48, 48, kGreen);
    expectColor(*picture, 48, 10, kBlack);
}

TEST_F(TextureCamera, AnImageOnAnOverlayCanvasShowsTheRenderTexture) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {1, 2, 1});
    auto* canvasObject = GameObject::createRect("Canvas");
    canvasObject->addComponent<Canvas>();
    showTexture(canvasObject);
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, 110, 130, kRed);
    expectColor(*frame, 150, 130, kBlack);
}

// A view shown over a white page shows each pixel as if what was drawn into it had been drawn on the
// page itself: half-clear red is (1, 0.5, 0.5), an opaque green stays green and where nothing was
// drawn the page shows untouched. The image's own alpha and a see-through clear colour each count
// once, as they would drawn on the page; a view cleared opaque covers the page.
TEST_F(TextureCamera, ASeeThroughViewShowsWhatItHoldsAsIfDrawnWhereItIsShown) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0.5f, 0}, {1, 0, 0, 0.5f}, {1, 1, 1});  // the top left quarter
    scenetest::makeShape(PrimitiveType::Quad, {0.5f, 0.5f, 0}, kGreen, {1, 1, 1});             // the top right quarter
    auto* canvasObject = GameObject::createRect("Canvas");
    canvasObject->addComponent<Canvas>();
    auto* page = GameObject::createRect("Page", canvasObject->transform())->addComponent<Image>();
    page->rectTransform()->anchorMin = {0, 0};
    page->rectTransform()->anchorMax = {1, 1};
    page->rectTransform()->sizeDelta = {0, 0};
    auto* image = showTexture(canvasObject);

    struct Case {
        const char* what;
        Color clear;
        float imageAlpha;
        Color halfRed, green, empty;
    };
    const Color white = Color::white();
    const Case cases[] = {
        {"cleared clear", Color::clear(), 1, {1, 0.5f, 0.5f}, kGreen, white},
        // Red at a quarter over white; green at half over white.
        {"shown at half alpha", Color::clear(), 0.5f, {1, 0.75f, 0.75f}, {0.5f, 1, 0.5f}, white},
        // Blue at half over white, then red at half over that.
        {"cleared half-clear blue", {0, 0, 1, 0.5f}, 1, {0.75f, 0.25f, 0.5f}, kGreen, {0.5f, 0.5f, 1}},
        {"cleared black", kBlack, 1, {0.5f, 0, 0}, kGreen, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->backgroundColor = c.clear;
        image->color = {1, 1, 1, c.imageAlpha};
        harness.step();
        auto frame = Graphics::captureFrame();
        ASSERT_TRUE(frame);
        expectColor(*frame, 100 + 16, 100 + 48, c.halfRed);
        expectColor(*frame, 100 + 48, 100 + 48, c.green);
        expectColor(*frame, 100 + 32, 100 + 16, c.empty);
        expectColor(*frame, 50, 50, white);  // the page beside the view
    }
}

// A world-space image in front of the camera that shows the camera's own texture: the texture is the
// target while the image is drawn, so the image must not sample it.
TEST_F(TextureCamera, AnImageShowingTheTextureItsCameraDrawsIntoIsNotSampledWhileDrawing) {
    scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {1, 2, 1});
    auto* canvasObject = GameObject::createRect("Mirror");
    canvasObject->addComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    auto* rect = canvasObject->rectTransform();
    rect->sizeDelta = {100, 100};
    rect->setPosition({0.5f, 0.5f, -1});
    rect->setLocalScale({0.01f, 0.01f, 0.01f});
    auto* image = GameObject::createRect("View", canvasObject->transform())->addComponent<RawImage>();
    image->rectTransform()->anchorMin = {0, 0};
    image->rectTransform()->anchorMax = {1, 1};
    image->rectTransform()->sizeDelta = {0, 0};
    image->texture = texture;
    for (int frame = 0; frame < 3; ++frame) {
        auto picture = read();
        expectColor(*picture, 10, 32, kRed);
        expectColor(*picture, 60, 5, kBlack);
        expectColor(*picture, 40, 48, kBlack);  // where the image would repeat the red quad
        ASSERT_TRUE(Graphics::captureFrame());
    }
}

// A texture of another shape than the screen: what is drawn covers the pixels the projection names.
// Far down a long view the depth buffer's steps are coarser than the gap between two shapes: the
// nearer still covers the farther, whichever was made first.
TEST(Perspective, AShapeJustInFrontOfAnotherFarAwayStillCoversIt) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        engine::testing::Harness harness;
        Camera* camera = scenetest::makeCamera("Camera", {0, 0, 0});
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 16000;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kBlack;
        const float distance = 10000, gap = 0.5f;
        auto make = [&](bool nearer) {
            scenetest::makeShape(PrimitiveType::Quad, {0, 0, nearer ? distance : distance + gap}, nearer ? kBlue : kRed,
                                 {14000, 14000, 1});
        };
        make(nearFirst);
        make(!nearFirst);
        harness.step();
        auto frame = Graphics::captureFrame();
        ASSERT_TRUE(frame);
        for (int32_t y : {400, 667, 900}) expectColor(*frame, 375, y, kBlue);
    }
}

TEST(PerspectiveIntoATexture, ASpriteCoversThePixelsItsCornersProjectTo) {
    engine::testing::Harness harness;
    auto texture = std::make_shared<RenderTexture>(300, 500, 16);
    Camera* camera = scenetest::makeCamera("Camera", {0, 0, -10});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBlack;
    camera->targetTexture = texture;
    auto white = std::make_shared<Texture>(240, 320);
    for (int32_t y = 0; y < 320; ++y)
        for (int32_t x = 0; x < 240; ++x) white->setPixel(x, y, Color::white());
    white->apply();
    auto* card = GameObject::create("Card")->addComponent<SpriteRenderer>();
    card->sprite = Sprite::create(white, {0, 0, 240, 320}, {0.5f, 0.5f}, 100);
    card->color = kRed;
    harness.step();
    camera->render();
    Texture picture(300, 500);
    RenderTexture::setActive(texture);
    ASSERT_TRUE(picture.readPixels({0, 0, 300, 500}, 0, 0));
    RenderTexture::setActive(nullptr);
    const Vector3 low = camera->worldToScreenPoint({-1.2f, -1.6f, 0}), high = camera->worldToScreenPoint({1.2f, 1.6f, 0});
    ASSERT_GT(high.x - low.x, 40) << "the card spans a good part of the texture";
    expectColor(picture, int32_t(low.x) + 3, int32_t(low.y) + 3, kRed);
    expectColor(picture, int32_t(high.x) - 3, int32_t(high.y) - 3, kRed);
    expectColor(picture, int32_t(low.x) - 3, int32_t(low.y) - 3, kBlack);
    expectColor(picture, int32_t(high.x) + 3, int32_t(high.y) + 3, kBlack);
}

TEST(CameraOrder, CamerasDrawInDepthOrderAndDepthOnlyClearingKeepsWhatIsBelow) {
    engine::testing::Harness harness;
    Camera* back = scenetest::makeCamera("Back", {0, 0, -10});
    back->clearFlags = CameraClearFlags::SolidColor;
    back->backgroundColor = kRed;
    back->cullingMask = 1;
    Camera* front = scenetest::makeCamera("Front", {0, 0, -10});
    front->clearFlags = CameraClearFlags::Depth;
    front->cullingMask = 1 << 8;
    front->depth = 1;
    GameObject* square = scenetest::makeShape(PrimitiveType::Quad, {0, 0, 0}, kGreen, {2, 2, 1});
    square->layer = 8;
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    expectColor(*frame, 375, 667, kGreen);
    expectColor(*frame, 20, 20, kRed);

    front->depth = -1;
    frame = Graphics::captureFrame();
    expectColor(*frame, 375, 667, kRed);
}

TEST(CameraOrder, AViewportRectangleLimitsACameraToItsPartOfTheScreen) {
    engine::testing::Harness harness;
    Camera* left = scenetest::makeCamera("Left", {0, 0, -10});
    left->clearFlags = CameraClearFlags::SolidColor;
    left->backgroundColor = kBlue;
    left->rect = {0, 0, 0.5f, 1};
    harness.step();
    auto frame = Graphics::captureFrame();
    expectColor(*frame, 100, 600, kBlue);
    expectColor(*frame, 600, 600, kBlack);
}

class Watcher : public Component {
public:
    int32_t invisible = 0;
    void OnBecameInvisible() override { ++invisible; }
};

TEST(Visibility, ARendererLeavingEveryViewIsToldOnce) {
    engine::testing::Harness harness;
    scenetest::makeCamera("Camera", {0, 0, -10});
    GameObject* ball = scenetest::makeShape(PrimitiveType::Sphere, {0, 0, 0}, kGreen);
    auto* watcher = ball->addComponent<Watcher>();
    auto* renderer = ball->getComponent<MeshRenderer>();
    harness.step();
    EXPECT_TRUE(renderer->isVisible());
    ball->transform()->setPosition({0, 500, 0});
    harness.step(3);
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(watcher->invisible, 1);
    ball->transform()->setPosition({0, 0, -20});  // behind the camera
    harness.step();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(watcher->invisible, 1);
}

TEST(Visibility, ALayerNoCameraDrawsIsNeverVisible) {
    engine::testing::Harness harness;
    scenetest::makeCamera("Camera", {0, 0, -10})->cullingMask = 1;
    GameObject* ball = scenetest::makeShape(PrimitiveType::Sphere, {0, 0, 0}, kGreen);
    ball->layer = 3;
    harness.step();
    EXPECT_FALSE(ball->getComponent<MeshRenderer>()->isVisible());
}

TEST(ScreenReads, ReadPixelsCopiesARectangleOfTheDrawnScreen) {
    engine::testing::Harness harness;
    Camera* camera = scenetest::makeCamera("Camera", {0, 0, -10});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBlue;
    harness.step();
    Texture photo(20, 10);
    photo.fill(kRed);
    // Partly outside the screen: the outside part stays as it was.
    ASSERT_TRUE(photo.readPixels({740, 0, 20, 10}, 0, 0));
    expectColor(photo, 2, 5, kBlue);
    expectColor(photo, 15, 5, kRed);
}

}  // namespace

namespace {

TEST(Perspective, StripesOnALongRoadStayWhereTheyLie) {
    engine::testing::Harness harness;
    Camera* camera = scenetest::makeCamera("Camera", {0, 1, -2}, {5, 0, 0});
    camera->farClipPlane = 1000;
    auto stripes = std::make_shared<Texture>(8, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 8; ++x) stripes->setPixel(x, y, y < 16 ? kRed : kBlue);
    stripes->apply();
    // Ten units wide, 400 long from z = 0, a red and a blue stripe every ten units.
    GameObject* road = scenetest::makeShape(PrimitiveType::Plane, {0, 0, 200}, Color::white(), {1, 1, 40});
    Material* material = road->getComponent<MeshRenderer>()->material();
    material->mainTexture = stripes;
    material->mainTextureScale = {1, 40};
    harness.step();
    auto frame = Graphics::captureFrame();
    ASSERT_TRUE(frame);
    for (float z : {2.5f, 7.5f, 12.5f, 27.5f, 42.5f, 62.5f}) {
        const Vector3 at = camera->worldToScreenPoint({0.5f, 0, z});
        SCOPED_TRACE(::testing::Message() << "z " << z);
        expectColor(*frame, int32_t(at.x), int32_t(at.y), int32_t(z / 5) % 2 == 0 ? kRed : kBlue, 0.1f);
    }
}

}  // namespace

namespace {

TEST_F(TextureCamera, RenderDrawsTheCameraAtOnceForAReadBack) {
    GameObject* quad = scenetest::makeShape(PrimitiveType::Quad, {-0.5f, 0, 0}, kRed, {1, 2, 1});
    auto picture = read();
    expectColor(*picture, 10, 32, kRed);
    quad->transform()->setPosition({0.5f, 0, 0});
    camera->render();
    RenderTexture::setActive(texture);
    ASSERT_TRUE(picture->readPixels({0, 0, 64, 64}, 0, 0));
    RenderTexture::setActive(nullptr);
    expectColor(*picture, 10, 32, kBlack);
    expectColor(*picture, 50, 32, kRed);
}

// A game's 3D view: a camera draws into a texture as large as a panel of the overlay, and a point
// of the panel, taken from its lower-left corner, is a screen point of that camera.
TEST(GameView, APointOnThePanelIsThePixelOfTheCamerasTexture) {
    engine::testing::Harness harness;
    auto* canvasObject = GameObject::createRect("Canvas");
    canvasObject->addComponent<Canvas>();
    auto* panel = GameObject::createRect("Main Panel", canvasObject->transform())->addComponent<RawImage>();
    auto* rect = panel->rectTransform();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {100, 200};
    rect->sizeDelta = {400, 600};
    auto view = std::make_shared<RenderTexture>(400, 600, 16);
    panel->texture = view;
    Camera* camera = scenetest::makeCamera("3DGameCamera", {0, 2, -10}, {8, 0, 0});
    camera->targetTexture = view;
    GameObject* box = scenetest::makeShape(PrimitiveType::Cube, {1.5f, 1, 2}, kRed, {0.8f, 0.8f, 0.8f});
    harness.step();

    const Vector3 pixel = camera->worldToScreenPoint(box->transform()->position());
    const Vector3 corner = rect->worldCorners()[0];
    const Vector2 onScreen{corner.x + pixel.x, corner.y + pixel.y};
    auto frame = Graphics::captureFrame();
    expectColor(*frame, int32_t(onScreen.x), int32_t(onScreen.y), kRed);

    const Vector3 local = rect->inverseTransformPoint(Vector3(onScreen.x, onScreen.y, 0)) -
                          rect->inverseTransformPoint(corner);
    const Ray ray = camera->screenPointToRay({local.x, local.y, 0});
    const Vector3 toBox = box->transform()->position() - ray.origin;
    const Vector3 closest = ray.getPoint(Vector3::dot(toBox, ray.direction));
    EXPECT_LT(Vector3::distance(closest, box->transform()->position()), 0.01f);
}

}  // namespace

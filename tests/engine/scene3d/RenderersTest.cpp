/*
 * Draws sprites, lines and 3D text into a small texture and checks single pixels, then covers
 * particle bursts and copied objects without reading pixels. The fixture's orthographic camera
 * sees 2 units over 64 pixels, so a unit is 32 pixels and world 0 falls at pixel 32. Tests set up
 * a component, call read() to step a frame and fetch the picture, then compare colours. Since the
 * camera keeps drawing into the same texture, a component can be changed and read again within a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneKit.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/ParticleBurst.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/testing/Harness.h"

using namespace engine;
using scenetest::expectColor;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlack{0, 0, 0};

class InTexture : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(64, 64, 16);
    // Declared after harness and texture because members initialise in that order and this
    // initialiser uses both.
    Camera* camera = [this] {
        Camera* c = scenetest::makeCamera("Camera", {0, 0, -10});
        c->orthographic = true;
        c->orthographicSize = 1;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = kBlack;
        c->targetTexture = texture;
        return c;
    }();

    // Steps one frame so that the current state is drawn, then copies the target into a texture
    // whose pixels can be read. The active target is reset afterwards so that later reads do not
    // pick up this one.
    std::shared_ptr<Texture> read() {
        harness.step();
        auto picture = std::make_shared<Texture>(64, 64);
        RenderTexture::setActive(texture);
        EXPECT_TRUE(picture->readPixels({0, 0, 64, 64}, 0, 0));
        RenderTexture::setActive(nullptr);
        return picture;
    }
};

// Red in columns 0 to 49 and green in 50 to 99, so that a horizontal flip is visible.
std::shared_ptr<Sprite> halves() {
    auto t = std::make_shared<Texture>(100, 100);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x) t->setPixel(x, y, x < 50 ? kRed : kGreen);
    t->apply();
    return Sprite::create(t);
}

TEST_F(InTexture, ASpriteIsItsPixelsPerUnitLargeAndFlips) {
    auto* sprite = GameObject::create("Sprite")->addComponent<SpriteRenderer>();
    sprite->sprite = halves();  // 100 pixels at 100 per unit: one unit, half the view
    auto picture = read();
    // One unit centred on the origin covers pixels 16 to 48 both ways: 20 and 44 fall in the two
    // halves, while x = 5 and y = 60 are background.
    expectColor(*picture, 20, 32, kRed);
    expectColor(*picture, 44, 32, kGreen);
    expectColor(*picture, 5, 32, kBlack);
    expectColor(*picture, 32, 60, kBlack);
    sprite->flipX = true;
    picture = read();
    expectColor(*picture, 20, 32, kGreen);
    expectColor(*picture, 44, 32, kRed);
}

TEST_F(InTexture, ALineIsABandOfItsWidthThroughItsPoints) {
    auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
    // The ends lie beyond the view's edges at -1 and 1, so the band crosses the whole picture and
    // its ends do not matter.
    line->positions = {{-2, 0, 0}, {2, 0, 0}};
    line->setWidth(0.25f, 0.25f);
    line->setColors(kRed, kRed);
    auto picture = read();
    expectColor(*picture, 10, 32, kRed);
    expectColor(*picture, 50, 32, kRed);
    expectColor(*picture, 32, 40, kBlack);  // 0.25 units across is 8 pixels
    expectColor(*picture, 32, 24, kBlack);
}

// The drawn bounds are the glyphs' quads: the lit pixels lie inside them, reaching their left and
// right edges (a quad holds its line's full height, so above and below a little may stay clear);
// here 32 pixels a unit.
TEST_F(InTexture, ThreeDimensionalTextsDrawnBoundsHoldItsPixels) {
    auto* text = GameObject::create("Text")->addComponent<TextMesh>();
    EXPECT_EQ(text->drawnBounds().width, 0) << "no text, nothing drawn";
    text->text = "Hg\nW";
    text->fontSize = 40;
    text->characterSize = 0.06f;
    text->anchor = TextAnchor::MiddleCenter;
    text->color = kGreen;
    auto picture = read();
    const Rect drawn = text->drawnBounds();
    ASSERT_GT(drawn.width, 0);
    // Starting values are inverted, so if no pixel is lit high stays below low and the assertion
    // after the loop stops the test.
    int32_t low = 64, high = -1, bottom = 64, top = -1;
    for (int32_t x = 0; x < 64; ++x) {
        for (int32_t y = 0; y < 64; ++y) {
            // Counts a pixel as lit from half intensity, which leaves out faint glyph edges.
            if (picture->getPixel(x, y).g < 0.5f) continue;
            low = std::min(low, x), high = std::max(high, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    ASSERT_GE(high, low);
    // World units to pixels: -1 gives 0, 0 gives 32 and 1 gives 64.
    const auto pixel = [](float units) { return (units + 1) * 32; };
    EXPECT_NEAR(pixel(drawn.x), low, 2);
    // high is the index of the last lit column, whose right edge is at high + 1.
    EXPECT_NEAR(pixel(drawn.x + drawn.width), high + 1, 2);
    EXPECT_LE(pixel(drawn.y), bottom + 1);
    EXPECT_GE(pixel(drawn.y + drawn.height), top);
}

TEST_F(InTexture, ThreeDimensionalTextStandsAroundItsAnchor) {
    auto* text = GameObject::create("Text")->addComponent<TextMesh>();
    text->text = "MMMM";
    text->fontSize = 40;
    text->characterSize = 0.1f;  // 4 units of text per 100 font pixels
    text->anchor = TextAnchor::MiddleCenter;
    text->color = kGreen;
    auto picture = read();
    int32_t lit = 0, litLeft = 0;
    for (int32_t x = 0; x < 64; ++x) {
        for (int32_t y = 0; y < 64; ++y) {
            if (picture->getPixel(x, y).g < 0.5f) continue;
            ++lit;
            // Columns 0 to 31 lie left of the anchor, which sits at the centre of the picture.
            if (x < 32) ++litLeft;
        }
    }
    EXPECT_GT(lit, 100);
    // Centred text should light both sides about equally; 0.15 allows for the letters' shapes and
    // spacing.
    EXPECT_NEAR(float(litLeft) / float(lit), 0.5f, 0.15f);

    // The layout follows the new anchor without another frame. From an upper left anchor the quads
    // extend right and down, with an allowance of 1 for overhang.
    text->anchor = TextAnchor::UpperLeft;
    const TextLayout& layout = text->layout();
    ASSERT_FALSE(layout.quads.empty());
    for (const TextQuad& q : layout.quads) {
        EXPECT_GE(q.rect.x, -1);
        EXPECT_LE(q.rect.y + q.rect.height, 1);
    }
}

TEST(Particles, ASeededBurstRepeatsItselfFallsAndEnds) {
    engine::testing::Harness harness;
    auto makeBurst = [](const std::string& name) {
        auto* burst = GameObject::create(name)->addComponent<ParticleBurst>();
        // With the random seed off, the fixed seed decides the velocities, which makes the two
        // bursts comparable.
        burst->useRandomSeed = false;
        burst->seed = 99;
        burst->count = 12;
        burst->lifetime = 0.5f;
        burst->speed = 2;
        burst->destroyWhenDone = true;
        burst->playOnAwake = false;
        return burst;
    };
    ParticleBurst* a = makeBurst("A");
    ParticleBurst* b = makeBurst("B");
    a->play();
    b->play();
    // Particles exist as soon as play() returns. This must be an assertion, as the loop below
    // indexes 12 entries.
    ASSERT_EQ(a->particleCount(), 12);
    ASSERT_EQ(b->particleCount(), 12);
    for (size_t i = 0; i < 12; ++i) {
        // Compared exactly: equal seeds must give identical velocities, not merely close ones.
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
        EXPECT_NEAR(a->particles()[i].velocity.magnitude(), 2, 1e-4f);
    }
    const float startY = a->particles()[0].velocity.y;
    a->simulate(0.1f);
    // Gravity of 9.81 over 0.1 seconds takes 0.981 off the vertical speed.
    EXPECT_NEAR(a->particles()[0].velocity.y, startY - 0.981f, 1e-4f);
    // The reference turns empty when its object is destroyed, which a raw pointer could not show.
    // Stepping 0.6 seconds outlasts the 0.5 second lifetime, after which the burst destroys its
    // object.
    Ref<GameObject> held = a->gameObject();
    harness.stepSeconds(0.6);
    EXPECT_FALSE(held);
}

TEST(Copies, ACopiedRendererGetsItsOwnMaterialOnlyWhenItAsksForOne) {
    engine::testing::Harness harness;
    GameObject* original = scenetest::makeShape(PrimitiveType::Cube, {}, kRed);
    GameObject* copy = instantiate(original);
    auto* copied = copy->getComponent<MeshRenderer>();
    // Copying alone keeps pointing at the same shared material; the call to material() below is
    // what gives the copy its own, so tinting it leaves the original red.
    EXPECT_EQ(copied->sharedMaterial, original->getComponent<MeshRenderer>()->sharedMaterial);
    copied->material()->color = kGreen;
    EXPECT_EQ(original->getComponent<MeshRenderer>()->drawMaterial().color, kRed);
    EXPECT_EQ(copied->drawMaterial().color, kGreen);
}

TEST(Copies, ACameraCopyKeepsItsSettingsAndDrawsOnTop) {
    engine::testing::Harness harness;
    Camera* main = scenetest::makeCamera("Main", {0, 0, -10});
    main->depth = 0;
    // The mask has one bit per layer: 1 selects layer 0, and 256 = 1 << 8 selects layer 8.
    main->cullingMask = 1;
    main->farClipPlane = 16526;
    GameObject* copy = instantiate(main->gameObject());
    auto* net = copy->getComponent<Camera>();
    net->clearFlags = CameraClearFlags::Depth;
    net->cullingMask = 256;
    net->depth = 1;
    // The value set on the original before copying is carried over, while settings changed on the
    // copy afterwards do not reach the original.
    EXPECT_EQ(net->farClipPlane, 16526);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    EXPECT_TRUE(net->drawsLayer(8));
    EXPECT_FALSE(net->drawsLayer(0));
    EXPECT_FALSE(main->drawsLayer(8));
}

}  // namespace

/*
 * Checks a camera's mapping between world, screen and viewport coordinates, and the choice of the
 * main camera. The parameterised fixture builds one camera from a lens description, then sends
 * points out and back and compares the view's corners with its pixel rectangle. Expected values
 * come from the lens numbers by plain trigonometry, so the camera is measured against an
 * independent calculation. The unparameterised tests build their own harness and look at ray
 * origins and at enabling, disabling and tagging cameras.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneKit.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Lens {
    const char* name;
    bool orthographic;
    // Half the view's height in world units when orthographic, otherwise the vertical field of
    // view in degrees.
    float sizeOrFov;
    Vector3 position;
    Vector3 euler;
    // In fractions of the target: {0.5, 0, 0.5, 1} on a screen 750 pixels wide starts at x = 375
    // and is 375 wide.
    Rect viewport;
    int32_t textureWidth;  // 0: the screen
    int32_t textureHeight;
};

class Projection : public ::testing::TestWithParam<Lens> {
protected:
    // Constructed before SetUp runs, so the engine is up by the time the camera is created.
    engine::testing::Harness harness;
    Camera* camera = nullptr;

    void SetUp() override {
        const Lens& lens = GetParam();
        camera = scenetest::makeCamera("Camera", lens.position, lens.euler);
        camera->orthographic = lens.orthographic;
        if (lens.orthographic) camera->orthographicSize = lens.sizeOrFov;
        else camera->fieldOfView = lens.sizeOrFov;
        camera->rect = lens.viewport;
        if (lens.textureWidth > 0) camera->targetTexture = std::make_shared<RenderTexture>(lens.textureWidth, lens.textureHeight, 16);
    }
};

TEST_P(Projection, WorldPointsComeBackFromTheScreen) {
    // Camera-space points, z being the distance ahead. Some lie outside some views, such as y = 4
    // against an orthographic half height of 3.5, so the mapping has to hold beyond the edges too.
    const Vector3 points[] = {{0, 0, 10}, {1.5f, -2, 7}, {-3, 4, 30}, {0.25f, 0.5f, 0.31f}, {2, 2, 900}};
    const Transform* t = camera->transform();
    for (const Vector3& local : points) {
        SCOPED_TRACE(::testing::Message() << "camera-space point " << local.x << "," << local.y << "," << local.z);
        const Vector3 world = t->position() + t->rotation() * local;
        const Vector3 screen = camera->worldToScreenPoint(world);
        // Screen z carries the distance along the view in world units, not a normalised depth. The
        // tolerance grows with distance beyond 1: at 900 it is 0.9.
        EXPECT_NEAR(screen.z, local.z, 1e-3f * std::max(1.0f, local.z));
        expectNear(camera->screenToWorldPoint(screen), world, 2e-3f * std::max(1.0f, local.z));
        const Vector3 viewport = camera->worldToViewportPoint(world);
        expectNear(camera->viewportToWorldPoint(viewport), world, 2e-3f * std::max(1.0f, local.z));
        // The ray through the pixel passes through the point.
        const Ray ray = camera->screenPointToRay(screen);
        const Vector3 toPoint = world - ray.origin;
        // The dot product is a distance along the ray only for a unit direction. getPoint then
        // gives the ray's nearest point to the target, which differs from it if the ray misses.
        const float along = Vector3::dot(toPoint, ray.direction);
        expectNear(ray.getPoint(along), world, 2e-3f * std::max(1.0f, local.z));
        EXPECT_GT(along, -1e-3f);
    }
}

TEST_P(Projection, TheViewsCornersAndCentreLandOnThePixelRectangle) {
    const Lens& lens = GetParam();
    const Rect pixels = camera->pixelRect();
    const Vector2 target = lens.textureWidth > 0 ? Vector2{float(lens.textureWidth), float(lens.textureHeight)}
                                                 : Vector2{float(Screen::width()), float(Screen::height())};
    EXPECT_NEAR(pixels.x, lens.viewport.x * target.x, 1e-3f);
    EXPECT_NEAR(pixels.width, lens.viewport.width * target.x, 1e-3f);
    const Transform* t = camera->transform();
    const float depth = 12;
    // Perspective height grows with depth: 60 degrees at 12 gives 12 * tan(30) = 6.93.
    // Orthographic height is the same at any depth.
    const float halfHeight = lens.orthographic ? lens.sizeOrFov : depth * std::tan(lens.sizeOrFov * 0.5f * math::Deg2Rad);
    // The aspect comes from the camera's own rectangle, not the whole target: half of a 750 x 1334
    // screen gives 375 / 1334 = 0.28.
    const float halfWidth = halfHeight * pixels.width / pixels.height;
    const Vector3 centre = camera->worldToScreenPoint(t->position() + t->rotation() * Vector3{0, 0, depth});
    expectNear(centre, {pixels.center().x, pixels.center().y, depth}, 1e-2f);
    const Vector3 topRight = camera->worldToScreenPoint(t->position() + t->rotation() * Vector3{halfWidth, halfHeight, depth});
    expectNear(topRight, {pixels.x + pixels.width, pixels.y + pixels.height, depth}, 1e-2f);
    // Viewport coordinates are relative to the camera's rectangle, so this corner is (0, 0) even
    // for the lens whose rectangle starts at (0.1, 0.2).
    const Vector3 bottomLeft = camera->worldToViewportPoint(t->position() + t->rotation() * Vector3{-halfWidth, -halfHeight, depth});
    expectNear(bottomLeft, {0, 0, depth}, 1e-4f);
}

// The lens name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lenses, Projection,
    ::testing::Values(Lens{"PerspectiveAtOrigin", false, 60, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, 0, 0},
                      Lens{"PerspectiveTurned", false, 45, {3, -2, 5}, {20, 135, 10}, {0, 0, 1, 1}, 0, 0},
                      Lens{"PerspectiveInHalfTheScreen", false, 75, {-1, 1, -10}, {0, 30, 0}, {0.5f, 0, 0.5f, 1}, 0, 0},
                      Lens{"PerspectiveIntoATexture", false, 60, {-1.1f, 43.4f, -201.5f}, {2.902f, 0, 0}, {0, 0, 1, 1}, 640, 480},
                      Lens{"OrthographicAtOrigin", true, 5, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, 0, 0},
                      Lens{"OrthographicTurned", true, 3.5f, {2, 8, 1}, {90, 0, 0}, {0.1f, 0.2f, 0.6f, 0.5f}, 0, 0},
                      Lens{"OrthographicIntoATexture", true, 10, {0, 0, 0}, {0, 180, 45}, {0, 0, 1, 1}, 300, 900}),
    [](const ::testing::TestParamInfo<Lens>& info) { return std::string(info.param.name); });

TEST(ProjectionFacts, APerspectiveRayStartsOnTheNearPlaneAndAnOrthographicRayRunsAlongTheView) {
    engine::testing::Harness harness;
    Camera* camera = scenetest::makeCamera("Camera", {0, 1, -10});
    // The middle of the 750 x 1334 screen, so the ray runs straight ahead.
    const Ray ray = camera->screenPointToRay({375, 667, 0});
    expectNear(ray.origin, {0, 1, -10 + camera->nearClipPlane}, 1e-3f);
    expectNear(ray.direction, {0, 0, 1}, 1e-4f);
    const Ray corner = camera->screenPointToRay({0, 0, 0});
    // Screen origin is the bottom left, so this ray leans left and down.
    EXPECT_LT(corner.direction.x, 0);
    EXPECT_LT(corner.direction.y, 0);

    // Takes effect on the next query, with no frame stepped in between.
    camera->orthographic = true;
    const Ray flat = camera->screenPointToRay({0, 0, 0});
    expectNear(flat.direction, {0, 0, 1}, 1e-4f);
    // The bottom edge lies one orthographicSize below the camera's height of 1.
    EXPECT_NEAR(flat.origin.y, 1 - camera->orthographicSize, 1e-3f);
}

TEST(ProjectionFacts, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    engine::testing::Harness harness;
    Camera* plain = scenetest::makeCamera("Plain", {});
    Camera* first = scenetest::makeCamera("First", {});
    Camera* second = scenetest::makeCamera("Second", {});
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);
    // A disabled component and an inactive object must both drop out of the lookup. The untagged
    // camera never stands in as main, though it still counts among all cameras.
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    EXPECT_EQ(Camera::allCameras().front(), plain);
}

}  // namespace

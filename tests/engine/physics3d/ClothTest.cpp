// The hanging net: pinned ring, sagging nodes, spheres pushing it aside.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Lets a cloth simulate and compares the world positions of its nodes before and after. Each test
// hangs a net from a hoop object, usually keeps a first copy of the vertices as the rest pose,
// steps the harness by the fixed time step and then compares node by node, so an index must mean
// the same node in both copies. Indices below the segment count are the pinned ring, and the last
// index serves as the bottom node. Gravity is global to Physics, so teardown puts the default back
// for the next test.
class ClothFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    void TearDown() override { Physics::setGravity(Physics::defaultGravity()); }
    void seconds(double s) { harness.stepSeconds(s, Runtime::fixedDeltaTime()); }
    Cloth* net(Vector3 at) {
        auto* hoop = GameObject::create("basketMain");
        hoop->transform()->setPosition(at);
        return hoop->addComponent<Cloth>();
    }
};

TEST_F(ClothFixture, PinnedRingStaysAndFollowsTheHoop) {
    Cloth* cloth = net({0, 5, 0});
    const auto rest = cloth->worldVertices();
    ASSERT_EQ(static_cast<int32_t>(rest.size()), cloth->nodeCount());
    seconds(1);
    auto now = cloth->worldVertices();
    for (int32_t i = 0; i < cloth->segments; ++i) {
        ASSERT_TRUE(cloth->isPinned(i));
        EXPECT_NEAR(Vector3::distance(now[static_cast<size_t>(i)], rest[static_cast<size_t>(i)]), 0.0f, 1e-4f);
    }
    // The hoop swings sideways; the ring goes with it and the rest of the net follows.
    cloth->transform()->setPosition({3, 5, 0});
    seconds(1);
    now = cloth->worldVertices();
    for (int32_t i = 0; i < cloth->segments; ++i) {
        EXPECT_NEAR(now[static_cast<size_t>(i)].x, rest[static_cast<size_t>(i)].x + 3, 1e-4f);
    }
    const size_t bottom = static_cast<size_t>(cloth->nodeCount() - 1);
    // The last node may still lag or swing after one second, so it has to cover only more than 2
    // of the 3 units, while the ring must match within 1e-4.
    EXPECT_GT(now[bottom].x, rest[bottom].x + 2.0f);
}

TEST_F(ClothFixture, FreeNodesSagButStayLinked) {
    Physics::setGravity({0, -50, 0});
    Cloth* cloth = net({0, 0, 0});
    const auto rest = cloth->worldVertices();
    seconds(2);
    const auto now = cloth->worldVertices();
    const size_t bottom = static_cast<size_t>(cloth->nodeCount() - 1);
    EXPECT_LT(now[bottom].y, rest[bottom].y);
    for (auto [i, j] : cloth->links()) {
        const float restLength = Vector3::distance(rest[static_cast<size_t>(i)], rest[static_cast<size_t>(j)]);
        const float length = Vector3::distance(now[static_cast<size_t>(i)], now[static_cast<size_t>(j)]);
        // A link that measured 0.2 at rest may grow to just under 0.3, even under this strong
        // gravity.
        EXPECT_LT(length, restLength * 1.5f) << i << "-" << j;
    }
    for (const Vector3& p : now) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(ClothFixture, BallSphereGivenToTheClothPushesNodesOut) {
    Cloth* cloth = net({0, 0, 0});
    auto* ball = GameObject::create("Ball");
    ball->transform()->setPosition({0, -0.6f, 0});
    auto* sphere = ball->addComponent<SphereCollider>();
    sphere->setRadius(0.9f);
    cloth->sphereColliders = {{sphere, nullptr}};
    seconds(0.5);
    for (const Vector3& p : cloth->worldVertices()) {
        EXPECT_GE(Vector3::distance(p, sphere->worldCenter()), 0.9f - 1e-3f);
    }
    // Only the spheres given count: without it the net springs back around the ball.
    cloth->sphereColliders.clear();
    seconds(1);
    bool inside = false;
    // The limit is 0.85 and not 0.9, so a node still resting where the surface held it does not
    // count as having come back. One node inside is enough.
    for (const Vector3& p : cloth->worldVertices()) inside |= Vector3::distance(p, sphere->worldCenter()) < 0.85f;
    EXPECT_TRUE(inside);
}

}  // namespace
}  // namespace engine

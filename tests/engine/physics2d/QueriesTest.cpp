// Ray casts and point queries.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

class Queries2DFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    BoxCollider2D* box(const std::string& name, Vector2 at) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(at);
        return go->addComponent<BoxCollider2D>();
    }
};

TEST_F(Queries2DFixture, RayHitsTheNearestColliderWithPointAndNormal) {
    auto* near = box("Near", {3, 0});
    box("Far", {6, 0});
    RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 2.0f));
}

TEST_F(Queries2DFixture, ZeroDirectionIsAPointQuery) {
    auto* target = box("Balloon", {3, 4});
    target->transform()->setLocalScale({2, 2, 1});
    RaycastHit2D inside = Physics2D::raycast({3.9f, 4.9f}, {0, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider, target);
    EXPECT_FLOAT_EQ(inside.distance, 0);
    EXPECT_FALSE(Physics2D::raycast({4.1f, 4}, {0, 0}));
    // A ray that starts inside its collider hits it at once.
    RaycastHit2D fromInside = Physics2D::raycast({3, 4}, {0, 1});
    EXPECT_EQ(fromInside.collider, target);
    EXPECT_FLOAT_EQ(fromInside.distance, 0);
}

TEST_F(Queries2DFixture, QueriesSeeTransformsMovedSinceTheLastStep) {
    auto* moving = box("Moving", {0, 0});
    moving->transform()->setPosition({10, 0, 0});
    EXPECT_FALSE(Physics2D::overlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}), moving);
}

TEST_F(Queries2DFixture, LayerMaskAndDisabledColliders) {
    auto* a = box("A", {2, 0});
    a->gameObject()->layer = 8;
    auto* b = box("B", {4, 0});
    EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}, 100, ~(1 << 8)).collider, b);
    EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}, 100, 1 << 8).collider, a);
    a->setEnabled(false);
    EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}).collider, b);
    b->gameObject()->setActive(false);
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
}

TEST_F(Queries2DFixture, ConcavePolygonLeavesItsNotchEmpty) {
    auto* go = GameObject::create("Rock");
    auto* polygon = go->addComponent<PolygonCollider2D>();
    // An L: the square (1,1)-(2,2) is outside it.
    polygon->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::overlapPoint({0.5f, 1.5f}), polygon);
    EXPECT_EQ(Physics2D::overlapPoint({1.5f, 0.5f}), polygon);
    EXPECT_EQ(Physics2D::overlapPoint({1.5f, 1.5f}), nullptr);
    EXPECT_TRUE(polygon->overlapPoint({0.5f, 0.5f}));
}

TEST_F(Queries2DFixture, DegenerateShapesAreSkipped) {
    auto* flat = box("Flat", {0, 0});
    flat->transform()->setLocalScale({0, 1, 1});
    auto* poly = GameObject::create("Line")->addComponent<PolygonCollider2D>();
    poly->setPoints({{0, 0}, {1, 0}, {2, 0}});
    auto* edge = GameObject::create("Dot")->addComponent<EdgeCollider2D>();
    edge->setPoints({{5, 5}, {5, 5}});
    harness.step(3, Runtime::fixedDeltaTime());
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
}

TEST_F(Queries2DFixture, BodyCollidersOnChildrenMoveWithIt) {
    auto* parent = GameObject::create("Body");
    auto* rb = parent->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    auto* child = GameObject::create("Shape", parent->transform());
    child->transform()->setLocalPosition({2, 0, 0});
    auto* shape = child->addComponent<CircleCollider2D>();
    harness.step(1, Runtime::fixedDeltaTime());
    EXPECT_EQ(shape->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::overlapPoint({2, 0}), shape);
    rb->setVelocity({0, 5});
    harness.stepSeconds(1, Runtime::fixedDeltaTime());
    EXPECT_EQ(Physics2D::overlapPoint({2, 5}), shape);
    EXPECT_NEAR(child->transform()->position().y, 5.0f, 0.05f);
}

}  // namespace
}  // namespace engine

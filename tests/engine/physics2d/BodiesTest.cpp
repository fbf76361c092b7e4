// Bodies: gravity, forces, kinematic moves, transforms moved by code, hinges, interface objects.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

class Bodies2DFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    void TearDown() override { Physics2D::setGravity(Physics2D::defaultGravity()); }
    void seconds(double s) { harness.stepSeconds(s, Runtime::fixedDeltaTime()); }
    Rigidbody2D* body(const std::string& name, Vector2 at, Transform* parent = nullptr) {
        auto* go = parent ? GameObject::createRect(name, parent) : GameObject::create(name);
        go->transform()->setPosition(at);
        auto* rb = go->addComponent<Rigidbody2D>();
        go->addComponent<CircleCollider2D>()->setRadius(0.25f);
        return rb;
    }
};

TEST_F(Bodies2DFixture, GravityIsSharedSetAndRestored) {
    auto* rb = body("B", {0, 0});
    Physics2D::setGravity({0, 0});
    seconds(1);
    EXPECT_NEAR(rb->transform()->position().y, 0.0f, 1e-4f);

    Physics2D::setGravity({-7, 3});
    seconds(1);
    EXPECT_GT(rb->transform()->position().y, 1.0f);
    EXPECT_LT(rb->transform()->position().x, -2.0f);

    Physics2D::setGravity(Physics2D::defaultGravity());
    EXPECT_EQ(Physics2D::gravity(), Physics2D::defaultGravity());
    rb->setVelocity({0, 0});
    const float before = rb->transform()->position().y;
    seconds(1);
    // About half of g in the first second.
    EXPECT_NEAR(before - rb->transform()->position().y, 4.9f, 0.3f);
}

TEST_F(Bodies2DFixture, GravityScaleMassAndImpulse) {
    Physics2D::setGravity({0, 0});
    auto* light = body("Light", {0, 0});
    auto* heavy = body("Heavy", {5, 0});
    heavy->setMass(4);
    light->addForce({2, 0}, ForceMode2D::Impulse);
    heavy->addForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(light->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-3f);

    // An angular impulse on a disc of radius 0.25 and mass 1 (inertia 1/32) turns it counter-clockwise.
    auto* wheel = body("Wheel", {20, 0});
    wheel->addTorque(1, ForceMode2D::Impulse);
    EXPECT_NEAR(wheel->angularVelocity(), 32.0f * math::Rad2Deg, 1.0f);

    Physics2D::setGravity({0, -10});
    auto* floating = body("Floating", {10, 0});
    floating->setGravityScale(0);
    seconds(0.5);
    EXPECT_NEAR(floating->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_GT(wheel->rotation(), 100.0f);
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, std::fmod(wheel->rotation(), 360.0f), 0.5f);
}

TEST_F(Bodies2DFixture, SettingsGivenBeforeTheObjectWakesTakeEffect) {
    Physics2D::setGravity({0, 0});
    auto* go = GameObject::create("Late");
    go->setActive(false);
    auto* rb = go->addComponent<Rigidbody2D>();
    go->addComponent<BoxCollider2D>();
    rb->setVelocity({3, 0});
    go->setActive(true);
    seconds(1);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 0.05f);
}

TEST_F(Bodies2DFixture, TransformMovedByCodeMovesTheBody) {
    Physics2D::setGravity({0, 0});
    auto* rb = body("Moved", {0, 0});
    rb->setVelocity({1, 0});
    seconds(0.5);
    rb->transform()->setPosition({10, 10, 0});
    seconds(0.5);
    EXPECT_NEAR(rb->transform()->position().x, 10.5f, 0.03f);
    EXPECT_NEAR(rb->transform()->position().y, 10.0f, 1e-3f);
    EXPECT_NEAR(rb->position().x, 10.5f, 0.03f);
}

TEST_F(Bodies2DFixture, StaticAndKinematicBodiesIgnoreGravity) {
    auto* still = body("Still", {0, 0});
    still->setBodyType(RigidbodyType2D::Static);
    auto* kinematic = body("Kinematic", {5, 0});
    kinematic->setIsKinematic(true);
    kinematic->setVelocity({0, 2});
    seconds(1);
    EXPECT_NEAR(still->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(kinematic->transform()->position().y, 2.0f, 0.03f);
    kinematic->movePosition({7, 0});
    seconds(0.02);
    EXPECT_NEAR(kinematic->transform()->position().x, 7.0f, 1e-3f);
}

TEST_F(Bodies2DFixture, HingeKeepsThePendulumOnItsCircle) {
    auto* pivot = body("Pivot", {0, 0});
    pivot->setBodyType(RigidbodyType2D::Kinematic);
    auto* bob = body("Bob", {2, 0});
    auto* hinge = pivot->gameObject()->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(bob);
    seconds(0.1);
    ASSERT_TRUE(hinge->isConnected());

    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        seconds(0.02);
        Vector3 p = bob->transform()->position();
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 2.0f, 0.05f);
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, -1.5f);  // it swung down

    // Without the joint the bob falls freely.
    destroyImmediate(hinge);
    seconds(1);
    EXPECT_LT(bob->transform()->position().y, -3.0f);
}

TEST_F(Bodies2DFixture, HingeToTheWorldWithLimits) {
    Physics2D::setGravity({0, 0});
    auto* door = body("Door", {0, 0});
    auto* hinge = door->gameObject()->addComponent<HingeJoint2D>();
    hinge->setAnchor({-1, 0});
    hinge->setUseLimits(true);
    hinge->setLimits({-10, 10});
    seconds(0.04);
    door->setAngularVelocity(360);
    seconds(1);
    EXPECT_LE(hinge->jointAngle(), 10.5f);
    EXPECT_GE(hinge->jointAngle(), -10.5f);
    EXPECT_NEAR(door->transform()->position().x, 0.0f, 0.1f);
}

TEST_F(Bodies2DFixture, InterfaceBodiesUseCanvasUnits) {
    // A canvas root drawn at twice its size, as a canvas scaler does on a large screen.
    auto* canvas = GameObject::createRect("Canvas");
    canvas->transform()->setLocalScale({2, 2, 1});
    canvas->transform()->setPosition({375, 667, 0});
    Physics2D::setGravity({0, -10});
    auto* rb = body("Nut", {375, 667}, canvas->transform());
    rb->setGravityScale(150);  // 1500 canvas units per second squared
    rb->addForce({0, 0}, ForceMode2D::Force);
    seconds(0.5);
    const Vector3 local = canvas->transform()->inverseTransformPoint(rb->transform()->position());
    EXPECT_NEAR(local.y, -0.5f * 1500 * 0.25f, 10.0f);
    EXPECT_NEAR(rb->velocity().y, -750.0f, 20.0f);

    rb->setGravityScale(0);
    rb->setVelocity({0, 0});
    rb->addForce({1500, 0}, ForceMode2D::Impulse);  // mass 1: 1500 canvas units per second
    EXPECT_NEAR(rb->velocity().x, 1500.0f, 1.0f);
}

}  // namespace
}  // namespace engine

// 3D bodies, contacts, triggers and ray casts.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Steps small 3D scenes and checks where bodies end up, which callbacks arrive and what rays hit.
// A Recorder sits on an object and tallies the collision and trigger callbacks sent to it, so a
// test adds it before stepping and reads it afterwards; both kinds of enter write the same last
// collider. The fixture builds boxes without a body, which stay where code puts them, and balls
// that have one and fall. Gravity is global to Physics and several tests change it, so teardown
// restores the default.
struct Recorder : Component {
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    Collider* lastOther = nullptr;
    Collision last;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        last = c;
        lastOther = c.collider;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnters;
        lastOther = other;
    }
    void OnTriggerStay(Collider*) override { ++triggerStays; }
    void OnTriggerExit(Collider*) override { ++triggerExits; }
};

class Physics3DFixture : public ::testing::Test {
protected:
    testing::Harness harness;
    void TearDown() override { Physics::setGravity(Physics::defaultGravity()); }
    void seconds(double s) { harness.stepSeconds(s, Runtime::fixedDeltaTime()); }

    // The size is the full edge length, so a default box reaches 0.5 from its centre: one placed
    // at z = 10 has its near face at 9.5.
    GameObject* box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }
    // The collider keeps its default radius, which the tests below count on being 0.5.
    GameObject* ball(Vector3 at) {
        auto* go = GameObject::create("Ball");
        go->transform()->setPosition(at);
        go->addComponent<Rigidbody>();
        go->addComponent<SphereCollider>();
        return go;
    }
};

TEST_F(Physics3DFixture, BallLandsOnFloorWithOneEnter) {
    auto* floor = box("Floor", {0, 0, 0}, {20, 1, 20});
    auto* floorLog = floor->addComponent<Recorder>();
    auto* b = ball({0, 5, 0});
    auto* ballLog = b->addComponent<Recorder>();
    seconds(3);
    // One enter per landing: a bounce that broke the contact would show up as a second enter or as
    // an exit.
    EXPECT_EQ(ballLog->enters, 1);
    EXPECT_EQ(floorLog->enters, 1);
    EXPECT_EQ(ballLog->exits, 0);
    EXPECT_GT(ballLog->stays, 5);
    EXPECT_EQ(ballLog->lastOther, floor->getComponent<Collider>());
    // Each side is told about the other one: the ball gets the floor's collider, the floor gets
    // the ball's body.
    EXPECT_EQ(floorLog->last.rigidbody, b->getComponent<Rigidbody>());
    // This has to be the speed of the impact itself. Taken after the contact was solved it would
    // be close to zero.
    EXPECT_GT(floorLog->last.relativeVelocity.magnitude(), 1.0f);
    ASSERT_FALSE(ballLog->last.contacts.empty());
    EXPECT_NEAR(ballLog->last.contacts[0].normal.y, 1.0f, 0.05f);  // from the floor towards the ball
    // The floor's top is at 0.5 and the ball's radius is 0.5, so its centre comes to rest at 1.0.
    EXPECT_NEAR(b->transform()->position().y, 1.0f, 0.06f);
}

TEST_F(Physics3DFixture, TriggerFiresForAnObjectMovedByItsTransform) {
    auto* gate = box("Gate", {5, 0, 0});
    gate->getComponent<Collider>()->setIsTrigger(true);
    auto* gateLog = gate->addComponent<Recorder>();
    auto* car = box("Car", {0, 0, 0});  // no body: code moves it
    auto* carLog = car->addComponent<Recorder>();
    // The car moves from x = 0 to 10 in steps of 0.2. Two unit boxes overlap while their centres
    // are less than 1 apart, here from x = 4.2 to 5.8, which gives about nine steps inside the
    // gate.
    for (int i = 0; i <= 50; ++i) {
        car->transform()->setPosition({0.2f * static_cast<float>(i), 0, 0});
        harness.step(1, Runtime::fixedDeltaTime());
    }
    EXPECT_EQ(gateLog->triggerEnters, 1);
    EXPECT_EQ(gateLog->triggerExits, 1);
    EXPECT_GT(gateLog->triggerStays, 3);
    EXPECT_EQ(carLog->triggerEnters, 1);
    EXPECT_EQ(carLog->lastOther, gate->getComponent<Collider>());
    // A trigger reports through the trigger callbacks alone, so no collision may be counted.
    EXPECT_EQ(gateLog->enters, 0);
}

TEST_F(Physics3DFixture, FallingBodyPassesThroughTrigger) {
    auto* checker = box("AnswerChecker", {0, 0, 0}, {3, 0.5f, 3});
    checker->getComponent<Collider>()->setIsTrigger(true);
    auto* log = checker->addComponent<Recorder>();
    auto* b = ball({0, 3, 0});
    seconds(2);
    EXPECT_EQ(log->triggerEnters, 1);
    EXPECT_EQ(log->triggerExits, 1);
    EXPECT_EQ(log->lastOther, b->getComponent<Collider>());
    // A solid box of this size would have stopped the ball with its centre at 0.75, so a height
    // below -3 proves that the trigger did not hold it.
    EXPECT_LT(b->transform()->position().y, -3.0f);
}

TEST_F(Physics3DFixture, DisabledColliderLeavesTheContactAndTheRay) {
    auto* zone = box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->getComponent<Collider>()->setIsTrigger(true);
    auto* log = zone->addComponent<Recorder>();
    auto* fish = box("Fish", {0, 0, 0});
    // Two steps, so that an enter wrongly repeated while the overlap lasts would be counted as
    // well.
    harness.step(2, Runtime::fixedDeltaTime());
    ASSERT_EQ(log->triggerEnters, 1);
    fish->getComponent<Collider>()->setEnabled(false);
    harness.step(1, Runtime::fixedDeltaTime());
    // Nothing has moved; switching the collider off is enough to end the overlap, and the next
    // step reports it.
    EXPECT_EQ(log->triggerExits, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    // The zone is a trigger, and a ray cast with default arguments still reports it.
    EXPECT_EQ(hit.collider, zone->getComponent<Collider>());
}

TEST_F(Physics3DFixture, RayHitsTheNearestColliderFromACameraRay) {
    auto* near = box("Near", {0, 0, 10});
    box("Far", {0, 0, 20});
    auto* b = ball({3, 0, 10});
    b->getComponent<Rigidbody>()->setUseGravity(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, near->getComponent<Collider>());
    // From the origin to the near face: 10 minus half the box's edge is 9.5. The normal points
    // back at the ray's start, hence z = -1.
    EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
    EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), near->transform());

    ASSERT_TRUE(Physics::raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody(), b->getComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 9.5f, 0.02f);

    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}, hit));
    // The face is 9.5 away, beyond the 5 units this ray may travel.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 5.0f));
    near->layer = 8;
    // The mask has every bit set except bit 8, so the box just moved to layer 8 is passed over and
    // the ray goes on to the one behind it.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 8)));
    EXPECT_EQ(hit.transform()->gameObject()->name, "Far");
    // Moved since the last step: the ray sees where it is now.
    near->transform()->setPosition({0, 50, 10});
    ASSERT_TRUE(Physics::raycast({0, 50, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near->getComponent<Collider>());
}

TEST_F(Physics3DFixture, GravitySwitchesKinematicAndImpulses) {
    Physics::setGravity({0, -50, 0});
    auto* fast = ball({0, 0, 0});
    auto* floating = ball({5, 0, 0});
    floating->getComponent<Rigidbody>()->setUseGravity(false);
    auto* kinematic = ball({10, 0, 0});
    kinematic->getComponent<Rigidbody>()->setIsKinematic(true);
    seconds(0.5);
    // Half of g times t squared: 0.5 * 50 * 0.25 = 6.25 downwards. The tolerance of 0.5 leaves
    // room for the error of moving in discrete steps.
    EXPECT_NEAR(fast->transform()->position().y, -0.5f * 50 * 0.25f, 0.5f);
    EXPECT_NEAR(floating->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(kinematic->transform()->position().y, 0.0f, 1e-4f);

    Physics::setGravity({0, 0, 0});
    auto* rb = fast->getComponent<Rigidbody>();
    // Clears the speed gained in the fall, so that what is read below comes from the impulse
    // alone.
    rb->setVelocity({0, 0, 0});
    rb->setMass(1000);
    rb->addForce({50, 100, 0}, ForceMode::Impulse);
    // An impulse changes velocity by its size divided by the mass, 100 / 1000 = 0.1 and 50 / 1000
    // = 0.05. No step runs in between, so the change must be visible at once.
    EXPECT_NEAR(rb->velocity().y, 0.1f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 0.05f, 1e-4f);
}

TEST_F(Physics3DFixture, FrozenAxesDoNotMove) {
    Physics::setGravity({0, -10, 0});
    auto* b = ball({0, 0, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                       RigidbodyConstraints::FreezeRotation);
    // Pushes along both frozen axes and twists the body as well, so each constraint has something
    // to hold back.
    rb->setVelocity({3, 0, 3});
    rb->addTorque({0, 0, 100}, ForceMode::Impulse);
    seconds(1);
    EXPECT_NEAR(b->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b->transform()->position().z, 0.0f, 1e-4f);
    // Y is left free: one second at 10 gives a fall of about 5, which shows that the constraints
    // did not stop the whole body.
    EXPECT_LT(b->transform()->position().y, -4.0f);
    EXPECT_NEAR(b->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(Physics3DFixture, KinematicBodyFollowsItsTransformAndPushesABall) {
    Physics::setGravity({0, 0, 0});
    auto* paddle = box("Paddle", {0, 0, 0}, {1, 4, 4});
    auto* rb = paddle->addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    auto* b = ball({2, 0, 0});
    auto* log = b->addComponent<Recorder>();
    for (int i = 0; i < 40; ++i) {
        // Paddle and ball first touch at x = 1, where the paddle's face at 1.5 meets the ball's
        // side. From then on every move pushes the ball ahead.
        paddle->transform()->setPosition({0.1f * static_cast<float>(i), 0, 0});
        harness.step(1, Runtime::fixedDeltaTime());
    }
    EXPECT_EQ(log->enters, 1);
    // The paddle ends at 3.9, so a ball just touching it would have its centre at 3.9 + 0.5 + 0.5
    // = 4.9. The lower limit allows for some overlap while it is pushed.
    EXPECT_GT(b->transform()->position().x, 4.3f);
    EXPECT_NEAR(rb->position().x, 3.9f, 1e-3f);
}

TEST_F(Physics3DFixture, BodyWithoutSolidColliderStillFlies) {
    Physics::setGravity({0, -10, 0});
    box("Floor", {0, -2, 0}, {10, 1, 10});
    auto* b = ball({0, 0, 0});
    b->getComponent<Collider>()->setEnabled(false);
    seconds(1);
    // With its collider on, the ball would have stopped at y = -1, on the floor's top at -1.5.
    EXPECT_LT(b->transform()->position().y, -4.0f);  // through the floor
    b->getComponent<Collider>()->setEnabled(true);
    RaycastHit hit;
    // The ray is cast without a step after the collider is switched on again, so it must be found
    // right away.
    EXPECT_TRUE(Physics::raycast({0, b->transform()->position().y, -5}, {0, 0, 1}, hit));
}

}  // namespace
}  // namespace engine

// Bodies falling onto floors and through triggers, and the callbacks they cause.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

struct ContactRecorder : Component {
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    Collider2D* lastOther = nullptr;
    Collision2D lastCollision;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        lastCollision = c;
        lastOther = c.collider;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++triggerEnters;
        lastOther = other;
    }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExits; }
};

class Physics2DFixture : public ::testing::Test {
protected:
    testing::Harness harness;

    void TearDown() override { Physics2D::setGravity(Physics2D::defaultGravity()); }

    GameObject* floor(float y = 0) {
        auto* go = GameObject::create("Floor");
        go->transform()->setPosition({0, y, 0});
        go->addComponent<BoxCollider2D>()->setSize({20, 1});
        return go;
    }
    GameObject* ball(Vector2 at, float radius = 0.5f) {
        auto* go = GameObject::create("Ball");
        go->transform()->setPosition(at);
        go->addComponent<Rigidbody2D>();
        go->addComponent<CircleCollider2D>()->setRadius(radius);
        return go;
    }
    void seconds(double s) { harness.stepSeconds(s, Runtime::fixedDeltaTime()); }
};

TEST_F(Physics2DFixture, BallLandsOnFloorWithOneEnterOnBothSides) {
    auto* ground = floor();
    auto* groundLog = ground->addComponent<ContactRecorder>();
    auto* b = ball({0, 5});
    auto* ballLog = b->addComponent<ContactRecorder>();

    seconds(3);

    EXPECT_EQ(ballLog->enters, 1);
    EXPECT_EQ(groundLog->enters, 1);
    EXPECT_EQ(ballLog->exits, 0);
    EXPECT_GT(ballLog->stays, 10);
    EXPECT_EQ(ballLog->triggerEnters, 0);
    EXPECT_EQ(ballLog->lastOther, ground->getComponent<Collider2D>());
    EXPECT_EQ(groundLog->lastOther, b->getComponent<Collider2D>());
    EXPECT_EQ(groundLog->lastCollision.rigidbody, b->getComponent<Rigidbody2D>());
    EXPECT_EQ(groundLog->lastCollision.otherRigidbody, nullptr);
    // Resting on the floor's top face, the ball's transform follows its body.
    EXPECT_NEAR(b->transform()->position().y, 1.0f, 0.05f);
    ASSERT_FALSE(ballLog->lastCollision.contacts.empty());
    EXPECT_NEAR(ballLog->lastCollision.contacts[0].normal.y, -1.0f, 0.01f);
    // The floor saw the ball coming down towards it.
    EXPECT_GT(groundLog->lastCollision.relativeVelocity.magnitude(), 1.0f);
}

TEST_F(Physics2DFixture, TriggerReportsEnterAndExitAndPushesNothing) {
    auto* gate = GameObject::create("Gate");
    gate->transform()->setPosition({0, 2, 0});
    auto* box = gate->addComponent<BoxCollider2D>();
    box->setSize({4, 0.5f});
    box->setIsTrigger(true);
    auto* gateLog = gate->addComponent<ContactRecorder>();
    auto* b = ball({0, 5});
    auto* ballLog = b->addComponent<ContactRecorder>();

    seconds(2);

    EXPECT_EQ(gateLog->triggerEnters, 1);
    EXPECT_EQ(gateLog->triggerExits, 1);
    EXPECT_EQ(ballLog->triggerEnters, 1);
    EXPECT_EQ(ballLog->triggerExits, 1);
    EXPECT_EQ(gateLog->enters, 0);
    EXPECT_LT(b->transform()->position().y, 0.0f);
}

TEST_F(Physics2DFixture, EdgeSwitchedFromTriggerToSolidHoldsTheNextBody) {
    auto* line = GameObject::create("Entry");
    auto* edge = line->addComponent<EdgeCollider2D>();
    edge->setPoints({{-3, 0}, {-1, 0}, {1, 0}, {3, 0}});
    edge->setIsTrigger(true);
    Physics2D::setGravity({0, 5});  // upwards: bodies rise through the line
    auto* first = ball({0, -2});
    auto* firstLog = first->addComponent<ContactRecorder>();
    seconds(1.5);
    EXPECT_GT(first->transform()->position().y, 0.5f);
    EXPECT_EQ(firstLog->triggerEnters, 1);
    EXPECT_EQ(firstLog->triggerExits, 1);

    // Points edited and the line made solid: what has passed cannot come back down.
    edge->setPoints({{-6, 0}, {6, 0}});
    edge->setIsTrigger(false);
    Physics2D::setGravity({0, -5});
    seconds(5);
    EXPECT_NEAR(first->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(firstLog->enters, 1);
}

TEST_F(Physics2DFixture, DestroyingAColliderInContactSendsExitToTheOther) {
    auto* ground = floor();
    auto* b = ball({0, 1});
    auto* ballLog = b->addComponent<ContactRecorder>();
    seconds(0.5);
    ASSERT_EQ(ballLog->enters, 1);
    destroy(ground);
    seconds(0.1);
    EXPECT_EQ(ballLog->exits, 1);
    seconds(0.5);
    EXPECT_LT(b->transform()->position().y, 0.5f);
}

TEST_F(Physics2DFixture, UnsimulatedBodyNeitherFallsNorTouches) {
    floor();
    auto* b = ball({0, 0.9f});
    auto* log = b->addComponent<ContactRecorder>();
    b->getComponent<Rigidbody2D>()->setSimulated(false);
    seconds(1);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 0.9f);
    EXPECT_EQ(log->enters, 0);
    EXPECT_FALSE(Physics2D::overlapPoint({0, 0.9f}) == b->getComponent<Collider2D>());
}

TEST_F(Physics2DFixture, ThrowingHandlerDoesNotStopOtherReceivers) {
    struct Thrower : Component {
        void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("handler failed"); }
    };
    floor();
    auto* b = ball({0, 2});
    b->addComponent<Thrower>();
    auto* log = b->addComponent<ContactRecorder>();
    seconds(1.5);
    EXPECT_EQ(log->enters, 1);
    EXPECT_TRUE(harness.logContains("handler failed"));
}

}  // namespace
}  // namespace engine

#pragma once
// The 2D physics of one scene: a world for scene objects (world units) and one for interface objects
// (canvas units), stepped once per fixed step after FixedUpdate, then the trigger and collision
// callbacks of the step. It lives as long as its scene.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;

class PhysicsScene2D {
public:
    PhysicsScene2D();
    ~PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D&) = delete;
    PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

    // The physics of the object's scene; none outside a live scene.
    static PhysicsScene2D* of(const GameObject* object);

    void step(float seconds);

    RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask);
    std::vector<Collider2D*> overlapPoint(Vector2 point, int32_t layerMask);
    int32_t bodyCount() const;

    struct Impl;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class HingeJoint2D;

    void attach(Rigidbody2D* body);
    void detach(Rigidbody2D* body);
    void attach(Collider2D* collider);
    void detach(Collider2D* collider);
    void attach(HingeJoint2D* joint);
    void detach(HingeJoint2D* joint);

    void syncBody(Rigidbody2D* body);
    void syncCollider(Collider2D* collider);
    void buildFixtures(Collider2D* collider, Rigidbody2D* owner);
    void dropFixtures(Collider2D* collider);
    void syncJoint(HingeJoint2D* joint);
    void dropJoint(HingeJoint2D* joint);
    void writeBack(Rigidbody2D* body);
    void applyMass(Rigidbody2D* body);
    void dispatchEvents();

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine

#pragma once
// The 3D physics of one scene, stepped once per fixed step after FixedUpdate, then the trigger and
// collision callbacks of the step and the cloth. It lives as long as its scene.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics3d/Collision.h"

namespace engine {

class Cloth;
class Collider;
class GameObject;
class Rigidbody;

class PhysicsScene3D {
public:
    PhysicsScene3D();
    ~PhysicsScene3D();
    PhysicsScene3D(const PhysicsScene3D&) = delete;
    PhysicsScene3D& operator=(const PhysicsScene3D&) = delete;

    // The physics of the object's scene; none outside a live scene.
    static PhysicsScene3D* of(const GameObject* object);

    void step(float seconds);
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask);

    struct Impl;

private:
    friend class Rigidbody;
    friend class Collider;
    friend class Cloth;

    void attach(Rigidbody* body);
    void detach(Rigidbody* body);
    void attach(Collider* collider);
    void detach(Collider* collider);
    void attach(Cloth* cloth);
    void detach(Cloth* cloth);

    void syncBody(Rigidbody* body);
    void rebuildBodyShape(Rigidbody* body);
    void syncCollider(Collider* collider);
    void dropCollider(Collider* collider);
    void writeBack(Rigidbody* body);
    void stepCloth(Cloth* cloth, float seconds);
    void findContacts();
    void dispatchEvents();

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine

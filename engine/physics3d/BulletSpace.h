#pragma once
// Internal to the 3D physics module: the Bullet side of a scene's physics and the conversions
// between engine and Bullet values. Only this module's sources include it.

#include <btBulletDynamicsCommon.h>
#include <BulletSoftBody/btSoftBody.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/PhysicsScene3D.h"

namespace engine {

class Collider;

namespace physics3d {

inline btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion toBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
inline btTransform pose(Vector3 position, Quaternion rotation) { return btTransform(toBullet(rotation), toBullet(position)); }

// The collider of a child of an object's compound shape.
Collider* colliderAt(const btCollisionObject* object, int index);

}  // namespace physics3d

struct PhysicsScene3D::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSoftBodyWorldInfo softInfo;

    struct BodyParts {
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> body;
        // Stands in for the shape while no solid collider is on the body, which then touches nothing.
        std::unique_ptr<btSphereShape> placeholder;
    };
    std::map<const Rigidbody*, BodyParts> parts;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Cloth*> cloths;

    enum class EventKind { Enter, Stay, Exit };
    struct Contact {
        bool trigger = false;
        Collider* a = nullptr;
        Collider* b = nullptr;
        // Both colliders and their objects stay in memory while the contact is known, so that an exit
        // can still name a collider destroyed since the last step.
        std::vector<std::shared_ptr<Object>> keep;
        std::vector<ContactPoint> points;  // normals from b towards a
        Vector3 relativeVelocity;          // a's minus b's
    };
    struct Event {
        EventKind kind;
        Contact contact;
    };
    using PairKey = std::pair<const Collider*, const Collider*>;
    std::map<PairKey, Contact> touching;
    std::vector<Event> events;
    // Velocities before the step, so that a contact made in it reports how hard it was.
    std::map<const btCollisionObject*, Vector3> velocityBefore;
    Vector3 gravity{0, -9.81f, 0};
};

}  // namespace engine

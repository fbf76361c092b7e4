#pragma once
// What a 3D collision callback receives, and what a 3D ray cast returns.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other object towards the receiver
};

struct Collision {
    Collider* collider = nullptr;   // the other object's collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Vector3 relativeVelocity;        // the receiver's velocity minus the other's, at first contact
    std::vector<ContactPoint> contacts;  // empty on exit

    GameObject* gameObject() const;
    Transform* transform() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine

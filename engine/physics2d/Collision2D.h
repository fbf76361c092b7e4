#pragma once
// What a 2D contact callback receives, and what a 2D ray cast or point query returns.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // from this object towards the other
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity;             // the other's velocity minus the receiver's, at first contact
    std::vector<ContactPoint2D> contacts;  // at the first touch; empty on stay and exit

    GameObject* gameObject() const;
    Transform* transform() const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine

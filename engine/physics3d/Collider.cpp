/*
 * Ties colliders to their scene and builds Bullet shapes with the object's scale baked in. A
 * change of trigger flag, size, radius or centre goes through shapeChanged, which has the scene
 * drop the collider and sync it again.
 */
#include "engine/physics3d/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletSpace.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    // The derived part is already gone here, so detach must not call makeShape or localCenter,
    // which are pure in Collider.
    if (_scene) _scene->detach(this);
}

void Collider::OnEnable() {
    if (auto* scene = PhysicsScene3D::of(gameObject())) scene->attach(this);
}

void Collider::OnDisable() {
    if (_scene) _scene->detach(this);
}

void Collider::shapeChanged() {
    if (_scene) {
        _scene->dropCollider(this);
        _scene->syncCollider(this);
    }
}

void Collider::setIsTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    for (Transform* t = transform(); t; t = t->parent()) {
        // An inactive object is passed over, but the search goes on to its parents.
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (auto* body = t->gameObject()->getComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

btCollisionShape* BoxCollider::makeShape(Vector3 s) const {
    Vector3 half = Vector3::scale(_size, s) * 0.5f;
    // Mirrored and flat boxes stay valid: half extents (1, -1, 0) become (1, 1, 0.0001).
    half = {std::max(std::fabs(half.x), 1e-4f), std::max(std::fabs(half.y), 1e-4f), std::max(std::fabs(half.z), 1e-4f)};
    auto* shape = new btBoxShape(physics3d::toBullet(half));
    // Small boxes keep their corners: the margin sits inside the box.
    shape->setMargin(std::min<btScalar>(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

btCollisionShape* SphereCollider::makeShape(Vector3 s) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, -2) gives 1.5.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return new btSphereShape(std::max(_radius * scale, 1e-4f));
}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform()->lossyScale();
    return _radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Vector3 SphereCollider::worldCenter() const { return transform()->transformPoint(_center); }

}  // namespace engine

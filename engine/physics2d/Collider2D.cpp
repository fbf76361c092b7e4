/*
 * Keeps a collider's settings and passes changes on to the Box2D fixtures its scene holds for it.
 * Enabling attaches it to the scene, disabling or destroying detaches it, and the setters in
 * between act on the fixtures. Without a scene they only store the value.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DSpace.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), _isTrigger(other._isTrigger), _offset(other._offset), _friction(other._friction),
      _bounciness(other._bounciness) {}

Collider2D::~Collider2D() {
    if (_scene) _scene->detach(this);
}

void Collider2D::OnEnable() {
    if (auto* scene = PhysicsScene2D::of(gameObject())) scene->attach(this);
}

void Collider2D::OnDisable() {
    if (_scene) _scene->detach(this);
}

void Collider2D::shapeChanged() {
    if (!_scene) return;
    _scene->dropFixtures(this);
    _scene->syncCollider(this);
}

void Collider2D::setIsTrigger(bool value) {
    // A rebuild ends running contacts, so setting the same value again must not cause one.
    if (_isTrigger == value) return;
    _isTrigger = value;
    shapeChanged();
}

void Collider2D::setOffset(Vector2 value) {
    _offset = value;
    shapeChanged();
}

void Collider2D::setFriction(float value) {
    _friction = value;
    for (b2Fixture* f : _fixtures) f->SetFriction(value);
}

void Collider2D::setBounciness(float value) {
    _bounciness = value;
    for (b2Fixture* f : _fixtures) f->SetRestitution(value);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    // Starts at the collider's own object; a body on an inactive object is passed over and the
    // search goes on above it.
    for (Transform* t = transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (auto* body = t->gameObject()->getComponent<Rigidbody2D>()) return body;
    }
    return nullptr;
}

bool Collider2D::overlapPoint(Vector2 point) const {
    if (_fixtures.empty()) return false;
    const auto space = physics2d::spaceOf(gameObject());
    const b2Vec2 p = space.toBox2D(Vector3(point));
    // A collider can have several fixtures; one that holds the point is enough.
    for (b2Fixture* f : _fixtures) {
        if (f->TestPoint(p)) return true;
    }
    return false;
}

}  // namespace engine

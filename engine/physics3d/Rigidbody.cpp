/*
 * Stores a body's settings and passes them to Bullet while a Bullet body exists. Enabling the
 * component attaches it to its scene's physics, which creates _body; disabling or destroying it
 * detaches it again. Setters store the value and then run applySettings, so they also work before
 * the body is attached. Velocities set without a body wait in the pending fields, while forces and
 * torques are dropped.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletSpace.h"
#include "engine/physics3d/Physics.h"

namespace engine {

using physics3d::fromBullet;
using physics3d::toBullet;

// Copies settings only. The Bullet body, the scene and pending velocities stay behind, so a copy
// gets a body of its own when it is enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), _mass(other._mass), _isKinematic(other._isKinematic), _useGravity(other._useGravity),
      _constraints(other._constraints), _drag(other._drag), _angularDrag(other._angularDrag) {}

Rigidbody::~Rigidbody() {
    // After OnDisable _scene is null, so the body isn't detached twice.
    if (_scene) _scene->detach(this);
}

void Rigidbody::OnEnable() {
    if (auto* scene = PhysicsScene3D::of(gameObject())) scene->attach(this);
}

void Rigidbody::OnDisable() {
    if (_scene) _scene->detach(this);
}

// Writes the whole set of settings again, so it can be repeated freely. PhysicsScene3D also calls
// it after a shape change, because inertia depends on the shape.
void Rigidbody::applySettings() {
    if (!_body) return;
    int flags = _body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    btVector3 inertia(0, 0, 0);
    // Mass stays 0 for a kinematic body, which tells Bullet that forces don't move it.
    btScalar mass = 0;
    if (_isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        _body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        mass = std::max(_mass, 1e-4f);
        const btCollisionShape* shape = _body->getCollisionShape();
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound && compound->getNumChildShapes() > 0) shape->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(mass, mass, mass) * 0.4f;
        // setActivationState can't leave DISABLE_DEACTIVATION, so a body that stops being
        // kinematic needs the forced call to be able to sleep again.
        if (_body->getActivationState() == DISABLE_DEACTIVATION) _body->forceActivationState(ACTIVE_TAG);
        _body->activate(true);
    }
    _body->setCollisionFlags(flags);
    _body->setMassProps(mass, inertia);
    _body->updateInertiaTensor();
    _body->setDamping(std::min(_drag, 1.0f), std::min(_angularDrag, 1.0f));
    auto factor = [&](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        // A factor of 0 freezes an axis: freezing X alone gives (0, 1, 1).
        return btVector3(hasFlag(_constraints, x) ? 0 : 1, hasFlag(_constraints, y) ? 0 : 1, hasFlag(_constraints, z) ? 0 : 1);
    };
    _body->setLinearFactor(factor(RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
    _body->setAngularFactor(factor(RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
    _body->setGravity(toBullet(_useGravity ? Physics::gravity() : Vector3{}));
    // The factors act on later forces and impulses. Speed the body already has on a newly frozen
    // axis must be taken out here.
    _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
    _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
    if (_isKinematic) {
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::setMass(float value) {
    // Zero, negative and NaN masses all fail the test and become 1e-4.
    _mass = value > 0 ? value : 1e-4f;
    applySettings();
}

void Rigidbody::setIsKinematic(bool value) {
    _isKinematic = value;
    applySettings();
}

void Rigidbody::setUseGravity(bool value) {
    _useGravity = value;
    applySettings();
}

void Rigidbody::setConstraints(RigidbodyConstraints value) {
    _constraints = value;
    applySettings();
}

void Rigidbody::setDrag(float value) {
    // Only the lower bound is applied to the stored value. A drag of 3 is kept as 3 and reaches
    // Bullet as 1.
    _drag = std::max(value, 0.0f);
    applySettings();
}

void Rigidbody::setAngularDrag(float value) {
    _angularDrag = std::max(value, 0.0f);
    applySettings();
}

Vector3 Rigidbody::velocity() const { return _body ? fromBullet(_body->getLinearVelocity()) : _pendingVelocity; }

void Rigidbody::setVelocity(Vector3 value) {
    // Kept for the next attach. While a body exists velocity() reads Bullet instead, and detach
    // overwrites this value.
    _pendingVelocity = value;
    if (!_body || _isKinematic) return;
    // Frozen axes keep still whatever velocity is given.
    _body->setLinearVelocity(toBullet(value) * _body->getLinearFactor());
    _body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _body ? fromBullet(_body->getAngularVelocity()) : _pendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(Vector3 value) {
    _pendingAngularVelocity = value;
    if (!_body || _isKinematic) return;
    _body->setAngularVelocity(toBullet(value) * _body->getAngularFactor());
    _body->activate(true);
}

Vector3 Rigidbody::position() const {
    // This is Bullet's pose, so a transform moved by code shows here only after the next sync.
    return _body ? fromBullet(_body->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (!_body || _isKinematic) return;
    const btVector3 f = toBullet(force);
    const btScalar mass = std::max(_mass, 1e-4f);
    // With mass 2 and a vector of length 10, Force accelerates by 5 and Acceleration by 10 over
    // the step, while Impulse changes the velocity by 5 and VelocityChange by 10 at once.
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(f); break;
        case ForceMode::Acceleration: _body->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: _body->applyCentralImpulse(f * mass); break;
    }
    _body->activate(true);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (!_body || _isKinematic) return;
    const btVector3 t = toBullet(torque);
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(t); break;
        case ForceMode::Impulse: _body->applyTorqueImpulse(t); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Whatever the body's inertia: the change of angular velocity is the torque given.
            const btScalar step = mode == ForceMode::Acceleration ? static_cast<btScalar>(Runtime::fixedDeltaTime()) : 1;
            const btVector3 change = t * step;
            _body->setAngularVelocity(_body->getAngularVelocity() + change * _body->getAngularFactor());
            break;
        }
    }
    _body->activate(true);
}

// Without a Bullet body the answer is false, so false doesn't mean that the body is being
// simulated.
bool Rigidbody::isSleeping() const { return _body && !_body->isActive(); }

void Rigidbody::wakeUp() {
    if (_body) _body->activate(true);
}

}  // namespace engine

/*
 * Holds a body's settings in engine units and degrees and passes them to its Box2D body, in Box2D
 * units and radians, while there is one. Enabling attaches the component to its scene; disabling
 * or destroying it detaches it. Setters store the value first, so they work without a body, and
 * applySettings then pushes the whole set. Getters of motion fall back to pending values or the
 * transform.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DSpace.h"

namespace engine {

namespace {
b2BodyType box2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
physics2d::Space spaceFor(const Component* c) { return physics2d::spaceOf(c->gameObject()); }
}  // namespace

// Copies settings only. The scene, the Box2D body, pending velocities and move target keep their
// defaults, so two components never share one b2Body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other), _bodyType(other._bodyType), _simulated(other._simulated), _mass(other._mass),
      _gravityScale(other._gravityScale), _drag(other._drag), _angularDrag(other._angularDrag),
      _freezeRotation(other._freezeRotation) {}

Rigidbody2D::~Rigidbody2D() {
    if (_scene) _scene->detach(this);
}

void Rigidbody2D::OnEnable() {
    if (auto* scene = PhysicsScene2D::of(gameObject())) scene->attach(this);
}

void Rigidbody2D::OnDisable() {
    if (_scene) _scene->detach(this);
}

void Rigidbody2D::applySettings() {
    if (!_body) return;
    // SetType and SetFixedRotation make Box2D recompute the mass from the fixtures, so applyMass
    // has to come after both or the mass set here is lost.
    if (_body->GetType() != box2DType(_bodyType)) _body->SetType(box2DType(_bodyType));
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_drag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetFixedRotation(_freezeRotation);
    if (_body->IsEnabled() != _simulated) _body->SetEnabled(_simulated);
    if (_scene) _scene->applyMass(this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    _bodyType = type;
    applySettings();
}

void Rigidbody2D::setIsKinematic(bool kinematic) {
    // False also turns a static body into a dynamic one.
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::setSimulated(bool value) {
    _simulated = value;
    applySettings();
}

void Rigidbody2D::setMass(float value) {
    // Zero, negative and NaN masses all fail the test and become 0.0001.
    _mass = value > 0 ? value : 1e-4f;
    applySettings();
}

void Rigidbody2D::setGravityScale(float value) {
    _gravityScale = value;
    applySettings();
}

void Rigidbody2D::setDrag(float value) {
    _drag = value < 0 ? 0 : value;
    applySettings();
}

void Rigidbody2D::setAngularDrag(float value) {
    _angularDrag = value < 0 ? 0 : value;
    applySettings();
}

void Rigidbody2D::setFreezeRotation(bool value) {
    _freezeRotation = value;
    applySettings();
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return _pendingVelocity;
    return spaceFor(this).vectorFromBox2D(_body->GetLinearVelocity());
}

void Rigidbody2D::setVelocity(Vector2 value) {
    _pendingVelocity = value;
    // Box2D ignores this for a static body; for others a non-zero velocity also wakes the body.
    if (_body) _body->SetLinearVelocity(spaceFor(this).vectorToBox2D(value));
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * math::Rad2Deg : _pendingAngularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    _pendingAngularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * math::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!_body) {
        // The trip to Box2D and back gives the transform's position in the same form as the body's
        // position below.
        auto space = spaceFor(this);
        return space.vectorFromBox2D(space.toBox2D(transform()->position()));
    }
    return spaceFor(this).vectorFromBox2D(_body->GetPosition());
}

float Rigidbody2D::rotation() const {
    // Both sources give radians, so one factor serves them: a quarter turn of pi/2 reads as 90.
    return (_body ? _body->GetAngle() : spaceFor(this).angleOf(transform())) * math::Rad2Deg;
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given before the body exists is dropped, not kept for later.
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    const b2Vec2 f = spaceFor(this).vectorToBox2D(force);
    // An impulse changes the velocity at once, while a force acts over the next step; true wakes a
    // sleeping body.
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(f, true);
    else _body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::addForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    const auto space = spaceFor(this);
    const b2Vec2 f = space.vectorToBox2D(force);
    // The point is in world space, not relative to the body; off the centre of mass, the push also
    // turns it.
    const b2Vec2 p = space.vectorToBox2D(position);
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulse(f, p, true);
    else _body->ApplyForce(f, p, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!_body || _bodyType != RigidbodyType2D::Dynamic) return;
    // With 100 units per metre, a torque of 20000 becomes 2.
    const float units = spaceFor(this).unitsPerMeter;
    // Torque in engine units: its lever arm and the distance it moves are both scaled.
    const float t = torque / (units * units);
    if (mode == ForceMode2D::Impulse) _body->ApplyAngularImpulse(t, true);
    else _body->ApplyTorque(t, true);
}

void Rigidbody2D::movePosition(Vector2 position) {
    // Nothing moves yet: position() still gives the old place, and a second call before the step
    // replaces the first target.
    _hasMoveTarget = true;
    _moveTarget = position;
}

bool Rigidbody2D::isAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (_body) _body->SetAwake(true);
}

}  // namespace engine

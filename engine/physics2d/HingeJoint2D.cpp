/*
 * Keeps a hinge's settings and leaves the making and destroying of its Box2D joint to the
 * PhysicsScene2D it attaches to in OnEnable. Each setter stores its value and drops any made
 * joint, so several changes between two steps cost one rebuild.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Box2DSpace.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// Copies settings only. _scene and _joint stay null, so two hinges never own the same Box2D joint.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Component(other), autoConfigureConnectedAnchor(other.autoConfigureConnectedAnchor),
      enableCollision(other.enableCollision), _connectedBody(other._connectedBody), _anchor(other._anchor),
      _connectedAnchor(other._connectedAnchor), _useLimits(other._useLimits), _limits(other._limits),
      _useMotor(other._useMotor), _motor(other._motor) {}

HingeJoint2D::~HingeJoint2D() {
    if (_scene) _scene->detach(this);
}

void HingeJoint2D::OnEnable() {
    if (auto* scene = PhysicsScene2D::of(gameObject())) scene->attach(this);
}

void HingeJoint2D::OnDisable() {
    if (_scene) _scene->detach(this);
}

void HingeJoint2D::changed() {
    // The next step makes the joint again with the new settings.
    if (_scene) _scene->dropJoint(this);
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    changed();
}

void HingeJoint2D::setAnchor(Vector2 value) {
    _anchor = value;
    changed();
}

void HingeJoint2D::setConnectedAnchor(Vector2 value) {
    _connectedAnchor = value;
    // Otherwise the value just set would be overwritten when the joint is next made.
    autoConfigureConnectedAnchor = false;
    changed();
}

void HingeJoint2D::setUseLimits(bool value) {
    _useLimits = value;
    changed();
}

void HingeJoint2D::setLimits(JointAngleLimits2D value) {
    _limits = value;
    changed();
}

void HingeJoint2D::setUseMotor(bool value) {
    _useMotor = value;
    changed();
}

void HingeJoint2D::setMotor(JointMotor2D value) {
    _motor = value;
    changed();
}

float HingeJoint2D::jointAngle() const {
    if (!_joint) return 0;
    // Box2D measures body B against body A, and this object is A: 0.5 rad there reads as about
    // -28.6 degrees here.
    return -static_cast<b2RevoluteJoint*>(_joint)->GetJointAngle() * math::Rad2Deg;
}

}  // namespace engine

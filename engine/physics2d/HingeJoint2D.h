#pragma once
// Pins the body on this object to a connected body (or to the world when none) at an anchor, about
// which both may turn. The joint is made at the next step once both bodies exist.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsScene2D;
class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 359;
};

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};

class HingeJoint2D : public Component {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return _connectedBody.get(); }
    void setConnectedBody(Rigidbody2D* body);
    // In this object's local units.
    Vector2 anchor() const { return _anchor; }
    void setAnchor(Vector2 value);
    // In the connected body's local units; worked out from the anchor while auto-configured.
    Vector2 connectedAnchor() const { return _connectedAnchor; }
    void setConnectedAnchor(Vector2 value);
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;

    bool useLimits() const { return _useLimits; }
    void setUseLimits(bool value);
    JointAngleLimits2D limits() const { return _limits; }
    void setLimits(JointAngleLimits2D value);
    bool useMotor() const { return _useMotor; }
    void setUseMotor(bool value);
    JointMotor2D motor() const { return _motor; }
    void setMotor(JointMotor2D value);

    // Degrees, of this body relative to the connected one, since the joint was made.
    float jointAngle() const;
    bool isConnected() const { return _joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene2D;
    void changed();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _useLimits = false;
    JointAngleLimits2D _limits;
    bool _useMotor = false;
    JointMotor2D _motor;

    // Runtime state, never copied.
    PhysicsScene2D* _scene = nullptr;
    b2Joint* _joint = nullptr;
    b2Body* _jointBodyA = nullptr;
    b2Body* _jointBodyB = nullptr;
};

}  // namespace engine

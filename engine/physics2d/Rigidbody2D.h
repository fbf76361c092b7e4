#pragma once
// A 2D body. Colliders on its object and its children move with it; the object's transform follows
// the body after every fixed step, and a transform moved by code moves the body before the next one.
// Settings given before the body exists (for example right after instantiate) take effect when it
// is made.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsScene2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic);
    // An unsimulated body takes no part in contacts, queries or motion.
    bool simulated() const { return _simulated; }
    void setSimulated(bool value);

    float mass() const { return _mass; }
    void setMass(float value);
    float gravityScale() const { return _gravityScale; }
    void setGravityScale(float value);
    float drag() const { return _drag; }
    void setDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float value);
    bool freezeRotation() const { return _freezeRotation; }
    void setFreezeRotation(bool value);

    Vector2 velocity() const;
    void setVelocity(Vector2 value);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    Vector2 position() const;
    float rotation() const;

    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to a place at the next step (a kinematic body gets there with the velocity needed).
    void movePosition(Vector2 position);

    bool isAwake() const;
    void wakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene2D;
    void applySettings();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;

    // Runtime state, never copied.
    PhysicsScene2D* _scene = nullptr;
    b2Body* _body = nullptr;
    Vector2 _pendingVelocity;
    float _pendingAngularVelocity = 0;
    Vector3 _writtenPosition;
    Quaternion _writtenRotation;
    bool _hasMoveTarget = false;
    Vector2 _moveTarget;
};

}  // namespace engine

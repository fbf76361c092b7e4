#pragma once
// A 3D body. Solid colliders on its object and its children move with it; the object's transform
// follows the body after every fixed step, and a transform moved by code moves the body before the
// next one. A kinematic body goes where its transform is put and pushes dynamic bodies aside.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace engine {

class PhysicsScene3D;

// Flags, combined with |.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void setMass(float value);
    bool isKinematic() const { return _isKinematic; }
    void setIsKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool value);
    RigidbodyConstraints constraints() const { return _constraints; }
    void setConstraints(RigidbodyConstraints value);
    float drag() const { return _drag; }
    void setDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float value);

    Vector3 velocity() const;
    void setVelocity(Vector3 value);
    // Radians per second about each axis.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 value);
    Vector3 position() const;

    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    bool isSleeping() const;
    void wakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene3D;
    void applySettings();

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _drag = 0;
    float _angularDrag = 0.05f;

    // Runtime state, never copied.
    PhysicsScene3D* _scene = nullptr;
    btRigidBody* _body = nullptr;
    Vector3 _pendingVelocity, _pendingAngularVelocity;
    Vector3 _writtenPosition;
    Quaternion _writtenRotation;
    bool _shapeDirty = true;
};

}  // namespace engine

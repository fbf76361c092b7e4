#pragma once
// 3D colliders. A solid collider belongs to the nearest active Rigidbody on its object or above it;
// without one it stands where its transform puts it and follows the transform. A trigger collider
// always follows its transform and reports overlaps with any other collider, whether that one is
// moved by a body or by code. Sizes are in the object's local units and scale with it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsScene3D;
class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool value);
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PhysicsScene3D;
    void shapeChanged();
    // The shape in world units, for the object's current scale.
    virtual btCollisionShape* makeShape(Vector3 lossyScale) const = 0;
    virtual Vector3 localCenter() const = 0;

private:
    bool _isTrigger = false;

    // Runtime state, never copied.
    PhysicsScene3D* _scene = nullptr;
    btCollisionObject* _object = nullptr;  // its own object, when no body carries it or it is a trigger
    btCollisionShape* _shape = nullptr;
    Rigidbody* _carrier = nullptr;         // the body whose compound holds the shape
    Vector3 _builtScale;
    Vector3 _writtenPosition;
    Quaternion _writtenRotation;
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void setCenter(Vector3 value) { _center = value; shapeChanged(); }
    Vector3 size() const { return _size; }
    void setSize(Vector3 value) { _size = value; shapeChanged(); }

protected:
    btCollisionShape* makeShape(Vector3 lossyScale) const override;
    Vector3 localCenter() const override { return _center; }

private:
    Vector3 _center;
    Vector3 _size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void setCenter(Vector3 value) { _center = value; shapeChanged(); }
    float radius() const { return _radius; }
    void setRadius(float value) { _radius = value; shapeChanged(); }
    // In world units, for the object's current scale.
    float worldRadius() const;
    Vector3 worldCenter() const;

protected:
    btCollisionShape* makeShape(Vector3 lossyScale) const override;
    Vector3 localCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine

#pragma once
// 2D colliders. A collider belongs to the nearest active Rigidbody2D on its object or above it;
// without one it stands still where its transform puts it (and follows the transform when code moves
// it). Shapes are given in the object's local units and scale with it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsScene2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // A trigger reports overlaps and pushes nothing. Switching ends the contacts of the old kind
    // (their exits are reported) and the next step starts those of the new kind.
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool value);
    Vector2 offset() const { return _offset; }
    void setOffset(Vector2 value);
    float friction() const { return _friction; }
    void setFriction(float value);
    float bounciness() const { return _bounciness; }
    void setBounciness(float value);

    Rigidbody2D* attachedRigidbody() const;
    // Whether the collider holds a point in world units.
    bool overlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PhysicsScene2D;
    // Builds the shape again with the new settings.
    void shapeChanged();

    bool _isTrigger = false;
    Vector2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;

private:
    // Runtime state, never copied.
    PhysicsScene2D* _scene = nullptr;
    b2Body* _body = nullptr;        // the body its fixtures hang on
    b2Body* _ownBody = nullptr;     // the static body made when no Rigidbody2D carries it
    std::vector<b2Fixture*> _fixtures;
    Vector3 _builtScale;
    Vector3 _ownPosition;
    Quaternion _ownRotation;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void setSize(Vector2 value) { _size = value; shapeChanged(); }
    float edgeRadius() const { return _edgeRadius; }
    void setEdgeRadius(float value) { _edgeRadius = value; shapeChanged(); }

private:
    Vector2 _size{1, 1};
    float _edgeRadius = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void setRadius(float value) { _radius = value; shapeChanged(); }

private:
    float _radius = 0.5f;
};

// Any simple polygon, convex or not.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void setPoints(std::vector<Vector2> points) { _points = std::move(points); shapeChanged(); }

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of segments through its points.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void setPoints(std::vector<Vector2> points) { _points = std::move(points); shapeChanged(); }
    int32_t pointCount() const { return static_cast<int32_t>(_points.size()); }
    float edgeRadius() const { return _edgeRadius; }
    void setEdgeRadius(float value) { _edgeRadius = value; shapeChanged(); }

private:
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
    float _edgeRadius = 0;
};

}  // namespace engine

#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy. RectTransform adds the
// anchored layout of interface objects. The world placement is kept between reads and made again
// only when the object's own fields or those of an object above it have changed since; the fields
// themselves are compared, so code that writes RectTransform's public fields directly is never
// shown a stale placement. Every write that changes a field is counted (see Watched.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Watched.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    // A copy starts outside any hierarchy; instantiate links it.
    Transform(const Transform& other)
        : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
          _localScale(other._localScale) {}

    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void setLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion localRotation() const { return _localRotation; }
    void setLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 localScale() const { return _localScale; }
    void setLocalScale(Vector3 s) { _localScale = s; }
    Vector3 localEulerAngles() const { return _localRotation.value().eulerAngles(); }
    void setLocalEulerAngles(Vector3 deg) { _localRotation = Quaternion::euler(deg); }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 deg) { setRotation(Quaternion::euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    void translate(Vector3 delta) { setPosition(position() + delta); }
    void rotate(Vector3 eulerDeg) { _localRotation = _localRotation.value() * Quaternion::euler(eulerDeg); }

    Transform* parent() const { return _parent; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool isChildOf(const Transform* other) const;
    int32_t childCount() const { return static_cast<int32_t>(_children.size()); }
    Transform* getChild(int32_t index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // A child by name, or by a path of names separated by "/"; inactive children included.
    Transform* find(const std::string& path) const;
    int32_t siblingIndex() const;
    void setSiblingIndex(int32_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }
    void detachChildren();

    // While one lives, a placement checked once is trusted for the rest of its life: for the
    // engine's passes that read many placements and write none (ray casts, drawing).
    class ReadOnlyPass {
    public:
        ReadOnlyPass();
        ~ReadOnlyPass();
        ReadOnlyPass(const ReadOnlyPass&) = delete;
        ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;

    private:
        uint64_t _outer;
    };

protected:
    friend class GameObject;
    friend class Runtime;

    // What the world placement is made of: the local fields and a RectTransform's anchoring.
    struct Local {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    };
    struct World {
        uint64_t version = 0;  // none yet; unique among every placement made
        uint64_t parentVersion = 0;  // the parent's placement this one was made from
        uint64_t checkedInPass = 0;
        Local local;
        Vector3 localPosition;  // after anchoring
        Rect rect;  // a RectTransform's rectangle; empty for a plain transform
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };

    virtual Local local() const { return {_localPosition, _localRotation, _localScale, {}, {}, {}, {}, {}}; }
    // Sets the local position and rectangle of `world` from `local` within the parent's rectangle.
    virtual void anchor(World& world, const Rect& parentRect) const;
    const World& world() const;
    Rect parentRect() const { return _parent ? _parent->world().rect : Rect{}; }

    Watched<Vector3> _localPosition;
    Watched<Quaternion> _localRotation;
    Watched<Vector3> _localScale{Vector3{1, 1, 1}};

private:
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable World _world;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Watched<Vector2> anchorMin{Vector2{0.5f, 0.5f}};
    Watched<Vector2> anchorMax{Vector2{0.5f, 0.5f}};
    Watched<Vector2> anchoredPosition{Vector2{}};
    Watched<Vector2> sizeDelta{Vector2{100, 100}};
    Watched<Vector2> pivot{Vector2{0.5f, 0.5f}};

    // The local position follows the anchored position, the anchors and the parent's rectangle.
    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    void setSizeWithCurrentAnchors(Axis axis, float size);
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

protected:
    Local local() const override;
    void anchor(World& world, const Rect& parentRect) const override;

private:
    Vector2 anchorReference(const Rect& parentRect) const;
};

}  // namespace engine

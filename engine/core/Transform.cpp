/*
 * Derives world placements from local fields on demand and caches them per transform. A read
 * climbs to the root first, then rebuilds each level whose own fields or parent version differ
 * from what its cache was made from; setters therefore just write local fields and invalidate
 * nothing. World-space setters convert through the parent into local values. RectTransform joins
 * in by overriding the local snapshot and the anchoring step, which turn anchors, pivot and size
 * into a local position and rectangle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
uint64_t g_lastPass = 0;
uint64_t g_currentPass = 0;  // none

Vector3 divide(Vector3 a, Vector3 b) {
    // A zero-scaled axis has no inverse; it yields 0 here, which keeps infinities and NaN out of
    // local values.
    auto safe = [](float n, float d) { return std::fabs(d) < 1e-12f ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform::ReadOnlyPass::ReadOnlyPass() : _outer(g_currentPass) {
    // A nested pass joins the one already open: if the outer pass is 5, the inner keeps 5 and its
    // destructor puts 5 back. The outermost restores 0, which ends the trust in checked
    // placements.
    if (!g_currentPass) g_currentPass = ++g_lastPass;
}

Transform::ReadOnlyPass::~ReadOnlyPass() { g_currentPass = _outer; }

const Transform::World& Transform::world() const {
    // Every placement made takes a new version, so a child sees any change above it, or a new parent.
    static uint64_t lastVersion = 0;
    static_assert(sizeof(Local) == 20 * sizeof(float), "compared as plain bytes");
    World& w = _world;
    // Within a pass the first read does the full check and later reads return here, without
    // climbing the parents again. A field written during the pass would go unseen by a transform
    // already checked.
    if (g_currentPass && w.checkedInPass == g_currentPass) return w;
    // The parent is brought up to date first, since its version is part of the test below. A root
    // uses 0, which no made placement carries.
    const World* above = _parent ? &_parent->world() : nullptr;
    const uint64_t parentVersion = above ? above->version : 0;
    const Local now = local();
    w.checkedInPass = g_currentPass;
    // Version 0 marks a cache never filled, which must be built even if the bytes happen to match.
    if (w.version != 0 && w.parentVersion == parentVersion && std::memcmp(&now, &w.local, sizeof now) == 0) return w;
    w.version = ++lastVersion;
    w.parentVersion = parentVersion;
    w.local = now;
    anchor(w, above ? above->rect : Rect{});
    if (above) {
        // The parent's scale applies before its rotation: with an unrotated parent at x = 10 and
        // scale 2, a local x of 3 lands at 16.
        w.position = above->position + above->rotation * Vector3::scale(above->lossyScale, w.localPosition);
        w.rotation = above->rotation * now.rotation;
        w.lossyScale = Vector3::scale(above->lossyScale, now.scale);
    } else {
        w.position = w.localPosition;
        w.rotation = now.rotation;
        w.lossyScale = now.scale;
    }
    return w;
}

void Transform::anchor(World& world, const Rect& /*parentRect*/) const {
    world.localPosition = world.local.position;
    world.rect = {};
}

Vector3 Transform::position() const { return world().position; }

void Transform::setPosition(Vector3 world) {
    // The virtual setter lets a RectTransform turn the local point into an anchored position.
    setLocalPosition(_parent ? _parent->inverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return world().rotation; }

void Transform::setRotation(Quaternion world) {
    _localRotation = _parent ? _parent->rotation().inverse() * world : world;
}

Vector3 Transform::lossyScale() const { return world().lossyScale; }

Vector3 Transform::transformPoint(Vector3 local) const {
    const World& w = world();
    return w.position + w.rotation * Vector3::scale(w.lossyScale, local);
}

Vector3 Transform::inverseTransformPoint(Vector3 point) const {
    const World& w = world();
    // Undoes transformPoint in reverse order: translation, rotation, then scale.
    return divide(w.rotation.inverse() * (point - w.position), w.lossyScale);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, on which world()
    // and root() would never end.
    if (parent == _parent || parent == this || (parent && parent->isChildOf(this))) return;
    // World values and activity must be read before the link changes, as they depend on the old
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    ++GameObject::_hierarchyVersion;
    if (parent) parent->_children.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        _localScale = parent ? divide(worldScale, parent->lossyScale()) : worldScale;
    }
    // A move under an inactive parent, or out from under one, is a change of activity.
    gameObject()->followActivity(wasActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::getChild(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::find(const std::string& path) const {
    const Transform* current = this;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (!child->gameObject()->isDestroyed() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int32_t Transform::siblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int32_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // Removal comes first, so the index counts the remaining siblings: moving A to 1 in A, B, C
    // gives B, A, C. Clamping to the reduced size lets INT32_MAX mean last.
    std::erase(siblings, this);
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++GameObject::_hierarchyVersion;
}

void Transform::detachChildren() {
    // Iterates over a copy, because setParent erases each child from _children.
    for (Transform* child : std::vector(_children)) child->setParent(nullptr, true);
}

// ---- RectTransform ----

Transform::Local RectTransform::local() const {
    return {_localPosition, _localRotation, _localScale, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot};
}

void RectTransform::anchor(World& world, const Rect& parentRect) const {
    const Local& l = world.local;
    // sizeDelta is added to the span between the anchors: a parent 800 wide with anchors 0 and 1
    // and a sizeDelta of -20 gives 780. With equal anchors the span is 0 and sizeDelta is the size
    // itself.
    const Vector2 size{parentRect.width * (l.anchorMax.x - l.anchorMin.x) + l.sizeDelta.x,
                       parentRect.height * (l.anchorMax.y - l.anchorMin.y) + l.sizeDelta.y};
    // The pivot is the local origin, so a width of 100 with pivot 0.25 starts at x = -25.
    world.rect = {-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y};
    const Vector2 at = anchorReference(parentRect) + l.anchoredPosition;
    world.localPosition = {at.x, at.y, l.position.z};
}

Rect RectTransform::rect() const { return world().rect; }

Vector2 RectTransform::anchorReference(const Rect& p) const {
    // The point of the anchor rectangle that lines up with the pivot, in the parent's space.
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {p.x + p.width * ax, p.y + p.height * ay};
}

Vector3 RectTransform::localPosition() const { return world().localPosition; }

void RectTransform::setLocalPosition(Vector3 p) {
    // Inverse of anchor(): subtracting the reference point gives the offset that leads back to p.
    // Only z is stored in _localPosition, as anchoring replaces x and y.
    anchoredPosition = Vector2{p.x, p.y} - anchorReference(parentRect());
    Vector3 position = _localPosition;
    position.z = p.z;
    _localPosition = position;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::scale(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves the lower-left corner and holds the upper-right one. With size 100, pivot 0.5 and
    // position 0, offsetMin is -50; setting -30 gives a delta of 20, size 80 and position 10, so
    // offsetMax stays 50.
    const Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vector2::scale(delta, Vector2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    // The position moves by the pivot's share of the growth, which keeps offsetMin where it was.
    anchoredPosition += Vector2::scale(delta, pivot);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect p = parentRect();
    if (axis == Axis::Horizontal) {
        // Takes away the part the anchors already supply, so the resulting width equals size
        // whatever the stretch.
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // Positions are measured to the pivot: from the right edge, inset 10, size 100 and pivot
        // 0.5 give -60, so the rectangle spans -110 to -10 from that edge.
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    auto corners = localCorners();
    for (auto& c : corners) c = transformPoint(c);
    return corners;
}

}  // namespace engine

#pragma once
// A hanging net of cloth: rings of nodes about the object's y axis, from a top ring that is pinned to
// the object (and moves with it) down to a free bottom ring, linked along and across the rings. It
// falls under gravity and is pushed aside by the sphere colliders it is given, and by nothing else.
// The net is made when the component is enabled; `rebuild` applies changed net settings.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btSoftBody;

namespace engine {

class PhysicsScene3D;
class SphereCollider;

// Either may be empty; each sphere pushes on its own (a pair does not make a capsule).
struct ClothSphereColliderPair {
    Ref<SphereCollider> first;
    Ref<SphereCollider> second;
};

class Cloth : public Component {
public:
    Cloth() = default;
    Cloth(const Cloth& other);
    ~Cloth() override;

    int32_t segments = 12;  // nodes around each ring
    int32_t rings = 5;      // rings, the pinned top ring included
    float topRadius = 1;
    float bottomRadius = 0.6f;
    float height = 1.2f;
    float stiffness = 0.9f;  // 0..1, of the links
    float damping = 0.05f;   // 0..1
    std::vector<ClothSphereColliderPair> sphereColliders;

    int32_t nodeCount() const { return segments * rings; }
    // Node k of ring r is index r * segments + k; ring 0 is pinned.
    bool isPinned(int32_t index) const { return index >= 0 && index < segments; }
    std::vector<Vector3> vertices() const;       // in the object's local space
    std::vector<Vector3> worldVertices() const;
    std::vector<std::pair<int32_t, int32_t>> links() const;

    void rebuild();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene3D;
    std::vector<Vector3> restPositions() const;  // local, before any motion

    PhysicsScene3D* _scene = nullptr;
    btSoftBody* _softBody = nullptr;
};

}  // namespace engine

/*
 * Computes the nodes and links of a ring-shaped cloth net and reads the simulated nodes back.
 * Enabling attaches the cloth to its scene, disabling or destroying it detaches it. restPositions
 * and links number nodes alike, ring by ring from the top, so a change of order in one must be
 * made in the other.
 */
#include "engine/physics3d/Cloth.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletSpace.h"
#include "engine/physics3d/Collider.h"

namespace engine {

Cloth::Cloth(const Cloth& other)
    : Component(other), segments(other.segments), rings(other.rings), topRadius(other.topRadius),
      bottomRadius(other.bottomRadius), height(other.height), stiffness(other.stiffness), damping(other.damping),
      sphereColliders(other.sphereColliders) {}

Cloth::~Cloth() {
    if (_scene) _scene->detach(this);
}

void Cloth::OnEnable() {
    if (auto* scene = PhysicsScene3D::of(gameObject())) scene->attach(this);
}

void Cloth::OnDisable() {
    if (_scene) _scene->detach(this);
}

void Cloth::rebuild() {
    if (!_scene) return;
    // Kept in a local so that attach has its target whatever detach does to _scene.
    PhysicsScene3D* scene = _scene;
    scene->detach(this);
    scene->attach(this);
}

std::vector<Vector3> Cloth::restPositions() const {
    std::vector<Vector3> out;
    // At least two rings, or the division by ringCount - 1 would be by zero.
    const int32_t ringCount = std::max(rings, 2);
    const int32_t around = std::max(segments, 3);
    for (int32_t r = 0; r < ringCount; ++r) {
        // Runs from 0 at the top to 1 at the bottom: with the default settings, ring 2 has t 0.5,
        // radius 0.8 and y -0.6.
        const float t = static_cast<float>(r) / static_cast<float>(ringCount - 1);
        const float radius = topRadius + (bottomRadius - topRadius) * t;
        for (int32_t k = 0; k < around; ++k) {
            const float a = 2 * 3.14159265358979f * static_cast<float>(k) / static_cast<float>(around);
            out.push_back({radius * std::cos(a), -height * t, radius * std::sin(a)});
        }
    }
    return out;
}

std::vector<std::pair<int32_t, int32_t>> Cloth::links() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    const int32_t ringCount = std::max(rings, 2);
    const int32_t around = std::max(segments, 3);
    for (int32_t r = 0; r < ringCount; ++r) {
        for (int32_t k = 0; k < around; ++k) {
            const int32_t i = r * around + k;
            // The modulo closes the ring: with 12 nodes around, node 23 links back to 12.
            const int32_t next = r * around + (k + 1) % around;
            if (r > 0) out.emplace_back(i, next);  // the pinned ring holds its shape anyway
            // The bottom ring has none below it, so these links would point past the last node.
            if (r + 1 < ringCount) {
                out.emplace_back(i, i + around);                          // down
                out.emplace_back(i, (r + 1) * around + (k + 1) % around);  // across, so the mesh keeps its shape
            }
        }
    }
    return out;
}

std::vector<Vector3> Cloth::worldVertices() const {
    if (!_softBody) {
        // Without a soft body the rest net is placed by the transform, so callers still get a full
        // set of vertices.
        std::vector<Vector3> out;
        for (Vector3 p : restPositions()) out.push_back(transform()->transformPoint(p));
        return out;
    }
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(_softBody->m_nodes.size()));
    for (int i = 0; i < _softBody->m_nodes.size(); ++i) out.push_back(physics3d::fromBullet(_softBody->m_nodes[i].m_x));
    return out;
}

std::vector<Vector3> Cloth::vertices() const {
    std::vector<Vector3> out = worldVertices();
    // Simulated nodes are in world space, so the object's current transform has to be undone.
    for (Vector3& p : out) p = transform()->inverseTransformPoint(p);
    return out;
}

}  // namespace engine

#pragma once
// Process-wide settings and queries of the 3D physics. Gravity is shared by every scene, so a game
// that changes it must set it back when it ends.

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics3d/Collision.h"

namespace engine {

class Physics {
public:
    static constexpr Vector3 defaultGravity() { return {0, -9.81f, 0}; }
    static Vector3 gravity();
    static void setGravity(Vector3 value);

    static constexpr int32_t allLayers = -1;

    // The first enabled collider along the ray (triggers included); false when there is none.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int32_t layerMask = allLayers);
    static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int32_t layerMask = allLayers);
};

}  // namespace engine

#pragma once
// Process-wide settings and queries of the 2D physics. Gravity is shared by every scene, so a game
// that changes it must set it back when it ends.
//
// Bodies of scene objects live in world units. Bodies on interface objects live in the units of
// their canvas (the local space of the top interface object), and their positions, velocities,
// forces and gravity are read and given in those units.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"

namespace engine {

class Physics2D {
public:
    static constexpr Vector2 defaultGravity() { return {0, -9.81f}; }
    static Vector2 gravity();
    static void setGravity(Vector2 value);

    static constexpr int32_t allLayers = -1;

    // The first collider along the ray in world units. A ray that starts inside a collider hits it at
    // distance 0; a zero direction asks only which collider holds `origin`. Triggers are hit too.
    static RaycastHit2D raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int32_t layerMask = allLayers);
    static Collider2D* overlapPoint(Vector2 point, int32_t layerMask = allLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int32_t layerMask = allLayers);
};

}  // namespace engine

#pragma once
// The side walls of the 2D physics games: an edge of four points on the object and a second one on
// `boundary_bottom`, both widened to the width the game camera shows over the game's panel, so the
// bodies stay on screen at every aspect.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class EdgeCollider2D;
}  // namespace engine

class BoundaryEdges : public engine::Component {
public:
    float currentWidth = 0;
    float currentAspect = 0;
    float updatedWidth = 0;
    float height = 0;
    engine::Ref<engine::GameObject> boundary_bottom;
    // The wall's own edge; the object's first edge when unset.
    engine::Ref<engine::EdgeCollider2D> edge;

protected:
    // The orthographic size of the camera tagged "3DGameCamera"; none without that camera.
    static bool cameraSize(float& size);
    // Width over height of the world corners 0 and 2 of the panel tagged "Main Panel"; none without it.
    static bool panelAspect(float& aspect);
    // Every point of the own edge at x = halfWidth on its positive side and -halfWidth on the other,
    // those of the bottom edge 0.1 further in.
    void fitEdges(float halfWidth);
};

#pragma once
// Draws the mesh of the MeshFilter on its object with its material: colour times the mesh's
// vertex colours, the main texture with offset and scale (repeating), shaded by the fixed scene
// light when the material is lit. Only the faces turned towards the camera are drawn.

#include "engine/scene3d/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    bool worldBounds(Vector3& centre, float& radius) const override;
    void draw(DrawList& list) override;

    // The direction the scene light shines in (down, to the right, away from the viewer).
    static Vector3 lightDirection();
};

}  // namespace engine

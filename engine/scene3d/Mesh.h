#pragma once
// Triangles over vertices with texture coordinates and optional colours, and the few authored
// shapes the scenes use. A triangle faces the viewer when its corners run counter-clockwise on
// screen. Shapes: a 1 x 1 quad in x-y facing -z, a 1-unit cube, a 10 x 10 plane in x-z facing +y,
// a sphere of diameter 1, and a cylinder of diameter 1 and height 2 along y.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Quad, Cube, Plane, Sphere, Cylinder };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty, or one per vertex
    std::vector<int32_t> triangles;

    // A sphere around the vertices, in the mesh's own space.
    Vector3 boundsCentre() const;
    float boundsRadius() const;
    void recalculateBounds();

    // Shared, never changed: copy one before editing it.
    static std::shared_ptr<Mesh> primitive(PrimitiveType type);

private:
    Vector3 _centre;
    float _radius = 0;
};

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

// An object with a MeshFilter over the shape and a MeshRenderer, named after the shape.
GameObject* createPrimitive(PrimitiveType type, Transform* parent = nullptr);

}  // namespace engine

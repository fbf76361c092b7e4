/*
 * Turns a mesh into world-space triangles for the draw list, with colour, texture coordinates and
 * light already worked into every corner. The mesh is looked up through the MeshFilter on the same
 * object at each call; without one there is nothing to draw and no bounds. worldBounds relies on
 * the sphere stored in the mesh, so that must have been recalculated since the vertices last
 * changed.
 */
#include "engine/scene3d/MeshRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/DrawList.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

namespace engine {

namespace {
// The share of its colour a face keeps when turned away from the light. At 60 degrees to the light
// the shade is 0.45 + 0.55 x 0.5 = 0.725.
constexpr float kAmbient = 0.45f;

// An uneven scale stretches a sphere into an ellipsoid, and the largest axis still encloses it.
// Signs are dropped because mirroring does not change size: (1, -3, 2) gives 3.
float largestScale(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
}  // namespace

Vector3 MeshRenderer::lightDirection() {
    static const Vector3 direction = Quaternion::euler(50, -30, 0) * Vector3{0, 0, 1};
    return direction;
}

bool MeshRenderer::worldBounds(Vector3& centre, float& radius) const {
    const auto* filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->triangles.empty()) return false;
    centre = transform()->transformPoint(filter->mesh->boundsCentre());
    radius = filter->mesh->boundsRadius() * largestScale(transform()->lossyScale());
    return true;
}

void MeshRenderer::draw(DrawList& list) {
    const auto* filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Material& material = drawMaterial();
    const Transform* t = transform();
    const Vector3 position = t->position(), scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    // A mirrored object turns its faces over; turn them back.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const Vector3 toLight = -lightDirection();

    std::vector<WorldVertex> corners;
    corners.reserve(mesh.triangles.size());
    const size_t vertexCount = mesh.vertices.size();
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        WorldVertex tri[3];
        bool valid = true;
        for (size_t k = 0; k < 3; ++k) {
            // The cast turns a negative index into a huge one, so the single comparison below
            // rejects both ends of the range, and with it the whole triangle.
            const auto index = static_cast<size_t>(mesh.triangles[i + k]);
            if (index >= vertexCount) {
                valid = false;
                break;
            }
            tri[k].position = position + rotation * Vector3::scale(scale, mesh.vertices[index]);
            // `uv` and `colors` may be shorter than `vertices`; a corner beyond their end gets
            // default coordinates or the plain material colour.
            const Vector2 uv = index < mesh.uv.size() ? mesh.uv[index] : Vector2{};
            tri[k].uv = Vector2::scale(uv, material.mainTextureScale) + material.mainTextureOffset;
            tri[k].color = index < mesh.colors.size() ? mesh.colors[index] * material.color : material.color;
        }
        if (!valid) continue;
        if (material.lit) {
            // One normal for the whole triangle, so shading is flat. It is negated because
            // counter-clockwise corners give a product pointing away from the viewer; mirroring
            // reverses that once more.
            Vector3 normal = -Vector3::cross(tri[1].position - tri[0].position, tri[2].position - tri[0].position).normalized();
            if (mirrored) normal = -normal;
            const float shade = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::dot(normal, toLight));
            for (auto& v : tri) v.color = {v.color.r * shade, v.color.g * shade, v.color.b * shade, v.color.a};
        }
        corners.insert(corners.end(), tri, tri + 3);
    }
    // Scale and offset can push coordinates outside 0 to 1, where the texture has to repeat: a
    // scale of 2 turns a uv of 1 into 2.
    const bool repeat = material.mainTexture && (material.mainTextureScale != Vector2{1, 1} || material.mainTextureOffset != Vector2{0, 0});
    list.addSortedTriangles(sortingOrder, material.mainTexture.get(), corners.data(), corners.size(),
                            mirrored ? Faces::Clockwise : Faces::CounterClockwise, repeat);
}

}  // namespace engine

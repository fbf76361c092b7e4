/*
 * Builds the primitive shapes, measures bounding spheres and makes scene objects around the
 * shapes. Flat shapes get their winding from the axes passed to addFace, while the sphere and the
 * cylinder are wound in any order and then put right by faceOutwards. Mesh::primitive builds all
 * the shapes at its first call and returns those same meshes afterwards, so objects from
 * createPrimitive share them. Bounds are stored and not worked out on demand: after a change to
 * the vertices, recalculateBounds has to run before the centre and radius fit again.
 */
#include "engine/scene3d/Mesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// A face seen from outside with `right` to the right and `up` upwards: counter-clockwise on screen.
void addFace(Mesh& m, Vector3 centre, Vector3 right, Vector3 up, int32_t columns = 1, int32_t rows = 1) {
    // Indices count from the vertices already there, so several faces can be added to one mesh,
    // each with corners and texture coordinates of its own.
    const auto base = static_cast<int32_t>(m.vertices.size());
    for (int32_t j = 0; j <= rows; ++j) {
        for (int32_t i = 0; i <= columns; ++i) {
            const float u = float(i) / float(columns), v = float(j) / float(rows);
            // `right` and `up` are half extents: u from 0 to 1 becomes -1 to 1, so a `right` of
            // length 0.5 gives a face 1 wide.
            m.vertices.push_back(centre + right * (u * 2 - 1) + up * (v * 2 - 1));
            m.uv.push_back({u, v});
        }
    }
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t i = 0; i < columns; ++i) {
            // A row holds columns + 1 vertices. With 10 columns, the cell i = 0, j = 1 has bl 11,
            // br 12, tl 22 and tr 23, counted from `base`.
            const int32_t bl = base + j * (columns + 1) + i, br = bl + 1, tl = bl + columns + 1, tr = tl + 1;
            for (int32_t k : {bl, br, tr, bl, tr, tl}) m.triangles.push_back(k);
        }
    }
}

// For shapes around the origin: turns every triangle to face away from the centre and drops
// triangles without area (at the poles).
void faceOutwards(Mesh& m) {
    std::vector<int32_t> kept;
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        int32_t a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        const Vector3 pa = m.vertices[size_t(a)], pb = m.vertices[size_t(b)], pc = m.vertices[size_t(c)];
        // The quad shows the sign: its first triangle has edges (1, 0, 0) and (1, 1, 0), whose
        // product (0, 0, 1) points away from a viewer on the -z side.
        const Vector3 n = Vector3::cross(pb - pa, pc - pa);
        // The product's length is twice the area. The limit is above zero because rounding in sin
        // and cos leaves corners at a pole slightly apart.
        if (n.magnitude() < 1e-9f) continue;
        // Facing the viewer means the cross product points away from the viewer, into the shape.
        if (Vector3::dot(n, (pa + pb + pc) / 3) > 0) std::swap(b, c);
        for (int32_t k : {a, b, c}) kept.push_back(k);
    }
    m.triangles = std::move(kept);
}

std::shared_ptr<Mesh> makeQuad() {
    auto m = std::make_shared<Mesh>();
    addFace(*m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return m;
}

std::shared_ptr<Mesh> makeCube() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    // On each face cross(right, up) has to point into the cube, or the face would be wound inside
    // out. For the +x face (0, 0, 1) x (0, 1, 0) gives (-1, 0, 0).
    addFace(*m, {0, 0, -h}, {h, 0, 0}, {0, h, 0});
    addFace(*m, {0, 0, h}, {-h, 0, 0}, {0, h, 0});
    addFace(*m, {h, 0, 0}, {0, 0, h}, {0, h, 0});
    addFace(*m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0});
    addFace(*m, {0, h, 0}, {h, 0, 0}, {0, 0, h});
    addFace(*m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h});
    return m;
}

std::shared_ptr<Mesh> makePlane() {
    auto m = std::make_shared<Mesh>();
    addFace(*m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, 10, 10);
    return m;
}

std::shared_ptr<Mesh> makeSphere() {
    auto m = std::make_shared<Mesh>();
    const int32_t columns = 24, rows = 16;
    for (int32_t j = 0; j <= rows; ++j) {
        const float lat = -kPi / 2 + kPi * float(j) / float(rows);
        // The last column repeats the positions of the first with u = 1 instead of 0; with shared
        // vertices the last strip would run the texture backwards across its whole width.
        for (int32_t i = 0; i <= columns; ++i) {
            const float lon = 2 * kPi * float(i) / float(columns);
            m->vertices.push_back(Vector3{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)} * 0.5f);
            m->uv.push_back({float(i) / float(columns), float(j) / float(rows)});
        }
    }
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t i = 0; i < columns; ++i) {
            const int32_t a = j * (columns + 1) + i, b = a + 1, c = a + columns + 1, d = c + 1;
            for (int32_t k : {a, b, d, a, d, c}) m->triangles.push_back(k);
        }
    }
    faceOutwards(*m);
    return m;
}

std::shared_ptr<Mesh> makeCylinder() {
    auto m = std::make_shared<Mesh>();
    const int32_t sides = 24;
    for (int32_t i = 0; i <= sides; ++i) {
        const float a = 2 * kPi * float(i) / float(sides);
        const float x = std::cos(a) * 0.5f, z = std::sin(a) * 0.5f;
        m->vertices.push_back({x, -1, z});
        m->uv.push_back({float(i) / float(sides), 0});
        m->vertices.push_back({x, 1, z});
        m->uv.push_back({float(i) / float(sides), 1});
    }
    for (int32_t i = 0; i < sides; ++i) {
        // Vertices lie in pairs, bottom then top: side 2 joins the pair 4, 5 to the pair 6, 7.
        const int32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        for (int32_t k : {a, c, d, a, d, b}) m->triangles.push_back(k);
    }
    for (float y : {-1.0f, 1.0f}) {
        // The caps have vertices of their own, since their texture coordinates form a disc around
        // (0.5, 0.5) while those of the side form a strip.
        const auto centre = static_cast<int32_t>(m->vertices.size());
        m->vertices.push_back({0, y, 0});
        m->uv.push_back({0.5f, 0.5f});
        for (int32_t i = 0; i <= sides; ++i) {
            const float a = 2 * kPi * float(i) / float(sides);
            m->vertices.push_back({std::cos(a) * 0.5f, y, std::sin(a) * 0.5f});
            m->uv.push_back({0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int32_t i = 0; i < sides; ++i) {
            for (int32_t k : {centre, centre + 1 + i, centre + 2 + i}) m->triangles.push_back(k);
        }
    }
    faceOutwards(*m);
    return m;
}

}  // namespace

Vector3 Mesh::boundsCentre() const { return _centre; }
float Mesh::boundsRadius() const { return _radius; }

// Takes the middle of the bounding box, then the distance to the farthest vertex. For the cube
// that is the origin and about 0.866, the square root of 0.75. An empty mesh gets a zero sphere.
void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        _centre = {};
        _radius = 0;
        return;
    }
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    _centre = (lo + hi) / 2;
    _radius = 0;
    for (const Vector3& v : vertices) _radius = std::max(_radius, Vector3::distance(v, _centre));
}

std::shared_ptr<Mesh> Mesh::primitive(PrimitiveType type) {
    // The enum value is the index into this array, and `names` follows the same order, so a new
    // PrimitiveType needs its entry at the same place in both and a higher count in the loop
    // below.
    static const std::shared_ptr<Mesh> shapes[] = {makeQuad(), makeCube(), makePlane(), makeSphere(), makeCylinder()};
    static const char* names[] = {"Quad", "Cube", "Plane", "Sphere", "Cylinder"};
    // Initialising this static runs the loop once, after the shapes above exist.
    static const bool named = [] {
        for (size_t i = 0; i < 5; ++i) {
            shapes[i]->name = names[i];
            shapes[i]->recalculateBounds();
        }
        return true;
    }();
    (void)named;
    return shapes[static_cast<size_t>(type)];
}

GameObject* createPrimitive(PrimitiveType type, Transform* parent) {
    auto mesh = Mesh::primitive(type);
    GameObject* go = GameObject::create(mesh->name, parent);
    // The filter holds the shared shape and no copy, so an edit through it would show on every
    // object made from that shape.
    go->addComponent<MeshFilter>()->mesh = mesh;
    go->addComponent<MeshRenderer>();
    return go;
}

}  // namespace engine

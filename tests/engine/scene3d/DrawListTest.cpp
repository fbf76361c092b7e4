#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene3d/DrawList.h"

using namespace engine;

namespace {

// A camera at the origin looking along +z, 60 degrees high, onto a 100 x 100 view.
CameraView view() {
    CameraView v;
    v.rotation = Quaternion::identity();
    v.fieldOfView = 60;
    v.nearClipPlane = 0.3f;
    v.farClipPlane = 1000;
    v.pixelRect = {0, 0, 100, 100};
    return v;
}

// A small triangle around a point, facing the camera.
std::vector<WorldVertex> triangleAt(Vector3 at) {
    return {{at + Vector3{-0.5f, -0.5f, 0}, Color::white(), {}},
            {at + Vector3{0.5f, -0.5f, 0}, Color::white(), {}},
            {at + Vector3{0, 0.5f, 0}, Color::white(), {}}};
}

// At ten units the view is about 11.5 units across; the triangles turn counter-clockwise on screen.
TEST(DrawListCulling, TrianglesWhollyOutsideTheViewOrTurnedAwayAreLeftOutAndThoseReachingIntoItKept) {
    struct Case {
        std::string where;
        Vector3 at;
        Faces faces;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"in the middle", {0, 0, 10}, Faces::CounterClockwise, true},
        {"in the middle, either face kept", {0, 0, 10}, Faces::Both, true},
        {"in the middle, turned away", {0, 0, 10}, Faces::Clockwise, false},
        {"across the right edge", {5.8f, 0, 10}, Faces::Both, true},
        {"across the near plane", {0, 0, 0.3f}, Faces::Both, true},
        {"right of the view", {8, 0, 10}, Faces::Both, false},
        {"left of the view", {-8, 0, 10}, Faces::Both, false},
        {"above the view", {0, 8, 10}, Faces::Both, false},
        {"below the view", {0, -8, 10}, Faces::Both, false},
        {"behind the camera", {0, 0, -10}, Faces::Both, false},
        {"beyond the far plane", {0, 0, 1200}, Faces::Both, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        DrawList list(view());
        list.beginItem(0, 10);
        const auto corners = triangleAt(c.at);
        list.addTriangles(nullptr, corners.data(), corners.size(), c.faces);
        EXPECT_EQ(list.vertexCount() > 0, c.kept);
    }
}

// A quad tiled five times each way: a texture that repeats by itself draws it as its two triangles;
// one that does not is cut at every cell, two triangles a cell at least.
TEST(DrawListRepeat, OnlyATextureThatDoesNotRepeatByItselfIsCutIntoCells) {
    for (TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
        SCOPED_TRACE(wrap == TextureWrapMode::Repeat ? "repeating" : "clamped");
        Texture picture(4, 4);
        picture.wrapMode = wrap;
        const WorldVertex bl{{-1, -1, 10}, Color::white(), {0, 0}}, br{{1, -1, 10}, Color::white(), {5, 0}};
        const WorldVertex tr{{1, 1, 10}, Color::white(), {5, 5}}, tl{{-1, 1, 10}, Color::white(), {0, 5}};
        const WorldVertex quad[6] = {bl, br, tr, bl, tr, tl};
        DrawList list(view());
        list.beginItem(0, 10);
        list.addTriangles(&picture, quad, 6, Faces::Both, true);
        if (wrap == TextureWrapMode::Repeat) {
            EXPECT_EQ(list.vertexCount(), 6u);
        } else {
            EXPECT_GE(list.vertexCount(), 25u * 2 * 3);
        }
    }
}

}  // namespace

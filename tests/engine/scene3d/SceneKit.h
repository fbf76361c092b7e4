/*
 * Creates cameras and flat-coloured primitives in the current scene and compares single pixels
 * with an expected colour. A harness must already be alive when the builders run, and gtest.h must
 * be included before this header because expectColor uses its macros.
 */
#pragma once
// Small builders for 3D tests on the 750 x 1334 headless surface.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"

namespace scenetest {

// With no angles given the camera looks along +z; settings beyond the transform keep their
// defaults.
inline engine::Camera* makeCamera(const std::string& name, engine::Vector3 position, engine::Vector3 euler = {}) {
    auto* go = engine::GameObject::create(name);
    go->transform()->setPosition(position);
    go->transform()->setEulerAngles(euler);
    return go->addComponent<engine::Camera>();
}

// A shape of one flat colour, unshaded.
inline engine::GameObject* makeShape(engine::PrimitiveType type, engine::Vector3 position, engine::Color color,
                                      engine::Vector3 scale = {1, 1, 1}) {
    auto* go = engine::createPrimitive(type);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    // Asks for the object's own material, so colouring this shape does not recolour others that
    // share one.
    auto* material = go->getComponent<engine::MeshRenderer>()->material();
    material->color = color;
    // Without lighting, a drawn pixel can be compared directly with the given colour.
    material->lit = false;
    return go;
}

// Alpha is not compared. The default tolerance of 0.03 is between 7 and 8 steps of an 8-bit
// channel.
inline void expectColor(const engine::Texture& picture, int32_t x, int32_t y, engine::Color expected, float tolerance = 0.03f) {
    const engine::Color c = picture.getPixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y << " is " << c.r << "," << c.g << "," << c.b);
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
}

}  // namespace scenetest

#pragma once
// Taps on a 3D game scene: the scene is drawn by the camera tagged "3DGameCamera" into a texture
// shown over the panel tagged "Main Panel", so a pointer on that panel becomes a point of the
// texture (scaled by the texture's size over the panel's size on screen) and the camera's ray.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace SceneTap {

engine::Camera* gameCamera();
// Gives the camera a render texture as large as the engine's content area (16-bit depth) and shows
// it on the raw image "SceneView" of the screen named `screenName`.
void showScene(const std::string& screenName);
// The camera's ray through the pointer at `pointer` (pixels of the screen, y up); none without the
// camera or the panel.
std::optional<engine::Ray> rayAt(engine::Vector2 pointer);
// The object of the first 3D collider on that ray, or none.
engine::GameObject* pick3D(engine::Vector2 pointer);
// The pointer went down this frame (a touch or the left mouse button), and where.
std::optional<engine::Vector2> pointerDown();
std::optional<engine::Vector2> pointerUp();

}  // namespace SceneTap

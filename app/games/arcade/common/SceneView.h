#pragma once
// The 3D view of an arcade game: its camera (tagged "3DGameCamera") draws into a texture as large as
// the engine's content area, shown by the raw image of the game's 2D screen, and pointer positions
// over that image become points of the camera's texture for picking.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace SceneView {

engine::Camera* camera();
// A new render texture (16-bit depth) for the camera and the raw image on the screen `screenName`.
void attach(const std::string& screenName);
// The pointer (surface pixels) as a screen point of the camera: its offset in the panel tagged
// "Main Panel" scaled by the texture's size over the panel's size on screen, so taps land right at
// every canvas scale. False when there is no camera or panel.
bool toCameraPoint(engine::Vector2 pointer, engine::Vector3& point);
// The first collider on the camera's ray under the pointer, or none.
engine::Collider* pick(engine::Vector2 pointer);

}  // namespace SceneView

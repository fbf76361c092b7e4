#pragma once
// Taps on a game's 3D scene, which the learner sees through the picture its camera draws over the
// canvas panel tagged "Main Panel".

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {
class GameObject;
}

namespace ArcadeTap {

// A touch that went down this frame, or else a press of the primary mouse button; its position in
// screen pixels.
bool pressed(engine::Vector2& at);
// A touch, alone on the screen, that lifted this frame, or else a release of the primary mouse
// button; its position in screen pixels.
bool released(engine::Vector2& at);
// The camera ray through the screen point; false when the panel or camera is missing.
bool ray(engine::Vector2 screenPoint, engine::Ray& out);
// The object of the first 2D collider along the camera ray through the screen point (a straight-on
// view asks which collider holds the point).
engine::GameObject* pick2D(engine::Vector2 screenPoint);
// The object of the first 3D collider under the screen point, through the camera tagged
// "3DGameCamera", among the layers of `layerMask`; none when the ray hits nothing or the panel or camera is missing.
engine::GameObject* pick(engine::Vector2 screenPoint, int32_t layerMask = -1);
// The screen point where a world position shows (the inverse of `pick`'s mapping), for tests and
// hints.
engine::Vector2 screenPointOf(engine::Vector3 world);

}  // namespace ArcadeTap

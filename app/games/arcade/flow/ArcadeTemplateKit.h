#pragma once
// The parts that the arcade games' templates share: the canvas screen that shows the game's 3D
// scene under the top bar and the description panel, a picture standing in the scene, and a
// sound that plays when its copy is made.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace ArcadeTemplateKit {

// The screen "name" with the raw image "SceneView", the top bar and "DescriptionPanel"; inactive
// until the caller has put the game's components on it and shows it.
engine::GameObject* screen(const std::string& name);
engine::GameObject* sprite(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> picture,
                           engine::Vector3 position, engine::Color colour, int32_t order);
engine::GameObject* sound(const std::string& name, const std::string& clip);
// A sound placed for one play: its copy goes once the clip has played.
engine::GameObject* oneShotSound(const std::string& name, const std::string& clip);

}  // namespace ArcadeTemplateKit

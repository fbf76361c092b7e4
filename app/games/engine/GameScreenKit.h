#pragma once
// The parts that every game's 2D screen shares, laid out with the app's style: the top bar with
// the pause button and the session bar "GE-Timer", and the description panel with its prompt,
// target word and picture. The arcade games build their screens with the same parts.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace GameScreenKit {

inline constexpr float topBarHeight = 120;
inline constexpr float descriptionHeight = 220;

// A screen root stretched over its parent, inactive while it is built (a template builder shows it).
engine::GameObject* makeScreen(const std::string& name);
// The pause button "PauseButton" (top left; with `bindPause` it opens "Templates/GameEngine/Pause"
// itself) and the session bar.
engine::GameObject* addTopBar(engine::GameObject* screen, bool bindPause = true);
// "DescriptionPanel" under the top bar: "Text" (the prompt), "Text (1)" (the word) and "Icon".
engine::GameObject* addDescriptionPanel(engine::GameObject* screen, float height = descriptionHeight);
// The area below the description panel, for the game's own pieces.
engine::GameObject* addPlayArea(engine::GameObject* screen, const std::string& name, float top);
// A raw image filling `parent`, for a 3D scene rendered into a texture.
engine::RawImage* addSceneView(engine::GameObject* parent, const std::string& name);

// Anchors with offsets, in reference units.
void anchor(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 offsetMin,
            engine::Vector2 offsetMax);

}  // namespace GameScreenKit

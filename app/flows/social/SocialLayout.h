#pragma once
// Layout helpers of the social screens' builders, on top of the look in app/ui/Style.h.

#include <memory>
#include <string>

#include "app/ui/Style.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
class TextComponent;

namespace social {

engine::GameObject* makeRect(const std::string& name, engine::Transform* parent);
// Anchors in the parent's rectangle with edge offsets.
engine::RectTransform* anchor(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                              engine::Vector2 offsetMin = {0, 0}, engine::Vector2 offsetMax = {0, 0});
// `Style::makeLabel` as the app's language-aware text widget.
TextComponent* makeText(const std::string& name, engine::Transform* parent, const std::string& text,
                        int32_t size = Style::bodySize, engine::Color colour = engine::Color::black(), bool bold = false,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Image* makeImage(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                         engine::Color colour);
// An icon glyph as a sprite, white on transparent, for images whose picture code swaps.
std::shared_ptr<engine::Sprite> glyphSprite(char32_t codePoint);
// A full-screen canvas with the event system, as every scene has.
engine::GameObject* makeSceneCanvas();
// Text colours of the look.
engine::Color headingColour();
engine::Color bodyColour();

}  // namespace social

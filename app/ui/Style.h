#pragma once
// The app's one look: named colours of the colour table, the font table's type, a few sizes on the
// 750 x 1334 reference, the rounded-rectangle sprite, and makers for the styled controls that every
// builder uses instead of numbers of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "app/data/ColourDataDefs.h"
#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Style {

// Type sizes and spacing, in reference units.
inline constexpr int32_t titleSize = 40;
inline constexpr int32_t bodySize = 28;
inline constexpr int32_t captionSize = 22;
inline constexpr float lineSpacing = 1.3f;
inline constexpr float cornerRadius = 24;
inline constexpr float margin = 32;
inline constexpr float gap = 16;
inline constexpr float touchTarget = 88;
inline constexpr float iconSize = 56;

// The glyphs of the icon font.
namespace Icon {
inline constexpr char32_t home = 0xE88A;
inline constexpr char32_t person = 0xE7FD;
inline constexpr char32_t settings = 0xE8B8;
inline constexpr char32_t camera = 0xE412;
inline constexpr char32_t translate = 0xE8E2;
inline constexpr char32_t bolt = 0xEA0B;
inline constexpr char32_t back = 0xE5C4;
inline constexpr char32_t close = 0xE5CD;
inline constexpr char32_t play = 0xE037;
inline constexpr char32_t microphone = 0xE029;
inline constexpr char32_t check = 0xE5CA;
inline constexpr char32_t refresh = 0xE5D5;
inline constexpr char32_t star = 0xE838;
inline constexpr char32_t lock = 0xE897;
inline constexpr char32_t info = 0xE88E;
inline constexpr char32_t warning = 0xE002;
inline constexpr char32_t wifiOff = 0xE648;
inline constexpr char32_t volume = 0xE050;
}  // namespace Icon

// A colour of the live colour table by its field: `Style::colour(&ColourDataDefs::appBlue)`.
// A non-negative `alpha` replaces the table's alpha.
engine::Color colour(Colour32 ColourDataDefs::*name, float alpha = -1);

// Font resources of the font table's defaults, and the icon font.
std::shared_ptr<engine::Font> boldFont();
std::shared_ptr<engine::Font> regularFont();
std::shared_ptr<engine::Font> iconFont();
std::string glyph(char32_t codePoint);

// The white rounded rectangle with `cornerRadius` corners, sliced; made once and shared.
std::shared_ptr<engine::Sprite> roundedSprite();
// The white filled circle (spinners, dots, transitions).
std::shared_ptr<engine::Sprite> circleSprite();

// Anchors the rectangle to its parent's edges with `inset` all round.
void stretch(engine::RectTransform* rect, float inset = 0);
// Anchored at one point with a fixed size.
void place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

// A rounded panel (sliced image of `fill`) stretched over its parent.
engine::Image* makePanel(const std::string& name, engine::Transform* parent, engine::Color fill);
// A plain full-size rectangle, such as a dimming backdrop.
engine::Image* makeBackdrop(const std::string& name, engine::Transform* parent, engine::Color fill);
// A label stretched over its parent; wraps, with the app's line spacing.
engine::Text* makeLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                        int32_t size = bodySize, engine::Color colour = engine::Color::black(), bool bold = false,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An icon glyph centred in its parent.
engine::Text* makeIcon(const std::string& name, engine::Transform* parent, char32_t codePoint, float size,
                       engine::Color colour);
// A rounded button, `touchTarget` tall, with a bold centred label child "Text"; its target graphic is
// the rounded image. Size and place it with `place` or a layout group.
engine::Button* makeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Color fill, engine::Color textColour = engine::Color::white());

}  // namespace Style

/*
 * Supplies the shared look: colours and fonts read from the data tables, two sprites painted in
 * code, and makers that assemble controls from them. The sprites are white masks, so the Image
 * that shows one gives it its colour. The makers create a child object, set its rectangle and then
 * add the graphic; makeButton also calls makeLabel for its caption. Colours and fonts are looked
 * up when a control is made, so the data tables must be loaded by then, and controls already built
 * don't follow a later change.
 */
#include "app/ui/Style.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataDefsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Style {

namespace {

// Drawn at twice the reference resolution so corners stay smooth on large screens.
constexpr float kTexelsPerUnit = 2;

// White, with alpha from the pixel's coverage of a disc of `radius` around `centre` (one texel of
// soft edge against aliasing).
engine::Color discCoverage(float x, float y, engine::Vector2 centre, float radius) {
    const float distance = std::hypot(x - centre.x, y - centre.y);
    // With a radius of 48, a pixel centre 47.5 away is opaque, one at 48 has alpha 0.5 and one at
    // 48.5 is clear.
    const float alpha = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
    return {1, 1, 1, alpha};
}

std::shared_ptr<engine::Sprite> makeRoundedSprite() {
    const int32_t radius = static_cast<int32_t>(cornerRadius * kTexelsPerUnit);
    // A corner radius of 24 gives 48 texels and a side of 100. The 4 extra texels form the middle
    // strip that slicing stretches between the two borders.
    const int32_t side = radius * 2 + 4;
    auto texture = std::make_shared<engine::Texture>(side, side);
    texture->name = "StyleRounded";
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the inner rectangle whose rounding makes the corners.
            const float cx = std::clamp(px, float(radius), float(side - radius));
            // Clamping gives the straight sides full cover and rounds just the corners. Pixel
            // (0.5, 50.5) measures from (48, 50.5), a distance of 47.5, and is opaque; pixel (0.5,
            // 0.5) measures from (48, 48), about 67 away, and is clear.
            const float cy = std::clamp(py, float(radius), float(side - radius));
            texture->setPixel(x, y, discCoverage(px, py, {cx, cy}, float(radius)));
        }
    }
    texture->apply();
    const float border = float(radius);
    // The doubled pixels per unit make up for the doubled texels, so the 48-texel border stands
    // for a 24-unit corner. The border must equal the radius, or slicing would stretch part of the
    // curve.
    auto sprite = engine::Sprite::create(texture, {0, 0, float(side), float(side)}, {0.5f, 0.5f},
                                         100.0f * kTexelsPerUnit, {border, border, border, border});
    sprite->name = "StyleRounded";
    return sprite;
}

std::shared_ptr<engine::Sprite> makeCircleSprite() {
    const int32_t side = 128;
    auto texture = std::make_shared<engine::Texture>(side, side);
    texture->name = "StyleCircle";
    const float half = side / 2.0f;
    for (int32_t y = 0; y < side; ++y) {
        // The radius is 63 in a half-width of 64, which leaves room for the soft edge; a full 64
        // would cut it off flat at the four sides.
        for (int32_t x = 0; x < side; ++x) texture->setPixel(x, y, discCoverage(x + 0.5f, y + 0.5f, {half, half}, half - 1));
    }
    texture->apply();
    auto sprite = engine::Sprite::create(texture);
    sprite->name = "StyleCircle";
    return sprite;
}

std::shared_ptr<engine::Font> fontNamed(const std::string& name) {
    return engine::Resources::load<engine::Font>("Fonts/" + name);
}

engine::GameObject* child(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::createRect(name, parent);
}

}  // namespace

engine::Color colour(Colour32 ColourDataDefs::*name, float alpha) {
    engine::Color c = (DataDefsManager::instance().colourDefs.*name).toColor();
    // Zero counts as a given alpha and makes the colour fully transparent; a negative value keeps
    // the table's own.
    if (alpha >= 0) c.a = alpha;
    return c;
}

std::shared_ptr<engine::Font> boldFont() { return fontNamed(DataDefsManager::instance().fontDefs.defaultBoldFontName); }
std::shared_ptr<engine::Font> regularFont() {
    return fontNamed(DataDefsManager::instance().fontDefs.defaultRegularFontName);
}
std::shared_ptr<engine::Font> iconFont() { return fontNamed("MaterialIcons-Regular"); }

std::string glyph(char32_t codePoint) {
    std::string out;
    engine::text::Utf16::appendCodePoint(out, codePoint);
    return out;
}

std::shared_ptr<engine::Sprite> roundedSprite() {
    // Painted on the first call and then kept for the life of the program. Callers share this one
    // object, so a change made to it shows in every control that uses it.
    static const std::shared_ptr<engine::Sprite> sprite = makeRoundedSprite();
    return sprite;
}

std::shared_ptr<engine::Sprite> circleSprite() {
    static const std::shared_ptr<engine::Sprite> sprite = makeCircleSprite();
    return sprite;
}

void stretch(engine::RectTransform* rect, float inset) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    // With the anchors on the parent's edges, sizeDelta is the difference from the parent's size:
    // an inset of 8 gives -16, so a parent 100 wide leaves 84. The margins come out equal when the
    // pivot is centred.
    rect->sizeDelta = {-2 * inset, -2 * inset};
}

void place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    // Both anchors sit on one point, so sizeDelta is the size itself and doesn't follow the
    // parent.
    rect->sizeDelta = size;
}

engine::Image* makePanel(const std::string& name, engine::Transform* parent, engine::Color fill) {
    engine::GameObject* object = child(name, parent);
    stretch(object->rectTransform());
    auto* image = object->addComponent<engine::Image>();
    image->sprite = roundedSprite();
    // Slicing keeps the corners at their own size however large the panel is; a simple image would
    // stretch them.
    image->type = engine::ImageType::Sliced;
    image->color = fill;
    return image;
}

engine::Image* makeBackdrop(const std::string& name, engine::Transform* parent, engine::Color fill) {
    engine::GameObject* object = child(name, parent);
    stretch(object->rectTransform());
    auto* image = object->addComponent<engine::Image>();
    // No sprite is set, so the fill has square corners and reaches the parent's edges.
    image->color = fill;
    return image;
}

engine::Text* makeLabel(const std::string& name, engine::Transform* parent, const std::string& text, int32_t size,
                        engine::Color colour, bool bold, engine::TextAnchor alignment) {
    engine::GameObject* object = child(name, parent);
    stretch(object->rectTransform());
    auto* label = object->addComponent<engine::Text>();
    label->font = bold ? boldFont() : regularFont();
    label->fontSize = size;
    label->lineSpacing = lineSpacing;
    label->alignment = alignment;
    label->color = colour;
    // The text takes no touches, so a press on a caption reaches the control beneath it.
    label->raycastTarget = false;
    label->setText(text);
    return label;
}

engine::Text* makeIcon(const std::string& name, engine::Transform* parent, char32_t codePoint, float size,
                       engine::Color colour) {
    engine::GameObject* object = child(name, parent);
    stretch(object->rectTransform());
    auto* icon = object->addComponent<engine::Text>();
    icon->font = iconFont();
    // The fraction is dropped, so 56.9 becomes 56.
    icon->fontSize = static_cast<int32_t>(size);
    icon->alignment = engine::TextAnchor::MiddleCenter;
    // Overflow both ways keeps the glyph visible when its parent is smaller than the font size.
    icon->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    icon->verticalOverflow = engine::VerticalWrapMode::Overflow;
    icon->color = colour;
    icon->raycastTarget = false;
    icon->setText(glyph(codePoint));
    return icon;
}

engine::Button* makeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Color fill, engine::Color textColour) {
    engine::GameObject* object = child(name, parent);
    // This sets a starting size and leaves the anchors alone, unlike the stretched makers, so the
    // caller still has to position the button.
    object->rectTransform()->sizeDelta = {320, touchTarget};
    auto* image = object->addComponent<engine::Image>();
    image->sprite = roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = fill;
    auto* button = object->addComponent<engine::Button>();
    // The button shows its pressed and disabled states on this image, while the caption keeps its
    // colour.
    button->targetGraphic = image;
    makeLabel("Text", object->transform(), label, bodySize, textColour, true);
    return button;
}

}  // namespace Style

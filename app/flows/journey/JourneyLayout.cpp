/*
 * Supplies the building blocks from which the journey's screens are put together in code. Objects
 * are made as children of a given parent and then positioned through anchors: a band hugs the top
 * or bottom edge, while texts and scroll views first stretch over the whole parent and can be
 * narrowed afterwards. Columns and preferred heights let a layout group decide the rest.
 * ShowOnlyWithSprite works at run time instead, switching between a picture and its placeholder
 * every frame.
 */
#include "app/flows/journey/JourneyLayout.h"

#include "app/ui/TextComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

// Checked every frame, so a sprite or texture that arrives late, or is taken away, is picked up
// without any notification. If the object has both kinds of image, one of them with content is
// enough to hide the placeholder.
void ShowOnlyWithSprite::LateUpdate() {
    bool shown = false;
    if (auto* image = gameObject()->getComponent<engine::Image>()) {
        image->setEnabled(image->sprite != nullptr);
        shown = shown || image->sprite != nullptr;
    }
    if (auto* raw = gameObject()->getComponent<engine::RawImage>()) {
        raw->setEnabled(raw->texture != nullptr);
        shown = shown || raw->texture != nullptr;
    }
    if (placeholder) placeholder->setActive(!shown);
}

namespace JourneyLayout {

engine::Color colour(Colour32 ColourDataDefs::*name, float alpha) { return Style::colour(name, alpha); }

engine::GameObject* child(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::createRect(name, parent);
}

void topBand(engine::RectTransform* rect, float top, float height, float inset) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // Upwards is positive, so a distance from the top edge has to be negated.
    rect->anchoredPosition = {0, -top};
    // The anchors already span the parent's width, so sizeDelta.x is a difference from that width.
    // On a parent 750 wide an inset of 20 gives -40, a band 710 wide with 20 free on each side.
    rect->sizeDelta = {-2 * inset, height};
}

void bottomBand(engine::RectTransform* rect, float bottom, float height, float inset) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, bottom};
    rect->sizeDelta = {-2 * inset, height};
}

TextComponent* makeText(const std::string& name, engine::Transform* parent, const std::string& text, int32_t size,
                        engine::Color colour, bool bold, engine::TextAnchor alignment) {
    engine::GameObject* object = child(name, parent);
    Style::stretch(object->rectTransform());
    auto* label = object->addComponent<TextComponent>();
    label->font = bold ? Style::boldFont() : Style::regularFont();
    label->fontSize = size;
    label->lineSpacing = Style::lineSpacing;
    label->alignment = alignment;
    label->color = colour;
    // Labels often lie on top of a button; not being a raycast target leaves the tap to what is
    // beneath them.
    label->raycastTarget = false;
    label->setText(text);
    return label;
}

// Minimum and preferred height are set alike, so a crowded layout cannot squeeze the object below
// it. A negative width, the default, leaves the width settings untouched. An existing layout
// element is reused, so a second call simply replaces the height.
void prefer(engine::GameObject* object, float height, float width) {
    auto* element = object->getComponent<engine::LayoutElement>();
    if (!element) element = object->addComponent<engine::LayoutElement>();
    element->preferredHeightValue = height;
    element->minHeightValue = height;
    if (width >= 0) element->preferredWidthValue = width;
}

engine::VerticalLayoutGroup* makeColumn(engine::GameObject* object, float spacing, int32_t padding) {
    auto* column = object->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->padding = {padding, padding, padding, padding};
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandWidth = true;
    // Rows keep their own preferred heights; with expansion on, a short list would spread its rows
    // over the spare space.
    column->childForceExpandHeight = false;
    return column;
}

engine::ScrollRect* makeVerticalScroll(const std::string& name, engine::Transform* parent, engine::GameObject*& content,
                                       float spacing, float padding) {
    engine::GameObject* view = child(name, parent);
    Style::stretch(view->rectTransform());
    view->addComponent<engine::RectMask2D>();
    // A drag or the wheel anywhere over the list reaches it, its margins and the gaps between rows included.
    view->addComponent<engine::Image>()->color = colour(&ColourDataDefs::invisible);
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    content = child("Content", view->transform());
    auto* rect = content->rectTransform();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    // The pivot at the top edge makes the content grow downwards as the fitter adds height, so the
    // first row stays where it is.
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    makeColumn(content, spacing, static_cast<int32_t>(padding));
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = view->rectTransform();
    return scroll;
}

// Builds a new texture by multiplying each pixel with the fill, which leaves the shared rounded
// sprite unchanged. A white pixel of alpha 0.5 with a fill of (0.2, 0.4, 0.8, 1) becomes (0.2,
// 0.4, 0.8, 0.5), so soft edges survive. The border is carried over so that slicing still works.
// Without a base texture the base itself is returned, untinted.
std::shared_ptr<engine::Sprite> tintedRoundedSprite(engine::Color fill) {
    auto base = Style::roundedSprite();
    if (!base || !base->texture()) return base;
    const auto& source = *base->texture();
    auto texture = std::make_shared<engine::Texture>(source.width(), source.height());
    auto pixels = source.getPixels();
    for (auto& pixel : pixels) pixel = engine::Color{pixel.r * fill.r, pixel.g * fill.g, pixel.b * fill.b, pixel.a * fill.a};
    texture->setPixels(pixels);
    texture->apply();
    return engine::Sprite::create(texture, base->rect(), base->pivot(), base->pixelsPerUnit(), base->border());
}

engine::GameObject* makePlaceholder(engine::Transform* parent, char32_t glyph, float size) {
    engine::GameObject* disc = child("Placeholder", parent);
    Style::stretch(disc->rectTransform());
    auto* image = disc->addComponent<engine::Image>();
    image->sprite = Style::circleSprite();
    image->preserveAspect = true;
    // The disc lies where a picture or button may take taps, so it must not catch them itself.
    image->raycastTarget = false;
    image->color = colour(&ColourDataDefs::footerBarLightBlue);
    Style::makeIcon("Glyph", disc->transform(), glyph, size, colour(&ColourDataDefs::appBlue));
    return disc;
}

}  // namespace JourneyLayout

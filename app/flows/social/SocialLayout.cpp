/*
 * Builds the basic pieces the social screens are made of: rectangles, language-aware labels,
 * images, icon sprites and the scene canvas. `makeText` and `makeImage` both start from `makeRect`
 * and stretch the result over its parent, so a caller that wants another place calls `anchor`
 * afterwards. Glyph sprites are kept in a map shared by all callers.
 */
#include "app/flows/social/SocialLayout.h"

#include <map>

#include "app/data/ColourDataDefs.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace social {

engine::GameObject* makeRect(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::createRect(name, parent);
}

engine::RectTransform* anchor(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                              engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    // Anchors are fractions of the parent and offsets are distances from them. Anchors {0, 1} and
    // {1, 1} with offsets {0, -120} and {0, 0} give a full-width strip, 120 high, along the
    // parent's top edge.
    auto* rect = object->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->setOffsetMin(offsetMin);
    rect->setOffsetMax(offsetMax);
    return rect;
}

TextComponent* makeText(const std::string& name, engine::Transform* parent, const std::string& text, int32_t size,
                        engine::Color colour, bool bold, engine::TextAnchor alignment) {
    engine::GameObject* object = makeRect(name, parent);
    Style::stretch(object->rectTransform());
    auto* label = object->addComponent<TextComponent>();
    label->font = bold ? Style::boldFont() : Style::regularFont();
    label->fontSize = size;
    label->lineSpacing = Style::lineSpacing;
    label->alignment = alignment;
    // A right-aligned value column stays on the right for every language.
    label->keepAlignment = alignment == engine::TextAnchor::UpperRight || alignment == engine::TextAnchor::MiddleRight ||
                           alignment == engine::TextAnchor::LowerRight;
    label->color = colour;
    // Labels let touches through, so one lying on a button does not take its press.
    label->raycastTarget = false;
    label->setText(text);
    return label;
}

engine::Image* makeImage(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                         engine::Color colour) {
    engine::GameObject* object = makeRect(name, parent);
    Style::stretch(object->rectTransform());
    auto* image = object->addComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = colour;
    image->preserveAspect = true;
    return image;
}

std::shared_ptr<engine::Sprite> glyphSprite(char32_t codePoint) {
    // Lives as long as the program and shares one sprite per code point among all callers, so
    // changing a returned sprite changes it for each of them.
    static std::map<char32_t, std::shared_ptr<engine::Sprite>> made;
    if (auto found = made.find(codePoint); found != made.end()) return found->second;
    std::shared_ptr<engine::Sprite> sprite;
    auto font = Style::iconFont();
    if (font && font->valid()) {
        if (engine::Texture* glyph = font->glyphTexture(codePoint, 96)) {
            // The glyph is copied into a texture of its own, so the sprite does not hold on to the
            // one the font handed out.
            auto copy = std::make_shared<engine::Texture>(glyph->width(), glyph->height());
            copy->setPixels(glyph->getPixels());
            copy->apply();
            sprite = engine::Sprite::create(copy);
        }
    }
    // A null result is stored too, and later calls for that glyph return null without asking the
    // font again.
    made[codePoint] = sprite;
    return sprite;
}

engine::GameObject* makeSceneCanvas() {
    auto* go = engine::GameObject::createRect("Canvas");
    auto* canvas = go->addComponent<engine::Canvas>();
    go->addComponent<engine::CanvasScaler>();
    // An event system is added only when none is current, so that input is not handled twice.
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    canvas->fitToScreen();
    return go;
}

engine::Color headingColour() { return Style::colour(&ColourDataDefs::appHeaderGrey); }
engine::Color bodyColour() { return Style::colour(&ColourDataDefs::appGrey); }

}  // namespace social

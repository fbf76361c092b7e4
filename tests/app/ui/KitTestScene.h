#pragma once
// Builders for the kit's tests: a screen canvas on the 750 x 1334 headless surface and labelled keys.

#include <string>

#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kittest {

inline engine::GameObject* makeCanvas() {
    auto* go = engine::GameObject::createRect("Canvas");
    auto* canvas = go->addComponent<engine::Canvas>();
    go->addComponent<engine::CanvasScaler>();
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    canvas->fitToScreen();
    return go;
}

inline engine::RectTransform* placeAt(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                      engine::Vector2 size = {0, 0}, engine::Vector2 position = {0, 0}) {
    auto* rect = go->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return rect;
}

// A key named after its symbol: a label child when `labelled`, else an icon image as its first child.
inline engine::GameObject* makeKey(const std::string& symbol, engine::Transform* parent, bool labelled) {
    auto* key = engine::GameObject::createRect(symbol, parent);
    auto* image = key->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    key->addComponent<engine::Button>()->targetGraphic = image;
    if (labelled) {
        auto* label = Style::makeLabel("Text", key->transform(), symbol, Style::bodySize);
        label->setText(symbol);
    } else {
        auto* icon = engine::GameObject::createRect("Icon", key->transform());
        icon->addComponent<engine::Image>();
    }
    return key;
}

}  // namespace kittest

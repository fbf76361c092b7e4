#pragma once
// Small builders for interface tests: a screen canvas on the 750 x 1334 headless surface (one
// canvas unit is one pixel) and rectangles placed by their bottom-left corner.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace uitest {

inline engine::GameObject* makeCanvas(const std::string& name = "Canvas", int32_t sortingOrder = 0) {
    auto* go = engine::GameObject::createRect(name);
    auto* canvas = go->addComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->addComponent<engine::CanvasScaler>();
    if (!engine::EventSystem::current()) engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    canvas->fitToScreen();
    return go;
}

// A rectangle anchored at its parent's bottom-left corner.
inline engine::RectTransform* place(engine::GameObject* go, engine::Rect at) {
    auto* rect = go->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {at.x, at.y};
    rect->sizeDelta = {at.width, at.height};
    return rect;
}

inline engine::GameObject* makeRect(const std::string& name, engine::Transform* parent, engine::Rect at) {
    auto* go = engine::GameObject::createRect(name, parent);
    place(go, at);
    return go;
}

inline engine::Image* makeImage(const std::string& name, engine::Transform* parent, engine::Rect at, engine::Color color) {
    auto* image = makeRect(name, parent, at)->addComponent<engine::Image>();
    image->color = color;
    return image;
}

// A round picture: opaque inside the circle, transparent outside.
inline std::shared_ptr<engine::Sprite> discSprite(int32_t size) {
    auto texture = std::make_shared<engine::Texture>(size, size);
    const float r = size / 2.0f;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            texture->setPixel(x, y, dx * dx + dy * dy <= r * r ? engine::Color::white() : engine::Color{1, 1, 1, 0});
        }
    }
    texture->apply();
    return engine::Sprite::create(texture);
}

}  // namespace uitest

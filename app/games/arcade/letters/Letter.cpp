/*
 * Fades a TextMesh label in: Awake hides it, the first Update shows it at alpha 0, and later ones
 * raise the alpha with frame time until the label is opaque and `alphaing` is cleared.
 */
#include "app/games/arcade/letters/Letter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/TextMesh.h"

namespace {
constexpr float kAlphaPerSecond = 880;
}

void Letter::Awake() {
    auto* text = gameObject()->getComponent<engine::TextMesh>();
    if (!text) return;
    text->sortingOrder = 2;
    text->setEnabled(false);
}

void Letter::Update() {
    auto* text = gameObject()->getComponent<engine::TextMesh>();
    if (!text) return;
    if (!_shown) {
        // The first frame after creation shows the label fully transparent; the fade starts after it.
        _shown = true;
        text->setEnabled(true);
        text->color = {1, 1, 1, 0};
        return;
    }
    if (!alphaing) return;
    timer += kAlphaPerSecond * static_cast<float>(engine::Time::deltaTime());
    if (timer > 255) {
        alphaing = false;
        text->color = engine::Color::white();
        return;
    }
    // The timer is at most 255 here, so the remainder changes nothing; a timer of 127.5 is cut to
    // 127 and gives an alpha of about 0.5.
    text->color = {1, 1, 1, static_cast<float>(static_cast<int32_t>(timer) % 256) / 255.0f};
}

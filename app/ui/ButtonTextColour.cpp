/*
 * The label's colour is polled from the button's `interactable` flag on each update, while the
 * reveal toggle touches its objects only when it is called.
 */
#include "app/ui/ButtonTextColour.h"

#include "engine/core/GameObject.h"

void ButtonTextColour::Start() {
    button = getComponentInParent<engine::Button>();
    text = getComponent<engine::Text>();
}

void ButtonTextColour::Update() {
    if (!button || !text) return;
    text->color = button->interactable ? activeColor : inactiveColor;
}

void ButtonRevealToggle::Toggle() {
    // `revealed` starts false, so the first call shows the reveal set.
    revealed = !revealed;
    for (auto& object : onRevealObjects) {
        if (object) object->setActive(revealed);
    }
    for (auto& object : onHideObjects) {
        if (object) object->setActive(!revealed);
    }
}

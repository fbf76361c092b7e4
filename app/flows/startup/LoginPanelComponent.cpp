/*
 * Slides the panel up or down by its own height and switches its screens. showPanel acts only when
 * the wanted state differs from _isShowing, so a repeated call does not shift the panel twice. The
 * two email methods raise the panel, activate their screen by index and turn the others off. Awake
 * has to run first, because showPanel returns at once without the cached rect.
 */
#include "app/flows/startup/LoginPanelComponent.h"

#include "engine/tween/Tween.h"

void LoginPanelComponent::Awake() {
    _rect = rectTransform();
    _isShowing = false;
}

void LoginPanelComponent::showPanel(bool show) {
    engine::RectTransform* rect = _rect.get();
    if (!rect || show == _isShowing) return;
    _isShowing = show;
    const float height = rect->rect().height;
    // The target is relative to where the panel stands: at rest at -900 with a height of 600,
    // showing moves it to -300.
    const float y = transform()->localPosition().y;
    if (show) {
        engine::Tweens::moveLocalY(transform(), y + height, 0.75).setEase("spring");
    } else {
        engine::Tweens::moveLocalY(transform(), y - height, 0.75).setEase("easeOutExpo");
    }
}

void LoginPanelComponent::showEmailSignUp() {
    showPanel(true);
    if (!screens.empty() && screens[0]) screens[0]->setActive(true);
    _hideOtherScreens(0);
}

void LoginPanelComponent::showEmailLogin() {
    showPanel(true);
    if (screens.size() > 1 && screens[1]) screens[1]->setActive(true);
    _hideOtherScreens(1);
}

void LoginPanelComponent::_hideOtherScreens(int32_t current) {
    for (size_t i = 0; i < screens.size(); ++i) {
        if (static_cast<int32_t>(i) != current && screens[i]) screens[i]->setActive(false);
    }
}

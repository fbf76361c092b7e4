/*
 * Finds the scroll view on its own object and tweens its content to bring a chosen screen into
 * view.
 */
#include "app/flows/startup/LoginScreenSwipeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void LoginScreenSwipeComponent::Awake() { _scrollRect = getComponent<engine::ScrollRect>(); }

void LoginScreenSwipeComponent::scrollTo(int32_t screenIndex) {
    if (screenIndex < 0 || screenIndex >= static_cast<int32_t>(screens.size())) return;
    engine::ScrollRect* scroll = _scrollRect.get();
    engine::RectTransform* screen = screens[static_cast<size_t>(screenIndex)].get();
    if (!scroll || !scroll->content || !screen) return;
    scroll->stopMovement();
    // The content moves opposite to the screen: one at local x 750 needs the content at -750.
    // Scrolling was stopped first, as leftover speed would pull against the tween.
    engine::Tweens::moveLocalX(scroll->content.get(), -screen->localPosition().x, slideSeconds).setEase("easeInOutQuad");
}

void LoginScreenSwipeComponent::lockScrollRect() {
    if (!_scrollRect) _scrollRect = getComponent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->setEnabled(false);
}

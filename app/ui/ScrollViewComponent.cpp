/*
 * Sets a list's scroll speed, fades a group by scrolled distance and scrolls a new list to its
 * top, in three independent components. The first settles a base speed in Start and, where the
 * wheel boost applies, switches between it and the boost in Update. The fade is driven by its
 * caller, while the scroll to the top runs once and removes its component.
 */
#include "app/ui/ScrollViewComponent.h"

#include <algorithm>

#include "app/services/GameSettingsManager.h"
#include "app/ui/ExclusiveObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kDesktopSensitivity = 15;
constexpr float kWheelBoostSensitivity = 80;

}  // namespace

bool ScrollViewComponent::wheelBoostApplies() {
    // Only web and desktop builds scroll with a wheel; this is a mobile build.
    return GameSettingsManager::instance().isWebGL() ||
           ExclusiveObject::GetCurrentMode() == ExclusiveObject::Mode::Desktop;
}

void ScrollViewComponent::Start() {
    _scrollView = getComponent<engine::ScrollRect>();
    if (wheelBoostApplies()) scrollSensitivity = kDesktopSensitivity;
    if (_scrollView) _scrollView->scrollSensitivity = scrollSensitivity;
    // Stored after the desktop override, so Update returns to 15 there and not to the field's
    // original value.
    previousSpeed = scrollSensitivity;
}

void ScrollViewComponent::Update() {
    if (!wheelBoostApplies()) return;
    // The boost holds only for frames in which the wheel moves, no key goes down and nothing
    // touches the screen.
    const bool wheelOnly = engine::Input::mouseScrollDelta() != engine::Vector2{} && !engine::Input::anyKeyDown() &&
                           engine::Input::touchCount() == 0;
    scrollSensitivity = wheelOnly ? kWheelBoostSensitivity : previousSpeed;
    if (_scrollView && _scrollView->scrollSensitivity != scrollSensitivity) {
        _scrollView->scrollSensitivity = scrollSensitivity;
    }
}

void ScrollViewFadeOutGroup::UpdateFade(engine::ScrollRect* scroll) {
    auto* group = getComponent<engine::CanvasGroup>();
    if (!scroll || !group) return;
    const float contentHeight = scroll->content ? scroll->content->rect().height : 0;
    // The normalized position is 1 at the top, so content 1000 high at 0.8 counts as scrolled by
    // 200; a fadeRange of 100 to 300 then gives an alpha of 0.5.
    const float scrolled = (1 - scroll->verticalNormalizedPosition()) * contentHeight;
    float faded = 0;
    // Equal ends would divide by zero; the group then stays opaque.
    if (fadeRange.x != fadeRange.y) faded = std::clamp((scrolled - fadeRange.x) / (fadeRange.y - fadeRange.x), 0.0f, 1.0f);
    group->alpha = 1 - faded;
}

void ResetScrollView::Start() { startStep(_scrollToTop()); }

engine::Step ResetScrollView::_scrollToTop() {
    // Two frame ends pass first, so that content built in the starting frame is there before the
    // position is set.
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    if (auto* scroll = getComponent<engine::ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
    // Removes this component, not its object, even if no scroll view was found.
    engine::destroy(this);
}

/*
 * Slides full-screen panels in and out and remembers which one is active. Both versions of
 * GoToScreen pass the index on to the swipe components first, then move the old panel out and the
 * new one in through the shared slide and jump. One tween is kept per screen index, so a new move
 * can cancel the one before it. The linear version leaves its slide-in to a coroutine that checks
 * the active index again before it moves anything.
 */
#include "app/ui/ScreenControllerComponent.h"

#include "app/ui/Style.h"
#include "app/ui/SwipeComponent.h"
#include "engine/core/GameObject.h"

namespace {

// The tweening library's default curve for the screens' slides.
constexpr const char* kSlideCurve = "easeOutExpo";

}  // namespace

// Null stands both for an index outside the list, such as the initial -1 of _activeScreen, and for
// an empty entry, so callers need only one check.
engine::RectTransform* ScreenControllerBase::screenAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Screens.size())) return nullptr;
    return Screens[static_cast<size_t>(index)].get();
}

void ScreenControllerBase::toggleScreens(bool show) {
    for (auto& screen : Screens) {
        if (screen) screen->gameObject()->setActive(show);
    }
}

void ScreenControllerBase::showMatchingScreens(int32_t index) {
    for (auto& screen : Screens) {
        if (!screen) continue;
        if (auto* swipe = screen->gameObject()->getComponent<SwipeComponent>()) swipe->GoToScreen(index);
    }
}

void ScreenControllerBase::slide(int32_t index, engine::Vector3 to, double duration, double delay) {
    auto* screen = screenAt(index);
    if (!screen) return;
    // Screens is a public list that can grow at any time, so the tween list catches up here;
    // screenAt has already checked the index.
    if (_slides.size() < Screens.size()) _slides.resize(Screens.size());
    auto& running = _slides[static_cast<size_t>(index)];
    // Without this, two tweens would write the position of the same screen.
    running.cancel();
    running = engine::Tweens::moveLocal(screen, to, duration).setEase(kSlideCurve).setDelay(delay).setOwner(this);
}

void ScreenControllerBase::jump(int32_t index, engine::Vector3 to) {
    auto* screen = screenAt(index);
    if (!screen) return;
    // A slide still running would overwrite the position set below.
    if (static_cast<size_t>(index) < _slides.size()) _slides[static_cast<size_t>(index)].cancel();
    screen->setLocalPosition(to);
}

void ScreenControllerComponent::GoToScreen(int32_t index) {
    // Comes before the early return, so the swipe components hear of the index even when no panel
    // here has to move.
    showMatchingScreens(index);
    if (index == _activeScreen || !screenAt(index)) return;
    if (auto* current = screenAt(_activeScreen)) {
        const float width = current->rect().width;
        // Screens 0 and 1 leave to the left, later ones to the right: at a width of 1080, screen 1
        // goes to x = -1080 and screen 2 to x = 1080.
        slide(_activeScreen, {_activeScreen <= 1 ? -width : width, 0, 0}, 0.5);
    }
    slide(index, {0, 0, 0}, 0.4);
    _activeScreen = index;
}

void LinearScreenControllerComponent::GoToScreen(int32_t index) {
    showMatchingScreens(index);
    if (index == _activeScreen || !screenAt(index)) return;
    if (auto* current = screenAt(_activeScreen)) {
        slide(_activeScreen, {-current->rect().width, 0, 0}, 0.25);
        auto* next = screenAt(index);
        // First among its siblings and one width to the right is the starting point for _slideIn.
        // With no current screen this is skipped, and the new one slides in from wherever it
        // stands.
        next->setAsFirstSibling();
        jump(index, {next->rect().width, 0, 0});
    }
    // The coroutine waits for three frame ends before it compares the index, so the assignment
    // below is in place by then.
    startStep(_slideIn(index));
    _activeScreen = index;
}

engine::Step LinearScreenControllerComponent::_slideIn(int32_t index) {
    for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
    // A screen left again before its slide began stays out: sliding it in now would lay it over the
    // screen that followed it.
    if (index != _activeScreen) co_return;
    // Looked up only after the wait, since the list may have changed in the meantime.
    auto* screen = screenAt(index);
    if (!screen) co_return;
    screen->setSiblingIndex(1);
    slide(index, {0, 0, 0}, 0.2, 0.15);
}

void SwipeScreenCounterComponent::setActiveCounter(int32_t index) {
    // An index outside the list leaves the dots as they were.
    if (index < 0 || index >= static_cast<int32_t>(counterDisplays.size())) return;
    const engine::Color current = Style::colour(&ColourDataDefs::fullWhite);
    const engine::Color other = Style::colour(&ColourDataDefs::loginLightBlue);
    for (size_t i = 0; i < counterDisplays.size(); ++i) {
        if (counterDisplays[i]) counterDisplays[i]->color = static_cast<int32_t>(i) == index ? current : other;
    }
}

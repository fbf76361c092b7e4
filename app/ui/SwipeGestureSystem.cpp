/*
 * Passes the start and end points of single touches to two callbacks while active.
 */
#include "app/ui/SwipeGestureSystem.h"

#include "engine/input/Input.h"
#include "engine/text/InvariantFormat.h"

std::string GestureSwipeInput::toString() const {
    using engine::text::InvariantFormat;
    return "[GestureSwipeInput] - x:" + InvariantFormat::general(x) + " y:" + InvariantFormat::general(y);
}

void SwipeGestureSystem::init(Callback begin, Callback end) {
    onbegin = std::move(begin);
    onend = std::move(end);
}

void SwipeGestureSystem::Update() {
    // Two fingers are a pinch or a slip, never a swipe.
    if (!is_active || engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        if (onbegin) onbegin(GestureSwipeInput(touch.position.x, touch.position.y));
    } else if (touch.phase == engine::TouchPhase::Ended) {
        if (onend) onend(GestureSwipeInput(touch.position.x, touch.position.y));
    }
}

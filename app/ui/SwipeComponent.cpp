/*
 * Waits out a hold, then latches the first moving touch as a swipe until reset.
 */
#include "app/ui/SwipeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

void SwipeComponent::GoToScreen(int32_t index) {
    // Other indexes leave the screen as it is; nothing here switches it off.
    if (screenIndex == static_cast<float>(index)) gameObject()->setActive(true);
}

void SwipeComponent::Update() {
    if (!_started) {
        _timeElapsed += static_cast<float>(engine::Time::deltaTime());
        if (_timeElapsed >= holdTime) _started = true;
        // Movement counts from the next frame.
        return;
    }
    if (_swiped || engine::Input::touchCount() == 0) return;
    if (engine::Input::getTouch(0).phase == engine::TouchPhase::Moved) _swiped = true;
}

void SwipeComponent::reset() {
    _started = false;
    _swiped = false;
    _timeElapsed = 0;
}

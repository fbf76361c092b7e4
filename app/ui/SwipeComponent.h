#pragma once
// A swipe screen's marker: the index under which the screen controllers switch the screen on, and
// a hold-then-swipe watch (after `holdTime` on screen, the first moving touch counts as a swipe).

#include <cstdint>

#include "engine/core/Component.h"

class SwipeComponent : public engine::Component {
public:
    float screenIndex = 0;
    float holdTime = 0.5f;

    // Switches this screen on when it is the one asked for.
    void GoToScreen(int32_t index);

    void Update() override;
    // The next swipe needs a new hold.
    void reset();
    bool started() const { return _started; }
    bool swiped() const { return _swiped; }

private:
    bool _started = false;
    bool _swiped = false;
    float _timeElapsed = 0;
};

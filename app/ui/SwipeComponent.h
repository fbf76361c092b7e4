#pragma once
// The part of a swipe screen that the screen controllers use: the index under which the screen is
// switched on. The login screens' hold-then-swipe detection builds on it.

#include <cstdint>

#include "engine/core/Component.h"

class SwipeComponent : public engine::Component {
public:
    float screenIndex = 0;

    // Switches this screen on when it is the one asked for.
    void GoToScreen(int32_t index);
};

#pragma once
// Reports where a one-finger touch began and where it ended, so that a screen can work out a swipe.

#include <functional>
#include <string>

#include "app/framework/Singleton.h"

struct GestureSwipeInput {
    float x = -1;
    float y = -1;

    GestureSwipeInput() = default;
    GestureSwipeInput(float x, float y) : x(x), y(y) {}
    std::string toString() const;
};

class SwipeGestureSystem : public Singleton<SwipeGestureSystem> {
public:
    using Callback = std::function<void(const GestureSwipeInput&)>;

    bool is_active = false;
    Callback onbegin;
    Callback onend;

    void init(Callback begin, Callback end);
    void setActive() { is_active = true; }
    void setInactive() { is_active = false; }

    void Update() override;
};

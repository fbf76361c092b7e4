#include "app/framework/Timer.h"

#include "engine/core/Time.h"

void Timer::Start() {
    elapsed = 0;
    is_active = false;
}

void Timer::Update() {
    if (is_active) elapsed += static_cast<float>(engine::Time::deltaTime());
}

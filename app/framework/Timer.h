#pragma once
// A frame timer: counts frame time while enabled, from zero at its first frame.

#include "engine/core/Component.h"

class Timer : public engine::Component {
public:
    float elapsed = 0;
    bool is_active = false;

    void enable() { is_active = true; }
    void disable() { is_active = false; }
    float getElasped() const { return elapsed; }

    void Start() override;
    void Update() override;
};

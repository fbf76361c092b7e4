#pragma once
// DuvodUvada's background: drifting clouds, a passing ship and the setting sun.

#include <cstdint>

#include "engine/core/Component.h"

class CloudManager : public engine::Component {
public:
    int32_t amountOfClouds = 8;
    float yPositionStart = -120;

    void Start() override;
};

// Large clouds drift right, small ones left.
class CloudComponent : public engine::Component {
public:
    float cloudDirection = 1;

    void Start() override;
    void Update() override;
};

class PirateShipProperties : public engine::Component {
public:
    int32_t pirateShipIsComing = 0;

    void Start() override;
    void Update() override;
};

class SunSetting : public engine::Component {
public:
    void Update() override;
};

#pragma once
// The fish's swimming: each fish bobs along a sine in x and y around its place, and turns round
// near either end of its swim.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class BobbingFish : public engine::Component {
public:
    float verSpeed = 0;
    float hozSpeed = 0;
    float ampVer = 0;
    float ampHoz = 0;
    float time = 0;
    engine::Vector3 tempPos;
    float sineVer = 0;
    float sineHoz = 0;

    void Start() override;
    void Update() override;
};

class DivezController : public engine::Component {
public:
    // Where a fish turns round, in its place's units.
    static constexpr float turnAt = 5.9f;
    std::vector<engine::Ref<engine::GameObject>> school;
    float position1 = 0;
    float position2 = 0;
    float position3 = 0;
    float position4 = 0;
    bool gameStarted = false;

    void Start() override;
    void Update() override;
};

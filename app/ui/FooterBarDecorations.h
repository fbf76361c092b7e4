#pragma once
// Two decorations of the footer bar: a colour pulse every few seconds and a half turn of the lightning bolt.

#include <vector>

#include "app/data/ColourDataDefs.h"
#include "engine/core/Component.h"

class FooterBarPulseComponent : public engine::Component {
public:
    float speed = 0;
    float elasped_time = 0;
    float time = 0;
    bool isActive = true;
    std::vector<Colour32> colours;

    void Start() override;
    void Update() override;
};

class FooterBarRotationComponent : public engine::Component {
public:
    float speed = 0;
    float elasped_time = 0;
    float time = 0;
    bool isActive = true;

    void Start() override;
    void Update() override;

private:
    void setTime();
};

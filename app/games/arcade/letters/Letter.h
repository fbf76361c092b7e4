#pragma once
// The fade-in letter label the arcade games stand on their 3D scenes: hidden when made, shown
// transparent on the next frame, then opaque white after about 0.29 s.

#include "engine/core/Component.h"

class Letter : public engine::Component {
public:
    float timer = 0;
    bool alphaing = true;

    void Awake() override;
    void Update() override;

private:
    bool _shown = false;
};

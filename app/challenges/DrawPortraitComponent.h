#pragma once
// The letter challenge's drawing surface: a square texture; every release of the pointer tells the
// owner that its current section may continue.

#include "app/challenges/DrawingSurface.h"

class HandwritingChallengeComponent;

class DrawPortraitComponent : public DrawingSurface {
public:
    static constexpr int32_t kTextureSide = 256;

    void Init(HandwritingChallengeComponent* challengeComponent);
    void Update() override;

    int32_t circleRadius() const { return _circleR; }

private:
    engine::Ref<HandwritingChallengeComponent> _challengeComponent;
    int32_t _circleR = 0;
};

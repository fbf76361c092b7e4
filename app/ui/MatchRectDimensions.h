#pragma once
// Keeps its rectangle as wide (or else as tall) as another one.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class MatchRectDimensions : public engine::Component {
public:
    engine::Ref<engine::RectTransform> targetTransform;
    engine::Ref<engine::RectTransform> currentTransform;
    bool matchWidth = false;
    bool matchHeight = false;

    void Awake() override { currentTransform = rectTransform(); }
    void Update() override;
};

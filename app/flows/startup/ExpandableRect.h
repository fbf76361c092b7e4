#pragma once
// A frame that grows and shrinks smoothly between a collapsed and an expanded size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ExpandableRect : public engine::Component {
public:
    engine::Vector2 expandedDimensions;
    engine::Vector2 collapsedDimensions;
    engine::Vector2 targetDimensions;
    engine::Ref<engine::RectTransform> rect;
    float transitionSpeed = 1;
    bool update = false;
    bool modifyWidth = false;
    bool modifyHeight = true;

    bool Expanded() const;
    void setExpand(bool value);

    void Awake() override;
    void Update() override;

    // The size one frame of `deltaTime` later: eased toward the target, then moved by at most `d`.
    static engine::Vector2 stepToward(engine::Vector2 size, engine::Vector2 target, float d);
};

#pragma once
// Layout fixes that screens put on their objects: a width kept at an aspect of the parent's height,
// a switch of aspect-ratio fitters between the two driving axes, a forced relayout, and a scroll to a
// set position.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

class LayoutAspectRatio : public engine::Component {
public:
    // Width and height of the aspect.
    engine::Vector2 dimensions{1, 1};
    engine::Ref<engine::LayoutElement> element;

    void Update() override;
};

class AspectRatioSwitcherComponent : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> resizeableElements;
    bool resetXPosition = true;

    void switchRatio();
};

// Added at run time: makes its object's content-size fitter lay out over a few frames, then leaves.
class ContentSizeRefresh : public engine::Component {
public:
    void Start() override;

private:
    engine::Step _refresh();
};

class ScrollerComponent : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    // Vertical, 0 bottom to 1 top.
    float position = 0;

    void OnScroll();
};

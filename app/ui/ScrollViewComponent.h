#pragma once
// Small companions of the engine's scroll views: the app's scroll speed (with a wheel boost on
// desktop and web builds), a group that fades out as a list scrolls, and a one-shot scroll to the top
// once a screen has been built.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

class ScrollViewComponent : public engine::Component {
public:
    float scrollSensitivity = 10;
    float previousSpeed = 10;

    void Start() override;
    void Update() override;

private:
    static bool wheelBoostApplies();
    engine::Ref<engine::ScrollRect> _scrollView;
};

// Needs a canvas group on its own object; bind `UpdateFade` to the scroll view's value change.
class ScrollViewFadeOutGroup : public engine::Component {
public:
    // Scrolled distance where fading starts, and where it is complete.
    engine::Vector2 fadeRange;

    void UpdateFade(engine::ScrollRect* scroll);
};

class ResetScrollView : public engine::Component {
public:
    void Start() override;

private:
    engine::Step _scrollToTop();
};

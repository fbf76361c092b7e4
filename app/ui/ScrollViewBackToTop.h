#pragma once
// The pull-down sheet of an option dialog: it fades while pulled, a quick downward swipe cancels the
// dialog, and a release short of the dialog's own switch-off snaps it back.

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

class ScrollViewBackToTop : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> _scrollView;
    float _swipeThreshold = -5;
    float _scrollMinReturnThreshold = 0.05f;
    float _scrollMaxReturnThreshold = 0.2f;

    void Awake() override;
    void Update() override;

    // The pointer's vertical movement of this frame in axis units (a tenth of a pixel's movement).
    static float pointerAxisY();

private:
    void setAlpha(float alpha);
    engine::Ref<engine::CanvasGroup> _group;
};

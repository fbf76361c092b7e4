#pragma once
// A horizontal banner strip that, once a fling has slowed, settles on the nearest page (or on the
// page a button nudged it to) and reports the page.

#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Signal.h"

class ScrollViewSnapping : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollView;
    bool update = true;
    bool nudged = false;
    float normalizedTarget = 0;
    engine::Signal<> OnBannerChanged;

    void Start() override;
    void Update() override;

    void SetUpdating(bool value) { update = value; }
    // Moves the target by `change` pages, within the strip.
    void NudgeTarget(float change);
    // The page under the target, counting every page.
    float CurrentElement() const;

private:
    int32_t pageCount() const;
    int32_t activePageCount() const;
};

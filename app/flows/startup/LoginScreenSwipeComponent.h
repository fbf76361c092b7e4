#pragma once
// Slides a horizontal scroll view between full-width screens placed side by side.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

class LoginScreenSwipeComponent : public engine::Component {
public:
    static constexpr double slideSeconds = 0.5;

    // One rectangle per screen, in screen order.
    std::vector<engine::Ref<engine::RectTransform>> screens;

    void Awake() override;
    // The index must name one of `screens`; any other is ignored.
    void scrollTo(int32_t screenIndex);
    // Stops dragging between screens; `scrollTo` still moves the content.
    void lockScrollRect();

    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
};

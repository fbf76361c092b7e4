#pragma once
// The page dots under a banner carousel: one dot per shown page, made from the dot template (the
// component's first child), with the current page's dot in the active colour.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class ScrollViewSnapping;

class BannerScrollPipController : public engine::Component {
public:
    engine::Ref<engine::Transform> bannerContent;
    std::vector<engine::Ref<engine::Image>> pips;
    engine::Color activePip = engine::Color::white();
    engine::Color inactivePip{1, 1, 1, 0.5f};

    void Start() override;
    // Bound to the carousel's snapping event.
    void UpdateActivePip(ScrollViewSnapping* snap);
};

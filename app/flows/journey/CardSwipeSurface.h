#pragma once
// Takes the drags that start on a word card. A press that turns into a drag is then dropped by the
// event system, so a swipe clicks no control of the card (it neither turns it nor plays its media);
// the carousel reads the swipe itself.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class CardSwipeSurface : public engine::Component, public engine::DragHandler {
public:
    void OnDrag(engine::PointerEventData& /*data*/) override {}
};

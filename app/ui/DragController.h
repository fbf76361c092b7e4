#pragma once
// Reorders a vertical list of answer options by dragging: the dragged option leaves an empty slot, a
// floating copy on a separate layer follows the finger, and the option swaps places with any
// neighbour it comes close to. Losing focus (the app pausing) ends a drag as a release would.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

class DragController : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::DragHandler,
                       public engine::PointerUpHandler {
public:
    engine::Ref<engine::RectTransform> currentTransform;
    // The list: the option's parent.
    engine::Ref<engine::Transform> mainContent;
    // The option's resting world position.
    engine::Vector3 currentPossition;
    int32_t totalChild = 0;
    // Holds the floating copy.
    engine::Ref<engine::Transform> selectedObjectParent;
    // The option's grandparent.
    engine::Ref<engine::Transform> reOrderingAnswerParent;
    engine::Ref<engine::GameObject> selectobjct;
    float distanceMagnitude = 10;

    void Awake() override { currentTransform = rectTransform(); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnApplicationPause(bool paused) override;

    void release();

private:
    void setUpLayer();
    void setChildrenShown(bool shown);
    bool _dragging = false;
};

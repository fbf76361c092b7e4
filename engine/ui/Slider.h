/*
 * Declares two draggable controls built on Selectable, each holding a value behind a private set
 * that its public setters share. Pointer handlers compute a value and pass it through the same
 * setters, so limits, visuals and notification work alike for code and for drags.
 */
#pragma once
// A value picked by dragging along a track (`Slider`), and the scroll bar of a scroll view
// (`Scrollbar`: a handle whose length is `size` and whose place is `value`).

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // New limits take effect at the next set or enable; writing them alone does not move the value
    // or the rectangles.
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float v) { set(v, true); }
    // For callers that mirror another value and must not set off their own listener.
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Without the threshold, small movements already count as a drag.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

private:
    void set(float v, bool notify);
    void updateVisuals();
    void updateFromPointer(const PointerEventData& data);
    float _value = 0;
};

class Scrollbar : public Selectable, public DragHandler, public BeginDragHandler, public InitializePotentialDragHandler {
public:
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Values above 1 snap the bar to that many evenly spaced places.
    int32_t numberOfSteps = 0;
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float size() const { return _size; }
    void setSize(float s);

    void OnEnable() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

private:
    void set(float v, bool notify);
    void updateVisuals();
    float _value = 0;
    // The handle's share of the track, from 0 to 1.
    float _size = 0.2f;
    // From the handle's centre to the grab point, set when a drag begins.
    Vector2 _offset;
};

}  // namespace engine

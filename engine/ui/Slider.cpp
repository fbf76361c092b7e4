/*
 * Turns pointer positions into values, and values into anchors, for sliders and scroll bars. Both
 * controls send value changes through their own set, which limits the value, stores it, moves the
 * rectangles and then tells listeners if the value differs. Places are written as anchors, which
 * are fractions of the parent, so they stay right when the track is resized. An axis and a
 * reversal flag cover the four directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
int32_t axisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
float component(Vector2 v, int32_t axis) { return axis == 0 ? v.x : v.y; }
void setComponent(Vector2& v, int32_t axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

// ---- Slider ----

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return math::clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float v) { setValue(minValue + (maxValue - minValue) * math::clamp01(v)); }

void Slider::set(float v, bool notify) {
    // The bounds are sorted because std::clamp needs low before high; minValue 10 with maxValue 0
    // is thus a usable range, where 0.25 means 7.5.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    const bool changed = clamped != _value;
    _value = clamped;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(_value);
}

// Sending the stored value through set again applies limits changed since and places the
// rectangles, without telling listeners.
void Slider::OnEnable() {
    Selectable::OnEnable();
    set(_value, false);
}

void Slider::updateVisuals() {
    const int32_t axis = axisOf(direction);
    const float n = normalizedValue();
    if (fillRect) {
        Vector2 aMin = fillRect->anchorMin, aMax = fillRect->anchorMax;
        // The fill grows from the starting end: at 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed.
        setComponent(aMin, axis, reversed(direction) ? 1 - n : 0);
        setComponent(aMax, axis, reversed(direction) ? 1 : n);
        fillRect->anchorMin = aMin;
        fillRect->anchorMax = aMax;
    }
    if (handleRect) {
        Vector2 aMin = handleRect->anchorMin, aMax = handleRect->anchorMax;
        const float at = reversed(direction) ? 1 - n : n;
        setComponent(aMin, axis, at);
        setComponent(aMax, axis, at);
        handleRect->anchorMin = aMin;
        handleRect->anchorMax = aMax;
    }
}

void Slider::updateFromPointer(const PointerEventData& data) {
    // The anchors are fractions of the parent, so the parent is the track to measure against; the
    // fill's parent serves when there is no handle.
    const RectTransform* track = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent())
                                 : fillRect ? dynamic_cast<RectTransform*>(fillRect->parent()) : nullptr;
    if (!track) return;
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(track, data.position, local)) return;
    const int32_t axis = axisOf(direction);
    const Rect r = track->rect();
    const float length = component(r.size(), axis);
    if (length <= 0) return;
    // On a track from -100 to 100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
    // Points beyond the ends are limited by setNormalizedValue.
    float n = (component(local, axis) - component(r.min(), axis)) / length;
    if (reversed(direction)) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == 0 && isInteractable() && isActiveAndEnabled()) updateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == 0 && isInteractable() && isActiveAndEnabled()) updateFromPointer(data);
}

// ---- Scrollbar ----

void Scrollbar::setSize(float s) {
    _size = math::clamp01(s);
    updateVisuals();
}

void Scrollbar::set(float v, bool notify) {
    float clamped = math::clamp01(v);
    // Five steps lie 0.25 apart: 0.6 becomes round(2.4) / 4 = 0.5. A count of 0 or 1 leaves the
    // value continuous.
    if (numberOfSteps > 1) clamped = std::round(clamped * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    const bool changed = clamped != _value;
    _value = clamped;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(_value);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    if (!handleRect) return;
    const int32_t axis = axisOf(direction);
    // The handle travels only the part of the track it does not fill: value 0.5 with size 0.2
    // spans 0.4 to 0.6, and value 1 ends exactly at 1.
    float start = _value * (1 - _size);
    if (reversed(direction)) start = 1 - start - _size;
    Vector2 aMin = handleRect->anchorMin, aMax = handleRect->anchorMax;
    setComponent(aMin, axis, start);
    setComponent(aMax, axis, start + _size);
    handleRect->anchorMin = aMin;
    handleRect->anchorMax = aMax;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    _offset = {};
    if (!handleRect) return;
    Vector2 local;
    if (rectangleContainsScreenPoint(handleRect.get(), data.position) &&
        screenPointToLocalPointInRectangle(handleRect.get(), data.position, local)) {
        // Keeping the grab point relative to the handle's centre stops the handle from jumping. A
        // drag begun outside the handle keeps a zero offset, so the centre goes to the pointer.
        _offset = local - handleRect->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (data.button != 0 || !isInteractable() || !handleRect) return;
    auto* track = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!track) return;
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(track, data.position, local)) return;
    const int32_t axis = axisOf(direction);
    const Rect r = track->rect();
    const float handleLength = component(r.size(), axis) * _size;
    const float free = component(r.size(), axis) - handleLength;
    // A handle as long as the track has nowhere to go, and dividing by the free length would fail.
    if (free <= 0) return;
    // Undoes updateVisuals: on a track of 200 with size 0.2 the handle is 40 and 160 is free, so a
    // centre 100 from the start gives 80 / 160 = 0.5.
    const float corner = component(local - _offset, axis) - component(r.min(), axis) - handleLength / 2;
    float v = corner / free;
    if (reversed(direction)) v = 1 - v;
    setValue(v);
}

}  // namespace engine

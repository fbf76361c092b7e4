/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, scrollbars and normalized
 * positions. Its decisions rest on two boxes in the view's local space, _viewBounds and
 * _contentBounds, which updateBounds() must refresh before calculateOffset(), hasRoom() or
 * scrollsAlong() is asked. The handlers place the content during input; LateUpdate() then adds
 * spring and glide, measures the drag speed and reports changes to scrollbars and listeners. Drags
 * and wheel turns that this view cannot use go to a ScrollRect further up the tree.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// A wheel notch reports 1. At the sensitivities that touch-first screens leave in place it would move a
// list by a unit or a few, so a notch moves at least a step of about two lines of text.
constexpr float kMinimumWheelStep = 80;

// Picks a component by axis, 0 for x and 1 for y, so one piece of code can serve both directions.
// This overload returns a reference and can be assigned to.
float& at(Vector2& v, int32_t axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int32_t axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::Awake() { UiSystem::ensureRegistered(); }

void ScrollRect::OnEnable() {
    // Forgets a drag that was under way when the view was disabled, so it does not resume with old
    // start points.
    _dragging = false;
    _handOff = nullptr;
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.addListener(this, "scroll", [this](float v) { setNormalizedPosition(v, 0); });
    if (verticalScrollbar) verticalScrollbar->onValueChanged.addListener(this, "scroll", [this](float v) { setNormalizedPosition(v, 1); });
}

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : rectTransform(); }

void ScrollRect::updateBounds() {
    RectTransform* view = viewRect();
    const Rect vr = view->rect();
    _viewBounds = {vr.min(), vr.max()};
    if (!content) {
        _contentBounds = {};
        return;
    }
    // The content's corners in the view's space.
    const auto corners = content->worldCorners();
    // The limits start inverted so that the first corner replaces them. All four corners are
    // compared because rotation or a negative scale can change which one is lowest.
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const auto& c : corners) {
        const Vector2 p = view->inverseTransformPoint(c).xy();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view behaves as if it were as large, kept at its pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    const Vector2 excess = _viewBounds.size() - size;
    const Vector2 pivot = content->pivot;
    // Grows the box away from the pivot, so the edge at the pivot stays put. In a view from 0 to
    // 100, content from 0 to 60 with pivot 0 has an excess of 40: the center moves from 30 to 50
    // and the box becomes 0 to 100.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.size().y;
    }
    _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes any gap left at an edge once the content has moved by delta.
// With a view of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap on the left and gives
// -20. An axis that does not scroll gives 0.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = _contentBounds.min, mx = _contentBounds.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = _viewBounds.max.x - mx.x, minOffset = _viewBounds.min.x - mn.x;
        // updateBounds() makes the content at least as large as the view, so a gap can open at one
        // end only. The small tolerance keeps rounding from counting as a gap.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = _viewBounds.max.y - mx.y, minOffset = _viewBounds.min.y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Turns a distance past the edge into a smaller one that approaches viewSize but never reaches it,
// keeping the sign. In a view of 100, a distance of 100 becomes about 35.5 and 200 about 52.4.
float ScrollRect::rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Advances a critically damped spring by one step; speed is read and updated, so the caller must
// keep it between frames. From 0 towards 100 at rest, with a smoothTime of 0.1 and a dt of 0.02,
// the first step reaches about 6.2 and leaves a speed of about 536.
float ScrollRect::smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the target from either side. It then stops exactly
    // there, so the spring never swings back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    // An axis that is switched off keeps its present coordinate, whatever the caller computed for
    // it.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position != content->anchoredPosition) {
        content->anchoredPosition = position;
        updateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // Pressing on a gliding list stops it.
    if (data.button == 0) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !content) return;
    updateBounds();
    // A drag mostly along a way this view does not scroll belongs to the scroll view around it.
    const Vector2 travel = data.position - data.pressPosition;
    // Equal travel both ways counts as vertical. If no outer view is found, the drag stays here
    // even though it runs the wrong way.
    if (!scrollsAlong(std::fabs(travel.x) > std::fabs(travel.y) ? 0 : 1)) {
        if (ScrollRect* outer = enclosingView()) {
            // From here until OnEndDrag() this view only forwards. The outer view gets the press
            // call first, which stops its own glide, and may in turn hand the drag further out.
            _handOff = outer;
            outer->OnInitializePotentialDrag(data);
            outer->OnBeginDrag(data);
            return;
        }
    }
    // The content follows the pointer from where it went down: the way to the drag threshold, which
    // a mouse may cover in a single move, is part of the drag.
    _pointerStartLocal = {};
    screenPointToLocalPointInRectangle(viewRect(), data.pressPosition, _pointerStartLocal);
    _contentStartPosition = content->anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (_handOff) {
        _handOff->OnDrag(data);
        return;
    }
    if (!_dragging || data.button != 0 || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(viewRect(), data.position, local)) return;
    updateBounds();
    // Computed from the start of the drag and not from the last frame, so rounding and the rubber
    // band do not build up.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there, not for the whole drag.
    const Vector2 offset = calculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset has put the content back at the edge; this lets part of the overshoot
        // through again. A pull of 100 past the edge of a view 100 wide shows as about 35.5.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, _viewBounds.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (ScrollRect* outer = _handOff.get()) {
        _handOff = nullptr;
        outer->OnEndDrag(data);
        return;
    }
    // The velocity is kept, and LateUpdate() carries on with it as a glide.
    if (data.button == 0) _dragging = false;
}

bool ScrollRect::hasRoom(Vector2 delta, int32_t axis) const {
    const float d = at(delta, axis);
    if (d == 0 || !(axis == 0 ? horizontal : vertical)) return false;
    if (movementType == MovementType::Unrestricted) return true;
    // A positive delta moves the content up or right and so uses up what is hidden beyond the
    // lower or left edge. With the view starting at 0 and the content at -50, that room is 50.
    const float room = d > 0 ? at(_viewBounds.min, axis) - at(_contentBounds.min, axis) : at(_contentBounds.max, axis) - at(_viewBounds.max, axis);
    return room > 0.5f;
}

bool ScrollRect::scrollsAlong(int32_t axis) const {
    if (!(axis == 0 ? horizontal : vertical)) return false;
    // Asks whether anything is hidden at all, in either direction. Content smaller than the view
    // was widened to its size, so the difference is then 0.
    return movementType == MovementType::Unrestricted || at(_contentBounds.size(), axis) - at(_viewBounds.size(), axis) > 0.5f;
}

ScrollRect* ScrollRect::enclosingView() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        auto* outer = t->gameObject()->getComponent<ScrollRect>();
        if (outer && outer->isActiveAndEnabled() && outer->content) {
            // Refreshed here so that callers can ask the returned view about its room straight
            // away.
            outer->updateBounds();
            return outer;
        }
    }
    return nullptr;
}

bool ScrollRect::enclosingViewTakes(Vector2 delta, int32_t axis) const {
    for (ScrollRect* outer = enclosingView(); outer; outer = outer->enclosingView()) {
        if (outer->hasRoom(delta, axis)) return true;
    }
    return false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (data.used || !isActiveAndEnabled() || !content) return;
    updateBounds();
    Vector2 delta = data.scrollDelta;
    // The wheel turned up shows what is above.
    delta.y *= -1;
    // A list that scrolls one way takes a wheel turned the other way as its own, unless a list around it
    // can scroll that way; a vertical turn towards the user then shows what lies further to the right.
    if (vertical && !horizontal) {
        // The vertical part was already flipped above, just as each outer view would flip it, so
        // the same delta can be tested against them.
        if (std::fabs(delta.x) > std::fabs(delta.y) && !enclosingViewTakes(delta, 0)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        // A turn towards the user arrives as y = -1 and was flipped to 1, so x becomes -1: the
        // content moves left and its right part comes into view.
        if (std::fabs(delta.y) > std::fabs(delta.x) && !enclosingViewTakes(delta, 1)) delta.x = -delta.y;
        delta.y = 0;
    }
    // At its end (or with nothing hidden) the list leaves the wheel to the one around it.
    if (!hasRoom(delta, 0) && !hasRoom(delta, 1)) return;
    data.use();
    // With a sensitivity of 20 a notch moves the content by 80, with 120 by 120.
    Vector2 position = content->anchoredPosition + delta * std::max(scrollSensitivity, kMinimumWheelStep);
    // Only clamped content is stopped at the edge here. Elastic content may overshoot, and
    // LateUpdate() pulls it back.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition);
    setContentAnchoredPosition(position);
    updateBounds();
    // Tells the next LateUpdate() to use three times the smoothing time, so the spring pulls more
    // gently in a frame with wheel input.
    _scrolling = true;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    updateBounds();
    // Unscaled time keeps lists moving while the game's own time is slowed or paused.
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    const Vector2 offset = calculateOffset({});
    if (!_dragging && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
        Vector2 position = content->anchoredPosition;
        for (int32_t axis = 0; axis < 2; ++axis) {
            // Past an edge the spring replaces the glide on that axis, taking over its velocity as
            // the starting speed.
            if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
                float speed = at(velocity, axis);
                const float smoothTime = _scrolling ? elasticity * 3 : elasticity;
                at(position, axis) = smoothDamp(at(content->anchoredPosition, axis), at(content->anchoredPosition, axis) + at(offset, axis),
                                                speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                at(velocity, axis) = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.5 of the speed. Speeds below 1 are cut to 0 so
                // that the glide ends.
                at(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(at(velocity, axis)) < 1) at(velocity, axis) = 0;
                at(position, axis) += at(velocity, axis) * dt;
            } else {
                at(velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition);
        setContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // _prevPosition still holds the position from the last report, so this has to run before
        // the block below overwrites it. The blend evens out jerky input: a frame of 0.02 s takes
        // over a fifth of the new speed.
        const Vector2 newVelocity = (content->anchoredPosition - _prevPosition) / dt;
        velocity = Vector2::lerp(velocity, newVelocity, std::min(dt * 10, 1.0f));
    }
    // Listeners hear only of changes, except for the first pass, which always reports.
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || content->anchoredPosition != _prevPosition) {
        updateScrollbars(offset);
        onValueChanged.invoke(normalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = content->anchoredPosition;
        _hasPrev = true;
    }
    _scrolling = false;
}

void ScrollRect::updateScrollbars(Vector2 offset) {
    if (horizontalScrollbar) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25. Pulled
        // 20 past the edge, it shrinks to 80 / 400 = 0.2.
        const float size = _contentBounds.size().x > 0 ? math::clamp01((_viewBounds.size().x - std::fabs(offset.x)) / _contentBounds.size().x) : 1;
        horizontalScrollbar->setSize(size);
        // The scrollbar's value change leads to setNormalizedPosition(), which moves the content
        // and clears the velocity, so the view's own updates use the call without notification.
        horizontalScrollbar->setValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (verticalScrollbar) {
        const float size = _contentBounds.size().y > 0 ? math::clamp01((_viewBounds.size().y - std::fabs(offset.y)) / _contentBounds.size().y) : 1;
        verticalScrollbar->setSize(size);
        verticalScrollbar->setValueWithoutNotify(verticalNormalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::setNormalizedPosition(Vector2 value) {
    setNormalizedPosition(value.x, 0);
    setNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    updateBounds();
    const float hidden = _contentBounds.size().x - _viewBounds.size().x;
    // With nothing hidden there is no range to divide by, so the result is one end or the other.
    if (hidden <= 0) return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    // 0 means the left edges meet and 1 the right edges. For a view of 0 to 100 and content of
    // -150 to 250, 300 is hidden and the result is 150 / 300 = 0.5. Content pulled past an edge
    // gives values outside 0 to 1.
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    updateBounds();
    const float hidden = _contentBounds.size().y - _viewBounds.size().y;
    if (hidden <= 0) return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    // With y pointing up, 0 is the bottom of the content and 1 the top.
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::setNormalizedPosition(float value, int32_t axis) {
    if (!content) return;
    // Lays the content out first, so that items just added or removed count towards the hidden
    // length.
    LayoutRebuilder::forceRebuildLayoutImmediate(content.get());
    updateBounds();
    const float hidden = at(_contentBounds.size(), axis) - at(_viewBounds.size(), axis);
    // The reverse of the getters: with 300 hidden and the view starting at 0, a value of 0.5 puts
    // the content's start at -150. The value is not clamped.
    const float contentMin = at(_viewBounds.min, axis) - value * hidden;
    const float delta = contentMin - at(_contentBounds.min, axis);
    if (std::fabs(delta) > 0.01f) {
        Vector2 position = content->anchoredPosition;
        at(position, axis) += delta;
        // Written directly and not through setContentAnchoredPosition(), so this also moves an
        // axis on which scrolling is switched off.
        content->anchoredPosition = position;
        at(velocity, axis) = 0;
        updateBounds();
    }
}

}  // namespace engine

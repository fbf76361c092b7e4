/*
 * Eases a horizontal strip onto a page and signals when it lands. While update is set and no fling
 * is running, each frame settles the target, moves part of the way and creeps a little further.
 * NudgeTarget chooses the target itself and starts this again; without a nudge, Update takes the
 * nearest page.
 */
#include "app/ui/ScrollViewSnapping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFlingVelocity = 25;
constexpr float kNudgedRate = 10;
constexpr float kSnapRate = 30;
constexpr float kCreepPerSecond = 0.1f;
constexpr float kSettled = 0.0001f;

}  // namespace

void ScrollViewSnapping::Start() {
    scrollView = getComponent<engine::ScrollRect>();
    if (scrollView) scrollView->setHorizontalNormalizedPosition(0);
}

int32_t ScrollViewSnapping::pageCount() const {
    return scrollView && scrollView->content ? scrollView->content->childCount() : 0;
}

int32_t ScrollViewSnapping::activePageCount() const {
    if (!scrollView || !scrollView->content) return 0;
    int32_t active = 0;
    for (auto* child : scrollView->content->children()) {
        if (child->gameObject()->activeSelf()) ++active;
    }
    return active;
}

void ScrollViewSnapping::NudgeTarget(float change) {
    const int32_t gaps = pageCount() - 1;
    // One page is 1 / gaps of the normalized range: with five pages a change of 1 adds 0.25, and
    // the clamp stops at either end.
    if (gaps > 0) normalizedTarget = std::clamp(normalizedTarget + change / static_cast<float>(gaps), 0.0f, 1.0f);
    update = true;
    // Keeps Update from replacing this target with the nearest page.
    nudged = true;
}

// Counts from zero: with five pages, a target of 0.5 is element 2.
float ScrollViewSnapping::CurrentElement() const { return normalizedTarget * static_cast<float>(pageCount() - 1); }

void ScrollViewSnapping::Update() {
    if (!update || !scrollView) return;
    // A fast strip is left to run on. Once it is slower, its velocity is cleared so that it does
    // not compete with the easing below.
    if (scrollView->velocity.x > kFlingVelocity || scrollView->velocity.x < -kFlingVelocity) return;
    scrollView->velocity = {};

    float position = scrollView->horizontalNormalizedPosition();
    if (!nudged) {
        // One page (or none) has nowhere to snap to but the start.
        const int32_t gaps = activePageCount() - 1;
        // Five active pages have four gaps: position 0.6 gives 2.4, which rounds to 2 and makes
        // the target 0.5.
        normalizedTarget = gaps > 0 ? std::nearbyint(position * static_cast<float>(gaps)) / static_cast<float>(gaps) : 0;
    }

    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float rate = nudged ? kNudgedRate : kSnapRate;
    // The clamp prevents overshoot in long frames: at a rate of 30, a frame of 0.05 seconds would
    // otherwise move 1.5 times the distance.
    position += (normalizedTarget - position) * std::clamp(dt * rate, 0.0f, 1.0f);
    // The proportional step shrinks as it nears the target, so a constant creep finishes the last
    // stretch and lands exactly on it.
    const float creep = dt * kCreepPerSecond;
    const float remaining = normalizedTarget - position;
    position = std::fabs(remaining) <= creep ? normalizedTarget : position + std::copysign(creep, remaining);

    if (std::fabs(position - normalizedTarget) < kSettled) {
        // The flags are cleared before the signal, so a handler that nudges the strip again is not
        // undone.
        update = false;
        nudged = false;
        scrollView->setHorizontalNormalizedPosition(normalizedTarget);
        OnBannerChanged.invoke();
        return;
    }
    scrollView->setHorizontalNormalizedPosition(position);
}

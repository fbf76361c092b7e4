/*
 * Moves a rect's size step by step toward a target. Awake takes the current size as the target, so
 * nothing moves until setExpand picks another one and sets the update flag, after which Update
 * applies one step per frame.
 */
#include "app/flows/startup/ExpandableRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

// Tells which size is being aimed at, not whether it has been reached: it can be true while the
// frame is still growing. With one axis fixed only the other is compared, as setExpand pins the
// fixed one to its current size.
bool ExpandableRect::Expanded() const {
    if (!modifyHeight) return targetDimensions.x == expandedDimensions.x;
    if (!modifyWidth) return targetDimensions.y == expandedDimensions.y;
    const float dx = targetDimensions.x - expandedDimensions.x;
    const float dy = targetDimensions.y - expandedDimensions.y;
    return dx * dx + dy * dy < 1e-10f;
}

void ExpandableRect::setExpand(bool value) {
    update = true;
    targetDimensions = value ? expandedDimensions : collapsedDimensions;
    if (engine::RectTransform* own = rect.get()) {
        const engine::Vector2 size = own->rect().size();
        if (!modifyHeight) targetDimensions.y = size.y;
        if (!modifyWidth) targetDimensions.x = size.x;
    }
}

void ExpandableRect::Awake() {
    rect = rectTransform();
    if (engine::RectTransform* own = rect.get()) targetDimensions = own->rect().size();
}

// Easing alone would only creep closer, so a straight step of d follows and the last stretch snaps
// to the target. From 0 toward 100 on one axis with d = 0.1, easing gives 10 and the step 10.1.
engine::Vector2 ExpandableRect::stepToward(engine::Vector2 size, engine::Vector2 target, float d) {
    const float eased = std::clamp(d, 0.0f, 1.0f);
    engine::Vector2 next{size.x + (target.x - size.x) * eased, size.y + (target.y - size.y) * eased};
    const float dx = target.x - next.x;
    const float dy = target.y - next.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= d || distance == 0) return target;
    return {next.x + dx / distance * d, next.y + dy / distance * d};
}

void ExpandableRect::Update() {
    if (!update) return;
    engine::RectTransform* own = rect.get();
    if (!own) return;
    const float d = static_cast<float>(engine::Time::deltaTime()) * transitionSpeed;
    const engine::Vector2 size = stepToward(own->rect().size(), targetDimensions, d);
    own->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    own->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

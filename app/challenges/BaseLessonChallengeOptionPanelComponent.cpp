/*
 * Sets a panel's horizontal anchors to 0.05 and 0.95, keeping the vertical ones; without a rect
 * transform nothing happens.
 */
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"

#include "engine/core/Transform.h"

void BaseLessonChallengeOptionPanelComponent::resetMargins() {
    auto* rect = rectTransform();
    if (!rect) return;
    rect->anchorMin = {0.05f, rect->anchorMin.y};
    rect->anchorMax = {0.95f, rect->anchorMax.y};
}

#include "app/ui/MatchRectDimensions.h"

void MatchRectDimensions::Update() {
    if (!targetTransform || !currentTransform) return;
    // Width wins when both are asked for.
    if (matchWidth) {
        currentTransform->sizeDelta.x = targetTransform->sizeDelta.x;
    } else if (matchHeight) {
        currentTransform->sizeDelta.y = targetTransform->sizeDelta.y;
    }
}

/*
 * Resizes the grid's square cells on each late update, so that the active children fit the panel
 * both across and down.
 */
#include "app/challenges/MatchIconChallengeOptionPanelComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void MatchIconChallengeOptionPanelComponent::_submLateUpdate() {
    BaseLessonChallengeOptionPanelComponent::_submLateUpdate();
    if (!gridLayout) return;
    int32_t shown = 0;
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->activeSelf()) ++shown;
    }
    const int32_t columns = std::max<int32_t>(1, gridLayout->constraintCount);
    // Rounds up: 5 pictures in 2 columns give (5 + 2 - 1) / 2 = 3 rows. The minimum of 1 keeps an
    // empty grid from dividing by zero below.
    const int32_t rows = std::max(1, (shown + columns - 1) / columns);
    const engine::Rect area = rectTransform()->rect();
    const float across = (area.width - static_cast<float>(columns - 1) * gridLayout->spacing.x) / static_cast<float>(columns);
    const float down = (area.height - static_cast<float>(rows - 1) * gridLayout->spacing.y) / static_cast<float>(rows);
    const float side = std::max(0.0f, std::min({largestCell, across, down}));
    // Writes the size only when it differs, so a settled layout is not touched again every frame.
    if (gridLayout->cellSize.x != side || gridLayout->cellSize.y != side) gridLayout->cellSize = {side, side};
}

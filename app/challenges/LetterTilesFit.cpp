#include "app/challenges/LetterTilesFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// The active children of a panel: the slots that take a place in its layout.
std::vector<engine::RectTransform*> shownSlots(const engine::Component* panel) {
    std::vector<engine::RectTransform*> slots;
    for (auto* child : panel->transform()->children()) {
        if (child->gameObject()->activeSelf()) slots.push_back(child->gameObject()->rectTransform());
    }
    return slots;
}

}  // namespace

void LetterTilesFit::LateUpdate() { fit(); }

void LetterTilesFit::fit() {
    if (answerRow) _fitRow();
    if (grid) _fitGrid();
}

void LetterTilesFit::_fitRow() {
    const auto slots = shownSlots(answerRow.get());
    if (slots.empty()) return;
    const float width = answerRow->rectTransform()->rect().width - static_cast<float>(answerRow->padding.horizontal());
    const float count = static_cast<float>(slots.size());
    const float fullWidth = count * slotSize.x + (count - 1) * answerRow->spacing;
    // Width and height shrink together, so a slot keeps the shape of a tile.
    const float scale = fullWidth > width ? std::max(0.0f, width - (count - 1) * answerRow->spacing) / (count * slotSize.x) : 1;
    const engine::Vector2 size{slotSize.x * scale, slotSize.y * scale};
    for (auto* slot : slots) slot->sizeDelta = size;
}

void LetterTilesFit::_fitGrid() {
    const int32_t count = static_cast<int32_t>(shownSlots(grid.get()).size());
    if (count == 0) return;
    const engine::Rect area = grid->rectTransform()->rect();
    const float width = area.width - static_cast<float>(grid->padding.horizontal());
    const float height = area.height - static_cast<float>(grid->padding.vertical());
    float cell = fullCell;
    int32_t columns = 1;
    // The largest cell whose rows, with as many columns as the width takes, stand within the height.
    for (cell = fullCell;; cell -= 1) {
        columns = std::clamp(static_cast<int32_t>(std::floor((width + grid->spacing.x) / (cell + grid->spacing.x))), 1, count);
        const int32_t rows = (count + columns - 1) / columns;
        const float needed = static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * grid->spacing.y;
        if (needed <= height || cell - 1 < smallestCell) break;
    }
    grid->cellSize = {cell, cell};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
}

#pragma once
// Keeps a letter-tile screen on the screen for words of any length: the answer row's slots shrink
// until the row fits its width, and the grid's cells shrink (down to the smallest tile) with more
// columns until every letter fits above the footer buttons.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class GridLayoutGroup;
class HorizontalLayoutGroup;
}  // namespace engine

class LetterTilesFit : public engine::Component {
public:
    engine::Ref<engine::HorizontalLayoutGroup> answerRow;
    engine::Ref<engine::GridLayoutGroup> grid;
    // A slot of the row at full size, and the grid's cell at full and at its smallest size.
    engine::Vector2 slotSize;
    float fullCell = 0;
    float smallestCell = 0;

    void LateUpdate() override;
    // Sizes the row's slots and the grid's cells for what stands in them now.
    void fit();

private:
    void _fitRow();
    void _fitGrid();
};

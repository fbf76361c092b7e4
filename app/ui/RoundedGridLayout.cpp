/*
 * Builds a grid of framed cells and re-seats the placed items whenever the grid is rebuilt. Load
 * replaces both grids and the columns, puts the earlier items into the cells that still exist, and
 * destroys the old columns last. It gives gridBorders and gridElements the same [column][row]
 * shape, so the bounds check that AddItem makes against the first also covers its write to the
 * second.
 */
#include "app/ui/RoundedGridLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace {

// A negative dimension counts as zero, because a cast of it to size_t would wrap to a huge size.
// Every cell starts as an empty reference.
template <class T>
RoundedGridLayout::Grid<T> makeGrid(int32_t columnCount, int32_t rowCount) {
    return RoundedGridLayout::Grid<T>(static_cast<size_t>(std::max(columnCount, 0)),
                                      std::vector<engine::Ref<T>>(static_cast<size_t>(std::max(rowCount, 0))));
}

}  // namespace

// The flags become digits in the order left, right, top, bottom: the top-left cell of a 3 by 3
// grid ends in 1010, its centre in 0000, and the single cell of a 1 by 1 grid in 1111.
std::string RoundedGridLayout::borderSpritePath(bool left, bool right, bool top, bool bottom) {
    std::string path = "UIOverhaul/Rounded Table/";
    for (bool flag : {left, right, top, bottom}) path += flag ? '1' : '0';
    return path;
}

void RoundedGridLayout::Load() {
    // Copied because the member is overwritten on the next line, while the old items still have to
    // be moved.
    const auto oldElements = gridElements;
    gridElements = makeGrid<engine::RectTransform>(dimensions.x, dimensions.y);
    gridBorders = makeGrid<engine::RectTransform>(dimensions.x, dimensions.y);
    const auto oldColumns = columns;
    // Cleared before the loop, since AddColumn numbers each column from the current size of this
    // list.
    columns.clear();

    for (int32_t i = 0; i < dimensions.x; ++i) {
        auto* column = AddColumn();
        for (int32_t j = 0; j < dimensions.y; ++j) {
            auto* border = CreateNewGridBorder(i == 0, i == dimensions.x - 1, j == 0, j == dimensions.y - 1);
            gridBorders[i][j] = border;
            border->setParent(column->transform(), false);
            border->setLocalScale({1, 1, 1});
        }
        columns.emplace_back(column->gameObject());
    }

    // Only the overlap of the old and new grids is carried over. Going from three columns to two
    // drops the items of column 2 from gridElements and does not move them out of their old
    // column.
    for (size_t i = 0; i < oldElements.size() && i < gridElements.size(); ++i) {
        for (size_t j = 0; j < oldElements[i].size() && j < gridElements[i].size(); ++j) {
            if (oldElements[i][j]) {
                // Items are stretched here even if they were first added without stretching.
                AddItem(oldElements[i][j].get(), static_cast<int32_t>(i), static_cast<int32_t>(j), true);
            }
        }
    }

    // The old columns are destroyed only now, after the items have been re-parented out of them.
    for (auto it = oldColumns.rbegin(); it != oldColumns.rend(); ++it) {
        if (*it) engine::destroy(it->get());
    }
}

// The new column is not recorded here; the caller appends it to columns, and the next name depends
// on that.
engine::VerticalLayoutGroup* RoundedGridLayout::AddColumn() {
    auto* column = engine::GameObject::createRect(
        "RoundedGridLayoutColumn " + std::to_string(columns.size() + 1), transform());
    auto* rect = column->rectTransform();
    rect->setLocalScale({1, 1, 1});
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    auto* group = column->addComponent<engine::VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    return group;
}

engine::RectTransform* RoundedGridLayout::CreateNewGridBorder(bool left, bool right, bool top, bool bottom) {
    auto* cell = engine::GameObject::createRect("RoundedGridLayoutElement");
    auto* image = cell->addComponent<engine::Image>();
    const std::string path = borderSpritePath(left, right, top, bottom);
    image->sprite = engine::Resources::load<engine::Sprite>(path);
    // A missing sprite is only logged. The cell is still built and returned, so the grid keeps its
    // shape.
    if (!image->sprite) engine::Debug::logError("No sprite found for " + path);
    image->type = engine::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 3;
    auto* element = cell->addComponent<engine::LayoutElement>();
    element->preferredWidthValue = 0;
    element->preferredHeightValue = 0;
    return cell->rectTransform();
}

// A null item, coordinates outside the grid or an empty cell reference make this a no-op. An item
// already recorded for the cell is replaced in gridElements, but its object is left where it is.
void RoundedGridLayout::AddItem(engine::RectTransform* item, int32_t x, int32_t y, bool stretchToCell) {
    if (!item || x < 0 || y < 0 || static_cast<size_t>(x) >= gridBorders.size() ||
        static_cast<size_t>(y) >= gridBorders[x].size() || !gridBorders[x][y]) {
        return;
    }
    engine::RectTransform* cell = gridBorders[x][y].get();
    item->setParent(cell, true);
    item->setPosition(cell->position());
    // The size is copied once, so later changes of the cell's size are not followed from here.
    if (stretchToCell) item->sizeDelta = cell->sizeDelta;
    gridElements[x][y] = item;
}

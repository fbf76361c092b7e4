#pragma once
// A grid whose every cell gets a frame piece with rounded outer corners (the piece is chosen by which
// edges of the grid the cell touches), with items placed into the cells.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

// Columns (x) and rows (y).
struct GridDimensions {
    int32_t x = 1;
    int32_t y = 1;
};

class RoundedGridLayout : public engine::Component {
public:
    template <class T> using Grid = std::vector<std::vector<engine::Ref<T>>>;  // [column][row]

    Grid<engine::RectTransform> gridBorders;
    Grid<engine::RectTransform> gridElements;
    std::vector<engine::Ref<engine::GameObject>> columns;
    GridDimensions dimensions;

    void Load();
    engine::VerticalLayoutGroup* AddColumn();
    engine::RectTransform* CreateNewGridBorder(bool left, bool right, bool top, bool bottom);
    void AddItem(engine::RectTransform* item, int32_t x, int32_t y, bool stretchToCell);

    // The resource of the frame piece for a cell touching the given edges.
    static std::string borderSpritePath(bool left, bool right, bool top, bool bottom);
};

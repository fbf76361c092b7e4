#pragma once
// A masonry layout: items are dealt into whichever of its generated columns is currently shortest,
// so tiles of different heights pack without gaps. The items survive a rebuild of the columns.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

class MultiColumnVerticalLayout : public engine::Component {
public:
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> layoutGroups;
    std::vector<engine::Ref<engine::RectTransform>> contents;
    int32_t columns = 1;
    engine::RectOffset padding;
    float spacing = 0;
    std::vector<float> verticalSizes;

    int32_t Columns() const { return columns; }
    // Stores the count and re-deals every item into new columns.
    void setColumns(int32_t value);

    void Load();
    void AddItem(engine::RectTransform* item);
    // Destroys the columns with their items; the next AddItem builds empty columns first.
    void Clear();
};

#include "app/ui/MultiColumnVerticalLayout.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void MultiColumnVerticalLayout::setColumns(int32_t value) {
    columns = value;
    Load();
}

void MultiColumnVerticalLayout::Load() {
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> oldColumns;
    for (auto& group : layoutGroups) {
        if (group) oldColumns.push_back(group);
    }
    layoutGroups.clear();
    const int32_t count = std::max<int32_t>(columns, 0);
    verticalSizes.assign(static_cast<size_t>(count), 0.0f);

    for (int32_t c = 0; c < count; ++c) {
        auto* column = engine::GameObject::createRect("MultiColumnVerticalLayoutColumn " + std::to_string(c + 1),
                                                      transform());
        column->transform()->setLocalScale({1, 1, 1});
        auto* group = column->addComponent<engine::VerticalLayoutGroup>();
        group->childControlWidth = true;
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        group->padding.top = padding.top;
        group->padding.bottom = padding.bottom;
        group->padding.left = c == 0 ? padding.left : padding.left / 2;
        group->padding.right = c == count - 1 ? padding.right : padding.right / 2;
        group->spacing = spacing;
        layoutGroups.emplace_back(group);
    }

    // Re-dealing walks a copy: AddItem appends to `contents` only for new items.
    const auto items = contents;
    for (const auto& item : items) {
        if (item) AddItem(item.get());
    }

    for (auto it = oldColumns.rbegin(); it != oldColumns.rend(); ++it) {
        if (*it) engine::destroy((*it)->gameObject());
    }
}

void MultiColumnVerticalLayout::AddItem(engine::RectTransform* item) {
    if (!item) return;
    // After Clear there are no columns to deal into: build them rather than lose the tile.
    if (layoutGroups.empty()) Load();
    const size_t count = std::min(layoutGroups.size(), verticalSizes.size());
    if (count == 0) return;
    size_t shortest = 0;
    for (size_t c = 1; c < count; ++c) {
        if (verticalSizes[c] < verticalSizes[shortest]) shortest = c;
    }
    auto& column = layoutGroups[shortest];
    if (!column) return;
    verticalSizes[shortest] += item->sizeDelta.y;
    item->setParent(column->transform(), false);
    const bool known = std::any_of(contents.begin(), contents.end(), [&](const auto& ref) { return ref == item; });
    if (!known) contents.emplace_back(item);
}

void MultiColumnVerticalLayout::Clear() {
    const auto children = transform()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::destroy((*it)->gameObject());
    contents.clear();
    layoutGroups.clear();
}

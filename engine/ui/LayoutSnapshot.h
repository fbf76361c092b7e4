#pragma once
// Everything the layout pass reads and writes in one canvas's tree, as plain values. The pass keeps
// the snapshot of a tree that its last run left unchanged; while a new snapshot equals it, nothing
// has been marked dirty (no size, text, child list, activity or layout setting changed) and the
// tree is not laid out again.

#include <cstdint>
#include <vector>

#include "engine/core/Watched.h"

namespace engine {

class GameObject;

class LayoutSnapshot {
public:
    // False when the tree holds a layout component whose inputs are not known here: such a tree is
    // laid out every frame.
    bool take(const GameObject* root);
    bool operator==(const LayoutSnapshot& other) const { return _values == other._values; }

private:
    void add(const GameObject* go);
    template <class T> void put(const T& value);
    template <class T> void put(const Watched<T>& field) { put(field.value()); }
    std::vector<uint32_t> _values;
    bool _complete = true;
};

}  // namespace engine

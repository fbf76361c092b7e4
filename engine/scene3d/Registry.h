#pragma once
// The awake components of one type, in the order they woke. Entries of destroyed components drop
// out when listed; a component on a template never wakes, so templates are never listed.

#include <memory>
#include <vector>

namespace engine::detail {

template <class T> class Registry {
public:
    void add(T* component) { _entries.push_back(std::static_pointer_cast<T>(component->shared_from_this())); }
    std::vector<T*> live() {
        std::vector<T*> out;
        out.reserve(_entries.size());
        std::erase_if(_entries, [&](const std::weak_ptr<T>& weak) {
            auto held = weak.lock();
            if (!held || held->isDestroyed()) return true;
            out.push_back(held.get());
            return false;
        });
        return out;
    }

private:
    std::vector<std::weak_ptr<T>> _entries;
};

}  // namespace engine::detail

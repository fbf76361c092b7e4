#pragma once
// Finds components by the id of their type: the first look at a dynamic type casts once and
// remembers where T lies in it, so later looks cost a table read, not a cast that compares type names.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T> T* componentAs(Component* component) {
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;  // of T from the component, or kNotA
    };
    // A program has a few dozen component types: a short scan beats hashing.
    static std::vector<Entry> table;
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    std::ptrdiff_t offset = kNotA;
    auto found = std::find_if(table.begin(), table.end(), [type](const Entry& e) { return e.type == type; });
    if (found != table.end()) {
        offset = found->offset;
    } else {
        T* cast = dynamic_cast<T*>(component);
        if (cast) offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
        table.push_back({type, offset});
    }
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

// The first live component of type T on the object, as GameObject::getComponent finds it.
template <class T> T* componentOf(const GameObject* object) {
    for (auto& c : object->components()) {
        if (c->isDestroyed()) continue;
        if (T* t = componentAs<T>(c.get())) return t;
    }
    return nullptr;
}

// Calls `fn` with each live component of type T on the object, in order.
template <class T, class Fn> void forEachComponentOf(const GameObject* object, Fn&& fn) {
    for (auto& c : object->components()) {
        if (c->isDestroyed()) continue;
        if (T* t = componentAs<T>(c.get())) fn(t);
    }
}

// The first component of type T on the object or above it, on active objects, as
// GameObject::getComponentInParent finds it.
template <class T> T* componentInParentOf(const GameObject* object) {
    bool active = false;  // once an object is active, so is everything above it
    for (const GameObject* go = object; go; go = detail::parentOf(go)) {
        if (!active && !(active = go->activeInHierarchy())) continue;
        if (T* t = componentOf<T>(go)) return t;
    }
    return nullptr;
}

}  // namespace engine

#pragma once
// Component look-ups by the id of their type (see componentAs in Component.h), for the engine's
// per-frame passes.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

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

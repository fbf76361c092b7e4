#pragma once
// Small helpers shared by the journey's states and widgets.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/data/DataDefsManager.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace journey {

inline void setShown(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->setActive(show);
}

template <class C>
void setShown(const engine::Ref<C>& component, bool show) {
    if (component) component->gameObject()->setActive(show);
}

// The text table's current entry for a text id.
inline std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

inline std::string orEmpty(const std::optional<std::string>& value) { return value.value_or(""); }

// A callback that runs only while `owner` exists: replies and downloads may end after the scene has gone.
template <class... Args>
std::function<void(Args...)> whileAlive(const engine::Ref<engine::GameObject>& owner, std::function<void(Args...)> fn) {
    return [owner, fn = std::move(fn)](Args... args) {
        if (owner) fn(std::forward<Args>(args)...);
    };
}

// A dialog wakes, and makes its dispatcher, the first time it is shown.
template <class T>
void listen(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
            const TovikLibs::Generic::EventsDispatcher::Callback<T>& listener) {
    if (dispatcher) dispatcher->listenerAdd(listener);
}

// Removes a listener that may never have been added.
template <class T>
void unlisten(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
              const TovikLibs::Generic::EventsDispatcher::Callback<T>& listener) {
    if (!dispatcher) return;
    try {
        dispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace journey

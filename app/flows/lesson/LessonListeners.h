#pragma once
// Listener removal that tolerates a listener already gone: screens leave through several paths and
// each path removes what it added.

#include <memory>
#include <stdexcept>

#include "app/framework/EventsDispatcher.h"

namespace LessonListeners {

template <class T>
void remove(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
            const TovikLibs::Generic::EventsDispatcher::Callback<T>& listener) {
    if (!dispatcher) return;
    try {
        dispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
        // Nobody listens under that key any more.
    }
}

}  // namespace LessonListeners

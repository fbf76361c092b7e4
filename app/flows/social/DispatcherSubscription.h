#pragma once
// One listener on another object's dispatcher, remembered so that it is attached at most once and
// detached only while attached (the dispatcher refuses to remove what it does not hold).

#include <memory>

#include "app/framework/EventsDispatcher.h"

namespace social {

template <class T>
class DispatcherSubscription {
public:
    using Callback = TovikLibs::Generic::EventsDispatcher::Callback<T>;

    void attach(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher, const Callback& callback) {
        detach();
        if (!dispatcher) return;
        dispatcher->template listenerAdd<T>(callback);
        _dispatcher = dispatcher;
        _callback = std::make_shared<Callback>(callback);
    }

    void detach() {
        auto dispatcher = _dispatcher.lock();
        if (dispatcher && _callback) dispatcher->template listenerRemove<T>(*_callback);
        _dispatcher.reset();
        _callback.reset();
    }

    bool attached() const { return _callback != nullptr && !_dispatcher.expired(); }

private:
    std::weak_ptr<TovikLibs::Generic::EventsDispatcher> _dispatcher;
    std::shared_ptr<Callback> _callback;
};

}  // namespace social

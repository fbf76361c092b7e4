#pragma once
// The events that controls expose. A signal keeps two lists: the listeners bound by the builder of
// a scene or template (kept by copies, as instantiate makes them), and the listeners added at run
// time, which `removeAllListeners` clears. A run-time listener may carry an identity (owner and key)
// so that removal finds it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copy keeps the builder-bound listeners only.
    Signal(const Signal& other) : _bound(other._bound) {}
    Signal& operator=(const Signal& other) {
        _bound = other._bound;
        _listeners.clear();
        return *this;
    }

    // Builder-bound.
    void bind(Listener fn) { _bound.push_back(std::move(fn)); }
    void unbindAll() { _bound.clear(); }

    // Run-time; the returned id removes it again.
    int64_t addListener(Listener fn) {
        _listeners.push_back({++_nextId, nullptr, {}, std::move(fn)});
        return _nextId;
    }
    void addListener(const void* owner, std::string key, Listener fn) {
        removeListener(owner, key);
        _listeners.push_back({++_nextId, owner, std::move(key), std::move(fn)});
    }
    void removeListener(int64_t id) {
        std::erase_if(_listeners, [&](const Entry& e) { return e.id == id; });
    }
    void removeListener(const void* owner, const std::string& key) {
        std::erase_if(_listeners, [&](const Entry& e) { return owner && e.owner == owner && e.key == key; });
    }
    void removeAllListeners() { _listeners.clear(); }

    int32_t boundCount() const { return static_cast<int32_t>(_bound.size()); }
    int32_t listenerCount() const { return static_cast<int32_t>(_listeners.size()); }

    // Builder-bound listeners first, then run-time ones in the order added. Listeners added or
    // removed by a listener take effect from the next invoke. A listener that throws is logged and
    // the others still run.
    void invoke(Args... args) const {
        auto bound = _bound;
        std::vector<Listener> added;
        for (auto& e : _listeners) added.push_back(e.fn);
        for (auto& fn : bound) call(fn, args...);
        for (auto& fn : added) call(fn, args...);
    }

private:
    static void call(const Listener& fn, Args... args) {
        if (fn) runLogged([&] { fn(args...); });
    }

    struct Entry {
        int64_t id;
        const void* owner;
        std::string key;
        Listener fn;
    };
    std::vector<Listener> _bound;
    std::vector<Entry> _listeners;
    int64_t _nextId = 0;
};

}  // namespace engine

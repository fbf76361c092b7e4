#pragma once
// Request callbacks outlive the state or widget that asked: a guard wraps each callback so that it
// does nothing once its owner is gone (or has revoked it).

#include <memory>
#include <utility>

class CallbackGuard {
public:
    CallbackGuard() : _alive(std::make_shared<bool>(true)) {}
    ~CallbackGuard() { *_alive = false; }
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;

    void revoke() { *_alive = false; }
    bool alive() const { return *_alive; }

    template <class F>
    auto wrap(F f) const {
        return [alive = _alive, f = std::move(f)](auto&&... args) {
            if (*alive) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> _alive;
};

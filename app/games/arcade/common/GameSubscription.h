#pragma once
// One listener on the engine's "GameEngineEvents" held by a game piece: added at most once, removed
// when asked or when the piece goes (a game removed by the countdown never reaches its own end), and
// left alone once the dispatcher has been cleared. A copy of a piece starts unsubscribed.

#include <memory>
#include <optional>

#include "app/framework/EventsDispatcher.h"
#include "app/games/engine/GameEngine.h"

template <TovikLibs::Generic::EventRecord T>
class GameSubscription {
public:
    using Callback = TovikLibs::Generic::EventsDispatcher::Callback<T>;

    GameSubscription() = default;
    GameSubscription(const GameSubscription&) {}
    GameSubscription& operator=(const GameSubscription&) { return *this; }
    ~GameSubscription() { unsubscribe(); }

    void subscribe(Callback callback) {
        GameEngine* engine = GameEngine::Instance();
        if (_callback || !engine || !engine->event_dispatcher) return;
        engine->event_dispatcher->listenerAdd(callback);
        _dispatcher = engine->event_dispatcher;
        _callback = std::move(callback);
    }

    void unsubscribe() {
        if (!_callback) return;
        auto dispatcher = _dispatcher.lock();
        if (dispatcher && dispatcher->template eventListenersCount<T>() > 0) dispatcher->listenerRemove(*_callback);
        _callback.reset();
    }

    bool subscribed() const { return _callback.has_value(); }

private:
    std::weak_ptr<TovikLibs::Generic::EventsDispatcher> _dispatcher;
    std::optional<Callback> _callback;
};

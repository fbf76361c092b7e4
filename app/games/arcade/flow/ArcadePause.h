#pragma once
// The base of each arcade game's pause component, a scene singleton on the game's template. Its
// handler goes on the engine's dispatcher as often as the game attaches it; each detach takes one
// registration off, and whatever is still registered when the component goes is taken off then, so
// the handler never runs for a game that has gone.

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "app/framework/EventsDispatcher.h"
#include "app/framework/Singleton.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameEvents.h"

// How many listeners of E the dispatcher holds: none of a type it does not know.
template <class E>
int32_t listenersOf(const TovikLibs::Generic::EventsDispatcher& dispatcher) {
    try {
        return dispatcher.eventListenersCount<E>();
    } catch (const std::logic_error&) {
        return 0;
    }
}

template <class T>
class ArcadePause : public Singleton<T> {
public:
    virtual void onPause(const GamePauseEvent& e) = 0;

    void attach() {
        GameEngine* engine = GameEngine::Instance();
        if (!engine || !engine->event_dispatcher) return;
        // A dispatcher of another session would not be ours to take registrations off.
        if (engine->event_dispatcher != _dispatcher.lock()) _attached = 0;
        _dispatcher = engine->event_dispatcher;
        engine->event_dispatcher->listenerAdd(_handler());
        _attached += 1;
    }

    void detach() {
        auto dispatcher = _dispatcher.lock();
        if (_attached == 0 || !dispatcher || listenersOf<GamePauseEvent>(*dispatcher) == 0) return;
        dispatcher->listenerRemove(_handler());
        _attached -= 1;
    }

    void detachAll() {
        while (_attached > 0 && !_dispatcher.expired()) {
            const int32_t before = _attached;
            detach();
            if (_attached == before) break;
        }
        _attached = 0;
    }

    int32_t attached() const { return _attached; }

    void OnDestroy() override { detachAll(); }

protected:
    ArcadePause() = default;
    // A copy made from the template starts with no registration of its own.
    ArcadePause(const ArcadePause& other) : Singleton<T>(other) {}

private:
    TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent> _handler() {
        return TovikLibs::Generic::EventsDispatcher::Callback<GamePauseEvent>(static_cast<T*>(this), &T::onPause,
                                                                              "onPause");
    }

    std::weak_ptr<TovikLibs::Generic::EventsDispatcher> _dispatcher;
    int32_t _attached = 0;
};

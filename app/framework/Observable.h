#pragma once
// The game views' minimal observer pattern: a model notifies its listeners with itself. A listener
// that goes away first leaves every model it listened to, so no model calls a listener that is
// gone. Adding or removing during a notification is refused, as the walk would skip or repeat.

#include <any>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class Observable;

class OnChangeListener {
public:
    OnChangeListener() = default;
    OnChangeListener(const OnChangeListener&) {}
    OnChangeListener& operator=(const OnChangeListener&) { return *this; }
    virtual ~OnChangeListener();

    // `model` is the notifying model, of the type it names in `_notifyObservers<T>`.
    virtual void onChange(Observable& model) = 0;

private:
    friend class Observable;
    std::vector<Observable*> _observing;
};

class Observable {
public:
    Observable() { _init(); }
    Observable(const Observable&) : Observable() {}
    Observable& operator=(const Observable&) { return *this; }
    virtual ~Observable();

    virtual void addListener(OnChangeListener* listener);
    // Removes the first occurrence; an absent listener is ignored.
    virtual void removeListener(OnChangeListener* listener);

    const std::vector<OnChangeListener*>& listeners() const { return _listeners; }

protected:
    virtual void _init() { _listeners.clear(); }

    template <class T>
    void _notifyObservers(T& model) {
        static_assert(std::is_base_of_v<Observable, T>);
        ++_walking;
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (OnChangeListener* listener = _listeners[i]) listener->onChange(model);
        }
        if (--_walking == 0) std::erase(_listeners, nullptr);
    }

private:
    friend class OnChangeListener;
    void _refuseChangeWhileWalking() const;
    void _forget(OnChangeListener* listener);

    std::vector<OnChangeListener*> _listeners;
    int32_t _walking = 0;  // depth of notifications under way
};

// The base of the game views' controllers: numbered messages with an optional payload.
class Controller {
public:
    virtual ~Controller() = default;
    virtual int32_t message(int32_t what, const std::any& data) = 0;
    void dispose() {}
};

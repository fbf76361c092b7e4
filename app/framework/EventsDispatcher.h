#pragma once
// A named dispatcher of typed event records: per key, an ordered list of listeners all taking the
// same record type; dispatch is a synchronous call of them, in subscription order. Every
// dispatcher lives in a process-wide registry from `eventsDispatcherCreate` to
// `eventsDispatcherDestroy`; ids only grow. Main thread only.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/framework/EventDataBase.h"
#include "app/framework/TypeName.h"
#include "engine/core/Object.h"

namespace TovikLibs::Generic {

class EventsDispatcher : public std::enable_shared_from_this<EventsDispatcher> {
public:
    using LogSink = std::function<void(const std::string&)>;

    // What makes two listeners equal: the same member function on the same object, the same free
    // function, or (for a lambda) copies of the same callback.
    struct ListenerIdentity {
        const void* object = nullptr;
        std::type_index functionType = typeid(void);
        std::vector<unsigned char> function;
        uint64_t token = 0;
        bool operator==(const ListenerIdentity&) const = default;
    };

    class CallbackBase {
    public:
        const ListenerIdentity& identity() const { return _identity; }
        const std::string& ownerName() const { return _ownerName; }
        const std::string& functionName() const { return _functionName; }
        bool operator==(const CallbackBase& other) const { return _identity == other._identity; }

    protected:
        ListenerIdentity _identity;
        std::string _ownerName;
        std::string _functionName;
    };

    // A listener of record type T.
    template <class T>
    class Callback : public CallbackBase {
    public:
        template <class Owner, class Method>
            requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner*, const T&>
        Callback(Owner* owner, Method method, std::string functionName = {}) {
            if constexpr (std::is_base_of_v<engine::Object, Owner>) {
                // A component or scene object may go before it unsubscribes (a game's screens removed
                // mid-turn): once destroyed it is no longer called.
                std::weak_ptr<engine::Object> alive = static_cast<engine::Object*>(owner)->weak_from_this();
                const bool shared = !alive.expired();
                _call = [alive, shared, owner, method](const T& data) {
                    if (shared) {
                        const auto held = alive.lock();
                        if (!held || held->isDestroyed()) return;
                    }
                    std::invoke(method, owner, data);
                };
            } else {
                _call = [owner, method](const T& data) { std::invoke(method, owner, data); };
            }
            if constexpr (std::is_polymorphic_v<Owner>) {
                _identity.object = dynamic_cast<const void*>(owner);
            } else {
                _identity.object = static_cast<const void*>(owner);
            }
            setFunction(method);
            _ownerName = typeName<Owner>();
            _functionName = functionName.empty() ? typeName<Method>() : std::move(functionName);
        }

        Callback(void (*function)(const T&), std::string functionName = {}) {
            _call = function;
            setFunction(function);
            _ownerName = "static";
            _functionName = functionName.empty() ? typeName<decltype(function)>() : std::move(functionName);
        }

        // A lambda or other callable: removal finds it through a copy of this callback.
        template <class Fn>
            requires(std::is_invocable_v<Fn, const T&> && !std::is_convertible_v<Fn, void (*)(const T&)> &&
                     !std::is_same_v<std::remove_cvref_t<Fn>, Callback>)
        explicit Callback(Fn fn, std::string functionName = "lambda") : _call(std::move(fn)) {
            _identity.token = nextToken();
            _ownerName = "lambda";
            _functionName = std::move(functionName);
        }

        void operator()(const T& data) const { _call(data); }

    private:
        template <class F>
        void setFunction(F f) {
            _identity.functionType = typeid(F);
            _identity.function.resize(sizeof(F));
            std::memcpy(_identity.function.data(), &f, sizeof(F));
        }

        std::function<void(const T&)> _call;
    };

    ~EventsDispatcher();
    EventsDispatcher(const EventsDispatcher&) = delete;
    EventsDispatcher& operator=(const EventsDispatcher&) = delete;

    static std::shared_ptr<EventsDispatcher> eventsDispatcherCreate(const std::string& name);
    // A null dispatcher is ignored; one that is not registered (destroyed already) is an error.
    static void eventsDispatcherDestroy(const std::shared_ptr<EventsDispatcher>& eventsDispatcher);

    static const LogSink& callbackLog();
    static void setCallbackLog(LogSink sink);
    static bool logMessagesAll();
    static void setLogMessagesAll(bool value);
    static int32_t eventsDispatchersCount();

    bool logMessagesLocal() const { return _logMessagesLocal; }
    void setLogMessagesLocal(bool value) { _logMessagesLocal = value; }
    int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    int32_t eventsCount() const { return static_cast<int32_t>(_events.size()); }

    template <EventRecord T>
    void listenerAdd(const Callback<T>& listenerToAdd);
    template <EventRecord T>
    void listenerRemove(const Callback<T>& listenerToRemove);
    template <EventRecord T>
    void dispatch(const T& data);
    template <EventRecord T>
    int32_t eventListenersCount() const;

    void cleanUp(bool removePemanentEvents);

    template <EventRecord T>
    void eventListenersLog() const;
    void eventsLog() const;
    void eventsCountLog() const;

private:
    struct EventListeners {
        std::type_index recordType;
        std::string listenerTypeName;
        std::vector<std::shared_ptr<const CallbackBase>> listeners;
    };

    EventsDispatcher(int32_t id, std::string name);

    static uint64_t nextToken();
    template <class T>
    static std::string listenerTypeName() {
        return "Callback<" + typeName<T>() + ">";
    }
    std::string messagePrefix() const;
    std::string headerLine() const;
    void logListener(const std::string& action, const std::string& key, const CallbackBase& listener) const;
    void _eventListenersLog(const std::string& eventType, bool ommitHeaderLog) const;
    void _logLocal(const std::string& log, bool forceLog) const;
    static void _logStatic(const std::string& log);

    bool _logMessagesLocal = false;
    int32_t _id;
    std::string _name;
    std::map<std::string, EventListeners> _events;
    std::vector<std::string> _eventsPemanent;
};

template <EventRecord T>
void EventsDispatcher::listenerAdd(const Callback<T>& listenerToAdd) {
    const std::string key = EventDataBase::EventType<T>();
    auto found = _events.find(key);
    if (found != _events.end() && !found->second.listeners.empty() && found->second.recordType != typeid(T)) {
        throw std::invalid_argument(messagePrefix() +
                                    "] Attempting to add listener with inconsistent signature for event type [" + key +
                                    "]. Current listeners have type [" + found->second.listenerTypeName +
                                    "] and listener being added has type [" + listenerTypeName<T>() + "]");
    }
    if (found == _events.end() || found->second.listeners.empty()) {
        _events.insert_or_assign(key, EventListeners{typeid(T), listenerTypeName<T>(), {}});
        found = _events.find(key);
    }
    logListener("Adding", key, listenerToAdd);
    if (T().isPermanent() && std::find(_eventsPemanent.begin(), _eventsPemanent.end(), key) == _eventsPemanent.end()) {
        _eventsPemanent.push_back(key);
    }
    found->second.listeners.push_back(std::make_shared<const Callback<T>>(listenerToAdd));
}

template <EventRecord T>
void EventsDispatcher::listenerRemove(const Callback<T>& listenerToRemove) {
    const std::string key = EventDataBase::EventType<T>();
    auto found = _events.find(key);
    if (found == _events.end()) {
        throw std::invalid_argument(messagePrefix() + "] Attempting to remove listener for type \"" + key +
                                    "\" but Messenger doesn't know about this event type.");
    }
    auto& entry = found->second;
    if (entry.listeners.empty()) {
        throw std::invalid_argument(messagePrefix() + "] Attempting to remove listener with for event type \"" + key +
                                    "\" but current listener is null.");
    }
    if (entry.recordType != typeid(T)) {
        throw std::invalid_argument(messagePrefix() +
                                    "] Attempting to remove listener with inconsistent signature for event type " +
                                    key + ". Current listeners have type " + entry.listenerTypeName +
                                    " and listener being removed has type " + listenerTypeName<T>());
    }
    logListener("Removing", key, listenerToRemove);
    for (auto it = entry.listeners.rbegin(); it != entry.listeners.rend(); ++it) {
        if (**it == listenerToRemove) {
            entry.listeners.erase(std::next(it).base());
            break;
        }
    }
    if (entry.listeners.empty()) _events.erase(found);
}

template <EventRecord T>
void EventsDispatcher::dispatch(const T& data) {
    // A listener may destroy this dispatcher or drop its owner's reference to it.
    auto keepAlive = shared_from_this();
    const std::string key = EventDataBase::EventType<T>();
    _logLocal(headerLine(), false);
    _logLocal("Dispatching eventType[" + key + "]", false);
    auto found = _events.find(key);
    if (found == _events.end() || found->second.recordType != typeid(T)) return;
    // Listeners added or removed by a listener take effect from the next dispatch.
    const auto listeners = found->second.listeners;
    for (const auto& listener : listeners) static_cast<const Callback<T>&>(*listener)(data);
}

template <EventRecord T>
int32_t EventsDispatcher::eventListenersCount() const {
    const std::string key = EventDataBase::EventType<T>();
    auto found = _events.find(key);
    if (found == _events.end()) {
        throw std::logic_error(messagePrefix() + "] does not have eventType [" + typeName<T>() + "]");
    }
    return static_cast<int32_t>(found->second.listeners.size());
}

template <EventRecord T>
void EventsDispatcher::eventListenersLog() const {
    _eventListenersLog(EventDataBase::EventType<T>(), false);
}

}  // namespace TovikLibs::Generic

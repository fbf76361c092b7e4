#include "app/framework/EventsDispatcher.h"

namespace TovikLibs::Generic {

namespace {

const std::string kClassName = "EventsDispatcher";

struct Statics {
    EventsDispatcher::LogSink callbackLog;
    int32_t eventDispatcherIDInc = 0;
    bool logMessagesAll = false;
    std::unique_ptr<std::map<int32_t, std::shared_ptr<EventsDispatcher>>> eventDispatchers;
    uint64_t nextToken = 1;
};

Statics& statics() {
    static Statics s;
    return s;
}

}  // namespace

EventsDispatcher::EventsDispatcher(int32_t id, std::string name) : _id(id), _name("[" + name + "]EventsDispatcher") {}

EventsDispatcher::~EventsDispatcher() = default;

std::shared_ptr<EventsDispatcher> EventsDispatcher::eventsDispatcherCreate(const std::string& name) {
    Statics& s = statics();
    const int32_t id = s.eventDispatcherIDInc;
    std::shared_ptr<EventsDispatcher> dispatcher(new EventsDispatcher(id, name));
    if (!s.eventDispatchers) s.eventDispatchers = std::make_unique<std::map<int32_t, std::shared_ptr<EventsDispatcher>>>();
    (*s.eventDispatchers)[id] = dispatcher;
    _logStatic("----[" + kClassName + "]----");
    _logStatic("Created new [" + kClassName + "] of ID [" + std::to_string(id) + "] total count is [" +
               std::to_string(s.eventDispatchers->size()) + "]");
    ++s.eventDispatcherIDInc;
    return dispatcher;
}

void EventsDispatcher::eventsDispatcherDestroy(const std::shared_ptr<EventsDispatcher>& eventsDispatcher) {
    if (!eventsDispatcher) return;
    Statics& s = statics();
    const int32_t id = eventsDispatcher->_id;
    if (!s.eventDispatchers || !s.eventDispatchers->contains(id)) {
        throw std::logic_error(kClassName + " [" + std::to_string(id) + "] is unknown");
    }
    _logStatic("----[" + kClassName + "]----");
    _logStatic("Destroying [" + kClassName + "] of ID [" + std::to_string(id) + "] total count is now [" +
               std::to_string(s.eventDispatchers->size() - 1) + "]");
    eventsDispatcher->cleanUp(false);
    eventsDispatcher->_events.clear();
    eventsDispatcher->_eventsPemanent.clear();
    s.eventDispatchers->erase(id);
}

const EventsDispatcher::LogSink& EventsDispatcher::callbackLog() { return statics().callbackLog; }
void EventsDispatcher::setCallbackLog(LogSink sink) { statics().callbackLog = std::move(sink); }
bool EventsDispatcher::logMessagesAll() { return statics().logMessagesAll; }
void EventsDispatcher::setLogMessagesAll(bool value) { statics().logMessagesAll = value; }

int32_t EventsDispatcher::eventsDispatchersCount() {
    const auto& registry = statics().eventDispatchers;
    return registry ? static_cast<int32_t>(registry->size()) : 0;
}

uint64_t EventsDispatcher::nextToken() { return statics().nextToken++; }

std::string EventsDispatcher::messagePrefix() const { return "[" + kClassName + "] of ID [" + std::to_string(_id); }

std::string EventsDispatcher::headerLine() const {
    return "----[" + kClassName + "] of ID [" + std::to_string(_id) + "]---";
}

void EventsDispatcher::logListener(const std::string& action, const std::string& key,
                                   const CallbackBase& listener) const {
    _logLocal(headerLine(), false);
    _logLocal(action + " event type [" + key + "] method [" + listener.ownerName() + "->" + listener.functionName() +
                  "]",
              false);
}

void EventsDispatcher::cleanUp(bool removePemanentEvents) {
    _logLocal(headerLine(), false);
    _logLocal("cleaning up events", false);
    std::vector<std::string> removing;
    for (const auto& [key, entry] : _events) {
        const bool permanent = std::find(_eventsPemanent.begin(), _eventsPemanent.end(), key) != _eventsPemanent.end();
        if (!permanent || removePemanentEvents) removing.push_back(key);
    }
    for (const auto& key : removing) _events.erase(key);
}

void EventsDispatcher::eventsLog() const {
    _logLocal(headerLine(), true);
    _logLocal("Log events", true);
    for (const auto& [key, entry] : _events) _eventListenersLog(key, true);
}

void EventsDispatcher::eventsCountLog() const {
    _logLocal(headerLine(), true);
    _logLocal("Event Count [" + std::to_string(_events.size()) + "]", true);
}

void EventsDispatcher::_eventListenersLog(const std::string& eventType, bool ommitHeaderLog) const {
    auto found = _events.find(eventType);
    if (found == _events.end()) {
        throw std::logic_error(messagePrefix() + "] does not contain eventType [" + eventType + "]");
    }
    if (!ommitHeaderLog) {
        _logLocal(headerLine(), true);
        _logLocal("Log event", true);
    }
    const auto& entry = found->second;
    _logLocal("EventType[" + eventType + "]", false);
    _logLocal("Event[" + entry.listenerTypeName + "] listeners count [" + std::to_string(entry.listeners.size()) + "]",
              false);
    for (const auto& listener : entry.listeners) {
        _logLocal("Listener[" + listener->ownerName() + "->" + listener->functionName() + "]", true);
    }
}

void EventsDispatcher::_logLocal(const std::string& log, bool forceLog) const {
    const auto sink = statics().callbackLog;
    if (sink && (forceLog || statics().logMessagesAll || _logMessagesLocal)) sink(log);
}

void EventsDispatcher::_logStatic(const std::string& log) {
    const auto sink = statics().callbackLog;
    if (sink && statics().logMessagesAll) sink(log);
}

}  // namespace TovikLibs::Generic

#pragma once
// Event records. Each record class names its key once with TOVIK_EVENT_TYPE("Key"); a class
// without its own declaration takes the nearest base class's key. Records are default-constructible
// because the dispatcher learns a type's key and permanence from a freshly made record.

#include <concepts>
#include <string>

namespace TovikLibs::Generic {

class EventTypeAttribute {
public:
    explicit EventTypeAttribute(std::string eventType) : _eventType(std::move(eventType)) {}
    const std::string& eventType() const { return _eventType; }

private:
    std::string _eventType;
};

}  // namespace TovikLibs::Generic

#define TOVIK_EVENT_TYPE(key)                                                               \
    static const ::TovikLibs::Generic::EventTypeAttribute& eventTypeAttribute() {           \
        static const ::TovikLibs::Generic::EventTypeAttribute attribute{key};               \
        return attribute;                                                                   \
    }                                                                                       \
    const std::string& eventType() const override { return eventTypeAttribute().eventType(); }

namespace TovikLibs::Generic {

class EventDataBase {
public:
    explicit EventDataBase(bool isPermanent) : _isPermanent(isPermanent) {}
    EventDataBase() : EventDataBase(false) {}
    virtual ~EventDataBase() = default;

    bool isPermanent() const { return _isPermanent; }

    static const EventTypeAttribute& eventTypeAttribute() {
        static const EventTypeAttribute attribute{"BaseEvents"};
        return attribute;
    }
    virtual const std::string& eventType() const { return eventTypeAttribute().eventType(); }

    template <class T>
    static std::string EventType();

private:
    bool _isPermanent;
};

template <class T>
concept EventRecord = std::derived_from<T, EventDataBase> && std::default_initializable<T>;

template <class T>
std::string EventDataBase::EventType() {
    static_assert(EventRecord<T>, "An event record derives from EventDataBase and has a parameterless constructor.");
    return T().eventType();
}

}  // namespace TovikLibs::Generic

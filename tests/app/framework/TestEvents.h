#pragma once
// Event records shared by the framework tests.

#include <string>
#include <vector>

#include "app/framework/EventDataBase.h"

namespace frameworktest {

class PingEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("PingEvent")
    PingEvent() : EventDataBase(false) {}
    explicit PingEvent(int value) : EventDataBase(false), value(value) {}
    int value = 0;
};

// Declares no key of its own, so it shares PingEvent's.
class LoudPingEvent : public PingEvent {};

class KeptEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("KeptEvent")
    KeptEvent() : EventDataBase(true) {}
};

}  // namespace frameworktest

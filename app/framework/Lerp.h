#pragma once
// A frame-driven interpolation timer: its owner calls `update` once per frame, and it reports its
// progress from 0 to just above 1 as LerpStateEvent records on its own dispatcher.

#include <memory>

#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"

namespace TovikLibs::TovikScene {

class Lerp {
public:
    enum class EnumLerpState { Started = 0, Finished = 1, Stopped = 2, Update = 3 };
    TOVIK_NESTED_ENUM_NAMES(EnumLerpState, Started, Finished, Stopped, Update)

    Lerp();
    ~Lerp();
    Lerp(const Lerp&) = delete;
    Lerp& operator=(const Lerp&) = delete;

    void start(float duration);
    // Reports Stopped and nothing else: a running interpolation goes on.
    void stop();
    void update();

    bool isLerping() const { return _isLerping; }

    template <Generic::EventRecord T>
    void eventListenerAdd(const Generic::EventsDispatcher::Callback<T>& listener) {
        _eventsDispatcher->listenerAdd(listener);
    }
    template <Generic::EventRecord T>
    void eventListenerRemove(const Generic::EventsDispatcher::Callback<T>& listener) {
        _eventsDispatcher->listenerRemove(listener);
    }

private:
    void _dispatch(EnumLerpState state);

    std::shared_ptr<Generic::EventsDispatcher> _eventsDispatcher;
    float _lerpDuration = 0;
    float _lerpIncrement = 0;
    float _lerpRate = 0;
    bool _isLerping = false;
};

class LerpStateEvent : public Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LerpStateEvent")

    LerpStateEvent() : EventDataBase(false) {}
    LerpStateEvent(Lerp::EnumLerpState lerpState, float lerpIncrement)
        : EventDataBase(false), lerpState(lerpState), lerpIncrement(lerpIncrement) {}

    Lerp::EnumLerpState lerpState = Lerp::EnumLerpState::Started;
    float lerpIncrement = 0;
};

}  // namespace TovikLibs::TovikScene

#pragma once
// The state machine of one screen flow. A change made from a state's update, an event handler or
// the flow component's first frame wakes the new state at once; the next update only counts, the
// one after calls its start, later ones its update. A change made inside start starts the new
// state at the very next update. The flow's controller derives from this base and supplies the
// factory `_stateChange`.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "app/framework/BaseFSMControllerEventStateChanged.h"
#include "app/framework/BaseFSMModel.h"
#include "app/framework/BaseFSMState.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/framework/FrameworkErrors.h"
#include "app/framework/TypeName.h"

namespace TovikLibs::Generic {

template <class TModel, class TController, class TStatesEnum>
class BaseFSMController {
    static_assert(std::is_enum_v<TStatesEnum>, "Parameter type [TStatesEnum] must be an enum.");
    static_assert(std::is_base_of_v<BaseFSMModel, TModel> && std::is_default_constructible_v<TModel>,
                  "A flow's model derives from BaseFSMModel and is default-constructible.");

public:
    using State = BaseFSMState<TModel, TController, TStatesEnum>;
    using EventStateChanged = BaseFSMControllerEventStateChanged<TStatesEnum>;

    BaseFSMController()
        : _stateCurrent(enumName(static_cast<TStatesEnum>(0))),
          _eventsDispatcher(EventsDispatcher::eventsDispatcherCreate(typeName<TController>())),
          _model(std::make_unique<TModel>()) {}
    virtual ~BaseFSMController() = default;
    BaseFSMController(const BaseFSMController&) = delete;
    BaseFSMController& operator=(const BaseFSMController&) = delete;

    void stateChange(TStatesEnum state) {
        if (!_stateStartCalled && _frameCount == 0 && !_stateChangeFirstTime) {
            throw std::logic_error(
                "Sate cannot be changed in awake, states can only change on start and update of state class");
        }
        _stateChangeFirstTime = false;
        if (auto leaving = std::move(_stateClass)) leaving->destroy();
        const std::string previous = _stateCurrent;
        _stateCurrent = enumName(state);
        _stateClass = _stateChange(_parseEnum(_stateCurrent), _parseEnum(previous));
        if (!_stateClass) throw NullError("State cannot be null!");
        // Held here: the state may change again from its own awake's listeners.
        auto entered = _stateClass;
        entered->awake();
        _observersNotify(_parseEnum(_stateCurrent), _parseEnum(previous));
        _stateStartCalled = false;
        _frameCount = 0;
    }

    void update() {
        // Held for the call: a change inside start or update destroys the state that is running.
        auto current = _stateClass;
        if (_stateStartCalled) {
            if (current) current->update();
            return;
        }
        if (_frameCount >= 1) {
            _stateStartCalled = true;
            if (current) current->start();
        }
        _frameCount = _frameCount + 1;
    }

    TStatesEnum stateCurrent() const { return _parseEnum(_stateCurrent); }
    TModel& model() const { return *_model; }
    const std::shared_ptr<EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    // Ends the announcements; the current state is destroyed but stays current, so later updates
    // keep driving it (an Exiting state does its work in start).
    void destroy() {
        EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
        _eventsDispatcher = nullptr;
        if (auto current = _stateClass) current->destroy();
    }

    void observerAdd(const EventsDispatcher::Callback<EventStateChanged>& listener) {
        if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
    }
    void observersRemove(const EventsDispatcher::Callback<EventStateChanged>& listener) {
        if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
    }

    static TStatesEnum _parseEnum(const std::string& value) {
        if (value.empty()) throw NullError("Enum string is null");
        if (auto parsed = enumParse<TStatesEnum>(value)) return *parsed;
        throw std::invalid_argument("Requested value '" + value + "' was not found.");
    }

protected:
    virtual std::shared_ptr<State> _stateChange(TStatesEnum stateCurrent, TStatesEnum statePrevious) = 0;

    void _observersRemoveAll() {
        if (_eventsDispatcher) _eventsDispatcher->cleanUp(true);
    }
    void _observersNotify(TStatesEnum stateCurrent, TStatesEnum statePrevious) {
        // After destroy() there is nobody left to tell.
        if (auto dispatcher = _eventsDispatcher) dispatcher->dispatch(EventStateChanged(stateCurrent, statePrevious));
    }

    std::string _stateCurrent;
    std::shared_ptr<State> _stateClass;
    std::shared_ptr<EventsDispatcher> _eventsDispatcher;
    bool _stateStartCalled = false;
    int32_t _frameCount = 0;
    bool _stateChangeFirstTime = true;
    std::unique_ptr<TModel> _model;
};

}  // namespace TovikLibs::Generic

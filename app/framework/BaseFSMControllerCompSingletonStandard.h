#pragma once
// The scene component of a flow, exactly one per scene: it creates the controller when it is
// created and forwards each frame to it. The derived flow component makes the first change on
// its first frame (`_submStart`) and calls `controller().destroy()` when its Exiting state is
// announced (override `_onStateChanged`, base first).

#include <memory>

#include "app/framework/BaseBehaviourSingletonStandard.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/EventsDispatcher.h"
#include "app/framework/FrameworkErrors.h"

namespace TovikLibs::TovikScene {

template <class TControllerModel, class TController, class TControllerEnumStates>
class BaseFSMControllerCompSingletonStandard
    : public BaseBehaviourSingletonStandard<
          BaseFSMControllerCompSingletonStandard<TControllerModel, TController, TControllerEnumStates>> {
    using Base = BaseBehaviourSingletonStandard<BaseFSMControllerCompSingletonStandard>;

public:
    using EventStateChanged = Generic::BaseFSMControllerEventStateChanged<TControllerEnumStates>;

    BaseFSMControllerCompSingletonStandard() = default;
    // A flow on a template: each copy made by instantiate creates its own controller when it wakes.
    BaseFSMControllerCompSingletonStandard(const BaseFSMControllerCompSingletonStandard& other) : Base(other) {}

    TControllerEnumStates currentState() const { return _currentState; }
    TController& controller() const {
        if (!_controller) throw Generic::NullError("The flow's controller has not been created.");
        return *_controller;
    }

protected:
    void _submAwake() override {
        Base::_submAwake();
        _controller = std::make_unique<TController>();
        _controller->eventsDispatcher()->listenerAdd(Generic::EventsDispatcher::Callback<EventStateChanged>(
            this, &BaseFSMControllerCompSingletonStandard::_onStateChanged, "_onStateChanged"));
    }

    void _submUpdate() override {
        Base::_submUpdate();
        if (_controller) _controller->update();
    }

    virtual void _onStateChanged(const EventStateChanged& eventData) { _currentState = eventData.stateCurrent; }

    TControllerEnumStates _currentState = static_cast<TControllerEnumStates>(0);
    std::unique_ptr<TController> _controller;
};

}  // namespace TovikLibs::TovikScene

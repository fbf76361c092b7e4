#pragma once
// One state of a flow. The controller calls awake (inside the change), start (at the second
// update after it), update (every later frame) and destroy (when the next change leaves it).

namespace TovikLibs::Generic {

template <class TParentControllerModel, class TParentController, class TParentControllerStatesEnum>
class BaseFSMState {
public:
    BaseFSMState(TParentController* controller, TParentControllerStatesEnum statePrevious)
        : _controller(controller), _statePrevious(statePrevious) {}
    virtual ~BaseFSMState() = default;
    BaseFSMState(const BaseFSMState&) = delete;
    BaseFSMState& operator=(const BaseFSMState&) = delete;

    TParentController* controller() const { return _controller; }
    TParentControllerStatesEnum statePrevious() const { return _statePrevious; }

    virtual void awake() = 0;
    virtual void start() = 0;
    virtual void update() = 0;
    virtual void destroy() = 0;

protected:
    TParentController* _controller;
    TParentControllerStatesEnum _statePrevious;
};

}  // namespace TovikLibs::Generic

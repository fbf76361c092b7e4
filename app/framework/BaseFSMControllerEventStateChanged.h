#pragma once

#include "app/framework/EventDataBase.h"

namespace TovikLibs::Generic {

// Announces each state change of a controller; one key for every states enumeration.
template <class TControllerStatesEnum>
class BaseFSMControllerEventStateChanged : public EventDataBase {
public:
    TOVIK_EVENT_TYPE("FSMControllerEventStateChanged")

    BaseFSMControllerEventStateChanged() : EventDataBase(true) {}
    BaseFSMControllerEventStateChanged(TControllerStatesEnum stateCurrent, TControllerStatesEnum statePrevious)
        : EventDataBase(true), stateCurrent(stateCurrent), statePrevious(statePrevious) {}

    TControllerStatesEnum stateCurrent{};
    TControllerStatesEnum statePrevious{};
};

}  // namespace TovikLibs::Generic

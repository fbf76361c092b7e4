/*
 * Model and view follow the same pattern: the base hook runs first, then the dispatcher is created
 * on awake or ended on destroy.
 */
#include "app/framework/BaseMVC.h"

namespace TovikLibs::TovikScene {

void BaseMVCModel::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventDispatcherMToC = Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void BaseMVCModel::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    Generic::EventsDispatcher::eventsDispatcherDestroy(_eventDispatcherMToC);
    // Cleared only after the call above has used the pointer; from here on eventDispatcherMToC()
    // returns null.
    _eventDispatcherMToC = nullptr;
}

void BaseMVCView::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventDispatcherVToC = Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void BaseMVCView::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    Generic::EventsDispatcher::eventsDispatcherDestroy(_eventDispatcherVToC);
    _eventDispatcherVToC = nullptr;
}

}  // namespace TovikLibs::TovikScene

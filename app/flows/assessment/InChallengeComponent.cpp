/*
 * Turns the frame's continue call into a LessonStartEvent for the registered listeners. The
 * dispatcher exists only between awake and destroy; outside that span adding, removing and
 * dispatching do nothing, so a listener must be added after awake.
 */
#include "app/flows/assessment/InChallengeComponent.h"

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "engine/core/GameObject.h"

void InChallengeComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void InChallengeComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    // Clearing the handle turns later calls into no-ops.
    _eventsDispatcher = nullptr;
}

void InChallengeComponent::onContinue() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
}

void InChallengeComponent::addListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void InChallengeComponent::removeListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

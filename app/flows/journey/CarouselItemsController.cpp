/*
 * Turns pointer presses and releases into swipe events for the carousel. Each frame the update
 * notes where a press began and, on release, compares the distance with the threshold and
 * dispatches a drag event to the subscribers. The dispatcher lives from _submAwake to
 * _submOnDestroy; outside that span adding, removing and dispatching do nothing.
 */
#include "app/flows/journey/CarouselItemsController.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

using TovikLibs::Generic::EventsDispatcher;

void CarouselItemsController::_submAwake() {
    BaseBehaviour::_submAwake();
    // Must exist before listeners are added, because an earlier add is silently dropped.
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _swiped = false;
}

void CarouselItemsController::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

namespace {
// Touch wins over the mouse: the mouse is read only when no finger is down. x receives the
// position whether or not a press began in this frame.
bool primaryPointerDown(float& x) {
    if (engine::Input::touchCount() > 0) {
        const auto touch = engine::Input::getTouch(0);
        x = touch.position.x;
        return touch.phase == engine::TouchPhase::Began;
    }
    x = engine::Input::mousePosition().x;
    return engine::Input::getMouseButtonDown(0);
}

// A cancelled touch also counts as a release, so a gesture the system interrupts still ends here.
bool primaryPointerUp(float& x) {
    if (engine::Input::touchCount() > 0) {
        const auto touch = engine::Input::getTouch(0);
        x = touch.position.x;
        return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    }
    x = engine::Input::mousePosition().x;
    return engine::Input::getMouseButtonUp(0);
}
}  // namespace

void CarouselItemsController::_submUpdate() {
    BaseBehaviour::_submUpdate();
    if (!_canSwipe) return;
    float x = 0;
    if (primaryPointerDown(x)) beginPosition = x;
    if (!primaryPointerUp(x)) {
        // A frame without a release re-arms the detector, so one release gives at most one swipe.
        _swiped = false;
        return;
    }
    endPosition = x;
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    const float distance = endPosition - beginPosition;
    // The distance is signed. A press at 500 released at 350 gives -150, which passes the
    // threshold of 120 and dispatches forwards = true; a release at 600 gives 100 and is ignored.
    // The selected object's tag merely has to contain "Card".
    if (selected && selected->tag.find("Card") != std::string::npos && std::fabs(distance) >= swipeThreshold && !_swiped) {
        onDrag(!(distance > 0));
    }
}

// moveTo is a local x position, not an offset, so repeated calls with the same value end in the
// same place.
void CarouselItemsController::moveCarousel(float moveTo) {
    engine::Tweens::moveLocalX(transform(), moveTo, 1.0).setEase("easeOutExpo");
}

void CarouselItemsController::onDrag(bool forwards) {
    _swiped = true;
    if (_eventsDispatcher) _eventsDispatcher->dispatch(WordCarouselItemComponentDragEvent(forwards));
}

void CarouselItemsController::onPointerUp() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(WordCarouselItemComponentPointerUpEvent());
}

void CarouselItemsController::onRemoveWord() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(WordCarouselItemComponentRemoveEvent());
}

// Lets callers unsubscribe without tracking whether they subscribed: the dispatcher reports an
// unknown listener by throwing, and that is swallowed here.
template <class T>
void CarouselItemsController::_remove(const Listener<T>& listener) {
    if (!_eventsDispatcher) return;
    try {
        _eventsDispatcher->listenerRemove(listener);
    } catch (const std::invalid_argument&) {
        // Not subscribed.
    }
}

void CarouselItemsController::addListenerOnDrag(const Listener<WordCarouselItemComponentDragEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}
void CarouselItemsController::removeListenerOnDrag(const Listener<WordCarouselItemComponentDragEvent>& listener) {
    _remove(listener);
}
void CarouselItemsController::addListenerOnPointerUp(const Listener<WordCarouselItemComponentPointerUpEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}
void CarouselItemsController::removeListenerOnPointerUp(
    const Listener<WordCarouselItemComponentPointerUpEvent>& listener) {
    _remove(listener);
}
void CarouselItemsController::addListenerOnRemoveWord(const Listener<WordCarouselItemComponentRemoveEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}
void CarouselItemsController::removeListenerOnRemoveWord(
    const Listener<WordCarouselItemComponentRemoveEvent>& listener) {
    _remove(listener);
}

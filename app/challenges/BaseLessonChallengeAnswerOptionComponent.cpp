/*
 * Turns a choice on an answer option into an event on the option's own dispatcher and paints its
 * selected and revealed states. The dispatcher lives from _submAwake to _submOnDestroy; outside
 * that span, adding or removing listeners and sending events do nothing.
 */
#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"

#include "app/ui/Style.h"
#include "engine/ui/Image.h"

void BaseLessonChallengeAnswerOptionComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void BaseLessonChallengeAnswerOptionComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    if (_eventsDispatcher) {
        EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
        _eventsDispatcher.reset();
    }
}

void BaseLessonChallengeAnswerOptionComponent::addListenerOnSelect(
    const EventsDispatcher::Callback<LessonChallengeAnswerEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void BaseLessonChallengeAnswerOptionComponent::removeListenerOnSelect(
    const EventsDispatcher::Callback<LessonChallengeAnswerEvent>& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

// Changes the flag and the colour but sends no event; reporting the choice is left to
// _sendSelectEvent.
void BaseLessonChallengeAnswerOptionComponent::setSelected() {
    _selected = true;
    if (backgroundImage) backgroundImage->color = Style::colour(&ColourDataDefs::altLessonSelector);
}

void BaseLessonChallengeAnswerOptionComponent::setDeselected() {
    _selected = false;
    if (backgroundImage) backgroundImage->color = Style::colour(&ColourDataDefs::fullWhite);
}

void BaseLessonChallengeAnswerOptionComponent::showSelector(Colour32 colour) {
    // Without a frame object nothing is shown, and showingSelector keeps its value.
    if (!selector) return;
    selector->setActive(true);
    _showingSelector = true;
    if (auto* image = selector->getComponent<engine::Image>()) image->color = colour.toColor();
}

void BaseLessonChallengeAnswerOptionComponent::_sendSelectEvent(const std::string& word) {
    // The answer travels as a list of one id, with 0 incorrect answers and 1 attempt.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonChallengeAnswerEvent(_createAnswerList(word), 0, 1));
}

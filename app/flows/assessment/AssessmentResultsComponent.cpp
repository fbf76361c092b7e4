/*
 * Labels the results screen and turns onContinue into a LessonStartEvent for the registered
 * listeners. The dispatcher that carries it exists from _submAwake to _submOnDestroy; outside that
 * span, adding or removing a listener and continuing do nothing.
 */
#include "app/flows/assessment/AssessmentResultsComponent.h"

#include "app/flows/assessment/AssessmentText.h"
#include "app/data/DataDefsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

void show(const engine::Ref<engine::Text>& label, const std::string& id) {
    if (label) label->setText(AssessmentText::get(id));
}

}  // namespace

void AssessmentResultsComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void AssessmentResultsComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    // Cleared so that later calls meet the null checks below instead of a destroyed dispatcher.
    _eventsDispatcher = nullptr;
}

// The module passed in is not read: the three labels depend on their fixed text ids alone, and a
// label left unset is skipped.
void AssessmentResultsComponent::initResults(const std::shared_ptr<IRTModule>& /*irtController*/) {
    show(bannerText, "unlocalisedAssessmentsResultsBanner");
    show(titleText, "unlocalisedAssessmentsResultsTitle");
    show(continueText, "unlocalisedAssessmentsResultsFinish");
}

void AssessmentResultsComponent::onContinue() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
}

void AssessmentResultsComponent::addListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void AssessmentResultsComponent::removeListenerOnContinue(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

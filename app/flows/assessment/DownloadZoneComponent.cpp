/*
 * Fills the assessment's home screen and reports what the learner picks. initDownloadScreen writes
 * the texts, works out each discipline's state from the grades and the trait history, and makes a
 * tile for it. A press on a tile or on the practice button ends in a LessonFeatureSelectEvent sent
 * through the component's own dispatcher. That dispatcher exists from _submAwake to
 * _submOnDestroy; outside that span adding listeners and sending events silently does nothing.
 */
#include "app/flows/assessment/DownloadZoneComponent.h"

#include "app/flows/assessment/AssessmentText.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/assessment/AssessmentDisciplineOptionComponent.h"
#include "app/flows/assessment/FSMAssessmentComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

using Options = LessonFeaturesComponent::LessonFeatureOptions;

namespace {

// A missing record, a null one and an unfinished one all count as not completed.
bool isCompleted(const AssessmentDisciplineGradeMap& grades, const std::string& id) {
    auto found = grades.find(id);
    return found != grades.end() && found->second && found->second->completed;
}

}  // namespace

void DownloadZoneComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void DownloadZoneComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

void DownloadZoneComponent::initDownloadScreen(const std::string& header, const std::string& time,
                                               const AssessmentModel& assessment,
                                               const AssessmentProgressModel& progressModel) {
    if (assessmentName) assessmentName->setText(assessment.name);
    if (practiceZoneHeaderText) practiceZoneHeaderText->setText(AssessmentText::get("unlocalisedAssessmentPracticeZone"));
    if (practiceZoneBodyText) practiceZoneBodyText->setText(AssessmentText::get("unlocalisedAssessmentPracticeZoneDesc"));
    const bool primary = UserDataManager::instance().isPrimaryUI();
    if (icon) icon->setActive(primary);
    if (photo) photo->setActive(!primary);
    if (practiceZonePanel) practiceZonePanel->setActive(true);

    // Both pointers must be set by the caller; they are dereferenced without a test.
    const auto& grades = *progressModel.disciplineGrades;
    const auto& history = *progressModel.traitHistory;
    auto tileTemplate = engine::Resources::load<engine::GameObject>(disciplineOption);
    // Stays null when no flow is assigned; the tiles are then set up without a controller.
    FSMAssessmentController* flow = component ? &component->controller() : nullptr;
    int32_t counter = 1;
    for (const auto& [id, discipline] : assessment.disciplines) {
        bool completed = isCompleted(grades, id);
        bool locked = false;
        bool started = false;
        if (!completed) {
            bool unlocked = false;
            // A key of linkedDisciplines is open from the start, and its value opens once the key
            // is completed. If the only link is READING to LISTENING, LISTENING stays locked until
            // READING is done. A discipline found on neither side is locked too.
            for (const auto& [key, value] : assessment.linkedDisciplines) {
                if (key == id || (value == id && isCompleted(grades, key))) {
                    unlocked = true;
                    break;
                }
            }
            if (unlocked) {
                // Disciplines with applyIRT count as started when the history holds at least one
                // entry for them, the others when their record has a start time other than 0.
                if (discipline && discipline->applyIRT) {
                    auto answers = history.find(id);
                    started = answers != history.end() && !answers->second.empty();
                } else {
                    auto record = grades.find(id);
                    started = record != grades.end() && record->second && record->second->startTime != 0;
                }
            } else {
                locked = true;
            }
        }
        // Without the template or the container no tiles are made, but the remaining texts are
        // still set.
        engine::GameObject* tile = tileTemplate && disciplinePanelsContainer
                                       ? engine::instantiate(tileTemplate.get(), disciplinePanelsContainer.get(), false)
                                       : nullptr;
        auto* option = tile ? tile->getComponent<AssessmentDisciplineOptionComponent>() : nullptr;
        if (option) {
            // The number counts disciplines in iteration order from 1, so the second tile gets the
            // text followed by 2. The callback holds this component's pointer, so a tile must not
            // outlive it.
            option->init(id, id, AssessmentText::get("unlocalisedAssessmentDisciplineSecondaryText") + std::to_string(counter), started,
                         completed, locked, [this](const std::string& chosen) { _onDisciplineSelect(chosen); }, flow);
        }
        counter += 1;
    }
    if (headerText) headerText->setText(header);
    if (timeContainer) timeContainer->setActive(!time.empty());
    if (!time.empty() && timeText) timeText->setText(time);
}

void DownloadZoneComponent::addListenerOnAssessmentFeatureSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void DownloadZoneComponent::removeListenerOnAssessmentFeatureSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

void DownloadZoneComponent::onStartDownload(const std::string& disciplineID) {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonFeatureSelectEvent(Options::Assessment, disciplineID));
}

void DownloadZoneComponent::onPractice() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonFeatureSelectEvent(Options::AssessmentPractice, ""));
}

void DownloadZoneComponent::OnDisciplineSelect(const std::string& disciplineID) { onStartDownload(disciplineID); }

void DownloadZoneComponent::_onDisciplineSelect(const std::string& disciplineID) { onStartDownload(disciplineID); }

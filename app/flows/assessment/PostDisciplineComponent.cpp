/*
 * Fills the discipline end screen and reports which of its two buttons was pressed. init looks up
 * the discipline's entry and sets the texts, colour and icon; the button handlers then dispatch
 * one event type with a different flag. Listeners go through a dispatcher made in awake, so adding
 * one earlier has no effect.
 */
#include "app/flows/assessment/PostDisciplineComponent.h"


#include "app/flows/assessment/AssessmentText.h"
#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PostDisciplineComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void PostDisciplineComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher = nullptr;
}

// The first entry with a matching id wins. Without one the method returns before touching the
// screen, so whatever it showed before stays.
void PostDisciplineComponent::init(const std::string& disciplineID, int32_t /*disciplinesRemaining*/) {
    const DisciplineScreenData* entry = nullptr;
    for (const auto& data : disciplineScreenData) {
        if (data.disciplineID == disciplineID) {
            entry = &data;
            break;
        }
    }
    if (!entry) return;
    if (disciplineName) disciplineName->setText(AssessmentText::displayName(disciplineID));
    if (completedText) completedText->setText(AssessmentText::get("categoryGreatWork"));
    if (continueBtnText) continueBtnText->setText(AssessmentText::get("unlocalisedAssessmentsResultsContinue"));
    if (nextAssessmentBtnText) nextAssessmentBtnText->setText(AssessmentText::get("unlocalisedAssessmentsChooseSkill"));
    const auto& users = UserDataManager::instance();
    // The secondary interface and adult education share one blue; otherwise the entry's own colour
    // is used. The button text takes the same colour as the background, so the two match.
    const engine::Color colour = users.isSecondaryUI() || users.institutionIsAdultEducation()
                                     ? DataDefsManager::instance().colourDefs.appAdultBlue.toColor()
                                     : entry->colour;
    if (backgroundImage) backgroundImage->color = colour;
    if (nextAssessmentBtnText) nextAssessmentBtnText->color = colour;
    // An entry without an icon keeps the sprite already on the image.
    if (disciplineIcon && entry->icon) disciplineIcon->sprite = entry->icon;
}

// Returns a copy, so changes to it do not reach the list. Unlike init, which gives up on an
// unknown id, this has a result for any id.
PostDisciplineComponent::DisciplineScreenData PostDisciplineComponent::getDisciplineScreenData(
    const std::string& disciplineID) const {
    for (const auto& data : disciplineScreenData) {
        if (data.disciplineID == disciplineID) return data;
    }
    return disciplineScreenData.empty() ? DisciplineScreenData{} : disciplineScreenData.front();
}

// The discipline end state copies this flag into postDisciplineGoToHome, then goes to the home
// screen for either button.
void PostDisciplineComponent::onContinue() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(AssessmentPostDisciplineEvent(false));
}

void PostDisciplineComponent::onNextAssessment() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(AssessmentPostDisciplineEvent(true));
}

void PostDisciplineComponent::addListenerOnAssessmentFeatureSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void PostDisciplineComponent::removeListenerOnAssessmentFeatureSelect(const Listener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

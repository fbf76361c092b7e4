/*
 * Fills one discipline tile and passes its tap on. init stores the state, picks the picture and
 * switches the marks; onDisciplineSelect later relies on the id, flags, callback and controller
 * stored there. A completed or locked tile ignores the tap.
 */
#include "app/flows/assessment/AssessmentDisciplineOptionComponent.h"


#include "app/flows/assessment/AssessmentText.h"
#include "app/data/UserDataManager.h"
#include "app/flows/assessment/FSMAssessmentController.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AssessmentDisciplineOptionComponent::init(const std::string& id, const std::string& name,
                                               const std::string& secondary, bool started, bool completed,
                                               bool locked, SelectCallback onSelect,
                                               FSMAssessmentController* controller) {
    disciplineID = id;
    displayName = name;
    isStarted = started;
    isCompleted = completed;
    isLocked = locked;
    callback = std::move(onSelect);
    _controller = controller;

    const auto& users = UserDataManager::instance();
    const bool photos = users.institutionIsAdultEducation() || users.isSecondaryUI();
    // The first entry with this id decides, even when it lacks the wanted picture; the image then
    // keeps the sprite it has.
    for (const auto& entry : disciplineIcons) {
        if (entry.disciplineID != id) continue;
        const auto& picture = photos ? entry.photo : entry.icon;
        if (icon && picture) icon->sprite = picture;
        break;
    }
    if (displayText) displayText->setText(AssessmentText::displayName(name));
    if (secondaryText) secondaryText->setText(secondary);

    // The order of the tests is the precedence: a tile both completed and locked shows the done
    // mark. The loop below also switches the other marks off, so a repeated init leaves no earlier
    // mark showing.
    engine::GameObject* mark = completed ? doneIcon.get() : locked ? lockedIcon.get() : started ? resumeIcon.get() : beginIcon.get();
    for (auto* each : {beginIcon.get(), doneIcon.get(), lockedIcon.get(), resumeIcon.get()}) {
        if (each) each->setActive(each == mark);
    }
}

void AssessmentDisciplineOptionComponent::onDisciplineSelect() {
    if (isCompleted || isLocked) return;
    if (_controller) {
        const auto& model = _controller->model();
        // Without a controller or analytics only the report is left out; the callback still runs.
        if (model.analyticsComponent) {
            model.analyticsComponent->onAssessmentStartSkills(disciplineID, _controller->uniqueAssessmentID(),
                                                              _controller->assessmentID());
        }
    }
    if (callback) callback(disciplineID);
}

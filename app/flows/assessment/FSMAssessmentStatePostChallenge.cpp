#include "app/flows/assessment/FSMAssessmentStatePostChallenge.h"

#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

void FSMAssessmentStatePostChallenge::start() {
    _clearAudio();
    auto& model = _controller->model();
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::postChallengeScreen);
    _onContinue();
}

void FSMAssessmentStatePostChallenge::_clearAudio() {
    auto& source = _controller->model().contentAudioSource;
    if (source && source->clip()) source->setClip(nullptr);
}

void FSMAssessmentStatePostChallenge::_onContinue() {
    if (_hasMoreChallenges()) {
        _controller->stateChange(FSMAssessmentStates::PreChallenge);
    } else {
        _controller->goToResults();
    }
}

bool FSMAssessmentStatePostChallenge::_hasMoreChallenges() const {
    const auto& model = _controller->model();
    if (model.irtController && !model.irtController->isComplete(_controller->currentDiscipline())) return true;
    for (const auto& [disciplineID, grades] : *model.progressModel.progressItems) {
        if (!_controller->isAbilityEstimated(disciplineID) && !_controller->isDisciplineComplete(disciplineID)) {
            return true;
        }
    }
    return false;
}

void FSMAssessmentStatePostChallenge::_logProgress() const {
    for (const auto& [disciplineID, grades] : *_controller->model().progressModel.progressItems) {
        engine::Debug::log(disciplineID + ", " + engine::json::toJson(grades));
    }
}

void FSMAssessmentStatePostChallenge::destroy() {
    auto& model = _controller->model();
    model.nextChallengeGrade.reset();
    model.nextChallengeQuestion = nullptr;
}

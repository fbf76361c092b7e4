/*
 * Passes straight through: start() drops the content audio clip, shows the post-challenge screen
 * and at once asks for the next state, so update() has nothing to do. destroy() clears the
 * question just answered from the shared model.
 */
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
    // The end of a discipline marks it completed and goes on to the results only when none is left.
    _controller->stateChange(_hasMoreChallenges() ? FSMAssessmentStates::PreChallenge
                                                  : FSMAssessmentStates::PostDiscipline);
}

bool FSMAssessmentStatePostChallenge::_hasMoreChallenges() const {
    return _controller->isDisciplineDue(_controller->currentDiscipline());
}

void FSMAssessmentStatePostChallenge::_logProgress() const {
    for (const auto& [disciplineID, grades] : *_controller->model().progressModel.progressItems) {
        engine::Debug::log(disciplineID + ", " + engine::json::toJson(grades));
    }
}

void FSMAssessmentStatePostChallenge::destroy() {
    auto& model = _controller->model();
    // The grade and question belong to one challenge and are dropped; nextChallengeDiscipline is
    // left alone for the states that follow.
    model.nextChallengeGrade.reset();
    model.nextChallengeQuestion = nullptr;
}

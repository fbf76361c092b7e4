/*
 * Drives three screens of the assessment flow: practice, the end of a discipline and the results.
 * A state adds its listener to a screen component, waits for the user's button, asks the
 * controller for the next state and removes the listener in destroy. The discipline and results
 * states also send a save and may send it again when it fails. All three work on the controller's
 * model, where they leave choices such as postDisciplineGoToHome and selectedExit.
 */
#include "app/flows/assessment/FSMAssessmentStateScreens.h"

#include "app/data/UserDataManager.h"
#include "app/flows/assessment/AssessmentResultsComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/flows/assessment/TestZoneComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/core/Log.h"

using Dispatcher = TovikLibs::Generic::EventsDispatcher;

// --- Practice zone ---

void FSMAssessmentStateTestZone::awake() {
    if (auto& zone = _controller->model().testZoneComponent) {
        zone->addListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateTestZone::_onEndTestZone, "_onEndTestZone"));
    }
}

// Starts the practice run, whose end comes back only as the event that awake listens for.
void FSMAssessmentStateTestZone::start() {
    auto& model = _controller->model();
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::practiceScreen);
    if (model.testZoneComponent) model.testZoneComponent->onStartStage(model.contentAudioSource);
}

void FSMAssessmentStateTestZone::_onEndTestZone(const LessonStartEvent& /*eventData*/) {
    _controller->stateChange(FSMAssessmentStates::HomeScreen);
}

// The callback is built from the same object, method and name as in awake, so that it matches the
// one added there. The flag is set here rather than in _onEndTestZone, so it does not depend on
// how the state came to end.
void FSMAssessmentStateTestZone::destroy() {
    if (auto& zone = _controller->model().testZoneComponent) {
        zone->removeListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateTestZone::_onEndTestZone, "_onEndTestZone"));
    }
    _controller->model().postDisciplineGoToHome = true;
}

// --- Discipline end ---

void FSMAssessmentStatePostDiscipline::awake() {
    _saveFailCount = 0;
    _screenShown = false;
}

// Saving comes first because it marks the discipline complete, and _initScreen then asks the
// controller whether any discipline is still due. The reply to the save is not awaited.
void FSMAssessmentStatePostDiscipline::start() {
    _saveResults();
    _initScreen();
}

// Also the resend path: a retry marks the discipline complete again and builds the save data
// afresh.
void FSMAssessmentStatePostDiscipline::_saveResults() {
    _controller->setDisciplineComplete(_controller->currentDiscipline());
    // The callbacks hold a weak_ptr, which does not keep the flag alive. Once the state is
    // destroyed, lock() returns null and the captured this is not touched.
    std::weak_ptr<bool> alive = _alive;
    UserDataManager::instance().saveAssessmentDiscipline(
        _controller->saveData(false, false),
        [this, alive] {
            if (alive.lock()) _onSaveSuccess();
        },
        [this, alive] {
            if (alive.lock()) _onSaveFail();
        });
}

void FSMAssessmentStatePostDiscipline::_initScreen() {
    auto& model = _controller->model();
    if (model.analyticsComponent) {
        model.analyticsComponent->onAssessmentDisciplineComplete(_controller->assessmentID(),
                                                                 _controller->uniqueAssessmentID(),
                                                                 model.nextChallengeDiscipline);
    }
    // With nothing left to do, the end screen is skipped and the flow goes straight to the
    // results. _screenShown stays false on this path, so destroy knows that no listener was added.
    if (!_controller->anyDisciplineDue()) {
        _controller->stateChange(FSMAssessmentStates::Results);
        return;
    }
    _screenShown = true;
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::disciplineEndScreen);
    if (model.postDisciplineComponent) {
        model.postDisciplineComponent->addListenerOnAssessmentFeatureSelect(PostDisciplineComponent::Listener(
            this, &FSMAssessmentStatePostDiscipline::_onGoHome, "_onGoHome"));
    }
}

// Both buttons lead to the home screen; only the flag differs, false from the continue button and
// true from the one for the next skill.
void FSMAssessmentStatePostDiscipline::_onGoHome(const AssessmentPostDisciplineEvent& eventData) {
    _controller->model().postDisciplineGoToHome = eventData.goToHomeScreen;
    _controller->stateChange(FSMAssessmentStates::HomeScreen);
}

// The count goes up before the check, so the first failure asks _mayResend with 1 and the second
// with 2. A refusal ends the attempts and leaves the screen as it is.
void FSMAssessmentStatePostDiscipline::_onSaveFail() {
    _saveFailCount += 1;
    if (FSMAssessmentController::_mayResend(_saveFailCount)) _saveResults();
}

void FSMAssessmentStatePostDiscipline::destroy() {
    auto& screen = _controller->model().postDisciplineComponent;
    if (_screenShown && screen) {
        screen->removeListenerOnAssessmentFeatureSelect(
            PostDisciplineComponent::Listener(this, &FSMAssessmentStatePostDiscipline::_onGoHome, "_onGoHome"));
    }
}

// --- Results ---

void FSMAssessmentStateResults::awake() {
    _saveFailCount = 0;
    auto& model = _controller->model();
    if (model.resultsComponent) {
        model.resultsComponent->addListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateResults::_onContinue, "_onContinue"));
        model.resultsComponent->initResults(model.irtController);
    }
    // Sent from awake, so the save is already requested when start opens the results screen.
    _saveResults();
}

// Passes true as the first saveData argument, where the discipline save passes false.
void FSMAssessmentStateResults::_saveResults() {
    std::weak_ptr<bool> alive = _alive;
    UserDataManager::instance().saveAssessment(
        _controller->saveData(true, false),
        [this, alive] {
            if (alive.lock()) _onSaveSuccess();
        },
        [this, alive] {
            if (alive.lock()) _onSaveFail();
        });
}

void FSMAssessmentStateResults::_onSaveSuccess() { engine::Debug::log("Assessment Saved"); }

void FSMAssessmentStateResults::_onSaveFail() {
    _saveFailCount += 1;
    if (FSMAssessmentController::_mayResend(_saveFailCount)) _saveResults();
}

void FSMAssessmentStateResults::start() {
    auto& model = _controller->model();
    if (model.analyticsComponent) model.analyticsComponent->onAssessmentComplete(_controller->assessmentID());
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::resultsScreen);
}

// The exit must be stored before the state change: the outro passes straight on to the exiting
// state, which reads selectedExit to pick the scene.
void FSMAssessmentStateResults::_onContinue(const LessonStartEvent& /*eventData*/) {
    _controller->model().selectedExit = UserDataManager::instance().isAssessmentOnly()
                                            ? FSMAssessmentModel::AssessmentExits::MainMenu
                                            : FSMAssessmentModel::AssessmentExits::LearningJourney;
    _controller->stateChange(FSMAssessmentStates::Outro);
}

void FSMAssessmentStateResults::destroy() {
    if (auto& results = _controller->model().resultsComponent) {
        results->removeListenerOnContinue(
            Dispatcher::Callback<LessonStartEvent>(this, &FSMAssessmentStateResults::_onContinue, "_onContinue"));
    }
}

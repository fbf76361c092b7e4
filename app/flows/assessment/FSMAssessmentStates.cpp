/*
 * Sets up an assessment run and takes it down again. Initialize fills the pause dialog, picks the
 * assessment and moves on to loading the words, while Intro and Outro just pass control on.
 * Exiting removes listeners in awake, then resets the selected index and loads the scene that
 * selectedExit asks for. Data passes between the states through the controller's model.
 */
#include "app/flows/assessment/FSMAssessmentStates.h"

#include "app/data/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"

// The assessment must be stored before _onContinue asks for the next state, so that later states
// find it in the model.
void FSMAssessmentStateInitialize::start() {
    _initPause();
    _setAssessment();
    _onContinue();
}

// A missing piece ends this step quietly: no panel, an empty first slot or no dialog leaves the
// texts as they were, and start carries on.
void FSMAssessmentStateInitialize::_initPause() {
    auto& model = _controller->model();
    if (model.pausePanels.empty() || !model.pausePanels[0]) return;
    auto* dialog = model.pausePanels[0]->getComponentInChildren<PopUpDialogControllerOption>(true);
    if (!dialog) return;
    dialog->setText(_controller->text("unlocalisedAssessmentPaused"), _controller->text("unlocalisedAssessmentPausedBody"));
}

// Falls back to an empty AssessmentModel when nothing is selected or the selection has no
// assessment, so model.assessment is not null afterwards.
void FSMAssessmentStateInitialize::_setAssessment() {
    auto selected = _controller->selectedUserAssessment();
    _controller->model().assessment = selected ? selected->assessment : nullptr;
    if (!_controller->model().assessment) _controller->model().assessment = std::make_shared<AssessmentModel>();
}

void FSMAssessmentStateInitialize::_onContinue() { _controller->stateChange(FSMAssessmentStates::LoadWords); }

void FSMAssessmentStateIntro::start() { _controller->stateChange(FSMAssessmentStates::HomeScreen); }

void FSMAssessmentStateOutro::_onAnimationComplete() { _controller->stateChange(FSMAssessmentStates::Exiting); }

void FSMAssessmentStateExiting::awake() {
    auto& model = _controller->model();
    // The callback's target is the controller, not this state. The flag is cleared even when no
    // dialog is found, so the removal is tried once.
    if (model.pauseListenerAdded && !model.pausePanels.empty() && model.pausePanels[0]) {
        if (auto* dialog = model.pausePanels[0]->getComponentInChildren<PopUpDialogControllerOption>(true)) {
            if (auto& dispatcher = dialog->eventsDispatcher()) {
                dispatcher->listenerRemove(TovikLibs::Generic::EventsDispatcher::Callback<
                                           FSMAssessmentController::QuitPressEvent>(
                    _controller, &FSMAssessmentController::onQuit, "onQuit"));
            }
        }
        model.pauseListenerAdded = false;
    }
    // Drops every listener on the button, whoever added it.
    if (model.selectLanguageSideButton) model.selectLanguageSideButton->onClick.removeAllListeners();
}

void FSMAssessmentStateExiting::start() {
    UserDataManager::instance().selectedAssessmentIndex = -1;
    _exit();
}

void FSMAssessmentStateExiting::_exit() {
    using Exits = FSMAssessmentModel::AssessmentExits;
    switch (_controller->model().selectedExit) {
        case Exits::LanguageSelect:
            UserDataManager::instance().returnToLanguageSelect = true;
            engine::SceneManager::loadScene("Scene_LanguageSelect");
            break;
        case Exits::LearningJourney: engine::SceneManager::loadScene("Scene_LearningJourney"); break;
        case Exits::Profile: engine::SceneManager::loadScene("Scene_Leaderboard"); break;
        case Exits::Tasks: engine::SceneManager::loadScene("Scene_Homework"); break;
        // Covers MainMenu, which the results state picks for assessment-only users, and any exit
        // without a case of its own.
        default: engine::SceneManager::loadScene("Scene_MainMenu"); break;
    }
}

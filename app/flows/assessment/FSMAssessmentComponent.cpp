/*
 * Connects the assessment scene to its controller: on start it copies the scene references into
 * the controller's model, resets the run's data and enters the Initialize state. From then on the
 * controller works from the model, and this component only routes pause presses, destroys the
 * controller once Exiting is reached, and takes down the model's event dispatcher with the scene.
 */
#include "app/flows/assessment/FSMAssessmentComponent.h"

#include "app/data/UserDataManager.h"

// The order matters: the references and reset values must be in the model before the state change
// at the end, because the states work from that model.
void FSMAssessmentComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    auto& model = controller().model();
    model.uiCanvas = uiCanvas;
    model.uiCanvasCamera = uiCanvasCamera;
    model.analyticsComponent = analyticsComponent;
    model.introOutroComponent = introOutroComponent;
    model.screenController = screenController;
    model.languagesDownloadComponent = langaugesDownloadComponent;
    model.audioDownloadComponent = audioDownloadComponent;
    model.downloadZoneComponent = downloadZoneComponent;
    model.testZoneComponent = testZoneComponent;
    model.inChallengeComponent = inChallengeComponent;
    model.sfxAudioSource = sfxAudioSource;
    model.contentAudioSource = contentAudioSource;
    model.correctAudioClip = correctAudioClip;
    model.incorrectAudioClip = incorrectAudioClip;
    model.resultsComponent = resultsComponent;
    model.pausePanels = pausePanels;
    model.helpButton = helpButton;
    model.standaloneVideoPanel = standaloneVideoPanel;
    model.preChallengeLoadingComponent = preChallengeLoadingComponent;
    model.postDisciplineComponent = postDisciplineComponent;
    model.middlePanel = middlePanel;
    model.containerPanel = containerPanel;
    model.bottomPanel = bottomPanel;
    model.navigationBarComponent = navigationBarComponent;
    model.rightPanelText = rightPanelText;
    model.rightPanelBG = rightPanelBG;
    model.rightPanelDisciplineImage = rightPanelDisciplineImage;
    model.rightPanelIcon = rightPanelIcon;
    model.rightPanelDefaultIcon = rightPanelDefaultIcon;
    model.rightPanelDefaultPhoto = rightPanelDefaultPhoto;
    model.selectLanguageSideButton = selectLanguageSideButton;
    model.disciplineOptionComponent = disciplineOptionComponent;
    model.validationErrorPopUp = validationErrorPopUp;

    // Progress starts afresh for each run of the scene. The controller dereferences the maps
    // inside this model, so a default-built one must already carry them.
    model.progressModel = AssessmentProgressModel{};
    model.nextChallengeDiscipline.reset();
    model.nextChallengeGrade.reset();
    model.nextChallengeQuestion = nullptr;
    // The index is copied once here; a later change of selection in UserDataManager does not reach
    // the running assessment.
    model.selectedAssessment = UserDataManager::instance().selectedAssessmentIndex;
    model.paused = false;
    // Must follow the helpButton assignment above, since the setter also shows or hides that
    // button according to the path.
    controller().setHelpVideoPath("");
    model.completedLinearDisciplines.clear();
    model.postDisciplineGoToHome = true;
    // Lets the first pause of this run subscribe to the quit dialog again.
    model.pauseListenerAdded = false;
    model.selectedExit = FSMAssessmentModel::AssessmentExits::MainMenu;
    controller().stateChange(FSMAssessmentStates::Initialize);
}

// The home and results screens have nothing to pause, so there the same button leaves the
// assessment.
void FSMAssessmentComponent::onPause() {
    const auto state = controller().stateCurrent();
    if (state == FSMAssessmentStates::HomeScreen || state == FSMAssessmentStates::Results) {
        controller().onGoBack();
    } else {
        controller().onPause();
    }
}

void FSMAssessmentComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // Runs after the base class has handled the event, so the controller still exists while the
    // base deals with the change.
    if (eventData.stateCurrent == FSMAssessmentStates::Exiting) controller().destroy();
}

void FSMAssessmentComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    if (!_controller) return;
    auto& model = controller().model();
    if (model.eventsDispatcher()) {
        // The model's pointer is cleared right after the dispatcher is destroyed, so nothing
        // reaches a destroyed dispatcher through the model.
        TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(model.eventsDispatcher());
        model.setEventsDispatcher(nullptr);
    }
}

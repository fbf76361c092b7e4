/*
 * Connects the lesson scene to its state-machine controller. At start it copies the scene's
 * references into the controller's model, sets the lesson's starting values and enters the first
 * state; afterwards it forwards the back key and button calls to the controller. Reaching the
 * Exiting state destroys the controller, and the model's event dispatcher is released when the
 * component itself is destroyed.
 */
#include "app/flows/lesson/FSMLessonComponent.h"

#include "app/ui/ExclusiveObject.h"
#include "app/ui/NavigationBarComponent.h"
#include "app/services/GameSettingsManager.h"
#include "engine/input/Input.h"

void FSMLessonComponent::_submAwake() {
    BaseFSMControllerCompSingletonStandard::_submAwake();
    // Set during awake, so the controller already has its host when _submStart makes the first
    // state change.
    controller().stepHost = this;
}

// The order matters: references, then starting values and dispatcher, then navigation, and the
// state change last.
void FSMLessonComponent::_submStart() {
    BaseFSMControllerCompSingletonStandard::_submStart();
    auto& model = controller().model();
    model.uiCanvasCamera = references.uiCanvasCamera;
    model.analyticsComponent = references.analyticsComponent;
    model.screenController = references.screenController;
    model.languagesDownloadComponent = references.languagesDownloadComponent;
    model.challengeAreaComponent = references.challengeAreaComponent;
    model.flashcardAreaComponent = references.flashcardAreaComponent;
    model.preChallengeOfflinePopUp = references.preChallengeOfflinePopUp;
    model.tipAreaComponent = references.tipAreaComponent;
    model.resultsAreaComponent = references.resultsAreaComponent;
    model.audioDownloadComponent = references.audioDownloadComponent;
    model.quitPopUp = references.quitPopUp;
    model.showHelpButton = references.showHelpButton;
    model.reportButton = references.reportButton;
    model.categoryInstructionButton = references.categoryInstructionButton;
    model.showTipsButton = references.showTipsButton;
    model.tipTemplate = references.tipTemplate;
    model.sfxAudioSource = references.sfxAudioSource;
    model.contentAudioSource = references.contentAudioSource;
    model.instructionAudioSource = references.instructionAudioSource;
    model.correctAudioClip = references.correctAudioClip;
    model.incorrectAudioClip = references.incorrectAudioClip;
    model.resultsAudioClip = references.resultsAudioClip;
    model.languageDownloadComponent = references.languageDownloadComponent;
    model.challengeCanvas = references.challengeCanvas;
    model.tipVideoContainer = references.tipVideoContainer;
    model.tipVideoPlayer = references.tipVideoPlayer;
    model.standaloneVideoPlayer = references.standaloneVideoPlayer;
    model.navigationBarComponent = references.navigationBarComponent;
    model.sidePanelImage = references.sidePanelImage;
    model.sidePanelRawImage = references.sidePanelRawImage;
    model.sidePanelText = references.sidePanelText;
    model.sidePanelBG = references.sidePanelBG;
    model.motivationContainer = references.motivationContainer;
    model.graduationReport = references.graduationReport;
    model.topPanelComponent = references.topPanelComponent;
    model.signOutButton = references.signOutButton;

    model.goToGames = false;
    // Created before initNav, which is handed this same dispatcher.
    model.eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate("LessonEvents");
    model.lessonVideoPlayed = false;
    model.selectedExit = FSMLessonModel::lessonExits::LearningJourney;
    // Any mode other than Mobile counts as desktop, and so does WebGL in every mode: Mobile under
    // WebGL still sets up the navigation bar.
    const bool desktop = ExclusiveObject::GetCurrentMode() != ExclusiveObject::Mode::Mobile ||
                         GameSettingsManager::instance().isWebGL();
    if (desktop && model.navigationBarComponent) {
        // The callback holds a plain pointer to the controller, not to this component, so it is
        // valid only while the controller lives.
        FSMLessonController* flow = &controller();
        model.navigationBarComponent->initNav([flow](NavItems item) { flow->onNavigation(static_cast<int32_t>(item)); },
                                              model.eventsDispatcher);
    }
    // Comes last so that the first state finds the model filled in.
    controller().stateChange(FSMLessonStates::Initialize);
}

void FSMLessonComponent::_submUpdate() {
    BaseFSMControllerCompSingletonStandard::_submUpdate();
    if (engine::Input::backKeyDown() && _controller) controller().onExitFromHeader();
}

void FSMLessonComponent::_onStateChanged(const EventStateChanged& eventData) {
    BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
    // The base class handles the change first, while the controller still exists; only then is the
    // controller destroyed.
    if (eventData.stateCurrent == FSMLessonStates::Exiting) controller().destroy();
}

void FSMLessonComponent::_submOnDestroy() {
    BaseFSMControllerCompSingletonStandard::_submOnDestroy();
    // The dispatcher is reached through the controller's model, so without a controller there is
    // nothing to release here.
    if (!_controller) return;
    // Taken by reference, so the reset below clears the model's own pointer and not a copy. The
    // destroy call needs the pointer and therefore comes before the reset.
    auto& dispatcher = controller().model().eventsDispatcher;
    if (dispatcher) {
        TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(dispatcher);
        dispatcher.reset();
    }
}

// Takes the same exit path as the back key in _submUpdate. This and the forwards below call
// straight through, so they need a controller to be present.
void FSMLessonComponent::onExit() { controller().onExitFromHeader(); }

void FSMLessonComponent::onShowTips() { controller().onGoToTips(); }

void FSMLessonComponent::onSourceTranslate() { controller().onSourceTranslate(); }

void FSMLessonComponent::playInstructionAudio() { controller().playInstructionAudio(); }

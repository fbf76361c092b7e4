/*
 * Declares the link between the scene's objects and the flow controller. The public references are
 * set from outside, then copied into FSMAssessmentModel in _submStart, so assigning one of those
 * fields later has no effect on a running assessment. A new widget for the controller therefore
 * needs a field here, a field in the model and a copying line in _submStart.
 */
#pragma once
// The assessment scene's flow component: owns the controller, hands it the scene's widgets on its
// first frame and forwards the scene's pause, back, quit and help controls.

#include <memory>
#include <vector>

#include "app/flows/assessment/FSMAssessmentController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"

class FSMAssessmentComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMAssessmentModel, FSMAssessmentController,
                                                                           FSMAssessmentStates> {
public:
    engine::Ref<engine::Canvas> uiCanvas;
    // Switched on only while the canvas renders in camera mode; see toggleCanvasType in the
    // controller.
    engine::Ref<engine::Camera> uiCanvasCamera;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    engine::Ref<IntroOutroComponent> introOutroComponent;
    engine::Ref<LinearScreenControllerComponent> screenController;
    engine::Ref<LanguagesDownloadComponent> langaugesDownloadComponent;
    engine::Ref<AudioDownloadComponent> audioDownloadComponent;
    engine::Ref<DownloadZoneComponent> downloadZoneComponent;
    engine::Ref<TestZoneComponent> testZoneComponent;
    engine::Ref<InChallengeComponent> inChallengeComponent;
    engine::Ref<AssessmentResultsComponent> resultsComponent;
    engine::Ref<engine::AudioSource> contentAudioSource;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    // Either clip may be left unset; the controller then plays nothing for that result.
    std::shared_ptr<engine::AudioClip> correctAudioClip;
    std::shared_ptr<engine::AudioClip> incorrectAudioClip;
    // All panels are shown and hidden together, but only the first is searched for the quit
    // dialog, so the order matters. Null entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> pausePanels;
    engine::Ref<engine::Text> pauseHeader;
    engine::Ref<engine::Text> pauseResume;
    engine::Ref<engine::Text> pauseQuit;
    // Its visibility follows the help video path, so other code should not switch it directly.
    engine::Ref<engine::GameObject> helpButton;
    engine::Ref<engine::GameObject> standaloneVideoPanel;
    engine::Ref<AssessmentLoadingComponent> preChallengeLoadingComponent;
    engine::Ref<PostDisciplineComponent> postDisciplineComponent;
    engine::Ref<engine::GameObject> middlePanel;
    engine::Ref<engine::GameObject> containerPanel;
    engine::Ref<engine::GameObject> bottomPanel;
    engine::Ref<NavigationBarComponent> navigationBarComponent;
    engine::Ref<engine::Text> rightPanelText;
    engine::Ref<engine::Image> rightPanelBG;
    engine::Ref<engine::Image> rightPanelDisciplineImage;
    engine::Ref<engine::RawImage> rightPanelIcon;
    std::shared_ptr<engine::Sprite> rightPanelDefaultIcon;
    std::shared_ptr<engine::Sprite> rightPanelDefaultPhoto;
    engine::Ref<engine::Button> selectLanguageSideButton;
    engine::Ref<AssessmentDisciplineOptionComponent> disciplineOptionComponent;
    engine::Ref<PopUpDialogControllerStandard> validationErrorPopUp;

    // Unlike the one-line forwards below, this one looks at the current state first and may go
    // back instead of pausing.
    void onPause();
    void onGoBack() { controller().onGoBack(); }
    // This and onConfirmQuit reach the same controller methods as the pause dialog's own event,
    // which arrives through the controller's onQuit.
    void onCancelQuit() { controller().onCancelQuit(); }
    void onConfirmQuit() { controller().onConfirmQuit(); }
    void onHelp() { controller().onHelp(); }

protected:
    void _submStart() override;
    // Destroys the controller on Exiting, so code that handles the same change must not count on
    // it afterwards.
    void _onStateChanged(const EventStateChanged& eventData) override;
    void _submOnDestroy() override;
};

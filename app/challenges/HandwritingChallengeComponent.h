#pragma once
// CHALLENGE_37: learn to write one letter or digit in three sections slid in from the right: the
// letter's video, tracing over its guide, and free drawing. The drawing is uploaded for
// recognition; its accuracy becomes the answer (the word's id, or "" for 0) and the score.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/DrawPortraitComponent.h"
#include "app/challenges/HandwritingChallengeResultsComponent.h"
#include "app/challenges/HandwritingTrailsController.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/UIThemeComponent.h"
#include "app/ui/VideoPanelComponent.h"

namespace engine {
class Button;
class RawImage;
class Text;
class Texture;
class VideoPlayer;
}  // namespace engine

class HandwritingChallengeComponent : public BaseLessonChallengeComponent {
public:
    enum class Stage : int32_t { Video = 0, Trace = 1, Draw = 2 };
    TOVIK_NESTED_ENUM_NAMES(Stage, Video, Trace, Draw)
    // The recognition upload's file name and kind.
    static constexpr const char* uploadFileName = "temp_abc";
    static constexpr const char* uploadType = "letters";

    engine::Ref<HandwritingChallengeResultsComponent> resultsComp;
    engine::Ref<engine::RawImage> tracingImg;
    engine::Ref<engine::RawImage> exampleImg;
    engine::Ref<engine::RawImage> drawnImg;
    engine::Ref<engine::RawImage> drawingPanelImg;
    engine::Ref<engine::GameObject> videoContainer;
    engine::Ref<engine::GameObject> tracingContainer;
    engine::Ref<engine::GameObject> drawingContainer;
    engine::Ref<engine::GameObject> playVideoBtn;
    engine::Ref<PopUpDialogControllerOption> popUp;
    engine::Ref<engine::Transform> drawnImgPanel;
    engine::Ref<engine::Transform> exampleImgPanel;
    engine::Ref<engine::Text> videoTaskText;
    engine::Ref<engine::Text> tracingTaskText;
    engine::Ref<engine::Text> drawingTaskText;
    engine::Ref<engine::Text> resultsText1;
    engine::Ref<engine::Text> resultsText2;
    engine::Ref<engine::Button> videoContinueBtn;
    engine::Ref<engine::Button> tracingContinueBtn;
    engine::Ref<engine::Button> drawingContinueBtn;
    // Plays the letter's video out of view, so that its last picture becomes the tracing guide.
    engine::Ref<VideoPanelComponent> videoPlayer;
    // The width of one section, the distance of a slide.
    engine::Ref<engine::RectTransform> aspectFitPanel;
    engine::Color btnInteractableColour;
    engine::Color btnNonInteractableColour;
    std::vector<engine::Ref<engine::Button>> audioBtns;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    // The trail surface and its pieces; the challenge writes with its drawing surfaces and starts none
    // of them.
    engine::Ref<HandwritingTrailsController> trailsController;
    engine::Ref<engine::GameObject> screenCaptureCamera;
    engine::Ref<engine::GameObject> screenCapturePlane;
    engine::Ref<HandwritingPanelComponent> tracingPanelComponent;
    engine::Ref<HandwritingPanelComponent> drawingPanelComponent;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onChallengeEnd() override;

    void SetCurrentContinueBtnInteractable(bool isInteractable);
    void EnableContinueBtn() { SetCurrentContinueBtnInteractable(true); }
    void clearDrawn();
    void PlayVideo();
    void ShowFeedback(const std::shared_ptr<engine::Texture>& drawnImgTexture, float accuracy);
    void ShowResultsError();
    // Sends a drawing (PNG) for recognition; its accuracy shows the feedback, a failure the error.
    void uploadForRecognition(const std::vector<uint8_t>& png, const std::shared_ptr<engine::Texture>& drawn);
    static bool AreLettersEquivalents(const std::string& rhs, const std::string& lhs);
    // A video frame as a tracing guide: its light pixels become transparent.
    static std::shared_ptr<engine::Texture> makeTracingGuide(const engine::Texture& frame);
    // The letter video's last frame: its dark strokes become the guide of the tracing section and
    // the example beside the result, and the learner may go on.
    void applyTracingGuide(const engine::Texture& lastFrame);

    Stage stage() const { return _stage; }
    const std::string& letter() const { return letter_; }
    float accuracy() const { return _accuracy; }
    DrawPortraitComponent* currentSurface() const { return _draw.get(); }

    std::string letter_;

protected:
    engine::Button* _currentButton() const;
    void _startVideo();
    void _onVideo(std::shared_ptr<std::vector<uint8_t>> bytes);
    void _playVideo(const std::string& path);
    void _onReadyFrame(engine::VideoPlayer& source, int64_t frameIndex);
    void _takeGuide(engine::VideoPlayer& source);
    engine::VideoPlayer* _panelPlayer() const;
    void _onVideoPopUpButtonPress(const PopUpDialogControllerOption::PressEvent& e);
    void _onResultsPopUpButtonPress(const PopUpDialogControllerOption::PressEvent& e);
    void _showPopUp(const std::string& headerID, const std::string& bodyID);
    engine::Step _hideVideoPlayBtnTemporarily();
    void _startSectionTransition();
    engine::Step _transitionSections(bool moveTwoSections);
    void _initTracing(bool dontPlayAudio);
    void _initDrawing();
    void _startComparison();
    engine::Step _sendImage();
    engine::Step _playResultsAnim(float accuracy);
    void _retryDrawing();
    void _setButtonClick(engine::Button* button, void (HandwritingChallengeComponent::*action)());
    void _setLabel(engine::Button* button, const std::string& textID);

    Stage _stage = Stage::Video;
    bool _canContinue = false;
    bool _hasTransitioned = false;
    std::string _vidPath;
    engine::Ref<DrawPortraitComponent> _draw;
    float _accuracy = 0;
    bool _popUpListening = false;
};

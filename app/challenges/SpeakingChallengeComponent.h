#pragma once
// CHALLENGE_6 and 9 (lesson) and CHALLENGE_42 to 44 (assessment): say the word aloud. A lesson
// recording is recognised in the cloud; every transcript of the first result goes to the lesson,
// which judges, and a right verdict shows and reports a percentage from the recogniser's
// confidence. An assessment recording is captured on the device, played back, and on save handed
// over as WAV for upload; the uploaded file's address becomes the answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/NonSpeechRecognitionComponent.h"
#include "app/challenges/SpeakingChallengeResultsComponent.h"
#include "app/challenges/SpeechRecognitionComponent.h"
#include "app/services/MP3Encoder.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/SmallAnimations.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

class SpeakingChallengeComponent : public BaseLessonChallengeComponent {
public:
    enum class SFXTYPE : int32_t { START = 0, STOP = 1, ERROR = 2 };
    TOVIK_NESTED_ENUM_NAMES(SFXTYPE, START, STOP, ERROR)

    engine::Ref<SpeechRecognitionComponent> speechRecognitionComponent;
    engine::Ref<NonSpeechRecognitionComponent> nonSpeechRecognitionComponent;
    engine::Ref<engine::Button> recordButton;
    engine::Ref<engine::Button> stopButton;
    engine::Ref<engine::GameObject> analyzingIcon;
    engine::Ref<SpeakingChallengeResultsComponent> resultsIcon;
    // Its parent object is the line's bubble.
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Text> retryButtonText;
    engine::Ref<engine::GameObject> mediaPanel;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> audioButton;
    engine::Ref<engine::GameObject> promptBubble;
    engine::Ref<engine::Image> promptBubbleIcon;
    std::shared_ptr<engine::Sprite> promptBubbleRecordIcon;
    std::shared_ptr<engine::Sprite> promptBubbleStopIcon;
    engine::Ref<engine::Text> promptBubbleText;
    engine::Ref<PopUpDialogControllerStandard> androidPermissionDialog;
    engine::Ref<TestSpeechAnimationComponent> animationComponent;
    engine::Ref<engine::AudioSource> recordingSFXSource;
    std::shared_ptr<engine::AudioClip> recordingStart;
    std::shared_ptr<engine::AudioClip> recordingStop;
    std::shared_ptr<engine::AudioClip> recordingError;
    engine::Ref<engine::RawImage> questionIcon;
    engine::Ref<engine::GameObject> longAudioPlayerContainer;
    engine::Ref<engine::GameObject> enlargedIconPanel;
    engine::Ref<engine::Image> enlargedIcon;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> recordedAudioPlayer;
    float skipBtnActiveDelay = 0;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> playbackButton;
    engine::Ref<engine::AudioSource> playbackSource;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void initTest(AssessmentChallengeInitModel initModel);
    void setPromptText(const std::string& prompt) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onSkipChallenge() override;
    void onAudioUploadComplete(const std::string& response) override;
    void onAudioUploadFailed(const std::string& response) override;

    void playRecordedAudio();
    void ToggleEnlargedPanel(bool toVisible);

    // The shown fraction for a recogniser confidence; `lineID` receives the encouraging line's id.
    static float normaliseConfidence(float confidence, std::string& lineID);
    static float roundDecimalTo2DP(float value);
    // One "/"-separated piece of the text, uniformly drawn.
    static std::string pickLine(const std::string& text);
    // Minutes and seconds, each with a leading zero up to 9.
    static std::string clockText(int32_t minutes, int32_t seconds);

    bool isPractice() const { return _isPractice; }
    bool answeredCorrectly() const { return _answeredCorrectly; }
    const std::shared_ptr<engine::AudioClip>& recordedClip() const { return _recordedClip; }

    // Controls, wired by the set-up.
    void _onRecord();
    void _onStop();
    void _onRetry();
    void _onSave();

protected:
    void _submOnDestroy() override;

    void _initText();
    void _initListeners();
    void _initSaveButton();
    void _setBubbleClick(bool toStop);
    void _startRecord();
    void _onPermissionOK();
    void _showMicrophoneDialog(const std::string& bodyID);
    void _onNoMicrophone();
    void _onSpeechSuccess(const std::shared_ptr<engine::platform::SpeechRecognitionResponse>& response);
    void _onSpeechFail(const std::string& error);
    void _onNonSpeechSuccess(std::shared_ptr<engine::AudioClip> recordedClip);
    void _showError();
    void _resetChallenge(bool isRetry);
    void _showResults(bool correct, const std::string& correctWord);
    void _setResultText(const std::string& textID, bool splitString);
    void _setSkipLabel();
    void _playSFX(SFXTYPE type);
    void _showQuestionIcon(bool show, const std::string& iconURL);
    void _uploadAudio();
    void _setBubbleColour(Colour32 ColourDataDefs::*colour);
    engine::Step _showSkipButton();
    engine::Step _playAudioAfter(double seconds);
    engine::Step _updateClock();
    engine::Step _playbackAnimation();
    void _resetPlayback();
    static void _show(const engine::Ref<engine::GameObject>& object, bool show);
    template <class T>
    static void _showOf(const engine::Ref<T>& component, bool show) {
        if (component) component->gameObject()->setActive(show);
    }

    std::shared_ptr<engine::AudioClip> _recordedClip;
    std::optional<MP3Encoder> _mp3Encoder;
    std::shared_ptr<engine::platform::SpeechRecognitionResponse> _recognitionResponse;
    bool _answeredCorrectly = false;
    bool _androidPermissionPopUpListenerAdded = false;
    bool _playBackInitComplete = false;
    bool _isPractice = false;
    int32_t _seconds = 0;
    int32_t _minutes = 0;
    bool _useTimer = false;
    bool _isTimerUpdating = false;
    bool _retryMoved = false;
    // Where the playback bar's parts rest, taken before their first slide, so that a slide cut off
    // by a retry never leaves them out of place.
    struct PlaybackHome {
        engine::Ref<engine::RectTransform> part;
        engine::Vector2 anchored;
    };
    std::vector<PlaybackHome> _playbackHomes;
    void _restorePlaybackHomes();
};

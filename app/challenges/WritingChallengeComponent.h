#pragma once
// CHALLENGE_18 and SUPER_CHALLENGE_6 (lesson) and the typed-answer assessment items: the learner
// types on the app's keyboard into the app's text lines, and the text goes out exactly as typed.

#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/TextLines.h"
#include "app/ui/UIThemeComponent.h"
#include "app/ui/WritingChallengeLink.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine


class WritingChallengeComponent : public BaseLessonChallengeComponent, public WritingChallengeLink {
public:
    using TextFieldType = AssessmentChallengeInitModel::TextFieldType;
    static constexpr const char* kSkippedAnswer = "skipped";

    engine::Ref<engine::GameObject> textInputTemplate;
    engine::Ref<engine::GameObject> keyboardTemplate;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::GameObject> textInputContainer;
    engine::Ref<engine::GameObject> keyboardContainer;
    engine::Ref<engine::Image> challengeIcon;
    engine::Ref<engine::GameObject> enlargedIconPanel;
    engine::Ref<engine::Image> enlargedIcon;
    engine::Ref<engine::GameObject> audioButton;
    engine::Ref<engine::GameObject> longAudioPlayerContainer;
    engine::Ref<engine::GameObject> zoomInCloseBtn;
    engine::Ref<engine::Text> counter;
    float skipBtnActiveDelay = 0.1f;
    engine::Ref<engine::Button> skipBtn;
    // The reading extract: its children "Header", "Body" and "Footer" hold the texts.
    engine::Ref<engine::GameObject> textExtract;
    // Holds a text and a child "CorrectIndicator".
    engine::Ref<engine::GameObject> correctAnswerDisplay;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    void initTest(AssessmentChallengeInitModel initModel);
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;

    void onContinue();
    void Skip();
    void EnlargeIcon();
    void CloseEnlargedIcon();

    // What the text lines ask of the challenge.
    bool IsAssessment() const override { return !_useWordDataModel; }
    engine::Text* counterText() const override { return counter.get(); }

    TextLines* textInput() const { return _textInput.get(); }
    KeyboardComponent* keyboard() const { return _keyboard.get(); }

protected:
    void _initInputAndKeyboard();
    void _initTextInput(TextFieldType fieldType);
    void _setSingleLine();
    void _initSkipButton(bool show);
    void _setIcon(const std::string& url);
    void _lessonSetUp(const std::string& questionAudio);
    engine::Step _adjustRectTransforms(std::shared_ptr<LessonExtractDataModel> extract, std::string questionIcon,
                                       std::string questionAudio, TextFieldType fieldType, bool longAudio,
                                       engine::Ref<engine::AudioSource> contentAudioSource);
    engine::Step _activateSkipBtn();
    engine::Step _playAudioAfter(double seconds);
    std::string _typedText() const;

    engine::Ref<TextLines> _textInput;
    // The band of the text-lines instance that the layout places; the lines stand inside it.
    engine::Ref<engine::RectTransform> _linesRect;
    engine::Ref<KeyboardComponent> _keyboard;
};

/*
 * Sets up a choice of answers to something heard, in four variants: word lesson, super challenge,
 * assessment and practice test. Each set-up calls the base class first, then sets
 * _isSuperChallenge and builds the options, and after that decides between the audio button and
 * the long-audio player. An answer goes through onAnswer to ChoiceChallengeOptions, and
 * onEnableContinue reveals the outcome where word data is in use.
 */
#include "app/challenges/ListeningChallengeComponent.h"

#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/challenges/ChallengeSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kOpeningAudioDelay = 0.2;
constexpr const char* kPracticePrompt = "Listen and select the correct word.";
constexpr const char* kLessonController = "FSMController";
}  // namespace

void ListeningChallengeComponent::_submOnDestroy() { BaseLessonChallengeComponent::_submOnDestroy(); }

// May be null when no option panel is set; the result is handed on to the ChoiceChallengeOptions
// helpers as it is.
engine::Transform* ListeningChallengeComponent::_panel() const {
    return optionPanel ? optionPanel->transform() : nullptr;
}

// Builds one text option for each entry of _options in random order. This class does not fill
// _options itself, which is why each set-up makes its base call before this one.
void ListeningChallengeComponent::_initAnswerOptions() {
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& option) {
        ChoiceChallengeOptions::createTextOption(*this, _panel(), _optionID(option), _optionText(option));
    });
}

void ListeningChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                                OptionTypes optionType, const std::string& iconURL, bool help,
                                                bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    _isSuperChallenge = false;
    _initAnswerOptions();
    if (questionText) questionText->gameObject()->setActive(false);
    if (audioButtonObj) audioButtonObj->setActive(true);
    // Runs as a step, so the theme below is applied without waiting for the opening delay.
    startStep(_playOpeningAudio());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// The passage is played from the long-audio player, so the single audio button is hidden, the
// question text is shown, and no opening audio is started.
void ListeningChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                     const std::vector<std::string>& audioClips,
                                                     const std::vector<std::string>& icons,
                                                     const std::vector<std::string>& extractID,
                                                     int32_t incorrectCount, bool showInstructionAudio) {
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    // The lesson keeps the passage on its controller's audio source; without it, or without a passage, the
    // player shows that there is no audio.
    auto* controller = engine::GameObject::find(kLessonController);
    auto* source = controller ? controller->getComponent<engine::AudioSource>() : nullptr;
    _isSuperChallenge = true;
    _initAnswerOptions();
    if (questionText) questionText->gameObject()->setActive(true);
    if (audioButtonObj) audioButtonObj->setActive(false);
    // Only the first clip is used; an empty list is passed on as an empty string, since front() on
    // it would be undefined.
    ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), source, audioClips.empty() ? "" : audioClips.front());
    hideSkipButton();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    startStep(_shiftLayout());
}

void ListeningChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _isSuperChallenge = false;
    _initAnswerOptions();
    hideSkipButton();
    // The long-audio player replaces the button, and the layout is shifted only in that case. The
    // opening audio step below starts in both cases.
    if (initModel.longAudio) {
        if (audioButtonObj) audioButtonObj->setActive(false);
        ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), initModel.contentAudioSource.get(),
                                        initModel.questionAudio);
        startStep(_shiftLayout());
    } else if (audioButtonObj) {
        audioButtonObj->setActive(true);
    }
    startStep(_playOpeningAudio());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void ListeningChallengeComponent::initTest(AssessmentChallengeInitModel initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _isSuperChallenge = false;
    _initAnswerOptions();
    hideSkipButton();
    setPromptText(kPracticePrompt);
    if (audioButtonObj) {
        audioButtonObj->setActive(true);
        if (auto* button = audioButtonObj->getComponent<engine::Button>()) {
            // Existing listeners go first, so a tap plays just the test clip, and a second
            // initTest does not make one tap play it twice.
            button->onClick.removeAllListeners();
            engine::Ref<ListeningChallengeComponent> self(this);
            button->onClick.addListener([self] {
                // The button may call after this component is gone, so the reference is tested
                // before use.
                if (self) self->_playTestAudio();
            });
        }
    }
    _audioSource = initModel.contentAudioSource;
    // The clip must be set before _playTestAudio at the end of this method, which plays whatever
    // the source holds. The practice stage starts at once, without the opening delay.
    if (_audioSource) _audioSource->setClip(testAudioClip);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    _playTestAudio();
}

void ListeningChallengeComponent::_playTestAudio() {
    if (_audioSource) _audioSource->play();
}

engine::Step ListeningChallengeComponent::_playOpeningAudio() {
    co_await engine::seconds(kOpeningAudioDelay);
    onPlayAudio();
}

// Waits for three frame ends before reading the texts, so a prompt or question set during those
// frames still counts. If either is missing or empty, nothing moves.
engine::Step ListeningChallengeComponent::_shiftLayout() {
    for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
    const bool hasPrompt = promptText && !promptText->text().empty();
    const bool hasQuestion = questionText && !questionText->text().empty();
    if (!hasPrompt || !hasQuestion) co_return;
    const auto q = questionText->transform()->localPosition();
    // x is kept while y and z are set to fixed values, so running the step twice gives the same
    // layout rather than shifting further.
    questionText->transform()->setLocalPosition({q.x, -30, 0});
    if (longAudioPlayerContainer) {
        const auto p = longAudioPlayerContainer->transform()->localPosition();
        longAudioPlayerContainer->transform()->setLocalPosition({p.x, -70, 0});
    }
}

void ListeningChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // Continue is enabled only when answerChoice returns true. No correct word is known at this
    // point, so an empty one is passed on.
    if (ChoiceChallengeOptions::answerChoice(*this, _panel(), eventData, _selectedWord, _answered)) onEnableContinue("");
}

void ListeningChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                           bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    // Once a result is in, the challenge can no longer be skipped.
    disableSkipButton();
}

void ListeningChallengeComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // Reveals the outcome only when word data is in use; other variants enable continue without
    // marking the options here.
    if (_useWordDataModel) ChoiceChallengeOptions::reveal(*this, _panel(), correctWord, _selectedWord, _isCorrect);
}

void ListeningChallengeComponent::onPlayAudio() { BaseLessonChallengeComponent::onPlayAudio(); }
void ListeningChallengeComponent::onSkipChallenge() { BaseLessonChallengeComponent::onSkipChallenge(); }
void ListeningChallengeComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

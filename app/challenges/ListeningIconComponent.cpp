/*
 * Sets up the listening variant on top of the picture grid inherited from MatchIconComponent,
 * reusing its option drawing and answer handling and adding sound. Both entry points prepare the
 * options first, then start a step that waits briefly and calls onPlayAudio, the method that also
 * serves replays. Question text, when there is some, shifts itself and the content around it
 * downwards.
 */
#include "app/challenges/ListeningIconComponent.h"

#include "app/challenges/ChallengeSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kOpeningAudioDelay = 0.2;

// Larger y is higher up, so subtracting lowers the transform. The z position is reset to 0
// whatever it was.
void moveDown(engine::Transform* transform, float by) {
    if (!transform) return;
    const auto p = transform->localPosition();
    transform->setLocalPosition({p.x, p.y - by, 0});
}
}  // namespace

void ListeningIconComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                           OptionTypes optionType, const std::string& iconURL, bool help,
                                           bool showInstructionAudio, bool localise) {
    // Calls the base class directly, not MatchIconComponent's version: that one draws the options
    // itself, and the call below would then draw them a second time.
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    _initAnswerOptions();
    _initContinueButton();
    if (audioButton) audioButton->setActive(true);
    startStep(_playOpeningAudio());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void ListeningIconComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initAnswerOptions();
    _initContinueButton();
    // With long audio the player is bound and audioButton is left as it was; the button is
    // switched on only in the other case.
    if (initModel.longAudio) {
        ChallengeSupport::bindLongAudio(longAudioPlayerContainer.get(), initModel.contentAudioSource.get(),
                                        initModel.questionAudio);
    } else if (audioButton) {
        audioButton->setActive(true);
    }
    startStep(_playOpeningAudio());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

engine::Step ListeningIconComponent::_playOpeningAudio() {
    co_await engine::seconds(kOpeningAudioDelay);
    // Goes through the override below, so the opening play pulses the icon too.
    onPlayAudio();
}

void ListeningIconComponent::onPlayAudio() {
    if (audioIconPulseComponent) audioIconPulseComponent->singleAnimationLoop();
    BaseLessonChallengeComponent::onPlayAudio();
}

void ListeningIconComponent::setQuestionText(const std::string& question) {
    BaseLessonChallengeComponent::setQuestionText(question);
    // An empty question takes no room, so the layout stays where it is. The moves below are
    // relative to the current position: text at y 100 goes to 75, and to 50 after a second call
    // with text.
    if (question.empty()) return;
    moveDown(questionText ? questionText->transform() : nullptr, 25);
    moveDown(longAudioPlayerContainer ? longAudioPlayerContainer->transform() : nullptr, 20);
    moveDown(optionPanel ? optionPanel->transform() : nullptr, 20);
}

/*
 * Runs the picture-choice challenge. Both set-ups let the base class take in the data, then draw
 * icon options into the panel in random order. A tap reaches onAnswer, where the shared choice
 * helper works on the stored selection, and onEnableContinue later uses that selection to reveal
 * the result when the options are word data.
 */
#include "app/challenges/MatchIconComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/challenges/MatchIconAnswerOption.h"
#include "engine/core/Transform.h"

void MatchIconComponent::_submOnDestroy() { BaseLessonChallengeComponent::_submOnDestroy(); }

// Null when no panel is set; callers hand that null on to the option helpers.
engine::Transform* MatchIconComponent::_panel() const { return optionPanel ? optionPanel->transform() : nullptr; }

void MatchIconComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                       OptionTypes optionType, const std::string& iconURL, bool help,
                                       bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    // Comes after the base call because it draws from the inherited _options. A subclass that
    // draws its own options must not also call this method.
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void MatchIconComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initAnswerOptions();
    _initContinueButton();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void MatchIconComponent::_initContinueButton() { ChallengeSupport::animateContinueButton(transform()); }

void MatchIconComponent::_initAnswerOptions() {
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& entry) {
        ChoiceChallengeOptions::createIconOption(*this, _panel(), entry, _getIconCachePath());
    });
}

void MatchIconComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // The helper is given _selectedWord and _answered to work on. When it returns true, continue
    // is enabled straight away, with an empty string because no correct word is known at this
    // point.
    if (ChoiceChallengeOptions::answerChoice(*this, _panel(), eventData, _selectedWord, _answered)) onEnableContinue("");
}

void MatchIconComponent::onResult(const std::string& correctWord, const std::string& displayText, bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
}

void MatchIconComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // Without word data this method reveals nothing, so the empty word passed from onAnswer does
    // no harm to the marking in an assessment.
    if (_useWordDataModel) ChoiceChallengeOptions::reveal(*this, _panel(), correctWord, _selectedWord, _isCorrect);
}

void MatchIconComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

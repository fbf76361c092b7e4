/*
 * Runs the challenge whose options show source-language words. Set-up hands the data to the base
 * class, draws the options in random order, then adds the continue button's animator and the
 * theme. The first tap is stored and passed on, later ones are dropped, and onEnableContinue uses
 * the stored word to reveal the result.
 */
#include "app/challenges/MatchTargetSourceComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/ChoiceChallengeOptions.h"
#include "engine/core/Transform.h"

void MatchTargetSourceComponent::_submOnDestroy() { BaseLessonChallengeComponent::_submOnDestroy(); }

void MatchTargetSourceComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                               OptionTypes optionType, const std::string& iconURL, bool help,
                                               bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    _initAnswerOptions();
    ChallengeSupport::animateContinueButton(transform());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void MatchTargetSourceComponent::_initAnswerOptions() {
    // Captured by reference in the lambda below, which must therefore not outlive this call.
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& option) {
        const auto* word = std::get_if<std::shared_ptr<WordDataModel>>(&option);
        // Two checks are needed: get_if gives null when the option holds another type, and the
        // shared pointer it finds may itself be null. The tile shows sourceWord but answers with
        // wordID.
        if (word && *word) {
            ChoiceChallengeOptions::createTextOption(*this, panel, (*word)->wordID, (*word)->sourceWord);
        } else {
            // Options without a usable word fall back on the general ID and text.
            ChoiceChallengeOptions::createTextOption(*this, panel, _optionID(option), _optionText(option));
        }
    });
}

void MatchTargetSourceComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    if (_answered) return;
    // Stored before the base call, in case that call leads to onEnableContinue, which reads it. An
    // event without IDs stores an empty string.
    _selectedWord = eventData.answerWordIDs.empty() ? std::string{} : eventData.answerWordIDs.front();
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(eventData.answerWordIDs, 0, 1));
    // Set after the base call, which therefore still runs with the challenge unanswered.
    _answered = true;
}

void MatchTargetSourceComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                          bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
}

void MatchTargetSourceComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // Needs no check for word data, unlike MatchSourceTargetComponent, as this class has no
    // assessment set-up of its own.
    ChoiceChallengeOptions::reveal(*this, optionPanel ? optionPanel->transform() : nullptr, correctWord,
                                   _selectedWord, _isCorrect);
}

void MatchTargetSourceComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

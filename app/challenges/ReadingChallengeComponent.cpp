/*
 * Sets up a reading question from either a lesson or an assessment, then handles the choice and
 * its result. Both entry points run the base setup first, hand over the extract, build the options
 * and start the scroll view step. A tap goes through onAnswer to the shared choice helper; a
 * result goes through onResult to onEnableContinue, which may also reveal the right option.
 * _selectedWord and _answered carry the choice between these calls.
 */
#include "app/challenges/ReadingChallengeComponent.h"

#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/data/LanguageDataManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void ReadingChallengeComponent::_initMultipleChoiceChallenge(std::shared_ptr<LessonExtractDataModel> extract) {
    if (textExtractComponent) textExtractComponent->initExtract(std::move(extract));
}

void ReadingChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                   const std::vector<std::string>& audioClips,
                                                   const std::vector<std::string>& icons,
                                                   const std::vector<std::string>& extractID, int32_t incorrectCount,
                                                   bool showInstructionAudio) {
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    // The first ID alone selects the extract; with an empty list the text component is left as it
    // was.
    if (!extractID.empty()) _initMultipleChoiceChallenge(LanguageDataManager::instance().getLessonExtractByID(extractID.front()));
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    startStep(_magicSceneNonsenseFix());
}

void ReadingChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initMultipleChoiceChallenge(initModel.textExtract);
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
    startStep(_magicSceneNonsenseFix());
}

void ReadingChallengeComponent::_initAnswerOptions() {
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& option) {
        // ID and text are looked up separately here, so an option may show something other than
        // its ID.
        ChoiceChallengeOptions::createTextOption(*this, panel, _optionID(option), _optionText(option));
    });
}

void ReadingChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // Continuing is enabled only if the helper returns true for this tap. The empty word means
    // that there is no correct answer to show yet.
    if (ChoiceChallengeOptions::answerChoice(*this, optionPanel ? optionPanel->transform() : nullptr, eventData,
                                             _selectedWord, _answered)) {
        onEnableContinue("");
    }
}

void ReadingChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                         bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    onEnableContinue(correctWord);
}

void ReadingChallengeComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // The reveal belongs to the word data mode. In the other mode this override adds nothing to
    // the base call, so no right or wrong marking comes from here.
    if (!_useWordDataModel) return;
    ChoiceChallengeOptions::reveal(*this, optionPanel ? optionPanel->transform() : nullptr, correctWord, _selectedWord,
                                   _isCorrect);
}

engine::Step ReadingChallengeComponent::_magicSceneNonsenseFix() {
    // Switching the scroll view's image off and on makes it measure the extract again.
    const bool states[] = {false, true, false, true};
    // The first switch happens at once and the other three follow after four frame ends apiece:
    // off at 0, on at 4, off at 8, on at 12. The last state has to be true, or the image would
    // stay off.
    for (size_t step = 0; step < 4; ++step) {
        if (step > 0) {
            for (int i = 0; i < 4; ++i) co_await engine::endOfFrame();
        }
        if (scrollRectImage) scrollRectImage->setEnabled(states[step]);
    }
}

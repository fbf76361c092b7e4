/*
 * Runs the text-column challenge with its optional picture. Set-up passes the data to the base
 * class, settles the picture and draws the options in random order. With word data the first tap
 * counts and the reveal waits for onEnableContinue. In an assessment each tap is passed on, marked
 * in the panel and followed at once by onEnableContinue.
 */
#include "app/challenges/MatchSourceTargetComponent.h"

#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

void MatchSourceTargetComponent::_submOnDestroy() { BaseLessonChallengeComponent::_submOnDestroy(); }

void MatchSourceTargetComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                               OptionTypes optionType, const std::string& iconURL, bool help,
                                               bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    _setIcon(iconURL, DataDefsManager::instance().cacheDefs.wordPindletsCache);
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void MatchSourceTargetComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    // The assessment keeps its item pictures in its own folder.
    _setIcon(initModel.questionIcon, _getIconCachePath());
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void MatchSourceTargetComponent::_initAnswerOptions() {
    // The lambda captures this local by reference, so it may only be called while this method is
    // running.
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& option) {
        ChoiceChallengeOptions::createTextOption(*this, panel, _optionID(option), _optionText(option));
    });
}

void MatchSourceTargetComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // An event without IDs gives an empty selection; front() on an empty vector would be
    // undefined.
    const std::string first = eventData.answerWordIDs.empty() ? std::string{} : eventData.answerWordIDs.front();
    // Keeps the IDs but puts 0 and 1 in the other two arguments, whatever the incoming event
    // carried.
    const LessonChallengeAnswerEvent answer(eventData.answerWordIDs, 0, 1);
    if (_useWordDataModel) {
        // Later taps are ignored, so _selectedWord stays the word that was answered with, which
        // the reveal needs.
        if (_answered) return;
        // Stored before the base call, so that it is in place should that call lead to
        // onEnableContinue.
        _selectedWord = first;
        BaseLessonChallengeComponent::onAnswer(answer);
        _answered = true;
        return;
    }
    BaseLessonChallengeComponent::onAnswer(answer);
    // An assessment has no first-tap lock here: each tap moves on to mark its own choice.
    ChoiceChallengeOptions::markChoice(optionPanel ? optionPanel->transform() : nullptr, first);
    onEnableContinue("");
}

void MatchSourceTargetComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                          bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
}

void MatchSourceTargetComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // Assessment options are not word data and get no reveal, only the mark set in onAnswer.
    if (!_useWordDataModel) return;
    ChoiceChallengeOptions::reveal(*this, optionPanel ? optionPanel->transform() : nullptr, correctWord,
                                   _selectedWord, _isCorrect);
}

void MatchSourceTargetComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

void MatchSourceTargetComponent::_setIcon(const std::string& iconURL, const std::string& cachePath) {
    if (iconURL.empty()) {
        _setNonIconLayout();
        return;
    }
    // The callback writes into this local by reference and the test below reads it at once. Both
    // rely on the callback running before getImageFromCache returns; a picture delivered later
    // could not be used.
    std::shared_ptr<engine::Texture> picture;
    CacheManager::instance().getImageFromCache(iconURL, cachePath, CacheManager::getFileNamefromURL(iconURL),
                                               [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    if (picture) {
        _setIconLayout(picture);
    } else {
        _setNonIconLayout();
    }
}

void MatchSourceTargetComponent::_setNonIconLayout() {
    // Only the picture is hidden; the panel keeps its present offsets.
    if (iconImage) iconImage->gameObject()->setActive(false);
}

void MatchSourceTargetComponent::_setIconLayout(const std::shared_ptr<engine::Texture>& texture) {
    if (!iconImage) return;
    iconImage->gameObject()->setActive(true);
    iconImage->texture = texture;
    if (!optionPanel) return;
    // The picture keeps its place under the question; the column starts below it rather than over it.
    const auto* iconRect = iconImage->rectTransform();
    // Offsets grow upwards, so the sign is turned to get a distance down from the top edge: an
    // offsetMin y of -300 gives 300. The comparison below takes the panel's top as measured from
    // the same edge.
    const float pictureBottom = -iconRect->offsetMin().y;
    auto* panelRect = optionPanel->rectTransform();
    // The panel is only ever moved down. With the picture ending at 300 and a gap of, say, 20, a
    // panel starting at 200 moves to 320, while one starting at 400 stays. Its x offset is kept.
    if (-panelRect->offsetMax().y < pictureBottom + Style::gap) {
        panelRect->setOffsetMax({panelRect->offsetMax().x, -(pictureBottom + Style::gap)});
    }
}

/*
 * Runs the grammar screen where one whole-word option is chosen. Three ways of starting a
 * challenge each let the base class set up first and then meet in _initWordChallenge, which hides
 * the hint and draws the options. A choice goes through onAnswer, which may enable continuing;
 * onEnableContinue may in turn reveal the right option, and onResult puts the final text in place
 * of the question. Selection and reveal are handled by ChoiceChallengeOptions, working on this
 * component's _selectedWord and _answered.
 */
#include "app/challenges/GrammarWordChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/challenges/GrammarWordAnswerOptionComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GrammarWordChallengeComponent::initGrammarChallenge(const std::string& targetSentence,
                                                         const std::string& answerSentence,
                                                         const std::vector<std::string>& options,
                                                         int32_t incorrectCount, bool showInstructionAudio) {
    BaseLessonChallengeComponent::initGrammarChallenge(targetSentence, answerSentence, options, incorrectCount,
                                                       showInstructionAudio);
    // Must be set before _initWordChallenge, which adds it to the options to be drawn.
    _correctAnswer = answerSentence;
    _initWordChallenge();
}

void GrammarWordChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                       const std::vector<std::string>& audioClips,
                                                       const std::vector<std::string>& icons,
                                                       const std::vector<std::string>& extractID,
                                                       int32_t incorrectCount, bool showInstructionAudio) {
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    _initWordChallenge();
    // Only the first icon is used; with none, the texts keep their normal layout.
    if (!icons.empty()) _setIconLayout(icons.front());
}

void GrammarWordChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _initWordChallenge();
}

void GrammarWordChallengeComponent::_initWordChallenge() {
    ChallengeSupport::animateContinueButton(transform());
    // Closes the bubble and resets its flag, so a new challenge does not start with the previous
    // hint open.
    hideTranslationHelp();
    _initAnswerOptions();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void GrammarWordChallengeComponent::_initAnswerOptions() {
    // The correct answer joins the entries already in _options, so two entries become three. It is
    // added at the end, and the random drawing order keeps its place from giving it away. An empty
    // answer adds nothing.
    if (!_correctAnswer.empty()) _options.emplace_back(_correctAnswer);
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& entry) {
        auto* option = ChoiceChallengeOptions::instantiateOption<GrammarWordAnswerOptionComponent>(*this, panel);
        // The option's ID also serves as its visible text, so the word sent on a tap is the word
        // shown.
        if (option) option->setWordData(_optionID(entry));
    });
}

// Shows the picture and makes room for it. If no picture arrives, the icon stays hidden and the
// texts are not moved.
void GrammarWordChallengeComponent::_setIconLayout(const std::string& url) {
    std::shared_ptr<engine::Texture> picture;
    CacheManager::instance().getImageFromCache(url, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(url),
                                               [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    if (!picture || !icon) return;
    icon->gameObject()->setActive(true);
    icon->texture = picture;
    // Moves only the left edge and keeps the vertical anchor. In a parent 1000 units wide the
    // prompt then starts from 450 and the question from 420, to the right of the picture.
    if (promptText) promptText->rectTransform()->anchorMin = {0.45f, promptText->rectTransform()->anchorMin.y};
    if (questionText) questionText->rectTransform()->anchorMin = {0.42f, questionText->rectTransform()->anchorMin.y};
}

void GrammarWordChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    // answerChoice receives _selectedWord and _answered along with the event; continuing is
    // enabled from here only when it returns true.
    if (ChoiceChallengeOptions::answerChoice(*this, optionPanel ? optionPanel->transform() : nullptr, eventData,
                                             _selectedWord, _answered)) {
        onEnableContinue("");
    }
}

void GrammarWordChallengeComponent::onEnableContinue(const std::string& correctWord) {
    BaseLessonChallengeComponent::onEnableContinue(correctWord);
    // The options are marked at this point only for challenges that use the word data model.
    if (_useWordDataModel) _reveal(correctWord);
}

// Needs both the tapped word and the verdict, so it belongs after an answer has been handled.
void GrammarWordChallengeComponent::_reveal(const std::string& correctWord) {
    ChoiceChallengeOptions::reveal(*this, optionPanel ? optionPanel->transform() : nullptr, correctWord, _selectedWord,
                                   _isCorrect);
}

void GrammarWordChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                             bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    if (questionText) questionText->setText(displayText);
    // Replay is offered only after a correct answer, while the spelling screen offers it after
    // either result.
    if (correct && audioButton) audioButton->setActive(true);
}

void GrammarWordChallengeComponent::setTranslationText(const std::string& translation,
                                                       const std::vector<std::string>& focusWords,
                                                       const std::string& hint) {
    BaseLessonChallengeComponent::setTranslationText(translation, focusWords, hint);
    if (translation.empty()) return;
    _hintDescriptionText = hint;
    // The tiles hold on to this callback, so it checks the Ref before touching the screen's bubble
    // and flag.
    engine::Ref<GrammarWordChallengeComponent> self(this);
    GrammarSpellingChallengeTranslationTileComponent::buildTiles(
        translationTileTemplate.get(), translationPanel ? translationPanel->transform() : nullptr, translation,
        focusWords, [self](engine::GameObject* tile) {
            if (self) {
                // With false as the last argument, a tap while the bubble is open changes nothing:
                // it neither closes nor moves to the new tile. Closing is left to
                // hideTranslationHelp.
                GrammarHintBubble::onTileTapped(self->translationHelpPrompt.get(), tile, self->_hintDescriptionText,
                                                self->_showingTranslationHelp, false);
            }
        });
}

void GrammarWordChallengeComponent::hideTranslationHelp() {
    GrammarHintBubble::hide(translationHelpPrompt.get(), _showingTranslationHelp);
}

/*
 * Turns a word into shuffled letter tiles and handles their taps. Each set-up method runs the base
 * set-up, splits the word, makes the tiles and then chooses between a picture and the layout
 * without one. A tap reaches _onOptionSelect, which puts a copy of a grid tile in the answer row
 * or takes such a copy back, and then has the spelling checked. Grid tiles stay where they are and
 * are only greyed. _useWordDataModel separates the lesson's behaviour from the assessment's.
 */
#include "app/challenges/SpellingChallengeComponent.h"

#include <algorithm>

#include "app/challenges/ChallengeSupport.h"
#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kPracticeWord = "bread";
}  // namespace

void SpellingChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                               OptionTypes optionType, const std::string& iconURL, bool help,
                                               bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    // Both arms become a shared_ptr value, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& first = options.empty() ? nullptr : options.front();
    std::string text;
    if (first) text = optionType == OptionTypes::SOURCE ? first->sourceWord : first->targetWord;
    _splitWord(_stripPunctuation(text));
    _initAnswerOptions(false);
    ChallengeSupport::animateContinueButton(transform());
    // The icon is used only when the word has no photo of its own and a URL was given.
    if ((first && !first->photoURL.empty()) || iconURL.empty()) {
        _setNonIconLayout();
    } else {
        _setIcon(iconURL, DataDefsManager::instance().cacheDefs.wordPindletsCache);
    }
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void SpellingChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _hasAssessmentModel = true;
    // The first option is the word to spell; the list is read again in _initAnswerOptions for
    // extra letters.
    _splitWord(initModel.options.empty() ? std::string{} : initModel.options.front());
    _initAnswerOptions(true);
    ChallengeSupport::animateContinueButton(transform());
    if (initModel.questionIcon.empty()) {
        _setNonIconLayout();
    } else {
        _setIcon(initModel.questionIcon, DataDefsManager::instance().cacheDefs.assessmentImageCache);
    }
    if (initModel.questionAudio.empty() && audioButtonContainer) audioButtonContainer->setActive(false);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void SpellingChallengeComponent::initTest(AssessmentChallengeInitModel initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _hasAssessmentModel = true;
    // The word is fixed here, but single letters among the model's options still join the grid as
    // extra tiles.
    _splitWord(kPracticeWord);
    _initAnswerOptions(true);
    ChallengeSupport::animateContinueButton(transform());
    setPromptText("Spell:");
    BaseLessonChallengeComponent::setQuestionText(kPracticeWord);
    if (testTexture) {
        _setTexture(testTexture);
    } else {
        _setNonIconLayout();
    }
    if (audioButtonContainer) audioButtonContainer->setActive(false);
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// Makes one tile for each letter of the word, repeats included, and with useIncorrect adds the
// wrong letters from the assessment options. For the word "bread" and the options "bread", "a" and
// "x", the first is skipped as longer than one character and "a" as already in the word, so "x"
// joins and six tiles are made.
void SpellingChallengeComponent::_initAnswerOptions(bool useIncorrect) {
    const auto wordLetters = _characters(chosenWord());
    auto entries = wordLetters;
    if (useIncorrect) {
        for (const auto& option : _assessmentInitModel.options) {
            if (_characters(option).size() != 1) continue;
            if (std::find(wordLetters.begin(), wordLetters.end(), option) != wordLetters.end()) continue;
            entries.push_back(option);
        }
    }
    for (const auto& entry : Shuffle::randomGuaranteed(entries)) _createAnswerOption(entry, true, false);
}

// With createContainers it also makes a grid slot for the tile and one more slot in the answer
// row, so the row can hold every tile of the grid. Without it the tile comes back with no slot,
// and the caller must give it a parent. The result can be null.
SpellingChallengeAnswerOption* SpellingChallengeComponent::_createAnswerOption(const std::string& word,
                                                                               bool createContainers,
                                                                               bool lockTile) {
    engine::GameObject* gridSlot = nullptr;
    if (createContainers) {
        gridSlot = _makeSlot(optionPanel ? optionPanel->gameObject() : nullptr);
        if (gridSlot) _optionContainers.emplace_back(gridSlot);
        if (engine::GameObject* answerSlot = _makeSlot(answersPanel.get())) {
            _answerContainers.emplace_back(answerSlot);
            // In an assessment an answer slot stays hidden until a letter is put in it.
            if (!_useWordDataModel) answerSlot->setActive(false);
        }
    }
    auto* tile = _makeTile(word, lockTile);
    if (tile && gridSlot) tile->transform()->setParent(gridSlot->transform(), false);
    return tile;
}

void SpellingChallengeComponent::_onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) {
    auto* tile = event.answerObject ? event.answerObject->getComponent<SpellingChallengeAnswerOption>() : nullptr;
    if (!tile) return;
    const std::string letter = tile->word();
    if (tile->locationID == ParentOptions::OptionPanel) {
        engine::GameObject* next = _getNextContainer();
        // With no free slot the tap places nothing, and the grid tile stays selectable.
        if (!next) {
            _checkSpelling(false);
            return;
        }
        // A forced placement goes to the slot that belongs to the letter, or to the next free one
        // if there is none; its copy is locked, so a tap cannot take it back.
        engine::GameObject* slot = event.forcePosition ? _getContainerByLetter(letter) : next;
        if (!slot) slot = next;
        tile->showOption(false);
        auto* copy = _createAnswerOption(letter, false, event.forcePosition);
        if (!copy) return;
        if (!_useWordDataModel) slot->setActive(true);
        copy->transform()->setParent(slot->transform(), false);
        // This follows setParent because changeLocation copies the scale of the slot.
        copy->changeLocation(ParentOptions::AnswerPanel);
        _checkSpelling(true);
        return;
    }
    _unsubscribe(tile);
    // Tiles with the same letter are interchangeable, so a greyed one is found by its letter and
    // need not be the one first tapped.
    if (auto* gridTile = _greyedGridTile(letter)) {
        // The location is set before showOption, which restores the white colour only for tiles
        // outside the answer row.
        gridTile->locationID = ParentOptions::OptionPanel;
        gridTile->showOption(true);
    }
    // The emptied slot is hidden and moved to the end, so taking "r" out of "b", "r", "e" leaves
    // "b", "e" in order. This comes before _removeCopy because the slot is found through the
    // tile's parent.
    if (!_useWordDataModel) {
        if (auto* slot = tile->transform()->parent()) {
            slot->gameObject()->setActive(false);
            slot->setAsLastSibling();
        }
    }
    _removeCopy(tile);
    _checkSpelling(false);
}

void SpellingChallengeComponent::_onComplete() {
    // Once a lesson answer has been sent, further calls do nothing.
    if (_answered) return;
    if (_useWordDataModel) {
        onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_rebuiltAnswer()), 0, 1));
        _answered = true;
    } else {
        onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_rowLetters()), 0, 1));
        // An assessment ends as soon as its answer is sent, while a lesson only sends the answer
        // here.
        onChallengeEnd();
    }
    if (optionPanel) optionPanel->gameObject()->setActive(false);
}

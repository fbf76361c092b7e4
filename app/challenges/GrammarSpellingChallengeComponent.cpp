/*
 * Runs the spelling screen: it lays out one empty answer slot per character and a shuffled grid of
 * letter tiles, then moves letters between the two as they are tapped. A grid tile is never moved
 * itself; it is greyed while a copy sits in the answer row, and shown again when that copy is
 * tapped. Every handled tap ends in _checkSpelling, and _onComplete sends the spelled letters as
 * the answer. The translation tiles and hint bubble work beside this and share only the
 * _showingTranslationHelp flag and the hint text.
 */
#include "app/challenges/GrammarSpellingChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

void GrammarSpellingChallengeComponent::initGrammarChallenge(const std::string& targetSentence,
                                                             const std::string& answerSentence,
                                                             const std::vector<std::string>& options,
                                                             int32_t incorrectCount, bool showInstructionAudio) {
    BaseLessonChallengeComponent::initGrammarChallenge(targetSentence, answerSentence, options, incorrectCount,
                                                       showInstructionAudio);
    _answerSentence = answerSentence;
    // The gap's letters are the word the tile checks compare against.
    answers = {answerSentence};
    // Clears what an earlier challenge left in this component before new slots are added to the
    // lists.
    _selectedAnswerIndex = 0;
    _incorrectTapsList.clear();
    _attemptCount = 0;
    _optionContainers.clear();
    _answerContainers.clear();
    _showingTranslationHelp = false;
    const auto letters = _characters(_answerSentence);
    for (size_t i = 0; i < letters.size(); ++i) {
        if (auto* slot = _makeSlot(answersPanel.get())) _answerContainers.emplace_back(slot);
    }
    // The grid holds the extra letters plus those of the answer. For "went" with options "a" and
    // "s" that is 4 answer slots and 6 grid tiles.
    std::vector<std::string> entries = options;
    entries.insert(entries.end(), letters.begin(), letters.end());
    Shuffle::random(entries);
    std::string joined;
    for (const auto& e : entries) joined += e;
    // Keeps the grid from spelling out the answer: "went" would become "ewnt". Extra letters make
    // the joined text longer than the answer, so this matters only when the options add none. A
    // one-letter answer has no other order and is left alone.
    if (joined == _answerSentence && letters.size() > 1 && entries.size() >= 2) std::swap(entries[0], entries[1]);
    for (const auto& entry : entries) {
        engine::GameObject* gridSlot = _makeSlot(optionPanel ? optionPanel->gameObject() : nullptr);
        if (gridSlot) _optionContainers.emplace_back(gridSlot);
        auto* tile = _makeTile(entry, false);
        if (tile && gridSlot) tile->transform()->setParent(gridSlot->transform(), false);
    }
    ChallengeSupport::animateContinueButton(transform());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void GrammarSpellingChallengeComponent::setTranslationText(const std::string& translation,
                                                           const std::vector<std::string>& focusWords,
                                                           const std::string& hint) {
    BaseLessonChallengeComponent::setTranslationText(translation, focusWords, hint);
    // Without a translation no tiles are built and the stored hint stays as it was.
    if (translation.empty()) return;
    _hintDescriptionText = hint;
    // The tiles keep this callback after the method returns, so it holds a Ref and checks it
    // before use.
    engine::Ref<GrammarSpellingChallengeComponent> self(this);
    GrammarSpellingChallengeTranslationTileComponent::buildTiles(
        translationTileTemplate.get(), translationPanel ? translationPanel->transform() : nullptr, translation,
        focusWords, [self](engine::GameObject* tile) {
            if (self) self->_onTranslationSelect(tile);
        });
}

void GrammarSpellingChallengeComponent::_onTranslationSelect(engine::GameObject* tile) {
    // The last argument lets a second tap on an underlined tile close the bubble again.
    GrammarHintBubble::onTileTapped(translationHelpPrompt.get(), tile, _hintDescriptionText, _showingTranslationHelp,
                                    true);
}

void GrammarSpellingChallengeComponent::hideTranslationHelp() {
    GrammarHintBubble::hide(translationHelpPrompt.get(), _showingTranslationHelp);
}

// The tile's location decides the direction: a tap in the grid places a letter, a tap in the
// answer row takes it back. Events whose object is not a letter tile are ignored.
void GrammarSpellingChallengeComponent::_onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) {
    auto* tile = event.answerObject ? event.answerObject->getComponent<SpellingChallengeAnswerOption>() : nullptr;
    if (!tile) return;
    const std::string letter = tile->word();
    if (tile->locationID == ParentOptions::OptionPanel) {
        engine::GameObject* slot = _getNextContainer();
        // With the row full, the tapped grid tile stays available and no copy is made.
        if (!slot) {
            _checkSpelling(false);
            return;
        }
        tile->showOption(false);
        auto* copy = _makeTile(letter, event.forcePosition);
        if (!copy) return;
        copy->transform()->setParent(slot->transform(), false);
        copy->changeLocation(ParentOptions::AnswerPanel);
        _checkSpelling(true);
        return;
    }
    _unsubscribe(tile);
    // The grid tile is looked up by letter, not by where the copy came from. With two greyed "o"
    // tiles either may return, which makes no difference to the spelling.
    if (auto* gridTile = _greyedGridTile(letter)) {
        gridTile->changeLocation(ParentOptions::OptionPanel);
        gridTile->showOption(true);
    }
    _removeCopy(tile);
    _checkSpelling(false);
}

// Joins the letters with blanks, so "went" becomes "w e n t"; empty slots are skipped and add no
// blank.
void GrammarSpellingChallengeComponent::_onComplete() {
    if (_answered) return;
    std::string text;
    for (const auto& slot : _answerContainers) {
        auto* tile = tileIn(slot.get());
        if (!tile) continue;
        if (!text.empty()) text += " ";
        text += tile->word();
    }
    onAnswer(LessonChallengeAnswerEvent(_createAnswerList(text), 0, 1));
    if (optionPanel) optionPanel->gameObject()->setActive(false);
    // Set only after onAnswer has run, so code reached through that call still sees false. From
    // here on the guard at the top stops a second submission.
    _answered = true;
}

// The audio button appears whether or not the answer was right, unlike on the grammar word screen.
void GrammarSpellingChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                                 bool correct) {
    LetterTilesChallengeComponent::onResult(correctWord, displayText, correct);
    if (questionText) questionText->setText(correctWord);
    if (audioButton) audioButton->setActive(true);
}

void GrammarSpellingChallengeComponent::onChallengeEnd() {
    BaseLessonChallengeComponent::onChallengeEnd();
    if (!_helpButton) return;
    if (auto* button = _helpButton->getComponent<engine::Button>()) button->onClick.removeAllListeners();
}

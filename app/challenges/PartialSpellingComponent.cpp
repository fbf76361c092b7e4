/*
 * Builds a spelling challenge in which some letters already stand in place and the learner
 * supplies the rest. Both set-ups record the word, then _initAnswerOptions divides its letters
 * into pre-placed and held-back ones and mixes the latter with wrong candidates. Pre-placed
 * letters take the same path as taps, through _onOptionSelect, but at the end of the frame and
 * with a forced position. That method moves letters between grid and answer slots and calls
 * _checkSpelling after each change; _onComplete sends the finished answer.
 */
#include "app/challenges/PartialSpellingComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Text.h"

using engine::text::CaseMapping;

namespace {
constexpr int32_t kMaxShuffles = 6;

std::string joined(const std::vector<std::string>& letters) {
    std::string out;
    for (const auto& l : letters) out += l;
    return out;
}
}  // namespace

void PartialSpellingComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                             OptionTypes optionType, const std::string& iconURL, bool help,
                                             bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    // The last option is the word asked about. With no options, or a null last one, the texts
    // below are empty.
    const auto last = options.empty() ? nullptr : options.back();
    std::string text;
    if (last) text = optionType == OptionTypes::SOURCE ? last->sourceWord : last->targetWord;
    _splitWord(_stripPunctuation(text));
    _targetWord = last ? last->targetWord : std::string{};
    _sourceWord = last ? last->sourceWord : std::string{};
    // Cleared so that a repeated set-up does not pile up entries. The asked word's own target goes
    // in as well and is filtered out when the candidates are built.
    _otherTargets.clear();
    for (const auto& option : options) {
        if (option) _otherTargets.push_back(option->targetWord);
    }
    // Reads _targetWord, _sourceWord and _otherTargets, so it must come after they are filled.
    _initAnswerOptions();
    _setIcon(last ? last->iconURL : std::string{}, DataDefsManager::instance().cacheDefs.wordPindletsCache);
    ChallengeSupport::animateContinueButton(transform());
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void PartialSpellingComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    _hasAssessmentModel = true;
    // An assessment takes its first option both as the word to split and as the target.
    const std::string word = initModel.options.empty() ? std::string{} : initModel.options.front();
    _splitWord(word);
    _targetWord = word;
    _initAnswerOptions();
    ChallengeSupport::animateContinueButton(transform());
    if (initModel.questionIcon.empty()) {
        _setNonIconLayout();
    } else {
        _setIcon(initModel.questionIcon, DataDefsManager::instance().cacheDefs.assessmentImageCache);
    }
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void PartialSpellingComponent::_setNonIconLayout() {
    LetterTilesChallengeComponent::_setNonIconLayout();
    for (engine::Text* text : {promptText.get(), questionText.get()}) {
        if (!text) continue;
        auto* rect = text->rectTransform();
        // Only the left edge moves, to 5% of the parent's width; the vertical anchor is kept.
        rect->anchorMin = {0.05f, rect->anchorMin.y};
    }
}

bool PartialSpellingComponent::_isTaughtLetter(const std::string& letter) const {
    // When the word starts with the taught letter as a capital, either case counts: with target
    // "a", both "A" and "a" match. Otherwise the match is exact.
    return _containsCaps ? CaseMapping::equalsIgnoreCase(letter, _targetWord) : letter == _targetWord;
}

void PartialSpellingComponent::_initAnswerOptions() {
    const auto letters = _characters(chosenWord());
    std::vector<std::string> order = letters;
    // Looks for an order that reads differently from the word. The cap ends the search for a word
    // such as "oo", where every order reads the same, and a one-letter word is not shuffled.
    for (int32_t i = 0; i < kMaxShuffles && letters.size() > 1; ++i) {
        Shuffle::random(order);
        if (joined(order) != joined(letters)) break;
    }
    if (_useWordDataModel) {
        const auto source = _characters(_sourceWord);
        // True for "Apple" with target "a": the first letter is a capital and its lower case is
        // the target. False for "Bat" with "a", since "b" is not the target.
        _containsCaps = !source.empty() && source.front() != CaseMapping::toLowerInvariant(source.front()) &&
                        CaseMapping::toLowerInvariant(source.front()) == _targetWord;
    }
    std::vector<std::string> heldBack;
    bool taughtHeldBack = false;
    const std::string partial = _assessmentInitModel.partialAnswer;
    for (const auto& letter : order) {
        bool hold;
        if (_useWordDataModel) {
            // Holds back a single occurrence. In "banana" with target "a", the first "a" met in
            // the shuffled order is held back and the other two are pre-placed.
            hold = !taughtHeldBack && CaseMapping::toLowerInvariant(letter) == CaseMapping::toLowerInvariant(_targetWord);
            if (hold) taughtHeldBack = true;
        } else {
            // An assessment holds back every letter missing from the partial answer, wherever it
            // stands: for "cat" with "ct", only "a" is left to the learner.
            hold = partial.find(letter) == std::string::npos;
        }
        if (hold) {
            heldBack.push_back(letter);
            continue;
        }
        // Makes an answer slot but no grid slot. Together with the held-back letters, which also
        // ask for a slot, this comes to one answer slot per letter of the word.
        auto* tile = _createAnswerOption(letter, true, true, true, true);
        if (tile) startStep(_prePlace(tile));
    }
    // Candidates: the held-back letters first, then the wrong ones; each knows whether it needs a slot.
    std::vector<std::pair<std::string, bool>> candidates;
    for (const auto& letter : heldBack) candidates.emplace_back(letter, true);
    if (_useWordDataModel) {
        for (const auto& other : _otherTargets) {
            // Drops the target in either case, so that the held-back letter is not offered again
            // as a wrong one.
            if (CaseMapping::toLowerInvariant(other) == CaseMapping::toLowerInvariant(_targetWord)) continue;
            candidates.emplace_back(_containsCaps ? CaseMapping::toUpperInvariant(other) : other, false);
        }
    } else {
        const auto& options = _assessmentInitModel.options;
        for (size_t i = 0; i < options.size(); ++i) {
            if (static_cast<int32_t>(i) != _selectedAnswerIndex) candidates.emplace_back(options[i], false);
        }
    }
    // The held-back letters were added first; mixing the list keeps their place in the grid from
    // giving them away.
    Shuffle::random(candidates);
    for (const auto& [candidate, needsSlot] : candidates) _createAnswerOption(candidate, true, needsSlot, false, true);
}

SpellingChallengeAnswerOption* PartialSpellingComponent::_createAnswerOption(const std::string& word,
                                                                             bool createContainers,
                                                                             bool createAnswerContainers,
                                                                             bool lockTile, bool createOptionTile) {
    engine::GameObject* gridSlot = nullptr;
    if (createContainers) {
        // A locked tile is never offered in the grid, so it gets no grid slot.
        if (!lockTile) {
            gridSlot = _makeSlot(optionPanel ? optionPanel->gameObject() : nullptr);
            if (gridSlot) _optionContainers.emplace_back(gridSlot);
        }
        if (createAnswerContainers) {
            // The new slot is not tied to this letter. Its index decides which letter belongs
            // there, as _getContainerByLetter shows, so tiles can be made in shuffled order.
            if (auto* answerSlot = _makeSlot(answersPanel.get())) _answerContainers.emplace_back(answerSlot);
        }
    }
    if (!createOptionTile) return nullptr;
    auto* tile = _makeTile(word, lockTile);
    if (tile && gridSlot) tile->transform()->setParent(gridSlot->transform(), false);
    return tile;
}

engine::Step PartialSpellingComponent::_prePlace(engine::Ref<SpellingChallengeAnswerOption> tile) {
    // By the end of the frame _initAnswerOptions has returned and the answer slots it makes exist.
    // The tile comes in as a Ref so that it can be tested again after the wait.
    co_await engine::endOfFrame();
    if (!tile) co_return;
    _onTileSelected(SentenceChallengeSelectAnswerEvent(tile->word(), tile->gameObject(), true, true));
    // The pre-placed letter's own tile stands in no slot; only its locked copy is seen.
    if (tile) tile->gameObject()->setActive(false);
}

// Slot i belongs to letter i of the word. Collects the empty slots meant for this letter and
// returns null when there are none.
engine::GameObject* PartialSpellingComponent::_getContainerByLetter(const std::string& letter) const {
    const auto letters = _characters(chosenWord());
    std::vector<engine::GameObject*> free;
    for (size_t i = 0; i < _answerContainers.size() && i < letters.size(); ++i) {
        if (letters[i] == letter && _answerContainers[i] && !tileIn(_answerContainers[i].get())) {
            free.push_back(_answerContainers[i].get());
        }
    }
    if (free.empty()) return nullptr;
    if (_useWordDataModel && _isTaughtLetter(letter)) {
        // In "banana" with target "a", slots 1, 3 and 5 are free at first. The first pre-placed
        // "a" takes slot 3, the second sees 1 and 5 and takes 5, and slot 1 stays open.
        int32_t occurrences = 0;
        for (const auto& c : _characters(_sourceWord)) {
            if (c == letter) ++occurrences;
        }
        // Pre-placing a repeated taught letter leaves its first place open for the learner.
        if (occurrences > 1 && free.size() >= 2) return free[1];
    }
    return free.front();
}

// Handles both directions: a tile in the grid is copied into an answer slot, and a tile already in
// the answer goes back.
void PartialSpellingComponent::_onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) {
    auto* tile = event.answerObject ? event.answerObject->getComponent<SpellingChallengeAnswerOption>() : nullptr;
    if (!tile) return;
    const std::string letter = tile->word();
    if (tile->locationID == ParentOptions::OptionPanel) {
        engine::GameObject* next = _getNextContainer();
        // No answer slot is free, so nothing is placed and the spelling is only checked again.
        if (!next) {
            _checkSpelling(false);
            return;
        }
        // A tap fills the next free slot, right or wrong; a pre-placed letter goes to its own
        // slot, with the next free one as fallback.
        engine::GameObject* slot = event.forcePosition ? _getContainerByLetter(letter) : next;
        if (!slot || tileIn(slot)) slot = next;
        // The grid tile stays where it is and only changes its look; a copy goes into the answer,
        // locked if it was pre-placed.
        tile->showOption(false);
        auto* copy = _makeTile(letter, event.forcePosition);
        if (!copy) return;
        copy->transform()->setParent(slot->transform(), false);
        copy->changeLocation(ParentOptions::AnswerPanel);
        _checkSpelling(true);
        return;
    }
    // The copy stops listening before it is removed below, so it takes no further part in events.
    _unsubscribe(tile);
    // The grid tile to bring back is found by its letter, not by a link kept from the copy.
    if (auto* gridTile = _greyedGridTile(letter)) {
        gridTile->changeLocation(ParentOptions::OptionPanel);
        gridTile->showOption(true);
    }
    _removeCopy(tile);
    _checkSpelling(false);
}

void PartialSpellingComponent::_onComplete() {
    // With word data the flag set below lets the answer through once; a repeated completion is
    // ignored.
    if (_answered) return;
    if (_useWordDataModel) {
        onAnswer(LessonChallengeAnswerEvent(_createAnswerList(_rebuiltAnswer()), 0, 1));
        _answered = true;
        if (optionPanel) optionPanel->gameObject()->setActive(false);
        return;
    }
    // Joins the letters in slot order and skips empty slots, so "c", an empty slot and "t" would
    // give "ct". The assessment then ends the challenge itself, without waiting for a result.
    std::string letters;
    for (const auto& slot : _answerContainers) {
        if (auto* tile = tileIn(slot.get())) letters += tile->word();
    }
    onAnswer(LessonChallengeAnswerEvent(_createAnswerList(letters), 0, 1));
    onChallengeEnd();
}

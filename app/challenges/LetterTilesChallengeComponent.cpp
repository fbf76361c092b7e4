/*
 * Splits a phrase into words, picks one of them as the word to spell, and judges the letter tiles
 * placed in the answer row against it. A tap reaches _onTileSelected, which passes it to the
 * subclass's _onOptionSelect until the challenge is answered. _checkSpelling then compares slot i
 * with letter i of chosenWord, so _answerContainers must stay in letter order. Wrong placements
 * and counted checks build up in _incorrectTapsList and _attemptCount, which onResult turns into
 * the score. When _isComplete agrees, control passes to the subclass's _onComplete.
 */
#include "app/challenges/LetterTilesChallengeComponent.h"

#include <algorithm>

#include "app/data/UserDataManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

namespace {
// Each new tile starts growing this many seconds after the one before it, so the tiles appear one
// by one.
constexpr double kTileGrowStep = 0.1;
constexpr double kTileGrowSeconds = 0.3;
constexpr double kOpeningAudioDelay = 0.2;
// Rows with fewer slots than this get no help at all.
constexpr size_t kHelpMinimumSlots = 4;
}  // namespace

void LetterTilesChallengeComponent::_submOnDestroy() { BaseLessonChallengeComponent::_submOnDestroy(); }

std::string LetterTilesChallengeComponent::_stripPunctuation(const std::string& text) {
    std::string out = text;
    for (const std::string mark : {"?", "\xE2\x80\xA6", "."}) {
        // The search resumes at the same index because erase pulls the following text into it: in
        // "a..b" the second dot moves to index 1 and is found there. Erasing mark.size() bytes
        // removes a multi-byte mark whole.
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) out.erase(at, mark.size());
    }
    return out;
}

std::vector<std::string> LetterTilesChallengeComponent::_characters(const std::string& text) {
    // One entry per UTF-16 unit, a surrogate pair kept as one letter.
    std::vector<std::string> letters;
    Utf16::forEachCodePoint(text, [&letters](char32_t c) {
        std::string letter;
        Utf16::appendCodePoint(letter, c);
        letters.push_back(letter);
    });
    return letters;
}

// Fills answers with the pieces between single blanks and selects the longest. Two blanks in a row
// give an empty piece, and an empty text gives one empty answer, so answers is not empty
// afterwards and index 0 is valid.
void LetterTilesChallengeComponent::_splitWord(const std::string& text) {
    answers.clear();
    size_t start = 0;
    while (true) {
        const size_t blank = text.find(' ', start);
        answers.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    _selectedAnswerIndex = 0;
    for (size_t i = 0; i < answers.size(); ++i) {
        // With >= the later word wins a tie: "a big dog" has lengths 1, 3 and 3, so the index
        // moves from 0 to 1 to 2 and "dog" is chosen.
        if (Utf16::length(answers[i]) >= Utf16::length(answers[static_cast<size_t>(_selectedAnswerIndex)])) {
            _selectedAnswerIndex = static_cast<int32_t>(i);
        }
    }
    // A single word has no surrounding phrase, so the panel's text is left as it was.
    if (answers.size() >= 2) _setPartialAnswer();
}

// Shows the phrase with one underscore for each UTF-16 unit of the chosen word: "a big dog" with
// "dog" chosen becomes "a big ___". The blank added after each word is trimmed at the end.
void LetterTilesChallengeComponent::_setPartialAnswer() {
    std::string phrase;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (static_cast<int32_t>(i) == _selectedAnswerIndex) {
            phrase += std::string(static_cast<size_t>(Utf16::length(answers[i])), '_');
        } else {
            phrase += answers[i];
        }
        phrase += " ";
    }
    while (!phrase.empty() && phrase.back() == ' ') phrase.pop_back();
    if (partialAnswersPanel) partialAnswersPanel->setText(phrase);
}

// Returns a reference into answers, which the next _splitWord invalidates. An index out of range
// yields a shared empty string, so callers need no check of their own.
const std::string& LetterTilesChallengeComponent::chosenWord() const {
    static const std::string none;
    if (_selectedAnswerIndex < 0 || static_cast<size_t>(_selectedAnswerIndex) >= answers.size()) return none;
    return answers[static_cast<size_t>(_selectedAnswerIndex)];
}

// A slot counts as filled when one of its direct children carries the tile component; other
// children are ignored, and a null slot reads as empty.
SpellingChallengeAnswerOption* LetterTilesChallengeComponent::tileIn(const engine::GameObject* slot) {
    if (!slot) return nullptr;
    for (auto* child : slot->transform()->children()) {
        if (auto* tile = child->gameObject()->getComponent<SpellingChallengeAnswerOption>()) return tile;
    }
    return nullptr;
}

engine::GameObject* LetterTilesChallengeComponent::_makeSlot(engine::GameObject* panel) {
    if (!containerTemplate || !panel) return nullptr;
    return engine::instantiate(containerTemplate.get(), panel->transform(), false);
}

// The new tile hangs under this component, not in a slot, and is invisible at scale 0 until its
// _growTile step runs. count is raised before use and carries on from tile to tile: starting at
// 0.5, the first tile waits about 0.6 seconds and the second about 0.7.
SpellingChallengeAnswerOption* LetterTilesChallengeComponent::_makeTile(const std::string& word, bool lockTile) {
    if (!optionTemplate) return nullptr;
    engine::GameObject* object = engine::instantiate(optionTemplate.get(), transform(), false);
    auto* tile = object->getComponent<SpellingChallengeAnswerOption>();
    if (!tile) return nullptr;
    object->transform()->setLocalScale({0, 0, 0});
    count += static_cast<float>(kTileGrowStep);
    startStep(_growTile(tile, count));
    tile->setWordData(word, ParentOptions::OptionPanel, lockTile);
    _subscribe(tile);
    return tile;
}

engine::Step LetterTilesChallengeComponent::_growTile(engine::Ref<SpellingChallengeAnswerOption> tile, double delay) {
    co_await engine::seconds(delay);
    // The tile may have been destroyed during the wait, so the reference is tested again before it
    // is used.
    if (!tile) co_return;
    engine::Tweens::scale(tile->transform(), {1, 1, 1}, kTileGrowSeconds).setEase("easeOutBack");
}

void LetterTilesChallengeComponent::_subscribe(SpellingChallengeAnswerOption* tile) {
    tile->addListenerOnOptionSelect({this, &LetterTilesChallengeComponent::_onTileSelected});
}

void LetterTilesChallengeComponent::_unsubscribe(SpellingChallengeAnswerOption* tile) {
    // Names the same object and method pair that _subscribe registered; the two must change
    // together.
    tile->removeListenerOnOptionSelect({this, &LetterTilesChallengeComponent::_onTileSelected});
}

void LetterTilesChallengeComponent::_removeCopy(SpellingChallengeAnswerOption* copy) {
    engine::GameObject* object = copy->gameObject();
    // tileIn looks at a slot's children, so moving the copy out frees the slot right here,
    // whenever the destruction itself takes effect. Until then the copy is inactive under this
    // component.
    object->transform()->setParent(transform(), false);
    object->setActive(false);
    engine::destroy(object);
}

void LetterTilesChallengeComponent::_onTileSelected(const SentenceChallengeSelectAnswerEvent& event) {
    // Taps after the answer are dropped here, so subclasses need no such test for taps. showHelp
    // calls _onOptionSelect directly and therefore tests _answered itself.
    if (_answered) return;
    _onOptionSelect(event);
}

// Gives the first empty slot in the panel's child order, so a gap left by a removed letter is
// filled before the slots after it. Null means the row is full or there is no panel.
engine::GameObject* LetterTilesChallengeComponent::_getNextContainer() const {
    if (!answersPanel) return nullptr;
    for (auto* child : answersPanel->transform()->children()) {
        if (!tileIn(child->gameObject())) return child->gameObject();
    }
    return nullptr;
}

// Finds the first empty slot where this letter belongs. In "letter" the first "t" gets slot 2;
// once that is filled, the next "t" gets slot 3, and a third one gets null.
engine::GameObject* LetterTilesChallengeComponent::_getContainerByLetter(const std::string& letter) const {
    const auto letters = _characters(chosenWord());
    for (size_t i = 0; i < _answerContainers.size() && i < letters.size(); ++i) {
        if (letters[i] == letter && _answerContainers[i] && !tileIn(_answerContainers[i].get())) {
            return _answerContainers[i].get();
        }
    }
    return nullptr;
}

SpellingChallengeAnswerOption* LetterTilesChallengeComponent::_greyedGridTile(const std::string& letter) const {
    if (!optionPanel) return nullptr;
    for (auto* slot : optionPanel->transform()->children()) {
        auto* tile = tileIn(slot->gameObject());
        if (tile && tile->word() == letter && !tile->isSelectable()) return tile;
    }
    return nullptr;
}

// Judges every filled slot again, not just the latest one, so a wrong tile still standing makes
// the sound the incorrect one even if the new letter is right. Pass counted as false to mark the
// tiles without changing the figures behind the score.
void LetterTilesChallengeComponent::_checkSpelling(bool counted) {
    // Without the word data model there is no verdict on single letters: any check just enables
    // the continue button, and onContinue later completes the challenge.
    if (!_useWordDataModel) {
        onEnableContinue("");
        return;
    }
    const auto letters = _characters(chosenWord());
    bool anyWrong = false;
    for (size_t i = 0; i < _answerContainers.size(); ++i) {
        auto* tile = tileIn(_answerContainers[i].get());
        if (!tile) continue;
        // A tile in a slot beyond the end of the word is wrong whatever its letter.
        const bool right = i < letters.size() && tile->word() == letters[i];
        if (!right) {
            anyWrong = true;
            // Letter and slot index form the key, so "b" in slot 2 is stored as "b2" and counts
            // once however often it is checked there, while "b" in slot 3 is a new mistake.
            const std::string entry = tile->word() + std::to_string(i);
            if (counted && std::find(_incorrectTapsList.begin(), _incorrectTapsList.end(), entry) ==
                               _incorrectTapsList.end()) {
                _incorrectTapsList.push_back(entry);
            }
        }
        tile->setCorrect(right);
    }
    _playChallengeAudio(!anyWrong);
    if (counted) ++_attemptCount;
    if (_isComplete()) _onComplete();
}

bool LetterTilesChallengeComponent::_allAnswerSlotsRight() const {
    const auto letters = _characters(chosenWord());
    // Without this test a row with no slots would pass the loop and count as solved.
    if (_answerContainers.empty()) return false;
    for (size_t i = 0; i < _answerContainers.size(); ++i) {
        auto* tile = tileIn(_answerContainers[i].get());
        if (!tile || i >= letters.size() || tile->word() != letters[i]) return false;
    }
    return true;
}

// Requires more than a correct row: a grid tile that can still be selected keeps the challenge
// open.
bool LetterTilesChallengeComponent::_isComplete() const {
    for (const auto& slot : _optionContainers) {
        auto* tile = tileIn(slot.get());
        if (tile && tile->isSelectable()) return false;
    }
    return _allAnswerSlotsRight();
}

void LetterTilesChallengeComponent::_playChallengeAudio(bool correct) {
    if (!UserDataManager::instance().canPlaySFX() || !challengeAudioSource) return;
    // One source serves both sounds, so a clip still playing from the previous check is cut off
    // before the new one is set.
    if (challengeAudioSource->isPlaying()) challengeAudioSource->stop();
    challengeAudioSource->loop = false;
    challengeAudioSource->setClip(correct ? challengeCorrectClip : challengeIncorrectClip);
    challengeAudioSource->play();
}

// Puts the placed letters back into the phrase in place of the chosen word. Reading stops at the
// first empty slot: with "d", "o" and a gap, "a big dog" becomes "a big do". answers itself stays
// unchanged because the work is done on a copy.
std::string LetterTilesChallengeComponent::_rebuiltAnswer() const {
    std::vector<std::string> words = answers;
    std::string rebuilt;
    for (const auto& slot : _answerContainers) {
        auto* tile = tileIn(slot.get());
        if (!tile) break;
        rebuilt += tile->word();
    }
    if (_selectedAnswerIndex >= 0 && static_cast<size_t>(_selectedAnswerIndex) < words.size()) {
        words[static_cast<size_t>(_selectedAnswerIndex)] = rebuilt;
    }
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) joined += (i ? " " : "") + words[i];
    return joined;
}

// Unlike _rebuiltAnswer this skips gaps: "c", an empty slot and "t" give "ct".
std::string LetterTilesChallengeComponent::_rowLetters() const {
    std::string letters;
    if (!answersPanel) return letters;
    for (auto* slot : answersPanel->transform()->children()) {
        if (auto* tile = tileIn(slot->gameObject())) letters += tile->word();
    }
    return letters;
}

int32_t LetterTilesChallengeComponent::spellingScore(int32_t attempts, int32_t wrongPlacements) {
    // Tested before the attempts, so a challenge with no counted check and no mistake scores 100,
    // not 0. The next test keeps the division from running with zero attempts.
    if (wrongPlacements == 0) return 100;
    if (attempts <= 0) return 0;
    // With 8 attempts and 3 wrong placements the share is 62.5, which rounds to the even 62.
    const float share = static_cast<float>(attempts - wrongPlacements) / static_cast<float>(attempts) * 100.0f;
    return engine::text::roundHalfEvenToInt32(share);
}

void LetterTilesChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                             bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    if (answersPanel) {
        for (auto* slot : answersPanel->transform()->children()) {
            // Tiles in the answer row stop listening once the result is in; tiles in the grid stay
            // subscribed and rely on the _answered test in _onTileSelected.
            if (auto* tile = tileIn(slot->gameObject())) _unsubscribe(tile);
        }
    }
    onEnableContinue(correctWord);
    LessonChallengeReportScoreEvent score(
        spellingScore(_attemptCount, static_cast<int32_t>(_incorrectTapsList.size())));
    onReportScore(score);
}

void LetterTilesChallengeComponent::onPlayAudio() { BaseLessonChallengeComponent::onPlayAudio(); }

void LetterTilesChallengeComponent::onChallengeEnd() { BaseLessonChallengeComponent::onChallengeEnd(); }

void LetterTilesChallengeComponent::onContinue() {
    if (_useWordDataModel) {
        onChallengeEnd();
    } else {
        _onComplete();
    }
}

engine::Step LetterTilesChallengeComponent::_playAudioAfter(double seconds) {
    co_await engine::seconds(seconds);
    onPlayAudio();
}

// An empty question means the audio is the question: the button replaces the text and the sound
// plays by itself after a short delay, provided the object is active in the hierarchy.
void LetterTilesChallengeComponent::setQuestionText(const std::string& question) {
    BaseLessonChallengeComponent::setQuestionText(question);
    if (question.empty()) {
        if (questionText) questionText->gameObject()->setActive(false);
        if (audioButtonContainer) audioButtonContainer->setActive(true);
        if (gameObject()->activeInHierarchy()) startStep(_playAudioAfter(kOpeningAudioDelay));
    } else {
        if (audioButtonContainer) audioButtonContainer->setActive(false);
        if (questionText) questionText->gameObject()->setActive(true);
    }
    // Has to follow the branches above, since the one for an empty question has just switched the
    // button on.
    if (_hidesAudioWithoutAssessmentAudio() && !_useWordDataModel && _hasAssessmentModel &&
        _assessmentInitModel.questionAudio.empty() && audioButtonContainer) {
        audioButtonContainer->setActive(false);
    }
    _placePictureAndAudio();
}

engine::Step LetterTilesChallengeComponent::_checkAtEndOfFrame() {
    co_await engine::endOfFrame();
    // Uncounted, so this check adds neither an attempt nor a wrong placement.
    _checkSpelling(false);
}

// Works once per challenge, as useHelp is cleared at the end. Tiles standing in the row are first
// handed to _onOptionSelect as if tapped, then grid tiles are chosen for the help letters.
void LetterTilesChallengeComponent::showHelp() {
    if (_answered || !useHelp || _answerContainers.size() < kHelpMinimumSlots) return;
    for (const auto& slot : _answerContainers) {
        if (auto* tile = tileIn(slot.get())) {
            _onOptionSelect(SentenceChallengeSelectAnswerEvent(tile->word(), tile->gameObject(), true, false));
        }
    }
    for (const auto& slot : _optionContainers) {
        auto* tile = tileIn(slot.get());
        if (!tile || !tile->isSelectable()) continue;
        auto help = std::find(_helpCharactersToShow.begin(), _helpCharactersToShow.end(), tile->word());
        if (help == _helpCharactersToShow.end()) continue;
        // Each match uses up one entry, so a letter listed twice selects two grid tiles and no
        // more, even if the grid holds three.
        _helpCharactersToShow.erase(help);
        _onOptionSelect(SentenceChallengeSelectAnswerEvent(tile->word(), tile->gameObject(), true, false));
    }
    startStep(_checkAtEndOfFrame());
    useHelp = false;
}

void LetterTilesChallengeComponent::_setIcon(const std::string& url, const std::string& folder) {
    std::shared_ptr<engine::Texture> picture;
    if (!url.empty()) {
        // The callback fills a local variable that is read straight after the call, so it has to
        // run before getImageFromCache returns. An empty address or no delivered picture leads to
        // the layout without an icon.
        CacheManager::instance().getImageFromCache(url, folder, CacheManager::getFileNamefromURL(url),
                                                   [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    }
    if (picture) {
        _setTexture(picture);
    } else {
        _setNonIconLayout();
    }
}

void LetterTilesChallengeComponent::_setTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (icon) {
        icon->gameObject()->setActive(true);
        icon->texture = texture;
    }
    if (enlargedIcon && texture) {
        // The sprite spans the whole texture, so its rectangle is taken from the texture's own
        // size.
        enlargedIcon->sprite = engine::Sprite::create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
    }
    _placePictureAndAudio();
}

void LetterTilesChallengeComponent::_setNonIconLayout() {
    if (icon) icon->gameObject()->setActive(false);
    _placePictureAndAudio();
}

// Depends on which of the two is active, so it must run again after either is shown or hidden. If
// one is hidden, both go to x 0 and the visible one stands in the middle.
void LetterTilesChallengeComponent::_placePictureAndAudio() {
    if (!icon || !audioButtonContainer) return;
    auto* picture = icon->rectTransform();
    auto* audio = audioButtonContainer->rectTransform();
    if (!picture || !audio) return;
    if (!icon->gameObject()->activeSelf() || !audioButtonContainer->activeSelf()) {
        picture->anchoredPosition.x = 0;
        audio->anchoredPosition.x = 0;
        return;
    }
    // Centres the pair as one block: a picture of 100, a gap of 10 and a button of 40 make 150, so
    // the picture goes to -25 and the button to 55.
    const float width = picture->sizeDelta.x + Style::gap + audio->sizeDelta.x;
    picture->anchoredPosition.x = (picture->sizeDelta.x - width) / 2;
    audio->anchoredPosition.x = (width - audio->sizeDelta.x) / 2;
}

void LetterTilesChallengeComponent::EnlargeIcon() {
    if (!enlargedIconPanel) return;
    // Later siblings are drawn on top, so the panel covers the rest of the screen's content.
    enlargedIconPanel->transform()->setAsLastSibling();
    enlargedIconPanel->setActive(true);
}

void LetterTilesChallengeComponent::CloseEnlargedIcon() {
    if (enlargedIconPanel) enlargedIconPanel->setActive(false);
}

void LetterTilesChallengeComponent::ToggleEnlargedPanel(bool toVisible) {
    if (toVisible) {
        EnlargeIcon();
    } else {
        CloseEnlargedIcon();
    }
}

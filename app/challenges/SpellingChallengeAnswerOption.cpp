/*
 * Keeps a tile's look, click and animation in step with its state. The owner gives it a letter
 * through setWordData and then marks it with showOption and setCorrect. A click on a selectable,
 * unlocked tile goes out as an event, and the listener decides what happens to the tile. The
 * rocking is a chain of tweens in which each completion starts the next, and _rocking is the flag
 * that lets the chain be broken.
 */
#include "app/challenges/SpellingChallengeAnswerOption.h"

#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kRockSeconds = 0.5;
constexpr double kRockPause = 2;
// Turns are relative: left to 10 degrees, over to -10 (350), back to 0.
constexpr float kRockDegrees = 10;
}  // namespace

void SpellingChallengeAnswerOption::_submOnDestroy() {
    // The tween is cancelled before the base teardown so that nothing goes on turning a transform
    // that is going away.
    engine::Tweens::cancel(transform());
    BaseLessonChallengeAnswerOptionComponent::_submOnDestroy();
}

void SpellingChallengeAnswerOption::addListenerOnOptionSelect(
    const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener) {
    if (!_eventsDispatcher) return;
    _eventsDispatcher->listenerAdd(listener);
    // The count tells removeListenerOnOptionSelect whether there is still something to remove.
    ++_selectListeners;
}

void SpellingChallengeAnswerOption::removeListenerOnOptionSelect(
    const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener) {
    // A tile taken back is unsubscribed once; a second removal finds nothing to remove.
    if (!_eventsDispatcher || _selectListeners == 0) return;
    _eventsDispatcher->listenerRemove(listener);
    --_selectListeners;
}

void SpellingChallengeAnswerOption::setWordData(const std::string& word, ParentOptions location, bool lockTile) {
    isLocked = lockTile;
    _word = word;
    // The letter doubles as the id, so two tiles for the same letter, as in "letter", share one
    // id.
    _wordID = word;
    if (answerDisplay) answerDisplay->setText(word);
    locationID = location;
    _isCorrect = false;
    _isSelectable = true;
}

void SpellingChallengeAnswerOption::setCorrect(bool correct) {
    _isCorrect = correct;
    if (optionImage) {
        optionImage->color = Style::colour(correct ? &ColourDataDefs::spellingGreen : &ColourDataDefs::appRedV2);
    }
    // Marking a tile wrong again while it rocks leaves the running motion alone, and marking it
    // correct stops it and sets it upright.
    _animateError(!correct);
    if (answerDisplay) answerDisplay->color = Style::colour(&ColourDataDefs::fullWhite);
}

void SpellingChallengeAnswerOption::showOption(bool show) {
    _isSelectable = show;
    if (show) {
        // A tile in the answer row keeps the green or red that setCorrect gave it; other tiles go
        // back to dark text on white.
        if (locationID != ParentOptions::AnswerPanel) {
            if (optionImage) optionImage->color = Style::colour(&ColourDataDefs::fullWhite);
            if (answerDisplay) answerDisplay->color = Style::colour(&ColourDataDefs::appDarkGrey);
        }
        if (answerDisplay) answerDisplay->setEnabled(true);
        if (optionButton) optionButton->interactable = true;
        return;
    }
    if (optionImage) optionImage->color = Style::colour(&ColourDataDefs::answerTileGrey);
    if (optionButton) optionButton->interactable = false;
    // Only the letter is switched off, so the grey tile still fills its place in the grid.
    if (answerDisplay) answerDisplay->setEnabled(false);
}

void SpellingChallengeAnswerOption::changeLocation(ParentOptions optionID) {
    locationID = optionID;
    if (optionID != ParentOptions::AnswerPanel) return;
    // The scale is read from the current parent, so the tile must be put in its slot before this
    // call.
    if (auto* parent = transform()->parent()) transform()->setLocalScale(parent->localScale());
}

void SpellingChallengeAnswerOption::onOptionSelect() {
    if (!_isSelectable || isLocked) return;
    // The rocking stops before the event goes out, because the listener may remove this tile.
    _animateError(false);
    if (_eventsDispatcher) {
        _eventsDispatcher->dispatch(SentenceChallengeSelectAnswerEvent(_word, gameObject(), false, false));
    }
}

void SpellingChallengeAnswerOption::_animateError(bool start) {
    if (!start) {
        _rocking = false;
        engine::Tweens::cancel(transform());
        // The turns are relative, so the next rocking has to begin from zero.
        transform()->setLocalEulerAngles({0, 0, 0});
        return;
    }
    if (_rocking) return;
    _rocking = true;
    _animateErrorLeft(0);
}

void SpellingChallengeAnswerOption::_animateErrorLeft(double delay) {
    engine::Ref<SpellingChallengeAnswerOption> self(this);
    engine::Tweens::rotateZ(transform(), kRockDegrees, kRockSeconds)
        .setDelay(delay)
        .setEase("spring")
        .setOnComplete([self] {
            if (self) self->_animateErrorComplete();
        });
}

void SpellingChallengeAnswerOption::_animateErrorRight() {
    engine::Ref<SpellingChallengeAnswerOption> self(this);
    engine::Tweens::rotateZ(transform(), -2 * kRockDegrees, kRockSeconds).setEase("spring").setOnComplete([self] {
        if (self) self->_animateErrorComplete();
    });
}

void SpellingChallengeAnswerOption::_animateErrorComplete() {
    if (!_rocking) return;
    // The sign shows which turn has just ended: positive after the left turn, so the tile swings
    // over; otherwise it stands at -10 and turns back by 10.
    if (transform()->localRotation().z > 0) {
        _animateErrorRight();
        return;
    }
    engine::Ref<SpellingChallengeAnswerOption> self(this);
    engine::Tweens::rotateZ(transform(), kRockDegrees, kRockSeconds).setEase("spring").setOnComplete([self] {
        // One rock takes three turns of 0.5 seconds, then the next left turn waits 2 seconds. The
        // flag is tested again because the rocking may have been stopped during the last turn.
        if (self && self->_rocking) self->_animateErrorLeft(kRockPause);
    });
}

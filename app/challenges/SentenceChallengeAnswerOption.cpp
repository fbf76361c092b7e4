/*
 * Implements a word tile that can stand in the grid or in the answer line. A click is dispatched
 * as an event with the word and the tile's object; the challenge listens and decides what moves.
 * The tile itself keeps its location, its verdict and whether it can be picked, and changes its
 * colours to match.
 */
#include "app/challenges/SentenceChallengeAnswerOption.h"

#include "app/ui/Style.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

void SentenceChallengeAnswerOption::addListenerOnOptionSelect(
    const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener) {
    if (!_eventsDispatcher) return;
    _eventsDispatcher->listenerAdd(listener);
    // Counted so that removeListenerOnOptionSelect can tell whether a subscription is left. Both
    // methods must be used in pairs for the count to hold.
    ++_selectListeners;
}

void SentenceChallengeAnswerOption::removeListenerOnOptionSelect(
    const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener) {
    // A tile taken back is unsubscribed once; a second removal finds nothing to remove.
    if (!_eventsDispatcher || _selectListeners == 0) return;
    _eventsDispatcher->listenerRemove(listener);
    --_selectListeners;
}

void SentenceChallengeAnswerOption::setWordData(const std::string& word, ParentOptions location) {
    _word = word;
    // The word serves as the ID too, so two tiles with the same word cannot be told apart by ID.
    _wordID = word;
    if (answerDisplay) answerDisplay->setText(word);
    _isCorrect = false;
    locationID = location;
    _isSelectable = true;
}

void SentenceChallengeAnswerOption::setCorrect(bool correct) {
    _isCorrect = correct;
    if (optionImage) optionImage->color = Style::colour(correct ? &ColourDataDefs::spellingGreen : &ColourDataDefs::appRedV2);
    // White text stands out on both the green and the red tile.
    if (answerDisplay) answerDisplay->color = Style::colour(&ColourDataDefs::fullWhite);
}

void SentenceChallengeAnswerOption::showOption(bool show) {
    // A picked grid tile is greyed and blanked but stays in place, so the rest of the grid does
    // not shift. The cleared flag also marks it as the tile to restore when its word comes back.
    _isSelectable = show;
    if (show) {
        if (optionImage) optionImage->color = Style::colour(&ColourDataDefs::fullWhite);
        if (answerDisplay) {
            answerDisplay->color = Style::colour(&ColourDataDefs::appDarkGrey);
            answerDisplay->setEnabled(true);
        }
        if (optionButton) optionButton->interactable = true;
        return;
    }
    if (optionImage) optionImage->color = Style::colour(&ColourDataDefs::answerTileGrey);
    if (optionButton) optionButton->interactable = false;
    if (answerDisplay) answerDisplay->setEnabled(false);
}

void SentenceChallengeAnswerOption::changeLocation(ParentOptions optionID) {
    locationID = optionID;
    if (optionID != ParentOptions::AnswerPanel) return;
    // The scale is read from the current parent, so the tile must be moved under the answer panel
    // before this call.
    if (auto* parent = transform()->parent()) transform()->setLocalScale(parent->localScale());
}

void SentenceChallengeAnswerOption::onOptionSelect() {
    if (_eventsDispatcher) {
        _eventsDispatcher->dispatch(SentenceChallengeSelectAnswerEvent(_word, gameObject(), false, false));
    }
}

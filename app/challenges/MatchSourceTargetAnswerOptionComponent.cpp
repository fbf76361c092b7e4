/*
 * Shows a text in a tappable option and, on a tap, sends the ID stored with it, not the text
 * shown.
 */
#include "app/challenges/MatchSourceTargetAnswerOptionComponent.h"

#include "engine/ui/Text.h"

void MatchSourceTargetAnswerOptionComponent::setWordData(const std::string& id, const std::string& textToDisplay) {
    _wordID = id;
    if (answerDisplay) answerDisplay->setText(textToDisplay);
}

void MatchSourceTargetAnswerOptionComponent::onSelect() {
    BaseLessonChallengeAnswerOptionComponent::onSelect();
    _sendSelectEvent(_wordID);
}

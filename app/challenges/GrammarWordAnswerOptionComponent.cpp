/*
 * Keeps an option's text as both its data and its ID, shows it, and sends it when tapped.
 */
#include "app/challenges/GrammarWordAnswerOptionComponent.h"

#include "engine/ui/Text.h"

void GrammarWordAnswerOptionComponent::setWordData(const std::string& text) {
    _wordData = text;
    _wordID = text;
    if (answerDisplay) answerDisplay->setText(text);
}

void GrammarWordAnswerOptionComponent::onSelect() {
    BaseLessonChallengeAnswerOptionComponent::onSelect();
    _sendSelectEvent(_wordData);
}

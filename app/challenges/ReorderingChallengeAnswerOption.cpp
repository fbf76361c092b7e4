/*
 * Fills one draggable option with its ID, its shown text and the transform of the challenge it
 * belongs to.
 */
#include "app/challenges/ReorderingChallengeAnswerOption.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void ReorderingChallengeAnswerOption::setWordData(const std::string& id, const std::string& textToDisplay,
                                                  engine::Transform* challengeObject) {
    _wordID = id;
    if (answerDisplay) answerDisplay->setText(textToDisplay);
    _challengeObject = challengeObject;
}

#pragma once
// The answer option of the reordering challenge: a text the learner drags within the list. (The
// kit's `ReorderingAnswerOptionComponent` marks the same object for its drag controller.)

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "engine/core/Math.h"

class ReorderingChallengeAnswerOption : public BaseLessonChallengeAnswerOptionComponent {
public:
    void setWordData(const std::string& id, const std::string& textToDisplay, engine::Transform* challengeObject);

protected:
    engine::Vector3 _startingPosition;
    engine::Vector3 _positionDelta;
    engine::Ref<engine::Transform> _challengeObject;
};

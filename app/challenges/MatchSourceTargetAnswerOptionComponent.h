#pragma once
// The text answer option of every challenge that offers words or strings to tap.

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"

class MatchSourceTargetAnswerOptionComponent : public BaseLessonChallengeAnswerOptionComponent {
public:
    void setWordData(const std::string& id, const std::string& textToDisplay);
    void onSelect() override;
};

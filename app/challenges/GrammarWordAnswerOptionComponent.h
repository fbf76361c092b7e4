#pragma once
// The text option of the grammar word and gap-fill screen.

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"

class GrammarWordAnswerOptionComponent : public BaseLessonChallengeAnswerOptionComponent {
public:
    const std::string& wordData() const { return _wordData; }
    void setWordData(const std::string& text);
    void onSelect() override;

private:
    std::string _wordData;
};

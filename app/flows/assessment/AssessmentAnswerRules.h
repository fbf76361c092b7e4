#pragma once
// How an assessment question is shown and judged: the options a challenge gets, its text field, the
// typed-answer normalisation and the verdict.

#include <string>
#include <vector>

#include "app/data/OptionTypes.h"
#include "app/data/models/AssessmentChallengeInitModel.h"
#include "app/data/models/AssessmentDataModels.h"

struct AssessmentAnswerRules {
    static bool isTypedAnswerChallenge(const std::string& challengeID);
    static AssessmentChallengeInitModel::TextFieldType textFieldType(const std::string& challengeID);
    // Punctuation dropped; white space collapsed and trimmed, lower case (for a non-empty result).
    static std::string normaliseAnswer(const std::string& answer);
    // The right answer always first.
    static std::vector<std::string> challengeOptions(const AssessmentQuestionModel& question, OptionTypes optionType);
    static std::string questionText(const AssessmentQuestionModel& question);
    static std::string partialAnswer(const AssessmentQuestionModel& question);
    // The challenge that shows a question whose own challenge is not an assessment one.
    static std::string defaultChallengeFor(const std::string& disciplineID);
    // Normalises both sides of a typed answer (the question's answer is changed in place), then judges.
    // No answer is wrong.
    static bool judge(AssessmentQuestionModel& question, OptionTypes optionType, std::string* givenAnswer);
};

#pragma once
// What one visit of the assessment has answered, shared with the saves. `traitHistory` and
// `disciplineGrades` are the learner's own maps (shared, not copied), so changes stay in the
// learner's data after the scene.

#include <cstdint>
#include <memory>
#include <string>

#include "app/data/models/AssessmentDataModels.h"
#include "engine/json/Json.h"

struct AssessmentProgressModel {
    std::shared_ptr<AssessmentAnsweredItemsMap> progressItems = std::make_shared<AssessmentAnsweredItemsMap>();
    std::shared_ptr<AssessmentTraitHistoryMap> traitHistory = std::make_shared<AssessmentTraitHistoryMap>();
    std::shared_ptr<AssessmentDisciplineGradeMap> disciplineGrades = std::make_shared<AssessmentDisciplineGradeMap>();
    std::shared_ptr<AssessmentActivityList> activities = std::make_shared<AssessmentActivityList>();
    QUORVIA_JSON_FIELDS(AssessmentProgressModel, progressItems, traitHistory, disciplineGrades, activities)
};

// A scene record of one answered question; carried, never filled by the app.
struct UserAssessmentItemModel {
    std::string userID = "";
    std::string assessmentID = "";
    std::string uniqueAssessmentID = "";
    std::string languageID = "";
    std::string targetLanguage = "";
    std::string discipline = "";
    std::string questionID = "";
    std::string correctAnswer = "";
    std::string question = "";
    std::string answerGiven = "";
    std::string userAudioURL = "";
    std::string grade = "";
    bool markDashboard = false;
    QUORVIA_JSON_FIELDS(UserAssessmentItemModel, userID, assessmentID, uniqueAssessmentID, languageID, targetLanguage,
                        discipline, questionID, correctAnswer, question, answerGiven, userAudioURL, grade,
                        markDashboard)
};

#pragma once
// The assessments set for a learner as the homework reply carries them (inside the learner's tasks),
// and the per-discipline and per-answer records that the assessment saves send back. The flow
// shares `disciplineGrades` and `traitHistory` with its progress and changes them in place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/LessonExerciseDataModels.h"
#include "engine/json/Json.h"

// One answer of an ability-estimated discipline.
struct UserAssessmentTraitHistoryModel {
    double trait = 0;
    double info = 0;
    std::optional<std::string> itemID;
    double itemDifficulty = 0;
    bool correct = false;
    double standardError = 0;
    double difficultyChangeFactor = 0;
    int32_t numIncorrect = 0;
    bool lastAnswerCorrect = false;
    int32_t reducerCount = 0;
    QUORVIA_JSON_FIELDS(UserAssessmentTraitHistoryModel, trait, info, itemID, itemDifficulty, correct, standardError,
                        difficultyChangeFactor, numIncorrect, lastAnswerCorrect, reducerCount)
};

struct UserAssessmentDisciplineGradeModel {
    std::string id = "";
    double finalTrait = 0;
    // Values the app carries without modelling them.
    std::vector<engine::json::RawJson> changes;
    std::string overallGrade = "";
    double weighting = 0;
    bool completed = false;
    int32_t startTime = 0;
    int32_t endTime = 0;
    QUORVIA_JSON_FIELDS(UserAssessmentDisciplineGradeModel, id, finalTrait, changes, overallGrade, weighting,
                        completed, startTime, endTime)
};

struct AssessmentProgressItemModel {
    AssessmentProgressItemModel(std::string itemID, std::string answerGiven, bool correct, bool marked,
                                bool markDashboard)
        : itemID(std::move(itemID)),
          answerGiven(std::move(answerGiven)),
          correct(correct),
          marked(marked),
          markDashboard(markDashboard) {}

    std::string itemID;
    std::string answerGiven;
    bool correct;
    bool marked;
    bool markDashboard;
    QUORVIA_JSON_FIELDS(AssessmentProgressItemModel, itemID, answerGiven, correct, marked, markDashboard)
};

struct AssessmentProgressGradeModel {
    int32_t questionCount = 0;
    int32_t correctAnswers = 0;
    int32_t incorrectAnswers = 0;
    std::vector<std::shared_ptr<AssessmentProgressItemModel>> completedItems;
    QUORVIA_JSON_FIELDS(AssessmentProgressGradeModel, questionCount, correctAnswers, incorrectAnswers, completedItems)
};

struct AssessmentActivityModel {
    AssessmentActivityModel(std::string discipline, std::string grade, std::string itemID)
        : discipline(std::move(discipline)), grade(std::move(grade)), itemID(std::move(itemID)) {}

    std::string discipline;
    std::string grade;
    std::string itemID;
    QUORVIA_JSON_FIELDS(AssessmentActivityModel, discipline, grade, itemID)
};

// Discipline id to the answers of that discipline, oldest first.
using AssessmentTraitHistoryMap =
    engine::json::OrderedMap<std::vector<std::shared_ptr<UserAssessmentTraitHistoryModel>>>;
// Discipline id to its grade record.
using AssessmentDisciplineGradeMap = engine::json::OrderedMap<std::shared_ptr<UserAssessmentDisciplineGradeModel>>;
// Discipline id to grade id to the answers counted there.
using AssessmentAnsweredItemsMap =
    engine::json::OrderedMap<engine::json::OrderedMap<std::shared_ptr<AssessmentProgressGradeModel>>>;
using AssessmentActivityList = std::vector<std::shared_ptr<AssessmentActivityModel>>;

struct AssessmentGradeModel {
    std::string id = "";
    int32_t threshold = 0;
    std::string presentationName = "";
    QUORVIA_JSON_FIELDS(AssessmentGradeModel, id, threshold, presentationName)
};

struct AssessmentDisciplineModel {
    std::string id = "";
    double weighting = 0;
    // The discipline is ability-estimated.
    bool applyIRT = true;
    bool markDashboard = false;
    QUORVIA_JSON_FIELDS(AssessmentDisciplineModel, id, weighting, applyIRT, markDashboard)
};

// Tuning of an assessment; every value the server sends replaces the default.
struct AssessmentConfig {
    double startingTrait = -3;
    double standardError = 0.5;
    double accuracyThreshold = 0;
    int32_t minQuestionCount = 5;
    int32_t maxQuestionCount = 10;
    double information = 0.245;
    double linkedDisciplinesBuffer = 0.5;
    double linkedDisciplinesMinItems = 6;
    double baseDifficultyChangeFactor = 0.94;
    QUORVIA_JSON_FIELDS(AssessmentConfig, startingTrait, standardError, accuracyThreshold, minQuestionCount,
                        maxQuestionCount, information, linkedDisciplinesBuffer, linkedDisciplinesMinItems,
                        baseDifficultyChangeFactor)
};

struct AssessmentQuestionModel {
    bool longAudio = true;
    std::string challengeID = "";
    std::string instructionText = "";
    std::string question = "";
    std::string questionIcon = "";
    std::string questionAudio = "";
    std::string correctAnswer = "";
    std::vector<std::string> incorrectOptions;
    std::string correctIcon = "";
    std::vector<std::string> incorrectIcons;
    std::shared_ptr<LessonExtractDataModel> textExtract;
    QUORVIA_JSON_FIELDS(AssessmentQuestionModel, longAudio, challengeID, instructionText, question, questionIcon,
                        questionAudio, correctAnswer, incorrectOptions, correctIcon, incorrectIcons, textExtract)
};

// One item of an assessment's bank.
struct AssessmentItemModel {
    std::string assessmentID = "";
    std::string assessmentGrade = "";
    std::string itemID = "";
    std::string discipline = "";
    std::vector<std::shared_ptr<AssessmentQuestionModel>> questions;
    double difficulty = 0;
    double information = 0;
    QUORVIA_JSON_FIELDS(AssessmentItemModel, assessmentID, assessmentGrade, itemID, discipline, questions, difficulty,
                        information)
};

// An assessment's definition with its item bank.
struct AssessmentModel {
    std::string assessmentID = "";
    std::string assessmentType = "";
    std::string languageID = "";
    std::string targetLanguage = "";
    std::string name = "";
    int32_t startDate = 0;
    int32_t endDate = 0;
    int32_t timeLimit = 0;
    std::string approxTime = "";
    engine::json::OrderedMap<std::shared_ptr<AssessmentGradeModel>> grades;
    engine::json::OrderedMap<std::shared_ptr<AssessmentDisciplineModel>> disciplines;
    // A discipline that unlocks, to the discipline it unlocks.
    engine::json::OrderedMap<std::string> linkedDisciplines;
    std::string institutionID = "";
    bool canRetake = false;
    int32_t cost = 0;
    std::shared_ptr<AssessmentConfig> assessmentConfig = std::make_shared<AssessmentConfig>();
    // Discipline id to grade id to items.
    engine::json::OrderedMap<engine::json::OrderedMap<std::vector<std::shared_ptr<AssessmentItemModel>>>>
        assessmentItems;
    bool canSkipChallenges = true;
    QUORVIA_JSON_FIELDS(AssessmentModel, assessmentID, assessmentType, languageID, targetLanguage, name, startDate,
                        endDate, timeLimit, approxTime, grades, disciplines, linkedDisciplines, institutionID,
                        canRetake, cost, assessmentConfig, assessmentItems, canSkipChallenges)
};

// One assessment assigned to the learner, with the learner's saved state.
struct UserAssessmentModel {
    std::string assessmentID = "";
    std::string assessmentType = "";
    std::string uniqueAssessmentID = "";
    std::string sourceLanguage = "";
    std::string targetLanguage = "";
    bool completed = false;
    bool quit = false;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t timeTaken = 0;
    double overallAccuracy = 0;
    std::vector<engine::json::RawJson> disciplineAccuracies;
    std::shared_ptr<AssessmentDisciplineGradeMap> disciplineGrades = std::make_shared<AssessmentDisciplineGradeMap>();
    std::string grade = "";
    std::shared_ptr<AssessmentModel> assessment = std::make_shared<AssessmentModel>();
    std::shared_ptr<AssessmentTraitHistoryMap> traitHistory = std::make_shared<AssessmentTraitHistoryMap>();
    QUORVIA_JSON_FIELDS(UserAssessmentModel, assessmentID, assessmentType, uniqueAssessmentID, sourceLanguage,
                        targetLanguage, completed, quit, startTime, endTime, timeTaken, overallAccuracy,
                        disciplineAccuracies, disciplineGrades, grade, assessment, traitHistory)
};

// The assessments set for the learner (the tasks' `assessmentData`).
struct UserAssessmentListModel {
    std::vector<std::shared_ptr<UserAssessmentModel>> assessments;
    // False makes the homework list warn that the assessments need an update.
    bool isValidBundle = true;
    QUORVIA_JSON_FIELDS(UserAssessmentListModel, assessments, isValidBundle)
};

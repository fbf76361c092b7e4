/*
 * Builds the model objects the assessment tests feed to the code, with fixed values wherever a
 * test does not care. Items, disciplines and grades are put into an AssessmentModel first;
 * assign() then wraps that model in a learner's assignment and makes it the selected one in the
 * shared UserDataManager. The objects are held by shared pointers, so a test can keep one and see
 * what the code under test does to it.
 */
#pragma once
// Assessments for the tests: items, disciplines, grades and saved answers built in a few calls,
// and the learner's tasks holding one assignment.

#include <memory>
#include <string>
#include <vector>

#include "app/data/UserDataManager.h"
#include "app/data/models/AssessmentDataModels.h"

namespace assessmenttest {

// Makes an item with a single complete question. The default challengeID is one that loading
// accepts, so a test passes another only to have the item dropped.
inline std::shared_ptr<AssessmentItemModel> item(const std::string& discipline, const std::string& grade,
                                                 const std::string& id, double difficulty,
                                                 const std::string& challengeID = "CHALLENGE_5") {
    auto made = std::make_shared<AssessmentItemModel>();
    made->assessmentGrade = grade;
    made->discipline = discipline;
    made->itemID = id;
    made->difficulty = difficulty;
    auto question = std::make_shared<AssessmentQuestionModel>();
    question->challengeID = challengeID;
    question->correctAnswer = "cat";
    question->incorrectOptions = {"dog", "cow", "hen"};
    made->questions.push_back(question);
    return made;
}

// Adding the same id again replaces the earlier discipline.
inline void addDiscipline(AssessmentModel& assessment, const std::string& id, bool applyIRT,
                          bool markDashboard = false) {
    auto discipline = std::make_shared<AssessmentDisciplineModel>();
    discipline->id = id;
    discipline->applyIRT = applyIRT;
    discipline->markDashboard = markDashboard;
    assessment.disciplines.insertOrAssign(id, discipline);
}

inline void addGrade(AssessmentModel& assessment, const std::string& id) {
    auto grade = std::make_shared<AssessmentGradeModel>();
    grade->id = id;
    assessment.grades.insertOrAssign(id, grade);
}

// Files the item under its own discipline and grade, creating both levels on first use. The
// pointer is shared, so later changes to the item show in the bank.
inline void addItem(AssessmentModel& assessment, const std::shared_ptr<AssessmentItemModel>& made) {
    assessment.assessmentItems[made->discipline][made->assessmentGrade].push_back(made);
}

inline std::shared_ptr<UserAssessmentTraitHistoryModel> answered(const std::string& itemID, double trait, double info,
                                                                bool correct, double itemDifficulty = 0.5) {
    auto entry = std::make_shared<UserAssessmentTraitHistoryModel>();
    entry->itemID = itemID;
    entry->trait = trait;
    entry->info = info;
    entry->correct = correct;
    entry->itemDifficulty = itemDifficulty;
    // A factor of 1 means a step not yet reduced, so replaying the answer moves the estimate by
    // the full step.
    entry->difficultyChangeFactor = 1;
    return entry;
}

// The learner's tasks with this one assignment, selected.
inline std::shared_ptr<UserAssessmentModel> assign(std::shared_ptr<AssessmentModel> assessment,
                                                   const std::string& uniqueID = "UA-1") {
    auto assigned = std::make_shared<UserAssessmentModel>();
    // The id is read before the pointer is moved from below; afterwards the parameter is null.
    assigned->assessmentID = assessment->assessmentID;
    assigned->uniqueAssessmentID = uniqueID;
    assigned->assessment = std::move(assessment);
    auto& users = UserDataManager::instance();
    // User data already set up by a fixture is kept; only a missing model is created.
    if (!users.userData()) users.userData() = std::make_shared<UserDataModel>();
    // Replaces the whole list, so index 0 is this assignment even after an earlier call.
    users.userData()->userTasks->assessmentData->assessments = {assigned};
    users.selectedAssessmentIndex = 0;
    return assigned;
}

}  // namespace assessmenttest

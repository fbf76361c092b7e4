/*
 * Checks the JSON text of the assessment records and of the requests that report on an assessment.
 * Records that are read go through a table of cases, each giving a record type, an input and the
 * exact text expected when it is written again. Requests are built in code and compared with their
 * full text, mostly inside the request wrapper. The comparisons are by text, so member order,
 * number format and the choice between null and an empty value all count. The last test reads a
 * nested list and looks at the objects themselves.
 */
#include <gtest/gtest.h>

#include "app/data/models/ServerReplyDataModels.h"
#include "tests/app/data/models/RecordCases.h"

namespace recordtest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

class AssessmentRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(AssessmentRecords, ReadAndWrittenAgain) { checkCase(GetParam()); }

// Used for the config case and again inside assessmentDefaults. It must stay above both, because
// objects at namespace level in one file are initialised in the order of their definitions.
// Whole-number members are written as 5 and floating-point ones as 6.0, so the form of each number
// matters.
const std::string configDefaults =
    R"({"startingTrait":-3.0,"standardError":0.5,"accuracyThreshold":0.0,"minQuestionCount":5,)"
    R"("maxQuestionCount":10,"information":0.245,"linkedDisciplinesBuffer":0.5,"linkedDisciplinesMinItems":6.0,)"
    R"("baseDifficultyChangeFactor":0.94})";

// An assessment read from an empty object still writes a complete config, not null, which is why
// the config text is spliced in here.
const std::string assessmentDefaults =
    R"({"assessmentID":"","assessmentType":"","languageID":"","targetLanguage":"","name":"","startDate":0,)"
    R"("endDate":0,"timeLimit":0,"approxTime":"","grades":{},"disciplines":{},"linkedDisciplines":{},)"
    R"("institutionID":"","canRetake":false,"cost":0,"assessmentConfig":)" +
    configDefaults + R"(,"assessmentItems":{},"canSkipChallenges":true})";

// Most cases read an empty or nearly empty object to pin down the defaults. The discipline grade
// shows two more rules. Members are written in the order of the model, so finalTrait comes before
// changes although the input has them the other way round, and -1 becomes -1.0. The entries of
// changes have no model of their own and must come back as they were, including the null inside
// the object and the one at the end.
const std::vector<RecordCase> assessmentCases = {
    {"ListDefaults", rewrite<UserAssessmentListModel>, "{}", R"({"assessments":[],"isValidBundle":true})"},
    {"ListOfAnInvalidBundle", rewrite<UserAssessmentListModel>, R"({"isValidBundle":false})",
     R"({"assessments":[],"isValidBundle":false})"},
    {"TraitHistoryDefaults", rewrite<UserAssessmentTraitHistoryModel>, "{}",
     R"({"trait":0.0,"info":0.0,"itemID":null,"itemDifficulty":0.0,"correct":false,"standardError":0.0,)"
     R"("difficultyChangeFactor":0.0,"numIncorrect":0,"lastAnswerCorrect":false,"reducerCount":0})"},
    {"DisciplineGradeKeepsUnmodelledChanges", rewrite<UserAssessmentDisciplineGradeModel>,
     R"({"id":"READING","changes":[1, "B", {"z":null,"a":[2.5]}, null],"finalTrait":-1})",
     R"({"id":"READING","finalTrait":-1.0,"changes":[1,"B",{"z":null,"a":[2.5]},null],"overallGrade":"",)"
     R"("weighting":0.0,"completed":false,"startTime":0,"endTime":0})"},
    {"ConfigWithoutValuesGivesTheDefaults", rewrite<AssessmentConfig>, "{}", configDefaults},
    {"DisciplineWithoutApplyIRTIsEstimated", rewrite<AssessmentDisciplineModel>, R"({"id":"LISTENING"})",
     R"({"id":"LISTENING","weighting":0.0,"applyIRT":true,"markDashboard":false})"},
    {"AssessmentWithoutConfig", rewrite<AssessmentModel>, "{}", assessmentDefaults},
    {"QuestionDefaults", rewrite<AssessmentQuestionModel>, "{}",
     R"({"longAudio":true,"challengeID":"","instructionText":"","question":"","questionIcon":"","questionAudio":"",)"
     R"("correctAnswer":"","incorrectOptions":[],"correctIcon":"","incorrectIcons":[],"textExtract":null})"},
    {"AssignedAssessmentDefaults", rewrite<UserAssessmentModel>, "{}",
     R"({"assessmentID":"","assessmentType":"","uniqueAssessmentID":"","sourceLanguage":"","targetLanguage":"",)"
     R"("completed":false,"quit":false,"startTime":0,"endTime":0,"timeTaken":0,"overallAccuracy":0.0,)"
     R"("disciplineAccuracies":[],"disciplineGrades":{},"grade":"","assessment":)" +
         assessmentDefaults + R"(,"traitHistory":{}})"},
};

// Makes a separate test of each case, named by caseName, so a failure points to its record.
INSTANTIATE_TEST_SUITE_P(Assessment, AssessmentRecords, testing::ValuesIn(assessmentCases), caseName);

// Built by the flow only: its items have no parameterless constructor, so it is never read.
TEST(AssessmentRequests, ProgressGradeStartsEmpty) {
    EXPECT_EQ(toJson(AssessmentProgressGradeModel()),
              R"({"questionCount":0,"correctAnswers":0,"incorrectAnswers":0,"completedItems":[]})");
}

TEST(AssessmentRequests, SaveIsWrittenThroughTheWrapperWithItsOwnMembers) {
    auto traitHistory = std::make_shared<AssessmentTraitHistoryMap>();
    auto answer = std::make_shared<UserAssessmentTraitHistoryModel>();
    // Only three members are set. The others appear in the expected text with their defaults, such
    // as info as 0.0.
    answer->trait = -2.5;
    answer->itemID = "I1";
    answer->correct = true;
    (*traitHistory)["READING"].push_back(answer);
    auto grades = std::make_shared<AssessmentDisciplineGradeMap>();
    auto grade = std::make_shared<UserAssessmentDisciplineGradeModel>();
    grade->id = "READING";
    (*grades)["READING"] = grade;
    auto answered = std::make_shared<AssessmentAnsweredItemsMap>();
    auto progress = std::make_shared<AssessmentProgressGradeModel>();
    progress->questionCount = 1;
    progress->correctAnswers = 1;
    // The three flags are correct, marked and markDashboard, in that order, as the expected text
    // shows.
    progress->completedItems.push_back(std::make_shared<AssessmentProgressItemModel>("I1", "yes", true, true, false));
    (*answered)["READING"]["A1"] = progress;
    auto activities = std::make_shared<AssessmentActivityList>();
    activities->push_back(std::make_shared<AssessmentActivityModel>("READING", "A1", "I1"));

    RequestDataModel request;
    request.type = "userAssessment";
    request.dataObjectType = "updateUserAssessment";
    // The constructor takes the assessment's unique ID before the user ID, while the text has
    // userID first. Both are strings, so swapping them would still compile. The last argument
    // becomes itemSave, and assessmentDisciplineSplit is written as true without being passed in.
    request.data = std::make_shared<UserAssessmentSaveData>("UA-1", "u-1", false, false, 1700000000, traitHistory,
                                                            grades, answered, activities, true);
    // The wrapper holds its data as a pointer to the base type, yet all members of the save have
    // to appear. The text therefore depends on the actual type of the object.
    EXPECT_EQ(toJson(request),
              R"({"type":"userAssessment","dataObjectType":"updateUserAssessment","data":{"userID":"u-1",)"
              R"("uniqueAssessmentID":"UA-1","completed":false,"quit":false,"assessmentStartTime":1700000000,)"
              R"("traitHistory":{"READING":[{"trait":-2.5,"info":0.0,"itemID":"I1","itemDifficulty":0.0,)"
              R"("correct":true,"standardError":0.0,"difficultyChangeFactor":0.0,"numIncorrect":0,)"
              R"("lastAnswerCorrect":false,"reducerCount":0}]},"disciplineGrades":{"READING":{"id":"READING",)"
              R"("finalTrait":0.0,"changes":[],"overallGrade":"","weighting":0.0,"completed":false,"startTime":0,)"
              R"("endTime":0}},"answeredItems":{"READING":{"A1":{"questionCount":1,"correctAnswers":1,)"
              R"("incorrectAnswers":0,"completedItems":[{"itemID":"I1","answerGiven":"yes","correct":true,)"
              R"("marked":true,"markDashboard":false}]}}},"activities":[{"discipline":"READING","grade":"A1",)"
              R"("itemID":"I1"}],"assessmentDisciplineSplit":true,"itemSave":true}})");

    // The save holds the flow's maps themselves, so later answers show in the next write.
    grade->completed = true;
    // The search text includes startTime because the save has a completed member of its own, which
    // is followed by quit. Only the discipline grade can match.
    EXPECT_NE(toJson(request).find(R"("completed":true,"startTime":0)"), std::string::npos);
}

TEST(AssessmentRequests, SmallRequestsAreWrittenThroughTheWrapper) {
    struct Expected {
        std::shared_ptr<RequestData> data;
        std::string json;
    };
    // The last two cases mark the limits: a plain base object is written as an empty object, and a
    // missing one as null. An empty disciplineID is still written, as empty text.
    const std::vector<Expected> cases = {
        {std::make_shared<UserAssessmentPauseSaveData>("UA-1", "u-1", "WRITING", false),
         R"({"userID":"u-1","uniqueAssessmentID":"UA-1","disciplineID":"WRITING","resumed":false})"},
        {std::make_shared<UserAssessmentStartData>("UA-1", ""), R"({"uniqueAssessmentID":"UA-1","disciplineID":""})"},
        {std::make_shared<UserAssessmentRequest>("u-1", "UA-1"), R"({"userID":"u-1","uniqueAssessmentID":"UA-1"})"},
        {std::make_shared<RequestData>(), "{}"},
        {nullptr, "null"},
    };
    for (const auto& expected : cases) {
        RequestDataModel request;
        // The type names are the same for every case, so they do not decide how the data is
        // written.
        request.type = "userAssessment";
        request.dataObjectType = "userAssessmentStarted";
        request.data = expected.data;
        EXPECT_EQ(toJson(request),
                  R"({"type":"userAssessment","dataObjectType":"userAssessmentStarted","data":)" + expected.json + "}");
    }
}

TEST(AssessmentRequests, SaveWithoutTheFlowsMapsWritesNulls) {
    // Here the save is written directly, without the wrapper. Missing maps and lists give null,
    // unlike an empty list, which is written as [].
    UserAssessmentSaveData save("UA-2", "u-2", true, false, 5, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(toJson(save),
              R"({"userID":"u-2","uniqueAssessmentID":"UA-2","completed":true,"quit":false,"assessmentStartTime":5,)"
              R"("traitHistory":null,"disciplineGrades":null,"answeredItems":null,"activities":null,)"
              R"("assessmentDisciplineSplit":true,"itemSave":false})");
}

TEST(AssessmentRecordsInTasks, AssignedAssessmentSharesItsMapsAndKeepsOrder) {
    auto read = fromJson<UserAssessmentListModel>(
        R"({"assessments":[{"uniqueAssessmentID":"UA-1","disciplineGrades":{"WRITING":{"id":"WRITING"},)"
        R"("READING":{"id":"READING","startTime":1}},"assessment":{"disciplines":{"WRITING":{"applyIRT":false},)"
        R"("READING":{}},"assessmentItems":{"READING":{"A1":[{"itemID":"I1","questions":[{"challengeID":"CHALLENGE_1",)"
        R"("textExtract":{"extractID":"E1"}}]}]}}}}]})");
    // Stops the test here if reading failed, since everything below uses the value, and reports
    // the message and path of the error.
    ASSERT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    const auto& assigned = read->assessments.at(0);
    std::vector<std::string> order;
    for (const auto& [id, grade] : *assigned->disciplineGrades) order.push_back(id);
    // WRITING comes first because the text has it first. A map sorted by key would put READING in
    // front.
    EXPECT_EQ(order, (std::vector<std::string>{"WRITING", "READING"}));
    // The false comes from the text. READING is an empty object there and gets the default of
    // true.
    EXPECT_FALSE(assigned->assessment->disciplines.at("WRITING")->applyIRT);
    EXPECT_TRUE(assigned->assessment->disciplines.at("READING")->applyIRT);
    // Items are nested by discipline, then by grade, then by position in a list.
    const auto& item = assigned->assessment->assessmentItems.at("READING").at("A1").at(0);
    EXPECT_EQ(item->questions.at(0)->textExtract->extractID, "E1");
    // The text has no assessmentConfig, so the object and its 5 come from the defaults.
    EXPECT_EQ(assigned->assessment->assessmentConfig->minQuestionCount, 5);
    // Writing, reading and writing again must give the same text, so nothing that is written gets
    // lost or changed when it is read back.
    EXPECT_EQ(toJson(*fromJson<UserAssessmentListModel>(toJson(*read))), toJson(*read));
}

}  // namespace
}  // namespace recordtest

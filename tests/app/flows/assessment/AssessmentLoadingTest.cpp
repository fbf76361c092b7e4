// Preparing a visit: unusable items dropped, saved answers restored into the counts and the
// estimate, and saved data that cannot be trusted caught.

#include "tests/app/flows/assessment/AssessmentLogicFixture.h"

namespace {

using namespace assessmenttest;

// The items are built by the same helper and differ only in their questions, so a dropped one is
// dropped for its first question. "kept" carries the helper's default CHALLENGE_5 and stays,
// CHALLENGE_7 does not count, and an item with an empty question list has to be removed without
// its first question being read.
TEST_F(AssessmentLogicTest, DropsItemsWhoseFirstQuestionIsNoAssessmentChallenge) {
    addDiscipline(*assessment, "READING", true);
    addItem(*assessment, item("READING", "G1", "kept", 0));
    addItem(*assessment, item("READING", "G1", "lessonOnly", 0, "CHALLENGE_7"));
    addItem(*assessment, item("READING", "G1", "noId", 0, ""));
    auto noQuestions = item("READING", "G1", "noQuestions", 0);
    noQuestions->questions.clear();
    addItem(*assessment, noQuestions);
    auto secondIgnored = item("READING", "G2", "secondIgnored", 0);
    // The added second question has no challengeID set, and the item still stays in G2, because
    // the filter looks at the first question alone.
    secondIgnored->questions.push_back(std::make_shared<AssessmentQuestionModel>());
    addItem(*assessment, secondIgnored);
    prepare();
    const auto& bank = assessment->assessmentItems["READING"];
    // The size is asserted before front() is read, since front() on an empty vector is undefined.
    ASSERT_EQ(bank.at("G1").size(), 1u);
    EXPECT_EQ(bank.at("G1").front()->itemID, "kept");
    ASSERT_EQ(bank.at("G2").size(), 1u);
}

TEST_F(AssessmentLogicTest, RestoresAnEstimatedDisciplineFromItsLastSavedAnswer) {
    addDiscipline(*assessment, "LISTENING", true);
    for (const char* id : {"L1", "L2", "L3", "L4"}) addItem(*assessment, item("LISTENING", "G1", id, 0));
    history.push_back({"LISTENING", {answered("L1", -2.5, 0.25, true), answered("L2", -2.0, 0.235, true),
                                     answered("L3", -2.5, 0.235, false)}});
    prepare();

    auto trait = model().irtController->get("LISTENING");
    ASSERT_NE(trait, nullptr);
    EXPECT_DOUBLE_EQ(trait->model.trait, -2.5);
    EXPECT_NEAR(trait->totalInfo, 0.72, 1e-12);
    // 5 is the value before a target has been requested. Restoring adds up the information but
    // leaves the error to the next request.
    EXPECT_DOUBLE_EQ(trait->standardError, 5);
    // The last (wrong) answer is replayed once: one step below the saved level, counts unchanged.
    EXPECT_DOUBLE_EQ(trait->currentTraitLevel, -3.0);
    EXPECT_EQ(trait->numIncorrect, 0);
    EXPECT_DOUBLE_EQ(controller->finalTrait("LISTENING"), -3.0);
    // L1 to L3 are in the history and leave the bank, so an answered item cannot come up twice.
    ASSERT_EQ(assessment->assessmentItems["LISTENING"]["G1"].size(), 1u);
    EXPECT_EQ(assessment->assessmentItems["LISTENING"]["G1"].front()->itemID, "L4");

    // Every grade carries the counts of the whole history.
    const auto& progress = (*model().progressModel.progressItems)["LISTENING"];
    // The two entries are the fixture's grades G1 and G2. The saved answers sit in one list for
    // the discipline, so both grades get the same 3, 2 and 1.
    ASSERT_EQ(progress.size(), 2u);
    for (const auto& [grade, counts] : progress) {
        EXPECT_EQ(counts->questionCount, 3);
        EXPECT_EQ(counts->correctAnswers, 2);
        EXPECT_EQ(counts->incorrectAnswers, 1);
    }
    // Shared with the learner's record, not copied.
    EXPECT_EQ(model().progressModel.traitHistory, assigned->traitHistory);
    EXPECT_TRUE(loadWords->_assessmentDataIsValid());
}

// An estimated discipline gets its progress entries from its history, so here it has none, while
// WRITING gets one for each of the fixture's two grades. Only the estimated one is known to the
// controller; get() returns null for the other.
TEST_F(AssessmentLogicTest, EstimatedDisciplinesWithoutHistoryStartWithNoGradeEntries) {
    addDiscipline(*assessment, "LISTENING", true);
    addDiscipline(*assessment, "WRITING", false);
    prepare();
    EXPECT_TRUE((*model().progressModel.progressItems)["LISTENING"].empty());
    EXPECT_EQ((*model().progressModel.progressItems)["WRITING"].size(), 2u);
    EXPECT_DOUBLE_EQ(model().irtController->get("LISTENING")->currentTraitLevel, -3);
    EXPECT_EQ(model().irtController->get("WRITING"), nullptr);
}

// The level in the learner's record is the lower bound for the bank. A level above the start is
// first raised by 0.5, and the raised value is written into the same record the test holds, which
// is why it can be read back through the pointers.
TEST_F(AssessmentLogicTest, ItemsBelowADisciplinesReachedLevelAreNotServedAgain) {
    addDiscipline(*assessment, "READING", false);
    addDiscipline(*assessment, "WRITING", false);
    auto reading = std::make_shared<UserAssessmentDisciplineGradeModel>();
    reading->finalTrait = -3;  // equal to the starting trait: kept as it is
    auto writing = std::make_shared<UserAssessmentDisciplineGradeModel>();
    writing->finalTrait = 0.5;  // raised by the buffer to 1.0
    grades = {{"READING", reading}, {"WRITING", writing}};
    addItem(*assessment, item("READING", "G1", "R-easy", -3.5));
    addItem(*assessment, item("READING", "G1", "R-ok", -2));
    // 0.6 and 0.9 lie above the saved 0.5 but below the raised 1.0, so they stay in the bank if
    // the cut is made before the raise.
    addItem(*assessment, item("WRITING", "G1", "W-low1", 0.6));
    addItem(*assessment, item("WRITING", "G1", "W-low2", 0.9));
    addItem(*assessment, item("WRITING", "G1", "W-ok", 1.2));
    prepare();
    EXPECT_DOUBLE_EQ(reading->finalTrait, -3);
    EXPECT_DOUBLE_EQ(writing->finalTrait, 1.0);
    std::vector<std::string> left;
    for (auto& [discipline, byGrade] : assessment->assessmentItems) {
        for (auto& [grade, items] : byGrade) {
            for (auto& each : items) left.push_back(each->itemID);
        }
    }
    EXPECT_EQ(left, (std::vector<std::string>{"R-ok", "W-ok"}));
}

// With no saved record nothing may be cut. The difficulties are chosen to show it: -2 would go
// with a bound at 0, and 0.2 would go as well if the buffer lifted that bound to 0.5.
TEST_F(AssessmentLogicTest, AFreshLinearDisciplineKeepsItsWholeBank) {
    addDiscipline(*assessment, "WRITING", false, true);
    addItem(*assessment, item("WRITING", "G1", "W-easy", -2));
    addItem(*assessment, item("WRITING", "G1", "W-mid", 0.2));
    addItem(*assessment, item("WRITING", "G1", "W-hard", 1.5));
    prepare();
    std::vector<std::string> left;
    for (auto& each : assessment->assessmentItems["WRITING"]["G1"]) left.push_back(each->itemID);
    EXPECT_EQ(left, (std::vector<std::string>{"W-easy", "W-mid", "W-hard"}));
    // The record made for the linked-discipline rule starts at no level, not raised by the buffer.
    EXPECT_DOUBLE_EQ(controller->finalTrait("WRITING"), 0);
}

// One saved state and the expected verdict. An empty entries list stands for no history record at
// all, not for a record without answers.
struct ValidationCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    // The minimum information asked of an item. An item gives 0.25 at best, when its difficulty
    // equals the level, so 0.26 can never be met.
    double information;
    std::vector<std::pair<double, double>> entries;  // info, item difficulty
    bool valid;
};

class AssessmentValidationTest : public AssessmentLogicTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(AssessmentValidationTest, JudgesTheSavedData) {
    const auto& c = GetParam();
    addDiscipline(*assessment, "READING", true);
    // Must be set before prepare(), which runs the loading state on this configuration.
    assessment->assessmentConfig->information = c.information;
    if (!c.entries.empty()) {
        std::vector<std::shared_ptr<UserAssessmentTraitHistoryModel>> entries;
        // Level and correctness are the same in every entry, so the verdict can depend only on the
        // information and the item difficulty.
        for (const auto& [info, difficulty] : c.entries) entries.push_back(answered("x", -3, info, true, difficulty));
        history.push_back({"READING", entries});
    }
    prepare();
    EXPECT_EQ(loadWords->_assessmentDataIsValid(), c.valid);
}

// The cases pair up. The unreachable 0.26 fails only while there is no history. An entry with 0.3,
// above the possible 0.25, fails even in second place, whereas an entry with both values 0 fails
// in first place and passes later.
INSTANTIATE_TEST_SUITE_P(
    SavedData, AssessmentValidationTest,
    ::testing::Values(ValidationCase{"DefaultsWithoutHistory", 0.245, {}, true},
                      ValidationCase{"UnreachableInformationWithoutHistory", 0.26, {}, false},
                      ValidationCase{"UnreachableInformationWithHistory", 0.26, {{0.25, 0.5}}, true},
                      ValidationCase{"ImpossibleInformationInAnEntry", 0.245, {{0.25, 0.5}, {0.3, 0.5}}, false},
                      ValidationCase{"BlankFirstEntry", 0.245, {{0, 0}, {0.25, 0.5}}, false},
                      ValidationCase{"BlankLaterEntry", 0.245, {{0.25, 0.5}, {0, 0}}, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace

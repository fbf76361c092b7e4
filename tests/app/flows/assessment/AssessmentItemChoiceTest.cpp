// Choosing the next item: the ability rule, the grade thresholds, the linear order with compulsory
// items first and the linked-discipline stop; and what an answer records.

#include "engine/core/Log.h"
#include "tests/app/flows/assessment/AssessmentLogicFixture.h"

namespace {

using namespace assessmenttest;
using Outcome = FSMAssessmentController::GradeOutcome;

TEST_F(AssessmentLogicTest, TheAbilityRuleServesOnlyItemsInformativeAtTheTarget) {
    addDiscipline(*assessment, "LISTENING", true);
    addItem(*assessment, item("LISTENING", "G1", "far", -2.6));
    addItem(*assessment, item("LISTENING", "G2", "near", -2.8));
    prepare();
    choose("LISTENING");
    EXPECT_EQ(servedItem(), "near");
    EXPECT_EQ(*model().nextChallengeGrade, "G2");
    EXPECT_EQ(model().assessmentQuestionType, "IRT_GRADE");
    // The item that was passed over still has its information filled in, computed with the ability
    // -3 and its own difficulty -2.6. Choosing therefore changes items that are not served.
    EXPECT_NEAR(assessment->assessmentItems["LISTENING"]["G1"].front()->information,
                IRTModule::getInformationForItem("", -3, -2.6), 1e-12);
}

// The same "far" item as above, now without a rival. At 0.4 from the ability it is still refused
// rather than taken as the best available, so the trait is marked complete and the controller
// moves on with nothing served.
TEST_F(AssessmentLogicTest, AnAbilityDisciplineWithNoCandidateEndsAtTheDisciplineEnd) {
    addDiscipline(*assessment, "LISTENING", true);
    addItem(*assessment, item("LISTENING", "G1", "far", -2.6));
    prepare();
    choose("LISTENING");
    EXPECT_EQ(servedItem(), "<none>");
    EXPECT_TRUE(model().irtController->isTraitComplete("LISTENING"));
    EXPECT_EQ(controller->stateCurrent(), FSMAssessmentStates::PostDiscipline);
}

struct GradeCase {
    int32_t right, wrong;
    Outcome outcome;
};

// WithParamInterface makes GetParam() available to TEST_P. Each case runs on its own fixture
// object, so the answers of one case do not add to the next.
class GradeOutcomeTest : public AssessmentLogicTest, public ::testing::WithParamInterface<GradeCase> {};

// The outcome depends on the share of right answers and on how many were given. A pass is possible
// after fewer answers than a fail, and in between the grade stays open.
TEST_P(GradeOutcomeTest, PassesFailsOrStaysOpen) {
    addDiscipline(*assessment, "WRITING", false);
    assessment->assessmentConfig->accuracyThreshold = 0.8;
    addItem(*assessment, item("WRITING", "G1", "W1", 0));
    prepare();
    answer("WRITING", "G1", GetParam().right, GetParam().wrong);
    EXPECT_EQ(controller->gradeOutcome("WRITING", "G1"), GetParam().outcome);
}

// With the threshold at 0.8: 4 of 5 is exactly 0.8 and passes, so the limit is inclusive. 7 of 10
// is 0.7 and fails. 5 of 7 is about 0.71, also too low, but 7 answers are not yet enough to fail.
// 4 of 4 is perfect, but one answer short of the five that sufficed in the first case.
INSTANTIATE_TEST_SUITE_P(Thresholds, GradeOutcomeTest,
                         ::testing::Values(GradeCase{4, 1, Outcome::Passed}, GradeCase{7, 3, Outcome::Failed},
                                           GradeCase{5, 2, Outcome::Open}, GradeCase{4, 0, Outcome::Open}));

// Five wrong answers and none right still pass, because accuracyThreshold is left unset here and
// only the number of answers counts.
TEST_F(AssessmentLogicTest, WithoutAThresholdAnyGradePassesAfterTheMinimum) {
    addDiscipline(*assessment, "WRITING", false);
    addItem(*assessment, item("WRITING", "G1", "W1", 0));
    prepare();
    answer("WRITING", "G1", 0, 5);
    EXPECT_EQ(controller->gradeOutcome("WRITING", "G1"), Outcome::Passed);
}

TEST_F(AssessmentLogicTest, TheGradeRuleSkipsDecidedGradesAndTheLastGradeDecidesCompletion) {
    addDiscipline(*assessment, "WRITING", false);
    assessment->linkedDisciplines.insertOrAssign("WRITING", "SPEAKING");
    assessment->assessmentConfig->accuracyThreshold = 0.8;
    addItem(*assessment, item("WRITING", "G1", "W1", 1));
    addItem(*assessment, item("WRITING", "G2", "W2", 1));
    prepare();
    // Five right out of five passes G1, so the search must go past it to W2.
    answer("WRITING", "G1", 5, 0);
    // Not linked as an unlocked discipline: the linear test applies only to linked disciplines.
    model().nextChallengeDiscipline = "WRITING";
    // The state is built and woken by hand so that the grade rule can be called directly, without
    // the choice of rule that normally comes before it.
    auto state = std::make_shared<FSMAssessmentStatePreChallenge>(controller.get(), FSMAssessmentStates::HomeScreen);
    state->awake();
    state->_getGradeChallenge("WRITING");
    EXPECT_EQ(servedItem(), "W2");
    EXPECT_FALSE(controller->isDisciplineComplete("WRITING"));
    // G2 has no answers and so no outcome of its own. Emptying it shows that a last grade with
    // nothing left to serve also completes the discipline.
    assessment->assessmentItems["WRITING"]["G2"].clear();
    EXPECT_TRUE(controller->isDisciplineComplete("WRITING"));
}

TEST_F(AssessmentLogicTest, AFailedGradeEndsTheDisciplineWhateverFollows) {
    addDiscipline(*assessment, "WRITING", false);
    assessment->assessmentConfig->accuracyThreshold = 0.8;
    addItem(*assessment, item("WRITING", "G1", "W1", 1));
    addItem(*assessment, item("WRITING", "G2", "W2", 1));
    prepare();
    EXPECT_FALSE(controller->isDisciplineComplete("WRITING"));
    // 7 of 10 is 0.7, below 0.8, so G1 fails. W2 is still waiting in G2, yet the discipline counts
    // as complete.
    answer("WRITING", "G1", 7, 3);
    EXPECT_TRUE(controller->isDisciplineComplete("WRITING"));
}

TEST_F(AssessmentLogicTest, APassAssessmentServesTheFirstItemOfTheFirstGradeWithItems) {
    assessment->assessmentType = "PASS";
    addDiscipline(*assessment, "READING", false);
    addDiscipline(*assessment, "SPELLING", false);
    // The link runs from key to value: SPELLING unlocks READING. Without this entry READING would
    // not be served, as the next test shows.
    assessment->linkedDisciplines.insertOrAssign("SPELLING", "READING");
    // G1 holds no READING items, so the search moves on to G2 and takes the item added first.
    addItem(*assessment, item("READING", "G2", "R-second", 2));
    addItem(*assessment, item("READING", "G2", "R-third", 2));
    prepare();
    choose("READING");
    EXPECT_EQ(servedItem(), "R-second");
    EXPECT_EQ(model().assessmentQuestionType, "PASS");
}

TEST_F(AssessmentLogicTest, ADisciplineThatNoLinkUnlocksIsNeverServed) {
    assessment->assessmentType = "PASS";
    addDiscipline(*assessment, "READING", false);
    addItem(*assessment, item("READING", "G2", "R1", 1));
    prepare();
    choose("READING");
    EXPECT_EQ(servedItem(), "<none>");
    EXPECT_EQ(controller->stateCurrent(), FSMAssessmentStates::PostDiscipline);
}

TEST_F(AssessmentLogicTest, CompulsoryItemsComeFirstThenTheChosenDiscipline) {
    assessment->assessmentType = "PASS";
    addDiscipline(*assessment, "READING", false);
    addDiscipline(*assessment, "SPELLING", false);
    assessment->linkedDisciplines.insertOrAssign("SPELLING", "READING");
    addItem(*assessment, item("COMPULSORY", "COMPULSORY", "C1", 0));
    addItem(*assessment, item("READING", "G2", "R1", 1));
    prepare();
    // READING is asked for, but the compulsory item is served and becomes the current discipline.
    // The request is not lost: READING follows once the compulsory list is used up.
    choose("READING");
    EXPECT_EQ(servedItem(), "C1");
    EXPECT_EQ(controller->currentDiscipline(), "COMPULSORY");
    controller->onIRTResult(true, "cat", false, "COMPULSORY", "COMPULSORY");
    // Nothing is counted for compulsory items; the item is used up.
    EXPECT_FALSE(model().progressModel.progressItems->contains("COMPULSORY"));
    EXPECT_TRUE(assessment->assessmentItems["COMPULSORY"]["COMPULSORY"].empty());
    // Although it is not counted as progress, the compulsory answer is still logged as an
    // activity.
    ASSERT_EQ(model().progressModel.activities->size(), 1u);

    // The answer left an empty COMPULSORY list behind. This next choice removes the entry and
    // falls through to READING.
    choose("COMPULSORY");
    EXPECT_FALSE(assessment->assessmentItems.contains("COMPULSORY"));
    EXPECT_EQ(servedItem(), "R1");
    EXPECT_EQ(controller->currentDiscipline(), "READING");
}

TEST_F(AssessmentLogicTest, TheLinkedDisciplineStopEndsAHarderLinkedDisciplineAfterTheMinimum) {
    assessment->assessmentType = "PASS";
    addDiscipline(*assessment, "READING", false);
    addDiscipline(*assessment, "SPELLING", false, true);
    assessment->linkedDisciplines.insertOrAssign("READING", "SPELLING");
    auto reading = std::make_shared<UserAssessmentDisciplineGradeModel>();
    // The SPELLING items have difficulty 1.0, which is 4 above this READING trait, so they count
    // as too hard once the stop applies.
    reading->finalTrait = -3;
    grades = {{"READING", reading}};
    // Eight items against six answers leave some unserved, so the stop cannot be explained by the
    // list running out.
    for (int i = 0; i < 8; ++i) addItem(*assessment, item("SPELLING", "G1", "S" + std::to_string(i), 1.0));
    prepare();
    // Below the minimum number of answers: served whatever the difficulty.
    choose("SPELLING");
    EXPECT_EQ(servedItem(), "S0");
    answer("SPELLING", "G1", 6, 0);
    choose("SPELLING");
    EXPECT_EQ(servedItem(), "<none>");
    // The stopped discipline is also recorded as completed in the model.
    EXPECT_EQ(model().completedLinearDisciplines, std::vector<std::string>{"SPELLING"});
    EXPECT_EQ(controller->stateCurrent(), FSMAssessmentStates::PostDiscipline);
}

TEST_F(AssessmentLogicTest, AnAnswerIsCountedSavedAndUsesUpItsItem) {
    addDiscipline(*assessment, "LISTENING", true);
    addDiscipline(*assessment, "WRITING", false);
    addItem(*assessment, item("LISTENING", "G1", "L1", -3));
    addItem(*assessment, item("WRITING", "G1", "W1", 0.75));
    prepare();
    choose("LISTENING");
    ASSERT_EQ(servedItem(), "L1");
    int32_t givenUp = 0;
    auto previousSink = engine::Debug::setSink([&](engine::LogLevel level, const std::string& line) {
        // Only the exact give-up message is counted, so other errors logged during a save do not
        // change the total.
        if (level == engine::LogLevel::Error && line == "Assessment Save Failed!") ++givenUp;
    });
    controller->onIRTResult(true, "cat", false, "LISTENING", "G1");
    const auto& entries = (*model().progressModel.traitHistory)["LISTENING"];
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front()->itemID, "L1");
    EXPECT_DOUBLE_EQ(entries.front()->trait, -3);
    // Difficulty and ability are both -3, so the chance of a right answer is 0.5 and the
    // information is 0.5 * 0.5 = 0.25. The standard error is 1 / sqrt(0.25) = 2.
    EXPECT_DOUBLE_EQ(entries.front()->info, 0.25);
    EXPECT_DOUBLE_EQ(entries.front()->standardError, 2);
    EXPECT_TRUE(entries.front()->lastAnswerCorrect);
    EXPECT_DOUBLE_EQ(entries.front()->itemDifficulty, -3);
    // The item's difficulty replaces the level as the discipline's final trait.
    EXPECT_DOUBLE_EQ(controller->finalTrait("LISTENING"), -3);
    EXPECT_TRUE(assessment->assessmentItems["LISTENING"]["G1"].empty());

    // The next challenge is set by hand because no link unlocks WRITING. The question must be in
    // place before onIRTResult, which records the answer against it.
    model().nextChallengeDiscipline = "WRITING";
    model().nextChallengeGrade = "G1";
    model().nextChallengeQuestion = assessment->assessmentItems["WRITING"]["G1"].front();
    controller->onIRTResult(false, "dgo", false, "WRITING", "G1");
    // Trait history is kept for the ability discipline only; WRITING gets question counts instead.
    EXPECT_FALSE(model().progressModel.traitHistory->contains("WRITING"));
    const auto& counts = (*model().progressModel.progressItems)["WRITING"]["G1"];
    EXPECT_EQ(counts->questionCount, 1);
    EXPECT_EQ(counts->incorrectAnswers, 1);
    ASSERT_EQ(counts->completedItems.size(), 1u);
    EXPECT_EQ(counts->completedItems.front()->answerGiven, "dgo");
    EXPECT_FALSE(counts->completedItems.front()->marked);
    // The answer was wrong, yet the final trait still takes the item's difficulty, 0.75.
    EXPECT_DOUBLE_EQ(controller->finalTrait("WRITING"), 0.75);
    // Both kinds of discipline share one activity list, with one entry per answer and the newest
    // at the back.
    ASSERT_EQ(model().progressModel.activities->size(), 2u);
    EXPECT_EQ(model().progressModel.activities->back()->itemID, "W1");
    engine::Debug::setSink(previousSink);
    // No server client here: each of the two saves failed, was resent twice and then given up.
    EXPECT_EQ(givenUp, 2);
}

}  // namespace

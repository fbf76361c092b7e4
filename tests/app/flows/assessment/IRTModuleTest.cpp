// The ability estimate against the worked staircase, the information of an item, the clamps and the
// completion tests.

#include <gtest/gtest.h>

#include <cmath>

#include "app/flows/assessment/IRTModule.h"

namespace {

// The id is that of the discipline, not of an item, since the module keeps one estimate per
// discipline.
IRTEvent answer(const std::string& id, bool correct, bool restoring = false) {
    IRTEvent event;
    event.id = id;
    event.isCorrect = correct;
    event.isRestoringState = restoring;
    return event;
}

// One request and its answer. The target, information and error are checked after the request, the
// fields ending in After once the answer is in.
struct StaircaseStep {
    bool correct;
    double target, info, standardError;
    double levelAfter, nextAfter;
    int32_t numIncorrectAfter, reducerCountAfter;
    double factorAfter;
};

// A right answer sets the level to the target and raises the next target by factor * 0.5; a wrong
// one puts both a step below the target. In the third step a wrong answer at -2.0 gives -2.5 for
// both. The error is 1 / sqrt(total information): after two requests 1 / sqrt(0.25 + 0.235) =
// 1.4359.
TEST(IRTModuleTest, FollowsTheWorkedStaircaseFromTheBottomOfTheScale) {
    IRTModule module;
    module.init({IRTModel("READING", -3, 0.5, 1.0, 0, 0, 0)}, 0.94);
    const StaircaseStep steps[] = {
        {true, -3.0, 0.2500, 2.0000, -3.0, -2.5, 0, 0, 1.0},
        {true, -2.5, 0.2350, 1.4359, -2.5, -2.0, 0, 0, 1.0},
        {false, -2.0, 0.2350, 1.1785, -2.5, -2.5, 1, 0, 1.0},
        {false, -2.5, 0.2500, 1.0153, -3.0, -3.0, 2, 0, 1.0},
        // The step shrinks: two wrong answers counted and the outcome repeats.
        {false, -3.0, 0.2500, 0.9054, -3.0, -3.0, 3, 1, 0.94},
        // The outcome changed: the factor stays.
        {true, -3.0, 0.2500, 0.8248, -3.0, -2.53, 3, 1, 0.94},
    };
    // The pointer leads to the module's own record, so the checks in the loop see each change
    // without fetching it again.
    auto trait = module.get("READING");
    ASSERT_NE(trait, nullptr);
    EXPECT_DOUBLE_EQ(trait->standardError, 5);
    int32_t request = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE("request " + std::to_string(request++));
        // The request is not a plain read: it adds the item's information and updates the error.
        // It must be made exactly once per step and before the answer.
        EXPECT_NEAR(module.getResponseItem("READING"), step.target, 1e-9);
        EXPECT_NEAR(trait->info, step.info, 5e-5);
        EXPECT_NEAR(trait->standardError, step.standardError, 5e-5);
        module.onItemResponse(answer("READING", step.correct));
        EXPECT_NEAR(trait->currentTraitLevel, step.levelAfter, 1e-9);
        EXPECT_NEAR(trait->difficulty, step.nextAfter, 1e-9);
        EXPECT_EQ(trait->numIncorrect, step.numIncorrectAfter);
        EXPECT_EQ(trait->reducerCount, step.reducerCountAfter);
        EXPECT_NEAR(trait->difficultyChangeFactor, step.factorAfter, 1e-12);
    }
}

TEST(IRTModuleTest, TheTargetBelowTheScaleIsKeptWhileLevelAndDifficultyAreClamped) {
    IRTModule module;
    module.init({IRTModel("READING", -3, 0.5, 1.0, 0, 0, 2)}, 0.94);
    auto trait = module.get("READING");
    module.getResponseItem("READING");
    module.onItemResponse(answer("READING", false));
    EXPECT_NEAR(trait->selectedDifficulty, -3.47, 1e-9);
    EXPECT_DOUBLE_EQ(trait->currentTraitLevel, -3);
    EXPECT_DOUBLE_EQ(trait->difficulty, -3);
    for (int i = 0; i < 3; ++i) {
        module.getResponseItem("READING");
        module.onItemResponse(answer("READING", false));
        EXPECT_DOUBLE_EQ(trait->currentTraitLevel, -3);
        EXPECT_DOUBLE_EQ(trait->difficulty, -3);
    }
    // Each of the four wrong answers shrinks the step once more although the level can no longer
    // move, so the factor ends at 0.94 to the power of 4, about 0.78.
    EXPECT_NEAR(trait->difficultyChangeFactor, std::pow(0.94, trait->reducerCount), 1e-12);
    EXPECT_EQ(trait->reducerCount, 4);
}

TEST(IRTModuleTest, ReplayingASavedAnswerMovesTheEstimateWithoutCounting) {
    IRTModule module;
    module.init({IRTModel("LISTENING", 0.5, 0.5, 0.94, 3.0, 1, 3)}, 0.94);
    auto trait = module.get("LISTENING");
    module.onItemResponse(answer("LISTENING", false, true));
    // Both level and target go one (reduced) step below the saved level.
    EXPECT_NEAR(trait->currentTraitLevel, 0.5 - 0.94 * 0.5, 1e-9);
    EXPECT_NEAR(trait->difficulty, 0.5 - 0.94 * 0.5, 1e-9);
    EXPECT_EQ(trait->numIncorrect, 3);
    EXPECT_EQ(trait->reducerCount, 1);
    EXPECT_NEAR(trait->totalInfo, 3.0, 1e-12);
    // The restored information counts from the first target request on.
    module.getResponseItem("LISTENING");
    // Level and target are equal after the replay, so the request adds the full 0.25 to the saved
    // 3.0.
    EXPECT_NEAR(trait->standardError, std::sqrt(1 / 3.25), 1e-9);
}

TEST(IRTModuleTest, InformationOfAnItemPeaksAtTheTarget) {
    EXPECT_DOUBLE_EQ(IRTModule::getInformationForItem("", -3, -3), 0.25);
    // The window that the default minimum of 0.245 admits around a target.
    EXPECT_GE(IRTModule::getInformationForItem("", -3, -3.2847), 0.245);
    EXPECT_GE(IRTModule::getInformationForItem("", -3, -2.7153), 0.245);
    EXPECT_LT(IRTModule::getInformationForItem("", -3, -3.29), 0.245);
    EXPECT_LT(IRTModule::getInformationForItem("", -3, -2.71), 0.245);
    EXPECT_LT(IRTModule::getInformationForItem("", 0, 0.0001), 0.25);
}

// An unknown discipline counts as complete but has neither its error reached nor its trait
// complete. Requesting a target for it throws, so callers need to know that the discipline has an
// estimate.
TEST(IRTModuleTest, CompletionTestsForKnownAndUnknownDisciplines) {
    IRTModule module;
    module.init({IRTModel("READING", 0, 0.5, 1.0, 0, 0, 0)}, 0.94);
    EXPECT_FALSE(module.isComplete("READING"));
    EXPECT_FALSE(module.isStandardErrorReached("READING"));
    // A discipline without the estimate.
    EXPECT_TRUE(module.isComplete("WRITING"));
    EXPECT_FALSE(module.isStandardErrorReached("WRITING"));
    EXPECT_FALSE(module.isTraitComplete("WRITING"));
    EXPECT_THROW(module.getResponseItem("WRITING"), std::invalid_argument);
    // An answer for an unknown discipline is ignored; the test fails here only if the call throws.
    module.onItemResponse(answer("WRITING", true));

    // The trait mark is kept apart from isComplete(), which stays false until the error is low
    // enough.
    module.setTraitComplete("READING");
    EXPECT_TRUE(module.isTraitComplete("READING"));
    EXPECT_FALSE(module.isComplete("READING"));

    // Sixteen requests at the level gather 4: the target of 0.5 is reached.
    auto trait = module.get("READING");
    for (int i = 0; i < 16; ++i) {
        // Keeps the target on the level so that each request adds the full 0.25: 16 * 0.25 = 4 and
        // 1 / sqrt(4) = 0.5. An error equal to the target already counts as reached.
        trait->difficulty = trait->currentTraitLevel;
        module.getResponseItem("READING");
    }
    EXPECT_TRUE(module.isStandardErrorReached("READING"));
    EXPECT_TRUE(module.isComplete("READING"));
    EXPECT_EQ(module.display(), "READING => 0.50\n");
    EXPECT_EQ(module.displayResult(), "READING => 0.00\n");
}

}  // namespace

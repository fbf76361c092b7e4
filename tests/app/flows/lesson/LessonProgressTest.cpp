// The controller's bookkeeping after answers and skips, and the next-challenge choice, on a
// controller without a scene.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/lesson/FSMLessonController.h"
#include "app/flows/lesson/FSMLessonStatePreChallenge.h"
#include "app/framework/Shuffle.h"

namespace {

// Each fixture test fills the model by hand with word plans, super challenge lists or grammar
// groups, calls the controller's bookkeeping methods directly and reads the result back from the
// same model. Plans are built from a vector of pairs because the order of a word's challenges
// matters, and a test below checks it. The choice tests need no controller: they hand a progress
// map to the static pick functions of the pre-challenge state. They reseed the shuffle before
// picking, so a random choice gives the same result on every run.
std::shared_ptr<LessonProgressDataModel> plan(const std::string& wordID,
                                              std::vector<std::pair<std::string, bool>> entries) {
    ProgressMap progress;
    for (const auto& [id, done] : entries) progress.insertOrAssign(id, done);
    return std::make_shared<LessonProgressDataModel>(wordID, false, progress);
}

// Sets nothing but the answer, which is how the tests tell one item of a list from another after
// it has moved.
template <class T>
std::shared_ptr<T> item(const std::string& answer) {
    auto made = std::make_shared<T>();
    made->correctAnswer = answer;
    return made;
}

class LessonProgressTest : public ::testing::Test {
protected:
    FSMLessonController controller;
    // A reference into the controller above, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    FSMLessonModel& model = controller.model();

    // The word ID has to be a key already in lessonProgress, since the answer is booked on that
    // word's plan. Clearing isSuperChallenge keeps the booking on the plan and away from the super
    // lists.
    void setWord(const std::string& wordID, const std::string& challengeID) {
        model.currentWordData = std::make_shared<WordDataModel>();
        model.currentWordData->wordID = wordID;
        model.selectedChallengeID = challengeID;
        model.isSuperChallenge = false;
    }
};

TEST_F(LessonProgressTest, ARightWordAnswerTicksItsChallengeOnceAndAWrongOneChangesNothing) {
    model.lessonProgress.insertOrAssign("W1", plan("W1", {{"CHALLENGE_1", false}, {"CHALLENGE_4", false}}));
    setWord("W1", "CHALLENGE_1");
    controller.updateLessonProgress(false);
    EXPECT_FALSE(model.lessonProgress.at("W1")->progress.at("CHALLENGE_1"));
    EXPECT_EQ(model.completedChallengeCount, 0);
    controller.updateLessonProgress(true);
    // The repeat finds the challenge already ticked, so the completed count stays at 1, while the
    // run of right answers still grows from 1 to 2.
    controller.updateLessonProgress(true);
    EXPECT_TRUE(model.lessonProgress.at("W1")->progress.at("CHALLENGE_1"));
    EXPECT_EQ(model.completedChallengeCount, 1);
    EXPECT_EQ(model.consecutiveChallengeCount, 2);
}

TEST_F(LessonProgressTest, SuperItemsLeaveOrComeBackByKind) {
    auto& lists = *model.superChallengeList;
    // Traced through the gap-fill list: [a, b] becomes [b, a] after the wrong answer, with nothing
    // completed, and then [a] after the right one, which removes b and brings the count to 1.
    lists.sentenceGapFillChallenges = {item<LessonSuperChallengeSentenceWordData>("a"),
                                       item<LessonSuperChallengeSentenceWordData>("b")};
    lists.sentenceChallenges = {std::make_shared<LessonSuperChallengeSentenceData>()};
    model.isSuperChallenge = true;

    model.selectedChallengeID = "SUPER_CHALLENGE_4";
    controller.updateLessonProgress(false);
    // The size is asserted first because front() on an empty vector is undefined.
    ASSERT_EQ(lists.sentenceGapFillChallenges.size(), 2u);
    EXPECT_EQ(lists.sentenceGapFillChallenges.front()->correctAnswer, "b");
    EXPECT_EQ(model.completedChallengeCount, 0);
    controller.updateLessonProgress(true);
    EXPECT_EQ(lists.sentenceGapFillChallenges.front()->correctAnswer, "a");
    EXPECT_EQ(model.completedChallengeCount, 1);

    model.selectedChallengeID = "SUPER_CHALLENGE_1";
    // This kind of item is not asked again: a wrong answer removes it too and counts it as
    // completed, so the count goes from 1 to 2.
    controller.updateLessonProgress(false);
    EXPECT_TRUE(lists.sentenceChallenges.empty());
    EXPECT_EQ(model.completedChallengeCount, 2);
}

TEST_F(LessonProgressTest, GrammarItemsLeaveWhenRightAndGoToTheBackWhenWrong) {
    model.selectedLessonData = std::make_shared<LessonDataModel>();
    model.selectedLessonData->isGrammarLesson = true;
    auto group = std::make_shared<LessonGrammarChallengeProgress>();
    auto first = std::make_shared<LessonSuperChallengeSentenceData>();
    auto second = std::make_shared<LessonSuperChallengeSentenceData>();
    group->challenges = {first, second};
    model.grammarChallengeList = {group};
    // In a grammar lesson the wrong answer has its own call. It turns [first, second] into
    // [second, first], and the right answer that follows removes second and leaves first.
    controller.onGrammarChallengeIncorrect();
    // Both items hold default data, so they are compared by pointer, not by content.
    EXPECT_EQ(group->challenges.front(), second);
    controller.updateLessonProgress(true);
    ASSERT_EQ(group->challenges.size(), 1u);
    EXPECT_EQ(group->challenges.front(), first);
}

TEST_F(LessonProgressTest, TheTotalCountsPlanSuperAndGrammarItems) {
    model.lessonProgress.insertOrAssign("W1", plan("W1", {{"CHALLENGE_1", true}, {"CHALLENGE_2", false}}));
    model.lessonProgress.insertOrAssign("W2", plan("W2", {{"CHALLENGE_1", false}}));
    model.superChallengeList->writingChallenges = {std::make_shared<LessonSuperChallengeWritingData>()};
    auto group = std::make_shared<LessonGrammarChallengeProgress>();
    group->challenges = {std::make_shared<LessonSuperChallengeSentenceData>(),
                         std::make_shared<LessonSuperChallengeSentenceData>()};
    model.grammarChallengeList = {group};
    controller.setTotalChallengeCount();
    // Three plan entries, one writing item and two grammar items make 6. The entry already ticked
    // in W1 counts as well, as this is the total and not what is left.
    EXPECT_EQ(model.totalChallengeCount, 6);
}

TEST_F(LessonProgressTest, AForcedSkipDropsTheChallengeFromTheCurrentWordOnly) {
    model.wordChallengeList = {"CHALLENGE_1", "CHALLENGE_4"};
    model.lessonProgress.insertOrAssign("W1", plan("W1", {{"CHALLENGE_1", false}, {"CHALLENGE_4", false}}));
    model.lessonProgress.insertOrAssign("W2", plan("W2", {{"CHALLENGE_1", false}, {"CHALLENGE_4", false}}));
    setWord("W1", "CHALLENGE_4");
    // The second argument limits the skip to the current word. W2 has the same challenge pending
    // and must keep it.
    controller.onChallengeSkip("CHALLENGE_4", true);
    EXPECT_FALSE(model.lessonProgress.at("W1")->progress.contains("CHALLENGE_4"));
    EXPECT_TRUE(model.lessonProgress.at("W2")->progress.contains("CHALLENGE_4"));
    // The skip renews the total by itself: one entry left in W1 and two in W2.
    EXPECT_EQ(model.totalChallengeCount, 3);
}

TEST_F(LessonProgressTest, SkippingForTheWholeLessonGivesPendingWordsAChallengeTheyLack) {
    // With CHALLENGE_6 skipped, CHALLENGE_3 is the one challenge of this list that W1 does not
    // have yet, so the expected replacement does not depend on chance.
    model.wordChallengeList = {"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_6"};
    model.lessonProgress.insertOrAssign("W1", plan("W1", {{"CHALLENGE_1", false}, {"CHALLENGE_6", false},
                                                          {"CHALLENGE_2", false}}));
    setWord("W1", "CHALLENGE_6");
    controller.onChallengeSkip("CHALLENGE_6", false);
    std::vector<std::string> order;
    for (const auto& [id, done] : model.lessonProgress.at("W1")->progress) order.push_back(id);
    // The replacement takes the place of the skipped challenge in the middle. Appending it at the
    // end would give 1, 2, 3 and fail here.
    EXPECT_EQ(order, (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_2"}));
    EXPECT_EQ(model.wordChallengeList, (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3"}));
}

TEST(NextChallengeChoiceTest, WordsWithNothingPendingAreNeverChosen) {
    LessonProgressMap progress;
    progress.insertOrAssign("DONE", plan("DONE", {{"CHALLENGE_1", true}}));
    progress.insertOrAssign("OPEN", plan("OPEN", {{"CHALLENGE_1", true}, {"CHALLENGE_2", false}}));
    // One pick could land on OPEN by luck, so the choice is repeated under ten seeds.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Shuffle::seedForTests(seed);
        auto chosen = FSMLessonStatePreChallenge::pickWord(progress, false);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->wordID, "OPEN");
        EXPECT_EQ(FSMLessonStatePreChallenge::pickChallenge(*chosen), "CHALLENGE_2");
    }
    // With the last pending entry ticked there is no word left to choose, and the answer is a null
    // pointer, which callers have to expect.
    progress.at("OPEN")->progress.at("CHALLENGE_2") = true;
    EXPECT_EQ(FSMLessonStatePreChallenge::pickWord(progress, false), nullptr);
}

TEST(NextChallengeChoiceTest, PhonicsTakesTheFirstWordWithALowestLevelChallengePending) {
    LessonProgressMap progress;
    // This word comes first in the map, but all it has pending is CHALLENGE_4, so it is passed
    // over for LEVEL0 with its pending CHALLENGE_2. LATER0 loses by coming after LEVEL0.
    progress.insertOrAssign("LEVEL1", plan("LEVEL1", {{"CHALLENGE_1", true}, {"CHALLENGE_4", false}}));
    progress.insertOrAssign("LEVEL0", plan("LEVEL0", {{"CHALLENGE_2", false}, {"CHALLENGE_8", false}}));
    progress.insertOrAssign("LATER0", plan("LATER0", {{"CHALLENGE_3", false}}));
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Shuffle::seedForTests(seed);
        EXPECT_EQ(FSMLessonStatePreChallenge::pickWord(progress, true)->wordID, "LEVEL0");
    }
}

TEST(NextChallengeChoiceTest, RandomChoiceReachesEveryPendingWord) {
    LessonProgressMap progress;
    for (const char* id : {"A", "B", "C"}) progress.insertOrAssign(id, plan(id, {{"CHALLENGE_1", false}}));
    std::map<std::string, int32_t> seen;
    // If the choice is even, 60 picks miss a given one of three words with a chance of (2/3)^60,
    // far below one in a billion.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Shuffle::seedForTests(seed);
        seen[FSMLessonStatePreChallenge::pickWord(progress, false)->wordID] += 1;
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

/*
 * Checks how a lesson's challenges are planned for its words: drawn per level, topped up so that
 * no challenge is left out, and swapped when one is skipped. The planner works on ordered maps of
 * challenge id to a played flag, and a book of positions passed beside them lets a later insert
 * land where an earlier removal left a hole. The level table comes from the app's loaded
 * definitions, so the expected results depend on which ids that table puts in which level. Random
 * draws are seeded first, and the checks hold for whatever order a seed gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/data/DataDefsManager.h"
#include "app/flows/lesson/LessonPlan.h"
#include "app/framework/Shuffle.h"

namespace {

using Levels = LessonPlan::Levels;

const Levels& levels() { return DataDefsManager::instance().lessonChallengeDefs.levelledChallenges; }

// Keeps the map's own order and does not sort, since that order is the order of play and the tests
// compare it exactly.
std::vector<std::string> keys(const ProgressMap& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map) out.push_back(key);
    return out;
}

// Builds a word whose challenges are all unplayed, in the given order. A repeated id would
// collapse into one entry.
std::shared_ptr<LessonProgressDataModel> word(const std::string& id, std::vector<std::string> plan) {
    ProgressMap progress;
    for (const auto& challenge : plan) progress.insertOrAssign(challenge, false);
    return std::make_shared<LessonProgressDataModel>(id, false, progress);
}

bool isIn(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An id in neither list also reports level 0, so levelOf alone can't tell it from a real level 0
// id; isListed makes that difference.
TEST(LessonPlanTest, LevelsAreTheTwoLevelledLists) {
    ASSERT_EQ(levels().size(), 2u);
    EXPECT_EQ(LessonPlan::levelOf(levels(), "CHALLENGE_46"), 0u);
    EXPECT_EQ(LessonPlan::levelOf(levels(), "CHALLENGE_18"), 1u);
    EXPECT_EQ(LessonPlan::levelOf(levels(), "SUPER_CHALLENGE_1"), 0u);
    EXPECT_FALSE(LessonPlan::isListed(levels(), "SUPER_CHALLENGE_1"));
}

struct PlanCase {
    const char* name;
    std::vector<std::string> lessonChallenges;
    // Indexed by level: how many challenges to draw from each. It may be shorter than the number
    // of levels, or empty.
    std::vector<int32_t> counts;
    bool phonics;
    // What each word's plan must hold: per level, which ids may appear and how many.
    std::vector<std::string> level0;
    // The exact number expected, while the list above holds the candidates: two of three ids means
    // a count of 2 beside three names.
    size_t level0Count;
    std::vector<std::string> level1;
    size_t level1Count;
};

class NewProgressDataTest : public ::testing::TestWithParam<PlanCase> {};

// The size is asserted before the loop because the position alone decides which level an entry
// must belong to. With counts {2, 1}, entries 0 and 1 must be level 0 ids and entry 2 a level 1
// id. The set comparison then rules out an id drawn twice.
TEST_P(NewProgressDataTest, DrawsPerLevelAndKeepsLevelOrder) {
    const PlanCase& c = GetParam();
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        Shuffle::seedForTests(seed);
        const auto plan = keys(LessonPlan::newProgressData(levels(), c.lessonChallenges, c.counts, c.phonics));
        ASSERT_EQ(plan.size(), c.level0Count + c.level1Count) << c.name;
        for (size_t i = 0; i < plan.size(); ++i) {
            const bool firstPart = i < c.level0Count;
            EXPECT_TRUE(isIn(firstPart ? c.level0 : c.level1, plan[i])) << c.name << " " << plan[i];
        }
        EXPECT_EQ(std::set<std::string>(plan.begin(), plan.end()).size(), plan.size()) << c.name;
    }
}

// A count is capped by what the lesson offers: {5, 9} against one level 0 id and two level 1 ids
// plans three challenges.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewProgressDataTest,
    ::testing::Values(
        PlanCase{"two of three then one of two",
                 {"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_4", "CHALLENGE_8"},
                 {2, 1}, false, {"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3"}, 2, {"CHALLENGE_4", "CHALLENGE_8"}, 1},
        PlanCase{"a count of zero gives none of the level",
                 {"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_4"}, {0, 1}, false, {}, 0, {"CHALLENGE_4"}, 1},
        PlanCase{"counts above the list keep the whole list",
                 {"CHALLENGE_1", "CHALLENGE_4", "CHALLENGE_8"}, {5, 9}, false, {"CHALLENGE_1"}, 1,
                 {"CHALLENGE_4", "CHALLENGE_8"}, 2},
        PlanCase{"ids outside the lesson are never drawn",
                 {"CHALLENGE_5", "CHALLENGE_6"}, {4, 4}, false, {"CHALLENGE_5"}, 1, {"CHALLENGE_6"}, 1},
        PlanCase{"no counts give an empty plan", {"CHALLENGE_1", "CHALLENGE_4"}, {}, false, {}, 0, {}, 0},
        PlanCase{"a missing level count plays none of that level", {"CHALLENGE_1", "CHALLENGE_4"}, {1}, false,
                 {"CHALLENGE_1"}, 1, {}, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces become
        // underscores. Two case names must still differ after that.
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// The lesson lists 3, 2, 1 on purpose: the plan must open with 1, 2, 3, which shows that the order
// comes from the level table and not from the lesson.
TEST(LessonPlanTest, PhonicsKeepsLevelZeroInTableOrderAndShufflesLevelOne) {
    const std::vector<std::string> lesson{"CHALLENGE_3", "CHALLENGE_2", "CHALLENGE_1", "CHALLENGE_4", "CHALLENGE_8",
                                          "CHALLENGE_13"};
    // Collects the distinct level 1 orders over all seeds. More than one proves shuffling without
    // tying the test to a particular order.
    std::set<std::vector<std::string>> levelOneOrders;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Shuffle::seedForTests(seed);
        const auto plan = keys(LessonPlan::newProgressData(levels(), lesson, {3, 3}, true));
        ASSERT_EQ(plan.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(plan.begin(), plan.begin() + 3),
                  (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3"}));
        levelOneOrders.insert(std::vector<std::string>(plan.begin() + 3, plan.end()));
    }
    EXPECT_GT(levelOneOrders.size(), 1u);
}

// CHALLENGE_8 has a count of 0 and belongs to level 1, so it takes the place of CHALLENGE_4, the
// first level 1 entry of W1. W2 stays as it was, which leaves CHALLENGE_4 still planned once.
TEST(LessonPlanTest, AnIdNoWordDrewReplacesTheFirstEntryOfItsLevel) {
    LessonProgressMap plan;
    plan.insertOrAssign("W1", word("W1", {"CHALLENGE_2", "CHALLENGE_1", "CHALLENGE_4"}));
    plan.insertOrAssign("W2", word("W2", {"CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_4"}));
    const std::vector<std::string> lesson{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_3", "CHALLENGE_4", "CHALLENGE_8"};
    engine::json::OrderedMap<int32_t> counts{{"CHALLENGE_1", 2}, {"CHALLENGE_2", 1}, {"CHALLENGE_3", 1},
                                             {"CHALLENGE_4", 2}, {"CHALLENGE_8", 0}};
    LessonPlanPositions positions;
    LessonPlan::ensureAllChallenges(counts, lesson, levels(), plan, positions);
    // Inserted at the end, then the entry it replaces goes.
    EXPECT_EQ(keys(plan.at("W1")->progress), (std::vector<std::string>{"CHALLENGE_2", "CHALLENGE_1", "CHALLENGE_8"}));
    EXPECT_EQ(keys(plan.at("W2")->progress), (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_3", "CHALLENGE_4"}));
}

// CHALLENGE_4 is a level 1 id and W1 holds only a level 0 entry, so there is nothing to replace
// and the id is not appended either.
TEST(LessonPlanTest, AnIdWithoutAWordOfItsLevelStaysUnplayed) {
    LessonProgressMap plan;
    plan.insertOrAssign("W1", word("W1", {"CHALLENGE_1"}));
    engine::json::OrderedMap<int32_t> counts{{"CHALLENGE_1", 1}, {"CHALLENGE_4", 0}};
    LessonPlanPositions positions;
    LessonPlan::ensureAllChallenges(counts, {"CHALLENGE_1", "CHALLENGE_4"}, levels(), plan, positions);
    EXPECT_EQ(keys(plan.at("W1")->progress), (std::vector<std::string>{"CHALLENGE_1"}));
}

// The replacement ignores levels: CHALLENGE_6 is a level 1 id, yet level 0 ids take its place
// here.
TEST(LessonPlanTest, ASkippedChallengeIsReplacedInItsOwnPlace) {
    LessonProgressMap plan;
    plan.insertOrAssign("W1", word("W1", {"CHALLENGE_1", "CHALLENGE_6", "CHALLENGE_4"}));
    plan.insertOrAssign("W2", word("W2", {"CHALLENGE_6", "CHALLENGE_2", "CHALLENGE_4"}));
    plan.insertOrAssign("W3", word("W3", {"CHALLENGE_2", "CHALLENGE_6"}));
    plan.at("W3")->progress.at("CHALLENGE_6") = true;
    std::vector<std::string> lesson{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_4", "CHALLENGE_6"};
    LessonPlanPositions positions;
    // Each word has a single candidate left, so the expected result does not hang on this seed.
    Shuffle::seedForTests(7);
    LessonPlan::replaceSkippedChallenge("CHALLENGE_6", lesson, plan, positions);

    EXPECT_EQ(lesson, (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_4"}));
    // W1 lacks only CHALLENGE_2; W2 lacks only CHALLENGE_1: each gets it where CHALLENGE_6 was.
    EXPECT_EQ(keys(plan.at("W1")->progress), (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_4"}));
    EXPECT_EQ(keys(plan.at("W2")->progress), (std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_2", "CHALLENGE_4"}));
    // The newcomer starts unplayed.
    EXPECT_FALSE(plan.at("W1")->progress.at("CHALLENGE_2"));
    // A word that had already played it keeps it.
    EXPECT_EQ(keys(plan.at("W3")->progress), (std::vector<std::string>{"CHALLENGE_2", "CHALLENGE_6"}));
}

// Once CHALLENGE_9 leaves the lesson, only CHALLENGE_1 remains and the word already has it. The
// entry is dropped without a substitute, so the planned total falls to 1.
TEST(LessonPlanTest, AWordWithEveryOtherChallengeLosesTheSkippedOne) {
    LessonProgressMap plan;
    plan.insertOrAssign("W1", word("W1", {"CHALLENGE_1", "CHALLENGE_9"}));
    std::vector<std::string> lesson{"CHALLENGE_1", "CHALLENGE_9"};
    LessonPlanPositions positions;
    LessonPlan::replaceSkippedChallenge("CHALLENGE_9", lesson, plan, positions);
    EXPECT_EQ(keys(plan.at("W1")->progress), (std::vector<std::string>{"CHALLENGE_1"}));
    EXPECT_EQ(LessonPlan::plannedChallengeCount(plan), 1);
}

// Removing B leaves a hole at 1, then removing D from A, C leaves one at 2. X takes 2, giving A,
// C, X; Y takes 1, giving A, Y, C, X; with no hole left, Z goes to the end.
TEST(PlanPositionsTest, TheMostRecentHoleIsFilledFirst) {
    ProgressMap map{{"A", false}, {"B", true}, {"C", false}, {"D", false}};
    PlanPositions positions;
    positions.remove(map, "B");
    positions.remove(map, "D");
    positions.insert(map, "X", false);
    positions.insert(map, "Y", false);
    positions.insert(map, "Z", false);
    EXPECT_EQ(keys(map), (std::vector<std::string>{"A", "Y", "C", "X", "Z"}));
    EXPECT_FALSE(map.at("X"));
}

TEST(PlanPositionsTest, AMapChangedBehindItsBackStartsAFreshBook) {
    ProgressMap map{{"A", false}, {"B", false}};
    PlanPositions positions;
    positions.remove(map, "A");
    // This insert bypasses the positions book, so the hole left by A at 0 no longer counts and D
    // is appended instead of going first.
    map.insertOrAssign("C", true);
    positions.insert(map, "D", false);
    EXPECT_EQ(keys(map), (std::vector<std::string>{"B", "C", "D"}));
}

}  // namespace

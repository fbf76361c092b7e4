/*
 * Checks how a lesson's attempts turn into accuracies. tracking() builds a map with a record for
 * each of six challenge types, and LessonAccuracy::compute reads it, writes each record's own
 * accuracy back into it and returns the lesson's average, the records to upload and the top
 * strength. The map must therefore be a variable that the test can look at again afterwards. The
 * expected values depend on the order of the rounding steps, so they are given as whole numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/flows/lesson/LessonAccuracy.h"

namespace {

// One row of input: right answers out of all attempts, plus the scores given for some of them. The
// number of scores may differ from the number of attempts.
struct Counts {
    std::string type;
    int32_t correct;
    int32_t overall;
    std::vector<int32_t> scores;
};

ChallengeTrackingMap tracking(const std::vector<Counts>& rows) {
    ChallengeTrackingMap map;
    // Every type gets a record first, in this order, so types without attempts are present with
    // zeros, as compute has to expect. The order also settles ties for the top strength.
    for (const char* type : {"CHALLENGE_VOCABULARY", "CHALLENGE_SPELLING", "CHALLENGE_LISTENING", "CHALLENGE_WRITING",
                             "CHALLENGE_SPEAKING", "CHALLENGE_READING"}) {
        map.insertOrAssign(type, std::make_shared<LessonChallengeTrackingDataModel>(type));
    }
    for (const auto& row : rows) {
        // The record is shared with the map, so the changes land there. The wrong attempts follow
        // from the other two counts: 8 right out of 15 leaves 7.
        auto& record = *map.at(row.type);
        record.correctAttempts = row.correct;
        record.incorrectAttempts = row.overall - row.correct;
        record.overallAttempts = row.overall;
        record.scores = row.scores;
    }
    return map;
}

struct AccuracyCase {
    // Shown when a case fails, since the generated test names carry just the index.
    const char* name;
    std::vector<Counts> rows;
    int32_t lessonAccuracy;
};

class LessonAccuracyCases : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(LessonAccuracyCases, AveragesThePerTypeValues) {
    auto map = tracking(GetParam().rows);
    EXPECT_EQ(LessonAccuracy::compute(map).lessonAccuracy, GetParam().lessonAccuracy) << GetParam().name;
}

// Each type is rounded to hundredths before averaging, and types without attempts are left out:
// 3/4 gives 75, 2/3 gives 67, and (75 + 67) / 2 = 71. Scores count as well: three of 100 over
// three attempts give 300 / 3 / 100 = 1, so spelling adds 100 without a right answer, and with 50
// for vocabulary the result is 75. Speaking is different: its scores of 90 are ignored here and
// 8/15 counts as 53.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonAccuracyCases,
    ::testing::Values(
        AccuracyCase{"vocabulary 3/4 and listening 2/3 give 71",
                     {{"CHALLENGE_VOCABULARY", 3, 4, {}}, {"CHALLENGE_LISTENING", 2, 3, {}}}, 71},
        AccuracyCase{"scores of 100 count as full marks", 
                     {{"CHALLENGE_VOCABULARY", 1, 2, {}}, {"CHALLENGE_SPELLING", 0, 3, {100, 100, 100}}}, 75},
        AccuracyCase{"a half rounds to the even neighbour: 58.5 gives 58",
                     {{"CHALLENGE_VOCABULARY", 2, 3, {}}, {"CHALLENGE_LISTENING", 1, 2, {}}}, 58},
        AccuracyCase{"speaking adds its right answers as whole hundredths: 8/15 adds 53",
                     {{"CHALLENGE_SPEAKING", 8, 15, {90, 90, 90}}}, 53},
        AccuracyCase{"writing too: 7/12 (0.58) adds 58", {{"CHALLENGE_WRITING", 7, 12, {}}}, 58},
        AccuracyCase{"no attempts give 0", {}, 0},
        AccuracyCase{"a perfect lesson gives 100", {{"CHALLENGE_VOCABULARY", 6, 6, {}}}, 100}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LessonAccuracyTest, RecordsGetTheirOwnAccuracyAndOnlyAttemptedOnesAreUploaded) {
    auto map = tracking({{"CHALLENGE_SPEAKING", 8, 15, {80, 80, 80}}, {"CHALLENGE_LISTENING", 2, 3, {}}});
    // A leftover value on a type without attempts, which compute has to reset to 0 while keeping
    // the record out of the upload.
    map.at("CHALLENGE_VOCABULARY")->accuracy = 55;
    const auto result = LessonAccuracy::compute(map);
    // Its uploaded accuracy comes from the scores: 240 / 15 / 100 = 0.16.
    EXPECT_EQ(map.at("CHALLENGE_SPEAKING")->accuracy, 16);
    EXPECT_EQ(map.at("CHALLENGE_LISTENING")->accuracy, 67);
    EXPECT_EQ(map.at("CHALLENGE_VOCABULARY")->accuracy, 0);
    ASSERT_EQ(result.upload.size(), 2u);
    EXPECT_TRUE(result.upload.contains("CHALLENGE_SPEAKING"));
    EXPECT_TRUE(result.upload.contains("CHALLENGE_LISTENING"));
    // (53 + 67) / 2 = 60.
    EXPECT_EQ(result.lessonAccuracy, 60);
}

TEST(LessonAccuracyTest, TheTopStrengthNeedsThreeScoresAndTheEarlierTypeWinsATie) {
    // Vocabulary is perfect but has no scores, and spelling has just two, so neither qualifies.
    // Listening and writing both average 270 / 3 = 90, and listening comes first in the map.
    auto map = tracking({{"CHALLENGE_VOCABULARY", 4, 4, {}},
                         {"CHALLENGE_SPELLING", 0, 2, {100, 100}},
                         {"CHALLENGE_LISTENING", 0, 3, {90, 90, 90}},
                         {"CHALLENGE_WRITING", 0, 3, {90, 90, 90}}});
    const auto result = LessonAccuracy::compute(map);
    EXPECT_EQ(result.topStrength, "CHALLENGE_LISTENING");
    EXPECT_EQ(result.topStrengthAccuracy, 90);

    // With no type that has enough scores the strength is an empty string.
    auto none = tracking({{"CHALLENGE_VOCABULARY", 4, 4, {}}});
    EXPECT_EQ(LessonAccuracy::compute(none).topStrength, "");
}

TEST(LessonAccuracyTest, TwoDecimalsRoundAHalfAwayFromZero) {
    EXPECT_FLOAT_EQ(LessonAccuracy::roundToTwoDecimals(2.0f / 3.0f), 0.67f);
    // 0.125 is exact in binary, so this is a true tie: away from zero gives 0.13, while rounding
    // to even would give 0.12.
    EXPECT_FLOAT_EQ(LessonAccuracy::roundToTwoDecimals(0.125f), 0.13f);
    EXPECT_FLOAT_EQ(LessonAccuracy::roundToTwoDecimals(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(LessonAccuracy::roundToTwoDecimals(8.0f / 15.0f), 0.53f);
    EXPECT_EQ(LessonAccuracy::roundHalfToEven(58.5), 58);
    // Together with 58.5 this shows the rule: both results are even, one reached by rounding down
    // and the other by rounding up.
    EXPECT_EQ(LessonAccuracy::roundHalfToEven(59.5), 60);
}

}  // namespace

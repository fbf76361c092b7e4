// Reading the learner's own records so that a value that does not fit costs only itself: one pass
// that mends each such value where it stands and notes it by its path.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::ReadMend;
using engine::json::Reader;

struct MendCase {
    // Becomes part of the test's name through the generator at the end of the list, so it must be
    // unique and made of letters and digits.
    const char* name;
    std::string text;
    // Runs on the record after the read is known to have succeeded.
    std::function<void(const Document&)> check;
    // Each mend as path and outcome, in document order.
    std::vector<std::pair<std::string, std::string>> mends;
};

class MendingRead : public ::testing::TestWithParam<MendCase> {};

// Reads the text with mending, lets the case check the record, then compares the mends noted on
// the way.
TEST_P(MendingRead, MendsWhatDoesNotFitAndReadsTheRest) {
    const MendCase& c = GetParam();
    std::vector<ReadMend> mends;
    auto read = Reader::readMending<Document>(c.text, mends);
    // Both the check and the loop over the mends need a finished read, so a refusal ends the test
    // here with its message.
    ASSERT_TRUE(read.ok()) << read.error().message;
    c.check(*read);
    std::vector<std::pair<std::string, std::string>> noted;
    for (const ReadMend& mend : mends) noted.emplace_back(mend.path, mend.outcome);
    // Whole lists are compared, so a missing mend, an extra one or two in the wrong order fails
    // the case.
    EXPECT_EQ(noted, c.mends);
    // A strict read still refuses the same text.
    EXPECT_FALSE(engine::json::fromJson<Document>(c.text).ok());
}

// These match the reader's outcome texts word for word, so a change of wording there has to be
// made here too.
const std::string kept = "the field keeps its default";
const std::string leftOut = "the element is left out";

INSTANTIATE_TEST_SUITE_P(
    Values, MendingRead,
    ::testing::Values(
        MendCase{"AWholeNumberWithAFractionPart", R"({"profile":{"lastActive":7.0},"lastUpdate":9})",
                 [](const Document& d) { EXPECT_EQ(d.profile->lastActive, 7); },
                 {{"$.profile.lastActive", "it reads as 7"}}},
        MendCase{"StampsPastEitherEndOfTheRange", R"({"profile":{"lastActive":2147483648},"lastUpdate":-3000000000})",
                 [](const Document& d) {
                     // 2147483648 is one past the top and comes back as 2147483647; -3000000000 is
                     // raised to the bottom, -2147483648. The value is held at the nearer end, not
                     // wrapped round.
                     EXPECT_EQ(d.profile->lastActive, std::numeric_limits<int32_t>::max());
                     EXPECT_EQ(d.lastUpdate, std::numeric_limits<int32_t>::min());
                 },
                 {{"$.profile.lastActive", "it reads as 2147483647"}, {"$.lastUpdate", "it reads as -2147483648"}}},
        MendCase{"AFractionKeepsTheFieldsOwnDefault", R"({"lastUpdate":1.5,"profile":{"lastActive":3}})",
                 [](const Document& d) {
                     // 7.0 above is taken as 7, but 1.5 is no whole number and is not rounded: the
                     // field stays at 0, and the member after it is still read.
                     EXPECT_EQ(d.lastUpdate, 0);
                     EXPECT_EQ(d.profile->lastActive, 3);
                 },
                 {{"$.lastUpdate", kept}}},
        // The constructor's values, not the type's empty ones: true, the three sets, a profile.
        MendCase{"WrongKindsKeepTheConstructorsValues",
                 R"({"profile":{"audioSFX":"no","contentSets":"MFL","lastName":"Lee","isStudent":[1]}})",
                 [](const Document& d) {
                     EXPECT_TRUE(d.profile->audioSFX);
                     EXPECT_EQ(d.profile->contentSets, (std::vector<std::string>{"MFL", "EAL", "ENG"}));
                     // The default is an optional that holds false, which differs from an empty
                     // one; a mend that reset the field would fail here.
                     EXPECT_EQ(d.profile->isStudent, std::optional<bool>(false));
                     EXPECT_EQ(d.profile->lastName, "Lee");
                 },
                 {{"$.profile.audioSFX", kept}, {"$.profile.contentSets", kept}, {"$.profile.isStudent", kept}}},
        MendCase{"ARecordOfTheWrongKind", R"({"profile":5,"gameData":{"targetScore":7}})",
                 [](const Document& d) {
                     // The misfit must leave the constructor's profile in place instead of a null
                     // pointer. The assertion returns from this lambda before the next line could
                     // follow a null.
                     ASSERT_NE(d.profile, nullptr);
                     EXPECT_EQ(d.profile->sourceLanguage, "ENG");
                     EXPECT_EQ(d.gameData.targetScore, 7);
                 },
                 {{"$.profile", kept}}},
        MendCase{"ListItemsThatDoNotFitAreLeftOutInOrder", R"({"gameData":{"excludeGames":[1,"x",3,4.0,null,6]}})",
                 [](const Document& d) { EXPECT_EQ(d.gameData.excludeGames, (std::vector<int32_t>{1, 3, 4, 6})); },
                 {{"$.gameData.excludeGames[1]", leftOut},
                  {"$.gameData.excludeGames[3]", "it reads as 4"},
                  {"$.gameData.excludeGames[4]", leftOut}}},
        MendCase{"AFieldInAListItemKeepsTheItem", R"({"gameData":{"xpRewardThresholds":[{"xpReward":1},{"xpReward":"x","highScoreLevel":2}]}})",
                 [](const Document& d) {
                     // A misfit inside an item costs its field, not the item: both thresholds
                     // stay, and the level after the bad reward is read. Compare the list of
                     // numbers above, where the item itself does not fit and is dropped.
                     ASSERT_EQ(d.gameData.xpRewardThresholds.size(), 2u);
                     EXPECT_EQ(d.gameData.xpRewardThresholds[1].xpReward, 0);
                     EXPECT_EQ(d.gameData.xpRewardThresholds[1].highScoreLevel, 2);
                 },
                 {{"$.gameData.xpRewardThresholds[1].xpReward", kept}}},
        MendCase{"MapEntriesThatDoNotFitAreLeftOut", R"({"journeys":{"a":{"xpScore":1},"b":7,"c":{"xpScore":2}}})",
                 [](const Document& d) {
                     // Gathered in map order, so the keys show both that "b" is gone and that "a"
                     // and "c" keep their order.
                     std::vector<std::string> keys;
                     for (const auto& [key, journey] : d.journeys) keys.push_back(key);
                     EXPECT_EQ(keys, (std::vector<std::string>{"a", "c"}));
                     EXPECT_EQ(d.journeys.at("c").xpScore, 2);
                 },
                 {{R"($.journeys["b"])", "the entry is left out"}}},
        MendCase{"ARepeatedMemberKeepsTheValueThatFits", R"({"lastUpdate":"x","lastUpdate":5,"profile":{"lastActive":4,"lastActive":"y"}})",
                 [](const Document& d) {
                     // The misfit comes first here and second in the profile. A later 5 still
                     // replaces the default, and a later "y" does not undo the 4 already read;
                     // both misfits are noted.
                     EXPECT_EQ(d.lastUpdate, 5);
                     EXPECT_EQ(d.profile->lastActive, 4);
                 },
                 {{"$.lastUpdate", kept}, {"$.profile.lastActive", kept}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a list of 20000 items that all need mending, to show that the number of mends does not
// stop the read or lose items.
TEST(MendingRead, EveryValueOfAHostileListIsMendedInTheOneRead) {
    std::string text = R"({"gameData":{"xpRewardThresholds":[)";
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        // Item 0 becomes {"xpReward":0.0,"highScoreLevel":"x"} and item 1 {"xpReward":1.0}; both
        // branches close the item's brace.
        if (i) text += ",";
        // Every reward with a fraction part, every third level of the wrong kind.
        text += R"({"xpReward":)" + std::to_string(i) + ".0" + (i % 3 == 0 ? R"(,"highScoreLevel":"x"})" : "}");
    }
    text += "]}}";
    std::vector<ReadMend> mends;
    auto read = Reader::readMending<Document>(text, mends);
    ASSERT_TRUE(read.ok()) << read.error().message;
    ASSERT_EQ(read->gameData.xpRewardThresholds.size(), static_cast<size_t>(count));
    EXPECT_EQ(read->gameData.xpRewardThresholds.back().xpReward, count - 1);
    // One mend per reward, plus one per index divisible by three, rounded up because index 0
    // counts: 20000 + 20002 / 3 = 20000 + 6667 = 26667.
    EXPECT_EQ(mends.size(), static_cast<size_t>(count + (count + 2) / 3));
    // 19999 leaves 1 when divided by 3, so the last item has no level and its reward is the last
    // mend.
    EXPECT_EQ(mends.back().path, "$.gameData.xpRewardThresholds[19999].xpReward");
}

TEST(MendingRead, TextThatIsNoRecordStaysAnError) {
    // Mending covers values, not broken text or a document that is no object. The last text has
    // both a fraction that could be mended and a missing brace, and the missing brace decides.
    for (const std::string text : {R"({"profile":)", "[1,2]", "7", R"({"lastUpdate":1.5)"}) {
        SCOPED_TRACE(text);
        std::vector<ReadMend> mends;
        EXPECT_FALSE(Reader::readMending<Document>(text, mends).ok());
    }
    // The other side of the rule: a text that fits is read with nothing noted.
    std::vector<ReadMend> mends;
    auto clean = Reader::readMending<Document>(R"({"lastUpdate":3})", mends);
    ASSERT_TRUE(clean.ok());
    EXPECT_EQ(clean->lastUpdate, 3);
    EXPECT_TRUE(mends.empty());
}

}  // namespace
}  // namespace jsontest

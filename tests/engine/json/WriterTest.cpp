#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::toJson;

struct TextCase {
    std::string text;
    std::string written;
};

class WriterText : public testing::TestWithParam<TextCase> {};

TEST_P(WriterText, IsPureAsciiWithUpperCaseEscapes) {
    EXPECT_EQ(toJson(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, WriterText,
    testing::Values(TextCase{"plain", "\"plain\""}, TextCase{"caf\xC3\xA9", "\"caf\\u00E9\""},
                    TextCase{"a\nb", "\"a\\nb\""}, TextCase{"http://x/y", "\"http://x/y\""},
                    TextCase{"q\"b\\", "\"q\\\"b\\\\\""}, TextCase{"\b\t\f\r", "\"\\b\\t\\f\\r\""},
                    TextCase{std::string("\x01\x1F\x7F", 3), "\"\\u0001\\u001F\\u007F\""},
                    TextCase{std::string("\0", 1), "\"\\u0000\""},
                    TextCase{"\xD9\x85\xD8\xB1", "\"\\u0645\\u0631\""},            // Arabic
                    TextCase{"\xE4\xBD\xA0", "\"\\u4F60\""},                        // CJK
                    TextCase{"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},             // astral: a surrogate pair
                    TextCase{"\xEF\xBF\xBF", "\"\\uFFFF\""},
                    // Malformed UTF-8 cannot be carried over; each bad byte becomes U+FFFD.
                    TextCase{"a\xFF" "b", "\"a\\uFFFDb\""}, TextCase{"\xC3", "\"\\uFFFD\""},
                    TextCase{"\xED\xA0\x80", "\"\\uFFFD\\uFFFD\\uFFFD\""},          // encoded surrogate
                    TextCase{"\xC0\xAF", "\"\\uFFFD\\uFFFD\""}));                   // overlong

struct DoubleCase {
    double value;
    std::string written;
};

class WriterDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(WriterDouble, UsesGeneralFormatWithPointZeroForWholeValues) {
    EXPECT_EQ(toJson(GetParam().value), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Doubles, WriterDouble,
    testing::Values(DoubleCase{3, "3.0"}, DoubleCase{0, "0.0"}, DoubleCase{0.5, "0.5"}, DoubleCase{-2, "-2.0"},
                    DoubleCase{-0.0, "-0.0"}, DoubleCase{0.1, "0.1"}, DoubleCase{2.0 / 3.0, "0.6666666666666666"},
                    DoubleCase{123456.789, "123456.789"}, DoubleCase{1e14, "100000000000000.0"},
                    DoubleCase{1e15, "1E+15"}, DoubleCase{1.5e300, "1.5E+300"}, DoubleCase{0.0001, "0.0001"},
                    DoubleCase{0.00001, "1E-05"}, DoubleCase{-2.5e-7, "-2.5E-07"},
                    DoubleCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                    // Not representable in JSON; a document that does not read back would be lost whole.
                    DoubleCase{std::nan(""), "0.0"}, DoubleCase{std::numeric_limits<double>::infinity(), "0.0"}));

TEST(Writer, DoublesReadBackToTheSameValue) {
    for (double value : {0.1, 1.0 / 3.0, 12345.6789e-12, 9.87654321e21, 5e-324, 0.30000000000000004}) {
        auto read = engine::json::fromJson<double>(toJson(value));
        ASSERT_TRUE(read.ok()) << toJson(value);
        EXPECT_EQ(*read, value) << toJson(value);
    }
}

TEST(Writer, FloatsUseTheirOwnShortestDigits) {
    EXPECT_EQ(toJson(0.1f), "0.1");
    EXPECT_EQ(toJson(3.0f), "3.0");
    EXPECT_EQ(toJson(0.75f), "0.75");
    EXPECT_EQ(toJson(1234567.0f), "1234567.0");
    EXPECT_EQ(toJson(1e7f), "1E+07");
}

TEST(Writer, IntegersAndBooleans) {
    EXPECT_EQ(toJson(int32_t{-42}), "-42");
    EXPECT_EQ(toJson(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(toJson(int64_t{9007199254740993}), "9007199254740993");
    EXPECT_EQ(toJson(true), "true");
    EXPECT_EQ(toJson(false), "false");
}

TEST(Writer, RecordHasEveryFieldInDeclarationOrderOnOneLine) {
    Profile profile;
    profile.isStudent.reset();
    EXPECT_EQ(toJson(profile),
              R"({"userID":null,"lastName":"","sourceLanguage":"ENG","lastActive":0,"audioSFX":true,)"
              R"("isStudent":null,"contentSets":["MFL","EAL","ENG"]})");
}

TEST(Writer, UnsetReferencesAreNullAndEmptyContainersAreEmpty) {
    Document document;
    document.profile = nullptr;
    EXPECT_EQ(toJson(document),
              R"({"profile":null,"journeys":{},"challengeData":null,)"
              R"("gameData":{"excludeGames":[],"xpRewardThresholds":[],"targetScore":50000},)"
              R"("shared":[],"nested":{},"extra":null,"lastUpdate":0})");
}

TEST(Writer, MapsKeepInsertionOrder) {
    OrderedMap<int32_t> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    map["zeta"] = 4;  // an existing key keeps its place
    EXPECT_EQ(toJson(map), R"({"zeta":4,"alpha":2,"mid":3})");
    map.erase("alpha");
    map["alpha"] = 5;
    EXPECT_EQ(toJson(map), R"({"zeta":4,"mid":3,"alpha":5})");
}

TEST(Writer, BaseFieldWritesTheMembersOfTheRecordItHolds) {
    auto graded = std::make_shared<GradedAssessment>();
    graded->assessmentID = "A1";
    graded->accuracy = 75;
    graded->disciplines = {"reading"};
    AssessmentWrapper wrapper;
    wrapper.data = graded;
    wrapper.items = {std::make_shared<Assessment>(), graded};
    EXPECT_EQ(toJson(wrapper),
              R"({"data":{"assessmentID":"A1","accuracy":75.0,"disciplines":["reading"]},)"
              R"("items":[{"assessmentID":""},{"assessmentID":"A1","accuracy":75.0,"disciplines":["reading"]}]})");
    const Assessment& base = *graded;
    EXPECT_EQ(toJson(base), R"({"assessmentID":"A1","accuracy":75.0,"disciplines":["reading"]})");
}

// The writer gathers its text in pieces; texts and lists far longer than one piece come out whole,
// with escapes and numbers on both sides of and across the boundaries between pieces.
TEST(Writer, LongTextsAndListsAreWrittenWhole) {
    for (size_t length : {size_t{4090}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{9000}, size_t{70000}}) {
        std::string text(length, 'a');
        std::string written = "\"" + text + "\"";
        for (size_t at = 0; at < length; at += 997) {
            text[at] = '"';
            written.replace(at + 1 + at / 997, 1, "\\\"");  // each earlier escape is one longer
        }
        EXPECT_EQ(toJson(text), written) << length;
        EXPECT_EQ(toJson(std::vector<std::string>{text, "\xC3\xA9"}), "[" + written + ",\"\\u00E9\"]") << length;
    }
    std::vector<Threshold> thresholds;
    std::string written = "[";
    for (int32_t i = 0; i < 3000; ++i) {
        thresholds.push_back({i, -i * 7});
        written += (i == 0 ? "{\"highScoreLevel\":" : ",{\"highScoreLevel\":") + std::to_string(i) +
                   ",\"xpReward\":" + std::to_string(-i * 7) + "}";
    }
    EXPECT_EQ(toJson(thresholds), written + "]");
}

TEST(Writer, KeysAreEscapedLikeText) {
    OrderedMap<bool> map;
    map["\xC3\xA9t\xC3\xA9"] = true;
    EXPECT_EQ(toJson(map), R"({"\u00E9t\u00E9":true})");
}

}  // namespace
}  // namespace jsontest

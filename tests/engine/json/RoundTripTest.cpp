/*
 * Writes records to JSON text and reads them back, comparing texts so that one check covers the
 * whole document. filledDocument supplies a record with awkward values for two of the tests;
 * another starts from text already in written form. The RawJson tests check that a value without a
 * record type is normalised when read and then written out as it stands.
 */
#include <gtest/gtest.h>

#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

Document filledDocument() {
    Document document;
    document.profile->userID = "u-1";
    // The literal is split after \xAD because a hex escape takes in all hex digits that follow,
    // and the e of the next letters is one.
    document.profile->lastName = "O'Br\xC3\xAD" "en \xF0\x9F\x98\x80";
    document.profile->isStudent.reset();
    document.profile->contentSets = {};
    Journey journey;
    journey.journeyID = "u-1_ENG_FRE";
    // The sum is not exactly 0.3, so it reads back equal only if enough digits are written.
    journey.progress = 0.1 + 0.2;
    journey.xpScore = -5;
    // C2 goes in before C1 so that sorting the keys would change the text.
    journey.stars["C2"] = 3;
    journey.stars["C1"] = 1;
    document.journeys["ENG_FRE"] = journey;
    // The map holds its own copy of the first journey, so this change affects only the second.
    journey.progress = 2;
    document.journeys["ENG_ARA"] = journey;
    document.challengeData = std::vector<std::string>{"CHALLENGE_1", "a/b\t\"c\""};
    document.gameData.xpRewardThresholds = {{100, 5}, {200, 10}};
    document.shared = {std::make_shared<Threshold>(Threshold{1, 2}), nullptr};
    document.nested["outer"]["inner"] = {1, 2, 3};
    // Indexing alone adds the key, with an empty map as its value.
    document.nested["empty"];
    document.extra = *engine::json::RawJson::parse(R"({"k":[1,2.5,"\u00e9",null,true,{}]})");
    document.lastUpdate = 1700000000;
    return document;
}

TEST(RoundTrip, NestedDocumentReadsBackToTheSameText) {
    const std::string written = toJson(filledDocument());
    auto read = fromJson<Document>(written);
    ASSERT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    EXPECT_EQ(toJson(*read), written);
    EXPECT_EQ(read->journeys.at("ENG_FRE").progress, 0.1 + 0.2);
    EXPECT_EQ(read->profile->lastName, "O'Br\xC3\xAD" "en \xF0\x9F\x98\x80");
    EXPECT_EQ(read->shared[1], nullptr);
}

TEST(RoundTrip, WrittenTextIsOneLineOfPrintableAscii) {
    const std::string written = toJson(filledDocument());
    // The range runs from space to tilde, so line breaks, tabs and raw UTF-8 bytes must all have
    // been escaped.
    for (char c : written) {
        ASSERT_GE(static_cast<unsigned char>(c), 0x20) << written;
        ASSERT_LE(static_cast<unsigned char>(c), 0x7E) << written;
    }
    // The emoji lies beyond U+FFFF, so it takes two escapes, a surrogate pair.
    EXPECT_NE(written.find(R"("lastName":"O'Br\u00EDen \uD83D\uDE00")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("progress":2.0)"), std::string::npos);
    EXPECT_NE(written.find(R"("isStudent":null)"), std::string::npos);
}

// The text must already follow the writer's habits: record members in field order, upper-case hex
// digits, a bare slash and exponents such as E+20.
TEST(RoundTrip, ADocumentInWrittenFormIsWrittenBackIdentically) {
    const std::string text =
        R"({"profile":{"userID":null,"lastName":"\u00C9\n/","sourceLanguage":"FRE","lastActive":-1,"audioSFX":false,)"
        R"("isStudent":true,"contentSets":["EAL"]},"journeys":{"B":{"journeyID":"","progress":0.5,"xpScore":0,)"
        R"("stars":{"y":1,"x":2}},"A":{"journeyID":"j","progress":1E+20,"xpScore":7,"stars":{}}},"challengeData":[],)"
        R"("gameData":{"excludeGames":[3,1],"xpRewardThresholds":[],"targetScore":0},"shared":[null,)"
        R"({"highScoreLevel":1,"xpReward":2}],"nested":{"n":{"m":[]}},"extra":[{"z":1,"a":{"q":null}},"\uD83D\uDE00"],)"
        R"("lastUpdate":2})";
    auto read = fromJson<Document>(text);
    ASSERT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    EXPECT_EQ(toJson(*read), text);
}

TEST(RawJson, KeepsAnUnmodelledValueThroughReadAndWrite) {
    auto read = fromJson<Document>(R"({"extra":{"b":[1, -2.50, "\u00e9\/", null, true], "a":{"z":{}, "y":[]}}})");
    ASSERT_TRUE(read.ok());
    // Spaces, the trailing zero of -2.50 and the escaped slash disappear, while member order and
    // the integer form of 1 stay.
    EXPECT_EQ(read->extra.text(), R"({"b":[1,-2.5,"\u00E9/",null,true],"a":{"z":{},"y":[]}})");
    EXPECT_NE(toJson(*read).find(R"("extra":{"b":[1,-2.5,"\u00E9/",null,true],"a":{"z":{},"y":[]}})"),
              std::string::npos);
}

TEST(RawJson, ParseNormalisesAndRefusesMalformedText) {
    auto parsed = engine::json::RawJson::parse(" [ 1 , 2 ] ");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->text(), "[1,2]");
    EXPECT_TRUE(engine::json::RawJson::parse("null")->isNull());
    EXPECT_TRUE(engine::json::RawJson().isNull());
    EXPECT_FALSE(engine::json::RawJson::parse("[1,").ok());
}

TEST(RawJson, AbsentMemberStaysNull) {
    auto read = fromJson<Document>("{}");
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read->extra.isNull());
    // An empty raw value is still written, as null, and not left out.
    EXPECT_NE(toJson(*read).find(R"("extra":null)"), std::string::npos);
}

}  // namespace
}  // namespace jsontest

/*
 * Checks that Reader::read and Reader::readStepwise come to the same outcome on the same text. The
 * helper template runs both into one type and compares the verdicts first, then the written JSON
 * of the two values or the message and path of the two errors. The tests feed it lists of texts,
 * fitting and broken ones mixed, for records, numbers, lists, maps, texts and nested records. No
 * text has its expected outcome stated, so a mistake both readings share would pass here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::Reader;

// A document is read straight from its text where it fits its records, and by the record builder's
// events otherwise; either way the outcome must be the builder's own.
template <class T>
void expectReadAsStepwise(const std::string& text) {
    const auto read = Reader::read<T>(text);
    const auto stepwise = Reader::readStepwise<T>(text);
    // A failed assertion returns from this helper alone, so the calling loop goes on to its next
    // text. Stopping here keeps the lines below from taking a value out of a failed read.
    ASSERT_EQ(read.ok(), stepwise.ok()) << text;
    if (read.ok()) {
        // The written text stands in for the value: member order and the sign of a zero show in
        // it, though == on two doubles would miss the latter.
        EXPECT_EQ(engine::json::toJson(*read), engine::json::toJson(*stepwise)) << text;
    } else {
        EXPECT_EQ(read.error().message, stepwise.error().message) << text;
        EXPECT_EQ(read.error().path, stepwise.error().path) << text;
    }
}

TEST(DirectRead, RecordsReadAsTheBuilderReadsThem) {
    // Balanced, 70 arrays deep; placed under an unknown member with "lastUpdate" after it, so the
    // reading has to find the matching end to reach the known field.
    const std::string deepUnknown = std::string(70, '[') + std::string(70, ']');
    // The element type is spelled out because literals and a joined std::string share the list.
    // Adjacent raw literals without a comma make one text. 4294967296 is 2^32: cut to 32 bits it
    // would turn into 0 without an error.
    for (const std::string& text : std::vector<std::string>{
             R"({"profile":{"userID":"u1","lastName":"Brown","lastActive":3,"audioSFX":false,"isStudent":null,)"
             R"("contentSets":["A"]},"journeys":{"j1":{"journeyID":"j1","progress":0.5,"xpScore":7,"stars":{"a":1,"b":2}},)"
             R"("j2":{"journeyID":"j2"}},"challengeData":["C1","C2"],"gameData":{"excludeGames":[1,2],)"
             R"("xpRewardThresholds":[{"highScoreLevel":1,"xpReward":2}],"targetScore":9},"shared":[{"xpReward":4},null],)"
             R"("nested":{"x":{"y":[1,2,3]}},"lastUpdate":12})",
             // Members out of order, repeated, unknown at every depth, and null for each kind of field.
             R"({"lastUpdate":1,"gameData":{"targetScore":2,"unknown":{"a":[1,{"b":null}]}},"lastUpdate":3,)"
             R"("journeys":{"j":{"xpScore":1},"j":{"progress":2}},"profile":null,"challengeData":null,"shared":null})",
             R"({"profile":{},"journeys":{},"gameData":{"excludeGames":[],"xpRewardThresholds":null},"nested":null})",
             R"({"profile":{"contentSets":null,"lastName":null,"isStudent":true}})",
             // Escapes in names and texts, a byte order mark, whitespace everywhere.
             "\xEF\xBB\xBF {\n \"prof\\u0069le\" : { \"lastName\" : \"O\\\"Neil \\u00e9\\ud83d\\ude00\" } ,\t\"lastUpdate\":5 }\r\n",
             // A raw member, deep unknown nesting, values that do not fit, text that is no JSON.
             R"({"extra":{"kept":[1,2]},"lastUpdate":2})", R"({"unknown":)" + deepUnknown + R"(,"lastUpdate":4})",
             R"({"lastUpdate":2.5})", R"({"lastUpdate":4294967296})", R"({"lastUpdate":null})",
             R"({"profile":{"audioSFX":"yes"}})", R"({"gameData":{"excludeGames":[1,"2"]}})",
             R"({"journeys":{"j":{"stars":{"a":true}}}})", R"({"lastUpdate":1)", R"({"lastUpdate":1}x)",
             R"({"lastUpdate":1,})", R"({"lastUpdate" 1})", "{\"profile\":{\"lastName\":\"a\x01\"}}", "null", "[]", ""}) {
        expectReadAsStepwise<Document>(text);
    }
}

TEST(DirectRead, NumbersAndOtherDocumentsReadAsTheBuilderReadsThem) {
    // The first text holds the lowest 32-bit and 64-bit signed values; 2147483648 and
    // 9223372036854775808 lie one past the highest. 1e38 fits a float and 1e39 does not, while
    // 1e400 and 1e-400 lie past a double's range at either end.
    for (const std::string& text : std::vector<std::string>{R"({"whole":-2147483648,"big":-9223372036854775808,"single":1e38,"wide":-0.0,"flag":true,"text":""})",
                                   R"({"whole":2147483648})", R"({"big":9223372036854775808})", R"({"single":1e39})",
                                   R"({"wide":18446744073709551615,"single":3})", R"({"wide":1e400})", R"({"wide":1e-400})",
                                   R"({"flag":null})", R"({"text":5})"}) {
        expectReadAsStepwise<Numbers>(text);
    }
    // Read with items held by value and by shared pointer, as a null item can become an empty
    // pointer in the second form only.
    for (const std::string& text : std::vector<std::string>{R"([{"highScoreLevel":1},{"xpReward":2},{}])", R"([null])", "null", "[1]"}) {
        expectReadAsStepwise<std::vector<Threshold>>(text);
        expectReadAsStepwise<std::vector<std::shared_ptr<Threshold>>>(text);
    }
    for (const std::string& text : std::vector<std::string>{R"({"a":1,"b":2,"a":3})", R"({"a":null})", "null", "{}"}) {
        expectReadAsStepwise<OrderedMap<int32_t>>(text);
        expectReadAsStepwise<std::shared_ptr<OrderedMap<int32_t>>>(text);
    }
    for (const std::string& text : std::vector<std::string>{R"("text")", "null", "3"}) {
        expectReadAsStepwise<std::string>(text);
        expectReadAsStepwise<std::optional<std::string>>(text);
    }
    // std::vector<bool> packs its items and hands out proxies instead of bool references, so a
    // reader cannot fill an item in place as in other vectors.
    expectReadAsStepwise<std::vector<bool>>("[true,false,true]");
    expectReadAsStepwise<std::vector<bool>>("[true,0]");
    expectReadAsStepwise<AssessmentWrapper>(R"({"data":{"assessmentID":"a"},"items":[{"assessmentID":"b"},null]})");
}

}  // namespace
}  // namespace jsontest

// Thousands of texts made by breaking good documents byte by byte, each read by this module and by
// nlohmann's parser as the reference: the same verdict, the same values, the same error text.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Node.h"
#include "engine/json/Parser.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::Node;
using engine::json::ReadMend;
using engine::json::Reader;
using Reference = nlohmann::ordered_json;

// The error text the reference's stopping place gives, or none when it reads the text.
struct ReferenceErrors : nlohmann::json_sax<Reference> {
    // Stays empty unless the parser reports an error, which makes it the verdict as well as the
    // detail.
    std::optional<engine::json::SyntaxError> error;

    // The values are of no interest here. Returning true tells the parser to go on, so nothing but
    // an error in the text ends the parse early.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        // The second part says whether the text ran out, as opposed to holding a wrong byte. The
        // reference tells the two apart only in its message, so this depends on nlohmann's
        // wording.
        error = {position, std::string_view(e.what()).find("unexpected end of input") != std::string_view::npos};
        return false;
    }
};

// Gives the error message expected for a text, or nothing when the text should be read. The place
// comes from the reference, the wording from this module's syntaxErrorText, so the tests can
// compare whole messages.
std::optional<std::string> referenceError(const std::string& text) {
    ReferenceErrors events;
    Reference::sax_parse(text, &events);
    // Looked at before the NUL rule, so an error the reference finds itself keeps its own
    // position.
    if (events.error) return engine::json::syntaxErrorText(text, *events.error);
    // The reference ends the text at a NUL byte between tokens; here such a byte is no JSON.
    if (text.find('\0') != std::string::npos) return std::string(engine::json::notJsonText);
    return std::nullopt;
}

// The same value, kind for kind (whole numbers as the reference holds them) and member for member.
::testing::AssertionResult sameValue(const Node& node, const Reference& reference, const std::string& path) {
    // Captures by reference, which is fine as it is called only within this call. The path grows
    // with the recursion, so a failure names the exact member.
    auto differs = [&](const std::string& what) {
        return ::testing::AssertionFailure() << path << ": " << what << ", the reference holds " << reference.dump();
    };
    switch (node.kind()) {
    case Node::Kind::Null: return reference.is_null() ? ::testing::AssertionSuccess() : differs("null");
    case Node::Kind::Boolean:
        return reference.is_boolean() && reference.get<bool>() == node.boolean() ? ::testing::AssertionSuccess()
                                                                                 : differs("a boolean");
    // nlohmann's is_number_integer is true for its unsigned numbers too, so a plain 5, which the
    // reference holds as unsigned, may be an Integer here.
    case Node::Kind::Integer:
        return reference.is_number_integer() && reference.get<int64_t>() == node.integer()
                   ? ::testing::AssertionSuccess()
                   : differs("integer " + std::to_string(node.integer()));
    // Stricter than the case above: the reference must hold the number as unsigned, as it does
    // 9223372036854775808, one past the signed range.
    case Node::Kind::Unsigned:
        return reference.is_number_unsigned() && reference.get<uint64_t>() == node.unsignedInteger()
                   ? ::testing::AssertionSuccess()
                   : differs("unsigned " + std::to_string(node.unsignedInteger()));
    // Zero equals minus zero under ==, so this comparison does not tell the sign of a zero. Other
    // values must match exactly, with no tolerance, so a last-digit rounding difference fails.
    case Node::Kind::Float: {
        const bool same = reference.is_number_float() && (reference.get<double>() == node.floating() ||
                                                          (reference.get<double>() == 0 && node.floating() == 0));
        return same ? ::testing::AssertionSuccess() : differs("float " + std::to_string(node.floating()));
    }
    case Node::Kind::String:
        return reference.is_string() && reference.get<std::string>() == node.text() ? ::testing::AssertionSuccess()
                                                                                   : differs("\"" + node.text() + "\"");
    case Node::Kind::Array:
    case Node::Kind::Object: {
        if (node.isArray() != reference.is_array() || node.isObject() != reference.is_object()) {
            return differs("a container of another kind");
        }
        // Must come before the loop, which walks the reference's members and uses the same index
        // into the node's children.
        if (node.children().size() != reference.size()) return differs(std::to_string(node.children().size()) + " members");
        size_t i = 0;
        // ordered_json keeps members in the order of the text, so position i means the same member
        // on both sides. For a repeated name, as in {"a":1,"a":[2]}, the reference holds one
        // member with the last value, and the node has to agree.
        for (auto member = reference.begin(); member != reference.end(); ++member, ++i) {
            std::string place = path + "[" + std::to_string(i) + "]";
            if (node.isObject()) {
                if (node.keys()[i] != member.key()) return differs("key " + node.keys()[i] + " at " + place);
                place = path + "." + member.key();
            }
            // The first difference found at any depth is handed up unchanged, with the path built
            // on the way down.
            if (auto same = sameValue(node.children()[i], member.value(), place); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    }
    return differs("an unknown kind");
}

// Good documents that the breaks start from. The numbers sit around the 64-bit limits:
// 9223372036854775807 is the last signed value, 18446744073709551615 the last unsigned, and one
// more fits neither.
const std::vector<std::string>& seeds() {
    static const std::vector<std::string> texts = {
        R"({"profile":{"userID":"u-1","lastName":"O'Bri\u00e9n \ud83d\ude00","isStudent":null,"contentSets":[]},)"
        R"("journeys":{"FR":{"progress":0.25,"xpScore":-5,"stars":{"C1":3}}},"lastUpdate":1700000000})",
        R"([0,-0,1e2,-1.5E-3,2.0,9223372036854775807,9223372036854775808,-9223372036854775808,)"
        R"(-9223372036854775809,18446744073709551615,18446744073709551616,1e-400,123456789012345678901234])",
        "\xEF\xBB\xBF {\n\t\"a\" : [ true , false , null ] ,\r\n \"b\\\"\\\\\\/\\b\\f\\n\\r\\t\" : \"caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80\" }",
        R"({"gameData":{"excludeGames":[1,2,3],"xpRewardThresholds":[{"highScoreLevel":100,"xpReward":5}]},"a":{"a":1,"a":[2]}})",
        R"({"extra":[[[{"deep":[{}]}]]],"nested":{"o":{"i":[1,2,3]}},"shared":[{"xpReward":1},null]})",
        // The ends of each range of escapes and of UTF-8 sequences.
        R"(["\uD800\uDC00\uDBFF\uDFFF\u0000\u007f\u0080\u07FF\u0800\uFFFF",")"
        "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"]",
    };
    return texts;
}

// Bytes that matter to a JSON reader: structure, literals, numbers, escapes and broken UTF-8.
const std::string alphabet = std::string("{}[]:,\" \t\n\r\\/0123456789-+.eEtrufalsnbx") +
                             std::string("\0\x01\x1F\x7F\x80\xBF\xC0\xC2\xE0\xED\xA0\xF0\xF4\x90\xF5\xFF\xEF\xBB", 18);

// Returns a copy of the seed with one to three random edits. The generator is passed by reference
// so that its sequence runs on from one text to the next; a copy would repeat the same edits.
std::string mutated(const std::string& seed, std::mt19937& random) {
    std::string text = seed;
    // Makes a run of one to four bytes from the alphabet, for the edits that insert or replace.
    auto bytes = [&] {
        std::string run(1 + random() % 4, ' ');
        for (char& c : run) c = alphabet[random() % alphabet.size()];
        return run;
    };
    const int edits = 1 + static_cast<int>(random() % 3);
    // An edit can leave the text empty, and the remainder by its size below would then divide by
    // zero, so the edits end there.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        // Below the size, so the position is valid for every edit in the switch; an erase or
        // substr that asks for more than is left stops at the end.
        const size_t at = random() % text.size();
        switch (random() % 5) {
        case 0: text.erase(at, 1 + random() % 3); break;
        case 1: text.insert(at, bytes()); break;
        case 2: text.replace(at, 1, bytes()); break;
        // Cuts the text off at this place, which gives the documents that end too early; at place
        // 0 nothing is left.
        case 3: text.resize(at); break;
        // Puts a copy of one to eight bytes from elsewhere in the text here, which can repeat
        // whole members or brackets. substr makes its own string, so inserting into the source is
        // fine.
        default: text.insert(at, text.substr(random() % text.size(), 1 + random() % 8)); break;
        }
    }
    return text;
}

TEST(ReaderFuzz, BrokenTextsReadAsTheReferenceReadsThem) {
    // A fixed seed makes the same texts on each run of a build, so a failure can be run again, and
    // the bounds on the refused count below hold steady.
    std::mt19937 random(20240611);
    int refused = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string& seed = seeds()[static_cast<size_t>(i) % seeds().size()];
        // The first round, one text per seed, uses the seeds unbroken, so each good document is
        // itself compared before its broken forms.
        const std::string text = i < static_cast<int>(seeds().size()) ? seed : mutated(seed, random);
        const auto expected = referenceError(text);
        auto parsed = Reader::parse(text);
        if (expected) {
            ++refused;
            ASSERT_FALSE(parsed.ok()) << ::testing::PrintToString(text);
            ASSERT_EQ(parsed.error().message, *expected) << ::testing::PrintToString(text);
            // Goes on before the value comparison, since Reference::parse throws on a text the
            // reference refuses.
            continue;
        }
        ASSERT_TRUE(parsed.ok()) << parsed.error().message << " in " << ::testing::PrintToString(text);
        ASSERT_TRUE(sameValue(*parsed, Reference::parse(text), "$")) << ::testing::PrintToString(text);
    }
    // Most breaks break the text; enough reads are left to compare values.
    EXPECT_GT(refused, 15000);
    // With the bound above, this leaves at least 1001 of the 30000 texts read and compared by
    // value. A change to the seeds or the edits can move the count out of these bounds.
    EXPECT_LT(refused, 29000);
}

// Runs one broken text through the plain parse, the strict record read and the mending read, and
// holds the three to one another instead of to the reference.
TEST(ReaderFuzz, RecordReadsGiveTheSyntaxErrorFirstAndMendWhateverParses) {
    std::mt19937 random(7);
    for (int i = 0; i < 30000; ++i) {
        const std::string text = mutated(seeds()[static_cast<size_t>(i) % seeds().size()], random);
        auto parsed = Reader::parse(text);
        auto strict = engine::json::fromJson<Document>(text);
        std::vector<ReadMend> mends;
        auto mended = Reader::readMending<Document>(text, mends);
        // A syntax error wins over a value that does not fit, even one that stands earlier: for
        // {"lastUpdate":2.5,} both record reads must report what the plain parse reports.
        if (!parsed.ok()) {
            ASSERT_FALSE(strict.ok());
            ASSERT_EQ(strict.error().message, parsed.error().message) << ::testing::PrintToString(text);
            ASSERT_FALSE(mended.ok());
            ASSERT_EQ(mended.error().message, parsed.error().message) << ::testing::PrintToString(text);
            continue;
        }
        // Only a document that is no object at all is beyond mending.
        ASSERT_EQ(mended.ok(), parsed->isObject()) << ::testing::PrintToString(text);
        // Where the strict read succeeds, mending must change nothing: no mends noted and the same
        // text when written back.
        if (strict.ok()) {
            ASSERT_TRUE(mends.empty()) << ::testing::PrintToString(text);
            ASSERT_EQ(engine::json::toJson(*mended), engine::json::toJson(*strict));
        }
    }
}

}  // namespace
}  // namespace jsontest

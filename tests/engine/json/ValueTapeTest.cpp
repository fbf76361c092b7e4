// A value against the tape laid from another: any difference the writer would show makes them
// differ, and a tape laid from another type, or from nothing, matches nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/ValueTape.h"
#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::ValueTape;

struct Entry {
    std::string first;
    std::string second;
    std::vector<int32_t> scores;
    std::optional<double> weight;
    QUORVIA_JSON_FIELDS(Entry, first, second, scores, weight)
};

// The same fields in another type: its values lay out the same bytes.
struct LookAlike {
    std::string first;
    std::string second;
    std::vector<int32_t> scores;
    std::optional<double> weight;
    QUORVIA_JSON_FIELDS(LookAlike, first, second, scores, weight)
};

struct Case {
    const char* name;
    Entry laid;
    Entry matched;
    bool matches;
};

TEST(ValueTape, MatchesOnlyTheValuesItWasLaidFrom) {
    const Entry entry{"ab", "c", {1, 2, 3}, 0.5};
    const std::vector<Case> cases = {
        {"the same values", entry, entry, true},
        {"a text of the same length", entry, {"ax", "c", {1, 2, 3}, 0.5}, false},
        // The bytes of the two texts together stay the same.
        {"a character moved from one text to the next", entry, {"a", "bc", {1, 2, 3}, 0.5}, false},
        {"a list one longer", entry, {"ab", "c", {1, 2, 3, 4}, 0.5}, false},
        {"a list one shorter", {"ab", "c", {1, 2, 3}, 3.0}, {"ab", "c", {1, 2}, 3.0}, false},
        {"the last number of a list", entry, {"ab", "c", {1, 2, 4}, 0.5}, false},
        {"an optional emptied", entry, {"ab", "c", {1, 2, 3}, std::nullopt}, false},
        {"an optional filled", {"ab", "c", {}, std::nullopt}, {"ab", "c", {}, 0.0}, false},
        {"zero and minus zero", {"", "", {}, 0.0}, {"", "", {}, -0.0}, false},
        {"empty values", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueTape tape;
        tape.lay(c.laid);
        EXPECT_EQ(tape.matches(c.matched), c.matches);
        // Laid again from the value it is matched with, it matches that.
        tape.lay(c.matched);
        EXPECT_TRUE(tape.matches(c.matched));
    }
}

TEST(ValueTape, MatchesNoValueOfAnotherTypeNorBeforeItIsLaid) {
    const Entry entry{"ab", "c", {1, 2, 3}, 0.5};
    ValueTape tape;
    EXPECT_FALSE(tape.matches(Entry{}));
    tape.lay(entry);
    EXPECT_FALSE(tape.matches(LookAlike{"ab", "c", {1, 2, 3}, 0.5}));
    EXPECT_TRUE(tape.matches(entry));
}

}  // namespace
}  // namespace jsontest

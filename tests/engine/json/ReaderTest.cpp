/*
 * Feeds short JSON texts to fromJson and checks the Result that comes back: on success the filled
 * record, on failure the message and often the path of the value that did not fit. Most tests
 * build their own text, while two parameterised suites run tables of refused documents and
 * malformed texts through one body each. Success is asserted before the result is dereferenced in
 * nearly all tests, so a failed read stops the test with its reason. Several records carry
 * constructor values unlike a fresh instance, which lets a test tell a replaced value from a
 * merged one.
 */
#include <gtest/gtest.h>

#include "tests/engine/json/TestRecords.h"

namespace jsontest {
namespace {

using engine::json::fromJson;

TEST(Reader, AbsentMembersKeepTheConstructorValues) {
    auto read = fromJson<Profile>(R"({"lastActive":7})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->lastActive, 7);
    EXPECT_EQ(read->sourceLanguage, "ENG");
    EXPECT_TRUE(read->audioSFX);
    // isStudent starts as an optional holding false, not as an empty one, so absence and an
    // explicit null give different results for this field.
    EXPECT_EQ(read->isStudent, std::optional<bool>(false));
    EXPECT_EQ(read->contentSets, (std::vector<std::string>{"MFL", "EAL", "ENG"}));
    EXPECT_FALSE(read->userID.has_value());
}

// The unknown values hold nested lists and objects, so a skip that stopped at the first closing
// bracket would lose its place before lastActive. One unknown member stands before the known one
// and one after it.
TEST(Reader, UnknownMembersAreSkippedWithTheirWholeValue) {
    auto read = fromJson<Profile>(
        R"({"unknown":{"deep":[1,{"x":[true,null,"s"]},[[]]],"more":{}},"lastActive":5,"tail":[{"a":1}]})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->lastActive, 5);
    // Comparing the written text with that of a default Profile whose lastActive is 5 covers the
    // whole record at once, so a skipped value that leaked into some other field would show.
    EXPECT_EQ(engine::json::toJson(*read), engine::json::toJson([] {
                  Profile expected;
                  expected.lastActive = 5;
                  return expected;
              }()));
}

TEST(Reader, MembersAreMatchedByExactNameInAnyOrder) {
    // xpReward comes first here although the record writes highScoreLevel first. A name that
    // differs only in the case of its first letter counts as unknown.
    auto read = fromJson<Threshold>(R"({"xpReward":3,"HighScoreLevel":9,"highScoreLevel":4})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->highScoreLevel, 4);
    EXPECT_EQ(read->xpReward, 3);
}

TEST(Reader, AMemberNameIsMatchedWholeHoweverItIsWritten) {
    struct Case {
        const char* text;
        int32_t highScoreLevel;
        int32_t xpReward;
    };
    for (const Case& c : {Case{R"({"highScoreLevel":1,"xpReward":2})", 1, 2},
                          Case{R"({"highScoreLevelX":1,"xpReward":2})", 0, 2},
                          Case{R"({"highScoreLeve":1,"xpRewar":2})", 0, 0},
                          Case{R"({"high\u0053coreLevel":1,"xp\u0052eward":2})", 1, 2},
                          Case{R"({"highScoreLevel":1,"highScoreLevel":5,"xpReward":2})", 5, 2},
                          Case{R"({"xpReward":2,"highScoreLevel":1,"xpReward":3})", 1, 3}}) {
        auto read = fromJson<Threshold>(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().message;
        EXPECT_EQ(read->highScoreLevel, c.highScoreLevel) << c.text;
        EXPECT_EQ(read->xpReward, c.xpReward) << c.text;
    }
    // The text ends inside the first name, right after it and before the colon, or inside the
    // second name. Matching a known name must not run past the end, and a first member already
    // read does not rescue the document.
    for (const char* cut : {R"({"highScoreLevel)", R"({"highScoreLevel")", R"({"highScoreLevel":1,"xpReward)"}) {
        auto read = fromJson<Threshold>(cut);
        ASSERT_FALSE(read.ok()) << cut;
        EXPECT_EQ(read.error().message, "Input doesn't evaluate to proper JSON text") << cut;
    }
}

// Pointers and optionals can hold no value, so null is accepted and clears whatever the
// constructor put there. For isStudent that turns false into an empty optional.
TEST(Reader, NullReachesNullableFieldsAsNoValue) {
    auto read = fromJson<Document>(R"({"profile":null,"challengeData":null})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->profile, nullptr);
    EXPECT_FALSE(read->challengeData.has_value());

    auto profile = fromJson<Profile>(R"({"userID":null,"isStudent":null})");
    ASSERT_TRUE(profile.ok());
    EXPECT_FALSE(profile->userID.has_value());
    EXPECT_FALSE(profile->isStudent.has_value());
}

// These fields have no separate state for null, so they take the empty value of their type and not
// the constructor value. contentSets ends up empty instead of holding its three default entries,
// while gameData becomes a fresh record with targetScore 50000.
TEST(Reader, NullGivesPlainTextListsMapsAndRecordsTheirEmptyValue) {
    auto read = fromJson<Document>(
        R"({"profile":{"lastName":null,"contentSets":null},"journeys":null,"gameData":null})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->profile->lastName, "");
    EXPECT_TRUE(read->profile->contentSets.empty());
    EXPECT_TRUE(read->journeys.empty());
    EXPECT_EQ(read->gameData.targetScore, 50000);
}

TEST(Reader, WholeNumbersFillDoubleAndFloatFields) {
    auto read = fromJson<Numbers>(R"({"wide":2,"single":-3,"big":4294967296})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->wide, 2.0);
    EXPECT_EQ(read->single, -3.0f);
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit integer can hold, so a
    // narrower conversion on the way would give 0.
    EXPECT_EQ(read->big, 4294967296);
    // The field decides the written form: a 2 read into a double is written with a fraction, so it
    // stays recognisable as a number that is not an integer.
    EXPECT_EQ(engine::json::toJson(read->wide), "2.0");
}

// Both ends of the range must pass; the AboveInt32 and BelowInt32 cases further down take one step
// beyond each end and are refused.
TEST(Reader, BoundsOfThirtyTwoBitIntegersAreAccepted) {
    auto read = fromJson<Numbers>(R"({"whole":-2147483648})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->whole, INT32_MIN);
    read = fromJson<Numbers>(R"({"whole":2147483647})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->whole, INT32_MAX);
}

// Reading replaces the list instead of appending to it: an empty list leaves none of the three
// defaults, and one item gives a list of one, not four.
TEST(Reader, AListReplacesTheDefaultListWhole) {
    auto read = fromJson<Profile>(R"({"contentSets":[]})");
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read->contentSets.empty());
    read = fromJson<Profile>(R"({"contentSets":["ESOL"]})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->contentSets, std::vector<std::string>{"ESOL"});
}

// Holds a GameData that differs from a fresh one in two fields, so the test can tell a new
// instance (targetScore 50000, no excluded games) from the default one with members written over
// it (targetScore 1, excluded game 9).
struct Customised {
    GameData gameData = [] {
        GameData changed;
        changed.targetScore = 1;
        changed.excludeGames = {9};
        return changed;
    }();
    QUORVIA_JSON_FIELDS(Customised, gameData)
};

TEST(Reader, ANestedRecordIsANewInstanceNotMergedIntoTheDefault) {
    auto read = fromJson<Customised>(R"({"gameData":{"xpRewardThresholds":[{"xpReward":2}]}})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->gameData.targetScore, 50000);
    EXPECT_TRUE(read->gameData.excludeGames.empty());
    ASSERT_EQ(read->gameData.xpRewardThresholds.size(), 1u);
    EXPECT_EQ(read->gameData.xpRewardThresholds[0].xpReward, 2);
    // The enclosing record's own value survives only when the member is absent altogether.
    EXPECT_EQ(fromJson<Customised>("{}")->gameData.targetScore, 1);
}

// Returns the same object on each call, because the static is built once. Every Defaults therefore
// points at this one Threshold, and a reader that filled it in place would change it for the other
// holders too.
std::shared_ptr<Threshold> sharedThreshold() {
    static const auto shared = std::make_shared<Threshold>();
    return shared;
}

// Mixes constructor values that must not be written into with ones that equal a fresh value, for
// which filling in place would give the same result on a first read. Both kinds must look alike to
// the caller.
struct Defaults {
    // Each of these constructor values differs from a fresh one, or is held elsewhere too.
    std::shared_ptr<GameData> customised = [] {
        auto changed = std::make_shared<GameData>();
        changed->excludeGames = {9};
        return changed;
    }();
    std::shared_ptr<Threshold> shared = sharedThreshold();
    OrderedMap<int32_t> stars{{"a", 1}};
    // These are what fresh values would be.
    std::shared_ptr<GameData> plain = std::make_shared<GameData>();
    OrderedMap<int32_t> empty;
    QUORVIA_JSON_FIELDS(Defaults, customised, shared, stars, plain, empty)
};

// Each member given in the text must replace the constructor value whole, whether it is held by a
// pointer or directly in a map. For example, customised loses its excluded game 9 although the
// text only names targetScore, and stars ends with b alone.
TEST(Reader, ConstructorValuesAreReplacedWholeHoweverTheyAreHeld) {
    auto read = fromJson<Defaults>(
        R"({"customised":{"targetScore":2},"shared":{"xpReward":3},"stars":{"b":2},"plain":{"targetScore":4},)"
        R"("empty":{"c":3},"plain":{"excludeGames":[5]}})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_TRUE(read->customised->excludeGames.empty());
    EXPECT_EQ(read->customised->targetScore, 2);
    EXPECT_EQ(read->shared->xpReward, 3);
    EXPECT_EQ(read->shared->highScoreLevel, 0);
    // The pointer in the record was swapped for a new object; the shared one still has its 0 and
    // not the 3 that was read.
    EXPECT_EQ(sharedThreshold()->xpReward, 0);
    EXPECT_EQ(engine::json::toJson(read->stars), R"({"b":2})");
    EXPECT_EQ(engine::json::toJson(read->empty), R"({"c":3})");
    // The member given again replaces the first whole.
    EXPECT_EQ(read->plain->targetScore, 50000);
    EXPECT_EQ(read->plain->excludeGames, std::vector<int32_t>{5});
    // A record read after does not see what this one was given.
    EXPECT_TRUE(fromJson<Defaults>("{}")->plain->excludeGames.empty());
}

// std::vector<bool> gives out proxy objects instead of references to bool, so its items can't be
// filled through a plain bool reference as those of other vectors can. The one default item shows
// whether the list is replaced.
struct Flags {
    std::vector<bool> flags{true};
    QUORVIA_JSON_FIELDS(Flags, flags)
};

TEST(Reader, ListsOfFlagsAreReadWholeAndCheckedItemByItem) {
    auto read = fromJson<Flags>(R"({"flags":[false,true,false]})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->flags, (std::vector<bool>{false, true, false}));

    // A 1 is not taken for true. The path counts items from zero, so the second item is reported
    // as index 1.
    read = fromJson<Flags>(R"({"flags":[true,1]})");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "Can't assign value '1' (type integer) to type bool");
    EXPECT_EQ(read.error().path, "$.flags[1]");
}

TEST(Reader, MapsKeepTheDocumentOrder) {
    auto read = fromJson<Document>(R"({"journeys":{"zz":{"xpScore":1},"aa":{"xpScore":2},"mm":{}}})");
    ASSERT_TRUE(read.ok());
    std::vector<std::string> keys;
    for (const auto& [key, journey] : read->journeys) keys.push_back(key);
    // The keys are out of alphabetical order on purpose: a sorted map would give aa, mm, zz.
    EXPECT_EQ(keys, (std::vector<std::string>{"zz", "aa", "mm"}));
    EXPECT_EQ(read->journeys.at("aa").xpScore, 2);
}

TEST(Reader, ARepeatedMemberKeepsItsFirstPlaceAndTakesTheLastValue) {
    auto read = fromJson<Threshold>(R"({"xpReward":1,"xpReward":2})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->xpReward, 2);

    std::string members;
    // Builds k0 to k39 with a comma after each, so the repeated members can be joined on directly.
    // Forty entries make the repeats refer back to names far from the end of the map.
    for (int i = 0; i < 40; ++i) members += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The text for k3 would not fit an int32, but the -3 after it replaces it before it counts, so
    // the read succeeds. The three extra members add no entries: the size stays 40 and k0 stays
    // first, now with -1.
    auto map = fromJson<OrderedMap<int32_t>>("{" + members + R"("k3":"x","k3":-3,"k0":-1})");
    ASSERT_TRUE(map.ok()) << map.error().message;
    EXPECT_EQ(map->size(), 40u);
    EXPECT_EQ(map->begin()->first, "k0");
    EXPECT_EQ(map->at("k0"), -1);
    EXPECT_EQ(map->at("k3"), -3);
}

// Only the last value of a repeated name is held against the field's type. A misfit followed by a
// good value passes, a good value followed by a misfit fails, and the same holds for names inside
// nested records and maps.
TEST(Reader, ARepeatedMemberDecidesWhetherTheDocumentFits) {
    struct Case {
        std::string json;
        bool fits;
    };
    for (const Case& c : {Case{R"({"lastUpdate":"x","lastUpdate":3})", true},
                          Case{R"({"profile":{"audioSFX":null},"profile":{"lastActive":2}})", true},
                          Case{R"({"journeys":{"FR":{"progress":null},"FR":{"progress":1}}})", true},
                          Case{R"({"lastUpdate":3,"lastUpdate":"x"})", false},
                          Case{R"({"gameData":{"targetScore":1},"gameData":[1]})", false}}) {
        auto read = fromJson<Document>(c.json);
        EXPECT_EQ(read.ok(), c.fits) << c.json;
    }
    // The second profile is empty, yet it replaces the first whole, so lastActive falls back to 0
    // instead of keeping the 1.
    auto read = fromJson<Document>(R"({"lastUpdate":"x","lastUpdate":3,"profile":{"lastActive":1},"profile":{}})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->lastUpdate, 3);
    EXPECT_EQ(read->profile->lastActive, 0);
}

TEST(Reader, TheFirstFailureInFieldOrderIsReportedAndSyntaxErrorsComeFirst) {
    // Both members are misfits. lastUpdate comes first in the text, but the record lists profile
    // before it, so the profile error is the one reported.
    auto read = fromJson<Document>(R"({"lastUpdate":"x","profile":{"audioSFX":null}})");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().path, "$.profile.audioSFX");

    // Map entries have no field order, so the order of the text decides: b is reported although a
    // sorts before it.
    read = fromJson<Document>(R"({"journeys":{"b":{"xpScore":true},"a":{"xpScore":"y"}}})");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().path, "$.journeys[\"b\"].xpScore");

    // The text for lastUpdate is a misfit as well, but the stray word after the document wins.
    // Syntax errors concern the text as a whole and carry the root path.
    read = fromJson<Document>(R"({"lastUpdate":"x","profile":{}} tail)");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "Invalid token 'tail' in input string");
    EXPECT_EQ(read.error().path, "$");
}

TEST(Reader, ARawMemberKeepsTheLastValueOfARepeatedName) {
    auto read = fromJson<Document>(R"({"extra":{"a":1,"b":[true],"a":{"c":null}}})");
    ASSERT_TRUE(read.ok()) << read.error().message;
    // The second a takes the place of the first, ahead of b, and brings its own value.
    EXPECT_EQ(read->extra.text(), R"({"a":{"c":null},"b":[true]})");
}

TEST(Reader, TopLevelListsMapsAndSharedRecords) {
    auto list = fromJson<std::vector<Threshold>>(R"([{"xpReward":1},{"highScoreLevel":2}])");
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].highScoreLevel, 2);

    auto map = fromJson<OrderedMap<Threshold>>(R"({"L2":{"xpReward":5},"L1":{}})");
    ASSERT_TRUE(map.ok());
    EXPECT_EQ(map->begin()->first, "L2");

    auto shared = fromJson<std::shared_ptr<Threshold>>(R"({"xpReward":3})");
    ASSERT_TRUE(shared.ok());
    ASSERT_NE(*shared, nullptr);
    EXPECT_EQ((*shared)->xpReward, 3);

    // For a pointer at the top, null is a successful read that yields a null pointer, so callers
    // must check both the result and the pointer inside it.
    auto none = fromJson<std::shared_ptr<Threshold>>("null");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(*none, nullptr);
}

// A null member gives a nested record its fresh value, but at the top there is no enclosing record
// to absorb it, so the read fails and names the type.
TEST(Reader, ADocumentThatIsOnlyNullIsNotARecord) {
    auto read = fromJson<Profile>("null");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "Can't assign null to an instance of type Profile");
}

// One document that is well formed but does not fit, with the exact message and path expected. The
// name becomes part of the test's name, so it must be unique in the table and use letters and
// digits only, as GoogleTest requires.
struct RefusedCase {
    const char* name;
    std::string json;
    std::string message;
    std::string path;
};

class ReaderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ReaderRefuses, TheWholeDocumentWithTheReason) {
    auto read = fromJson<Document>(GetParam().json);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, GetParam().message);
    EXPECT_EQ(read.error().path, GetParam().path);
}

// Integer fields judge the kind of number, not just its value: 2.0 and 1e3 are refused although
// they are whole, and 1e3 is reported as 1000.0. 18446744073709551616 is 2 to the power 64, too
// large for a 64-bit integer, so it is reported as a floating number. Optional fields name the
// type they hold, as in the userID and isStudent cases. In paths, record members follow a dot, map
// keys stand quoted in brackets and list positions are bare numbers.
INSTANTIATE_TEST_SUITE_P(
    Mismatches, ReaderRefuses,
    testing::Values(
        RefusedCase{"NullInt", R"({"lastUpdate":null})", "Can't assign null to an instance of type int32", "$.lastUpdate"},
        RefusedCase{"FractionInt", R"({"lastUpdate":2.5})", "Can't assign value '2.5' (type number) to type int32",
                    "$.lastUpdate"},
        RefusedCase{"PointZeroInt", R"({"lastUpdate":2.0})", "Can't assign value '2.0' (type number) to type int32",
                    "$.lastUpdate"},
        RefusedCase{"ExponentInt", R"({"lastUpdate":1e3})", "Can't assign value '1000.0' (type number) to type int32",
                    "$.lastUpdate"},
        RefusedCase{"AboveInt32", R"({"lastUpdate":2147483648})",
                    "Can't assign value '2147483648' (type integer) to type int32", "$.lastUpdate"},
        RefusedCase{"BelowInt32", R"({"lastUpdate":-2147483649})",
                    "Can't assign value '-2147483649' (type integer) to type int32", "$.lastUpdate"},
        RefusedCase{"BeyondInt64", R"({"lastUpdate":18446744073709551616})",
                    "Can't assign value '1.8446744073709552E+19' (type number) to type int32", "$.lastUpdate"},
        RefusedCase{"TextInt", R"({"lastUpdate":"5"})", "Can't assign value '5' (type string) to type int32",
                    "$.lastUpdate"},
        RefusedCase{"NullBool", R"({"profile":{"audioSFX":null}})", "Can't assign null to an instance of type bool",
                    "$.profile.audioSFX"},
        RefusedCase{"NumberBool", R"({"profile":{"audioSFX":1}})", "Can't assign value '1' (type integer) to type bool",
                    "$.profile.audioSFX"},
        RefusedCase{"NumberText", R"({"profile":{"lastName":3}})",
                    "Can't assign value '3' (type integer) to type string", "$.profile.lastName"},
        RefusedCase{"BoolText", R"({"profile":{"userID":false}})",
                    "Can't assign value 'false' (type boolean) to type string", "$.profile.userID"},
        RefusedCase{"NumberOptionalBool", R"({"profile":{"isStudent":0}})",
                    "Can't assign value '0' (type integer) to type bool", "$.profile.isStudent"},
        RefusedCase{"NullDouble", R"({"journeys":{"FR":{"progress":null}}})",
                    "Can't assign null to an instance of type double", "$.journeys[\"FR\"].progress"},
        RefusedCase{"ArrayRecord", R"({"gameData":[1]})", "Can't assign value '[1]' (type array) to type GameData",
                    "$.gameData"},
        RefusedCase{"ObjectList", R"({"challengeData":{"a":1}})",
                    "Can't assign value '{\"a\":1}' (type object) to type list", "$.challengeData"},
        RefusedCase{"DeepElement", R"({"gameData":{"xpRewardThresholds":[{"xpReward":1},{"xpReward":true}]}})",
                    "Can't assign value 'true' (type boolean) to type int32",
                    "$.gameData.xpRewardThresholds[1].xpReward"},
        RefusedCase{"NestedMap", R"({"nested":{"a":{"b":[1,"x"]}}})",
                    "Can't assign value 'x' (type string) to type int32", "$.nested[\"a\"][\"b\"][1]"},
        RefusedCase{"NotAnObject", R"([1,2])", "Can't assign value '[1,2]' (type array) to type Document", "$"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// 1e300 fits a double but lies far above the largest float, about 3.4e38, so narrowing it must
// fail and not yield infinity.
TEST(Reader, FloatFieldsRefuseValuesBeyondTheirRange) {
    auto read = fromJson<Numbers>(R"({"single":1e300})");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().path, "$.single");
}

// The text is a std::string and not a character pointer because some cases contain a NUL byte,
// which would end a plain C string early.
struct MalformedCase {
    const char* name;
    std::string text;
    std::string message;
};

class ReaderMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(ReaderMalformed, IsReportedNotThrown) {
    // Starts out as a success, so the check for failure below passes only if the call really
    // assigned an error. It is declared outside the macro because it is still needed after that
    // statement.
    engine::json::Result<Document> read = Document{};
    EXPECT_NO_THROW(read = fromJson<Document>(GetParam().text));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderMalformed,
    testing::Values(MalformedCase{"Empty", "", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"Blank", " \n ", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"OpenObject", "{", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"TruncatedMember", R"({"profile":{"userID":"ab)",
                                  "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"TruncatedList", R"({"shared":[{},)", "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"TrailingComma", R"({"lastUpdate":1,})", "Invalid token '}' in input string"},
                    MalformedCase{"SingleQuotes", R"({'lastUpdate':1})", "Invalid token ''lastUpdate'' in input string"},
                    MalformedCase{"BadLiteral", R"({"lastUpdate":nil})", "Invalid token 'nil' in input string"},
                    MalformedCase{"TrailingText", R"({"lastUpdate":1} more)", "Invalid token 'more' in input string"},
                    MalformedCase{"LeadingZero", R"({"lastUpdate":01})", "Invalid token '01' in input string"},
                    MalformedCase{"MissingColon", R"({"lastUpdate" 1})", "Invalid token '1' in input string"},
                    MalformedCase{"LoneSurrogate", R"({"profile":{"userID":"\uD800"}})",
                                  "Invalid token '\"' in input string"},
                    MalformedCase{"BadUtf8", "{\"profile\":{\"userID\":\"a\xFF\"}}",
                                  "Invalid token 'a?' in input string"},
                    MalformedCase{"NulByte", std::string("{\"a\":\0}", 7), "Input doesn't evaluate to proper JSON text"},
                    // Nothing is taken on trust after a NUL byte, as though the text had ended there.
                    MalformedCase{"NulAfterTheDocument", std::string("{}\0{\"lastUpdate\":1}", 18),
                                  "Input doesn't evaluate to proper JSON text"},
                    MalformedCase{"BrokenByteOrderMark", "\xEF\xBB{}", "Invalid token '{' in input string"},
                    MalformedCase{"NumberPastDouble", R"({"lastUpdate":1e400})", "Invalid token '1e400' in input string"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Gives that many empty lists inside one another: nested(2) is [[]].
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A skipped value and a kept one are both tried, since an unknown member is dropped and a raw one
// has to be reproduced in full.
TEST(Reader, NestingWithinTheLimitIsSkippedOrKept) {
    auto skipped = fromJson<Profile>(R"({"unknown":)" + nested(400) + R"(,"lastActive":3})");
    ASSERT_TRUE(skipped.ok()) << skipped.error().message;
    EXPECT_EQ(skipped->lastActive, 3);

    auto kept = fromJson<Document>(R"({"extra":)" + nested(400) + "}");
    ASSERT_TRUE(kept.ok()) << kept.error().message;
    EXPECT_EQ(kept->extra.text(), nested(400));
}

TEST(Reader, DeeperNestingIsRefusedWithoutExhaustingTheStack) {
    // 513 lists inside the object are already too many, while the 400 above are accepted. The
    // 100000 case would overflow the stack if the reader recursed once per level without a limit.
    for (size_t depth : {size_t{513}, size_t{100000}}) {
        auto read = fromJson<Document>(R"({"extra":)" + nested(depth) + "}");
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, "Input is nested too deeply");
    }
    // Objects are opened and never closed, so the text is both too deep and unfinished. Only the
    // failure is checked, not which of the two reasons is given.
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
    EXPECT_FALSE(fromJson<Profile>(objects).ok());
}

}  // namespace
}  // namespace jsontest

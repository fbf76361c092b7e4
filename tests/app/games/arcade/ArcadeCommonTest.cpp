/*
 * Checks the arcade games' word splitting, weighted draws and letter dealing without opening a
 * scene. Fixed inputs pin the exact rules; the random variants of the puzzle and the launcher are
 * then seeded through Shuffle and judged by which outcomes occur and how often, not by their
 * order.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/LetterCar.h"
#include "app/games/arcade/common/WeightedLauncher.h"
#include "app/games/arcade/common/WordPuzzle.h"

namespace {

TEST(WordPuzzleTest, TheLongestPartIsPlayedTheLaterOneOnATie) {
    struct Case {
        const char* word;
        const char* part;
        size_t parts;
    };
    // In "ab cd" both parts have two characters, so the later one must win. The last case gives
    // the same part whether characters or bytes are measured; it shows that two-byte letters
    // survive the split.
    for (const Case& c : {Case{"big house", "house", 2}, Case{"red fox", "fox", 2}, Case{"la casa", "casa", 2},
                          Case{"ab cd", "cd", 2}, Case{"gato", "gato", 1}, Case{"a", "a", 1},
                          Case{"\xC3\xB1u \xC3\xB1\xC3\xB1", "\xC3\xB1\xC3\xB1", 2}}) {
        std::vector<std::string> parts;
        EXPECT_EQ(WordPuzzle::longestPart(c.word, &parts), c.part) << c.word;
        EXPECT_EQ(parts.size(), c.parts) << c.word;
    }
}

TEST(WordPuzzleTest, OneChosenCharacterBecomesTheGap) {
    struct Case {
        const char* word;
        size_t index;
        const char* shown;
        const char* letter;
    };
    // The index counts characters, not bytes: the letter at index 2 of the last word takes two
    // bytes, and both must leave together.
    for (const Case& c : {Case{"HOUSE", 2, "HO_SE", "U"}, Case{"BANANA", 1, "B_NANA", "A"}, Case{"A", 0, "_", "A"},
                          Case{"NI\xC3\x91O", 2, "NI_O", "\xC3\x91"}}) {
        const WordPuzzle::Blanked puzzle = WordPuzzle::blankAt(c.word, c.index);
        EXPECT_EQ(puzzle.shown, c.shown) << c.word;
        EXPECT_EQ(puzzle.letter, c.letter) << c.word;
    }
    EXPECT_EQ(WordPuzzle::upper("ni\xC3\xB1o"), "NI\xC3\x91O");
    EXPECT_TRUE(WordPuzzle::blankRandom("").shown.empty());
    Shuffle::seedForTests(3);
    std::map<std::string, int> gaps;
    // The possible results are _AT, C_T and CA_.
    for (int i = 0; i < 300; ++i) gaps[WordPuzzle::blankRandom("CAT").shown] += 1;
    EXPECT_EQ(gaps.size(), 3u) << "every position can be the gap";
}

TEST(WeightedLauncherTest, EachDrawFallsOnTheFirstRunningSumAboveIt) {
    const std::vector<int32_t> weights = {800, 400, 1100, 1500};
    // The running sums are 800, 1200, 2300 and 3800, so 1199 falls on index 1 and 1200 on index 2.
    // A draw equal to the total, or below zero, picks nothing.
    const std::pair<int32_t, std::optional<size_t>> draws[] = {
        {0, 0}, {799, 0}, {800, 1}, {1199, 1}, {1200, 2}, {2299, 2}, {2300, 3}, {3799, 3}, {3800, std::nullopt},
        {-1, std::nullopt}};
    for (const auto& [r, expected] : draws) EXPECT_EQ(WeightedLauncher::pickAt(weights, r), expected) << r;
    EXPECT_EQ(WeightedLauncher::pickAt({0, 5, 0}, 0), 1u) << "a weight of 0 never comes up";
    EXPECT_EQ(WeightedLauncher::pick({0, 0}), std::nullopt) << "nothing to launch";
    EXPECT_EQ(WeightedLauncher::pick({}), std::nullopt);
    Shuffle::seedForTests(9);
    std::map<size_t, int> counts;
    for (int i = 0; i < 4000; ++i) counts[*WeightedLauncher::pick({1, 0, 3})] += 1;
    EXPECT_EQ(counts.count(1), 0u);
    // Index 2 holds 3 of the total weight of 4, hence 0.75.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.05);
}

TEST(LetterBagTest, EachCycleDealsEveryLetterOnce) {
    LetterBag bag;
    EXPECT_EQ(bag.next(), "") << "an empty bag deals nothing";
    // The two W tiles count separately, and the bag refills itself after the fourth draw.
    bag.setLetters({"Q", "W", "W", "E"});
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::multiset<std::string> dealt;
        for (int i = 0; i < 4; ++i) dealt.insert(bag.next());
        EXPECT_EQ(dealt, (std::multiset<std::string>{"E", "Q", "W", "W"}));
    }
}

}  // namespace

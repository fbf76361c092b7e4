/*
 * Checks the generator that lays an answer's letters along a connected path in a grid and fills
 * the other cells. Each run gives the generator its answer, filler letters and two callbacks, then
 * generates once; a run either completes with the path or cancels at a dead end. Since placement
 * is random, the tests seed the shared Shuffle before building a grid and, where chance matters,
 * repeat over many seeds and accept either ending.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/framework/Shuffle.h"
#include "app/games/word/GridGenerator.h"

namespace {

struct Outcome {
    int cancelled = 0;
    int completed = 0;
    std::vector<GridGenerator::Cell> path;
};

// The callbacks write into the local outcome by reference, so generate must report before run
// returns. Both are counted instead of flagged, which lets a test see a second call.
Outcome run(GridGenerator& grid, const std::string& answer, const std::vector<std::string>& buffers) {
    Outcome outcome;
    grid.init(answer, buffers, [&] { outcome.cancelled += 1; },
              [&](const std::vector<GridGenerator::Cell>& path) {
                  outcome.completed += 1;
                  outcome.path = path;
              });
    grid.generate();
    return outcome;
}

TEST(GridGeneratorTest, ValidityOfAnswersForAFourByFourGrid) {
    EXPECT_FALSE(GridGenerator::isValid("a", 4, 4));
    // Parts count as well as the whole: "la b" ends in a single letter and fails, and the space
    // after "fish" is enough to reject it, while "le chat" passes.
    EXPECT_FALSE(GridGenerator::isValid("la b", 4, 4));
    EXPECT_TRUE(GridGenerator::isValid("fish", 4, 4));
    EXPECT_FALSE(GridGenerator::isValid("fish ", 4, 4));
    EXPECT_TRUE(GridGenerator::isValid("le chat", 4, 4));
    // Sixteen letters would fill all 4 x 4 cells; fifteen leave the one free cell required.
    EXPECT_FALSE(GridGenerator::isValid("abcdefghijklmnop", 4, 4)) << "the letters must leave a cell free";
    EXPECT_TRUE(GridGenerator::isValid("abcdefghijklmno", 4, 4));
}

TEST(GridGeneratorTest, PathsAreConnectedAndSpellTheAnswerWithTwoDecoys) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Shuffle::seedForTests(seed);
        GridGenerator grid(4, 4);
        const std::string answer = seed % 2 ? "Fish" : "bananas";
        const Outcome outcome = run(grid, answer, {"xyz", "qw"});
        ASSERT_EQ(outcome.cancelled + outcome.completed, 1) << "exactly one callback, seed " << seed;
        // A dead end is a valid result here, but it must not hand over a path.
        if (outcome.cancelled) {
            EXPECT_TRUE(outcome.path.empty());
            continue;
        }
        const auto& path = outcome.path;
        ASSERT_EQ(path.size(), answer.size());
        std::set<std::pair<int, int>> cells;
        std::string spelled;
        for (size_t i = 0; i < path.size(); ++i) {
            cells.insert({path[i][0], path[i][1]});
            spelled += grid.getWord(path[i][0], path[i][1]);
            if (i > 0) {
                // Neighbours may touch diagonally, as row and column may each change by one. A
                // step that stays on its cell would pass here and is caught by the distinct-cell
                // count below.
                EXPECT_LE(std::abs(path[i][0] - path[i - 1][0]), 1);
                EXPECT_LE(std::abs(path[i][1] - path[i - 1][1]), 1);
            }
        }
        EXPECT_EQ(cells.size(), path.size()) << "no cell is used twice";
        EXPECT_EQ(spelled, answer) << "letters keep their case";
        int decoys = 0;
        for (int32_t col = 0; col < 4; ++col) {
            for (int32_t row = 0; row < 4; ++row) {
                if (cells.count({row, col})) continue;
                const std::string& letter = grid.getWord(row, col);
                // No filler letter equals the first letter of either answer, so finding it off the
                // path marks a decoy. "Fish" leaves 12 free cells: two hold "F" and ten hold
                // filler.
                if (letter == answer.substr(0, 1)) {
                    decoys += 1;
                } else {
                    EXPECT_NE(std::string("xyzqw").find(letter), std::string::npos) << letter;
                }
            }
        }
        EXPECT_EQ(decoys, 2);
    }
}

TEST(GridGeneratorTest, TheSameSeedGivesTheSameGrid) {
    auto build = [](uint64_t seed) {
        // Seeding inside build restarts the random sequence for each grid; otherwise the second
        // grid would go on from where the first left off.
        Shuffle::seedForTests(seed);
        GridGenerator grid(4, 4);
        run(grid, "house", {"tree", "car"});
        return grid.ToString();
    };
    EXPECT_EQ(build(42), build(42));
    EXPECT_NE(build(42), build(43));
}

TEST(GridGeneratorTest, ADeadEndCancelsOnceAndNeverCompletes) {
    int cancelledRuns = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Shuffle::seedForTests(seed);
        GridGenerator grid(3, 3);
        const Outcome outcome = run(grid, "abcdefgh", {"z"});
        EXPECT_EQ(outcome.cancelled + outcome.completed, 1);
        cancelledRuns += outcome.cancelled;
    }
    EXPECT_GT(cancelledRuns, 0) << "eight letters in nine cells dead-end now and then";
}

TEST(GridGeneratorTest, TextPictureAndTileEquality) {
    Shuffle::seedForTests(5);
    GridGenerator grid(2, 2);
    run(grid, "ab", {"c"});
    const std::string picture = grid.ToString();
    EXPECT_EQ(picture.front(), '\n');
    // One newline opens the picture and two more go with its two rows; each of the four cells has
    // one bracket.
    EXPECT_EQ(std::count(picture.begin(), picture.end(), '\n'), 3);
    EXPECT_EQ(std::count(picture.begin(), picture.end(), '['), 4);

    GridDataModel a;
    a.row = 1;
    a.col = 2;
    a.value = "x";
    GridDataModel b;
    b.row = 1;
    b.col = 2;
    b.highlighted = true;
    // Equality looks at the position only: the tiles differ in value and highlight and are still
    // equal, so it cannot be used to notice a changed letter.
    EXPECT_TRUE(a == b);
    b.col = 3;
    EXPECT_FALSE(a == b);
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(GridPosition(4, 4).ToString().rfind("position - x: ", 0), 0u);
}

}  // namespace

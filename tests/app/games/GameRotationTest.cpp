/*
 * Checks how the list of game ids is built and dealt out, without loading a scene. `setGames`
 * fills the model's list, a `GameList` over it hands out one id per `getGame`, and `setGame`
 * reports a game as played, which shapes the pass that follows. Since the order is shuffled, the
 * tests compare counts and places under fixed seeds rather than whole sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/framework/Shuffle.h"
#include "app/games/engine/FSMGameEngineModel.h"
#include "app/games/engine/GameList.h"

namespace {

// Draws `count` ids in a row. A draw that yields nothing is recorded as -99, an id no rotation
// here holds, so it fails the comparison.
std::vector<int32_t> pass(GameList& list, size_t count) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < count; ++i) ids.push_back(list.getGame().value_or(-99));
    return ids;
}

// Tallies ids regardless of order. A set would not do, because 10 stands twice in the rotation.
std::map<int32_t, int> counts(const std::vector<int32_t>& ids) {
    std::map<int32_t, int> out;
    for (int32_t id : ids) out[id] += 1;
    return out;
}

TEST(GameRotationTest, MobileRotationHoldsSeventeenEntriesWithRozezuzTwice) {
    FSMGameEngineModel model;
    model.setGames({});
    EXPECT_EQ(*model.games, (std::vector<int32_t>{10, 0, 12, 4, 3, 14, 15, 19, 11, 16, 18, 6, 10, 5, 8, 2, 9}));
}

TEST(GameRotationTest, CategoryExclusionsRemoveOnlyFirstOccurrence) {
    struct Case {
        std::vector<int32_t> excluded;
        size_t size;
        int rozezuz;
    };
    // Each excluded id takes out one entry: {10} leaves 16 with a single 10, {10, 10} leaves 15
    // with none. Ids that are not in the rotation, such as 1 or 7, change nothing.
    for (const Case& c : {Case{{10}, 16, 1}, Case{{1, 13, 17}, 17, 2}, Case{{7}, 17, 2}, Case{{10, 10}, 15, 0}}) {
        FSMGameEngineModel model;
        model.setGames(c.excluded);
        EXPECT_EQ(model.games->size(), c.size);
        EXPECT_EQ(std::count(model.games->begin(), model.games->end(), 10), c.rozezuz);
        EXPECT_EQ(std::count(model.games->begin(), model.games->end(), 7), 0);
    }
}

TEST(GameRotationTest, EveryPassHandsOutTheWholeRotationOnce) {
    Shuffle::seedForTests(3);
    FSMGameEngineModel model;
    model.setGames({});
    GameList list(model.games);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(counts(pass(list, model.games->size())), counts(*model.games));
    }
}

TEST(GameRotationTest, LastTwoReportedGamesStayOutOfTheFirstTwoPlaces) {
    FSMGameEngineModel model;
    model.setGames({});
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Shuffle::seedForTests(seed);
        GameList list(model.games);
        // Uses up the first pass, so both reports fall between two passes and `next` is one whole
        // pass.
        pass(list, model.games->size());
        list.setGame(0);
        list.setGame(9);
        const auto next = pass(list, model.games->size());
        EXPECT_NE(next[0], 0);
        EXPECT_NE(next[1], 0);
        EXPECT_NE(next[0], 9);
        EXPECT_NE(next[1], 9);
        EXPECT_NE(next.back(), 0) << "a recent game is never put after the last one";
        EXPECT_EQ(std::count(next.begin(), next.end(), 0), 1);
        EXPECT_EQ(std::count(next.begin(), next.end(), 9), 1);
    }
}

TEST(GameRotationTest, HistoryKeepsTheLastTwoIdsAndAGameReportedTwiceStandsTwice) {
    Shuffle::seedForTests(11);
    auto games = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 2, 4, 5, 6, 9});
    GameList list(games);
    pass(list, games->size());
    list.setGame(6);
    list.setGame(2);
    list.setGame(2);
    EXPECT_EQ(list.previousGames(), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(list.previousGame(), 2);
    // Reports 6, 2, 2 leave {2, 2} as history. The second 2 makes the pass one longer than the six
    // games, hence seven draws.
    const auto next = pass(list, games->size() + 1);
    EXPECT_EQ(std::count(next.begin(), next.end(), 2), 2);
    EXPECT_NE(next[0], 2);
    EXPECT_NE(next[1], 2);
}

TEST(GameRotationTest, AnEmptyRotationHandsOutNothingUntilAGameReportsItself) {
    GameList list(std::make_shared<std::vector<int32_t>>());
    EXPECT_FALSE(list.getGame().has_value());
    EXPECT_FALSE(list.getGame().has_value());
    list.setGame(4);
    // The rotation is still empty, so this 4 can only come from the report.
    EXPECT_EQ(list.getGame(), 4);
}

TEST(GameRotationTest, GameNamesAreTheAnalyticsIds) {
    EXPECT_EQ(GameList::gameName(GameList::Game::GAME_1), "GAME_1");
    EXPECT_EQ(GameList::gameName(GameList::Game::GAME_20), "GAME_20");
    // The number in a name is not the id: GAME_20 exists, yet id 20 belongs to no game.
    EXPECT_FALSE(GameList::toGame(20).has_value());
    EXPECT_FALSE(GameList::toGame(-1).has_value());
}

}  // namespace

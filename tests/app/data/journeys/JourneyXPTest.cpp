// The journey's XP computed from the content, game thresholds and high scores, and the points that
// a game result reports.

#include <algorithm>

#include "tests/app/data/journeys/JourneyTestFixture.h"

using namespace journeytest;

// The last threshold reached sets the reward, and the limit itself counts: 99 earns nothing, 100
// earns 5. Rewards do not add up, so 200 gives 10 and not 15, and 250 stays at 10.
TEST_F(JourneyFakeClientTest, GameRewardIsTheLastThresholdReachedByTheHighScore) {
    struct Case {
        int32_t highScore;
        int32_t gameXP;
    };
    // Thresholds of the sample category: 100 -> 5, 200 -> 10.
    for (const Case c : {Case{0, 0}, Case{50, 0}, Case{99, 0}, Case{100, 5}, Case{150, 5}, Case{200, 10},
                         Case{250, 10}, Case{-5, 0}}) {
        SCOPED_TRACE(c.highScore);
        // categoryRecord hands out the shared record inside the journey, so this write changes the
        // store directly, without a call to updateGameData.
        categoryRecord(categoryA)->gameData->highScore = c.highScore;
        EXPECT_EQ(store().getGameXP(), c.gameXP);
        // No lesson is finished here, so the journey's XP is the game part alone.
        EXPECT_EQ(store().getJourneyXP(), c.gameXP);
    }
}

TEST_F(JourneyFakeClientTest, JourneyXPCountsFinishedLessonsTheContentStillHas) {
    auto record = categoryRecord(categoryA);
    // Only L1 adds its 15 XP: L2 was started but not finished, and the content has no lesson GONE
    // to take a reward from.
    record->completedLessons.emplace_back("L1", true, 90);
    record->completedLessons.emplace_back("L2", false, 0);
    record->completedLessons.emplace_back("GONE", true, 90);
    record->gameData->highScore = 120;
    // The content has L3, but under CAT_B. Filed under a category the content lacks, its 20 XP
    // must not count.
    auto unknown = std::make_shared<UserCategoryDataModel>();
    unknown->categoryID = "NOT_IN_CONTENT";
    unknown->completedLessons.emplace_back("L3", true, 90);
    store().currentJourney()->categories.insertOrAssign("NOT_IN_CONTENT", unknown);

    EXPECT_EQ(store().getJourneyXP(), 15 + 5);
    EXPECT_EQ(store().getGameXP(), 5);

    // With no language selected the result is 0, although the finished lessons are still in the
    // records.
    store().userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID.reset();
    EXPECT_EQ(store().getJourneyXP(), 0);
}

TEST_F(JourneyFakeClientTest, AGameResultKeepsTheBestAndSavesOnlyWithACallback) {
    // With a null callback the result is kept in memory only. The weaker second result then raises
    // playCount but leaves the streak at 4 and the score at 120.
    store().updateGameData(categoryA, 4, 120, nullptr);
    EXPECT_TRUE(client->calls.empty());
    int32_t calls = 0;
    store().updateGameData(categoryA, 2, 80, [&] { ++calls; });
    auto game = categoryRecord(categoryA)->gameData;
    EXPECT_EQ(game->playCount, 2);
    EXPECT_EQ(game->recordStreak, 4);
    EXPECT_EQ(game->highScore, 120);
    EXPECT_EQ(store().currentJourney()->xpScore, 5);
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0].kind, "journeys");
    client->calls[0].completion(engine::net::Outcome::Success, R"({"updateTime":1})");
    EXPECT_EQ(calls, 1);
}

using GamePoints = JourneyServerTest;

TEST_F(GamePoints, ScoresReportGamePointsAndNewThresholdsTheXPDifference) {
    struct Case {
        int32_t score;
        std::vector<std::pair<std::string, std::string>> reports;  // pointsID, points
        int32_t xpScore;
    };
    // The cases build on each other, because the high score carries over. 150 passes the first
    // threshold, so XP rises from 0 to 5. 120 stays below that best and reports game points only.
    // 250 lifts the reward from 5 to 10, and just the difference of 5 is reported.
    const std::vector<Case> cases = {
        {0, {}, 0},
        {50, {{"game", "50"}}, 0},
        {150, {{"xp", "5"}, {"game", "150"}}, 5},
        {120, {{"game", "120"}}, 5},
        {250, {{"xp", "5"}, {"game", "250"}}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        server->recorder().clear();
        ASSERT_TRUE(run([&](auto done) { store().updateGameData(categoryA, 1, c.score, done); }));
        settle();
        // Separate requests: the server may take them in either order.
        std::vector<std::pair<std::string, std::string>> received;
        for (const auto& report : pointsReports()) {
            received.emplace_back(value(report, "pointsID"), value(report, "points"));
            EXPECT_EQ(value(report, "lessonID"), "");
            EXPECT_EQ(value(report, "categoryID"), categoryA);
        }
        auto expected = c.reports;
        std::sort(received.begin(), received.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(received, expected);
        EXPECT_EQ(store().currentJourney()->xpScore, c.xpScore);
    }
    EXPECT_EQ(serverJourneys()[language]["categories"][categoryA]["gameData"]["highScore"], 250);
}

/*
 * Drives Leaderboard and XPLeaderboard against scripted friends replies and checks the rows they
 * draw, the requests they send and what they do when the service fails. Each test sets the
 * getfriendsv2 reply first, then builds a list under the shared canvas and drives the harness
 * until it settles, because loading begins without a further call. The learner's own rows come
 * from the journeys stored in SetUp, the friends' rows from the reply.
 */
#include <gtest/gtest.h>

#include "app/data/UserDataManager.h"
#include "app/data/UserLeaderboardDownloadComponent.h"
#include "app/flows/social/Leaderboard.h"
#include "app/flows/social/SocialLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "tests/app/flows/social/ScriptedFriends.h"

namespace socialtest {
namespace {

class RankedLists : public ScriptedFriendsTest {
protected:
    void SetUp() override {
        ScriptedFriendsTest::SetUp();
        canvas = social::makeSceneCanvas();
        client = engine::GameObject::create("Friends")->addComponent<UserLeaderboardDownloadComponent>();
        auto& fre = addJourney("ENG_FRE", 1200, "Beginner");
        addCategoryRecord(fre, "FOOD").gameData->highScore = 300;
        addJourney("ENG_GER", 40, "Advanced");
        addJourney("ENG_ARA", 12500);
        UserDataManager::instance().selectedCategoryID = "FOOD";
    }

    // Makes a new holder on each call, so one test can have two lists, and hands over the client
    // before any frame is stepped.
    template <class List> List* list() {
        engine::GameObject* holder = social::makeRect("List", canvas->transform());
        auto* made = holder->addComponent<List>();
        made->leaderboardDownloader = client;
        return made;
    }

    // "rank name score" per row, once the list has rows.
    std::vector<std::string> rowsOf(RankedFriendList* board, size_t expected) {
        // The child count alone would not do on a refresh, when the old rows may already match, so
        // the download must have ended too. This is EXPECT because gtest's ASSERT macros need a
        // function returning void; after a timeout the rows found are still returned.
        EXPECT_TRUE(driveUntil([&] { return board->transform()->childCount() == static_cast<int32_t>(expected) &&
                                            !board->isDownloading(); }));
        harness->step();
        std::vector<std::string> rows;
        for (engine::Transform* row : board->transform()->children()) {
            auto* entry = row->gameObject()->getComponent<LeaderboardEntry>();
            rows.push_back(entry->rank->text() + " " + entry->username->text() + " " + entry->score->text());
        }
        return rows;
    }

    engine::GameObject* canvas = nullptr;
    UserLeaderboardDownloadComponent* client = nullptr;
};

TEST_F(RankedLists, TheHighScoreListRanksTheLearnerBelowAFriendWithTheSameScore) {
    setReply("getfriendsv2", R"({"friends":[{"userID":"b","userName":"Ben","xpScore":500},)"
                             R"({"userID":"c","userName":"Cai","xpScore":300},{"userID":"d","userName":"Dee","xpScore":12500}]})");
    auto* board = list<Leaderboard>();
    // Ana's 300 is her FOOD high score, not the 1,200 XP of the same journey. She ties with Cai
    // yet gets rank 4, as ranks are not shared.
    EXPECT_EQ(rowsOf(board, 4), (std::vector<std::string>{"1 Dee 12,500", "2 Ben 500", "3 Cai 300", "4 Ana 300"}));
    const auto request = lastTo(to("getfriendsv2"));
    EXPECT_EQ(value(request, "getXP"), "False");
    EXPECT_EQ(value(request, "languageID"), "ENG_FRE");
    EXPECT_EQ(value(request, "categoryID"), "FOOD");
    EXPECT_EQ(value(request, "username"), ana.id);
}

TEST_F(RankedLists, TheXPListHasARowPerJourneyAndRefreshingDoesNotDuplicate) {
    setReply("getfriendsv2", R"({"friends":[]})");
    auto* board = list<XPLeaderboard>();
    EXPECT_EQ(rowsOf(board, 3), (std::vector<std::string>{"1 Ana 12,500", "2 Ana 1,200", "3 Ana 40"}));
    EXPECT_EQ(value(lastTo(to("getfriendsv2")), "getXP"), "True");
    EXPECT_EQ(value(lastTo(to("getfriendsv2")), "languageID"), "");
    board->UpdateLeaderboard();
    // A refresh while one is in flight is the same refresh.
    board->UpdateLeaderboard();
    EXPECT_EQ(rowsOf(board, 3).size(), 3u);
    // One request for the first load and one for the two UpdateLeaderboard calls together.
    EXPECT_EQ(countTo("getfriendsv2"), 2u);
}

TEST_F(RankedLists, AFailedRequestIsSentAgainAndAnUnreadableReplyLeavesTheListEmpty) {
    setReply("getfriendsv2", "!error");
    auto* board = list<Leaderboard>();
    // Three requests mean the list has already retried twice by itself before the good reply is
    // set.
    ASSERT_TRUE(driveUntil([&] { return countTo("getfriendsv2") >= 3; }));
    setReply("getfriendsv2", R"({"friends":[{"userID":"b","userName":"Ben","xpScore":0}]})");
    const auto rows = rowsOf(board, 2);
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Ana 300", "2 Ben 0"}));

    setReply("getfriendsv2", "not json");
    const size_t before = countTo("getfriendsv2");
    auto* other = list<XPLeaderboard>();
    ASSERT_TRUE(driveUntil([&] { return countTo("getfriendsv2") > before && !other->isDownloading(); }));
    harness->step(2);
    EXPECT_EQ(other->transform()->childCount(), 0);
}

TEST_F(RankedLists, AListThatStaysUnreachableRetriesAFewTimesAfterAPauseThenSaysItIsOffline) {
    setReply("getfriendsv2", "!error");
    auto* board = list<XPLeaderboard>();
    // Between tries the list counts as not downloading, so isDownloading() alone does not tell
    // that it has given up.
    ASSERT_TRUE(driveUntil([&] { return countTo("getfriendsv2") == 1 && !board->isDownloading(); }));
    // No retry at once.
    harness->stepSeconds(1);
    EXPECT_EQ(countTo("getfriendsv2"), 1u);
    ASSERT_TRUE(driveUntil([&] { return board->transform()->find("Offline") != nullptr; }, 30));
    // The first request plus three retries. The ten seconds below add none, so the list then waits
    // for UpdateLeaderboard.
    EXPECT_EQ(countTo("getfriendsv2"), 4u);
    EXPECT_EQ(board->transform()->find("Offline")->gameObject()->getComponent<engine::Text>()->text(),
              "Your leaderboard will show here when you're back online.");
    harness->stepSeconds(10);
    EXPECT_EQ(countTo("getfriendsv2"), 4u);

    // A later refresh that succeeds replaces the text with the rows.
    setReply("getfriendsv2", R"({"friends":[]})");
    board->UpdateLeaderboard();
    // An "Offline" child left behind would make four children and fail the wait for three.
    EXPECT_EQ(rowsOf(board, 3).size(), 3u);
}

}  // namespace
}  // namespace socialtest

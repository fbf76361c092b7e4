#include <gtest/gtest.h>

#include <algorithm>

#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/Leaderboard.h"
#include "app/games/engine/ResultStatComponent.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "server/Friends.h"
#include "server/Journeys.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/social/SocialTestFixture.h"
#include "tests/app/games/GameSceneTestSupport.h"

namespace {

// The game results screen against the local server: the learner Ana plays "Animals" of ENG_SPA,
// her friends Ben and Cai keep their journeys on the server.
class GameResultsBoards : public socialtest::SocialTest {
public:
    static void SetUpTestSuite() {
        SocialTest::SetUpTestSuite();
        cai = account("cai@example.com", "Cai");
        quorvia::server::Friends friends(server->database());
        for (const auto* other : {&ben, &cai}) {
            friends.request(ana.id, other->id, "Ana wants to be friends", 1700000000);
            friends.accept(other->id, ana.id, 1700000000);
        }
        quorvia::server::Journeys journeys(server->database());
        journeys.replaceAll(ben.id, {{"journeys", {{"ENG_SPA", {{"xpScore", 1200}}}}}}, 1700000000);
        journeys.replaceAll(cai.id, {{"journeys", {{"ENG_SPA", {{"xpScore", 5000}}}, {"ENG_GER", {{"xpScore", 100}}}}}},
                            1700000000);
    }

protected:
    void SetUp() override {
        SocialTest::SetUp();
        registerGameScenes();
        Shuffle::seedForTests(21);
        gamestest::makeAnimalsContent();
        gamestest::makeAnimalsLearner();
        auto& journey = *UserDataManager::instance().userData()->userJourneys->journeys.at("ENG_SPA");
        journey.languageID = "ENG_SPA";
    }

    // Plays one round of WordTap to the results screen.
    ResultStatComponent* playToResults() {
        EXPECT_TRUE(harness->loadScene("Scene_GameEngine"));
        harness->step(3);
        *FSMGameEngineComponent::find()->controller().model().games = {0};
        EXPECT_TRUE(harness->click("UI Canvas/Game/Game-Intro(Clone)/Backdrop/PlayButton"));
        harness->step(8);
        GameEngine* game = GameEngine::Instance();
        game->current_max_score = 700;
        game->updateScore();
        game->removeTime(95);
        game->complete();
        game->timer()->tick(0.01f);
        EXPECT_TRUE(driveUntil([] { return FSMGameEngineComponent::find()->currentState() == FSMGameEngineStates::Results; }));
        return engine::GameObject::findObjectOfType<ResultStatComponent>();
    }

    // "rank name score" of each row of the list, once it holds `expected` rows.
    std::vector<std::string> rowsOf(RankedFriendList* list, size_t expected) {
        EXPECT_TRUE(driveUntil([&] {
            return !list->isDownloading() && list->transform()->childCount() == static_cast<int32_t>(expected);
        }));
        harness->step();
        std::vector<std::string> rows;
        for (engine::Transform* row : list->transform()->children()) {
            auto* entry = row->gameObject()->getComponent<LeaderboardEntry>();
            if (!entry) continue;
            rows.push_back(entry->rank->text() + " " + entry->username->text() + " " + entry->score->text());
        }
        return rows;
    }

    static inline socialtest::Account cai;
};

TEST_F(GameResultsBoards, TheResultsScreenRanksTheLearnerAmongHerFriendsByHighScoreAndByXP) {
    ResultStatComponent* results = playToResults();
    ASSERT_NE(results, nullptr);
    auto* highScores = engine::GameObject::findObjectOfType<Leaderboard>();
    auto* xp = engine::GameObject::findObjectOfType<XPLeaderboard>();
    ASSERT_NE(highScores, nullptr);
    ASSERT_NE(xp, nullptr);

    // The category board: the friends' rows as the server ranks them, Ana's best of 1200 below Ben's equal one.
    EXPECT_EQ(rowsOf(highScores, 3), (std::vector<std::string>{"1 Cai 5,000", "2 Ben 1,200", "3 Ana 1,200"}));
    // The XP board: every journey of the friends together, one row per journey of Ana, and Ana only once;
    // her journey is worth 20 XP, the reward for a best game of 1,200 (over the 500 threshold).
    EXPECT_EQ(rowsOf(xp, 3), (std::vector<std::string>{"1 Cai 5,100", "2 Ben 1,200", "3 Ana 20"}));

    // The friends panel draws its board beside them.
    FSMLeaderboardsComponent* panel = results->view->leaderboardsComponent.get();
    ASSERT_TRUE(driveUntil([&] { return panel->displayPanel->activeInHierarchy(); }));

    // Each board asked for its own rows: the friends panel and the high-score list the category's, the
    // XP list every language's.
    std::vector<std::string> asked;
    for (const auto& request : server->recorder().requestsTo("/index.php/friends/getfriendsv2")) {
        asked.push_back(value(request, "getXP") + " " + value(request, "languageID") + " " + value(request, "categoryID"));
    }
    EXPECT_GE(std::count(asked.begin(), asked.end(), "False ENG_SPA C1"), 2) << ::testing::PrintToString(asked);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "True  "), 1) << ::testing::PrintToString(asked);

    // Scrolled to its end, the column shows both lists worded, every row clear of the buttons below.
    auto* scroll = highScores->gameObject()->getComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(0);
    harness->step(2);
    const std::string shot = "/tmp/quorvia-games-results-boards.png";
    ASSERT_TRUE(harness->screenshot(shot));
    ASSERT_TRUE(testsupport::showsAScreen(shot));
    const auto picture = engine::Texture::loadFile(shot);
    ASSERT_NE(picture, nullptr);
    const engine::Rect buttons = testsupport::regionOf(results->view->btn_addfriends->rectTransform());
    for (RankedFriendList* list : {static_cast<RankedFriendList*>(xp), static_cast<RankedFriendList*>(highScores)}) {
        for (engine::Transform* row : list->transform()->children()) {
            auto* entry = row->gameObject()->getComponent<LeaderboardEntry>();
            const engine::Rect shown = testsupport::regionOf(entry->rectTransform());
            if (list == highScores && shown.y + shown.height > testsupport::regionOf(scroll->rectTransform()).y +
                                                                   testsupport::regionOf(scroll->rectTransform()).height) {
                continue;  // scrolled away above
            }
            EXPECT_GE(shown.y, buttons.y + buttons.height) << entry->username->text();
            EXPECT_TRUE(testsupport::showsInk(*picture, entry->username->rectTransform()));
            EXPECT_TRUE(testsupport::showsInk(*picture, entry->score->rectTransform()));
        }
    }
}

// "Add Friends" under the results opens the add-friend dialog, and an address typed there asks the
// server; a student, who may not add friends, is not offered the button.
TEST_F(GameResultsBoards, AddFriendsOpensTheAddFriendDialogForThoseWhoMayAddFriends) {
    ResultStatComponent* results = playToResults();
    ASSERT_NE(results, nullptr);
    FSMLeaderboardsComponent* panel = results->view->leaderboardsComponent.get();
    ASSERT_TRUE(driveUntil([&] { return panel->displayPanel->activeInHierarchy(); }));
    harness->step(3);
    engine::GameObject* button = results->view->btn_addfriends.get();
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_TRUE(harness->click(testsupport::pathOf(button)));
    harness->step(2);
    engine::GameObject* dialog = panel->addFriendsPopUp->gameObject();
    ASSERT_TRUE(dialog->activeInHierarchy());
    EXPECT_TRUE(testsupport::within(testsupport::regionOf(panel->addFriendsPopUp->uiOKButton->rectTransform()),
                                    testsupport::regionOf(results->rectTransform())));
    ASSERT_TRUE(harness->click(testsupport::pathOf(panel->addFriendsPopUp->inputField->gameObject())));
    harness->typeText("dan@example.com");
    ASSERT_TRUE(harness->click(testsupport::pathOf(panel->addFriendsPopUp->uiOKButton->gameObject())));
    ASSERT_TRUE(driveUntilReceived("/index.php/friends/updatefriends"));
    EXPECT_NE(value(lastTo("/index.php/friends/updatefriends"), "friends").find("dan@example.com"), std::string::npos);

    socialtest::SocialTest::profile().isStudent = true;
    results = playToResults();
    ASSERT_NE(results, nullptr);
    harness->step(3);
    EXPECT_FALSE(results->view->btn_addfriends->activeInHierarchy());
}

}  // namespace

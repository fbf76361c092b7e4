// Adding a friend from the learner's social-network friends: the learner signs in to the stand-in
// network in the browser (this test plays the browser), the friends who use the app are listed,
// and Add asks the server for the friendship by network id.

#include <gtest/gtest.h>

#include <future>

#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/LeaderboardFacebookFriendComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "engine/core/Transform.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/Friends.h"
#include "tests/app/flows/social/SocialTestFixture.h"
#include "tests/server/NetworkBrowser.h"

namespace socialtest {
namespace {

using quorvia::server::testing::NetworkBrowser;

// Points the app's network settings at the local server and takes the browser launcher's place, so
// the sign-in runs through requests to that server without a browser window.
class NetworkFriends : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        GameDataSettings settings = GameSettingsManager::instance().gameDataSettings();
        settings.socialNetworkAppID = "quorvia-local";
        settings.socialNetworkSignInURL = server->baseAddress() + "/network/dialog/oauth";
        settings.socialNetworkTokenURL = server->baseAddress() + "/network/oauth/access_token";
        settings.socialNetworkGraphURL = server->baseAddress() + "/network/graph/";
        GameSettingsManager::instance().setGameDataSettings(settings);
        // The last argument is the page to open. The visit runs on its own thread so that the
        // launcher can return at once and the test thread can go on driving frames. The future is
        // kept in visit because the destructor of a future from std::async blocks until its task
        // ends.
        engine::platform::Browser::setLauncherForTests([this](const std::vector<std::string>& argv) {
            const std::string page = argv.back();
            opened.push_back(page);
            visit = std::async(std::launch::async, [page] {
                return NetworkBrowser::signIn(page, "mira@network.local",
                                              std::string(quorvia::server::testing::testNetworkPassword));
            });
            return true;
        });
    }

    void TearDown() override {
        // Waits for the sign-in thread before the base class takes down what it may still be
        // talking to. Calling wait() on a future without a state is undefined, hence valid() for a
        // test that opened no page. The launcher captures this, so it is removed before the
        // fixture goes.
        if (visit.valid()) visit.wait();
        engine::platform::Browser::setLauncherForTests(nullptr);
        SocialTest::TearDown();
    }

    // Returns an empty list while the content area is missing, so it can be polled before the list
    // is built. Destroyed children are skipped because they can still hang under the area when it
    // is read.
    static std::vector<LeaderboardFacebookFriendComponent*> listed(FSMLeaderboardsComponent* board) {
        std::vector<LeaderboardFacebookFriendComponent*> rows;
        engine::Transform* area = board->facebookFriendsPopUp->transform()->find("Content/ContentArea");
        if (!area) return rows;
        for (engine::Transform* child : area->children()) {
            if (child->gameObject()->isDestroyed()) continue;
            if (auto* row = child->gameObject()->getComponent<LeaderboardFacebookFriendComponent>()) rows.push_back(row);
        }
        return rows;
    }

    std::vector<std::string> opened;
    std::future<quorvia::server::testing::BrowserVisit> visit;
};

TEST_F(NetworkFriends, FriendsWhoUseTheAppAreListedAndAddedByNetworkId) {
    // The account carries the network id 100002, which ties it to the friend on the network; the
    // request sent by Add is checked for that same id.
    const auto jonah = server->learners().create("jonah-app@example.com", "unused-secret", {{"firstName", "Jonah"}},
                                                 std::string("100002"));
    ASSERT_TRUE(jonah);
    auto* canvas = social::makeSceneCanvas();
    FSMLeaderboardsComponent* board =
        social::makeFriendsLeaderboard(canvas->transform(), canvas->transform(), 0);
    board->init("", "");
    board->requestBoard();
    ASSERT_TRUE(driveUntil([&] { return board->displayPanel->activeSelf(); }));

    board->onFBFriends();
    EXPECT_TRUE(board->facebookActivePanel->activeSelf());
    EXPECT_FALSE(board->emailActivePanel->activeSelf());
    // Waits for the rows as well as the panel, because an active panel says nothing about its
    // content.
    ASSERT_TRUE(driveUntil([&] { return board->facebookFriendsPanel->activeSelf() && !listed(board).empty(); }, 20));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(NetworkBrowser::queryValue(opened[0], "scope"), "public_profile,email,user_friends");
    EXPECT_EQ(board->facebookFriendsPopUp->uiHeaderText->text(), "Facebook Friends using Quorvia");
    // Ines is Mira's friend on the network but does not use the app.
    const auto rows = listed(board);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->userName->text(), "Jonah Price");
    EXPECT_EQ(rows[0]->addLabel->text(), "Add");

    // Opened by hand, so that its closing on Add can be seen.
    board->addFriendsPopUp->gameObject()->setActive(true);
    rows[0]->addButton->press();
    // The list and its dialog close on Add: the learner sees the board load again.
    EXPECT_FALSE(board->facebookFriendsPanel->activeSelf());
    EXPECT_FALSE(board->addFriendsPopUp->gameObject()->activeSelf());
    const std::string update = path(Service::Friends, "updatefriends");
    ASSERT_TRUE(driveUntilReceived(update));
    EXPECT_EQ(value(lastTo(update), "accepting"), "False");
    const std::string friends = value(lastTo(update), "friends");
    // The id may stand alone or end a comma-separated list: 7,100002 passes, while 5100002 fails
    // because no comma comes before the id.
    EXPECT_TRUE(friends == "100002" || friends.ends_with(",100002")) << friends;
    // The server records a request as it arrives, before it has answered it.
    const auto unread = [&] { return quorvia::server::Friends(server->database()).unreadMessages(jonah->id); };
    // unread() queries the database afresh at each call. The wait ends at the first message, and
    // the count then shows that Add left one message and not two.
    EXPECT_TRUE(driveUntil([&] { return !unread().empty(); }));
    EXPECT_EQ(unread().size(), 1u) << unread().dump();

    // Back on the e-mail tab.
    EXPECT_TRUE(board->emailActivePanel->activeSelf());
    EXPECT_FALSE(board->facebookFriendsPanel->activeSelf());
}

}  // namespace
}  // namespace socialtest

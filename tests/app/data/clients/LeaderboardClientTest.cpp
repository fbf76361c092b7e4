// The leaderboard and friends client: forms without "platform", the friend update's outcome rules and
// the session checks.

#include <gtest/gtest.h>

#include "app/data/UserLeaderboardDownloadComponent.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace clienttest {
namespace {

using Strings = std::vector<std::string>;

// Runs the friends, messages and leaderboard requests of UserLeaderboardDownloadComponent against
// the local server. Table rows start a request through a lambda, wait for its single callback and
// compare the recorded form or the outcome with what the row expects. The signed-in learner in
// UserDataManager supplies the identity and session in the forms, so replacing the session there
// is enough to provoke a refusal.
class LeaderboardClient : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        board = addClient<UserLeaderboardDownloadComponent>();
    }
    static std::string friends(std::string_view name) { return path(Service::Friends, name); }

    UserLeaderboardDownloadComponent* board = nullptr;
};

TEST_F(LeaderboardClient, EachRequestSendsItsFieldsInOrder) {
    struct Case {
        std::string endpoint;
        std::function<void(UserLeaderboardDownloadComponent&, Reports&)> start;
        Strings fields;
    };
    // Each form starts with "username" and ends with the two session fields, with the request's
    // own fields between them.
    const std::vector<Case> cases = {
        {"getfriendsv2", [](auto& b, auto& r) { b.getUserFriendsFromServer(true, "", "", r.markWithReply("ok"), r.mark("fail")); },
         {"username", "getXP", "languageID", "categoryID", "sessionID", "sessionKey"}},
        {"updatefriends", [](auto& b, auto& r) { b.updateFriends(false, "ben@example.com", r.mark("ok"), r.mark("fail"), true); },
         {"username", "friends", "accepting", "sessionID", "sessionKey"}},
        {"getmessages", [](auto& b, auto& r) { b.getMessages(r.markWithReply("ok"), r.mark("fail")); },
         {"username", "sessionID", "sessionKey"}},
        {"markmessageeead", [](auto& b, auto& r) { b.markMessageRead("S1", "M1", r.mark("ok"), r.mark("fail")); },
         {"username", "senderID", "messageID", "sessionID", "sessionKey"}},
        {"enableleaderboards", [](auto& b, auto& r) { b.enableLeaderboards(true, r.mark("ok"), r.mark("fail")); },
         {"username", "enabled", "sessionID", "sessionKey"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        // The recorder is not cleared between rows. Each row has its own endpoint, so lastTo
        // cannot return another row's request; a second row for an endpoint would need a clear
        // here.
        Reports reports;
        c.start(*board, reports);
        ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
        // A message that does not exist cannot be marked read.
        EXPECT_EQ(reports.calls[0].starts_with("ok"), c.endpoint != "markmessageeead") << reports.calls[0];
        // The server records refused requests too, so the form checks also hold for the row whose
        // callback is "fail".
        const auto received = lastTo(friends(c.endpoint));
        EXPECT_EQ(names(received), c.fields);
        EXPECT_EQ(received.mediaType(), "application/x-www-form-urlencoded");
        // Despite its name, the field carries the learner's ID.
        EXPECT_EQ(value(received, "username"), ana.id);
        EXPECT_EQ(value(received, "sessionKey"), quorvia::server::RequestRecorder::fingerprint(ana.sessionKey));
        if (c.endpoint == "getfriendsv2") {
            // Booleans travel as the words "True" and "False", with a capital letter.
            EXPECT_EQ(value(received, "getXP"), "True");
            // An empty argument is still sent as a field; had it been left out, value() would
            // return "<absent>".
            EXPECT_EQ(value(received, "languageID"), "");
            EXPECT_TRUE(reports.calls[0].starts_with("ok:{")) << "the reply reaches the callback";
        }
        if (c.endpoint == "updatefriends") {
            EXPECT_EQ(value(received, "accepting"), "False");
        }
    }
}

TEST_F(LeaderboardClient, AFriendUpdateSucceedsOnlyWithASuccessThatChangedSomething) {
    struct Case {
        std::string name;
        std::optional<Fault> fault;
        // When true, the body decides as well: the status must be a success and "hasChanged" must
        // not be empty. When false, the status alone decides, so an empty 200 is "ok" and a 500 is
        // "fail" whatever its body claims.
        bool parseResponse;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"changed", Fault::error(200, "{\"hasChanged\":\"True\"}"), true, "ok"},
        {"nothing changed", Fault::error(200, "{\"hasChanged\":\"\"}"), true, "fail"},
        {"an error that claims a change", Fault::error(500, "{\"hasChanged\":\"True\"}"), true, "fail"},
        {"an empty success", Fault::empty(), true, "fail"},
        {"an unreadable success", Fault::error(200, "<html>"), true, "fail"},
        {"unread empty success", Fault::empty(), false, "ok"},
        {"unread error", Fault::error(500, "{\"hasChanged\":\"True\"}"), false, "fail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dereferenced without a check, so each row has to supply a fault.
        server->faults().setNext(friends("updatefriends"), *c.fault);
        Reports reports;
        board->updateFriends(false, "ben@example.com", reports.mark("ok"), reports.mark("fail"), c.parseResponse);
        ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
        // The wait ends at the first callback; settling lets a second one arrive, which would make
        // the one-entry comparison below fail.
        settle();
        EXPECT_EQ(reports.calls, (Strings{c.expected}));
        // The slot must be empty after failures as well as after successes.
        EXPECT_EQ(board->webRequestAddFriends, nullptr);
    }
}

TEST_F(LeaderboardClient, ASessionOfAnotherLearnerIsRefusedAndStoppingEndsWithoutACallback) {
    auto& session = *UserDataManager::instance().userData()->userSession;
    // The username stays the first learner's, so the server sees a valid session that belongs to
    // someone else.
    session.sessionID = ben.sessionID;
    session.sessionKey = ben.sessionKey;
    Reports reports;
    board->getMessages(reports.markWithReply("ok"), reports.mark("fail"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports.calls, (Strings{"fail"}));

    // Replaces the whole user model, so the `session` reference taken above no longer refers to
    // the current session and must not be used from here on.
    signIn(ana);
    server->faults().setNext(friends("getfriendsv2"), Fault::stall());
    board->getUserFriendsFromServer(false, "ENG_FRE", "FOOD", reports.markWithReply("ok"), reports.mark("fail"));
    // Stopping before the server holds the request would not test the cancelling of one under way.
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(friends("getfriendsv2")) == 1; }));
    board->stopAllSteps();
    settle();
    // The single entry is the "fail" from the refused request; the stopped one added nothing even
    // after its reply was released.
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace clienttest

// What logins and saves cost the database: every row they look up is found through an index, so
// their cost does not grow with the number of learners and sessions.
#include <string>

#include <gtest/gtest.h>

#include "server/EndpointSupport.h"
#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

// The fixture adds bulk rows around the suite's own accounts, so a query that walked a whole table
// would have hundreds of rows to step through.
class RequestLookupTest : public EndpointSuite {
 protected:
  // Other learners' sessions, live and expired, and a class with its homework.
  static void fillOtherLearnersRows() {
    Database& database = server_->database();
    // Even values of i get last_used 0 and odd ones the current time, so the 500 sessions split
    // into 250 old and 250 fresh ones.
    for (int64_t i = 0; i < 500; ++i) {
      database.execute("INSERT INTO sessions (session_id, key_digest, user_id, created, last_used) VALUES (?, ?, ?, ?, ?)",
                       {"other-" + std::to_string(i), std::string("digest"), ben_.id, i,
                        i % 2 == 0 ? int64_t{0} : nowSeconds()});
    }
    // The class code is repeated as a literal in the membership and homework inserts below, so all
    // three must change together.
    database.execute("INSERT INTO classes (class_id, class_name) VALUES ('QV-LOOK', 'Look-ups')");
    database.execute(
        "INSERT INTO class_members (class_id, user_id, first_name, last_name, joined) VALUES ('QV-LOOK', ?, 'Ben', 'B', 1)",
        {ben_.id});
    for (int64_t i = 0; i < 50; ++i) {
      database.execute("INSERT INTO homework (assignment_id, class_id, document) VALUES (?, 'QV-LOOK', '{}')",
                       {"homework-" + std::to_string(i)});
    }
  }
};

TEST_F(RequestLookupTest, LoginsAndSavesScanNoTable) {
  fillOtherLearnersRows();
  // The counter is read after the filling, so whatever the inserts cost stays out of the
  // difference checked at the end.
  const int64_t scannedBefore = server_->database().fullScanSteps();
  const auto login = body(post(path(Service::App, "loginv2"), params({{"username", ana_.email}, {"password", ana_.password}})));
  ASSERT_TRUE(login.contains("userSession")) << login.dump();
  // The later requests are signed with the session this login returned. It goes into a copy,
  // because ana_ is shared with the suite and must keep her own session.
  Account signedIn = ana_;
  signedIn.sessionID = login["userSession"]["sessionID"];
  signedIn.sessionKey = login["userSession"]["sessionKey"];
  const std::string journeys =
      R"({"journeys":{"ENG_FRE":{"journeyID":"j1","languageID":"ENG_FRE","xpScore":10,"wordCount":2}}})";
  const auto saved = post(path(Service::Journey, "updatev20"), signedParams(signedIn, {{"journeys", journeys}}));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->status, 200);
  const auto profile = post(path(Service::App, "saveuserprofile"),
                            signedParams(signedIn, {{"userProfileData", R"({"firstName":"Ana"})"}}, ""));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->status, 200);
  const auto renewed = body(post(path(Service::App, "loginupdatev2"),
                                 signedParams(signedIn, {}, "username")));
  EXPECT_TRUE(renewed.contains("userSession")) << renewed.dump();
  // The difference covers the login, the journey save, the profile save and the session renewal
  // together. A single scanned step in one of them fails the test.
  EXPECT_EQ(server_->database().fullScanSteps() - scannedBefore, 0);
}

}  // namespace
}  // namespace quorvia::server::testing

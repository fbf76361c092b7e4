/*
 * Tests the learner and session stores directly through server_, without sending HTTP requests.
 * SetUp creates two learners, open() gives a pair of session id and key, and check() takes a form
 * and gives either the learner or a refusal. Expiry is tested by moving last_used back in the
 * database, so no test has to wait.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "server/Form.h"
#include "tests/server/ServerFixture.h"

namespace quorvia::server::testing {
namespace {

class SessionsTest : public ServerFixture {
 protected:
  void SetUp() override {
    // The base SetUp comes first, because it creates the server whose stores are used below.
    ServerFixture::SetUp();
    auto first = server_->learners().create("ana@example.com", "pass-ana", {{"name", "Ana"}});
    auto second = server_->learners().create("ben@example.com", "pass-ben");
    ASSERT_TRUE(first && second);
    ana_ = *first;
    ben_ = *second;
  }

  // Builds the kind of form check() reads from name and value pairs; an empty list gives a form
  // without fields.
  static Form form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Form result;
    for (const auto& [name, value] : fields) result.add(name, value);
    return result;
  }

  Learner ana_, ben_;
};

TEST_F(SessionsTest, RightPairGivesTheLearner) {
  const auto tokens = server_->sessions().open(ana_.id);
  EXPECT_NE(tokens.sessionID, tokens.sessionKey);
  const auto check = server_->sessions().check(
      form({{"userID", ana_.id}, {"sessionID", tokens.sessionID}, {"sessionKey", tokens.sessionKey}}));
  ASSERT_TRUE(check);
  EXPECT_EQ(check.learner->id, ana_.id);
  // The document given to create() comes back with the learner that check() finds.
  EXPECT_EQ(check.learner->document["name"], "Ana");

  // Forms without a user field (the profile save) identify the learner by the session alone.
  EXPECT_TRUE(server_->sessions().check(
      form({{"sessionID", tokens.sessionID}, {"sessionKey", tokens.sessionKey}})));
}

TEST_F(SessionsTest, WrongMissingOrForeignCredentialsAreRefused) {
  const auto anaTokens = server_->sessions().open(ana_.id);
  const auto benTokens = server_->sessions().open(ben_.id);
  // Most rows use values from two sessions that are really open, so they fail for the combination
  // and not because a value is unknown. Ana's id with Ben's key is one such case.
  const struct {
    const char* name;
    Form form;
  } cases[] = {
      {"wrong key", form({{"sessionID", anaTokens.sessionID}, {"sessionKey", benTokens.sessionKey}})},
      {"key of the id's neighbour", form({{"sessionID", anaTokens.sessionID}, {"sessionKey", anaTokens.sessionID}})},
      {"unknown id", form({{"sessionID", "0000"}, {"sessionKey", anaTokens.sessionKey}})},
      {"no key", form({{"sessionID", anaTokens.sessionID}})},
      {"empty pair", form({{"sessionID", ""}, {"sessionKey", ""}})},
      {"nothing", form({})},
      {"another learner's session", form({{"userID", ana_.id},
                                           {"sessionID", benTokens.sessionID},
                                           {"sessionKey", benTokens.sessionKey}})},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const auto check = server_->sessions().check(item.form);
    EXPECT_FALSE(check);
    // All seven cases get the same status, so it does not tell which part was wrong.
    EXPECT_EQ(check.refusal.status, 401);
  }
}

TEST_F(SessionsTest, ClosedSessionAndRemovedLearnerAreRefused) {
  const auto tokens = server_->sessions().open(ana_.id);
  const auto pair = form({{"sessionID", tokens.sessionID}, {"sessionKey", tokens.sessionKey}});
  // Closing takes the id alone. The form below still holds the matching key and is refused
  // nevertheless.
  server_->sessions().close(tokens.sessionID);
  EXPECT_FALSE(server_->sessions().check(pair));

  const auto benTokens = server_->sessions().open(ben_.id);
  // Ben's session is never closed here; removing the learner is enough to end its use.
  ASSERT_TRUE(server_->learners().remove(ben_.id));
  EXPECT_FALSE(server_->sessions().check(
      form({{"sessionID", benTokens.sessionID}, {"sessionKey", benTokens.sessionKey}})));
}

TEST_F(SessionsTest, LearnersAreFoundByAddressAndPassword) {
  // Addresses are compared without regard to case, so this one collides with Ana's from SetUp.
  EXPECT_FALSE(server_->learners().create("ANA@example.com", "other"));  // address taken
  const auto found = server_->learners().authenticate("Ana@Example.com", "pass-ana");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, ana_.id);
  // This password is valid for Ben only, so it must be matched against the learner with the given
  // address.
  EXPECT_FALSE(server_->learners().authenticate("ana@example.com", "pass-ben"));
  EXPECT_FALSE(server_->learners().authenticate("nobody@example.com", "pass-ana"));

  // The quote and the SQL in the name must be stored as plain text. The name comes back unchanged,
  // and finding Ben afterwards shows that the table is still there.
  ASSERT_TRUE(server_->learners().saveDocument(ana_.id, {{"name", "Ana'; DROP TABLE users; --"}}));
  EXPECT_EQ(server_->learners().find(ana_.id)->document["name"], "Ana'; DROP TABLE users; --");
  EXPECT_TRUE(server_->learners().find(ben_.id));
}

TEST_F(SessionsTest, ASessionUnusedForTooLongIsClosed) {
  const auto idle = server_->sessions().open(ana_.id);
  const auto recent = server_->sessions().open(ana_.id);
  const Form idleForm = form({{"sessionID", idle.sessionID}, {"sessionKey", idle.sessionKey}});
  const Form recentForm = form({{"sessionID", recent.sessionID}, {"sessionKey", recent.sessionKey}});
  // Shows that the pair works before it is aged, so the later refusal comes from the idle time.
  ASSERT_TRUE(server_->sessions().check(idleForm));

  // Last used one second longer ago than the server allows.
  const int64_t tooLong = std::chrono::seconds(server_->options().sessionIdleLimit).count() + 1;
  // Only one of Ana's two sessions is aged. The other must stay valid, since idle time counts per
  // session and not per learner.
  server_->database().execute("UPDATE sessions SET last_used = last_used - ? WHERE session_id = ?",
                              {tooLong, idle.sessionID});
  EXPECT_FALSE(server_->sessions().check(idleForm));
  EXPECT_TRUE(server_->sessions().check(recentForm));
  // The expired session is gone for good, not only refused once.
  EXPECT_FALSE(server_->database().queryOne("SELECT 1 FROM sessions WHERE session_id = ?", {idle.sessionID}));
}

TEST_F(SessionsTest, UseKeepsASessionAliveAndANewLoginClearsExpiredOnes) {
  const auto kept = server_->sessions().open(ana_.id);
  const auto forgotten = server_->sessions().open(ben_.id);
  const int64_t limit = std::chrono::seconds(server_->options().sessionIdleLimit).count();
  // Both sessions are now idle for 100 s less than the limit, so both are still valid.
  server_->database().execute("UPDATE sessions SET last_used = last_used - ?", {limit - 100});
  // A successful check counts as use and sets Ana's idle time back to zero.
  ASSERT_TRUE(server_->sessions().check(form({{"sessionID", kept.sessionID}, {"sessionKey", kept.sessionKey}})));
  // Another 200 s for both: Ana's session stands at 200 s, Ben's at the limit minus 100 plus 200,
  // which is 100 s too long.
  server_->database().execute("UPDATE sessions SET last_used = last_used - 200");

  // Opened only for its side effect of clearing expired sessions, so the new tokens are not kept.
  server_->sessions().open(ana_.id);
  // Ana's was used 200 s ago; Ben's was idle past the limit and is removed by the next login.
  EXPECT_TRUE(server_->sessions().check(form({{"sessionID", kept.sessionID}, {"sessionKey", kept.sessionKey}})));
  // Looked up in the table, because check() removes an expired session itself and would hide
  // whether the login had done so.
  EXPECT_FALSE(server_->database().queryOne("SELECT 1 FROM sessions WHERE session_id = ?", {forgotten.sessionID}));
}

}  // namespace
}  // namespace quorvia::server::testing

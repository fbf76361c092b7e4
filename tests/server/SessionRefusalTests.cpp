// Every endpoint that carries a session refuses a request without one, with a wrong key, and with a
// session of another learner than the one the form names.
#include <gtest/gtest.h>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class SessionRefusalTest : public EndpointSuite {};

// One row of the table below. Service and name give the path, and the same requests are sent for
// every row, so another endpoint with a session is covered by adding its row.
struct Guarded {
  Service service;
  const char* name;
  // The field differs between services: the Friends rows use "username", yet the test puts the
  // learner's id in it just the same.
  const char* userField;  // "" where the session alone names the learner
};

constexpr Guarded guarded[] = {
    {Service::Content, "getlanguagesv3", "userID"},
    {Service::Content, "getcategoriesv48", "userID"},
    {Service::Content, "getwordsv49", "userID"},
    {Service::Content, "get-user-custom-lessons", "userID"},
    {Service::Content, "checklanguages", ""},
    {Service::Content, "checkcategories", ""},
    {Service::App, "saveuserprofile", ""},
    {Service::App, "streaks", "userID"},
    {Service::App, "userphotoupload", ""},
    {Service::App, "requestdeleteaccount", "userID"},
    {Service::App, "canceldeleteaccount", "userID"},
    {Service::App, "trackuseractivity", "userID"},
    {Service::App, "trackuserlessonchallengeresult", "userID"},
    {Service::App, "trackuserpointsactivity", "userID"},
    {Service::App, "trackassessmentactivity", "userID"},
    {Service::App, "setnotifications", "userID"},
    {Service::App, "setreferraldata", "userID"},
    {Service::App, "reportissue", "userID"},
    {Service::App, "joinclass", "userID"},
    {Service::App, "uploadchallengeimage", "userID"},
    {Service::Journey, "updatev20", "userID"},
    {Service::Journey, "updatefromofflinev20", "userID"},
    {Service::Homework, "get", "userID"},
    {Service::Friends, "getfriendsv2", "username"},
    {Service::Friends, "updatefriends", "username"},
    {Service::Friends, "getmessages", "username"},
    {Service::Friends, "markmessageeead", "username"},
    {Service::Friends, "enableleaderboards", "username"},
    {Service::Assessment, "request/", "userID"},
    {Service::Assessment, "uploadassessmentaudio", "userID"},
    {Service::Assessment, "get-user-audio", "userID"},
    {Service::Analytics, "track", ""},
};

TEST_F(SessionRefusalTest, RequestsWithoutAValidSessionOfTheNamedLearnerAreRefused) {
  for (const auto& endpoint : guarded) {
    // Puts the endpoint's name into failure messages. A wrong status lets the loop go on, while a
    // missing reply ends the test at that row.
    SCOPED_TRACE(endpoint.name);
    const std::string to = path(endpoint.service, endpoint.name);
    const std::string field = endpoint.userField;

    // No session fields at all. Where the endpoint has a user field it names an existing learner,
    // so an unknown learner is not the cause of the 401.
    httplib::Params none = params({{"platform", "android"}});
    if (!field.empty()) none.emplace(field, ana_.id);
    const auto withoutSession = post(to, none);
    ASSERT_TRUE(withoutSession);
    EXPECT_EQ(withoutSession->status, 401);

    // The session id is Ana's and the key belongs to Ben's session. Both values exist, but they do
    // not belong together.
    Account wrongKey = ana_;
    wrongKey.sessionKey = ben_.sessionKey;
    const auto withWrongKey = post(to, signedParams(wrongKey, {{"platform", "android"}}, field));
    ASSERT_TRUE(withWrongKey);
    EXPECT_EQ(withWrongKey->status, 401);

    // Rows with an empty user field are skipped, as their form names no learner who could differ
    // from the session's.
    if (!field.empty()) {
      // Ben's id and key form a valid pair, so the refusal can only come from the form naming Ana.
      httplib::Params foreign = params({{field, ana_.id}, {"sessionID", ben_.sessionID}, {"sessionKey", ben_.sessionKey}});
      const auto withForeignSession = post(to, foreign);
      ASSERT_TRUE(withForeignSession);
      EXPECT_EQ(withForeignSession->status, 401);
    }
  }
}

TEST_F(SessionRefusalTest, RefusalsCarryNoRequestValues) {
  const auto reply = post(path(Service::App, "streaks"),
                          params({{"userID", "secret-looking-id"}, {"sessionID", "s"}, {"sessionKey", "k"}}));
  ASSERT_TRUE(reply);
  // The whole body is compared, so a reply that repeated any of the values sent, or told which of
  // them was wrong, would fail.
  EXPECT_EQ(reply->body, R"({"error":"invalid session"})");
}

}  // namespace
}  // namespace quorvia::server::testing

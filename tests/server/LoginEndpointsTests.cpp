#include <gtest/gtest.h>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class LoginEndpointsTest : public EndpointSuite {
 protected:
  static httplib::Params signUpForm(const std::string& email, const std::string& password, const std::string& type = "0") {
    return params({{"username", email}, {"facebookID", ""}, {"appleID", ""}, {"firstName", "Cleo"},
                   {"password", password}, {"type", type}, {"sourceLanguage", "SPA"}, {"deviceID", "d1"},
                   {"platform", "android"}, {"bundleVersion", "6.10.5"}, {"operatingSystem", "Linux"},
                   {"deviceModel", "PC"}});
  }
};

TEST_F(LoginEndpointsTest, SignUpThenLoginThenLoginUpdate) {
  const auto signedUp = body(post(path(Service::App, "signupv3"), signUpForm("cleo@example.com", "pass-cleo")));
  ASSERT_TRUE(signedUp.is_object());
  ASSERT_FALSE(signedUp.contains("error")) << signedUp.dump();
  for (const char* member : {"userProfile", "userSession", "userJourneys", "userStreaks", "userTasks", "userInstitution"}) {
    EXPECT_TRUE(signedUp.contains(member)) << member;
  }
  const std::string id = signedUp["userProfile"]["userID"];
  EXPECT_EQ(signedUp["userProfile"]["firstName"], "Cleo");
  EXPECT_EQ(signedUp["userProfile"]["sourceLanguage"], "SPA");
  EXPECT_EQ(signedUp["userProfile"]["appUI"], "PRIMARY");
  EXPECT_TRUE(signedUp["userProfile"]["password"].is_null());
  // An e-mail learner has no social-network sign-in: null, never an empty id.
  EXPECT_TRUE(signedUp["userProfile"]["facebookID"].is_null());
  EXPECT_TRUE(signedUp["userJourneys"]["journeys"].is_object());

  const auto login = post(path(Service::App, "loginv2"),
                          params({{"username", "cleo@example.com"}, {"password", "pass-cleo"}, {"platform", "android"}}));
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 200);
  const auto loggedIn = body(login);
  EXPECT_EQ(loggedIn["userProfile"]["userID"], id);
  EXPECT_TRUE(loggedIn["userProfile"]["facebookID"].is_null());
  const std::string sessionID = loggedIn["userSession"]["sessionID"];
  const std::string sessionKey = loggedIn["userSession"]["sessionKey"];
  EXPECT_NE(sessionID, signedUp["userSession"]["sessionID"]);
  EXPECT_EQ(login->body.find("pass-cleo"), std::string::npos);

  const auto update = body(post(path(Service::App, "loginupdatev2"),
                                params({{"username", id}, {"platform", "android"}, {"sessionID", sessionID},
                                        {"sessionKey", sessionKey}})));
  EXPECT_EQ(update["userProfile"]["userID"], id);
  EXPECT_NE(update["userSession"]["sessionID"], sessionID);

  // The renewed login replaces the session it was asked with.
  const auto reused = body(post(path(Service::App, "loginupdatev2"),
                                params({{"username", id}, {"sessionID", sessionID}, {"sessionKey", sessionKey}})));
  EXPECT_EQ(reused["error"], "Incorrect credentials.");
}

TEST_F(LoginEndpointsTest, RefusalsAreErrorObjectsTheLoginFlowShows) {
  const struct {
    const char* name;
    const char* endpoint;
    httplib::Params form;
    const char* error;
  } cases[] = {
      {"empty password", "loginv2", params({{"username", ana_.email}, {"password", ""}}), "Incorrect credentials."},
      {"no password", "loginv2", params({{"username", ana_.email}}), "Incorrect credentials."},
      {"wrong password", "loginv2", params({{"username", ana_.email}, {"password", "nope"}}), "Incorrect credentials."},
      // The same answer as a wrong password, so that addresses cannot be probed.
      {"unknown address", "loginv2", params({{"username", "nobody@example.com"}, {"password", "x"}}),
       "Incorrect credentials."},
      {"update without a session", "loginupdatev2", params({{"username", ana_.id}}), "Incorrect credentials."},
      {"update with another's session", "loginupdatev2",
       params({{"username", ana_.id}, {"sessionID", ben_.sessionID}, {"sessionKey", ben_.sessionKey}}),
       "Incorrect credentials."},
      {"existing account", "signupv3", signUpForm("ANA@example.com", "other"), "Account already exists."},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const auto reply = post(path(Service::App, item.endpoint), item.form);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(body(reply), nlohmann::json({{"error", item.error}}));
  }
}

TEST_F(LoginEndpointsTest, SignUpRefusesWhatItCannotCheck) {
  for (const auto& form : {signUpForm("social@example.com", "", "1"), signUpForm("not-an-address", "pw"),
                           signUpForm("dan@example.com", "")}) {
    const auto reply = body(post(path(Service::App, "signupv3"), form));
    EXPECT_TRUE(reply.contains("error")) << reply.dump();
  }
  EXPECT_FALSE(server_->learners().findByEmail("dan@example.com"));
}

TEST_F(LoginEndpointsTest, ForgottenPasswordAnswersTheSameForEveryAddress) {
  const auto known = post(path(Service::App, "forgottenpassword"), params({{"userID", ana_.email}, {"platform", "android"}}));
  const auto unknown = post(path(Service::App, "forgottenpassword"), params({{"userID", "x@example.com"}}));
  ASSERT_TRUE(known && unknown);
  EXPECT_EQ(known->body, unknown->body);
  EXPECT_EQ(known->status, unknown->status);
}

}  // namespace
}  // namespace quorvia::server::testing

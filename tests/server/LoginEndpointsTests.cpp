#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/Credentials.h"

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

TEST_F(LoginEndpointsTest, ANewLoginEndsTheLearnersOtherSessions) {
  const auto signedUp = body(post(path(Service::App, "signupv3"), signUpForm("fay@example.com", "pass-fay")));
  ASSERT_TRUE(signedUp.contains("userSession")) << signedUp.dump();
  const std::string id = signedUp["userProfile"]["userID"];
  const auto login = [&] {
    return body(post(path(Service::App, "loginv2"), params({{"username", "fay@example.com"}, {"password", "pass-fay"}})));
  };
  std::vector<nlohmann::json> sessions{signedUp["userSession"], login()["userSession"], login()["userSession"]};
  const auto streaksWith = [&](const nlohmann::json& session) {
    const auto reply = post(path(Service::App, "streaks"),
                            params({{"userID", id},
                                    {"sessionID", session["sessionID"].get<std::string>()},
                                    {"sessionKey", session["sessionKey"].get<std::string>()}}));
    return reply ? reply->status : 0;
  };
  EXPECT_EQ(streaksWith(sessions[0]), 401);
  EXPECT_EQ(streaksWith(sessions[1]), 401);
  EXPECT_EQ(streaksWith(sessions[2]), 200);
  // A renewed login ends the others too.
  const auto renewed = body(post(path(Service::App, "loginupdatev2"),
                                 params({{"username", id}, {"sessionID", sessions[2]["sessionID"].get<std::string>()},
                                         {"sessionKey", sessions[2]["sessionKey"].get<std::string>()}})));
  EXPECT_EQ(streaksWith(sessions[2]), 401);
  EXPECT_EQ(streaksWith(renewed["userSession"]), 200);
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

TEST_F(LoginEndpointsTest, AnUnknownAddressCostsTheSamePasswordHash) {
  const auto verifiedSoFar = [] { return hashCounts().verified; };
  const auto login = [](const std::string& email, const std::string& password) {
    return body(post(path(Service::App, "loginv2"), params({{"username", email}, {"password", password},
                                                            {"platform", "android"}})));
  };
  int64_t before = verifiedSoFar();
  EXPECT_EQ(login("nobody-here@example.com", "guess")["error"], "Incorrect credentials.");
  EXPECT_EQ(verifiedSoFar() - before, 1);
  before = verifiedSoFar();
  EXPECT_EQ(login(ana_.email, "wrong guess")["error"], "Incorrect credentials.");
  EXPECT_EQ(verifiedSoFar() - before, 1);
}

TEST_F(LoginEndpointsTest, OnlyAFewPasswordHashesRunAtOnce) {
  std::vector<std::thread> guesses;
  for (int i = 0; i < 12; ++i) {
    guesses.emplace_back([i] { verifyPassword(*hashPassword("pass"), "guess " + std::to_string(i)); });
  }
  for (auto& guess : guesses) guess.join();
  EXPECT_LE(hashCounts().peakConcurrent, maxConcurrentHashes);
  EXPECT_GE(hashCounts().peakConcurrent, 1);
}

}  // namespace
}  // namespace quorvia::server::testing

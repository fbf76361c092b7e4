// The stand-in social network and the social login and sign-up it backs: the sign-in page gives a
// code only to a loopback redirect with a proof key, the code buys tokens once, the graph answers
// only with a live token, and the app server signs a social learner in only with that person's token.
#include <string>

#include <gtest/gtest.h>

#include "server/StandInNetwork.h"
#include "tests/server/EndpointSuite.h"
#include "tests/server/NetworkBrowser.h"

namespace quorvia::server::testing {
namespace {

constexpr const char* verifier = "a-verifier-of-the-app-that-is-long-enough-0123456789";
const std::string redirect = "http://127.0.0.1:40123/signed-in";

class NetworkEndpointsTest : public EndpointSuite {
 protected:
  static std::string signInAddress(Fields overrides = {}) {
    httplib::Params query{{"client_id", std::string(StandInNetwork::appID)},
                          {"redirect_uri", redirect},
                          {"response_type", "code"},
                          {"scope", "public_profile,email"},
                          {"state", "state-1"},
                          {"code_challenge", pkceChallengeOf(verifier)},
                          {"code_challenge_method", "S256"}};
    for (const auto& [name, value] : overrides) {
      query.erase(name);
      query.emplace(name, value);
    }
    return server_->baseAddress() + "/network/dialog/oauth?" + httplib::detail::params_to_query_str(query);
  }

  // The code the browser is sent back with.
  static std::string codeFor(const std::string& email) {
    const auto visit = NetworkBrowser::signIn(signInAddress(), email, std::string(testNetworkPassword), false);
    EXPECT_EQ(visit.postStatus, 302) << visit.postBody;
    EXPECT_TRUE(visit.location.starts_with(redirect + "?")) << visit.location;
    EXPECT_EQ(NetworkBrowser::queryValue(visit.location, "state"), "state-1");
    return NetworkBrowser::queryValue(visit.location, "code");
  }

  static nlohmann::json exchange(const std::string& code, const std::string& codeVerifier = verifier) {
    return body(post("/network/oauth/access_token",
                     params({{"grant_type", "authorization_code"}, {"code", code}, {"redirect_uri", redirect},
                             {"client_id", std::string(StandInNetwork::appID)}, {"code_verifier", codeVerifier}})));
  }

  static std::string accessTokenFor(const std::string& email) {
    const auto tokens = exchange(codeFor(email));
    return tokens.value("access_token", "");
  }

  static httplib::Result graph(const std::string& query, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return client().Get("/network/graph/" + query, headers);
  }

  static httplib::Params socialSignUp(const std::string& email, const std::string& networkId,
                                      const std::string& token) {
    return params({{"username", email}, {"facebookID", networkId}, {"appleID", ""}, {"firstName", "Mira"},
                   {"password", ""}, {"type", "1"}, {"sourceLanguage", "ENG"}, {"deviceID", "d1"},
                   {"platform", "android"}, {"bundleVersion", "6.10.5"}, {"operatingSystem", "Linux"},
                   {"deviceModel", "PC"}, {"accessToken", token}});
  }

  static nlohmann::json socialLogin(const std::string& username, const std::string& token) {
    return body(post(path(Service::App, "loginv2"),
                     params({{"username", username}, {"password", ""}, {"platform", "android"},
                             {"bundleVersion", "6.10.5"}, {"operatingSystem", "Linux"}, {"deviceModel", "PC"},
                             {"accessToken", token}})));
  }
};

TEST_F(NetworkEndpointsTest, TheSignInPageServesOnlyALoopbackRedirectWithAProofKeyAndState) {
  const auto page = client().Get(signInAddress().substr(server_->baseAddress().size()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("<form method=\"post\""), std::string::npos);
  EXPECT_NE(page->body.find("mira@network.local"), std::string::npos);

  const struct {
    const char* name;
    Fields overrides;
  } refused[] = {
      {"a foreign redirect", {{"redirect_uri", "https://elsewhere.example/signed-in"}}},
      {"a loopback name that may be rebound", {{"redirect_uri", "http://localhost:40123/signed-in"}}},
      {"another app", {{"client_id", "someone-else"}}},
      {"no proof key", {{"code_challenge", ""}}},
      {"a plain proof key", {{"code_challenge_method", "plain"}}},
      {"no state", {{"state", ""}}},
  };
  for (const auto& item : refused) {
    SCOPED_TRACE(item.name);
    const auto visit = NetworkBrowser::signIn(signInAddress(item.overrides), "mira@network.local",
                                              std::string(testNetworkPassword), false);
    EXPECT_EQ(visit.pageStatus, 400);
    EXPECT_EQ(visit.postStatus, 400);
    EXPECT_TRUE(visit.location.empty());
  }
}

TEST_F(NetworkEndpointsTest, AWrongPasswordShowsTheFormAgainAndSendsNoCode) {
  const auto visit = NetworkBrowser::signIn(signInAddress(), "mira@network.local", "not-the-password", false);
  EXPECT_EQ(visit.postStatus, 200);
  EXPECT_TRUE(visit.location.empty());
  EXPECT_NE(visit.postBody.find("Wrong e-mail address or password."), std::string::npos);
  EXPECT_EQ(visit.postBody.find("not-the-password"), std::string::npos);
}

TEST_F(NetworkEndpointsTest, ACodeBuysTokensOnceAndOnlyWithItsVerifier) {
  const std::string code = codeFor("mira@network.local");
  EXPECT_TRUE(exchange(code, "another-verifier-that-is-long-enough-0123456789").contains("error"));
  // The failed attempt spent the code.
  EXPECT_TRUE(exchange(code).contains("error"));

  const auto tokens = exchange(codeFor("mira@network.local"));
  ASSERT_TRUE(tokens.contains("access_token")) << tokens.dump();
  EXPECT_EQ(tokens["token_type"], "bearer");
  const std::string refresh = tokens["refresh_token"];
  const auto renewed = body(post("/network/oauth/access_token",
                                 params({{"grant_type", "refresh_token"}, {"refresh_token", refresh},
                                         {"client_id", std::string(StandInNetwork::appID)}})));
  ASSERT_TRUE(renewed.contains("access_token"));
  EXPECT_NE(renewed["access_token"], tokens["access_token"]);
  const auto refused = body(post("/network/oauth/access_token",
                                 params({{"grant_type", "refresh_token"}, {"refresh_token", "made-up"},
                                         {"client_id", std::string(StandInNetwork::appID)}})));
  EXPECT_TRUE(refused.contains("error"));
}

TEST_F(NetworkEndpointsTest, TheGraphAnswersOnlyWithALiveToken) {
  const std::string token = accessTokenFor("jonah@network.local");
  const auto me = body(graph("me?fields=first_name,id,email", token));
  EXPECT_EQ(me, nlohmann::json({{"first_name", "Jonah"}, {"id", "100002"}, {"email", "jonah@network.local"}}));
  EXPECT_EQ(body(graph("me", token)), nlohmann::json({{"id", "100002"}, {"name", "Jonah Price"}}));
  for (const std::string& bad : {std::string(), std::string("made-up-token")}) {
    const auto reply = graph("me", bad);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401);
    EXPECT_TRUE(body(reply).contains("error"));
  }
}

TEST_F(NetworkEndpointsTest, SocialSignUpAndLoginNeedThePersonsToken) {
  const std::string mira = accessTokenFor("mira@network.local");
  const std::string jonah = accessTokenFor("jonah@network.local");

  // Without a token, or with another person's, nobody is signed up.
  for (const std::string& token : {std::string(), jonah, std::string("made-up")}) {
    EXPECT_EQ(body(post(path(Service::App, "signupv3"), socialSignUp("mira@network.local", "100001", token))),
              nlohmann::json({{"error", "Incorrect credentials."}}));
  }
  const auto signedUp = body(post(path(Service::App, "signupv3"), socialSignUp("mira@network.local", "100001", mira)));
  ASSERT_FALSE(signedUp.contains("error")) << signedUp.dump();
  EXPECT_EQ(signedUp["userProfile"]["facebookID"], "100001");
  EXPECT_EQ(signedUp["userProfile"]["firstName"], "Mira");
  const std::string id = signedUp["userProfile"]["userID"];
  EXPECT_EQ(body(post(path(Service::App, "signupv3"), socialSignUp("mira@network.local", "100001", mira))),
            nlohmann::json({{"error", "Account already exists."}}));

  // The learner is named by user id or network id, and the token must be theirs.
  EXPECT_EQ(socialLogin(id, mira)["userProfile"]["userID"], id);
  EXPECT_EQ(socialLogin("100001", mira)["userProfile"]["userID"], id);
  for (const auto& [username, token] : {std::pair<std::string, std::string>{id, ""}, {id, jonah}, {id, "made-up"},
                                        {"100001", ""}, {ana_.id, mira}}) {
    EXPECT_EQ(socialLogin(username, token), nlohmann::json({{"error", "Incorrect credentials."}}));
  }
  // A person the token vouches for, named by their network id, who has no account yet, is told so.
  EXPECT_EQ(socialLogin("100002", jonah), nlohmann::json({{"error", "User not found."}}));
  // A password login with an empty password is not a way in.
  EXPECT_EQ(body(post(path(Service::App, "loginv2"), params({{"username", "mira@network.local"}, {"password", ""}}))),
            nlohmann::json({{"error", "Incorrect credentials."}}));
}

TEST_F(NetworkEndpointsTest, FriendsAreThoseOfTheNetworkWhoUseTheAppAndCanBeAskedByNetworkId) {
  const std::string ines = accessTokenFor("ines@network.local");
  const auto none = body(graph("me/friends", ines));
  ASSERT_TRUE(none.contains("data"));
  const auto jonahToken = accessTokenFor("jonah@network.local");
  const auto jonah = body(post(path(Service::App, "signupv3"), socialSignUp("", "100002", jonahToken)));
  ASSERT_FALSE(jonah.contains("error")) << jonah.dump();
  const auto friends = body(graph("me/friends", ines));
  bool listsJonah = false;
  for (const auto& entry : friends["data"]) {
    if (entry["id"] == "100002") listsJonah = entry["name"] == "Jonah Price";
    EXPECT_NE(entry["id"], "100003");
  }
  EXPECT_TRUE(listsJonah) << friends.dump();

  const Account asker = makeAccount("asker@example.com", "Asker");
  const auto asked = body(post(path(Service::Friends, "updatefriends"),
                               signedParams(asker, {{"friends", "100002"}, {"accepting", "False"}}, "username")));
  EXPECT_EQ(asked["hasChanged"], "True");
}

}  // namespace
}  // namespace quorvia::server::testing

#include <limits>

#include <gtest/gtest.h>

#include "tests/server/EndpointSuite.h"

namespace quorvia::server::testing {
namespace {

class FriendsEndpointsTest : public EndpointSuite {
 protected:
  static nlohmann::json call(const char* name, const Account& account, Fields fields) {
    return body(post(path(Service::Friends, name), signedParams(account, fields, "username")));
  }

  static void uploadJourney(const Account& account, int32_t xp) {
    const nlohmann::json journeys{{"journeys", {{"ENG_FRE", {{"languageID", "ENG_FRE"}, {"xpScore", xp}, {"wordCount", 9},
                                                              {"difficultyLevel", "Beginner"}}}}}};
    ASSERT_EQ(post(path(Service::Journey, "updatev20"), signedParams(account, {{"journeys", journeys.dump()}}))->status, 200);
  }
};

TEST_F(FriendsEndpointsTest, RequestMessageAcceptAndLeaderboard) {
  uploadJourney(ana_, 50);
  uploadJourney(ben_, 80);

  EXPECT_EQ(call("updatefriends", ana_, {{"friends", "nobody@example.com"}, {"accepting", "False"}}),
            nlohmann::json({{"hasChanged", ""}}));
  EXPECT_EQ(call("updatefriends", ana_, {{"friends", ana_.email}, {"accepting", "False"}}),
            nlohmann::json({{"hasChanged", ""}}));
  EXPECT_EQ(call("updatefriends", ana_, {{"friends", ben_.email}, {"accepting", "False"}})["hasChanged"], "True");
  // Asking twice changes nothing more.
  EXPECT_EQ(call("updatefriends", ana_, {{"friends", ben_.email}, {"accepting", "False"}})["hasChanged"], "");

  const auto messages = call("getmessages", ben_, {});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["userID"], ben_.id);
  EXPECT_EQ(messages[0]["senderID"], ana_.id);
  EXPECT_EQ(call("getmessages", ana_, {}).size(), 0u);

  // Only the one who was asked can accept.
  EXPECT_EQ(call("updatefriends", ana_, {{"friends", ben_.id}, {"accepting", "True"}})["hasChanged"], "");
  EXPECT_EQ(call("updatefriends", ben_, {{"friends", ana_.id}, {"accepting", "True"}})["hasChanged"], "True");

  EXPECT_EQ(call("markmessageeead", ben_, {{"senderID", ana_.id}, {"messageID", messages[0]["messageID"]}}),
            nlohmann::json({{"success", true}}));
  EXPECT_EQ(call("getmessages", ben_, {}).size(), 0u);
  const auto foreign = post(path(Service::Friends, "markmessageeead"),
                            signedParams(ana_, {{"senderID", ana_.id}, {"messageID", messages[0]["messageID"]}}, "username"));
  EXPECT_EQ(foreign->status, 404);

  const auto board = call("getfriendsv2", ana_, {{"getXP", "True"}, {"languageID", ""}, {"categoryID", ""}});
  EXPECT_EQ(board["userID"], ana_.id);
  EXPECT_EQ(board["firstName"], "Ana");
  EXPECT_EQ(board["enabled"], true);
  ASSERT_EQ(board["friends"].size(), 2u);
  EXPECT_EQ(board["friends"][0]["userID"], ben_.id);
  EXPECT_EQ(board["friends"][0]["xpScore"], 80);
  EXPECT_EQ(board["friends"][1]["userName"], "Ana");
  EXPECT_EQ(board["languageFriends"]["ENG_FRE"]["xpScore"], 50);

  EXPECT_EQ(call("getfriendsv2", ana_, {{"getXP", "False"}, {"languageID", "ENG_ARA"}, {"categoryID", ""}})["friends"].size(), 0u);

  EXPECT_EQ(call("enableleaderboards", ben_, {{"enabled", "False"}})["enabled"], false);
  const auto withoutBen = call("getfriendsv2", ana_, {{"getXP", "False"}, {"languageID", "ENG_FRE"}, {"categoryID", ""}});
  ASSERT_EQ(withoutBen["friends"].size(), 1u);
  EXPECT_EQ(withoutBen["friends"][0]["userID"], ana_.id);
  EXPECT_EQ(call("getfriendsv2", ben_, {{"getXP", "True"}})["enabled"], false);
}

TEST_F(FriendsEndpointsTest, BoardSumsStayInTheRangeTheAppReads) {
  const Account cleo = makeAccount("cleo@example.com", "Cleo");
  constexpr int64_t most = 2147483647;
  const nlohmann::json journeys{{"journeys",
                                 {{"ENG_FRE", {{"xpScore", most}, {"wordCount", most}}},
                                  {"ENG_GER", {{"xpScore", most}, {"wordCount", 5}}}}}};
  ASSERT_EQ(post(path(Service::Journey, "updatev20"), signedParams(cleo, {{"journeys", journeys.dump()}}))->status, 200);
  const auto board = call("getfriendsv2", cleo, {{"getXP", "True"}, {"languageID", ""}, {"categoryID", ""}});
  ASSERT_EQ(board["friends"].size(), 1u);
  EXPECT_EQ(board["friends"][0]["xpScore"], most);
  EXPECT_EQ(board["friends"][0]["wordScore"], most);

  // Counts that no 32-bit field can hold are refused when they arrive.
  for (const nlohmann::json& xp : {nlohmann::json(most + 1), nlohmann::json(-most - 2), nlohmann::json(1.5),
                                   nlohmann::json(std::numeric_limits<uint64_t>::max())}) {
    const nlohmann::json bad{{"journeys", {{"ENG_FRE", {{"xpScore", xp}}}}}};
    EXPECT_EQ(post(path(Service::Journey, "updatev20"), signedParams(cleo, {{"journeys", bad.dump()}}))->status, 400)
        << xp;
  }
  const nlohmann::json badCategory{
      {"journeys", {{"ENG_FRE", {{"categories", {{"c1", {{"categoryWordCount", most + 1}}}}}}}}}};
  EXPECT_EQ(post(path(Service::Journey, "updatev20"), signedParams(cleo, {{"journeys", badCategory.dump()}}))->status,
            400);
  EXPECT_EQ(call("getfriendsv2", cleo, {{"getXP", "True"}, {"languageID", ""}, {"categoryID", ""}})["friends"][0]["xpScore"],
            most);
}

}  // namespace
}  // namespace quorvia::server::testing

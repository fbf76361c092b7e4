#include <gtest/gtest.h>

#include "app/data/models/LoginDataModel.h"
#include "app/data/models/ScanObjectResultDataModel.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "tests/app/data/models/RecordCases.h"

namespace recordtest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

class ServerReplyRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(ServerReplyRecords, ReadAndWrittenAgain) { checkCase(GetParam()); }

const std::vector<RecordCase> serverReplyCases = {
    {"ClassJoinOfAnEmptyObject", rewrite<ClassJoinedDataModel>, "{}",
     R"({"success":false,"className":"this class","institutionID":"","contentSets":[]})"},
    {"ClassJoinAccepted", rewrite<ClassJoinedDataModel>,
     R"({"contentSets":["EAL"],"success":true,"className":"7B","extra":null})",
     R"({"success":true,"className":"7B","institutionID":"","contentSets":["EAL"]})"},
    {"DeleteStatus", rewrite<UserDeleteStatusDataModel>, R"({"expiryDate":1700000000})",
     R"({"markedForDeletion":false,"expiryDate":1700000000})"},
    {"DeleteStatusRefusesAFractionDate", rewrite<UserDeleteStatusDataModel>, R"({"expiryDate":1.0E9})",
     "error at $.expiryDate"},
    {"LastActive", rewrite<UserLastActiveDataModel>, "{}", R"({"updateTime":0})"},
    {"FriendsReplyWithoutEnabledLeavesLeaderboardsOn", rewrite<UserLeaderboardDataModel>, R"({"userID":"u"})",
     R"({"userID":"u","firstName":"","friends":[],"languageFriends":null,"enabled":true})"},
    {"FriendsReplyKeepsLanguageOrder", rewrite<UserLeaderboardDataModel>,
     R"({"languageFriends":{"ENG_SPA":{"xpScore":7},"ENG_FRE":{}},"enabled":false})",
     R"({"userID":"","firstName":"","friends":[],"languageFriends":{"ENG_SPA":{"userID":"","userName":"",)"
     R"("languageID":"","difficulty":"Beginner","wordScore":0,"xpScore":7},"ENG_FRE":{"userID":"","userName":"",)"
     R"("languageID":"","difficulty":"Beginner","wordScore":0,"xpScore":0}},"enabled":false})"},
    {"FriendDefaults", rewrite<UserFriendDataModel>, "{}",
     R"({"userID":"","userName":"","languageID":"","difficulty":"Beginner","wordScore":0,"xpScore":0})"},
    {"FriendUpdate", rewrite<LeaderboardUpdateDataModel>, "{}", R"({"hasChanged":""})"},
    {"MessagesArray", rewrite<std::vector<std::shared_ptr<UserMessageDataModel>>>,
     R"([{"message":"hi","messageID":"m1"},{}])",
     R"([{"userID":"","senderID":"","messageID":"m1","message":"hi"},)"
     R"({"userID":"","senderID":"","messageID":"","message":""}])"},
    {"AudioUpload", rewrite<LessonAudioUploadModel>, R"({"URL":"http://127.0.0.1/a.wav","success":true})",
     R"({"success":true,"URL":"http://127.0.0.1/a.wav"})"},
    {"CentreID", rewrite<CentreIDDataModel>, "{}", R"({"centreID":null})"},
    {"DataError", rewrite<DataErrorModel>, R"({"type":"auth"})", R"({"status":null,"type":"auth"})"},
    {"ClassDefaults", rewrite<ClassDataModel>, "{}",
     R"({"institutionID":"","classID":"","invitationCode":"","className":"","languageID":"","keyStage":"",)"
     R"("yearGroup":"","isActive":true})"},
    {"ClassesDefaultToNone", rewrite<UserClassesModel>, "{}", R"({"classes":null})"},
    {"WrapperDefaults", rewrite<RequestDataModel>, "{}", R"({"type":null,"dataObjectType":null,"data":null})"},
};

INSTANTIATE_TEST_SUITE_P(ServerReply, ServerReplyRecords, testing::ValuesIn(serverReplyCases), caseName);

TEST(ServerReplies, TextForms) {
    DataErrorModel error;
    error.type = "auth";
    EXPECT_EQ(error.toString(), "Error - type:auth");
    EXPECT_EQ(toJson(CentreIDDataModel("C-9")), R"({"centreID":"C-9"})");
}

TEST(ServerReplies, ScanResultWritesItsFourValuesInOrder) {
    ScanObjectResultDataModel result("red  apple", {"red", "", "apple"}, "u-1", "android");
    EXPECT_EQ(toJson(result),
              R"({"fullText":"red  apple","splitWords":["red","","apple"],"distinct_id":"u-1","platform":"android"})");
}

TEST(ServerReplies, LoginDataModelIsAComponentWithNothingToDo) {
    static_assert(std::is_base_of_v<engine::Component, LoginDataModel>);
    SUCCEED();
}

}  // namespace
}  // namespace recordtest

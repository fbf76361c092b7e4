#include <gtest/gtest.h>

#include "app/data/models/UserDataModels.h"
#include "tests/app/data/models/RecordCases.h"

namespace recordtest {
namespace {

using engine::json::fromJson;
using engine::json::toJson;

class UserRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(UserRecords, ReadAndWrittenAgain) { checkCase(GetParam()); }

std::string profileWith(const std::string& isStudent, const std::string& contentSets) {
    return R"({"userID":null,"password":null,"firstName":null,"lastName":"","sourceLanguage":"ENG","facebookID":null,)"
           R"("appleID":null,"created":0,"lastActive":0,"completedTutorials":[],"audioSFX":true,"audioMusic":true,)"
           R"("selectedLanguage":{"learningJourneyLanguage":{"sourceLanguage":null,"targetLanguage":null,)"
           R"("languageID":null},"scanPindletsLanguage":null},"isStudent":)" +
           isStudent + R"(,"institutionID":null,"classIDs":[],"contentSets":)" + contentSets +
           R"(,"contentSetsAssigned":[],"appUI":"PRIMARY","markedForDeletion":false,"expiryDate":0})";
}

const std::string defaultProfile = profileWith("false", R"(["MFL","EAL","ENG"])");
const std::string tasksDefaults =
    R"({"assignmentData":{"data":[]},"assessmentData":{"assessments":[],"isValidBundle":true},"customLessonData":{}})";
const std::string institutionDefaults =
    R"({"institutionID":"","centreID":"","institutionName":"","institutionType":"","institutionLogoURL":""})";

std::string userDocumentWith(const std::string& journeys) {
    return R"({"userProfile":)" + defaultProfile + R"(,"userSession":{"sessionID":"","sessionKey":""},)"
           R"("userJourneys":)" +
           journeys + R"(,"userStreaks":{"noStreaks":0,"userStreaks":[]},"userTasks":)" + tasksDefaults +
           R"(,"userInstitution":)" + institutionDefaults + "}";
}

const std::string homeworkItemDefaults =
    R"({"assignmentID":null,"assignmentType":null,"assignmentTextType":null,"title":null,"description":null,)"
    R"("sourceLanguage":null,"targetLanguage":null,"categoryID":null,"lessonID":null,"userID":null,"classID":null,)"
    R"("isComplete":false,"actualValue":0,"completeTime":0,"endTime":0,"isActive":false})";

const std::vector<RecordCase> userCases = {
    {"NewUserDocument", rewrite<UserDataModel>, "{}", userDocumentWith(R"({"journeys":{}})")},
    {"DocumentWithoutJourneysStillHasAnEmptyMap", rewrite<UserDataModel>, R"({"userProfile":{}})",
     userDocumentWith(R"({"journeys":{}})")},
    {"NullJourneysRecordStaysNull", rewrite<UserDataModel>, R"({"userJourneys":null})", userDocumentWith("null")},
    {"ProfileWithoutIsStudentIsNoStudentWithValue", rewrite<UserProfileDataModel>, "{}", defaultProfile},
    {"ProfileWithNullIsStudentHasNoValue", rewrite<UserProfileDataModel>, R"({"isStudent":null})",
     profileWith("null", R"(["MFL","EAL","ENG"])")},
    {"ProfileWithEmptyContentSetsHasNone", rewrite<UserProfileDataModel>, R"({"contentSets":[]})",
     profileWith("false", "[]")},
    {"ProfileLastActiveRefusesNull", rewrite<UserProfileDataModel>, R"({"lastActive":null})", "error at $.lastActive"},
    {"ProfileStampRefusesMoreThanThirtyTwoBits", rewrite<UserProfileDataModel>, R"({"expiryDate":4294967296})",
     "error at $.expiryDate"},
    {"SessionDefaults", rewrite<UserSessionDataModel>, "{}", R"({"sessionID":"","sessionKey":""})"},
    {"JourneyWholeProgressIsADouble", rewrite<UserJourneyDataModel>, R"({"progress":2,"xpScore":-5})",
     R"({"journeyID":"","languageID":"","targetLanguage":"","difficultyLevel":"","progress":2.0,"wordCount":0,)"
     R"("xpScore":-5,"categories":{},"savedWords":[]})"},
    {"JourneyTextRefusesABoolean", rewrite<UserJourneyDataModel>, R"({"languageID":true})", "error at $.languageID"},
    {"CategoryProgressDefaults", rewrite<UserCategoryDataModel>, "{}",
     R"({"categoryID":"","categoryWordCount":0,"challenges":{},"gameData":{"playCount":0,"recordStreak":0,)"
     R"("highScore":0},"completedLessons":[],"wordData":[]})"},
    {"LessonProgressDefaults", rewrite<UserLessonDataModel>, R"({"lessonID":"L1","accuracy":87})",
     R"({"lessonID":"L1","isComplete":false,"accuracy":87,"updated":false,"updateTime":0})"},
    {"KnownWordDefaults", rewrite<UserKnownWordDataModel>, "{}", R"({"wordID":null,"greyed":false})"},
    {"SavedWordDefaults", rewrite<UserSavedWordDataModel>, "{}", R"({"wordID":null,"categoryID":null})"},
    {"StreakMonthWithoutDays", rewrite<StreakDataModel>, "{}", R"({"month":-1,"year":-1,"streaks":null})"},
    {"StreaksReply", rewrite<UserStreakDataModel>,
     R"({"noStreaks":3,"userStreaks":[{"month":5,"year":2024,"streaks":[1,2,30]}]})",
     R"({"noStreaks":3,"userStreaks":[{"month":5,"year":2024,"streaks":[1,2,30]}]})"},
    {"HomeworkItemWithoutIsActiveIsInactive", rewrite<UserHomeworkDataItemModel>, "{}", homeworkItemDefaults},
    {"TasksDefaults", rewrite<UserTasksDataModel>, R"({"somethingNew":{"a":1}})", tasksDefaults},
    {"InstitutionDefaults", rewrite<UserInstitutionDataModel>, "{}", institutionDefaults},
    {"DocumentThatDoesNotParse", rewrite<UserDataModel>, R"({"userProfile":{"userID":"u1")", "error at $"},
};

INSTANTIATE_TEST_SUITE_P(User, UserRecords, testing::ValuesIn(userCases), caseName);

TEST(UserDocument, FullDocumentReadsAndWritesBackIdentically) {
    const std::string text = readFixture("user_document.json");
    ASSERT_FALSE(text.empty());
    auto read = fromJson<UserDataModel>(text);
    ASSERT_TRUE(read.ok()) << read.error().message << " at " << read.error().path;
    EXPECT_EQ(toJson(*read), text);

    std::vector<std::string> journeyOrder;
    for (const auto& [id, journey] : read->userJourneys->journeys) journeyOrder.push_back(id);
    EXPECT_EQ(journeyOrder, (std::vector<std::string>{"ENG_FRE", "ENG_ARA"}));
    EXPECT_EQ(read->userJourneys->journeys.at("ENG_FRE")->progress, 0.35);
}

TEST(UserDocument, LoginReplyPasswordIsNotKept) {
    const std::string reply = R"({"userProfile":{"userID":"u-1","password":"hunter2","firstName":"Ana"},)"
                              R"("userSession":{"sessionID":"s","sessionKey":"k"}})";
    auto read = readUserDataModel(reply);
    ASSERT_TRUE(read.ok()) << read.error().message;
    ASSERT_NE(*read, nullptr);
    EXPECT_FALSE((*read)->userProfile->password.has_value());
    EXPECT_EQ((*read)->userProfile->userID, std::optional<std::string>("u-1"));
    const std::string written = toJson(**read);
    EXPECT_EQ(written.find("hunter2"), std::string::npos);
    EXPECT_NE(written.find(R"("password":null)"), std::string::npos);

    auto profileless = readUserDataModel(R"({"userProfile":null})");
    ASSERT_TRUE(profileless.ok());
    EXPECT_EQ((*profileless)->userProfile, nullptr);
    EXPECT_FALSE(readUserDataModel("[").ok());
    // A field that does not read keeps its default; the rest of the document stays.
    auto oddPassword = readUserDataModel(R"({"userProfile":{"userID":"u-2","password":5}})");
    ASSERT_TRUE(oddPassword.ok());
    EXPECT_EQ((*oddPassword)->userProfile->userID, std::optional<std::string>("u-2"));
    EXPECT_FALSE((*oddPassword)->userProfile->password.has_value());
}

TEST(UserDocument, TakePasswordHandsItOverOnce) {
    UserProfileDataModel profile;
    profile.password = "secret";
    EXPECT_EQ(profile.takePassword(), std::optional<std::string>("secret"));
    EXPECT_FALSE(profile.password.has_value());
    EXPECT_FALSE(profile.takePassword().has_value());
}

TEST(UserDocument, OperationsAndTextForms) {
    UserStreakDataModel streaks;
    streaks.noStreaks = 4;
    streaks.userStreaks.push_back(std::make_shared<StreakDataModel>(2, 2025, std::vector<int32_t>{1, 3}));
    EXPECT_EQ(streaks.getStreak(), 4);
    EXPECT_EQ(&streaks.getItems(), &streaks.userStreaks);
    EXPECT_EQ(toJson(*streaks.getItems()[0]), R"({"month":2,"year":2025,"streaks":[1,3]})");

    UserHomeworkDataItemModel item("A1", "Title", "Do lesson 2", "ENG", "FRE", "C1", "u", "class", false, 0, 0,
                                   1700000000, true);
    EXPECT_EQ(item.toString(), "[UserHomeworkDataItemModel]Do lesson 2");
    EXPECT_FALSE(item.assignmentType.has_value());
    EXPECT_FALSE(item.lessonID.has_value());
    EXPECT_EQ(UserHomeworkDataItemModel().toString(), "[UserHomeworkDataItemModel]");

    UserLessonDataModel lesson("L3", true, 90);
    EXPECT_EQ(toJson(lesson), R"({"lessonID":"L3","isComplete":true,"accuracy":90,"updated":false,"updateTime":0})");
}

}  // namespace
}  // namespace recordtest

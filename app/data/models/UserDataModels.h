#pragma once
// The learner's whole document (the login reply and the user file) and its parts. The user store
// owns the live record and hands out its parts, so they are shared.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/models/AssessmentDataModels.h"
#include "app/data/models/ContentDataModels.h"
#include "engine/json/Json.h"

struct UserLearningJourneyLanguageDataModel {
    std::optional<std::string> sourceLanguage;
    std::optional<std::string> targetLanguage;
    std::optional<std::string> languageID;
    QUORVIA_JSON_FIELDS(UserLearningJourneyLanguageDataModel, sourceLanguage, targetLanguage, languageID)
};

struct UserSelectedLanguageDataModel {
    std::shared_ptr<UserLearningJourneyLanguageDataModel> learningJourneyLanguage =
        std::make_shared<UserLearningJourneyLanguageDataModel>();
    // Null until chosen; the user store answers a default pair meanwhile.
    std::optional<std::string> scanPindletsLanguage;
    QUORVIA_JSON_FIELDS(UserSelectedLanguageDataModel, learningJourneyLanguage, scanPindletsLanguage)
};

struct UserProfileDataModel {
    std::optional<std::string> userID;
    // Only the login reply carries it; it is taken out as soon as the reply is read (takePassword),
    // so the live record, the user file and every log hold none.
    std::optional<std::string> password;
    std::optional<std::string> firstName;
    std::string lastName = "";
    std::string sourceLanguage = "ENG";
    std::optional<std::string> facebookID;
    std::optional<std::string> appleID;
    int32_t created = 0;
    int32_t lastActive = 0;
    std::vector<std::string> completedTutorials;
    bool audioSFX = true;
    bool audioMusic = true;
    std::shared_ptr<UserSelectedLanguageDataModel> selectedLanguage = std::make_shared<UserSelectedLanguageDataModel>();
    // Without value the learner counts as no student, as with false.
    std::optional<bool> isStudent = false;
    std::optional<std::string> institutionID;
    std::vector<std::string> classIDs;
    std::vector<std::string> contentSets{"MFL", "EAL", "ENG"};
    std::vector<std::string> contentSetsAssigned;
    std::string appUI = "PRIMARY";
    bool markedForDeletion = false;
    int32_t expiryDate = 0;

    // The password member as read, leaving the record without one.
    std::optional<std::string> takePassword();

    QUORVIA_JSON_FIELDS(UserProfileDataModel, userID, password, firstName, lastName, sourceLanguage, facebookID,
                        appleID, created, lastActive, completedTutorials, audioSFX, audioMusic, selectedLanguage,
                        isStudent, institutionID, classIDs, contentSets, contentSetsAssigned, appUI,
                        markedForDeletion, expiryDate)
};

// The session credentials of the last login, sent with every app-server request.
struct UserSessionDataModel {
    std::string sessionID = "";
    std::string sessionKey = "";
    QUORVIA_JSON_FIELDS(UserSessionDataModel, sessionID, sessionKey)
};

struct UserChallengeDataModel {
    std::string challengeID = "";
    int32_t starScore = 0;
    QUORVIA_JSON_FIELDS(UserChallengeDataModel, challengeID, starScore)
};

struct UserGameDataModel {
    int32_t playCount = 0;
    int32_t recordStreak = 0;
    int32_t highScore = 0;
    QUORVIA_JSON_FIELDS(UserGameDataModel, playCount, recordStreak, highScore)
};

struct UserLessonDataModel {
    UserLessonDataModel() = default;
    UserLessonDataModel(std::string lessonID, bool complete, int32_t accuracy)
        : lessonID(std::move(lessonID)), isComplete(complete), accuracy(accuracy) {}

    std::string lessonID = "";
    bool isComplete = false;
    // The last accuracy, 0 to 100.
    int32_t accuracy = 0;
    // Set once the record has been updated after it was first added.
    bool updated = false;
    int32_t updateTime = 0;
    QUORVIA_JSON_FIELDS(UserLessonDataModel, lessonID, isComplete, accuracy, updated, updateTime)
};

struct UserKnownWordDataModel {
    std::optional<std::string> wordID;
    // The word is marked learned.
    bool greyed = false;
    QUORVIA_JSON_FIELDS(UserKnownWordDataModel, wordID, greyed)
};

struct UserSavedWordDataModel {
    std::optional<std::string> wordID;
    std::optional<std::string> categoryID;
    QUORVIA_JSON_FIELDS(UserSavedWordDataModel, wordID, categoryID)
};

// The learner's progress in one category.
struct UserCategoryDataModel {
    std::string categoryID = "";
    int32_t categoryWordCount = 0;
    // Keyed by the entry's own `challengeID`.
    engine::json::OrderedMap<std::shared_ptr<UserChallengeDataModel>> challenges;
    std::shared_ptr<UserGameDataModel> gameData = std::make_shared<UserGameDataModel>();
    // Held by value: a long history is tens of thousands of them, and each save reads every one.
    std::vector<UserLessonDataModel> completedLessons;
    std::vector<std::shared_ptr<UserKnownWordDataModel>> wordData;
    QUORVIA_JSON_FIELDS(UserCategoryDataModel, categoryID, categoryWordCount, challenges, gameData, completedLessons,
                        wordData)
};

// The learner's journey in one target language.
struct UserJourneyDataModel {
    std::string journeyID = "";
    std::string languageID = "";
    std::string targetLanguage = "";
    std::string difficultyLevel = "";
    double progress = 0;
    int32_t wordCount = 0;
    int32_t xpScore = 0;
    engine::json::OrderedMap<std::shared_ptr<UserCategoryDataModel>> categories;
    std::vector<std::shared_ptr<UserSavedWordDataModel>> savedWords;
    QUORVIA_JSON_FIELDS(UserJourneyDataModel, journeyID, languageID, targetLanguage, difficultyLevel, progress,
                        wordCount, xpScore, categories, savedWords)
};

// Written whole, this is what the journey sync sends.
struct UserJourneysDataModel {
    // Keyed by language pair id.
    engine::json::OrderedMap<std::shared_ptr<UserJourneyDataModel>> journeys;
    QUORVIA_JSON_FIELDS(UserJourneysDataModel, journeys)
};

// One month of a learner's streak record: the day numbers with activity.
struct StreakDataModel {
    StreakDataModel() = default;
    StreakDataModel(int32_t month, int32_t year, std::optional<std::vector<int32_t>> streaks)
        : month(month), year(year), streaks(std::move(streaks)) {}

    int32_t month = -1;
    int32_t year = -1;
    std::optional<std::vector<int32_t>> streaks;
    QUORVIA_JSON_FIELDS(StreakDataModel, month, year, streaks)
};

// Also the whole reply of the streaks request.
struct UserStreakDataModel {
    // The current streak in days.
    int32_t noStreaks = 0;
    std::vector<std::shared_ptr<StreakDataModel>> userStreaks;

    const std::vector<std::shared_ptr<StreakDataModel>>& getItems() const { return userStreaks; }
    int32_t getStreak() const { return noStreaks; }

    QUORVIA_JSON_FIELDS(UserStreakDataModel, noStreaks, userStreaks)
};

// One piece of homework.
struct UserHomeworkDataItemModel {
    UserHomeworkDataItemModel() = default;
    UserHomeworkDataItemModel(std::optional<std::string> assignmentID, std::optional<std::string> title,
                              std::optional<std::string> description, std::optional<std::string> sourceLanguage,
                              std::optional<std::string> targetLanguage, std::optional<std::string> categoryID,
                              std::optional<std::string> userID, std::optional<std::string> classID, bool isComplete,
                              int32_t actualValue, int32_t completeTime, int32_t endTime, bool isActive);

    std::optional<std::string> assignmentID;
    // Picks the item's title and description text.
    std::optional<std::string> assignmentType;
    std::optional<std::string> assignmentTextType;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> sourceLanguage;
    std::optional<std::string> targetLanguage;
    std::optional<std::string> categoryID;
    std::optional<std::string> lessonID;
    std::optional<std::string> userID;
    std::optional<std::string> classID;
    bool isComplete = false;
    int32_t actualValue = 0;
    int32_t completeTime = 0;
    int32_t endTime = 0;
    bool isActive = false;

    // "[UserHomeworkDataItemModel]" and the description, for logs.
    std::string toString() const;

    QUORVIA_JSON_FIELDS(UserHomeworkDataItemModel, assignmentID, assignmentType, assignmentTextType, title,
                        description, sourceLanguage, targetLanguage, categoryID, lessonID, userID, classID,
                        isComplete, actualValue, completeTime, endTime, isActive)
};

struct UserHomeworkDataModel {
    std::vector<std::shared_ptr<UserHomeworkDataItemModel>> data;
    QUORVIA_JSON_FIELDS(UserHomeworkDataModel, data)
};

// Also the whole reply of the homework request.
struct UserTasksDataModel {
    std::shared_ptr<UserHomeworkDataModel> assignmentData = std::make_shared<UserHomeworkDataModel>();
    std::shared_ptr<UserAssessmentListModel> assessmentData = std::make_shared<UserAssessmentListModel>();
    // Teachers' custom lessons; the content store's custom category holds this same map.
    std::shared_ptr<LessonDataMap> customLessonData = std::make_shared<LessonDataMap>();
    QUORVIA_JSON_FIELDS(UserTasksDataModel, assignmentData, assessmentData, customLessonData)
};

struct UserInstitutionDataModel {
    std::string institutionID = "";
    std::string centreID = "";
    std::string institutionName = "";
    // One of the institution types of the definition tables.
    std::string institutionType = "";
    std::string institutionLogoURL = "";
    QUORVIA_JSON_FIELDS(UserInstitutionDataModel, institutionID, centreID, institutionName, institutionType,
                        institutionLogoURL)
};

// The whole user document.
struct UserDataModel {
    std::shared_ptr<UserProfileDataModel> userProfile = std::make_shared<UserProfileDataModel>();
    std::shared_ptr<UserSessionDataModel> userSession = std::make_shared<UserSessionDataModel>();
    std::shared_ptr<UserJourneysDataModel> userJourneys = std::make_shared<UserJourneysDataModel>();
    std::shared_ptr<UserStreakDataModel> userStreaks = std::make_shared<UserStreakDataModel>();
    std::shared_ptr<UserTasksDataModel> userTasks = std::make_shared<UserTasksDataModel>();
    std::shared_ptr<UserInstitutionDataModel> userInstitution = std::make_shared<UserInstitutionDataModel>();
    QUORVIA_JSON_FIELDS(UserDataModel, userProfile, userSession, userJourneys, userStreaks, userTasks,
                        userInstitution)
};

// Reads a login reply or the user file, tolerantly (TolerantRecordRead.h): a value that does not read
// costs only its own field. A password member is dropped before the record is handed out.
engine::json::Result<std::shared_ptr<UserDataModel>> readUserDataModel(std::string_view json);

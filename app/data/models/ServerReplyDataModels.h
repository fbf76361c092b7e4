#pragma once
// App-server replies other than the user document, the assessment request wrapper and the
// centre-id side file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/AssessmentRequestDataModels.h"
#include "engine/json/Json.h"

namespace engine {
class Texture;
}

// The reply of joining a class with a classroom code.
struct ClassJoinedDataModel {
    bool success = false;
    std::string className = "this class";
    std::string institutionID = "";
    // Becomes the profile's `contentSetsAssigned`.
    std::vector<std::string> contentSets;
    QUORVIA_JSON_FIELDS(ClassJoinedDataModel, success, className, institutionID, contentSets)
};

// The reply of scheduling or cancelling an account deletion.
struct UserDeleteStatusDataModel {
    bool markedForDeletion = false;
    int32_t expiryDate = 0;
    QUORVIA_JSON_FIELDS(UserDeleteStatusDataModel, markedForDeletion, expiryDate)
};

// The reply of a successful journey sync; `updateTime` becomes the profile's `lastActive`.
struct UserLastActiveDataModel {
    int32_t updateTime = 0;
    QUORVIA_JSON_FIELDS(UserLastActiveDataModel, updateTime)
};

// One leaderboard row.
struct UserFriendDataModel {
    std::string userID = "";
    std::string userName = "";
    std::string languageID = "";
    std::string difficulty = "Beginner";
    int32_t wordScore = 0;
    int32_t xpScore = 0;
    QUORVIA_JSON_FIELDS(UserFriendDataModel, userID, userName, languageID, difficulty, wordScore, xpScore)
};

// The reply of the friends request.
struct UserLeaderboardDataModel {
    std::string userID = "";
    std::string firstName = "";
    std::vector<std::shared_ptr<UserFriendDataModel>> friends;
    // Keyed by language pair id; null until a reply gives it.
    std::shared_ptr<engine::json::OrderedMap<std::shared_ptr<UserFriendDataModel>>> languageFriends;
    bool enabled = true;
    QUORVIA_JSON_FIELDS(UserLeaderboardDataModel, userID, firstName, friends, languageFriends, enabled)
};

// The reply of the friend update; a null or empty `hasChanged` is a failure.
struct LeaderboardUpdateDataModel {
    std::string hasChanged = "";
    QUORVIA_JSON_FIELDS(LeaderboardUpdateDataModel, hasChanged)
};

// One message; the messages request answers an array of them.
struct UserMessageDataModel {
    std::string userID = "";
    std::string senderID = "";
    std::string messageID = "";
    std::string message = "";
    QUORVIA_JSON_FIELDS(UserMessageDataModel, userID, senderID, messageID, message)
};

// A social-network friend for the add-friend list; built by the app, never JSON.
struct UserFacebookFriendModel {
    std::optional<std::string> userID;
    std::optional<std::string> userName;
    // The profile picture, once loaded.
    std::shared_ptr<engine::Texture> userImage;
};

// The social network's friends query: {"data": [{"id": ..., "name": ...}, ...]}.
struct FacebookFriendEntry {
    std::string id = "";
    std::string name = "";
    QUORVIA_JSON_FIELDS(FacebookFriendEntry, id, name)
};
struct FacebookFriendsReply {
    std::vector<FacebookFriendEntry> data;
    QUORVIA_JSON_FIELDS(FacebookFriendsReply, data)
};

// The reply of an audio upload.
struct LessonAudioUploadModel {
    bool success = false;
    std::string URL = "";
    QUORVIA_JSON_FIELDS(LessonAudioUploadModel, success, URL)
};

// The wrapper that an assessment request sends as JSON in one form field.
struct RequestDataModel {
    // Always "userAssessment".
    std::optional<std::string> type;
    // "updateUserAssessment", "updateUserAssessmentPause", "userAssessmentStarted",
    // "userAssessmentDisciplineStarted" or "deleteUserAssessment".
    std::optional<std::string> dataObjectType;
    // Written with the members of the record it holds.
    std::shared_ptr<RequestData> data;
    QUORVIA_JSON_FIELDS(RequestDataModel, type, dataObjectType, data)
};

// The centre-id side file: the last school centre id entered.
struct CentreIDDataModel {
    CentreIDDataModel() = default;
    explicit CentreIDDataModel(std::optional<std::string> centreID) : centreID(std::move(centreID)) {}

    std::optional<std::string> centreID;
    QUORVIA_JSON_FIELDS(CentreIDDataModel, centreID)
};

struct DataErrorModel {
    std::optional<std::string> status;
    std::optional<std::string> type;

    // "Error - type:" and the type.
    std::string toString() const { return "Error - type:" + type.value_or(""); }

    QUORVIA_JSON_FIELDS(DataErrorModel, status, type)
};

struct ClassDataModel {
    std::string institutionID = "";
    std::string classID = "";
    std::string invitationCode = "";
    std::string className = "";
    std::string languageID = "";
    std::string keyStage = "";
    std::string yearGroup = "";
    bool isActive = true;
    QUORVIA_JSON_FIELDS(ClassDataModel, institutionID, classID, invitationCode, className, languageID, keyStage,
                        yearGroup, isActive)
};

struct UserClassesModel {
    std::shared_ptr<std::vector<std::shared_ptr<ClassDataModel>>> classes;
    QUORVIA_JSON_FIELDS(UserClassesModel, classes)
};

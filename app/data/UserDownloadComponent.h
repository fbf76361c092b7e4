#pragma once
// The app server's client for the learner's data, and the connectivity check. A scene that talks to
// the app server carries one, with its error panel; when created it builds every endpoint address from
// the environment settings and registers itself as the user store's `downloadComponent`.
//
// Each request reports its own outcome and reply to its own callbacks (never a reply read from a
// field that a later request of the family may have filled); the family's field holds the most
// recent request and is emptied once its callbacks have returned. Requests that a screen waits for end
// with the component: after it is destroyed or its steps are stopped, no callback runs. Reports (the
// fire-and-forget requests) and the profile and journeys saves are handed to the process's deliveries
// instead: they finish across a scene change, and a save reports its outcome to the user store also
// after the component has gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ServerRequestSupport.h"
#include "app/data/UserDataManagerClient.h"
#include "app/data/models/AssessmentRequestDataModels.h"
#include "app/data/models/LessonExerciseDataModels.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "app/data/models/UserDataModels.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/Request.h"
#include "engine/ui/Selectable.h"

class UserDownloadComponent : public engine::Component, public UserDataManagerClient {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const std::string& replyText)>;
    // The joined class, or none when the code was refused or no readable, successful reply came back.
    using JoinClassCallback = std::function<void(std::shared_ptr<ClassJoinedDataModel> joined)>;
    using TrackingMap = engine::json::OrderedMap<std::shared_ptr<LessonChallengeTrackingDataModel>>;
    using RequestPtr = engine::net::RequestPtr;

    // Set by the scene; inactive until a failed save shows it. Without one, a minimal panel is made
    // the first time it is needed.
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::Button> errorOK;

    RequestPtr webRequestUserUploadChallengeImage;
    RequestPtr webRequestSaveData;
    RequestPtr webRequestLoadData;
    RequestPtr webRequestNotificationsData;
    RequestPtr webRequestReferralData;
    RequestPtr webRequestUserPhotoUpload;
    RequestPtr webRequestUserJoinClass;
    RequestPtr webRequestTrackActivity;
    RequestPtr webRequestTrackLessonChallengeResult;
    RequestPtr webRequestTrackPoints;
    RequestPtr webRequestHomework;
    RequestPtr webRequestReport;
    RequestPtr webRequestAssessment;
    RequestPtr webRequestAssessmentPause;
    RequestPtr webRequestAssessmentDiscipline;
    RequestPtr webRequestAssessmentItem;
    RequestPtr webRequestStartAssessment;
    RequestPtr webRequestStartAssessmentDiscipline;
    RequestPtr webRequestAssessmentActivity;
    RequestPtr webRequestAssessmentAudioUpload;
    RequestPtr webRequestAssessmentAuthAudioURL;
    RequestPtr webRequestDeleteAccount;
    RequestPtr webRequestOfflineData;

    void Awake() override;
    void OnDestroy() override;

    // --- Connectivity: a GET of the app server's ping path; any failure means offline ---
    void testConnection(Callback onLoginSuccess, Callback onOffline);

    // --- Profile, streaks, photo ---
    void syncProfileToServer(const std::string& profileJson, SaveCompletion completion) override;
    void userStreaks(ReplyCallback onSuccess, Callback onError);
    // Fire and forget; the file name is the learner's id (made file-name safe) and ".jpg".
    void uploadUserPhoto(const std::vector<uint8_t>& photoBytes, const std::string& filename);
    // On success the reply's deletion status is copied into the profile and the user file is written
    // before `onComplete`; a reply that does not read as a status is a failure.
    void requestDeleteAccount(Callback onComplete, Callback onError);
    void cancelDeleteAccount(Callback onComplete, Callback onError);

    // --- Journeys ---
    // Reports every outcome; the user store counts a failure without a body as a success.
    void syncJourneyToServer(const std::string& journeysJson, SaveCompletion completion) override;
    // Reports once whatever the outcome; carries the session, like every upload of the learner's data.
    void syncOfflineJourneyToServer(const UserJourneysDataModel& userJourneys, Callback onSuccess);

    // --- Tracking and device settings: fire and forget ---
    void trackUserActivity(const std::string& journeyID, const std::string& categoryID, const std::string& lessonID,
                           const std::string& wordID, const std::string& activityID);
    void trackLessonChallengeResult(const std::string& journeyID, const std::string& categoryID,
                                    const std::string& lessonID, const TrackingMap& trackingData);
    void trackPoints(const std::string& journeyID, const std::string& categoryID, const std::string& lessonID,
                     const std::string& pointsID, int32_t points);
    void trackAssessmentActivity(const std::string& assessmentID, const std::string& uniqueAssessmentID,
                                 const std::string& discipline, const std::string& grade, const std::string& itemID);
    void setNotificationData(const std::string& notificationID, const std::string& platform,
                             bool notificationsEnabled);
    void setReferralData(const std::string& referralID);

    // --- Classes, homework, issue reports, challenge images ---
    // `onComplete` runs once, with the class only when the reply was a success that reads as a
    // joined class with `success` true.
    void joinClass(const std::string& classID, const std::string& firstName, const std::string& lastName,
                   JoinClassCallback onComplete);
    void getHomework(ReplyCallback onComplete, Callback onError);
    void reportIssue(const std::string& issue, const std::string& languageID, const std::string& categoryID,
                     const std::string& lessonID, const std::string& challengeID, const std::string& contentSets,
                     Callback onComplete, Callback onError);
    // The file name is `fileName` (made file-name safe) and "_large.png".
    void uploadChallengeImage(const std::vector<uint8_t>& largetData, const std::string& fileName,
                              const std::string& letter, const std::string& type, ReplyCallback onUploadSuccess,
                              Callback onError);

    // --- Assessment records and audio ---
    void syncAssessmentToServer(std::shared_ptr<UserAssessmentSaveData> saveData, Callback onSuccess,
                                Callback onError);
    void syncAssessmentDisciplineToServer(std::shared_ptr<UserAssessmentSaveData> saveData, Callback onSuccess,
                                          Callback onError);
    void syncAssessmentPauseToServer(std::shared_ptr<UserAssessmentPauseSaveData> saveData, Callback onSuccess,
                                     Callback onError);
    // Not reported.
    void syncAssessmentStartToServer(std::shared_ptr<UserAssessmentStartData> startData);
    // Reported by outcome when callbacks are given.
    void syncAssessmentDisciplineStartToServer(std::shared_ptr<UserAssessmentStartData> startData,
                                               Callback onSuccess = nullptr, Callback onFail = nullptr);
    void invalidateAssessment(const std::string& userID, const std::string& uniqueAssessmentID, Callback onSuccess,
                              Callback onFail);
    // `postData` is a whole WAV file; both callbacks receive the reply text.
    void startAssessmentAudioUpload(const std::string& itemID, const std::string& questionID,
                                    const std::string& uniqueAssessmentID, const std::vector<uint8_t>& postData,
                                    ReplyCallback onComplete, ReplyCallback onError);
    // `onComplete` receives the reply text whatever the outcome.
    void getAuthAssessmentAudioUploadURL(const std::string& url, ReplyCallback onComplete);

    // --- Error panel ---
    void showErrorPanel() override;

    std::string _getPlatformString() const { return server_requests::platformString(); }
    std::string _getOperatingSystemString() const;
    std::string _getDeviceModelString() const;

    // Endpoint addresses, built when the component is created.
    std::string _userUploadChallengeImageEndpoint;
    std::string _saveProfileDataEndpoint;
    std::string _saveJourneyDataEndpoint;
    std::string _saveOfflineJourneyDataEndpoint;
    std::string _notificationsEndpoint;
    std::string _referralEndpoint;
    std::string _userPhotoUploadEndpoint;
    std::string _userJoinClassEndpoint;
    std::string _userStreaksEndpoint;
    std::string _trackActivityEndpoint;
    std::string _trackLessonChallengeResultEndpoint;
    std::string _trackPointsEndpoint;
    std::string _homeworkEndpoint;
    std::string _reportIssueEndpoint;
    std::string _assessmentEndpoint;
    std::string _assessmentPauseEndpoint;
    std::string _assessmentActivityEndpoint;
    std::string _assessmentAudioUploadEndpoint;
    std::string _assessmentAuthAudioURLEndpoint;
    std::string _deleteAccountURLEndpoint;
    std::string _cancelAccountURLEndpoint;
    std::string _pingURL;

private:
    void _buildEndpoints();
    void _bindErrorButton();
    // Sends the request as a step of this component and reports it through `completion`.
    void _send(RequestPtr* slot, RequestPtr request, server_requests::Completion completion);
    // Success calls `onSuccess`, any other outcome `onFail`.
    void _sendJudged(RequestPtr& slot, RequestPtr request, Callback onSuccess, Callback onFail);
    // Delivered: the request outlives this component.
    void _fireAndForget(RequestPtr& slot, RequestPtr request);
    void _sendDeletion(const std::string& address, Callback onComplete, Callback onError);
    void _sendAssessmentRecord(RequestPtr& slot, const std::string& address, const std::string& dataObjectType,
                               std::shared_ptr<RequestData> data, bool withUpdateTime,
                               server_requests::Completion completion);

    bool _errorButtonBound = false;
};

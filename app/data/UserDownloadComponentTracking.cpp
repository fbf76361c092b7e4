// Journey uploads, tracking reports and device settings.

#include "app/data/UserDownloadComponent.h"
#include "engine/json/Json.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using namespace server_requests;

// ---- journeys ----

void UserDownloadComponent::syncJourneyToServer(const std::string& journeysJson, SaveCompletion completion) {
    // The caller supplies the journeys already as JSON, and they go into the form unchanged.
    // "updateTime" is the learner's last active time, not the time of this call.
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("updateTime", decimalText(learner.lastActive))
        .add("journeys", journeysJson)
        .add("platform", _getPlatformString())
        .add("bundleVersion", bundleVersion())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString());
    // Uses deliver and not _send, because _send would end the save with the component and its
    // completion would never reach the user store.
    deliver(*this, &webRequestSaveData, Request::post(_saveJourneyDataEndpoint, std::move(form)), std::move(completion));
}

// Takes the model and turns it into JSON itself, unlike syncJourneyToServer, and sends neither an
// update time nor the bundle version. Despite its name `onSuccess` also runs after a failure. The
// request is a step of this component, so if the component goes first, the callback does not run
// at all.
void UserDownloadComponent::syncOfflineJourneyToServer(const UserJourneysDataModel& userJourneys,
                                                       Callback onSuccess) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("journeys", engine::json::toJson(userJourneys))
        .add("platform", _getPlatformString())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString());
    // The login goes on the same way whether the server took the journeys or not.
    _send(&webRequestOfflineData, Request::post(_saveOfflineJourneyDataEndpoint, std::move(form)),
          [onSuccess = std::move(onSuccess)](Outcome, const std::string&) {
              if (onSuccess) onSuccess();
          });
}

// ---- tracking ----

namespace {

// Starts a report's form with the learner's id and session, read afresh on each call. Every report
// below begins with it and adds its own fields, so a change here reaches all of them.
Form signedForm() {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID).add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
    return form;
}

}  // namespace

// Reports one activity with its place in the journey. It is the only report in this section that
// also names the bundle version. The learner is read a second time for `appUI`, since signedForm
// returns the form alone.
void UserDownloadComponent::trackUserActivity(const std::string& journeyID, const std::string& categoryID,
                                              const std::string& lessonID, const std::string& wordID,
                                              const std::string& activityID) {
    Form form = signedForm();
    form.add("journeyID", journeyID)
        .add("categoryID", categoryID)
        .add("lessonID", lessonID)
        .add("wordID", wordID)
        .add("activityID", activityID)
        .add("bundleVersion", bundleVersion())
        .add("platform", _getPlatformString())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString())
        .add("UI", currentLearner().appUI);
    // Nothing comes back to the caller: a failed report is not signalled, here or in the reports
    // that follow.
    _fireAndForget(webRequestTrackActivity, Request::post(_trackActivityEndpoint, std::move(form)));
}

// Sends the results of a whole lesson as one JSON field. The map holds shared pointers, but it is
// turned into text during this call, so results changed afterwards do not alter the report. Device
// details and the UI are not part of it.
void UserDownloadComponent::trackLessonChallengeResult(const std::string& journeyID, const std::string& categoryID,
                                                       const std::string& lessonID, const TrackingMap& trackingData) {
    Form form = signedForm();
    form.add("journeyID", journeyID)
        .add("categoryID", categoryID)
        .add("lessonID", lessonID)
        .add("trackingData", engine::json::toJson(trackingData))
        .add("platform", _getPlatformString());
    _fireAndForget(webRequestTrackLessonChallengeResult,
                   Request::post(_trackLessonChallengeResultEndpoint, std::move(form)));
}

// The points travel as decimal text like every other field: 15 is sent as "15". The number is
// passed on as given, with no range check here.
void UserDownloadComponent::trackPoints(const std::string& journeyID, const std::string& categoryID,
                                        const std::string& lessonID, const std::string& pointsID, int32_t points) {
    Form form = signedForm();
    form.add("journeyID", journeyID)
        .add("categoryID", categoryID)
        .add("lessonID", lessonID)
        .add("pointsID", pointsID)
        .add("points", decimalText(points))
        .add("platform", _getPlatformString())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString())
        .add("UI", currentLearner().appUI);
    _fireAndForget(webRequestTrackPoints, Request::post(_trackPointsEndpoint, std::move(form)));
}

// Counterpart of trackUserActivity for assessments: the item is placed by assessment, discipline
// and grade in place of journey, category and lesson.
void UserDownloadComponent::trackAssessmentActivity(const std::string& assessmentID,
                                                    const std::string& uniqueAssessmentID,
                                                    const std::string& discipline, const std::string& grade,
                                                    const std::string& itemID) {
    Form form = signedForm();
    form.add("assessmentID", assessmentID)
        .add("uniqueAssessmentID", uniqueAssessmentID)
        .add("discipline", discipline)
        .add("grade", grade)
        .add("itemID", itemID)
        .add("platform", _getPlatformString())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString())
        .add("UI", currentLearner().appUI);
    _fireAndForget(webRequestAssessmentActivity, Request::post(_assessmentActivityEndpoint, std::move(form)));
}

// `platform` is the caller's own text here, whereas the other requests fill that field from
// _getPlatformString(). The flag is sent in the form flagText gives it, so turning notifications
// off is reported as well as turning them on.
void UserDownloadComponent::setNotificationData(const std::string& notificationID, const std::string& platform,
                                                bool notificationsEnabled) {
    Form form = signedForm();
    form.add("notificationID", notificationID)
        .add("platform", platform)
        .add("notificationsEnabled", flagText(notificationsEnabled));
    _fireAndForget(webRequestNotificationsData, Request::post(_notificationsEndpoint, std::move(form)));
}

// Sends the referral id as given, even when it is empty; a caller that wants to skip that case has
// to check first.
void UserDownloadComponent::setReferralData(const std::string& referralID) {
    Form form = signedForm();
    form.add("referralID", referralID).add("platform", _getPlatformString());
    _fireAndForget(webRequestReferralData, Request::post(_referralEndpoint, std::move(form)));
}

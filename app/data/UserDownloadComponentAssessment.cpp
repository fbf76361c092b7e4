// The assessment's records, its start reports and the recorded answers.

#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/json/Json.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using namespace server_requests;

namespace {

// Folds two callbacks into one Completion: Outcome::Success picks `onSuccess`, any other outcome
// `onFail`, and the reply text is dropped. Either callback may be empty, and then its outcome
// passes silently. The Completion returned is itself never empty, even for two null callbacks,
// which matters to _sendAssessmentRecord because it chooses the way of sending by that.
Completion judged(UserDownloadComponent::Callback onSuccess, UserDownloadComponent::Callback onFail) {
    return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](Outcome outcome, const std::string&) {
        const auto& callback = outcome == Outcome::Success ? onSuccess : onFail;
        if (callback) callback();
    };
}

}  // namespace

// Common path of every assessment record: wraps the data in an envelope, signs the form with the
// learner's session and uploads it. The callers differ only in slot, address, `dataObjectType`,
// the update time and whether they pass a completion.
void UserDownloadComponent::_sendAssessmentRecord(RequestPtr& slot, const std::string& address,
                                                  const std::string& dataObjectType, std::shared_ptr<RequestData> data,
                                                  bool withUpdateTime, Completion completion) {
    RequestDataModel envelope;
    envelope.type = "userAssessment";
    envelope.dataObjectType = dataObjectType;
    envelope.data = std::move(data);
    // One copy of the learner serves the whole form, so the user id, session and update time come
    // from the same reading.
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID).add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
    // The saves of an assessment, a discipline and a pause carry the learner's last active time,
    // not the time of sending; start reports and deletions go without the field.
    if (withUpdateTime) form.add("updateTime", decimalText(learner.lastActive));
    // The record becomes text here, before the request is sent, so a caller that changes the
    // shared object afterwards does not alter what is uploaded.
    form.add("QVAssessmentData", engine::json::toJson(envelope)).add("platform", _getPlatformString());
    RequestPtr request = Request::upload(address, std::move(form));
    // With a completion the request is a step of this component and ends with it; without one it
    // is delivered and may finish after the component has gone.
    if (completion) {
        _send(&slot, std::move(request), std::move(completion));
    } else {
        _fireAndForget(slot, std::move(request));
    }
}

void UserDownloadComponent::syncAssessmentToServer(std::shared_ptr<UserAssessmentSaveData> saveData,
                                                   Callback onSuccess, Callback onError) {
    _sendAssessmentRecord(webRequestAssessment, _assessmentEndpoint, "updateUserAssessment", std::move(saveData), true,
                          judged(std::move(onSuccess), std::move(onError)));
}

// Sends the same kind of record to the same address as syncAssessmentToServer, but keeps it in the
// discipline slot. The discipline start and invalidateAssessment use that slot too, so the field
// shows whichever of the three was sent last.
void UserDownloadComponent::syncAssessmentDisciplineToServer(std::shared_ptr<UserAssessmentSaveData> saveData,
                                                             Callback onSuccess, Callback onError) {
    _sendAssessmentRecord(webRequestAssessmentDiscipline, _assessmentEndpoint, "updateUserAssessment",
                          std::move(saveData), true, judged(std::move(onSuccess), std::move(onError)));
}

void UserDownloadComponent::syncAssessmentPauseToServer(std::shared_ptr<UserAssessmentPauseSaveData> saveData,
                                                        Callback onSuccess, Callback onError) {
    _sendAssessmentRecord(webRequestAssessmentPause, _assessmentPauseEndpoint, "updateUserAssessmentPause",
                          std::move(saveData), true, judged(std::move(onSuccess), std::move(onError)));
}

// The null completion is what makes this a delivered report: passing judged() here would tie it to
// the component's life.
void UserDownloadComponent::syncAssessmentStartToServer(std::shared_ptr<UserAssessmentStartData> startData) {
    _sendAssessmentRecord(webRequestStartAssessment, _assessmentEndpoint, "userAssessmentStarted",
                          std::move(startData), false, nullptr);
}

// Both callbacks may be left out, yet judged() still yields a usable Completion, so this report
// goes out as a step of the component, unlike the start of a whole assessment.
void UserDownloadComponent::syncAssessmentDisciplineStartToServer(std::shared_ptr<UserAssessmentStartData> startData,
                                                                  Callback onSuccess, Callback onFail) {
    _sendAssessmentRecord(webRequestAssessmentDiscipline, _assessmentEndpoint, "userAssessmentDisciplineStarted",
                          std::move(startData), false, judged(std::move(onSuccess), std::move(onFail)));
}

// A deletion is a record like the others, told apart by its `dataObjectType`. The `userID`
// argument goes inside the envelope, while the form's own userID remains that of the current
// learner.
void UserDownloadComponent::invalidateAssessment(const std::string& userID, const std::string& uniqueAssessmentID,
                                                 Callback onSuccess, Callback onFail) {
    _sendAssessmentRecord(webRequestAssessmentDiscipline, _assessmentEndpoint, "deleteUserAssessment",
                          std::make_shared<UserAssessmentRequest>(userID, uniqueAssessmentID), false,
                          judged(std::move(onSuccess), std::move(onFail)));
}

void UserDownloadComponent::startAssessmentAudioUpload(const std::string& itemID, const std::string& questionID,
                                                       const std::string& uniqueAssessmentID,
                                                       const std::vector<uint8_t>& postData, ReplyCallback onComplete,
                                                       ReplyCallback onError) {
    const auto learner = currentLearner();
    // The ids are made file-name safe one by one and the time is added, so a later recording of
    // the same question gets another name. With ids "a1", "i2" and "q3" that need no change and a
    // time of 1700000000 the name is "a1_i2_q3_1700000000.wav".
    const std::string fileName = fileNameSafeId(uniqueAssessmentID) + "_" + fileNameSafeId(itemID) + "_" +
                                 fileNameSafeId(questionID) + "_" + decimalText(UserDataManager::getEpochTime()) + ".wav";
    Form form;
    // The assessment id is also sent as a field of its own, because the file name holds only its
    // file-name safe form.
    form.addFile("audio", postData, fileName, "audio/wav")
        .add("uniqueAssessmentID", uniqueAssessmentID)
        .add("userID", learner.userID)
        .add("institutionID", learner.institutionID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    _send(&webRequestAssessmentAudioUpload, Request::upload(_assessmentAudioUploadEndpoint, std::move(form)),
          [onComplete = std::move(onComplete), onError = std::move(onError)](Outcome outcome,
                                                                             const std::string& reply) {
              const ReplyCallback& callback = outcome == Outcome::Success ? onComplete : onError;
              if (callback) callback(reply);
          });
}

// The outcome is not passed on, so a caller can recognise a failure only by the text it receives.
void UserDownloadComponent::getAuthAssessmentAudioUploadURL(const std::string& url, ReplyCallback onComplete) {
    const auto learner = currentLearner();
    Form form;
    // The stored answers belong to the learner who recorded them: the server tells by the session.
    form.add("userAudioURL", url).add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
    _send(&webRequestAssessmentAuthAudioURL, Request::post(_assessmentAuthAudioURLEndpoint, std::move(form)),
          [onComplete = std::move(onComplete)](Outcome, const std::string& reply) {
              if (onComplete) onComplete(reply);
          });
}

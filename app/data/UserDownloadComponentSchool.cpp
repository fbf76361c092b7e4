// Classes, homework, issue reports and the handwriting uploads.

#include "app/data/UserDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "engine/json/Json.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using namespace server_requests;

// Sends the class code and the names as the caller gives them, and reduces every result to one
// call of `onComplete`.
void UserDownloadComponent::joinClass(const std::string& classID, const std::string& firstName,
                                      const std::string& lastName, JoinClassCallback onComplete) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("classID", classID)
        .add("firstName", firstName)
        .add("lastName", lastName)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    _send(&webRequestUserJoinClass, Request::post(_userJoinClassEndpoint, std::move(form)),
          [onComplete = std::move(onComplete)](Outcome outcome, const std::string& reply) {
              // Without a listener the reply is not even parsed.
              if (!onComplete) return;
              // An error text that merely mentions "success" is no joined class.
              std::shared_ptr<ClassJoinedDataModel> joined;
              // Three checks in this order: the request succeeded, the text reads as the model,
              // and its `success` is true. The read must be known to be good before its value is
              // touched. A well-formed reply with `success` false passes the first two and still
              // leaves `joined` null.
              if (outcome == Outcome::Success) {
                  auto read = engine::json::fromJson<ClassJoinedDataModel>(reply);
                  if (read.ok() && read->success) joined = std::make_shared<ClassJoinedDataModel>(std::move(*read));
              }
              // Null is the only sign of failure, so a refused code and a lost connection look the
              // same to the caller.
              onComplete(std::move(joined));
          });
}

// Asks for the homework of the learner's current learning language and hands the reply on
// unparsed; reading it is up to the caller. A failure passes no text.
void UserDownloadComponent::getHomework(ReplyCallback onComplete, Callback onError) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("bundleVersion", bundleVersion())
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString())
        .add("languageID", learner.learningLanguageID);
    _send(&webRequestHomework, Request::post(_homeworkEndpoint, std::move(form)),
          [onComplete = std::move(onComplete), onError = std::move(onError)](Outcome outcome,
                                                                             const std::string& reply) {
              if (outcome == Outcome::Success) {
                  if (onComplete) onComplete(reply);
              } else if (onError) {
                  onError();
              }
          });
}

// The language and lesson ids come from the caller and not from the profile, so a report can
// concern another language than the one now being learned. `issue` travels as the field "issueID".
// Sending through _sendJudged means the caller learns the outcome but not the reply.
void UserDownloadComponent::reportIssue(const std::string& issue, const std::string& languageID,
                                        const std::string& categoryID, const std::string& lessonID,
                                        const std::string& challengeID, const std::string& contentSets,
                                        Callback onComplete, Callback onError) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("issueID", issue)
        .add("languageID", languageID)
        .add("categoryID", categoryID)
        .add("lessonID", lessonID)
        .add("challengeID", challengeID)
        .add("platform", _getPlatformString())
        .add("contentSets", contentSets);
    _sendJudged(webRequestReport, Request::post(_reportIssueEndpoint, std::move(form)), std::move(onComplete),
                std::move(onError));
}

// Uploads one PNG together with the letter, its type and the learner's present journey.
void UserDownloadComponent::uploadChallengeImage(const std::vector<uint8_t>& largetData, const std::string& fileName,
                                                 const std::string& letter, const std::string& type,
                                                 ReplyCallback onUploadSuccess, Callback onError) {
    const auto learner = currentLearner();
    // Stays empty when there is no user data, no journeys, no entry for the learning language or a
    // null entry. The image is sent all the same, with an empty "journeyID" field.
    std::string journeyID;
    if (const auto& userData = UserDataManager::instance().userData(); userData && userData->userJourneys) {
        const auto& journeys = userData->userJourneys->journeys;
        // The journeys are keyed by language id: with "es" as the learning language, the entry
        // under "es" supplies the journey id. Using find leaves the map unchanged when the
        // language is absent.
        const auto found = journeys.find(learner.learningLanguageID);
        if (found != journeys.end() && found->second) journeyID = found->second->journeyID;
    }
    Form form;
    form.addFile("largeData", largetData, fileNameSafeId(fileName) + "_large.png", "image/png")
        .add("letter", letter)
        .add("type", type)
        .add("userID", learner.userID)
        .add("languageID", learner.learningLanguageID)
        .add("journeyID", journeyID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    // The reply text reaches the caller only on success; `onError` learns no more than that the
    // upload failed.
    _send(&webRequestUserUploadChallengeImage, Request::upload(_userUploadChallengeImageEndpoint, std::move(form)),
          [onUploadSuccess = std::move(onUploadSuccess), onError = std::move(onError)](Outcome outcome,
                                                                                       const std::string& reply) {
              if (outcome == Outcome::Success) {
                  if (onUploadSuccess) onUploadSuccess(reply);
              } else if (onError) {
                  onError();
              }
          });
}

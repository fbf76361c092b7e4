// The request frame, the ping, the error panel, and the profile, streak, photo and account requests.

#include "app/data/UserDownloadComponent.h"

#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponentErrorPanel.h"
#include "app/services/GameSettingsManager.h"
#include "engine/json/Json.h"
#include "engine/platform/SystemInfo.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using namespace server_requests;

// Sends the store's requests to the server as form posts and brings the outcomes back through
// callbacks. On waking it builds the addresses and registers itself as the store's client, which
// the save step and the store's other methods then use. Requests carry the session read from
// currentLearner at the moment of sending, and go out through _send or deliver with a member slot
// for the request in progress. Failures of a save come back to showErrorPanel, which builds its
// panel when first needed.
void UserDownloadComponent::Awake() {
    // Comes before the registration below, since the store may send as soon as it has a client and
    // the addresses must be filled in by then.
    _buildEndpoints();
    UserDataManager::instance().downloadComponent = engine::Ref<UserDownloadComponent>(this);
    _bindErrorButton();
}

void UserDownloadComponent::OnDestroy() {
    // Owner and name must match the pair given to addListener in _bindErrorButton, or the listener
    // would stay on the button.
    if (engine::Button* button = errorOK.get()) button->onClick.removeListener(this, "onErrorLogout");
    UserDataManager& store = UserDataManager::instance();
    // Clears the store's reference only if it still points here. Another component may have
    // registered since, and an unconditional reset would leave the store without its client.
    if (store.downloadComponent.get() == static_cast<UserDataManagerClient*>(this)) store.downloadComponent = nullptr;
}

void UserDownloadComponent::_buildEndpoints() {
    // Names are appended with no separator, so each base address in the settings must end in a
    // slash: a base ending in "user/" gives "user/streaks", one ending in "user" gives
    // "userstreaks". The results are copies; later changes to the settings do not reach them until
    // this runs again.
    const GameDataSettings& settings = GameSettingsManager::instance().gameDataSettings();
    _userUploadChallengeImageEndpoint = settings.userDataURL + "uploadchallengeimage";
    _saveProfileDataEndpoint = settings.userDataURL + "saveuserprofile";
    _saveJourneyDataEndpoint = settings.userJourneyDataURL + "updatev20";
    _saveOfflineJourneyDataEndpoint = settings.userJourneyDataURL + "updatefromofflinev20";
    _notificationsEndpoint = settings.userDataURL + "setnotifications";
    _referralEndpoint = settings.userDataURL + "setreferraldata";
    _userPhotoUploadEndpoint = settings.userDataURL + "userphotoupload";
    _userJoinClassEndpoint = settings.userDataURL + "joinclass";
    _userStreaksEndpoint = settings.userDataURL + "streaks";
    _trackActivityEndpoint = settings.userDataURL + "trackuseractivity";
    _trackLessonChallengeResultEndpoint = settings.userDataURL + "trackuserlessonchallengeresult";
    _trackPointsEndpoint = settings.userDataURL + "trackuserpointsactivity";
    _homeworkEndpoint = settings.homeworkURL + "get";
    _reportIssueEndpoint = settings.userDataURL + "reportissue";
    _assessmentEndpoint = settings.assessmentURL + "request/";
    _assessmentPauseEndpoint = settings.assessmentURL + "request/";
    _assessmentActivityEndpoint = settings.userDataURL + "trackassessmentactivity";
    _assessmentAudioUploadEndpoint = settings.assessmentURL + "uploadassessmentaudio";
    _assessmentAuthAudioURLEndpoint = settings.assessmentURL + "get-user-audio";
    _deleteAccountURLEndpoint = settings.userDataURL + "requestdeleteaccount";
    _cancelAccountURLEndpoint = settings.userDataURL + "canceldeleteaccount";
    // The app server's own host; the environment settings give it through the user-data address.
    _pingURL = pingAddressFor(settings.userDataURL);
}

void UserDownloadComponent::_bindErrorButton() {
    engine::Button* button = errorOK.get();
    // Called from Awake and again after the panel is built, because the button may not exist the
    // first time. The flag keeps the listener from being added twice, which would run the logout
    // twice on one click.
    if (!button || _errorButtonBound) return;
    button->onClick.addListener(this, "onErrorLogout", [] { UserDataManager::instance().onErrorLogout(); });
    _errorButtonBound = true;
}

std::string UserDownloadComponent::_getOperatingSystemString() const {
    return engine::platform::SystemInfo::operatingSystem();
}

std::string UserDownloadComponent::_getDeviceModelString() const { return engine::platform::SystemInfo::deviceModel(); }

// ---- the request step ----

void UserDownloadComponent::_send(RequestPtr* slot, RequestPtr request, Completion completion) {
    startStep(sendAndReport(*this, slot, std::move(request), std::move(completion)));
}

void UserDownloadComponent::_sendJudged(RequestPtr& slot, RequestPtr request, Callback onSuccess, Callback onFail) {
    _send(&slot, std::move(request),
          [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](Outcome outcome, const std::string&) {
              // Everything other than Success goes to onFail, and the reply text is dropped.
              // Requests whose callers need the text use _send with a completion of their own.
              const Callback& callback = outcome == Outcome::Success ? onSuccess : onFail;
              if (callback) callback();
          });
}

void UserDownloadComponent::_fireAndForget(RequestPtr& slot, RequestPtr request) {
    // The null completion means no caller hears how the request ended.
    deliver(*this, &slot, std::move(request), nullptr);
}

// ---- ping ----

void UserDownloadComponent::testConnection(Callback onLoginSuccess, Callback onOffline) {
    // The ping has no member slot, hence the null. An answer other than Success also counts as
    // offline, not just an unreachable server.
    _send(nullptr, Request::get(_pingURL),
          [onLoginSuccess = std::move(onLoginSuccess), onOffline = std::move(onOffline)](Outcome outcome,
                                                                                        const std::string&) {
              const Callback& callback = outcome == Outcome::Success ? onLoginSuccess : onOffline;
              if (callback) callback();
          });
}

// ---- error panel ----

void UserDownloadComponent::showErrorPanel() {
    // Built on the first failure and then reused; the button comes with the panel, so it can be
    // bound only after the build.
    if (!errorPanel) {
        buildUserDownloadErrorPanel(*this);
        _bindErrorButton();
    }
    // Looked up again because the build above may just have set it.
    if (engine::GameObject* panel = errorPanel.get()) panel->setActive(true);
}

// ---- profile, streaks, photo ----

void UserDownloadComponent::syncProfileToServer(const std::string& profileJson, SaveCompletion completion) {
    const auto learner = currentLearner();
    Form form;
    form.add("userProfileData", profileJson)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    // The completion receives the outcome and the reply text unjudged, as the save step treats a
    // connection error differently from a refusal and reads the server's time from the text.
    deliver(*this, &webRequestSaveData, Request::post(_saveProfileDataEndpoint, std::move(form)), std::move(completion));
}

void UserDownloadComponent::userStreaks(ReplyCallback onSuccess, Callback onError) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    // Uses the same slot as the profile save, so webRequestSaveData may hold either kind of
    // request.
    _send(&webRequestSaveData, Request::post(_userStreaksEndpoint, std::move(form)),
          [onSuccess = std::move(onSuccess), onError = std::move(onError)](Outcome outcome, const std::string& reply) {
              if (outcome == Outcome::Success) {
                  // The reply is handed on as raw text; reading it is up to the caller.
                  if (onSuccess) onSuccess(reply);
              } else if (onError) {
                  onError();
              }
          });
}

void UserDownloadComponent::uploadUserPhoto(const std::vector<uint8_t>& photoBytes, const std::string& filename) {
    const auto learner = currentLearner();
    Form form;
    // The learner's id travels in the file name, not in a field of its own, and passes through
    // fileNameSafeId first. Name and content type both say JPEG, so the bytes must already be in
    // that format.
    form.addFile("userPhoto", photoBytes, fileNameSafeId(filename) + ".jpg", "image/jpeg")
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    _fireAndForget(webRequestUserPhotoUpload, Request::upload(_userPhotoUploadEndpoint, std::move(form)));
}

// ---- account deletion ----

void UserDownloadComponent::requestDeleteAccount(Callback onComplete, Callback onError) {
    _sendDeletion(_deleteAccountURLEndpoint, std::move(onComplete), std::move(onError));
}

void UserDownloadComponent::cancelDeleteAccount(Callback onComplete, Callback onError) {
    _sendDeletion(_cancelAccountURLEndpoint, std::move(onComplete), std::move(onError));
}

// Shared by the request and its cancellation, which differ only in address: both replies are read
// as a deletion status, and both use one slot.
void UserDownloadComponent::_sendDeletion(const std::string& address, Callback onComplete, Callback onError) {
    const auto learner = currentLearner();
    Form form;
    form.add("userID", learner.userID).add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
    _send(&webRequestDeleteAccount, Request::post(address, std::move(form)),
          [onComplete = std::move(onComplete), onError = std::move(onError)](Outcome outcome,
                                                                             const std::string& reply) {
              auto status = engine::json::fromJson<UserDeleteStatusDataModel>(reply);
              // Both checks are needed: a successful outcome whose text does not read as a status
              // still ends in onError, and the record keeps its earlier status.
              if (outcome != Outcome::Success || !status.ok()) {
                  if (onError) onError();
                  return;
              }
              // The status stored is the one the server answered with, not the one asked for.
              // onComplete runs from the save inside this call, after the record has been changed
              // and the file write attempted.
              UserDataManager::instance().setDeleteAccountStatus(*status, onComplete);
          });
}

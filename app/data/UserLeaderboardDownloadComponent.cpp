/*
 * Builds and posts the social requests of the current learner. Each request method fills a form
 * with the username first, then its own fields, then the session pair, and hands it to `_send`
 * with a slot and an address. `_send` turns the outcome into one of two callbacks. `Awake` has to
 * run before the first request, because it fills in the addresses they post to.
 */
#include "app/data/UserLeaderboardDownloadComponent.h"

#include "app/data/ServerRequestSupport.h"
#include "app/data/models/ServerReplyDataModels.h"
#include "app/services/GameSettingsManager.h"
#include "engine/json/Json.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using namespace server_requests;

namespace {

Form signedForm() {
    const auto learner = currentLearner();
    Form form;
    form.add("username", learner.userID);
    return form;
}

// Reads the current learner again at each call, so the session values are those of the moment the
// form is built and the component keeps no copy.
void addSession(Form& form) {
    const auto learner = currentLearner();
    form.add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey);
}

}  // namespace

void UserLeaderboardDownloadComponent::Awake() {
    const std::string& base = GameSettingsManager::instance().gameDataSettings().userFriendsURL;
    // The names are appended without a separator, so `userFriendsURL` must already end with one:
    // "X/" gives "X/getfriendsv2".
    _getUserFriendsEndpoint = base + "getfriendsv2";
    _addFriendEndpoint = base + "updatefriends";
    _getMessagesEndpoint = base + "getmessages";
    _markMessageReadEndpoint = base + "markmessageeead";
    _toggleEnableEndpoint = base + "enableleaderboards";
}

// The address of `slot` goes into a step that can outlast this call, so pass a member of the
// component, not a local.
void UserLeaderboardDownloadComponent::_send(RequestPtr& slot, const std::string& address, Form form,
                                             ReplyCallback onSuccess, Callback onFail) {
    startStep(sendAndReport(
        *this, &slot, Request::post(address, std::move(form)),
        [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](Outcome outcome, const std::string& reply) {
            // An outcome other than `Success` drops the reply text. Both callbacks are tested
            // first because calling an empty `std::function` throws.
            if (outcome == Outcome::Success) {
                if (onSuccess) onSuccess(reply);
            } else if (onFail) {
                onFail();
            }
        }));
}

void UserLeaderboardDownloadComponent::getUserFriendsFromServer(bool getXP, const std::string& languageID,
                                                                const std::string& categoryID,
                                                                ReplyCallback onSuccess, Callback onFail) {
    Form form = signedForm();
    form.add("getXP", flagText(getXP)).add("languageID", languageID).add("categoryID", categoryID);
    addSession(form);
    _send(webRequestUserFriends, _getUserFriendsEndpoint, std::move(form), std::move(onSuccess), std::move(onFail));
}

void UserLeaderboardDownloadComponent::updateFriends(bool accepting, const std::string& friendID, Callback onSuccess,
                                                     Callback onFail, bool parseResponse) {
    Form form = signedForm();
    form.add("friends", friendID).add("accepting", flagText(accepting));
    addSession(form);
    // An error reply that happens to carry a "hasChanged" is still an error.
    ReplyCallback succeeded = [parseResponse, onSuccess, onFail](const std::string& reply) {
        // Without `parseResponse` the outcome alone decides. With it, text that does not parse
        // ends in `onFail` even though the request itself succeeded.
        if (parseResponse) {
            auto update = engine::json::fromJson<LeaderboardUpdateDataModel>(reply);
            if (!update.ok() || update->hasChanged.empty()) {
                if (onFail) onFail();
                return;
            }
        }
        if (onSuccess) onSuccess();
    };
    // `onFail` can be moved here because the lambda above holds its own copy. That copy serves a
    // rejected reply and this one a failed request, so a request reaches at most one of them.
    _send(webRequestAddFriends, _addFriendEndpoint, std::move(form), std::move(succeeded), std::move(onFail));
}

void UserLeaderboardDownloadComponent::getMessages(ReplyCallback onSuccess, Callback onFail) {
    Form form = signedForm();
    addSession(form);
    _send(webRequestGetMessage, _getMessagesEndpoint, std::move(form), std::move(onSuccess), std::move(onFail));
}

void UserLeaderboardDownloadComponent::markMessageRead(const std::string& senderID, const std::string& messageID,
                                                       Callback onSuccess, Callback onFail) {
    Form form = signedForm();
    form.add("senderID", senderID).add("messageID", messageID);
    addSession(form);
    // The wrapper drops the reply text, to fit a plain `Callback` to the `ReplyCallback` that
    // `_send` takes.
    _send(
        webRequestMarkMessageRead, _markMessageReadEndpoint, std::move(form),
        [onSuccess = std::move(onSuccess)](const std::string&) {
            if (onSuccess) onSuccess();
        },
        std::move(onFail));
}

void UserLeaderboardDownloadComponent::enableLeaderboards(bool enable, Callback onSuccess, Callback onFail) {
    Form form = signedForm();
    form.add("enabled", flagText(enable));
    addSession(form);
    _send(
        webRequestToggleEnable, _toggleEnableEndpoint, std::move(form),
        [onSuccess = std::move(onSuccess)](const std::string&) {
            if (onSuccess) onSuccess();
        },
        std::move(onFail));
}

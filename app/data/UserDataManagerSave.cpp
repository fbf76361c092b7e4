// The save step and what follows a server save.

#include "app/data/UserDataManager.h"
#include "app/data/OfflineProgress.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/json/KeptParts.h"

using engine::net::Outcome;

namespace {

int32_t profileSavesInFlight = 0;

// A failed save is shown by the screen that sent it; once that has gone, the unsent marks carry the
// change to the next login.
void reportFailedSave(const engine::Ref<UserDataManagerClient>& sender) {
    if (UserDataManagerClient* client = sender.get()) {
        client->showErrorPanel();
    } else {
        engine::Debug::logWarning("A save failed after its screen had closed");
    }
}

}  // namespace

void UserDataManager::_saveUserData(bool syncUserProfile, bool syncUserJourneys, Callback successCallback) {
    // False while the user file is kept (or the write failed): then only a server can keep the change.
    const bool written = _writeUserFile();

    UserDataManagerClient* client = downloadComponent.get();
    if (!client) {
        engine::Debug::logWarning("Attempting to save with no UserDownloadComponent attached");
        if (successCallback) successCallback();
        return;
    }

    // After the write: the file keeps the previous stamp, the request sends the new one.
    _userData->userProfile->lastActive = getEpochTime();

    // The save itself outlives its scene; the change's callback belongs to the screen that asked for it
    // and runs only while that screen's client is there, and so does a failure's error panel.
    engine::Ref<UserDataManagerClient> sender = downloadComponent;
    // A reply for a record that a log-out or a login has replaced meanwhile changes nothing of the new one.
    std::weak_ptr<UserDataModel> record = _userData;
    auto callBack = [sender, callback = successCallback] {
        return [sender, callback] {
            if (callback && sender) callback();
        };
    };

    if (syncUserProfile) {
        // Marked before the request leaves, as journeys are: a change that no server took, or whose
        // reply never came, goes to the server at the next login.
        offline_progress::markUnsentProfile();
        ++profileSavesInFlight;
        client->syncProfileToServer(
            engine::json::toJson(*_userData->userProfile),
            [record, sender, written, done = callBack()](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                --profileSavesInFlight;
                if (outcome == Outcome::Success) {
                    if (profileSavesInFlight == 0) offline_progress::clearUnsentProfile();
                    store._onSyncSuccess(done, record.lock() == store._userData ? replyText : "");
                } else if (outcome == Outcome::ConnectionError && written && offline_progress::hasOfflineJourneys()) {
                    // Offline the change stays in the file; every later profile save sends the whole profile.
                    done();
                } else {
                    reportFailedSave(sender);
                }
            });
        return;
    }
    if (syncUserJourneys) {
        // Marked before the request leaves: a save that never reports (the app ended meanwhile) still
        // makes the next login upload the file's journeys.
        markUnsentJourneys();
        ++_journeySavesInFlight;
        // The categories' texts were kept by the file's write just now.
        client->syncJourneyToServer(
            _userFileParts->text(*_userData->userJourneys),
            [record, sender, written, done = callBack()](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                --store._journeySavesInFlight;
                if (outcome == Outcome::Success) {
                    // The server holds every journey now, unless a later save is still on its way.
                    if (store._journeySavesInFlight == 0) store.clearUnsentJourneys();
                    store._onSyncSuccess(done, record.lock() == store._userData ? replyText : "");
                } else if (outcome == Outcome::ConnectionError && written) {
                    // The server was not reached: learning goes on offline, and the marker makes the
                    // next login upload the journeys of the file.
                    store._onSyncSuccess(done, "");
                } else {
                    // An answer with an error status is a refusal, with or without a body; without the
                    // file nothing holds the change.
                    reportFailedSave(sender);
                }
            });
        return;
    }
    if (successCallback) successCallback();
}

namespace {

// The save reply as read, telling an absent update time from a present one.
struct SaveReply {
    std::optional<int32_t> updateTime;
    QUORVIA_JSON_FIELDS(SaveReply, updateTime)
};

}  // namespace

void UserDataManager::_onSyncSuccess(const Callback& callback, const std::string& replyText) {
    std::optional<UserLastActiveDataModel> lastActive;
    // Only a reply that carries the server's time replaces the stamp.
    if (auto read = engine::json::fromJson<SaveReply>(replyText); read && read->updateTime) {
        lastActive = UserLastActiveDataModel{*read->updateTime};
    }
    updateLastActive(lastActive);
    if (callback) callback();
}

void UserDataManager::updateLastActive(const std::optional<UserLastActiveDataModel>& userLastActive) {
    if (!userLastActive) return;
    _userData->userProfile->lastActive = userLastActive->updateTime;
    _saveUserData(false, false, nullptr);
}

void UserDataManager::_onConnectionError() {
    if (UserDataManagerClient* client = downloadComponent.get()) client->showErrorPanel();
}

void UserDataManager::onErrorLogout() { engine::SceneManager::loadScene("Scene_GameSettings"); }

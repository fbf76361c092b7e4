// The save step and what follows a server save.

#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"

using engine::net::Outcome;

void UserDataManager::_saveUserData(bool syncUserProfile, bool syncUserJourneys, Callback successCallback) {
    _writeUserFile();

    UserDataManagerClient* client = downloadComponent.get();
    if (!client) {
        engine::Debug::logWarning("Attempting to save with no UserDownloadComponent attached");
        if (successCallback) successCallback();
        return;
    }

    // After the write: the file keeps the previous stamp, the request sends the new one.
    _userData->userProfile->lastActive = getEpochTime();

    // The save itself outlives its scene; the change's callback belongs to the screen that asked for it
    // and runs only while that screen's client is there.
    engine::Ref<UserDataManagerClient> sender = downloadComponent;
    // A reply for a record that a log-out or a login has replaced meanwhile changes nothing of the new one.
    std::weak_ptr<UserDataModel> record = _userData;
    auto callBack = [sender, callback = successCallback] {
        return [sender, callback] {
            if (callback && sender) callback();
        };
    };

    if (syncUserProfile) {
        client->syncProfileToServer(
            engine::json::toJson(*_userData->userProfile),
            [record, done = callBack()](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                if (outcome == Outcome::Success) {
                    store._onSyncSuccess(done, record.lock() == store._userData ? replyText : "");
                } else if (outcome == Outcome::ConnectionError && store.hasOfflineProgress()) {
                    // Offline the change stays in the file; every later profile save sends the whole profile.
                    done();
                } else {
                    store._onConnectionError();
                }
            });
        return;
    }
    if (syncUserJourneys) {
        // Marked before the request leaves: a save that never reports (the app ended meanwhile) still
        // makes the next login upload the file's journeys.
        markUnsentJourneys();
        ++_journeySavesInFlight;
        client->syncJourneyToServer(
            engine::json::toJson(*_userData->userJourneys),
            [record, done = callBack()](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                --store._journeySavesInFlight;
                if (outcome == Outcome::Success) {
                    // The server holds every journey now, unless a later save is still on its way.
                    if (store._journeySavesInFlight == 0) store.clearUnsentJourneys();
                    store._onSyncSuccess(done, record.lock() == store._userData ? replyText : "");
                } else if (outcome == Outcome::ConnectionError) {
                    // The server was not reached: learning goes on offline, and the marker makes the
                    // next login upload the journeys of the file.
                    store._onSyncSuccess(done, "");
                } else {
                    // An answer with an error status is a refusal, with or without a body.
                    store._onConnectionError();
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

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

    if (syncUserProfile) {
        client->syncProfileToServer(
            engine::json::toJson(*_userData->userProfile),
            [callback = std::move(successCallback)](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                if (outcome == Outcome::Success) {
                    store._onSyncSuccess(callback, replyText);
                } else if (outcome == Outcome::ConnectionError && store._offlineFlagExists()) {
                    // Offline the change stays in the file; every later profile save sends the whole profile.
                    if (callback) callback();
                } else {
                    store._onConnectionError();
                }
            });
        return;
    }
    if (syncUserJourneys) {
        client->syncJourneyToServer(
            engine::json::toJson(*_userData->userJourneys),
            [callback = std::move(successCallback)](Outcome outcome, const std::string& replyText) {
                UserDataManager& store = UserDataManager::instance();
                if (outcome == Outcome::Success) {
                    // The server holds every journey now.
                    store.clearUnsentJourneys();
                    store._onSyncSuccess(callback, replyText);
                } else if (outcome == Outcome::ConnectionError) {
                    // The server was not reached: learning goes on offline, and the marker makes the
                    // next login upload the journeys of the file.
                    store.markUnsentJourneys();
                    store._onSyncSuccess(callback, "");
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

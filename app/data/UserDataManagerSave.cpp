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
                // A request that never reached the server ends without a body: learning goes on offline.
                if (outcome == Outcome::Success || replyText.empty()) {
                    store._onSyncSuccess(callback, replyText);
                } else {
                    store._onConnectionError();
                }
            });
        return;
    }
    if (successCallback) successCallback();
}

void UserDataManager::_onSyncSuccess(const Callback& callback, const std::string& replyText) {
    std::optional<UserLastActiveDataModel> lastActive;
    if (auto read = engine::json::fromJson<UserLastActiveDataModel>(replyText)) lastActive = std::move(*read);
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

#include "app/data/UserDataManager.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/data/LanguageDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

using engine::platform::CredentialStore;
using engine::platform::Files;

UserDataManager::UserDataManager() {
    const std::string folder = engine::platform::DataFolder::path();
    _userDataSaveFileLoc = folder;
    _bundleVersionFileLoc = folder;
    _videoHistoryFileLoc = folder;
    _userDataSaveFileName = "/" + GameSettingsManager::instance().gameDataSettings().saveFilePrefix +
                            "ZQUserDataTEMP31July.dat";
    _userDataSaveFileFull = _userDataSaveFileLoc + _userDataSaveFileName;
    _bundleVersionFileFull = _bundleVersionFileLoc + _bundleVersioneFileName;
    _offlineFlagFileFull = _videoHistoryFileLoc + _offlineFlagFileName;
    _centreIDFileFull = _videoHistoryFileLoc + _centreIDFileName;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    _selectedYear = local.tm_year + 1900;
    _selectedMonth = local.tm_mon + 1;
    _selectedDay = local.tm_mday;
    _installLearnerContext();
}

void UserDataManager::setSelectedWordID(std::optional<std::string> wordID) {
    if (wordID && wordID->empty()) wordID.reset();
    _selectedWordID = std::move(wordID);
}

std::string UserDataManager::sessionIDCredentialKey() const {
    return GameSettingsManager::instance().gameDataSettings().saveFilePrefix + "sessionID";
}

std::string UserDataManager::sessionKeyCredentialKey() const {
    return GameSettingsManager::instance().gameDataSettings().saveFilePrefix + "sessionKey";
}

void UserDataManager::startSession() {
    _userData = std::make_shared<UserDataModel>();
    if (!Files::fileExists(_userDataSaveFileFull)) {
        _createNewData();
        return;
    }
    bool legacyValues = false;
    if (!_load(true, &legacyValues)) {
        // Kept for inspection; the learner starts afresh instead of the app stopping.
        const std::string aside = _userDataSaveFileFull + ".bad";
        std::error_code error;
        std::filesystem::rename(_userDataSaveFileFull, aside, error);
        if (error) Files::deleteFile(_userDataSaveFileFull);
        engine::Debug::logError("The user file could not be read; it was moved aside and a new one started");
        _userData = std::make_shared<UserDataModel>();
        _createNewData();
        return;
    }
    sourceLanguage = _userData->userProfile->sourceLanguage;
    // An old file still holding the clear values is rewritten at once, so they leave the disk.
    if (legacyValues) _writeUserFile();
}

std::shared_ptr<UserDataModel> UserDataManager::_load(bool assign, bool* legacyValues) {
    auto record = _readUserFile(legacyValues);
    if (record && assign) _userData = record;
    return record;
}

std::shared_ptr<UserDataModel> UserDataManager::_readUserFile(bool* legacyValues) const {
    if (!Files::fileExists(_userDataSaveFileFull)) {
        engine::Debug::logError("File does not exist");
        return nullptr;
    }
    auto line = Files::readFirstLine(_userDataSaveFileFull);
    if (!line) return nullptr;
    auto read = engine::json::fromJson<std::shared_ptr<UserDataModel>>(*line);
    if (!read || !*read) {
        if (!read) engine::Debug::logError("The user file does not map: " + read.error().message + " at " + read.error().path);
        return nullptr;
    }
    std::shared_ptr<UserDataModel> record = std::move(*read);
    if (!record->userProfile) record->userProfile = std::make_shared<UserProfileDataModel>();
    if (!record->userSession) record->userSession = std::make_shared<UserSessionDataModel>();
    const bool heldPassword = record->userProfile->takePassword().has_value();
    const bool heldSession = !record->userSession->sessionID.empty() || !record->userSession->sessionKey.empty();
    if (legacyValues) *legacyValues = heldPassword || heldSession;
    _restoreSessionValues(*record);
    return record;
}

bool UserDataManager::_createNewData() {
    if (Files::fileExists(_userDataSaveFileFull)) {
        engine::Debug::logError("The file already exists!");
        return false;
    }
    return _writeUserFile();
}

std::shared_ptr<UserDataModel> UserDataManager::getOfflineLocalUserData() const {
    if (!Files::fileExists(_userDataSaveFileFull)) return nullptr;
    return _readUserFile(nullptr);
}

void UserDataManager::_restoreSessionValues(UserDataModel& record) const {
    CredentialStore& store = CredentialStore::current();
    // The credential store's values win over any the file still holds.
    if (auto id = store.get(sessionIDCredentialKey()); id.ok() && !id.value.empty()) {
        record.userSession->sessionID = id.value;
    }
    if (auto key = store.get(sessionKeyCredentialKey()); key.ok() && !key.value.empty()) {
        record.userSession->sessionKey = key.value;
    }
}

void UserDataManager::_storeSessionValues() const {
    CredentialStore& store = CredentialStore::current();
    const UserSessionDataModel& session = *_userData->userSession;
    if (store.set(sessionIDCredentialKey(), session.sessionID) != engine::platform::CredentialStatus::Ok ||
        store.set(sessionKeyCredentialKey(), session.sessionKey) != engine::platform::CredentialStatus::Ok) {
        engine::Debug::logWarning("The session values could not be kept in the credential store");
    }
}

bool UserDataManager::_writeUserFile() {
    if (!_userData) return false;
    if (!_userData->userProfile) _userData->userProfile = std::make_shared<UserProfileDataModel>();
    if (!_userData->userSession) _userData->userSession = std::make_shared<UserSessionDataModel>();
    _userData->userProfile->takePassword();

    // The file gets an empty session; the live record keeps its values.
    std::shared_ptr<UserSessionDataModel> liveSession = _userData->userSession;
    _userData->userSession = std::make_shared<UserSessionDataModel>();
    const std::string json = engine::json::toJson(*_userData);
    _userData->userSession = liveSession;

    _storeSessionValues();
    if (Files::writeLine(_userDataSaveFileFull, json)) return true;
    engine::Debug::logError("Could not write the user file");
    return false;
}

void UserDataManager::setUserData(std::shared_ptr<UserDataModel> userDataModel) {
    _userData = userDataModel ? std::move(userDataModel) : std::make_shared<UserDataModel>();
    if (containsOfflineData()) {
        // The server has not taken the progress made offline yet; the reply must not overwrite it.
        auto stored = getOfflineLocalUserData();
        const auto& incomingID = _userData->userProfile ? _userData->userProfile->userID : std::nullopt;
        if (stored && stored->userJourneys && incomingID && stored->userProfile->userID == incomingID) {
            _userData->userJourneys = stored->userJourneys;
        }
    }
    _saveUserData(false, false, [] {});
}

int32_t UserDataManager::epochTimeOf(std::chrono::system_clock::time_point time) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return static_cast<int32_t>(seconds);
}

int32_t UserDataManager::getEpochTime() { return epochTimeOf(std::chrono::system_clock::now()); }

void UserDataManager::_clearAllData() {
    Files::deleteFile(_userDataSaveFileFull);
    // The journeys it stood for went with the user file.
    clearUnsentJourneys();
    CredentialStore& store = CredentialStore::current();
    store.remove(sessionIDCredentialKey());
    store.remove(sessionKeyCredentialKey());
    sourceLanguage = "ENG";
    // No later save may write the logged-out learner back.
    _userData = std::make_shared<UserDataModel>();
}

void UserDataManager::logOut() {
    _clearAllData();
    LanguageDataManager::instance().clearData();
    engine::SceneManager::loadScene("Scene_GameSettings");
}

bool UserDataManager::_doesFileExist(const std::string& filePath) const { return Files::fileExists(filePath); }

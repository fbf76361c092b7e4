#include "app/data/UserDataManager.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/data/LanguageDataManager.h"
#include "app/data/OfflineProgress.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/SaveFileNames.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/json/KeptParts.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "app/data/models/TolerantRecordRead.h"

using engine::platform::CredentialStore;
using engine::platform::Files;

namespace {

// Far beyond any learner's record; a longer file is no user file and is not read into memory.
constexpr uintmax_t largestUserFile = uintmax_t{256} << 20;
// The file holds the learner's progress and profile: for the owner only, like the credentials.
constexpr mode_t userFileMode = 0600;

std::optional<std::string> readUserFileLine(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestUserFile) return std::nullopt;
    return Files::readFirstLine(path);
}

}  // namespace

UserDataManager::UserDataManager()
    : _userFileParts(std::make_unique<engine::json::KeptParts<UserCategoryDataModel>>()) {
    const std::string folder = engine::platform::DataFolder::path();
    _userDataSaveFileLoc = folder;
    _bundleVersionFileLoc = folder;
    _videoHistoryFileLoc = folder;
    _userDataSaveFileName = "/" + prefixedSaveFileName("ZQUserDataTEMP31July.dat");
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

UserDataManager::~UserDataManager() = default;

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
    _userFileKept = false;
    // Copies that saves cut short by a kill left behind; each is a whole learner record.
    Files::removeTemporaryCopies(_userDataSaveFileFull);
    if (!Files::fileExists(_userDataSaveFileFull)) {
        _createNewData();
        return;
    }
    auto line = readUserFileLine(_userDataSaveFileFull);
    if (!line) {
        // A failed read says nothing about the file's content: it stays as it is for the next start.
        _keepUserFile("The learner's data cannot be read; the user file is kept and not written over");
        return;
    }
    bool legacyValues = false;
    auto record = _recordFromLine(*line, &legacyValues);
    if (!record) {
        // Kept for inspection under a name of its own; the learner starts afresh instead of the app stopping.
        if (auto aside = Files::moveToFreeName(_userDataSaveFileFull, ".bad")) {
            engine::Debug::logError("The user file could not be read; it was moved to " + *aside +
                                    " and a new one started");
            _createNewData();
        } else {
            _keepUserFile("The user file could not be read nor moved aside; it is kept and not written over");
        }
        return;
    }
    _userData = record;
    sourceLanguage = _userData->userProfile->sourceLanguage;
    // An old file still holding the clear values is rewritten at once, so they leave the disk.
    if (legacyValues) _writeUserFile();
}

void UserDataManager::_keepUserFile(const std::string& reason) {
    engine::Debug::logError(reason);
    _userFileKept = true;
}

std::shared_ptr<UserDataModel> UserDataManager::_readUserFile(bool* legacyValues) const {
    if (!Files::fileExists(_userDataSaveFileFull)) {
        engine::Debug::logError("File does not exist");
        return nullptr;
    }
    auto line = readUserFileLine(_userDataSaveFileFull);
    if (!line) return nullptr;
    return _recordFromLine(*line, legacyValues);
}

std::shared_ptr<UserDataModel> UserDataManager::_recordFromLine(const std::string& line, bool* legacyValues) const {
    auto read = readTolerantly<std::shared_ptr<UserDataModel>>(line);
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

void UserDataManager::_storeSessionValues() {
    // Most saves leave the session as it was: the store (a file or a system service) is written only
    // when a value changed.
    CredentialStore& store = CredentialStore::current();
    const UserSessionDataModel& session = *_userData->userSession;
    auto keep = [&](const std::string& key, const std::string& value, std::optional<std::string>& stored) {
        if (stored == value && _storedIn == &store) return true;
        if (store.set(key, value) != engine::platform::CredentialStatus::Ok) {
            stored.reset();
            return false;
        }
        stored = value;
        return true;
    };
    const bool kept = keep(sessionIDCredentialKey(), session.sessionID, _storedSessionID) &
                      keep(sessionKeyCredentialKey(), session.sessionKey, _storedSessionKey);
    _storedIn = &store;
    if (!kept) engine::Debug::logWarning("The session values could not be kept in the credential store");
}

void UserDataManager::_forgetStoredSessionValues() {
    _storedSessionID.reset();
    _storedSessionKey.reset();
}

bool UserDataManager::_writeUserFile() {
    if (!_userData || _userFileKept) return false;
    if (!_userData->userProfile) _userData->userProfile = std::make_shared<UserProfileDataModel>();
    if (!_userData->userSession) _userData->userSession = std::make_shared<UserSessionDataModel>();
    _userData->userProfile->takePassword();

    // The file gets an empty session; the live record keeps its values.
    std::shared_ptr<UserSessionDataModel> liveSession = _userData->userSession;
    _userData->userSession = std::make_shared<UserSessionDataModel>();
    // A save follows a change in a part or two: the categories that read as at the last save go into
    // the file as the text written then.
    const std::vector<std::string_view>& text = _userFileParts->write(*_userData);
    _userData->userSession = liveSession;

    // The file first, then the credentials: a save cut short leaves the two describing the same save.
    if (!Files::writeLine(_userDataSaveFileFull, text, userFileMode)) {
        engine::Debug::logError("Could not write the user file");
        return false;
    }
    _storeSessionValues();
    return true;
}

void UserDataManager::setUserData(std::shared_ptr<UserDataModel> userDataModel) {
    _userData = userDataModel ? std::move(userDataModel) : std::make_shared<UserDataModel>();
    if (hasOfflineProgress()) {
        // The server has not taken the progress made offline yet; the reply must not overwrite it.
        auto stored = getOfflineLocalUserData();
        const auto incomingID = _userData->userProfile ? _userData->userProfile->userID : std::nullopt;
        if (stored && incomingID && stored->userProfile->userID == incomingID) {
            if (stored->userJourneys && offline_progress::hasOfflineJourneys()) {
                _userData->userJourneys = stored->userJourneys;
            }
            if (offline_progress::hasUnsentProfile()) _userData->userProfile = stored->userProfile;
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
    // A file this run could not read may hold progress not sent yet: it stays for a later start.
    if (!_userFileKept) Files::deleteFile(_userDataSaveFileFull);
    // The journeys and the profile it stood for went with the user file.
    clearUnsentJourneys();
    offline_progress::clearUnsentProfile();
    CredentialStore& store = CredentialStore::current();
    store.remove(sessionIDCredentialKey());
    store.remove(sessionKeyCredentialKey());
    _forgetStoredSessionValues();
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

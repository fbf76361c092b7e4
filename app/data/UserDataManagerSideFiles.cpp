// The side files beside the user file: offline flag, last school centre id and bundle version.

#include "app/data/DataDefsManager.h"
#include "app/data/OfflineProgress.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

using engine::platform::Files;

namespace {

// Keeps small facts in one-line files beside the user file, so that they outlast the running app.
// Two of them are bare markers whose existence is the whole message, while the centre id and the
// bundle version are JSON records read through readSideFile. The save step sets and clears the
// unsent-journeys marker, and hasOfflineProgress joins the markers into one answer.
template <class T>
std::optional<T> readSideFile(const std::string& path) {
    if (!Files::fileExists(path)) return std::nullopt;
    auto line = Files::readFirstLine(path);
    if (!line || line->empty()) return std::nullopt;
    auto read = engine::json::fromJson<T>(*line);
    // A missing, empty or unreadable file all end as nullopt, so callers need one fallback only.
    if (!read) return std::nullopt;
    return std::move(*read);
}

void writeSideFile(const std::string& path, const std::string& text) {
    // A failed write is logged and not reported to the caller.
    if (!Files::writeLine(path, text)) engine::Debug::logError("Could not write " + path);
}

}  // namespace

void UserDataManager::createOfflineDataFlag() {
    // The single space is filler; containsOfflineData looks at existence alone, so an existing
    // flag is left as it is.
    if (!Files::fileExists(_offlineFlagFileFull)) writeSideFile(_offlineFlagFileFull, " ");
}

bool UserDataManager::containsOfflineData() const { return _offlineFlagExists(); }

bool UserDataManager::hasOfflineProgress() const {
    // Any one mark is enough: the offline flag, journeys no server has confirmed, or a profile
    // change still unsent.
    return _offlineFlagExists() || hasUnsentJourneys() || offline_progress::hasUnsentProfile();
}

void UserDataManager::deleteOfflineLocalUserData() {
    if (Files::fileExists(_offlineFlagFileFull)) Files::deleteFile(_offlineFlagFileFull);
    // The unsent-profile mark is not touched here, so hasOfflineProgress can still be true
    // afterwards.
    clearUnsentJourneys();
}

bool UserDataManager::_offlineFlagExists() const { return Files::fileExists(_offlineFlagFileFull); }

std::string UserDataManager::unsentJourneysFilePath() const { return _videoHistoryFileLoc + "/unsentJourneys.dat"; }

void UserDataManager::markUnsentJourneys() {
    if (!hasUnsentJourneys()) writeSideFile(unsentJourneysFilePath(), " ");
}

bool UserDataManager::hasUnsentJourneys() const { return Files::fileExists(unsentJourneysFilePath()); }

void UserDataManager::clearUnsentJourneys() {
    if (hasUnsentJourneys()) Files::deleteFile(unsentJourneysFilePath());
}

void UserDataManager::createCentreIDData(const CentreIDDataModel& centreIDData) {
    writeSideFile(_centreIDFileFull, engine::json::toJson(centreIDData));
}

bool UserDataManager::containsCentreIDData() const { return Files::fileExists(_centreIDFileFull); }

std::string UserDataManager::getCachedCentreID() const {
    auto record = readSideFile<CentreIDDataModel>(_centreIDFileFull);
    return record ? record->centreID.value_or("") : "";
}

BundleVersionDataModel UserDataManager::getStoredBundleVersion() {
    if (auto record = readSideFile<BundleVersionDataModel>(_bundleVersionFileFull)) return *record;
    // Reading has a side effect: with no usable file, the current version is stored and returned,
    // so a first call reports the running version as the stored one.
    return setStoredBundleVersion();
}

BundleVersionDataModel UserDataManager::setStoredBundleVersion() {
    const BundleVersionDataModel current = DataDefsManager::instance().bundleVersion;
    writeSideFile(_bundleVersionFileFull, engine::json::toJson(current));
    return current;
}

void UserDataManager::clearBundleVersion() {
    if (Files::fileExists(_bundleVersionFileFull)) Files::deleteFile(_bundleVersionFileFull);
}

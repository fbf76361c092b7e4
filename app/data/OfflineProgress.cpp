/*
 * Sends progress stored while offline to the server, journeys first and then the profile. A marker
 * file next to the offline flag file records that a profile is still unsent; its existence is the
 * signal, not its content. The marker outlives a restart and goes away once an upload succeeds.
 */
#include "app/data/OfflineProgress.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

using engine::net::Outcome;
using engine::platform::Files;

namespace offline_progress {
namespace {

void saveProfileFromOffline(std::shared_ptr<UserProfileDataModel> profile, UserDataManager::UploadCallback callback) {
    UserDataManagerClient* client = UserDataManager::instance().downloadComponent.get();
    if (!client || !profile) {
        if (callback) callback(false);
        return;
    }
    client->syncProfileToServer(engine::json::toJson(*profile), [callback](Outcome outcome, const std::string&) {
        const bool uploaded = outcome == Outcome::Success;
        // After a failed upload the marker stays, so a later call tries again.
        if (uploaded) clearUnsentProfile();
        if (callback) callback(uploaded);
    });
}

}  // namespace

std::string unsentProfileFilePath() {
    return (std::filesystem::path(UserDataManager::instance().offlineFlagFilePath()).parent_path() / "unsentProfile.dat")
        .string();
}

void markUnsentProfile() {
    if (hasUnsentProfile()) return;
    if (!Files::writeLine(unsentProfileFilePath(), " ")) engine::Debug::logError("Could not write " + unsentProfileFilePath());
}

bool hasUnsentProfile() { return Files::fileExists(unsentProfileFilePath()); }

void clearUnsentProfile() {
    if (hasUnsentProfile()) Files::deleteFile(unsentProfileFilePath());
}

bool hasOfflineJourneys() {
    const UserDataManager& store = UserDataManager::instance();
    return store.containsOfflineData() || store.hasUnsentJourneys();
}

void saveProgressFromOffline(std::shared_ptr<UserDataModel> stored, UserDataManager::UploadCallback callback) {
    // Runs after the journeys: if they failed, the profile is not sent and the callback gets
    // false; if no profile is marked, it gets true.
    auto profileStep = [stored, callback](bool journeysUploaded) {
        if (!journeysUploaded || !hasUnsentProfile()) {
            if (callback) callback(journeysUploaded);
            return;
        }
        // Without stored data the profile is null, which reports false and keeps the marker.
        saveProfileFromOffline(stored ? stored->userProfile : nullptr, callback);
    };
    if (!hasOfflineJourneys()) return profileStep(true);
    UserDataManager::instance().saveJourneyDataFromOffline(stored ? stored->userJourneys : nullptr, profileStep);
}

}  // namespace offline_progress

#pragma once
// What the user file holds that no server has taken yet, beside the journeys (whose marker and
// offline flag the user store keeps): a profile change. A profile save marks it before it leaves,
// and the mark goes when a save of the profile reached the server; while it is up, the next login
// sends the file's profile before it takes the server's record.

#include <memory>
#include <string>

#include "app/data/UserDataManager.h"

namespace offline_progress {

// "/unsentProfile.dat" beside the offline flag.
std::string unsentProfileFilePath();
void markUnsentProfile();
bool hasUnsentProfile();
void clearUnsentProfile();

// The offline flag is up, or journeys wait for the upload.
bool hasOfflineJourneys();

// Posts what the file `stored` holds and no server has: the journeys, then the profile. Each mark is
// lowered only when the server took its part; `uploaded` tells whether all of it reached the server.
// The callback always runs once.
void saveProgressFromOffline(std::shared_ptr<UserDataModel> stored, UserDataManager::UploadCallback callback);

}  // namespace offline_progress

#pragma once
// The settings' base addresses pointed at a local server on `base`, as the local settings asset lays
// them out; the rest of `settings` is kept.

#include <string>

#include "app/services/GameDataSettings.h"

namespace testsupport {

inline GameDataSettings localServerSettings(GameDataSettings settings, const std::string& base) {
    settings.userDataURL = base + "/index.php/app/";
    settings.userJourneyDataURL = base + "/index.php/journey/";
    settings.userFriendsURL = base + "/index.php/friends/";
    settings.gameDataURL = base + "/index.php/content/";
    settings.assessmentURL = base + "/index.php/assessment/";
    settings.homeworkURL = base + "/index.php/homework/";
    settings.userPhotosURL = base + "/userphotos";
    return settings;
}

}  // namespace testsupport

/*
 * Puts the settings' save-file prefix in front of a name, read anew on each call, and falls back
 * to the bare name when CacheManager rejects the result.
 */
#include "app/services/SaveFileNames.h"

#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"

std::string prefixedSaveFileName(const std::string& name) {
    const std::string prefixed = GameSettingsManager::instance().gameDataSettings().saveFilePrefix + name;
    if (CacheManager::isSafeFileName(prefixed)) return prefixed;
    engine::Debug::logError("The save-file prefix of the settings is not a plain file name; it is not used");
    return name;
}

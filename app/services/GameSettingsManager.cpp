#include "app/services/GameSettingsManager.h"

#include "app/data/DataDefsManager.h"

// Number and date texts are formatted and parsed locale-free throughout (engine/text), so the
// process needs no culture of its own; only the tables are prepared here.
GameSettingsManager::GameSettingsManager() { DataDefsManager::instance().startSession(); }

bool GameSettingsManager::isLocal() const {
    return _gameDataSettings.saveFilePrefix.find("local") != std::string::npos;
}

bool GameSettingsManager::isStaging() const {
    return _gameDataSettings.saveFilePrefix.find("staging") != std::string::npos;
}

bool GameSettingsManager::isProduction() const {
    return _gameDataSettings.saveFilePrefix.find("production") != std::string::npos;
}

#include "app/services/GameSettingsManager.h"

#include "app/data/DataDefsManager.h"
#include "engine/social/BrowserSocialNetworkClient.h"

// Number and date texts are formatted and parsed locale-free throughout (engine/text), so the
// process needs no culture of its own; only the tables are prepared here.
GameSettingsManager::GameSettingsManager() { DataDefsManager::instance().startSession(); }

void GameSettingsManager::setGameDataSettings(GameDataSettings settings) {
    _gameDataSettings = std::move(settings);
    const engine::social::SocialNetworkSettings network{
        _gameDataSettings.socialNetworkAppID, _gameDataSettings.socialNetworkSignInURL,
        _gameDataSettings.socialNetworkTokenURL, _gameDataSettings.socialNetworkGraphURL};
    engine::social::SocialNetworkClient::setCurrent(
        network.configured() ? std::make_shared<engine::social::BrowserSocialNetworkClient>(network) : nullptr);
}

bool GameSettingsManager::isLocal() const {
    return _gameDataSettings.saveFilePrefix.find("local") != std::string::npos;
}

bool GameSettingsManager::isStaging() const {
    return _gameDataSettings.saveFilePrefix.find("staging") != std::string::npos;
}

bool GameSettingsManager::isProduction() const {
    return _gameDataSettings.saveFilePrefix.find("production") != std::string::npos;
}

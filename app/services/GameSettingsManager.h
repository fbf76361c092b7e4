#pragma once
// The process-wide holder of the environment settings in force. Its creation prepares the process:
// the definition tables are built once, on the first use.

#include "app/framework/BaseSingleton.h"
#include "app/services/GameDataSettings.h"

class GameSettingsManager : public TovikLibs::Generic::BaseSingleton<GameSettingsManager> {
public:
    const GameDataSettings& gameDataSettings() const { return _gameDataSettings; }
    // Also installs the social-network client that the settings name (or the unconfigured one).
    void setGameDataSettings(GameDataSettings settings);

    // Case-sensitive substring tests of the save-file prefix; several may hold at once, or none.
    bool isLocal() const;
    bool isStaging() const;
    bool isProduction() const;

    // This is a portrait mobile build: the desktop, web and landscape branches are never taken.
    bool isLandscape() const { return false; }
    bool isStandalone() const { return false; }
    bool isWebGL() const { return false; }

private:
    friend class TovikLibs::Generic::BaseSingleton<GameSettingsManager>;
    GameSettingsManager();

    GameDataSettings _gameDataSettings;
};

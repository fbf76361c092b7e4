#pragma once
// The start scene's component: reads the chosen environment's settings record, hands it to
// GameSettingsManager and, on the first frame, moves on to the source-language scene. Settings that
// cannot be read or that point a non-local environment at plain http stop the start-up with an error.

#include <optional>
#include <string>

#include "app/framework/EnumNames.h"
#include "app/services/GameDataSettings.h"
#include "engine/core/Component.h"

class CompGameSettings : public engine::Component {
public:
    enum class EnumEnvironment { Local = 0, Staging = 1, Production = 2 };
    TOVIK_NESTED_ENUM_NAMES(EnumEnvironment, Local, Staging, Production)

    EnumEnvironment environment = EnumEnvironment::Local;
    // A settings file on disk that replaces the environment's asset (deployments and tests point the
    // app at their own servers with it); empty for the asset.
    std::string settingsFile;

    struct LoadResult {
        std::optional<GameDataSettings> settings;
        std::string error;
    };
    // The settings resource of an environment; "" for a value without one.
    static std::string settingsResource(EnumEnvironment environment);
    // Reads and checks the settings of an environment, from `settingsFile` when one is given.
    static LoadResult loadSettings(EnumEnvironment environment, const std::string& settingsFile);

    const GameDataSettings& gameDataSettings() const { return _gameDataSettings; }

    void Awake() override;
    void Start() override;

private:
    GameDataSettings _gameDataSettings;
    bool _settingsRead = false;
};

/*
 * Registers the builder of the app's first scene, which adds a CompGameSettings and fills it from
 * the launch options.
 */
#include "app/services/GameSettingsScene.h"

#include "app/services/CompGameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

CompGameSettings::EnumEnvironment environmentOption(const std::string& name) {
    if (name == "production") return CompGameSettings::EnumEnvironment::Production;
    if (name == "staging") return CompGameSettings::EnumEnvironment::Staging;
    // Matching is exact and case-sensitive, so "Production" or an empty name falls through to
    // Local.
    return CompGameSettings::EnumEnvironment::Local;
}

}  // namespace

void registerGameSettingsScene() {
    engine::SceneManager::registerScene("Scene_GameSettings", [] {
        // Read when the scene is built, not when it is registered.
        const engine::LaunchOptions& options = engine::Application::options();
        auto* settings = engine::GameObject::create("GameSettings")->addComponent<CompGameSettings>();
        // Assigned after addComponent returns, so code running inside that call does not see these
        // values yet.
        settings->environment = environmentOption(options.environment);
        settings->settingsFile = options.settingsFile;
    });
}

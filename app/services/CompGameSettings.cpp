/*
 * Loads the settings record at start-up and decides whether the app may go on. Awake calls
 * loadSettings, which picks a source, parses it and checks its addresses, and returns either
 * settings or an error text. On success Awake publishes the record through GameSettingsManager and
 * sets _settingsRead; Start opens the next scene only if that flag is set.
 */
#include "app/services/CompGameSettings.h"

#include <utility>

#include "app/services/GameSettingsManager.h"
#include "app/services/ScreenOrientation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace {

std::string environmentName(CompGameSettings::EnumEnvironment environment) {
    return TovikLibs::Generic::enumName(environment);
}

bool startsWithHttps(const std::string& address) {
    static constexpr std::string_view scheme = "https://";
    if (address.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        const char c = address[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
    }
    return true;
}

// The first base address that is set but not https, as "field" and its value.
std::optional<std::pair<std::string, std::string>> firstPlainAddress(const GameDataSettings& settings) {
    std::optional<std::pair<std::string, std::string>> found;
    GameDataSettings::jsonVisit(settings, [&](const char* name, const auto& field) {
        // The visitor sees fields of different types, so the test is made at compile time; the
        // numeric photoAnalysisDelay has no empty() and would not compile below.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            // The visit cannot be stopped early, so once something is found the remaining fields
            // are skipped here.
            if (found || std::string_view(name) == "saveFilePrefix" || field.empty()) return;
            if (!startsWithHttps(field)) found.emplace(name, field);
        }
    });
    return found;
}

}  // namespace

std::string CompGameSettings::settingsResource(EnumEnvironment environment) {
    switch (environment) {
        case EnumEnvironment::Production: return "Settings/productionGameSettings";
        case EnumEnvironment::Staging: return "Settings/stagingGameSettings";
        case EnumEnvironment::Local: return "Settings/localGameSettings";
    }
    // Reached when the value is none of the named ones, for instance a number cast to the enum;
    // loadSettings turns the empty name into an error.
    return "";
}

CompGameSettings::LoadResult CompGameSettings::loadSettings(EnumEnvironment environment,
                                                            const std::string& settingsFile) {
    std::string source;
    // Being optional, this keeps an unreadable source apart from one that is merely empty, which
    // goes on to the parser.
    std::optional<std::string> text;
    // A given file replaces the asset entirely: if it cannot be read, loading fails and does not
    // fall back to the asset. The environment still decides whether the https check applies.
    if (!settingsFile.empty()) {
        source = "settings file \"" + settingsFile + "\"";
        text = engine::platform::Files::readText(settingsFile);
    } else {
        const std::string resource = settingsResource(environment);
        if (resource.empty())
            return {std::nullopt, "There is no settings asset for environment " + environmentName(environment)};
        source = "settings asset \"" + resource + "\"";
        if (auto asset = engine::Resources::load<engine::TextAsset>(resource)) text = asset->text();
    }
    if (!text) return {std::nullopt, "The " + source + " is missing or cannot be read"};

    auto parsed = engine::json::fromJson<GameDataSettings>(*text);
    if (!parsed) {
        return {std::nullopt, "The " + source + " is not a settings record: " + parsed.error().message + " at " +
                                  parsed.error().path};
    }
    // Only the local environment may talk plain http (to its server on loopback).
    if (environment != EnumEnvironment::Local) {
        if (auto plain = firstPlainAddress(*parsed)) {
            return {std::nullopt, "The " + source + " is refused: " + plain->first + " \"" + plain->second +
                                      "\" is not an https address, which the " + environmentName(environment) +
                                      " environment requires"};
        }
    }
    return {std::move(*parsed), ""};
}

void CompGameSettings::Awake() {
    // Both members are reset first, so a failed load leaves default settings and a false flag.
    _gameDataSettings = GameDataSettings();
    _settingsRead = false;
    LoadResult loaded = loadSettings(environment, settingsFile);
    if (!loaded.settings) {
        engine::Debug::logError("Start-up stopped: " + loaded.error);
        engine::Application::quit(1);
        return;
    }
    _gameDataSettings = std::move(*loaded.settings);
    // Published before Start loads the next scene, so code there can already read the settings
    // from the manager.
    GameSettingsManager::instance().setGameDataSettings(_gameDataSettings);
    _settingsRead = true;
}

void CompGameSettings::Start() {
    // After a failed Awake the quit has been requested, and this keeps the app from moving on with
    // default settings.
    if (!_settingsRead) return;
    Screen::setOrientation(ScreenOrientation::Portrait);
    engine::SceneManager::loadScene("Scene_SourceSelect");
}

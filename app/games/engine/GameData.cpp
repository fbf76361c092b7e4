/*
 * Reads a game's tuning record from a JSON text asset, logging a missing or unreadable asset and
 * returning the default record for it.
 */
#include "app/games/engine/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

GameData GameData::load(const std::string& path) {
    auto asset = engine::Resources::load<engine::TextAsset>(path);
    if (!asset) {
        engine::Debug::logError("Game tuning file missing: " + path);
        return {};
    }
    auto read = engine::json::fromJson<GameData>(asset->text());
    if (!read) {
        engine::Debug::logError("Game tuning file " + path + " unreadable: " + read.error().message + " at " +
                                read.error().path);
        // The defaults carry game_type -1, which GameEngine::setLogic turns into no judge.
        return {};
    }
    return std::move(read).value();
}

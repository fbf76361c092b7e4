#pragma once
// The app's screens that the drawn-frame benchmarks draw, each reached through its real scene and
// templates as a learner reaches it: the learning journey's categories and a lesson's first
// challenge against the local server (run in this process with the sample pack of "ENG_FRE"), and
// an arcade game of the game scene played offline over the pack's "FOOD" category. Each screen has
// a data folder and fresh stores of its own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/services/GameDataSettings.h"
#include "bench/TemporaryDataFolder.h"
#include "engine/testing/Harness.h"

namespace quorvia::server {
class Server;
}

namespace bench {

class AppScreen {
public:
    // Each opens its screen and lets it settle; none when the screen could not be reached.
    static std::unique_ptr<AppScreen> journey();
    static std::unique_ptr<AppScreen> lesson();
    // `game` is the game's number in the rotation (GameList's GAME_n is n - 1); the learner has
    // seen the game's tutorial of that name, if any, so that the turn starts at once.
    static std::unique_ptr<AppScreen> arcadeGame(int32_t game, const std::string& seenTutorial = "");

    ~AppScreen();
    AppScreen(const AppScreen&) = delete;
    AppScreen& operator=(const AppScreen&) = delete;

    engine::testing::Harness& harness() { return *_harness; }

private:
    explicit AppScreen(bool withServer);
    // Frames until `done` holds; false after `seconds` of wall time (transfers run in real time).
    bool driveUntil(const std::function<bool()>& done, double seconds = 30);
    void signIn();

    TemporaryDataFolder _folder;
    GameDataSettings _previousSettings;
    std::filesystem::path _serverFolder;
    std::unique_ptr<quorvia::server::Server> _server;
    std::unique_ptr<engine::testing::Harness> _harness;
};

}  // namespace bench

#pragma once
// The start-up scenes against the local server: one server per suite with the sample content pack,
// every scene of the app registered, a fresh runtime, data folder and stores per test, and the
// settings pointing at the server.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/flows/startup/StartupScenes.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "server/Server.h"
#include "tests/server/TestServerOptions.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/LocalServerSettings.h"

namespace startuptest {

using quorvia::server::Fault;
using quorvia::server::Service;

class StartupFlowTest : public StoreTest {
public:
    static void SetUpTestSuite() {
        root = std::filesystem::temp_directory_path() /
               ("quorvia-startup-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        std::filesystem::remove_all(root);
        const auto pack = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content";
        server = std::make_unique<quorvia::server::Server>(quorvia::server::testing::testServerOptions(root / "data", pack));
        ASSERT_TRUE(server->start());
        // The start-up scenes and the templates they use; scenes they move on to are only asked for.
        registerStartupScenes();
        registerPopUpDialogTemplates();
    }

    static void TearDownTestSuite() {
        server.reset();
        std::filesystem::remove_all(root);
    }

protected:
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        GameSettingsManager::instance().setGameDataSettings(settingsFor(server->baseAddress()));
        server->recorder().clear();
        server->faults().clearAll();
    }

    void TearDown() override {
        server->faults().releaseAll();
        harness.reset();
        StoreTest::TearDown();
    }

    static GameDataSettings settingsFor(const std::string& base) {
        return testsupport::localServerSettings(GameSettingsManager::instance().gameDataSettings(), base);
    }

    static std::string path(Service service, std::string_view name) {
        return quorvia::server::endpointPath(service, name);
    }
    static std::string content(std::string_view name) { return path(Service::Content, name); }
    static std::string app(std::string_view name) { return path(Service::App, name); }
    static size_t requestsTo(const std::string& to) { return server->recorder().requestsTo(to).size(); }

    static std::string sceneName() {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        return scene ? scene->name() : "";
    }

    // Frames until the condition holds; false after `seconds` of wall time (transfers run in real time).
    bool driveUntil(const std::function<bool()>& done, double seconds = 15) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool driveUntilScene(const std::string& name, double seconds = 15) {
        return driveUntil([&] { return sceneName() == name; }, seconds);
    }
    // A scene that this suite does not build counts as reached once its load was asked for.
    bool driveUntilSceneRequested(const std::string& name, double seconds = 15) {
        return driveUntilSceneRequested(name, [] {}, seconds);
    }
    // As above, calling `watch` before every frame: a scene that is built unloads the one being left,
    // so that one's objects can be read only while it lasts (through handles, which then read as none).
    bool driveUntilSceneRequested(const std::string& name, const std::function<void()>& watch, double seconds = 15) {
        return driveUntil(
            [&] {
                watch();
                return sceneName() == name || harness->logContains("'" + name + "'");
            },
            seconds);
    }

    inline static std::filesystem::path root;
    inline static std::unique_ptr<quorvia::server::Server> server;

    std::unique_ptr<engine::testing::Harness> harness;
};

}  // namespace startuptest

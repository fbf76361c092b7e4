/*
 * Checks how game settings are chosen, parsed, vetted and made current at start-up. Most tests
 * call the static CompGameSettings::loadSettings, which yields either settings or an error text,
 * using files written to a TempFolder. The StartScene tests load scenes in a Harness and step
 * frames to see whether start-up moves on or stops. GameSettingsManager, DataDefsManager and the
 * resource root are shared by the whole process, so a value set by one test outlives it until
 * something replaces it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/data/DataDefsManager.h"
#include "app/scenes.h"
#include "app/services/CompGameSettings.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

namespace {

using Environment = CompGameSettings::EnumEnvironment;

// A folder that lives as long as the object and is deleted with everything in it. Paths returned
// by write are useless once the object has gone, so declare it before whatever reads those files.
class TempFolder {
public:
    // The process id keeps parallel test runs apart and the counter keeps folders within one run
    // apart: the second folder of process 123 ends in "-123-1".
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("quorvia-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned. Binary mode writes the text byte for
        // byte.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return (path_ / name).string();
    }

private:
    static int& counter() {
        static int value = 0;
        return value;
    }
    std::filesystem::path path_;
};

std::string settingsJson(const std::string& prefix, const std::string& base) {
    return R"({"saveFilePrefix":")" + prefix + R"(","userDataURL":")" + base + R"(app/","gameDataURL":")" + base +
           R"(content/","photoAnalysisDelay":1.5})";
}

// The flags are independent of each other: "local_staging_" sets both local and staging. The match
// may be anywhere in the prefix, but its case counts, so "Production_" sets none.
TEST(GameSettingsEnvironment, PrefixTestsAreCaseSensitiveSubstrings) {
    struct Case {
        const char* prefix;
        bool local, staging, production;
    };
    const Case cases[] = {
        {"production_", false, false, true},  {"myproductionbuild", false, false, true},
        {"Production_", false, false, false}, {"local_staging_", true, true, false},
        {"LOCAL", false, false, false},       {"", false, false, false},
    };
    GameSettingsManager& manager = GameSettingsManager::instance();
    for (const auto& c : cases) {
        GameDataSettings settings;
        settings.saveFilePrefix = c.prefix;
        manager.setGameDataSettings(settings);
        EXPECT_EQ(manager.isLocal(), c.local) << c.prefix;
        EXPECT_EQ(manager.isStaging(), c.staging) << c.prefix;
        EXPECT_EQ(manager.isProduction(), c.production) << c.prefix;
        // These three do not follow the prefix: they stay false for every row.
        EXPECT_FALSE(manager.isStandalone());
        EXPECT_FALSE(manager.isWebGL());
        EXPECT_FALSE(manager.isLandscape());
    }
}

TEST(GameSettingsAssets, EachEnvironmentReadsItsOwnAsset) {
    EXPECT_EQ(CompGameSettings::settingsResource(Environment::Local), "Settings/localGameSettings");
    EXPECT_EQ(CompGameSettings::settingsResource(Environment::Staging), "Settings/stagingGameSettings");
    EXPECT_EQ(CompGameSettings::settingsResource(Environment::Production), "Settings/productionGameSettings");
    // A value outside the three environments gives an empty name and does not fall back to another
    // environment's asset.
    EXPECT_EQ(CompGameSettings::settingsResource(static_cast<Environment>(7)), "");

    // An empty second argument selects the built-in asset; a path there would be read in its
    // place.
    auto local = CompGameSettings::loadSettings(Environment::Local, "");
    // This has to be an ASSERT, because the lines after it dereference settings.
    ASSERT_TRUE(local.settings) << local.error;
    EXPECT_THAT(local.settings->gameDataURL, testing::StartsWith("http://127.0.0.1:"));
    // isProduction looks for this word anywhere in the prefix, so a local prefix containing it
    // would count as production too.
    EXPECT_THAT(local.settings->saveFilePrefix, testing::Not(testing::HasSubstr("production")));

    auto staging = CompGameSettings::loadSettings(Environment::Staging, "");
    ASSERT_TRUE(staging.settings) << staging.error;
    EXPECT_THAT(staging.settings->userDataURL, testing::StartsWith("https://"));
    EXPECT_THAT(staging.settings->saveFilePrefix, testing::HasSubstr("staging"));
    EXPECT_THAT(staging.settings->saveFilePrefix, testing::Not(testing::HasSubstr("production")));

    auto production = CompGameSettings::loadSettings(Environment::Production, "");
    ASSERT_TRUE(production.settings) << production.error;
    EXPECT_THAT(production.settings->saveFilePrefix, testing::HasSubstr("production"));
    EXPECT_THAT(production.settings->homeworkURL, testing::StartsWith("https://"));
    // Endpoint names are appended to the bases.
    for (const auto* settings : {&*local.settings, &*staging.settings, &*production.settings}) {
        EXPECT_EQ(settings->websiteURL, "https://www.quorvia.app");
        EXPECT_THAT(settings->userDataURL, testing::EndsWith("/"));
        EXPECT_THAT(settings->gameDataURL, testing::EndsWith("/"));
    }
}

TEST(GameSettingsAssets, ASettingsFileReplacesTheAssetAndMissingKeysKeepTheirDefaults) {
    TempFolder folder;
    const std::string file = folder.write("mine.json", settingsJson("test_", "http://127.0.0.1:4321/"));
    auto loaded = CompGameSettings::loadSettings(Environment::Local, file);
    ASSERT_TRUE(loaded.settings) << loaded.error;
    EXPECT_EQ(loaded.settings->gameDataURL, "http://127.0.0.1:4321/content/");
    EXPECT_DOUBLE_EQ(loaded.settings->photoAnalysisDelay, 1.5);
    // A missing key is not an error: homeworkURL is absent from the file and comes back empty.
    EXPECT_EQ(loaded.settings->homeworkURL, "");
}

TEST(GameSettingsAssets, StagingAndProductionRefusePlainHttp) {
    TempFolder folder;
    const std::string plain = folder.write("plain.json", settingsJson("staging_", "http://staging.example.invalid/"));
    const std::string mixed = folder.write(
        "mixed.json",
        R"({"saveFilePrefix":"production_","userDataURL":"https://a.invalid/","homeworkURL":"http://a.invalid/"})");
    // The upper-case scheme checks that https is recognised whatever its case.
    const std::string secure =
        folder.write("secure.json", settingsJson("staging_", "HTTPS://staging.example.invalid/"));

    // The environment argument decides the rule, not the prefix in the file: both files say
    // "staging_", and they are refused or accepted for production in just the same way.
    for (Environment environment : {Environment::Staging, Environment::Production}) {
        auto refused = CompGameSettings::loadSettings(environment, plain);
        EXPECT_FALSE(refused.settings);
        // The error has to name the offending key, the required scheme and the file, so that
        // whoever reads the log can find the entry.
        EXPECT_THAT(refused.error, testing::HasSubstr("userDataURL"));
        EXPECT_THAT(refused.error, testing::HasSubstr("https"));
        EXPECT_THAT(refused.error, testing::HasSubstr("plain.json"));
        EXPECT_TRUE(CompGameSettings::loadSettings(environment, secure).settings);
    }
    // One plain address is enough to refuse the whole file, even though userDataURL here is https.
    auto mixedResult = CompGameSettings::loadSettings(Environment::Production, mixed);
    EXPECT_FALSE(mixedResult.settings);
    EXPECT_THAT(mixedResult.error, testing::HasSubstr("homeworkURL"));
    // The local environment talks http to its server on loopback.
    EXPECT_TRUE(CompGameSettings::loadSettings(Environment::Local, plain).settings);
}

TEST(GameSettingsAssets, MissingOrBrokenSettingsAreErrorsNamingTheirSource) {
    TempFolder folder;
    auto missingFile = CompGameSettings::loadSettings(Environment::Local, (folder.path() / "absent.json").string());
    EXPECT_FALSE(missingFile.settings);
    EXPECT_THAT(missingFile.error, testing::HasSubstr("absent.json"));

    // The text breaks off inside a string value, so it is not valid JSON. The keys before the
    // break must not be used as partial settings.
    const std::string truncated = folder.write("truncated.json", R"({"saveFilePrefix":"local_","gameDataURL":"htt)");
    auto broken = CompGameSettings::loadSettings(Environment::Local, truncated);
    EXPECT_FALSE(broken.settings);
    EXPECT_THAT(broken.error, testing::HasSubstr("truncated.json"));

    // A value of the wrong type fails the whole load, unlike a missing key, which just keeps its
    // default.
    const std::string wrongType = folder.write("number.json", R"({"photoAnalysisDelay":"soon"})");
    EXPECT_FALSE(CompGameSettings::loadSettings(Environment::Local, wrongType).settings);
    // An empty file is an error as well and does not stand for a file with all keys missing.
    EXPECT_FALSE(CompGameSettings::loadSettings(Environment::Local, folder.write("empty.json", "")).settings);

    // The root is pointed at a folder without any settings asset and put back right after the
    // call, before the folder is deleted, so that later tests find the real assets.
    const std::filesystem::path assets = engine::Resources::root();
    engine::Resources::setRoot(folder.path());
    auto missingAsset = CompGameSettings::loadSettings(Environment::Staging, "");
    engine::Resources::setRoot(assets);
    EXPECT_FALSE(missingAsset.settings);
    EXPECT_THAT(missingAsset.error, testing::HasSubstr("Settings/stagingGameSettings"));
}

// The harness is a plain member, so it exists before SetUp registers the scenes, and each test
// gets a new one.
class StartScene : public testing::Test {
protected:
    void SetUp() override { registerAppScenes(); }
    engine::testing::Harness harness;
};

TEST_F(StartScene, GoesFromGameSettingsToSourceSelectWithTheLocalSettings) {
    ASSERT_TRUE(harness.loadScene("Scene_GameSettings"));
    auto* component = harness.findComponent<CompGameSettings>("GameSettings");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->environment, Environment::Local);
    // No frame has been stepped yet: loading the scene is enough to make its settings current.
    // Only the move to the next scene takes frames.
    EXPECT_THAT(GameSettingsManager::instance().gameDataSettings().saveFilePrefix, testing::HasSubstr("local"));
    EXPECT_EQ(component->gameDataSettings().gameDataURL,
              GameSettingsManager::instance().gameDataSettings().gameDataURL);
    // The version text is fixed here, so raising the bundle version means changing this line too.
    EXPECT_EQ(DataDefsManager::instance().bundleVersion.bundleVersion, "6.10.5");
    ASSERT_NE(DataDefsManager::instance().stringDefs, nullptr);

    harness.step(2);
    ASSERT_NE(engine::SceneManager::activeScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Scene_SourceSelect");
    EXPECT_TRUE(harness.logContains("Loading scene Scene_GameSettings"));
    EXPECT_TRUE(harness.logContains("Loading scene Scene_SourceSelect"));
}

TEST_F(StartScene, EnteringAgainReplacesTheRecordButKeepsTheTables) {
    ASSERT_TRUE(harness.loadScene("Scene_GameSettings"));
    // The later check compares pointers, so it proves that this very table survived and was not
    // replaced by an equal one.
    auto downloaded = std::make_shared<StringDataDefs>();
    downloaded->ok = "Vale";
    DataDefsManager::instance().stringDefs = downloaded;
    // The prefix does not contain "local", so finding that word after the second load proves the
    // record was replaced.
    GameDataSettings other;
    other.saveFilePrefix = "other_";
    GameSettingsManager::instance().setGameDataSettings(other);

    ASSERT_TRUE(harness.loadScene("Scene_GameSettings"));
    EXPECT_THAT(GameSettingsManager::instance().gameDataSettings().saveFilePrefix, testing::HasSubstr("local"));
    EXPECT_EQ(DataDefsManager::instance().stringDefs, downloaded);
    // The table set above sits in a shared manager, so a new session is started for the tests that
    // follow.
    DataDefsManager::instance().startSession();
}

TEST_F(StartScene, RefusedSettingsStopTheStartUpWithAnError) {
    TempFolder folder;
    const std::string file = folder.write("plain.json", settingsJson("production_", "http://example.invalid/"));
    // The path is captured by value because the registered function can outlive this test's local
    // variables.
    engine::SceneManager::registerScene("Scene_TestRefusedSettings", [file] {
        auto* settings = engine::GameObject::create("GameSettings")->addComponent<CompGameSettings>();
        // Both fields are set after addComponent has returned, so the component has to read them
        // later than that; otherwise it would miss this file.
        settings->environment = Environment::Production;
        settings->settingsFile = file;
    });
    // Gives the manager a recognisable record, to show at the end that refused settings never
    // become current.
    GameDataSettings before;
    before.saveFilePrefix = "before_";
    GameSettingsManager::instance().setGameDataSettings(before);

    ASSERT_TRUE(harness.loadScene("Scene_TestRefusedSettings"));
    // One frame more than the normal start needs to reach the next scene, so still being here
    // means it has stopped.
    harness.step(3);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Scene_TestRefusedSettings");
    EXPECT_FALSE(harness.logContains("Loading scene Scene_SourceSelect"));
    EXPECT_TRUE(harness.logContains("Start-up stopped"));
    EXPECT_TRUE(harness.logContains("plain.json"));
    // Quitting is only requested, which lets the test go on inspecting the scene and the log.
    EXPECT_TRUE(harness.runtime().quitRequested());
    EXPECT_EQ(GameSettingsManager::instance().gameDataSettings().saveFilePrefix, "before_");
}

}  // namespace

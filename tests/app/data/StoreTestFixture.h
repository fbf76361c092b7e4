/*
 * Redirects the app's data folder, save prefix and credential store for the length of one test,
 * then puts them back. The stores are process-wide singletons, so they are dropped in SetUp and
 * again in TearDown, and a test can call resetStores itself to play a restart over the files it
 * has written. The small file helpers work on full paths, which path() builds from a bare name.
 */
#pragma once
// A temporary data folder with a credential-store fake and fresh stores, as a new process would have.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/MemoryCredentialStore.h"

class StoreTest : public ::testing::Test {
protected:
    static constexpr const char* prefix = "localTest";

    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/quorvia-stores-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataFolder = pattern;
        engine::platform::DataFolder::setOverride(dataFolder);
        // Kept so that TearDown can restore the settings; just the save prefix is changed in the
        // copy.
        previousSettings = GameSettingsManager::instance().gameDataSettings();
        GameDataSettings settings = previousSettings;
        settings.saveFilePrefix = prefix;
        GameSettingsManager::instance().setGameDataSettings(settings);
        credentials = std::make_shared<engine::platform::MemoryCredentialStore>();
        engine::platform::CredentialStore::setCurrent(credentials);
        DataDefsManager::instance().startSession();
        resetStores();
    }

    void TearDown() override {
        resetStores();
        DataDefsManager::instance().startSession();
        engine::platform::CredentialStore::setCurrent(nullptr);
        engine::platform::DataFolder::setOverride("");
        GameSettingsManager::instance().setGameDataSettings(previousSettings);
        // Comes last, once the stores are dropped and the folder override is lifted.
        std::filesystem::remove_all(dataFolder);
    }

    // As after a restart: the files stay, the memory goes.
    static void resetStores() {
        LanguageDataManager::resetInstanceForTests();
        UserDataManager::resetInstanceForTests();
        CacheManager::resetInstanceForTests();
    }

    std::string path(const std::string& name) const { return dataFolder + "/" + name; }
    // The marker keeps an unreadable file apart from an empty one, and it fails expectOneLine
    // because it has no line feed.
    static std::string read(const std::string& file) { return engine::platform::Files::readText(file).value_or("<missing>"); }
    static bool exists(const std::string& file) { return engine::platform::Files::exists(file); }
    static void write(const std::string& file, const std::string& text) {
        engine::platform::Files::makeFolder(std::filesystem::path(file).parent_path().string());
        ASSERT_TRUE(engine::platform::Files::writeText(file, text));
    }
    // One line of text ended by a line feed.
    static void expectOneLine(const std::string& text) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        // The first line feed must also be the last character: "abc\n" has size 4 and its line
        // feed at 3.
        EXPECT_EQ(text.find('\n'), text.size() - 1);
    }

    std::string dataFolder;
    GameDataSettings previousSettings;
    std::shared_ptr<engine::platform::MemoryCredentialStore> credentials;
};

#pragma once
// A data folder of its own for one benchmark, with a credential store (in memory unless given) and a
// silent log; both stores start afresh in it and it is removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MemoryCredentialStore.h"

namespace bench {

class TemporaryDataFolder {
public:
    // `makeStore` makes the credential store from the folder's path.
    template <class MakeStore>
    explicit TemporaryDataFolder(MakeStore makeStore) {
        char pattern[] = "/tmp/quorvia-bench-XXXXXX";
        _path = mkdtemp(pattern) ? pattern : "/tmp/quorvia-bench";
        engine::platform::DataFolder::setOverride(_path);
        engine::platform::CredentialStore::setCurrent(makeStore(_path));
        _previousSink = engine::Debug::setSink([](engine::LogLevel, const std::string&) {});
        LanguageDataManager::resetInstanceForTests();
        UserDataManager::resetInstanceForTests();
    }
    TemporaryDataFolder()
        : TemporaryDataFolder([](const std::string&) { return std::make_shared<engine::platform::MemoryCredentialStore>(); }) {}
    ~TemporaryDataFolder() {
        LanguageDataManager::resetInstanceForTests();
        UserDataManager::resetInstanceForTests();
        engine::Debug::setSink(_previousSink);
        engine::platform::CredentialStore::setCurrent(nullptr);
        engine::platform::DataFolder::setOverride("");
        std::filesystem::remove_all(_path);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
    engine::Debug::Sink _previousSink;
};

}  // namespace bench

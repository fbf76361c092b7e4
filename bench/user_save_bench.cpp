// A save of a learner with 2,000 lesson records, beside its reference: a bare write, fsync and rename
// of the same bytes. The save runs with the file credential store, whose every write is itself an
// atomic, fsync'd file replace.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/Files.h"

namespace {

class SaveFolder {
public:
    SaveFolder() {
        char pattern[] = "/tmp/quorvia-save-bench-XXXXXX";
        _path = mkdtemp(pattern) ? pattern : "/tmp/quorvia-save-bench";
        engine::platform::DataFolder::setOverride(_path);
        engine::platform::CredentialStore::setCurrent(
            std::make_shared<engine::platform::FileCredentialStore>(_path + "/credentials.json"));
        _previousSink = engine::Debug::setSink([](engine::LogLevel, const std::string&) {});
        UserDataManager::resetInstanceForTests();
    }
    ~SaveFolder() {
        UserDataManager::resetInstanceForTests();
        engine::Debug::setSink(_previousSink);
        engine::platform::CredentialStore::setCurrent(nullptr);
        engine::platform::DataFolder::setOverride("");
        std::filesystem::remove_all(_path);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
    engine::Debug::Sink _previousSink;
};

// A signed-in learner with 40 categories of 50 finished lessons.
void storeLongHistory(UserDataManager& store) {
    store.startSession();
    auto journey = std::make_shared<UserJourneyDataModel>();
    for (int c = 0; c < 40; ++c) {
        auto category = std::make_shared<UserCategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        for (int l = 0; l < 50; ++l) {
            category->completedLessons.push_back(
                std::make_shared<UserLessonDataModel>(category->categoryID + "_L" + std::to_string(l), true, 80));
        }
        journey->categories.insertOrAssign(category->categoryID, category);
    }
    store.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    store.userData()->userSession->sessionID = "sid-0123456789";
    store.userData()->userSession->sessionKey = "skey-0123456789";
    store._saveUserData(false, false, nullptr);
}

void BM_UserSave2000LessonsFileCredentials(benchmark::State& state) {
    SaveFolder folder;
    auto& store = UserDataManager::instance();
    storeLongHistory(store);
    for (auto _ : state) store._saveUserData(false, false, nullptr);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(store.userFilePath())));
}
BENCHMARK(BM_UserSave2000LessonsFileCredentials)->Unit(benchmark::kMillisecond);

// The reference: the same bytes written to a new file, fsync'd and renamed over the target.
void BM_BareWriteFsyncRenameOfTheSameBytes(benchmark::State& state) {
    SaveFolder folder;
    auto& store = UserDataManager::instance();
    storeLongHistory(store);
    const std::string bytes = engine::platform::Files::readText(store.userFilePath()).value_or("");
    const std::string target = folder.path() + "/reference.dat";
    const std::string temporary = folder.path() + "/.reference.dat.tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("the reference write failed");
        }
        ::close(fd);
        std::rename(temporary.c_str(), target.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BareWriteFsyncRenameOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

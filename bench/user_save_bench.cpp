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
#include "bench/LongHistory.h"
#include "bench/TemporaryDataFolder.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/Files.h"

namespace {

// The data folder of a save benchmark, with the file credential store.
bench::TemporaryDataFolder saveFolder() {
    return bench::TemporaryDataFolder([](const std::string& path) {
        return std::make_shared<engine::platform::FileCredentialStore>(path + "/credentials.json");
    });
}

void BM_UserSave2000LessonsFileCredentials(benchmark::State& state) {
    const auto folder = saveFolder();
    auto& store = UserDataManager::instance();
    bench::storeLongHistory(store);
    store._saveUserData(false, false, nullptr);
    for (auto _ : state) store._saveUserData(false, false, nullptr);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(store.userFilePath())));
}
BENCHMARK(BM_UserSave2000LessonsFileCredentials)->Unit(benchmark::kMillisecond);

// The reference: the same bytes written to a new file, fsync'd and renamed over the target.
void BM_BareWriteFsyncRenameOfTheSameBytes(benchmark::State& state) {
    const auto folder = saveFolder();
    auto& store = UserDataManager::instance();
    bench::storeLongHistory(store);
    store._saveUserData(false, false, nullptr);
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

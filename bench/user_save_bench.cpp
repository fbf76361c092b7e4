// Saves of a learner with 2,000 and 20,000 lesson records, beside their reference: a bare write, fsync
// and rename of the same bytes; saves of the record as it was and saves after a lesson. The save runs
// with the file credential store, whose every write is itself an atomic, fsync'd file replace.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data/UserDataManager.h"
#include "bench/LongHistory.h"
#include "bench/TemporaryDataFolder.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/Files.h"

namespace {

constexpr int lessonsPerCategory = 50;

// The data folder of a save benchmark, with the file credential store.
bench::TemporaryDataFolder saveFolder() {
    return bench::TemporaryDataFolder([](const std::string& path) {
        return std::make_shared<engine::platform::FileCredentialStore>(path + "/credentials.json");
    });
}

// The reference: the bytes written to a new file, fsync'd and renamed over the target.
bool bareWrite(const std::string& bytes, const std::string& temporary, const std::string& target) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    return written && std::rename(temporary.c_str(), target.c_str()) == 0;
}

// Wall and CPU time of one step, in seconds.
struct Spent {
    double wall = 0;
    double cpu = 0;
};

double seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Step>
Spent timed(Step&& step) {
    const double wall = seconds(CLOCK_MONOTONIC);
    const double cpu = seconds(CLOCK_THREAD_CPUTIME_ID);
    step();
    return {seconds(CLOCK_MONOTONIC) - wall, seconds(CLOCK_THREAD_CPUTIME_ID) - cpu};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_UserSaveFileCredentials(benchmark::State& state) {
    const auto folder = saveFolder();
    auto& store = UserDataManager::instance();
    bench::storeLongHistory(store, static_cast<int>(state.range(0)) / lessonsPerCategory);
    store._saveUserData(false, false, nullptr);
    for (auto _ : state) store._saveUserData(false, false, nullptr);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(store.userFilePath())));
}
BENCHMARK(BM_UserSaveFileCredentials)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A learner with `lessons` finished lessons, saved once, and where the bare write of the same bytes goes.
struct SavedHistory {
    bench::TemporaryDataFolder folder = saveFolder();
    std::string bytes, target, temporary;

    explicit SavedHistory(int64_t lessons) {
        auto& store = UserDataManager::instance();
        bench::storeLongHistory(store, static_cast<int>(lessons) / lessonsPerCategory);
        store._saveUserData(false, false, nullptr);
        bytes = engine::platform::Files::readText(store.userFilePath()).value_or("");
        target = folder.path() + "/reference.dat";
        temporary = folder.path() + "/.reference.dat.tmp";
    }
};

void BM_BareWriteFsyncRenameOfTheSameBytes(benchmark::State& state) {
    const SavedHistory saved(state.range(0));
    const std::string &bytes = saved.bytes, &target = saved.target, &temporary = saved.temporary;
    for (auto _ : state) {
        if (!bareWrite(bytes, temporary, target)) state.SkipWithError("the reference write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BareWriteFsyncRenameOfTheSameBytes)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Saves and bare writes of the same bytes taken in turns, so both meet the same load of the machine;
// the counters are the medians of each and their ratios. `beforeSave` runs untimed before each save.
template <class BeforeSave>
void saveAgainstBareWrite(benchmark::State& state, BeforeSave&& beforeSave) {
    const SavedHistory saved(state.range(0));
    const std::string &bytes = saved.bytes, &target = saved.target, &temporary = saved.temporary;
    auto& store = UserDataManager::instance();
    std::vector<double> saveWall, saveCpu, bareWall, bareCpu;
    for (auto _ : state) {
        beforeSave(store);
        const Spent save = timed([&] { store._saveUserData(false, false, nullptr); });
        bool written = true;
        const Spent bare = timed([&] { written = bareWrite(bytes, temporary, target); });
        if (!written) state.SkipWithError("the reference write failed");
        saveWall.push_back(save.wall);
        saveCpu.push_back(save.cpu);
        bareWall.push_back(bare.wall);
        bareCpu.push_back(bare.cpu);
    }
    const double saveMs = median(saveWall) * 1e3;
    const double bareMs = median(bareWall) * 1e3;
    state.counters["save_ms"] = saveMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? saveMs / bareMs : 0;
    const double bareCpuMs = median(bareCpu) * 1e3;
    state.counters["cpu_ratio"] = bareCpuMs > 0 ? median(saveCpu) * 1e3 / bareCpuMs : 0;
}

void BM_UserSaveAgainstBareWrite(benchmark::State& state) {
    saveAgainstBareWrite(state, [](UserDataManager&) {});
}
BENCHMARK(BM_UserSaveAgainstBareWrite)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// As the app saves: each save follows a lesson finished again in another category, whose accuracy
// changes and keeps its number of digits, so the bytes stay as long as the reference's.
void BM_UserSaveAfterALessonAgainstBareWrite(benchmark::State& state) {
    int32_t lesson = 0;
    saveAgainstBareWrite(state, [&lesson](UserDataManager& store) {
        auto& categories = store.userData()->userJourneys->journeys["ENG_FRE"]->categories;
        auto& category = *(categories.begin() + lesson % static_cast<int32_t>(categories.size()))->second;
        UserLessonDataModel& record = category.completedLessons[static_cast<size_t>(lesson) % lessonsPerCategory];
        record.accuracy = record.accuracy == 80 ? 81 : 80;
        ++lesson;
    });
}
BENCHMARK(BM_UserSaveAfterALessonAgainstBareWrite)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

// The app's start under the X display of the environment, beside an empty SDL window as the
// reference: the time to the first presented frame, the shared objects loaded by then and the peak
// resident memory, for a first start and for a returning learner whose 5.4 MB of content is stored.
// The frame is caught by a preloaded probe that ends the program there. QUORVIA_BENCH_APP names
// another build of the app to measure in its place.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "bench/ContentGenerator.h"
#include "engine/json/Json.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Probe {
    double seconds = 0;
    int sharedObjects = 0;
    double peakResidentMB = 0;
};

std::string appPath() {
    const char* other = std::getenv("QUORVIA_BENCH_APP");
    return other ? other : QUORVIA_BENCH_APP_PATH;
}

constexpr auto kFrameTimeout = std::chrono::seconds(60);

// Where the probe stops the program: at its `frames`th presented frame, or some seconds after its start.
std::string atFrame(int frames) { return "QUORVIA_PROBE_FRAMES=" + std::to_string(frames); }
std::string afterSeconds(int seconds) { return "QUORVIA_PROBE_SECONDS=" + std::to_string(seconds); }

// Runs the program until the probe stops it where `stop` says.
bool runToFrame(const std::vector<std::string>& command, const std::string& stop, Probe& probe) {
    const std::string report = fs::temp_directory_path() / ("quorvia-probe-" + std::to_string(getpid()));
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string("LD_PRELOAD=") + QUORVIA_BENCH_PROBE_PATH);
    environment.push_back("QUORVIA_PROBE_OUT=" + report);
    environment.push_back(stop);
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    fs::remove(report);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    // A program that never presents a frame is stopped, not left to hang the run.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > kFrameTimeout) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            fs::remove(report);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    probe.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream in(report);
    long peakKiB = 0;
    if (!(in >> probe.sharedObjects >> peakKiB)) return false;
    probe.peakResidentMB = static_cast<double>(peakKiB) / 1024.0;
    fs::remove(report);
    return true;
}

// A data folder as a returning learner's earlier run left it: the pack's source languages and English
// app text, and the generated categories.
class StoredContent {
public:
    StoredContent() : _path(fs::temp_directory_path() / ("quorvia-bench-start-" + std::to_string(getpid()))) {
        fs::create_directories(_path);
        store<SourceLanguagesDataModel>("ZQSourceLanguagesData3.7.dat", pack("sourcelanguages.json"));
        store<AppTextDataModel>("ZQAppTextData3.7.dat", pack("apptext-ENG.json"));
        write("ZQCategoriesData6.10.dat", engine::json::toJson(*bench::generatedContent()));
    }
    ~StoredContent() { fs::remove_all(_path); }
    StoredContent(const StoredContent&) = delete;
    StoredContent& operator=(const StoredContent&) = delete;

    std::string path() const { return _path.string(); }

private:
    static std::string pack(const std::string& name) {
        std::ifstream in(fs::path(QUORVIA_SOURCE_DIR) / "server" / "content" / "documents" / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    template <class T>
    void store(const std::string& name, const std::string& document) {
        auto read = engine::json::fromJson<T>(document);
        if (read.ok()) write(name, engine::json::toJson(*read));
    }
    // The files carry the local environment's prefix, as the app run below uses it.
    void write(const std::string& name, const std::string& line) { std::ofstream(_path / ("local_" + name)) << line << '\n'; }

    fs::path _path;
};

std::vector<std::string> appCommand(const std::string& dataFolder) {
    return {appPath(), "--environment", "local", "--data-dir", dataFolder};
}

void measure(benchmark::State& state, const std::vector<std::string>& command, const std::string& stop) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs an X display (DISPLAY)");
    Probe probe;
    for (auto _ : state) {
        if (!runToFrame(command, stop, probe)) return state.SkipWithError("the program did not reach the frame");
        state.SetIterationTime(probe.seconds);
    }
    state.counters["shared_objects"] = probe.sharedObjects;
    state.counters["peak_rss_MB"] = probe.peakResidentMB;
}

void BM_StartEmptySdlWindow(benchmark::State& state) { measure(state, {QUORVIA_BENCH_EMPTY_WINDOW_PATH}, atFrame(1)); }
BENCHMARK(BM_StartEmptySdlWindow)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_StartFirstRun(benchmark::State& state) {
    const fs::path empty = fs::temp_directory_path() / ("quorvia-bench-first-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(empty);
        fs::create_directories(empty);
        state.ResumeTiming();
        Probe probe;
        if (!runToFrame(appCommand(empty.string()), atFrame(1), probe)) {
            state.SkipWithError("the app did not reach its first frame");
            break;
        }
        state.SetIterationTime(probe.seconds);
        state.counters["shared_objects"] = probe.sharedObjects;
        state.counters["peak_rss_MB"] = probe.peakResidentMB;
    }
    fs::remove_all(empty);
}
BENCHMARK(BM_StartFirstRun)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_StartReturningLearner(benchmark::State& state) {
    StoredContent content;
    measure(state, appCommand(content.path()), atFrame(1));
}
BENCHMARK(BM_StartReturningLearner)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Past the intro, once the content is in memory: the memory the run needed at its peak. The app
// presents nothing while its screen is still, so the stop is a time, not a frame count.
const std::string pastTheIntro = afterSeconds(3);

void BM_IntroEmptySdlWindow(benchmark::State& state) {
    measure(state, {QUORVIA_BENCH_EMPTY_WINDOW_PATH}, pastTheIntro);
}
BENCHMARK(BM_IntroEmptySdlWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IntroReturningLearner(benchmark::State& state) {
    StoredContent content;
    measure(state, appCommand(content.path()), pastTheIntro);
}
BENCHMARK(BM_IntroReturningLearner)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

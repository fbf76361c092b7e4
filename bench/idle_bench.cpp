// The CPU an idle journey-like screen (bench/JourneyScreen.h, 200 tiles, nothing moving, the pointer
// away) costs in a real window under the X display of the environment, over 10 s from /proc, beside the
// empty SDL window of the start-up bench (it presents frames at 60 Hz) as the reference, in the same run. `core_percent` is the
// share of one core; `vs_empty_window` the ratio to the reference.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/JourneyScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

extern char** environ;

namespace {

using Seconds = std::chrono::seconds;

// User and system CPU seconds of a process so far.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command's closing parenthesis; utime and stime are the 14th and 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core the process uses over the measured span, once it has settled.
double corePercent(pid_t pid, Seconds settle, Seconds measured) {
    std::this_thread::sleep_for(settle);
    const double before = cpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(measured);
    const double used = cpuSeconds(pid) - before;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * used / elapsed;
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

// The journey-like screen in the app's window, in a process of its own.
pid_t startIdleJourney() {
    const pid_t child = fork();
    if (child != 0) return child;
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    engine::SceneManager::registerScene("BenchIdleJourney", [] { bench::buildJourneyScreen(200); });
    _exit(engine::Application::run(engine::LaunchOptions{}, "BenchIdleJourney"));
}

pid_t startEmptyWindow() {
    char* argv[] = {const_cast<char*>(QUORVIA_BENCH_EMPTY_WINDOW_PATH), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

void BM_IdleJourneyCpu(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    double journey = 0, empty = 0;
    for (auto _ : state) {
        const pid_t app = startIdleJourney();
        if (app < 0) {
            state.SkipWithError("the journey's process did not start");
            return;
        }
        journey += corePercent(app, Seconds(3), Seconds(10));
        stop(app);
        const pid_t window = startEmptyWindow();
        if (window < 0) {
            state.SkipWithError("the empty window did not start");
            return;
        }
        // The empty window presents 600 frames, about 10 s, and ends.
        empty += corePercent(window, Seconds(1), Seconds(8));
        stop(window);
    }
    state.counters["core_percent"] = journey / static_cast<double>(state.iterations());
    state.counters["empty_window_core_percent"] = empty / static_cast<double>(state.iterations());
    state.counters["vs_empty_window"] = empty > 0 ? journey / empty : 0;
}
BENCHMARK(BM_IdleJourneyCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Opening a journey-like screen (bench/JourneyScreen.h) at 200 and 2,000 tiles whose pictures are
// all one 512 x 512 PNG of the assets, loaded by its resource path as the journey's tiles load theirs:
// the screen is built and its first frame laid out, drawn and read back. The reference, timed in the
// same run, opens the same screen with blank pictures; `vs_blank` is the ratio. `rss_peak_MiB` is how
// far the resident memory rose while opening (pictures are decoded outside the counted heap), beside
// the size of one decoded picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/JourneyScreen.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMebibyte = 1024.0 * 1024.0;
constexpr int32_t kPictureSide = 512;

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream values(line.substr(field.size() + 1));
        double kib = 0;
        values >> kib;
        return kib / 1024.0;
    }
    return 0;
}

// Starts the peak resident size again from the current one.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// An assets folder holding the tiles' picture, for as long as the benchmark runs.
class PictureAssets {
public:
    PictureAssets() : _root(std::filesystem::temp_directory_path() / "quorvia-bench-journey-assets"), _previous(Resources::root()) {
        std::filesystem::create_directories(_root / "ContentPhotos");
        Texture picture(kPictureSide, kPictureSide);
        for (int32_t y = 0; y < kPictureSide; ++y)
            for (int32_t x = 0; x < kPictureSide; ++x) picture.setPixel(x, y, {x / 511.0f, y / 511.0f, ((x / 32 + y / 32) % 2) * 1.0f});
        std::ofstream(_root / "ContentPhotos" / "TILE.png", std::ios::binary) << picture.encodeToPNG();
        Resources::setRoot(_root);
    }
    ~PictureAssets() {
        Resources::setRoot(_previous);
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

private:
    std::filesystem::path _root, _previous;
};

// Seconds from an empty runtime to the first frame on the screen.
double openSeconds(int tiles, bool pictures) {
    const auto start = Clock::now();
    engine::testing::Harness harness;
    if (pictures) {
        bench::buildJourneyScreen(tiles, [] { return Resources::load<Texture>("ContentPhotos/TILE"); });
    } else {
        bench::buildJourneyScreen(tiles);
    }
    harness.step();
    Texture corner(1, 1);
    // A one-pixel read draws the frame and waits for the rasteriser to finish it.
    benchmark::DoNotOptimize(corner.readPixels({0, 0, 1, 1}, 0, 0));
    return secondsOf(Clock::now() - start);
}

void BM_JourneyOpen(benchmark::State& state) {
    PictureAssets assets;
    const int tiles = static_cast<int>(state.range(0));
    openSeconds(tiles, true);  // the context and the fonts are made once per process
    const double before = statusMiB("VmRSS");
    resetPeakResident();
    openSeconds(tiles, true);
    state.counters["rss_peak_MiB"] = statusMiB("VmHWM") - before;
    state.counters["picture_MiB"] = kPictureSide * kPictureSide * 4 / kMebibyte;
    double opened = 0, blank = 0;
    for (auto _ : state) {
        const double seconds = openSeconds(tiles, true);
        blank += openSeconds(tiles, false);
        opened += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["vs_blank"] = blank > 0 ? opened / blank : 0;
}
BENCHMARK(BM_JourneyOpen)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

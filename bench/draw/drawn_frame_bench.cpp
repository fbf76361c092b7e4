// The drawn frame of four of the app's screens (bench/draw/AppScreens.h) on one llvmpipe thread (this
// executable's main sets LP_NUM_THREADS=0): the learning journey's categories, a lesson's first
// challenge, and Racer and StarWord in play. Each iteration steps the screen one frame, untimed, then
// times drawing that frame and waiting for the rasteriser to finish it.
//
// The floor, timed right after on the same context, is a clear plus one full-screen opaque untextured
// quad: every pixel of the screen written once, the least a frame that covers the screen can cost.
// `vs_floor` is the frame's time over the floor's. `screens_of_pixels` counts the fragments the frame
// draws into every target (mask shapes included) in screens, from an occlusion query around a
// separate, untimed drawing of the last frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>

#include "bench/draw/AppScreens.h"
#include "engine/render/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Frames per measurement: one second of the screen at 60 Hz, so that every run draws the same frames.
constexpr int kFrames = 60;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A one-pixel read draws the frame when it has not been drawn and waits for the rasteriser to finish.
void finish(Texture& corner) { benchmark::DoNotOptimize(corner.readPixels({0, 0, 1, 1}, 0, 0)); }

double drawFloor(Texture& corner) {
    const auto start = Clock::now();
    {
        Painter painter;
        painter.clear(Color::black());
        painter.fillRect({0, 0, float(painter.width()), float(painter.height())}, Color{0.5f, 0.5f, 0.5f, 1});
    }
    finish(corner);
    return secondsSince(start);
}

// The fragments a drawing of the current frame makes, in screens.
double screensOfPixels() {
    if (!gl::makeCurrent()) return 0;
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    Graphics::captureFrame();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    return double(samples) / (double(gl::screenWidth()) * double(gl::screenHeight()));
}

void drawFrames(benchmark::State& state, std::unique_ptr<bench::AppScreen> screen) {
    if (!screen) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    Texture corner(1, 1);
    double frames = 0, floors = 0;
    for (auto _ : state) {
        screen->harness().step();
        const auto start = Clock::now();
        finish(corner);
        const double frame = secondsSince(start);
        floors += drawFloor(corner);
        frames += frame;
        state.SetIterationTime(frame);
    }
    state.counters["floor_ms"] = floors * 1000 / double(state.iterations());
    state.counters["vs_floor"] = floors > 0 ? frames / floors : 0;
    state.counters["screens_of_pixels"] = screensOfPixels();
}

void BM_DrawnFrameJourney(benchmark::State& state) { drawFrames(state, bench::AppScreen::journey()); }
void BM_DrawnFrameLesson(benchmark::State& state) { drawFrames(state, bench::AppScreen::lesson()); }
// Their numbers in the game scene's rotation.
void BM_DrawnFrameRacer(benchmark::State& state) { drawFrames(state, bench::AppScreen::arcadeGame(19)); }
void BM_DrawnFrameStarWord(benchmark::State& state) { drawFrames(state, bench::AppScreen::arcadeGame(18, "StarWordIntroTutorial")); }

BENCHMARK(BM_DrawnFrameJourney)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameLesson)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameRacer)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnFrameStarWord)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

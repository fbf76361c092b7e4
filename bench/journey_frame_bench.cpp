// The logic of one frame of a journey-like screen (bench/JourneyScreen.h) at 10, 200 and 2,000 tiles,
// with the pointer resting over a tile and nothing moving. Drawing is left out. The reference, timed
// in the same run, is one walk over every object and its components: `vs_tree_walk` says how many
// such walks a frame costs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/JourneyScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Touches every object and component once, as a frame that looked at all of them would.
size_t walkTree() {
    size_t seen = 0;
    for (GameObject* go : GameObject::allObjects(false)) {
        for (const auto& c : go->components()) seen += c->enabled() ? 1 : 0;
    }
    return seen;
}

void BM_JourneyLogicFrame(benchmark::State& state) {
    engine::testing::Harness harness;
    bench::buildJourneyScreen(static_cast<int>(state.range(0)));
    Input::injectPointerMove({375, 900});
    harness.step(3);
    // Logic only: no drawing hook.
    harness.runtime().removeHook("engine.render");
    double frames = 0, walks = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        harness.step();
        const auto stepped = Clock::now();
        benchmark::DoNotOptimize(walkTree());
        walks += secondsOf(Clock::now() - stepped);
        frames += secondsOf(stepped - start);
        state.SetIterationTime(secondsOf(stepped - start));
    }
    state.counters["objects"] = double(GameObject::allObjects(true).size());
    state.counters["vs_tree_walk"] = walks > 0 ? frames / walks : 0;
}
BENCHMARK(BM_JourneyLogicFrame)->Arg(10)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The drawn-frame benchmarks' own executable: llvmpipe reads its thread count when the drawing
// context is made, so it is set here, before anything draws, to one thread doing all of the pixel
// work (0: no rasteriser threads besides the caller's).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/render/GlContext.h"

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (engine::gl::makeCurrent()) {
        benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

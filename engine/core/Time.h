/*
 * Forwards every call to Runtime and keeps no state of its own, so a value is the one the runtime
 * holds at the moment of the call. Of these calls, setTimeScale is the one that changes the clock.
 */
#pragma once
// The frame clock, read from the runtime.

#include <cstdint>

#include "engine/core/Runtime.h"

namespace engine {

struct Time {
    static double deltaTime() { return Runtime::instance().deltaTime(); }
    static double unscaledDeltaTime() { return Runtime::instance().unscaledDeltaTime(); }
    static double time() { return Runtime::instance().time(); }
    static double unscaledTime() { return Runtime::instance().unscaledTime(); }
    static double timeScale() { return Runtime::instance().timeScale(); }
    static void setTimeScale(double scale) { Runtime::instance().setTimeScale(scale); }
    static double fixedDeltaTime() { return Runtime::fixedDeltaTime(); }
    static int64_t frameCount() { return Runtime::instance().frameCount(); }
    static double realtimeSinceStartup() { return Runtime::instance().realtimeSinceStartup(); }
};

}  // namespace engine

/*
 * Runs the process: parses the options, opens the SDL window with its OpenGL context, and drives
 * the runtime frame by frame until it is asked to quit or the frame limit is reached. Each turn of
 * the loop in run() collects window events, advances the runtime by the elapsed time, swaps
 * buffers if something was drawn, and then sleeps. After a run of quiet frames it waits for an
 * event or the next timer instead. The window, context, options and event list are file-level
 * state that the static Application getters expose.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
LaunchOptions g_options;
SDL_Window* g_window = nullptr;
SDL_GLContext g_glContext = nullptr;
std::vector<SDL_Event> g_frameEvents;
bool g_paused = false;

constexpr double kFrameSeconds = 1.0 / 60.0;
// Upper limit on the time step after a stall: a frame that took 2 s advances the runtime by a
// third of a second.
constexpr double kLongestFrame = 1.0 / 3.0;
// Frames in a row that changed nothing on the screen before the loop waits for events and timers:
// work that shows less often than every frame (a clip at its own rate) keeps the loop running.
constexpr int kQuietFramesBeforeWaiting = 10;

bool parseCount(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // Text after the digits is refused, as in "12x". So are negative numbers, which leaves the
    // default -1 as the one way to say no limit. A number too large for the type is taken as the
    // largest one.
    if (*end != '\0' || value < 0) return false;
    out = value;
    return true;
}
}  // namespace

const char* LaunchOptions::usage() {
    return "usage: quorvia [--environment local|staging|production] [--data-dir DIR] [--headless] [--frames N]\n"
           "               [--screenshots DIR] [--settings FILE] [--dev-credentials FILE]";
}

std::optional<LaunchOptions> LaunchOptions::parse(int argc, const char* const* argv, std::string& error) {
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument and moves i past it, whatever it looks like: "--data-dir
        // --headless" sets the directory to "--headless" and does not turn headless on.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--environment") {
            if (!value(options.environment)) return std::nullopt;
            if (options.environment != "local" && options.environment != "staging" && options.environment != "production") {
                error = "unknown environment '" + options.environment + "'";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            std::string count;
            if (!value(count)) return std::nullopt;
            if (!parseCount(count, options.frames)) {
                error = "--frames needs a whole number";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--screenshots") {
            if (!value(options.screenshotsDir)) return std::nullopt;
        } else if (arg == "--settings") {
            if (!value(options.settingsFile)) return std::nullopt;
        } else if (arg == "--dev-credentials") {
            if (!value(options.devCredentialsFile)) return std::nullopt;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

// Defaults until run() stores the parsed options.
const LaunchOptions& Application::options() { return g_options; }
bool Application::isHeadless() { return g_options.headless; }
void Application::quit(int exitCode) { Runtime::instance().requestQuit(exitCode); }
SDL_Window* Application::window() { return g_window; }
void* Application::glContext() { return g_glContext; }
const std::vector<SDL_Event>& Application::frameEvents() { return g_frameEvents; }

static bool openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quorvia: cannot open a window (%s); use --headless\n", SDL_GetError());
        return false;
    }
    // Drawing needs OpenGL 3.3 core with depth and stencil.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    g_window = SDL_CreateWindow("Quorvia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Application::kWindowWidth,
                                Application::kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window) {
        std::fprintf(stderr, "quorvia: cannot open a window (%s); use --headless\n", SDL_GetError());
        // Returns without tidying up; run() calls closeWindow(), which copes with a window or
        // context that was never made.
        return false;
    }
    g_glContext = SDL_GL_CreateContext(g_window);
    if (!g_glContext) {
        std::fprintf(stderr, "quorvia: no OpenGL 3.3 context for the window (%s); use --headless\n", SDL_GetError());
        return false;
    }
    // Swaps wait for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    return true;
}

// A dropped file's name is SDL's to free once the frame's input has read it.
static void releaseFrameEvents() {
    for (SDL_Event& event : g_frameEvents) {
        if (event.type == SDL_DROPFILE && event.drop.file) SDL_free(event.drop.file);
    }
    g_frameEvents.clear();
}

static void closeWindow() {
    // The context goes before its window, and the dropped file names are freed before SDL shuts
    // down. A headless run comes through here too, with both pointers null.
    if (g_glContext) SDL_GL_DeleteContext(g_glContext);
    if (g_window) SDL_DestroyWindow(g_window);
    g_glContext = nullptr;
    g_window = nullptr;
    releaseFrameEvents();
    SDL_Quit();
}

void Application::handlePlatformEvent(const SDL_Event& event) {
    Runtime& rt = Runtime::instance();
    // A minimised window and an app sent to the background are both paused; each change is told once.
    auto pause = [&](bool paused) {
        // Restoring a maximised window also sends SDL_WINDOWEVENT_RESTORED; the app was not paused
        // then, so nothing is broadcast.
        if (g_paused == paused) return;
        g_paused = paused;
        rt.broadcastPause(paused);
    };
    switch (event.type) {
        // Only a request: the current frame still runs, and the loop ends at its next check.
        case SDL_QUIT: rt.requestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: pause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: rt.broadcastFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: rt.broadcastFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: pause(true); break;
                case SDL_WINDOWEVENT_RESTORED: pause(false); break;
                default: break;
            }
            break;
        default: break;
    }
}

static void pumpWindowEvents() {
    // Frees last frame's file names only now, so pointers read from frameEvents() last until the
    // next pump.
    releaseFrameEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Stored as well as handled: the list serves the input module, while the handler deals
        // with quit, focus and pause.
        g_frameEvents.push_back(event);
        Application::handlePlatformEvent(event);
    }
}

// Sleeps until a platform event arrives or `seconds` have passed; true when it waited at all.
static bool waitForEvents(double seconds) {
    // A wait of one frame or less is left to the ordinary sleep in run().
    if (seconds <= kFrameSeconds) return false;
    // The cap of an hour keeps the milliseconds within an int, even for an infinite wait: 3600 s
    // is 3600000 ms.
    const double limited = std::min(seconds, 3600.0);
    // A null event leaves what arrived in the queue for pumpWindowEvents(). Rounding up keeps the
    // loop from waking just before a timer is due: 20.1 ms becomes 21.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(limited * 1000.0)));
    return true;
}

int Application::run(const LaunchOptions& options, const std::string& firstScene) {
    g_options = options;
    g_paused = false;
    if (!options.headless && !openWindow()) {
        closeWindow();
        return 1;
    }
    Runtime& rt = Runtime::instance();
    // A missing first scene is not fatal; the loop runs all the same.
    if (!rt.loadSceneNow(firstScene)) Debug::logWarning("Starting without a scene");

    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    int quietFrames = 0;
    bool waited = false;
    // A limit of 0 runs no frame at all; a negative one leaves only the quit request to end the
    // loop.
    for (int64_t frame = 0; !rt.quitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
        if (g_window) pumpWindowEvents();
        const auto now = Clock::now();
        double delta = std::chrono::duration<double>(now - previous).count();
        previous = now;
        // Almost no time has passed since the clock was first read, so the first frame gets a
        // nominal 1/60 s.
        if (frame == 0) delta = kFrameSeconds;
        // Time spent waiting for the next timer has passed for it; a stall is cut short.
        rt.frame(waited ? delta : std::min(delta, kLongestFrame));
        waited = false;
        // A frame that changed nothing on the screen leaves the window as it is.
        const bool drawn = g_glContext && rt.screenDrawn();
        if (drawn) SDL_GL_SwapWindow(g_window);
        // Stays 0 without a window, so a headless run never waits for events. An event or a drawn
        // frame starts the count again.
        quietFrames = g_window && !drawn && g_frameEvents.empty() ? quietFrames + 1 : 0;
        if (quietFrames >= kQuietFramesBeforeWaiting && waitForEvents(rt.secondsUntilWork())) {
            waited = true;
            // Skips the sleep but still counts the frame. quietFrames keeps its value, so if the
            // next frame is quiet too the loop waits again at once.
            continue;
        }
        // Measured from the start of the frame, so its work counts towards the 1/60 s; when that
        // time has passed already, the sleep returns immediately.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
        std::this_thread::sleep_until(next);
    }
    rt.broadcastQuit();
    // Read before the runtime is reset. The window closes last, so the OpenGL context still exists
    // while the runtime is torn down.
    const int exitCode = rt.exitCode();
    Runtime::reset();
    closeWindow();
    return exitCode;
}

}  // namespace engine

#pragma once
// The process: command-line options, the window (or none when headless) and the main loop.

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct LaunchOptions {
    std::string environment = "local";
    std::string dataDir;
    bool headless = false;
    int64_t frames = -1;  // run until quit when negative
    std::string screenshotsDir;
    std::string settingsFile;
    std::string devCredentialsFile;

    // Parses argv; on a bad option returns none and sets `error`.
    static std::optional<LaunchOptions> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

class Application {
public:
    // Opens the window (unless headless), loads the first scene and runs frames until quit.
    static int run(const LaunchOptions& options, const std::string& firstScene);
    static const LaunchOptions& options();
    static bool isHeadless();
    // Never true: the app has no editor mode.
    static bool isEditor() { return false; }
    static void quit(int exitCode = 0);
    static SDL_Window* window();
    // The window's OpenGL context; none when headless.
    static void* glContext();
    // The window's events since the previous frame; the input module reads them at the frame's start.
    static const std::vector<SDL_Event>& frameEvents();
    // Quit, focus and pause from one platform event (the main loop passes each window event).
    static void handlePlatformEvent(const SDL_Event& event);

    // The portrait window's default size in pixels.
    static constexpr int kWindowWidth = 375;
    static constexpr int kWindowHeight = 667;
};

}  // namespace engine

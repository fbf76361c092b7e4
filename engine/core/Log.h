#pragma once
// The engine's debug log. Lines go to a replaceable sink (stderr by default; tests capture them).

#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void log(const std::string& message);
    static void logWarning(const std::string& message);
    static void logError(const std::string& message);
    static void write(LogLevel level, const std::string& message);

    // Replaces the sink; an empty function restores the default. Returns the previous sink.
    static Sink setSink(Sink sink);
};

const char* logLevelName(LogLevel level);

// Runs `fn`; an exception it throws is logged as an error and reported as false, so that one failing
// callback does not stop the callers' loop.
template <class Fn> bool runLogged(Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::logError(e.what());
    } catch (...) {
        Debug::logError("Unknown exception");
    }
    return false;
}

}  // namespace engine

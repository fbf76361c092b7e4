#pragma once
// The engine's debug log. Lines go to a replaceable sink (stderr by default; tests capture them).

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

}  // namespace engine

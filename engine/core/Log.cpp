/*
 * Sends log lines to one process-wide sink, or to stderr when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Debug::Sink& currentSink() {
    // Built on first use, so logging also works during static initialisation.
    static Debug::Sink sink;
    return sink;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Info";
}

void Debug::write(LogLevel level, const std::string& message) {
    // An empty std::function tests false, which selects the stderr line, such as "[Error] text".
    if (auto& sink = currentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", logLevelName(level), message.c_str());
}

void Debug::log(const std::string& message) { write(LogLevel::Info, message); }
void Debug::logWarning(const std::string& message) { write(LogLevel::Warning, message); }
void Debug::logError(const std::string& message) { write(LogLevel::Error, message); }

// Keep the returned sink and pass it back here to restore it.
Debug::Sink Debug::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace engine

/*
 * Accepts only http and https links and hands them to xdg-open in a child process. openUrl checks
 * the link first, then runs either the launcher a test has set or the real spawn. The launcher
 * slot is shared by all threads behind one mutex, held only while the slot is copied or replaced.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

extern char** environ;

namespace engine::platform {

namespace {

std::mutex& launcherMutex() {
    static std::mutex mutex;
    return mutex;
}

Browser::Launcher& launcher() {
    static Browser::Launcher instance;
    return instance;
}

// No shell: the link is one argument of the opener, whatever characters it holds.
bool spawnOpener(const std::vector<std::string>& argv) {
    std::vector<char*> arguments;
    for (const auto& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the argument list by this null. The other pointers borrow from
    // argv, which outlives the call.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // Reaped in the background so the opener leaves no zombie and the caller does not wait.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Browser::isWebLink(const std::string& url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses control characters, space and DEL. Without the unsigned cast, UTF-8 bytes from
        // 0x80 up could be negative and fall under 0x20.
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    for (const std::string scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

bool Browser::openUrl(const std::string& url) {
    if (!isWebLink(url)) {
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    Launcher test;
    {
        // The launcher is copied out and called after the lock is released, so it may itself call
        // setLauncherForTests without a deadlock.
        std::lock_guard lock(launcherMutex());
        test = launcher();
    }
    return test ? test(argv) : spawnOpener(argv);
}

void Browser::setLauncherForTests(Launcher replacement) {
    std::lock_guard lock(launcherMutex());
    launcher() = std::move(replacement);
}

}  // namespace engine::platform

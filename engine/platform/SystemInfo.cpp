#include "engine/platform/SystemInfo.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <mutex>
#include <random>
#include <sstream>

namespace engine::platform {

namespace {

constexpr const char* deviceIdFileName = "/deviceID.dat";
constexpr size_t deviceIdLength = 32;

std::string unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) {
                ++i;
            }
            out.push_back(value[i]);
        }
        return out;
    }
    return value;
}

bool isDeviceId(const std::string& text) {
    return text.size() == deviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string newDeviceId() {
    std::random_device entropy;
    std::ostringstream id;
    id << std::hex;
    for (size_t i = 0; i < deviceIdLength; ++i) {
        id << (entropy() & 0xF);
    }
    return id.str();
}

utsname kernel() {
    utsname info{};
    if (uname(&info) != 0) {
        return utsname{};
    }
    return info;
}

}  // namespace

std::string SystemInfo::prettyNameFromOsRelease(const std::string& osRelease) {
    std::istringstream lines(osRelease);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("PRETTY_NAME=")) {
            return unquote(line.substr(12));
        }
    }
    return "";
}

std::string SystemInfo::operatingSystem() {
    std::string distribution;
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto text = Files::readText(path)) {
            distribution = prettyNameFromOsRelease(*text);
            break;
        }
    }
    const utsname info = kernel();
    const std::string kernelText = std::string(info.sysname) + " " + info.release;
    if (distribution.empty()) {
        return kernelText;
    }
    return distribution + " (" + kernelText + ")";
}

std::string SystemInfo::deviceModel() {
    const utsname info = kernel();
    return std::string(info.sysname) + " " + info.machine + " PC";
}

std::string SystemInfo::deviceName() {
    return kernel().nodename;
}

float SystemInfo::screenDpi() {
    float diagonal = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal;
}

std::string SystemInfo::loadOrCreateDeviceId(const std::string& folder) {
    const std::string path = folder + deviceIdFileName;
    if (const auto stored = Files::readFirstLine(path); stored && isDeviceId(*stored)) {
        return *stored;
    }
    const std::string id = newDeviceId();
    Files::makeFolder(folder);
    Files::writeLine(path, id);
    return id;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    static std::mutex mutex;
    static std::string id;
    std::lock_guard lock(mutex);
    if (id.empty()) {
        id = loadOrCreateDeviceId(DataFolder::path());
    }
    return id;
}

}  // namespace engine::platform

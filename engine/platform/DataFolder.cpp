/*
 * Works out where the app keeps its data and creates that folder. setOverride stores an absolute
 * path under a mutex; path() copies it, lets resolve choose between it and the environment, and
 * makes the folder on each call. resolve itself touches neither the stored override nor the disk's
 * folders.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine::platform {

namespace {

std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& overrideFolder() {
    static std::string folder;
    return folder;
}

std::string withoutTrailingSlash(std::string folder) {
    // The size check keeps the root "/" whole, while "/data//" becomes "/data".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

void DataFolder::setOverride(const std::string& folder) {
    // Made absolute against the folder the app started in: the data folder's paths also become
    // "file://" addresses, which have no relative form.
    std::string absolute = folder;
    // Empty stays empty, which resolve takes as no override.
    if (!folder.empty()) {
        std::error_code error;
        const auto made = std::filesystem::absolute(folder, error);
        // If no absolute form can be made, the text is kept as given. Normalising turns "/a/../b/"
        // into "/b/"; resolve drops the last slash later.
        if (!error) absolute = made.lexically_normal().string();
    }
    std::lock_guard lock(overrideMutex());
    overrideFolder() = std::move(absolute);
}

std::string DataFolder::resolve(const std::string& overrideValue, const char* xdgDataHome, const char* home) {
    if (!overrideValue.empty()) {
        return withoutTrailingSlash(overrideValue);
    }
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return withoutTrailingSlash(xdgDataHome) + "/quorvia";
    }
    std::string homeFolder = home != nullptr ? home : "";
    // With HOME unset or empty, the user's entry in the password database supplies the home
    // folder.
    if (homeFolder.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
            homeFolder = entry->pw_dir;
        }
    }
    return withoutTrailingSlash(homeFolder) + "/.local/share/quorvia";
}

std::string DataFolder::path() {
    std::string overrideValue;
    {
        std::lock_guard lock(overrideMutex());
        overrideValue = overrideFolder();
    }
    const std::string folder = resolve(overrideValue, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    Files::makeFolder(folder);
    return folder;
}

}  // namespace engine::platform

#pragma once
// What the device says about itself, as plain texts, and an id of this installation.

#include <string>

namespace engine::platform {

struct SystemInfo {
    // "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)": the distribution and the kernel.
    static std::string operatingSystem();
    // "Linux x86_64 PC": desktops have no model name of their own.
    static std::string deviceModel();
    static std::string deviceName();
    // Dots per inch of the first display's diagonal; 0 when the display does not say (headless).
    static float screenDpi();
    // Random, made once and kept in the data folder; nothing about the hardware goes into it.
    static std::string deviceUniqueIdentifier();

    // PRETTY_NAME of an os-release text (quotes and escapes removed); "" when absent.
    static std::string prettyNameFromOsRelease(const std::string& osRelease);
    // The id stored in `folder`, made and stored there first when missing or malformed. When it cannot
    // be stored, a fresh id is still returned (it then lasts only for this run).
    static std::string loadOrCreateDeviceId(const std::string& folder);
};

}  // namespace engine::platform

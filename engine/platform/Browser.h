#pragma once
// Opens web links in the desktop's browser. Only http and https links are opened; anything else
// (javascript:, file:, ftp:, ...) is refused.

#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

struct Browser {
    // True when the opener was started.
    static bool openUrl(const std::string& url);
    static bool isWebLink(const std::string& url);

    // Tests take the opener's command line instead of starting it; its result is openUrl's. An empty
    // function restores the real opener.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void setLauncherForTests(Launcher launcher);
};

}  // namespace engine::platform

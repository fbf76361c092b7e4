#pragma once
// The app's persistent data folder: the --data-dir value when given, else $XDG_DATA_HOME/quorvia,
// else $HOME/.local/share/quorvia.

#include <string>

namespace engine::platform {

struct DataFolder {
    // Called once at start-up with the --data-dir value; an empty text goes back to the default.
    static void setOverride(const std::string& folder);
    // The folder, without a trailing "/"; created when missing (the app writes into it at once).
    static std::string path();
    // The rule itself, for given environment values (null when unset).
    static std::string resolve(const std::string& overrideFolder, const char* xdgDataHome, const char* home);
};

}  // namespace engine::platform

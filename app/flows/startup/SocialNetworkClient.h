#pragma once
// The social network's sign-in as the login screens use it: initialise, log in with read
// permissions, and a graph query. This platform offers no social sign-in, so the client initialises
// at once and every log-in reports an error; the screens then show their error dialog.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SocialNetworkResult {
    // Absent on success.
    std::optional<std::string> error;
    // The reply's keys and their values as text.
    std::map<std::string, std::string> resultDictionary;
};

class SocialNetworkClient {
public:
    using ResultCallback = std::function<void(const SocialNetworkResult& result)>;

    static bool isInitialized() { return _initialized(); }
    static void init(const std::function<void()>& onInitComplete) {
        _initialized() = true;
        if (onInitComplete) onInitComplete();
    }
    static void logInWithReadPermissions(const std::vector<std::string>& /*permissions*/, const ResultCallback& callback) {
        if (callback) callback(SocialNetworkResult{notOffered(), {}});
    }
    static void graphQuery(const std::string& /*query*/, const std::string& /*method*/, const ResultCallback& callback,
                           const std::map<std::string, std::string>& /*form*/ = {}) {
        if (callback) callback(SocialNetworkResult{notOffered(), {}});
    }

private:
    static std::string notOffered() { return "Social sign-in is not offered on this platform."; }
    static bool& _initialized() {
        static bool initialized = false;
        return initialized;
    }
};

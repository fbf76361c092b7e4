#pragma once
// The social network as the app signs in with it: initialise, log in with read permissions, renew a
// sign-in without asking, and graph queries with the signed-in person's access token. One shared
// client; until the app installs a configured one, every call reports that no network is configured.
// Results arrive on the main thread (the unconfigured client's at once).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::social {

struct SocialNetworkResult {
    // Absent on success.
    std::optional<std::string> error;
    // The reply's top-level members that are not lists or objects, as text.
    std::map<std::string, std::string> resultDictionary;
    // The whole reply: for members that are lists (the friends' "data"), and a picture's bytes.
    std::string rawResult;
};

class SocialNetworkClient {
public:
    using ResultCallback = std::function<void(const SocialNetworkResult& result)>;

    virtual ~SocialNetworkClient() = default;

    // The shared client; never none.
    static std::shared_ptr<SocialNetworkClient> current();
    // None puts the unconfigured client back.
    static void setCurrent(std::shared_ptr<SocialNetworkClient> client);

    virtual bool isInitialized() const = 0;
    virtual void init(std::function<void()> onInitComplete) = 0;
    // Asks the person to sign in to the network and grant the permissions.
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) = 0;
    // A fresh token for the sign-in that this device holds, without asking the person; an error
    // when there is none or the network refuses it.
    virtual void refreshLogIn(ResultCallback callback) = 0;
    // "me", "me?fields=first_name,id,email", "me/friends": GET, or POST with the form.
    virtual void graphQuery(const std::string& query, const std::string& method, ResultCallback callback,
                            const std::map<std::string, std::string>& form = {}) = 0;
    // The access token of the current sign-in, for the app server to check it; "" when signed out.
    virtual std::string accessToken() const = 0;
    // Forgets the sign-in and the grant this device holds.
    virtual void logOut() = 0;
};

// Every request fails with kMessage: the environment names no social network.
class UnconfiguredSocialNetworkClient : public SocialNetworkClient {
public:
    static constexpr const char* kMessage = "Social-network sign-in is not configured.";

    bool isInitialized() const override { return _initialized; }
    void init(std::function<void()> onInitComplete) override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override;
    void refreshLogIn(ResultCallback callback) override;
    void graphQuery(const std::string& query, const std::string& method, ResultCallback callback,
                    const std::map<std::string, std::string>& form) override;
    std::string accessToken() const override { return ""; }
    void logOut() override {}

private:
    bool _initialized = false;
};

}  // namespace engine::social

#pragma once
// The desktop's social network: the sign-in page opens in the system browser and comes back to a
// loopback address (OAuth 2.0 for native apps: authorization code with PKCE and a state value), the
// code is exchanged for an access token, and graph queries carry that token. The token lives in
// memory only; the grant that renews it (the refresh token) is kept in the credential store.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Request.h"
#include "engine/social/LoopbackReceiver.h"
#include "engine/social/SocialNetworkClient.h"

namespace engine::social {

struct SocialNetworkSettings {
    std::string appID;
    std::string signInURL;  // the sign-in page
    std::string tokenURL;   // the token exchange
    std::string graphURL;   // the graph's base, ending with "/"

    bool configured() const { return !appID.empty() && !signInURL.empty() && !tokenURL.empty() && !graphURL.empty(); }
};

class BrowserSocialNetworkClient : public SocialNetworkClient,
                                   public std::enable_shared_from_this<BrowserSocialNetworkClient> {
public:
    static constexpr const char* kGrantKey = "socialNetworkGrant";
    static constexpr const char* kRedirectPath = "/signed-in";
    // A sign-in that the browser has not brought back by then has failed.
    static constexpr std::chrono::seconds kSignInLimit{300};

    explicit BrowserSocialNetworkClient(SocialNetworkSettings settings);
    ~BrowserSocialNetworkClient() override;

    bool isInitialized() const override { return _initialized; }
    void init(std::function<void()> onInitComplete) override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override;
    void refreshLogIn(ResultCallback callback) override;
    void graphQuery(const std::string& query, const std::string& method, ResultCallback callback,
                    const std::map<std::string, std::string>& form) override;
    std::string accessToken() const override { return _accessToken; }
    void logOut() override;

    const SocialNetworkSettings& settings() const { return _settings; }

private:
    struct PendingSignIn {
        std::unique_ptr<LoopbackReceiver> receiver;
        std::string verifier;
        std::string state;
        std::string redirect;
        ResultCallback callback;
        std::chrono::steady_clock::time_point deadline;
    };

    void _poll();
    void _endSignIn(const SocialNetworkResult& result);
    void _exchange(net::Form form, ResultCallback callback, bool renewing);
    void _send(const net::RequestPtr& request, std::function<void(net::Request&)> done);
    std::string _hookKey() const;

    SocialNetworkSettings _settings;
    bool _initialized = false;
    std::string _accessToken;
    std::optional<PendingSignIn> _signIn;
    std::vector<net::RequestPtr> _requests;
};

}  // namespace engine::social

/*
 * Holds the one shared client behind current() and setCurrent(), and gives the unconfigured client
 * its answers, which reach the callback before the call returns.
 */
#include "engine/social/SocialNetworkClient.h"

namespace engine::social {

namespace {
// Built at the first call, so it is ready however early that comes. The reference lets setCurrent
// replace the pointer in place.
std::shared_ptr<SocialNetworkClient>& shared() {
    static std::shared_ptr<SocialNetworkClient> client = std::make_shared<UnconfiguredSocialNetworkClient>();
    return client;
}

SocialNetworkResult notConfigured() { return SocialNetworkResult{UnconfiguredSocialNetworkClient::kMessage, {}, ""}; }
}  // namespace

// Hands out a shared pointer of its own, so a caller's client outlives a later setCurrent.
std::shared_ptr<SocialNetworkClient> SocialNetworkClient::current() { return shared(); }

void SocialNetworkClient::setCurrent(std::shared_ptr<SocialNetworkClient> client) {
    shared() = client ? std::move(client) : std::make_shared<UnconfiguredSocialNetworkClient>();
}

// Completes like a real client's, so being initialised does not mean that a network is configured.
void UnconfiguredSocialNetworkClient::init(std::function<void()> onInitComplete) {
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void UnconfiguredSocialNetworkClient::logInWithReadPermissions(const std::vector<std::string>&,
                                                               ResultCallback callback) {
    if (callback) callback(notConfigured());
}

void UnconfiguredSocialNetworkClient::refreshLogIn(ResultCallback callback) {
    if (callback) callback(notConfigured());
}

void UnconfiguredSocialNetworkClient::graphQuery(const std::string&, const std::string&, ResultCallback callback,
                                                 const std::map<std::string, std::string>&) {
    if (callback) callback(notConfigured());
}

}  // namespace engine::social

/*
 * Signs a person in through the system browser, trades the code that comes back for an access
 * token, and sends graph queries with that token. logInWithReadPermissions leaves a pending
 * sign-in in _signIn and adds a hook that runs _poll; _poll or _endSignIn takes both away again,
 * so they come and go together. _exchange is the shared end of a new sign-in and of refreshLogIn,
 * and it sets or clears the token that graphQuery needs. Requests go out through _send, which
 * holds them until they finish.
 */
#include "engine/social/BrowserSocialNetworkClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/net/Form.h"
#include "engine/platform/Browser.h"
#include "engine/platform/CredentialStore.h"
#include "engine/social/Pkce.h"

namespace engine::social {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSignedInPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Quorvia</title></head>"
    "<body style=\"font-family:sans-serif;text-align:center;margin-top:4em\">"
    "<h1>You are signed in</h1><p>You can close this page and go back to Quorvia.</p></body></html>";

// Goes out when a redirect reaches the right path with a missing or different state.
constexpr const char* kNotThisSignInPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Quorvia</title></head>"
    "<body style=\"font-family:sans-serif;text-align:center;margin-top:4em\">"
    "<h1>This sign-in was not started here</h1><p>Nothing was signed in. Go back to Quorvia and sign in from "
    "there.</p></body></html>";

SocialNetworkResult failure(std::string message) { return SocialNetworkResult{std::move(message), {}, ""}; }

// {"email", "user_friends"} with ',' gives "email,user_friends"; an empty list gives "".
std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// A reply's "error": {"message": ...} or "error_description", else the fallback.
std::string errorText(const nlohmann::json& reply, const std::string& fallback) {
    // A body that is not JSON was parsed to a discarded value, which is no object, so it ends here
    // too.
    if (!reply.is_object()) return fallback;
    // Looked up first because a token endpoint's "error" is usually a bare code, such as
    // "invalid_grant", with the readable text beside it.
    if (auto description = reply.find("error_description"); description != reply.end() && description->is_string()) {
        return description->get<std::string>();
    }
    if (auto error = reply.find("error"); error != reply.end()) {
        if (error->is_object()) {
            if (auto message = error->find("message"); message != error->end() && message->is_string()) {
                return message->get<std::string>();
            }
        }
        if (error->is_string()) return error->get<std::string>();
    }
    return fallback;
}

// Parsing is told not to throw, since the body may be a picture or an empty reply. It comes before
// the outcome check so that a failed request can still report the network's own message.
SocialNetworkResult graphResult(const net::Request& request) {
    const std::string text = request.text();
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    if (request.outcome() != net::Outcome::Success) {
        return failure(errorText(reply, "The social network did not answer."));
    }
    SocialNetworkResult result;
    result.rawResult = text;
    // A picture, not a document: its bytes are the result.
    if (!reply.is_object()) return result;
    // A request that succeeded as HTTP can still carry an error in its body, and that counts as a
    // failure.
    if (reply.contains("error")) return failure(errorText(reply, "The social network refused the query."));
    for (const auto& [key, value] : reply.items()) {
        if (value.is_string()) {
            result.resultDictionary[key] = value.get<std::string>();
        } else if (!value.is_object() && !value.is_array() && !value.is_null()) {
            // Numbers and booleans become their JSON text: 42 gives "42", true gives "true". A
            // null gets no entry, so callers must expect a name to be absent.
            result.resultDictionary[key] = value.dump();
        }
    }
    return result;
}

}  // namespace

BrowserSocialNetworkClient::BrowserSocialNetworkClient(SocialNetworkSettings settings)
    : _settings(std::move(settings)) {}

// The hook is registered under a key of its own, so it would stay in the runtime after the client
// is gone. The callback of a sign-in still pending is not run.
BrowserSocialNetworkClient::~BrowserSocialNetworkClient() {
    if (_signIn) Runtime::instance().removeHook(_hookKey());
}

// The address tells live clients apart and does not change, so adding and removing the hook arrive
// at the same key.
std::string BrowserSocialNetworkClient::_hookKey() const {
    std::ostringstream key;
    key << "social-sign-in-" << static_cast<const void*>(this);
    return key.str();
}

void BrowserSocialNetworkClient::init(std::function<void()> onInitComplete) {
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void BrowserSocialNetworkClient::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                          ResultCallback callback) {
    // A new sign-in replaces one still waiting for the browser.
    if (_signIn) _endSignIn(failure("The sign-in was replaced by a new one."));
    // The receiver has to be open before the page's address is built, because its port is part of
    // redirect_uri.
    auto receiver = LoopbackReceiver::open(kRedirectPath);
    if (!receiver) {
        if (callback) callback(failure("The sign-in could not receive the network's answer."));
        return;
    }
    PendingSignIn pending;
    pending.redirect = receiver->redirectAddress();
    pending.receiver = std::move(receiver);
    // 32 random bytes become 43 characters, the shortest verifier that PKCE accepts. Only its
    // challenge goes to the browser; the verifier itself waits here for the token exchange.
    pending.verifier = randomUrlSafe(32);
    pending.state = randomUrlSafe(16);
    pending.callback = std::move(callback);
    pending.deadline = Clock::now() + kSignInLimit;
    net::Form query;
    query.add("client_id", _settings.appID)
        .add("redirect_uri", pending.redirect)
        .add("response_type", "code")
        .add("scope", joined(permissions, ','))
        .add("state", pending.state)
        .add("code_challenge", pkceChallenge(pending.verifier))
        .add("code_challenge_method", "S256");
    const std::string page =
        _settings.signInURL + (_settings.signInURL.find('?') == std::string::npos ? "?" : "&") + query.urlEncoded();
    // The sign-in is still a local here, so returning closes its receiver and leaves _signIn
    // empty, with no hook to take back.
    if (!platform::Browser::openUrl(page)) {
        if (pending.callback) pending.callback(failure("The browser could not be opened for the sign-in."));
        return;
    }
    _signIn = std::move(pending);
    // The hook must not keep the client alive, so it holds a weak pointer. This needs the client
    // to be owned by a shared_ptr; otherwise the lock yields nothing and the sign-in is never
    // polled.
    std::weak_ptr<BrowserSocialNetworkClient> self = weak_from_this();
    Runtime::instance().addHook(Phase::Requests, _hookKey(), [self] {
        if (auto client = self.lock()) client->_poll();
    });
}

void BrowserSocialNetworkClient::_poll() {
    if (!_signIn) return;
    // The deadline comes before the receiver, so a redirect that is first seen after the limit is
    // not accepted.
    if (Clock::now() > _signIn->deadline) {
        _endSignIn(failure("The sign-in took too long."));
        return;
    }
    // A redirect without this sign-in's state was not started by this app: it is refused, and the
    // sign-in keeps waiting.
    const auto query = _signIn->receiver->poll(_signIn->state, kSignedInPage, kNotThisSignInPage);
    if (!query) return;
    // A missing name and an empty value both read as "", which lets the checks below treat them
    // alike.
    auto value = [&](const char* name) {
        const auto found = query->find(name);
        return found == query->end() ? std::string() : found->second;
    };
    if (!value("error").empty() || value("code").empty()) {
        _endSignIn(failure(value("error_description").empty() ? "The sign-in was cancelled."
                                                                : value("error_description")));
        return;
    }
    // The token endpoint compares redirect_uri with the one the page was given and hashes
    // code_verifier to match the challenge, so both must be the values kept from the start of this
    // sign-in.
    net::Form form;
    form.add("grant_type", "authorization_code")
        .add("code", value("code"))
        .add("redirect_uri", _signIn->redirect)
        .add("client_id", _settings.appID)
        .add("code_verifier", _signIn->verifier);
    // The form already has its copies, so the sign-in can end before the exchange starts: the
    // reset closes the loopback port, and the callback is moved out first because it would go with
    // it.
    ResultCallback callback = std::move(_signIn->callback);
    _signIn.reset();
    Runtime::instance().removeHook(_hookKey());
    _exchange(std::move(form), std::move(callback), false);
}

void BrowserSocialNetworkClient::_endSignIn(const SocialNetworkResult& result) {
    if (!_signIn) return;
    // The callback runs last, when the sign-in and its hook are gone. If it starts a new sign-in,
    // that one finds _signIn empty and its fresh hook is not removed by this call.
    ResultCallback callback = std::move(_signIn->callback);
    _signIn.reset();
    Runtime::instance().removeHook(_hookKey());
    if (callback) callback(result);
}

// Without a readable, non-empty grant the callback gets its error before this method returns;
// otherwise the answer comes through _exchange.
void BrowserSocialNetworkClient::refreshLogIn(ResultCallback callback) {
    const auto grant = platform::CredentialStore::current().get(kGrantKey);
    if (!grant.ok() || grant.value.empty()) {
        if (callback) callback(failure("This device holds no social-network sign-in."));
        return;
    }
    net::Form form;
    form.add("grant_type", "refresh_token").add("refresh_token", grant.value).add("client_id", _settings.appID);
    _exchange(std::move(form), std::move(callback), true);
}

void BrowserSocialNetworkClient::_exchange(net::Form form, ResultCallback callback, bool renewing) {
    _send(net::Request::post(_settings.tokenURL, std::move(form)), [this, callback, renewing](net::Request& request) {
        const auto reply = nlohmann::json::parse(request.text(), nullptr, false);
        // The order matters: the reply must be an object before it is searched, and the member
        // must exist and be a string before it is read. An empty token counts as a refusal.
        const bool granted = request.outcome() == net::Outcome::Success && reply.is_object() &&
                             reply.contains("access_token") && reply["access_token"].is_string() &&
                             !reply["access_token"].get<std::string>().empty();
        if (!granted) {
            // A grant that the network refused is no use any more; one it never saw is kept.
            if (renewing && request.outcome() == net::Outcome::ProtocolError) {
                platform::CredentialStore::current().remove(kGrantKey);
            }
            // A failed exchange of either kind also drops the token held so far, so graphQuery
            // then reports that nobody is signed in.
            _accessToken.clear();
            if (callback) callback(failure(errorText(reply, "The social network refused the sign-in.")));
            return;
        }
        _accessToken = reply["access_token"].get<std::string>();
        // A network may renew the token without sending a new grant; the stored one then stays in
        // use.
        if (auto refresh = reply.find("refresh_token"); refresh != reply.end() && refresh->is_string()) {
            platform::CredentialStore::current().set(kGrantKey, refresh->get<std::string>());
        }
        // An empty result has no error and so means success. The token is not in it; accessToken()
        // gives it.
        if (callback) callback(SocialNetworkResult{});
    });
}

// The query is appended to the base as it stands, so the caller escapes it. Any method other than
// exactly "POST" is sent as a GET, and the form is then ignored.
void BrowserSocialNetworkClient::graphQuery(const std::string& query, const std::string& method,
                                            ResultCallback callback, const std::map<std::string, std::string>& form) {
    if (_accessToken.empty()) {
        if (callback) callback(failure("Not signed in to the social network."));
        return;
    }
    const std::string address = _settings.graphURL + query;
    net::RequestPtr request;
    if (method == "POST") {
        net::Form fields;
        for (const auto& [name, value] : form) fields.add(name, value);
        request = net::Request::post(address, std::move(fields));
    } else {
        request = net::Request::get(address);
    }
    request->setHeader("Authorization", "Bearer " + _accessToken);
    _send(request, [callback](net::Request& finished) {
        if (callback) callback(graphResult(finished));
    });
}

// Works on this device only: no request tells the network.
void BrowserSocialNetworkClient::logOut() {
    _accessToken.clear();
    platform::CredentialStore::current().remove(kGrantKey);
}

// _requests shares ownership of the request while it is under way, so callers may let go of
// theirs. The entry and the handler are both in place before send().
void BrowserSocialNetworkClient::_send(const net::RequestPtr& request, std::function<void(net::Request&)> done) {
    _requests.push_back(request);
    request->onFinished([this, done = std::move(done)](net::Request& finished) {
        // Held until its callback has run.
        auto self = std::find_if(_requests.begin(), _requests.end(),
                                 [&](const net::RequestPtr& held) { return held.get() == &finished; });
        net::RequestPtr keep;
        if (self != _requests.end()) {
            keep = *self;
            _requests.erase(self);
        }
        // The entry has been erased by now, so `keep` may be the last owner of the request that
        // `done` is reading.
        done(finished);
    });
    request->send();
}

}  // namespace engine::social

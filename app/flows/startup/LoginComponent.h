#pragma once
// The login scene's client of the app server: login, login update, sign-up, forgotten password and
// the connectivity ping, each an asynchronous step of this component that reports once when it has
// finished. Every callback receives its own request's reply, so a reply is never read from a
// request that a later login replaced in `webRequestLogin`.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/Request.h"

class LoginComponent : public engine::Component {
public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const std::string& replyText)>;

    // The last login, login update or sign-up started, while it runs.
    engine::net::RequestPtr webRequestLogin;
    engine::net::RequestPtr webRequestForgotPassword;

    void Awake() override;

    // Success: `onLoginSuccess` with the reply; any other result: `onLoginFail`. A social-network
    // login (and sign-up) adds the network's access token after the other fields, for the server to
    // check who signs in.
    void newLogin(const std::string& username, const std::string& password, ReplyCallback onLoginSuccess,
                  Callback onLoginFail, const std::string& accessToken = "");
    // Renews the stored learner's login with the session the device holds. Success with a reply:
    // `onLoginSuccess`; success without one: `onOffline`; any other result: `onLoginFail`.
    void loginUpdate(const std::string& username, ReplyCallback onLoginSuccess, Callback onLoginFail,
                     Callback onOffline);
    void signUp(const std::string& username, const std::string& facebookID, const std::string& appleID,
                const std::string& firstName, const std::string& password, const std::string& loginType,
                const std::string& sourceLanguage, ReplyCallback onLoginSuccess, Callback onLoginFail,
                const std::string& accessToken = "");
    // Whatever the server answers is not looked at; `onUnreachable` runs when the request never
    // reached it.
    void forgotPassword(const std::string& email, Callback onUnreachable);
    void testConnection(Callback onLoginSuccess, Callback onOffline);

    const std::string& loginURL() const { return _loginURL; }
    const std::string& loginUpdateURL() const { return _loginUpdateURL; }
    const std::string& signUpURL() const { return _signUp; }
    const std::string& forgotPasswordURL() const { return _forgotPasswordURL; }
    const std::string& pingURL() const { return _pingURL; }

    std::string _getPlatformString() const;
    std::string _getOperatingSystemString() const;
    std::string _getDeviceModelString() const;
    std::string _getSystemIdentifier() const;

private:
    std::string _loginURL;
    std::string _loginUpdateURL;
    std::string _signUp;
    std::string _forgotPasswordURL;
    std::string _pingURL;
};

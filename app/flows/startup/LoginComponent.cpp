/*
 * Sends the login scene's requests to the app server. Awake derives the addresses from the
 * settings, so it must have run before a request is started. Each request method fills its form or
 * takes the ping address, starts the request through sendAndReport as a step of this component,
 * and turns the outcome into at most one of the callbacks it was given. Login, login update and
 * sign-up share the webRequestLogin slot, while forgotten password has its own and the ping has
 * none.
 */
#include "app/flows/startup/LoginComponent.h"

#include "app/data/ServerRequestSupport.h"
#include "app/services/GameSettingsManager.h"
#include "engine/net/Form.h"
#include "engine/platform/SystemInfo.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;

void LoginComponent::Awake() {
    const GameDataSettings& settings = GameSettingsManager::instance().gameDataSettings();
    // The paths are joined on without a separator, so userDataURL has to bring its own: a base
    // ending in "api/" gives "api/loginv2", while one ending in "api" would give "apiloginv2".
    _loginURL = settings.userDataURL + "loginv2";
    _loginUpdateURL = settings.userDataURL + "loginupdatev2";
    _signUp = settings.userDataURL + "signupv3";
    _forgotPasswordURL = settings.userDataURL + "forgottenpassword";
    _pingURL = server_requests::pingAddressFor(settings.userDataURL);
}

std::string LoginComponent::_getPlatformString() const { return server_requests::platformString(); }
std::string LoginComponent::_getOperatingSystemString() const { return engine::platform::SystemInfo::operatingSystem(); }
std::string LoginComponent::_getDeviceModelString() const { return engine::platform::SystemInfo::deviceModel(); }
std::string LoginComponent::_getSystemIdentifier() const {
    return engine::platform::SystemInfo::deviceUniqueIdentifier();
}

void LoginComponent::newLogin(const std::string& username, const std::string& password, ReplyCallback onLoginSuccess,
                              Callback onLoginFail, const std::string& accessToken) {
    Form form;
    form.add("username", username)
        .add("password", password)
        .add("platform", _getPlatformString())
        .add("bundleVersion", server_requests::bundleVersion())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString());
    // The field is left out rather than added empty, so a plain password login carries no
    // accessToken field at all.
    if (!accessToken.empty()) form.add("accessToken", accessToken);
    // The callbacks are moved into the reply lambda because the request finishes after this method
    // has returned, when its parameters no longer exist.
    startStep(server_requests::sendAndReport(
        *this, &webRequestLogin, Request::post(_loginURL, std::move(form)),
        [onLoginSuccess = std::move(onLoginSuccess), onLoginFail = std::move(onLoginFail)](Outcome outcome,
                                                                                          const std::string& reply) {
            if (outcome == Outcome::Success) {
                // Each callback is optional. The test is needed because calling an empty
                // std::function throws std::bad_function_call.
                if (onLoginSuccess) onLoginSuccess(reply);
            } else if (onLoginFail) {
                onLoginFail();
            }
        }));
}

void LoginComponent::loginUpdate(const std::string& username, ReplyCallback onLoginSuccess, Callback onLoginFail,
                                 Callback onOffline) {
    // A user id alone would let anyone who knows it sign in as that learner: the renewal carries the
    // session that the device was given at its last login.
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("username", username)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString())
        .add("bundleVersion", server_requests::bundleVersion())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString());
    startStep(server_requests::sendAndReport(
        *this, &webRequestLogin, Request::post(_loginUpdateURL, std::move(form)),
        [onLoginSuccess = std::move(onLoginSuccess), onLoginFail = std::move(onLoginFail),
         onOffline = std::move(onOffline)](Outcome outcome, const std::string& reply) {
            // The order of the tests matters. Failure is settled first, so an empty reply counts
            // as offline only when the request itself succeeded: Success with "" runs onOffline,
            // while any other outcome with "" runs onLoginFail.
            if (outcome != Outcome::Success) {
                if (onLoginFail) onLoginFail();
            } else if (reply.empty()) {
                if (onOffline) onOffline();
            } else if (onLoginSuccess) {
                onLoginSuccess(reply);
            }
        }));
}

void LoginComponent::signUp(const std::string& username, const std::string& facebookID, const std::string& appleID,
                            const std::string& firstName, const std::string& password, const std::string& loginType,
                            const std::string& sourceLanguage, ReplyCallback onLoginSuccess, Callback onLoginFail,
                            const std::string& accessToken) {
    Form form;
    // These fields are added even when their value is empty, so an email sign-up can pass an empty
    // facebookID and appleID; only accessToken is left out when empty. This is also the one form
    // here that carries the device identifier.
    form.add("username", username)
        .add("facebookID", facebookID)
        .add("appleID", appleID)
        .add("firstName", firstName)
        .add("password", password)
        .add("type", loginType)
        .add("sourceLanguage", sourceLanguage)
        .add("deviceID", _getSystemIdentifier())
        .add("platform", _getPlatformString())
        .add("bundleVersion", server_requests::bundleVersion())
        .add("operatingSystem", _getOperatingSystemString())
        .add("deviceModel", _getDeviceModelString());
    if (!accessToken.empty()) form.add("accessToken", accessToken);
    startStep(server_requests::sendAndReport(
        *this, &webRequestLogin, Request::post(_signUp, std::move(form)),
        [onLoginSuccess = std::move(onLoginSuccess), onLoginFail = std::move(onLoginFail)](Outcome outcome,
                                                                                          const std::string& reply) {
            if (outcome == Outcome::Success) {
                if (onLoginSuccess) onLoginSuccess(reply);
            } else if (onLoginFail) {
                onLoginFail();
            }
        }));
}

void LoginComponent::forgotPassword(const std::string& email, Callback onUnreachable) {
    Form form;
    // The address is sent under the field name userID, not under username as in the login forms.
    form.add("userID", email).add("platform", _getPlatformString());
    startStep(server_requests::sendAndReport(
        *this, &webRequestForgotPassword, Request::post(_forgotPasswordURL, std::move(form)),
        [onUnreachable = std::move(onUnreachable)](Outcome outcome, const std::string&) {
            // Only a connection error is passed on. Success and every other outcome end without a
            // call, so a caller cannot use this callback to learn that the request has finished.
            if (outcome == Outcome::ConnectionError && onUnreachable) onUnreachable();
        }));
}

void LoginComponent::testConnection(Callback onLoginSuccess, Callback onOffline) {
    // The null slot means that a ping leaves webRequestLogin alone, even while a login is running.
    startStep(server_requests::sendAndReport(
        *this, nullptr, Request::get(_pingURL),
        [onLoginSuccess = std::move(onLoginSuccess), onOffline = std::move(onOffline)](Outcome outcome,
                                                                                      const std::string&) {
            // The reference picks one of the two captured callbacks without copying it. Every
            // outcome but Success counts as offline here, not just a connection error.
            const Callback& callback = outcome == Outcome::Success ? onLoginSuccess : onOffline;
            if (callback) callback();
        }));
}

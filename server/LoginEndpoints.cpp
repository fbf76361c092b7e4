// "loginv2", "loginupdatev2", "signupv3" and "forgottenpassword" on the app service. Their errors are
// replies of status 200 whose "error" the login flow shows; an unknown address and a wrong password
// give the same answer, and cost the same password hash, so the server does not tell which
// addresses have accounts. Repeated failures are slowed down. A social-network login and sign-up
// carry the network's access token ("accessToken"), checked with the stand-in network: the user id
// or network id alone signs nobody in.
#include "server/Credentials.h"
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/LoginThrottle.h"
#include "server/Server.h"
#include "server/UserDocument.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <thread>

namespace quorvia::server {
namespace {

constexpr std::string_view incorrectCredentials = "Incorrect credentials.";
constexpr std::string_view accountExists = "Account already exists.";
constexpr std::string_view userNotFound = "User not found.";
constexpr std::string_view tooManyAttempts = "Too many attempts. Please try again later.";
constexpr std::string_view emailSignUpType = "0";
constexpr std::string_view socialSignUpType = "1";
// Social learners without an address from the network get one that no mail reaches.
constexpr std::string_view socialAddressDomain = "@network.invalid";

bool looksLikeEmail(std::string_view text) {
  const size_t at = text.find('@');
  return at != std::string_view::npos && at > 0 && text.find('.', at) != std::string_view::npos &&
         text.size() <= 254;
}

// The new session and the record the reply carries, read as that session sees it.
nlohmann::json signedInDocument(Server& server, const ContentPack& content, const Learner& learner) {
  return server.database().transaction([&] {
    const SessionTokens session = server.sessions().openReplacing(learner.id);
    return userDocument(server.database(), content, learner, session);
  });
}

Reply signedIn(Server& server, const ContentPack& content, const Learner& learner) {
  return documentWithMedia(server, signedInDocument(server, content, learner));
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The network person of the token signs up with their network id; the address is theirs when the
// network gave one and no account has it yet.
Reply socialSignUp(Server& server, const ContentPack& content, const Form& form) {
  const std::string facebookID = form.valueOr("facebookID");
  const auto person = server.network().personOfToken(form.valueOr("accessToken"), nowSeconds());
  if (!person || facebookID.empty() || *person != facebookID) return loginError(incorrectCredentials);
  if (server.learners().findByFacebookID(facebookID)) return loginError(accountExists);
  std::string email = form.valueOr("username");
  if (email.empty()) email = facebookID + std::string(socialAddressDomain);
  if (!looksLikeEmail(email)) return loginError("Please enter a valid e-mail address.");
  if (server.learners().findByEmail(email)) return loginError(accountExists);
  nlohmann::json profile = newProfile(form.valueOr("firstName"), form.valueOr("sourceLanguage"), nowSeconds());
  profile["facebookID"] = facebookID;
  // Nobody signs in with a password to this account: its hash is of a secret nobody keeps.
  const auto learner = server.learners().create(email, randomHex(32), profile, facebookID);
  if (!learner) return loginError(accountExists);
  return signedIn(server, content, *learner);
}

}  // namespace

void registerLoginEndpoints(Server& server, SharedContent content) {
  const auto throttle = std::make_shared<LoginThrottle>();

  server.addEndpoint(Service::App, "loginv2", [&server, content, throttle](const ReceivedRequest& request) {
    const std::string username = request.form.valueOr("username");
    const std::string password = request.form.valueOr("password");
    if (username.empty()) return loginError(incorrectCredentials);
    const std::string address = lowerCase(username);
    const auto wait = throttle->attempt(address, request.remoteAddress);
    if (!wait) return loginError(tooManyAttempts);
    std::this_thread::sleep_for(*wait);
    std::optional<Learner> learner;
    if (password.empty()) {
      // The learner is named by user id or network id; the token must be that network person's.
      const auto person = server.network().personOfToken(request.form.valueOr("accessToken"), nowSeconds());
      if (person) learner = server.learners().findByFacebookID(*person);
      // The token vouches for the person named, so telling them that they have no account yet
      // gives nothing away: they may sign up.
      if (person && !learner && username == *person) return loginError(userNotFound);
      if (learner && username != learner->id && username != *person) learner.reset();
    } else {
      learner = server.learners().authenticate(username, password);
    }
    if (!learner) return loginError(incorrectCredentials);
    throttle->succeeded(address, request.remoteAddress);
    return signedIn(server, *content, *learner);
  });

  // The stored login renews itself only with the session it holds, which ends like every other.
  // One transaction checks the session, renews it and reads the record.
  server.addEndpoint(Service::App, "loginupdatev2", [&server, content](const ReceivedRequest& request) {
    const auto document = server.database().transaction([&]() -> std::optional<nlohmann::json> {
      const auto check = server.sessions().check(request.form, "username");
      if (!check) return std::nullopt;
      return signedInDocument(server, *content, *check.learner);
    });
    if (!document) return loginError(incorrectCredentials);
    return documentWithMedia(server, *document);
  });

  server.addEndpoint(Service::App, "signupv3", [&server, content, throttle](const ReceivedRequest& request) {
    const Form& form = request.form;
    if (!throttle->allowSignUp(request.remoteAddress)) {
      return loginError("Too many sign-ups from here. Please try again later.");
    }
    if (form.valueOr("type") == socialSignUpType) return socialSignUp(server, *content, form);
    if (form.valueOr("type") != emailSignUpType) return loginError("This kind of sign-up is not offered here.");
    const std::string username = form.valueOr("username");
    const std::string password = form.valueOr("password");
    if (!looksLikeEmail(username)) return loginError("Please enter a valid e-mail address.");
    if (password.empty()) return loginError("Please enter a password.");
    if (server.learners().findByEmail(username)) return loginError(accountExists);
    const auto learner = server.learners().create(
        username, password, newProfile(form.valueOr("firstName"), form.valueOr("sourceLanguage"), nowSeconds()));
    if (!learner) return loginError(accountExists);
    return signedIn(server, *content, *learner);
  });

  // Nothing is sent from here, and the answer never says whether the address has an account.
  server.addEndpoint(Service::App, "forgottenpassword", [](const ReceivedRequest&) { return success(); });
}

}  // namespace quorvia::server

// The stand-in social network under "/network/": the sign-in page ("dialog/oauth", a form that a
// person fills in a browser and a test posts), the token exchange ("oauth/access_token") and the
// graph ("graph/me", "graph/me/friends") that answers only with a live access token given in the
// Authorization header. The page sends its code only to a loopback redirect.
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/LoginThrottle.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

const std::string signInPath = std::string(networkPath) + "dialog/oauth";
const std::string tokenPath = std::string(networkPath) + "oauth/access_token";
const std::string graphPath = std::string(networkPath) + "graph/";

// The fields the sign-in page carries from the app's request to the form it posts.
constexpr std::string_view carried[] = {"client_id", "redirect_uri", "state", "code_challenge",
                                        "code_challenge_method", "scope", "response_type"};

// Makes text fit for element content and for quoted attribute values. Each input character is
// handled once, so the ampersands it writes are not escaped again: a&"b becomes a&amp;&quot;b.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Percent-encodes every byte outside the unreserved set of URLs: a space becomes %20, and a
// two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
std::string urlEncoded(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // A plain char may be negative, which std::isalnum does not accept and which would give a
    // negative index into the hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  return out;
}

// The body goes into the page as it is, so callers must pass request text through escaped first.
Reply page(std::string body, int32_t status = 200) {
  Reply reply = Reply::text(
      "<!doctype html><html><head><meta charset=\"utf-8\"><title>Social network sign-in</title></head>"
      "<body style=\"font-family:sans-serif;max-width:28em;margin:3em auto\">" +
          body + "</body></html>",
      status);
  reply.contentType = "text/html; charset=utf-8";
  return reply;
}

// Why the app's sign-in request cannot be served; "" when it can.
std::string problemOf(const Form& form) {
  // The first check that fails names the problem. Both sign-in routes run these checks, so a form
  // is shown, and a code issued, only for a request that passes them all.
  if (form.valueOr("client_id") != StandInNetwork::appID) return "This app is not known to the network.";
  if (!isLoopbackRedirect(form.valueOr("redirect_uri"))) return "The sign-in may only return to this computer.";
  if (form.valueOr("response_type") != "code") return "Only authorization codes are given out.";
  if (form.valueOr("code_challenge_method") != "S256" || form.valueOr("code_challenge").empty()) {
    return "The sign-in needs a proof key (S256).";
  }
  if (form.valueOr("state").empty()) return "The sign-in needs a state value.";
  return "";
}

// Serves both the first visit, with an empty message, and the retry after a failed or refused
// attempt. The app's request travels on in the hidden fields, so a retry needs nothing remembered
// on the server; the e-mail address and password are not filled in again.
Reply signInForm(const Form& request, std::string_view message) {
  std::string body = "<h1>Sign in to the social network</h1>";
  if (!message.empty()) body += "<p style=\"color:#b00\">" + escaped(message) + "</p>";
  body += "<form method=\"post\" action=\"" + signInPath + "\">";
  for (const auto name : carried) {
    // The values come from the request, and escaping keeps a quote in one of them from ending the
    // attribute. A field that was not sent is carried as an empty value.
    body += "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" +
            escaped(request.valueOr(name)) + "\">";
  }
  body +=
      "<p><label>E-mail<br><input name=\"email\" type=\"email\" autofocus></label></p>"
      "<p><label>Password<br><input name=\"password\" type=\"password\"></label></p>"
      "<p><button type=\"submit\">Sign in</button></p></form><p>Sample people:";
  for (const auto& person : StandInNetwork::people()) {
    body += " " + escaped(person.email);
  }
  body += " (the demo learner's password).</p>";
  return page(body);
}

// Gives the body the shape {"error": {"message": ..., "type": "OAuthException"}}, the same for
// each graph failure.
Reply graphError(int32_t status, std::string_view message) {
  return Reply::json({{"error", {{"message", std::string(message)}, {"type", "OAuthException"}}}}, status);
}

// Returns what follows "Bearer ", or an empty string when the header is absent or uses another
// scheme. The match is case-sensitive: "Bearer abc" gives "abc", "bearer abc" gives nothing.
std::string bearerToken(const ReceivedRequest& request) {
  const std::string header = headerValue(request.headers, "Authorization");
  constexpr std::string_view scheme = "Bearer ";
  return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

// Picks the person's fields from a comma-separated list; names it does not know and empty items
// are skipped without an error. An empty list means id and name, so "id,,age" yields just the id.
nlohmann::json personFields(const NetworkUser& person, std::string_view fields) {
  nlohmann::json reply = nlohmann::json::object();
  const std::string wanted = fields.empty() ? "id,name" : std::string(fields);
  size_t start = 0;
  // For "id,name", of size 7, the items end at 2 and 7, and start moves from 0 to 3 to 8, which
  // ends the loop. Stepping past the end after the last item is what stops it.
  while (start <= wanted.size()) {
    size_t end = wanted.find(',', start);
    if (end == std::string::npos) end = wanted.size();
    const std::string field = wanted.substr(start, end - start);
    if (field == "id") reply["id"] = person.id;
    if (field == "name") reply["name"] = person.firstName + " " + person.lastName;
    if (field == "first_name") reply["first_name"] = person.firstName;
    if (field == "last_name") reply["last_name"] = person.lastName;
    if (field == "email") reply["email"] = person.email;
    start = end + 1;
  }
  return reply;
}

}  // namespace

void registerNetworkEndpoints(Server& server) {
  // Sign-ins here have counts of their own, apart from those of the app's login. The handler's
  // copy of the pointer keeps them alive after this function returns; the server is captured by
  // reference and must outlive its handlers.
  const auto throttle = std::make_shared<LoginThrottle>();

  server.addRoute(Method::Get, signInPath, [](const ReceivedRequest& request) {
    const std::string problem = problemOf(request.form);
    if (!problem.empty()) return page("<h1>Sign-in refused</h1><p>" + escaped(problem) + "</p>", 400);
    return signInForm(request.form, "");
  });

  server.addRoute(Method::Post, signInPath, [&server, throttle](const ReceivedRequest& request) {
    // The hidden fields come back from the browser and may differ from those the page was made
    // with, so they are checked again, before the attempt is counted.
    const std::string problem = problemOf(request.form);
    if (!problem.empty()) return page("<h1>Sign-in refused</h1><p>" + escaped(problem) + "</p>", 400);
    const std::string email = request.form.valueOr("email");
    const auto wait = throttle->attempt(email, request.remoteAddress);
    if (!wait) return signInForm(request.form, "Too many attempts. Please try again later.");
    // Holds this connection's worker for up to 8 seconds. The throttle's lock is not held
    // meanwhile, so other sign-ins can still be counted.
    std::this_thread::sleep_for(*wait);
    const auto person = server.network().signIn(email, request.form.valueOr("password"));
    if (!person) return signInForm(request.form, "Wrong e-mail address or password.");
    throttle->succeeded(email, request.remoteAddress);
    // The code is issued together with the app, challenge and redirect of this request; the token
    // route later passes the matching verifier, redirect and app to redeemCode.
    const std::string code =
        server.network().issueCode(person->id, request.form.valueOr("client_id"),
                                   request.form.valueOr("code_challenge"), request.form.valueOr("redirect_uri"),
                                   nowSeconds());
    Reply reply = page("<p>Signed in. Returning to the app...</p>", 302);
    // Encoding keeps the state one parameter: a value of a&b is sent as a%26b, and the app gets
    // back exactly what it sent.
    reply.location = request.form.valueOr("redirect_uri") + "?code=" + urlEncoded(code) +
                     "&state=" + urlEncoded(request.form.valueOr("state"));
    return reply;
  });

  server.addRoute(Method::Post, tokenPath, [&server](const ReceivedRequest& request) {
    const Form& form = request.form;
    const std::string grantType = form.valueOr("grant_type");
    // Stays empty for any other grant type, so an unknown type gets the same 400 as a code or
    // refresh token that was not accepted.
    std::optional<StandInNetwork::Tokens> tokens;
    if (grantType == "authorization_code") {
      tokens = server.network().redeemCode(form.valueOr("code"), form.valueOr("code_verifier"),
                                           form.valueOr("redirect_uri"), form.valueOr("client_id"), nowSeconds());
    } else if (grantType == "refresh_token") {
      tokens = server.network().renew(form.valueOr("refresh_token"), form.valueOr("client_id"), nowSeconds());
    }
    if (!tokens) return Reply::error(400, "The network did not accept this grant.");
    // Both grants answer alike, with a refresh token each time, so a client should store the one
    // from the latest reply.
    return Reply::json({{"access_token", tokens->access},
                        {"token_type", "bearer"},
                        {"expires_in", StandInNetwork::accessSeconds},
                        {"refresh_token", tokens->refresh}});
  });

  server.addPrefixRoute(Method::Get, graphPath, [&server](const ReceivedRequest& request) {
    // A request without a usable header passes an empty token here. This check comes before the
    // path is looked at, so an unknown path without a valid token gets 401, not 404.
    const auto personId = server.network().personOfToken(bearerToken(request), nowSeconds());
    if (!personId) return graphError(401, "A valid access token is needed.");
    const NetworkUser* person = StandInNetwork::person(*personId);
    // The token may name an id for which there is no person; the reply is the same as for a bad
    // token.
    if (!person) return graphError(401, "A valid access token is needed.");
    // The prefix route matches paths that begin with graphPath, so the cut stays within the string
    // and leaves the part after it, such as "me/friends".
    const std::string query = request.path.substr(graphPath.size());
    if (query == "me") return Reply::json(personFields(*person, request.form.valueOr("fields")));
    if (query == "me/friends") {
      // Only friends who use the app, as the network shows them to an app.
      nlohmann::json data = nlohmann::json::array();
      for (const NetworkUser* other : StandInNetwork::friendsOf(person->id)) {
        // Looks up each friend in the users table, one query apiece; those without an account are
        // left out of both the list and the total.
        if (server.learners().findByFacebookID(other->id)) {
          data.push_back({{"id", other->id}, {"name", other->firstName + " " + other->lastName}});
        }
      }
      // Taken before data is moved into the reply, since a moved-from array would report a size of
      // 0.
      const size_t count = data.size();
      return Reply::json({{"data", std::move(data)}, {"summary", {{"total_count", count}}}});
    }
    return graphError(404, "Unknown graph path.");
  });
}

}  // namespace quorvia::server

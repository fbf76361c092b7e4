#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"

namespace quorvia::server {

struct NetworkUser {
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string email;
};

// The social network of the local environment: a few sample people who are all friends of each
// other, a sign-in that hands out authorization codes bound to a PKCE challenge and a loopback
// redirect, and the access and refresh tokens that the codes buy. Tokens are stored as digests.
class StandInNetwork {
 public:
  static constexpr std::string_view appID = "quorvia-local";
  static constexpr int64_t accessSeconds = 3600;

  // Without a password nobody can sign in.
  StandInNetwork(Database& database, std::optional<std::string> password)
      : database_(database), password_(std::move(password)) {}

  static const std::vector<NetworkUser>& people();
  static const NetworkUser* person(std::string_view id);
  static std::vector<const NetworkUser*> friendsOf(std::string_view id);

  std::optional<NetworkUser> signIn(std::string_view email, std::string_view password) const;

  // A single-use code, valid for a few minutes, for this client, challenge and redirect.
  std::string issueCode(std::string_view personId, std::string_view clientId, std::string_view challenge,
                        std::string_view redirect, int64_t now);

  struct Tokens {
    std::string access;
    std::string refresh;
  };
  std::optional<Tokens> redeemCode(std::string_view code, std::string_view verifier, std::string_view redirect,
                                   std::string_view clientId, int64_t now);
  // A new access token for a refresh token the network gave out.
  std::optional<Tokens> renew(std::string_view refresh, std::string_view clientId, int64_t now);
  // The person a live access token was given to.
  std::optional<std::string> personOfToken(std::string_view access, int64_t now) const;

 private:
  std::string grant(std::string_view kind, std::string_view personId, std::string_view clientId, int64_t expires);

  Database& database_;
  std::optional<std::string> password_;
};

// The base64url SHA-256 of a PKCE verifier, as a sign-in page is given it.
std::string pkceChallengeOf(std::string_view verifier);

// Addresses the sign-in may send its code to: http on 127.0.0.1 with a port.
bool isLoopbackRedirect(std::string_view address);

}  // namespace quorvia::server

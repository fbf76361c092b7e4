/*
 * Signs in sample people and trades one-time codes for tokens, keeping every grant as a row of
 * network_grants. The usual path is signIn, issueCode, redeemCode, then personOfToken while the
 * access token lives and renew after that. Rows are added by grant(), which stores a digest and
 * returns the clear token, so a lookup digests what the caller presents and also matches on the
 * kind. A refresh token therefore finds nothing where an access token is expected. The time is
 * passed in as `now`; no clock is read here.
 */
#include "server/StandInNetwork.h"

#include <sodium.h>

#include <cctype>

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

// Added to `now` to give the stored expiry. The checks refuse when expires < now, so the last
// second still counts: a code issued at 1000 works at 1300 and is refused at 1301.
constexpr int64_t codeSeconds = 300;
constexpr int64_t refreshSeconds = 60LL * 60 * 24 * 90;

std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  // The cast matters because std::tolower is undefined for negative values, which bytes above 127
  // become where char is signed.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

const std::vector<NetworkUser>& StandInNetwork::people() {
  // Built on the first call and never changed, so the pointers that person and friendsOf hand out
  // stay valid. signIn compares against a lower-cased address, so emails in this list must be
  // lower case.
  static const std::vector<NetworkUser> people{
      {"100001", "Mira", "Santos", "mira@network.local"},
      {"100002", "Jonah", "Price", "jonah@network.local"},
      {"100003", "Ines", "Varga", "ines@network.local"},
  };
  return people;
}

const NetworkUser* StandInNetwork::person(std::string_view id) {
  for (const auto& person : people()) {
    if (person.id == id) return &person;
  }
  return nullptr;
}

std::vector<const NetworkUser*> StandInNetwork::friendsOf(std::string_view id) {
  std::vector<const NetworkUser*> friends;
  // Without this check an unknown id would be unequal to everybody and get the whole list as
  // friends.
  if (!person(id)) return friends;
  for (const auto& other : people()) {
    if (other.id != id) friends.push_back(&other);
  }
  return friends;
}

std::optional<NetworkUser> StandInNetwork::signIn(std::string_view email, std::string_view password) const {
  // An empty password counts as none, or an empty entry in the sign-in form would match it.
  if (!password_ || password_->empty()) return std::nullopt;
  // Compared once before the search, so the comparison runs whether or not the email is known.
  const bool passwordMatches = equalInConstantTime(password, *password_);
  for (const auto& person : people()) {
    if (person.email == lowerCase(email) && passwordMatches) return person;
  }
  return std::nullopt;
}

std::string StandInNetwork::grant(std::string_view kind, std::string_view personId, std::string_view clientId,
                                  int64_t expires) {
  const std::string token = randomHex(24);
  database_.execute(
      "INSERT INTO network_grants (digest, kind, person_id, client_id, expires) VALUES (?, ?, ?, ?, ?)",
      {tokenDigest(token), std::string(kind), std::string(personId), std::string(clientId), expires});
  return token;
}

std::string StandInNetwork::issueCode(std::string_view personId, std::string_view clientId,
                                      std::string_view challenge, std::string_view redirect, int64_t now) {
  // The row starts without a challenge or redirect; the update finds it again by the digest of the
  // same code and adds both.
  const std::string code = grant("code", personId, clientId, now + codeSeconds);
  database_.execute("UPDATE network_grants SET challenge = ?, redirect = ? WHERE digest = ?",
                    {std::string(challenge), std::string(redirect), tokenDigest(code)});
  return code;
}

std::optional<StandInNetwork::Tokens> StandInNetwork::redeemCode(std::string_view code, std::string_view verifier,
                                                                 std::string_view redirect,
                                                                 std::string_view clientId, int64_t now) {
  const std::string digest = tokenDigest(code);
  const auto row = database_.queryOne(
      "SELECT person_id, client_id, challenge, redirect, expires FROM network_grants WHERE digest = ? AND kind = 'code'",
      {digest});
  if (!row) return std::nullopt;
  // A code is spent by its first use, whether or not that use was good.
  database_.execute("DELETE FROM network_grants WHERE digest = ?", {digest});
  // Expiry, client, redirect and verifier must all match what the code was issued for. The row is
  // already deleted here, so a failed attempt means signing in again.
  if (row->integer(4) < now || row->text(1) != clientId || row->text(3) != redirect ||
      !equalInConstantTime(pkceChallengeOf(verifier), row->text(2))) {
    return std::nullopt;
  }
  const std::string person = row->text(0);
  return Tokens{grant("access", person, clientId, now + accessSeconds),
                grant("refresh", person, clientId, now + refreshSeconds)};
}

std::optional<StandInNetwork::Tokens> StandInNetwork::renew(std::string_view refresh, std::string_view clientId,
                                                            int64_t now) {
  const auto row = database_.queryOne(
      "SELECT person_id, client_id, expires FROM network_grants WHERE digest = ? AND kind = 'refresh'",
      {tokenDigest(refresh)});
  if (!row || row->integer(2) < now || row->text(1) != clientId) return std::nullopt;
  // The same refresh token goes back and its row is untouched, so its 90 days run from the
  // redemption of the code, not from the latest renewal.
  return Tokens{grant("access", row->text(0), clientId, now + accessSeconds), std::string(refresh)};
}

std::optional<std::string> StandInNetwork::personOfToken(std::string_view access, int64_t now) const {
  if (access.empty()) return std::nullopt;
  const auto row = database_.queryOne(
      "SELECT person_id, expires FROM network_grants WHERE digest = ? AND kind = 'access'", {tokenDigest(access)});
  if (!row || row->integer(1) < now) return std::nullopt;
  return row->text(0);
}

std::string pkceChallengeOf(std::string_view verifier) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size());
  const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  // 32 digest bytes make 43 characters without padding; the encoded length is 44 because it
  // includes the terminating NUL, which the resize below cuts off again.
  std::string text(sodium_base64_ENCODED_LEN(sizeof digest, variant), '\0');
  sodium_bin2base64(text.data(), text.size(), digest, sizeof digest, variant);
  text.resize(text.find('\0'));
  return text;
}

bool isLoopbackRedirect(std::string_view address) {
  constexpr std::string_view prefix = "http://127.0.0.1:";
  if (!address.starts_with(prefix)) return false;
  size_t i = prefix.size();
  const size_t digits = i;
  while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i]))) ++i;
  if (i == digits || i - digits > 5) return false;
  return i == address.size() || address[i] == '/';
}

}  // namespace quorvia::server

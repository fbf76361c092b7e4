/*
 * Opens, checks and closes login sessions kept in the sessions table. Opening returns an id and a
 * key; later requests send both, and check turns them into the learner or a 401. A session lives
 * by its last use, which check renews and both open and check measure against the idle limit.
 */
#include "server/Sessions.h"

#include <chrono>

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

// Every failed check gets this same reply, so the client cannot tell which test failed.
SessionCheck refused() { return SessionCheck{std::nullopt, Reply::error(401, "invalid session")}; }

// Uses the system clock because the times are stored and must still make sense after a restart.
int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A session's last use is written again only after this long, so most requests read only.
constexpr int64_t useStampStep = 60;

}  // namespace

SessionTokens Sessions::open(std::string_view userId) {
  return database_.transaction([&] {
    const int64_t now = nowSeconds();
    // New sessions take the place of those that have expired.
    database_.execute("DELETE FROM sessions WHERE last_used < ?", {now - idleLimit_.count()});
    // The table gets only a digest of the key, so the key itself cannot be read back later.
    SessionTokens tokens{randomHex(16), randomHex(32)};
    database_.execute(
        "INSERT INTO sessions (session_id, key_digest, user_id, created, last_used) VALUES (?, ?, ?, ?, ?)",
        {tokens.sessionID, tokenDigest(tokens.sessionKey), std::string(userId), now, now});
    return tokens;
  });
}

// Ends all the user's sessions and opens the new one in one transaction, so a failure does not
// leave the user without the old ones.
SessionTokens Sessions::openReplacing(std::string_view userId) {
  return database_.transaction([&] {
    database_.execute("DELETE FROM sessions WHERE user_id = ?", {std::string(userId)});
    return open(userId);
  });
}

void Sessions::close(std::string_view sessionID) {
  database_.execute("DELETE FROM sessions WHERE session_id = ?", {std::string(sessionID)});
}

SessionCheck Sessions::check(const Form& form, std::string_view userField) const {
  const std::string* sessionID = form.value("sessionID");
  const std::string* sessionKey = form.value("sessionKey");
  if (sessionID == nullptr || sessionKey == nullptr || sessionID->empty() || sessionKey->empty()) {
    return refused();
  }
  const auto row = database_.queryOne(
      "SELECT key_digest, user_id, last_used FROM sessions WHERE session_id = ?", {*sessionID});
  if (!row || !equalInConstantTime(row->text(0), tokenDigest(*sessionKey))) return refused();
  const int64_t now = nowSeconds();
  const int64_t lastUsed = row->integer(2);
  // A session idle for exactly the limit still passes, matching the strict comparison in open.
  if (lastUsed < now - idleLimit_.count()) {
    database_.execute("DELETE FROM sessions WHERE session_id = ?", {*sessionID});
    return refused();
  }
  // With a last use of 1000, a request at 1059 writes nothing and one at 1060 does.
  if (now - lastUsed >= useStampStep) {
    database_.execute("UPDATE sessions SET last_used = ? WHERE session_id = ?", {now, *sessionID});
  }
  const std::string userId = row->text(1);
  if (!userField.empty()) {
    const std::string* claimed = form.value(userField);
    // A missing user field is accepted; one that names another user is refused.
    if (claimed != nullptr && *claimed != userId) return refused();
  }
  auto learner = learners_.find(userId);
  // Covers a session whose user can no longer be found.
  if (!learner) return refused();
  return SessionCheck{std::move(learner), {}};
}

}  // namespace quorvia::server

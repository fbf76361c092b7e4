#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/Form.h"
#include "server/Learners.h"
#include "server/Reply.h"

namespace quorvia::server {

struct SessionTokens {
  std::string sessionID;
  std::string sessionKey;
};

// Either the learner of a valid session or the reply that refuses the request.
struct SessionCheck {
  std::optional<Learner> learner;
  Reply refusal;

  explicit operator bool() const { return learner.has_value(); }
};

// Sessions are random token pairs; only a digest of the key is stored. A session unused for
// `idleLimit` is closed.
class Sessions {
 public:
  Sessions(Database& database, Learners& learners, std::chrono::seconds idleLimit)
      : database_(database), learners_(learners), idleLimit_(idleLimit) {}

  SessionTokens open(std::string_view userId);
  // A login's session: every other session of the learner ends with it.
  SessionTokens openReplacing(std::string_view userId);
  void close(std::string_view sessionID);

  // Reads "sessionID" and "sessionKey"; when the form also names a learner in `userField`, that
  // learner must own the session. Every endpoint that carries a session checks it here.
  SessionCheck check(const Form& form, std::string_view userField = "userID") const;

 private:
  Database& database_;
  Learners& learners_;
  const std::chrono::seconds idleLimit_;
};

}  // namespace quorvia::server

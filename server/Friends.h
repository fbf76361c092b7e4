#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

// Friendships (a request is one pending row from the asker; an accepted friendship is a row each
// way), the messages that carry friend requests, and each learner's leaderboard opt-in.
class Friends {
 public:
  explicit Friends(Database& database) : database_(database) {}

  enum class Change : int32_t { None, Requested, Accepted };

  // Asks `to` for a friendship and leaves `to` a message; accepts at once when `to` asked first.
  Change request(std::string_view from, std::string_view to, std::string_view message, int64_t now);
  // Accepts the pending request of `requester`; None when there is none.
  Change accept(std::string_view userId, std::string_view requester, int64_t now);
  std::vector<std::string> friendsOf(std::string_view userId);

  nlohmann::json unreadMessages(std::string_view userId);  // a list of message records
  bool markRead(std::string_view userId, std::string_view senderId, std::string_view messageId);

  bool leaderboardsEnabled(std::string_view userId);
  void setLeaderboardsEnabled(std::string_view userId, bool enabled);

 private:
  bool befriend(std::string_view a, std::string_view b, int64_t now);
  Database& database_;
};

}  // namespace quorvia::server

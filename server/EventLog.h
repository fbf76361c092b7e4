#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

// Reports the app sends and nothing reads back (tracking, issue reports, analytics, settings),
// kept so that a developer can see what arrived.
class EventLog {
 public:
  explicit EventLog(Database& database) : database_(database) {}

  void record(std::string_view userId, std::string_view kind, const nlohmann::json& fields);
  nlohmann::json eventsOf(std::string_view userId, std::string_view kind);  // oldest first

 private:
  Database& database_;
};

}  // namespace quorvia::server

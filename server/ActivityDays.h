#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

// The UTC days on which a learner was active; streaks are worked out from them.
class ActivityDays {
 public:
  explicit ActivityDays(Database& database) : database_(database) {}

  void record(std::string_view userId, int64_t nowSeconds);
  // The streak record: the run of active days up to today (or up to yesterday while today has no
  // activity yet) and the active days grouped by month.
  nlohmann::json streaks(std::string_view userId, int64_t nowSeconds);

 private:
  Database& database_;
};

}  // namespace quorvia::server

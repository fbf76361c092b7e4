#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Database.h"

namespace quorvia::server {

// One stored journey per learner and language pair, as the app sent it.
class Journeys {
 public:
  explicit Journeys(Database& database) : database_(database) {}

  // Replaces every journey of the learner with those of a journeys record ({"journeys": {id: journey}});
  // false, with nothing changed, when the record is not one.
  bool replaceAll(std::string_view userId, const nlohmann::json& userJourneys, int64_t now);
  nlohmann::json all(std::string_view userId);  // language pair id -> journey

 private:
  Database& database_;
};

}  // namespace quorvia::server

#include "server/Journeys.h"

#include "server/EndpointSupport.h"

namespace quorvia::server {

bool Journeys::replaceAll(std::string_view userId, const nlohmann::json& userJourneys, int64_t now) {
  if (!userJourneys.is_object()) return false;
  const auto journeys = userJourneys.find("journeys");
  if (journeys == userJourneys.end() || !journeys->is_object()) return false;
  for (const auto& [languageID, journey] : journeys->items()) {
    if (!isPlainId(languageID) || !journey.is_object()) return false;
  }
  database_.transaction([&] {
    database_.execute("DELETE FROM journeys WHERE user_id = ?", {std::string(userId)});
    for (const auto& [languageID, journey] : journeys->items()) {
      database_.execute(
          "INSERT INTO journeys (user_id, language_id, document, updated) VALUES (?, ?, ?, ?)",
          {std::string(userId), languageID,
           journey.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), now});
    }
  });
  return true;
}

nlohmann::json Journeys::all(std::string_view userId) {
  nlohmann::json result = nlohmann::json::object();
  for (const auto& row : database_.query(
           "SELECT language_id, document FROM journeys WHERE user_id = ? ORDER BY language_id",
           {std::string(userId)})) {
    auto journey = nlohmann::json::parse(row.text(1), nullptr, false);
    if (!journey.is_discarded()) result[row.text(0)] = std::move(journey);
  }
  return result;
}

}  // namespace quorvia::server

/*
 * Stores events as rows of JSON text per user and kind, and parses them back into one array
 * ordered by row id.
 */
#include "server/EventLog.h"

#include "server/EndpointSupport.h"

namespace quorvia::server {

void EventLog::record(std::string_view userId, std::string_view kind, const nlohmann::json& fields) {
  // With the default handler, dump throws on text that is not valid UTF-8; replacing the bad bytes
  // keeps the event.
  database_.execute("INSERT INTO events (user_id, kind, fields, created) VALUES (?, ?, ?, ?)",
                    {std::string(userId), std::string(kind),
                     fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), nowSeconds()});
}

nlohmann::json EventLog::eventsOf(std::string_view userId, std::string_view kind) {
  nlohmann::json result = nlohmann::json::array();
  for (const auto& row : database_.query(
           "SELECT fields FROM events WHERE user_id = ? AND kind = ? ORDER BY id",
           {std::string(userId), std::string(kind)})) {
    // Parsing without exceptions turns a damaged row into a discarded value, which is skipped so
    // that the other rows still come back.
    auto fields = nlohmann::json::parse(row.text(0), nullptr, false);
    if (!fields.is_discarded()) result.push_back(std::move(fields));
  }
  return result;
}

}  // namespace quorvia::server

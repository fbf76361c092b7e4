/*
 * Builds each reply as status, body and content type; errors go through the JSON form.
 */
#include "server/Reply.h"

namespace quorvia::server {

Reply Reply::json(const nlohmann::json& document, int32_t status) {
  return Reply{status, document.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace),
               "application/json"};
}

Reply Reply::text(std::string body, int32_t status) {
  return Reply{status, std::move(body), "text/plain; charset=utf-8"};
}

Reply Reply::error(int32_t status, std::string_view message) {
  return json(nlohmann::json{{"error", std::string{message}}}, status);
}

Reply Reply::empty(int32_t status) { return Reply{status, {}, "text/plain; charset=utf-8"}; }

}  // namespace quorvia::server

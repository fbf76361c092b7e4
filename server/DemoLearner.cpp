/*
 * Finds the demo password and makes the demo account with it through the server's learners.
 */
#include "server/DemoLearner.h"

#include <cstdlib>
#include <fstream>

#include "server/EndpointSupport.h"
#include "server/Server.h"
#include "server/UserDocument.h"

namespace quorvia::server {

std::optional<std::string> demoPassword(const std::filesystem::path& dataDir) {
  // A variable set to an empty text counts as unset, so the file is tried next.
  if (const char* value = std::getenv(std::string(demoPasswordVariable).c_str()); value && *value) {
    return std::string(value);
  }
  std::ifstream in(dataDir / std::string(demoPasswordFile));
  std::string line;
  if (in && std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) return line;
  }
  return std::nullopt;
}

bool ensureDemoLearner(Server& server, std::string_view password) {
  if (password.empty()) return false;
  // An existing account is left as it is: a changed demo password does not reach it.
  if (server.learners().findByEmail(demoEmail)) return true;
  return server.learners().create(demoEmail, password, newProfile("Demo", "ENG", nowSeconds())).has_value();
}

}  // namespace quorvia::server

#include "server/Endpoints.h"

#include "server/Server.h"

namespace quorvia::server {

void registerEndpoints(Server& server) {
  server.addRoute(Method::Get, std::string(pingPath),
                  [](const ReceivedRequest&) { return Reply::json({{"success", true}}); });
}

}  // namespace quorvia::server

/*
 * Sets up the server's routes at start: the ping first, then each family of endpoints, after the
 * content pack is read and its classes are seeded.
 */
#include "server/Endpoints.h"

#include <cstdio>

#include "server/Classes.h"
#include "server/EndpointFamilies.h"
#include "server/Server.h"

namespace quorvia::server {

void registerEndpoints(Server& server) {
  server.addRoute(Method::Get, std::string(pingPath),
                  [](const ReceivedRequest&) { return Reply::json({{"success", true}}); });

  // One read-only pack is shared by the families that need it, and the shared pointer keeps it
  // alive after this function returns.
  auto content = std::make_shared<const ContentPack>(server.options().contentDir);
  // A bad document is reported but does not stop the start.
  for (const auto& problem : content->problems()) {
    std::fprintf(stderr, "quorvia-server: content: %s\n", problem.c_str());
  }
  Classes(server.database()).seed(content->school());

  registerLoginEndpoints(server, content);
  registerContentEndpoints(server, content);
  registerProfileEndpoints(server);
  registerJourneyEndpoints(server);
  registerTrackingEndpoints(server);
  registerSchoolEndpoints(server, content);
  registerFriendsEndpoints(server);
  registerAssessmentEndpoints(server);
  registerScanEndpoints(server, content);
  registerNetworkEndpoints(server);
}

}  // namespace quorvia::server

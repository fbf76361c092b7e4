// The journey service: the journeys upload after each save and the upload of journeys kept offline.
#include "server/ActivityDays.h"
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/Journeys.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

// One transaction: the save is kept whole or not at all, and the profile read with the session is
// the one written back.
Reply storeJourneys(Server& server, const ReceivedRequest& request) {
  const auto journeys = jsonField(request.form, "journeys");
  return server.database().transaction([&] {
    const auto check = server.sessions().check(request.form, "userID");
    if (!check) return check.refusal;
    const int64_t now = nowSeconds();
    if (!journeys || !Journeys(server.database()).replaceAll(check.learner->id, *journeys, now)) {
      return Reply::error(400, "journeys is not a journeys record");
    }
    ActivityDays(server.database()).record(check.learner->id, now);
    nlohmann::json profile =
        check.learner->document.is_object() ? check.learner->document : nlohmann::json::object();
    profile["lastActive"] = now;
    server.learners().saveDocument(check.learner->id, profile);
    return Reply::json({{"updateTime", now}});
  });
}

}  // namespace

void registerJourneyEndpoints(Server& server) {
  server.addEndpoint(Service::Journey, "updatev20",
                     [&server](const ReceivedRequest& request) { return storeJourneys(server, request); });
  // Sent once after a login; it carries the session like every other upload.
  server.addEndpoint(Service::Journey, "updatefromofflinev20",
                     [&server](const ReceivedRequest& request) { return storeJourneys(server, request); });
}

}  // namespace quorvia::server

#pragma once

#include <memory>

#include "server/ContentPack.h"

namespace quorvia::server {

class Server;
using SharedContent = std::shared_ptr<const ContentPack>;

// One registration per family of endpoints; registerEndpoints calls them all.
void registerLoginEndpoints(Server& server, SharedContent content);
void registerContentEndpoints(Server& server, SharedContent content);
void registerProfileEndpoints(Server& server);
void registerJourneyEndpoints(Server& server);
void registerTrackingEndpoints(Server& server);
void registerSchoolEndpoints(Server& server, SharedContent content);
void registerFriendsEndpoints(Server& server);
void registerAssessmentEndpoints(Server& server);
void registerScanEndpoints(Server& server, SharedContent content);

}  // namespace quorvia::server

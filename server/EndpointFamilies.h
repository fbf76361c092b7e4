#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "server/ContentPack.h"
#include "server/Reply.h"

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
void registerNetworkEndpoints(Server& server);

// A document of the pack (or one made from it) as a reply, its media addresses pointing at this server.
Reply documentWithMedia(const Server& server, const nlohmann::json& document);

}  // namespace quorvia::server

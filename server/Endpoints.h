#pragma once

namespace quorvia::server {

class Server;

// Registers every endpoint of the app and content services; each family adds its line here.
void registerEndpoints(Server& server);

}  // namespace quorvia::server

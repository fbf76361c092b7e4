#pragma once

#include <string>
#include <string_view>

namespace quorvia::server {

// The Host header names this server: 127.0.0.1, localhost or [::1], with the bound port.
bool isOwnHost(std::string_view host, int port);

// No Origin header (the app and scripts send none), or this server's own http origin.
bool isAllowedOrigin(const std::string* origin, int port);

}  // namespace quorvia::server

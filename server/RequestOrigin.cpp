/*
 * Decides by exact text comparison whether a Host or Origin value names this server; the origin
 * check strips the scheme and reuses the host check.
 */
#include "server/RequestOrigin.h"

#include <array>

namespace quorvia::server {
namespace {

constexpr std::array<std::string_view, 3> loopbackNames{"127.0.0.1", "localhost", "[::1]"};

}  // namespace

bool isOwnHost(std::string_view host, int port) {
  const std::string suffix = ":" + std::to_string(port);
  for (const std::string_view name : loopbackNames) {
    // Equal sizes leave no room between name and port: for port 8080, "localhost.x:8080" fails.
    if (host.size() == name.size() + suffix.size() && host.starts_with(name) && host.ends_with(suffix)) {
      return true;
    }
  }
  return false;
}

bool isAllowedOrigin(const std::string* origin, int port) {
  if (origin == nullptr) return true;
  constexpr std::string_view scheme = "http://";
  return std::string_view(*origin).starts_with(scheme) &&
         isOwnHost(std::string_view(*origin).substr(scheme.size()), port);
}

}  // namespace quorvia::server

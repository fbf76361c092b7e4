#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "server/Server.h"

namespace quorvia::server::testing {

// The sample people of the stand-in social network sign in with this.
inline constexpr std::string_view testNetworkPassword = "network-pass";

// A server for tests: an ephemeral port, the fault switches open and the recorder on.
inline ServerOptions testServerOptions(std::filesystem::path dataDir, std::filesystem::path contentDir) {
  ServerOptions options;
  options.dataDir = std::move(dataDir);
  options.contentDir = std::move(contentDir);
  options.faultControl = true;
  options.recordedRequests = 4096;
  options.networkPassword = std::string(testNetworkPassword);
  return options;
}

}  // namespace quorvia::server::testing

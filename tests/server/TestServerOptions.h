#pragma once

#include <filesystem>
#include <utility>

#include "server/Server.h"

namespace quorvia::server::testing {

// A server for tests: an ephemeral port, the fault switches open and the recorder on.
inline ServerOptions testServerOptions(std::filesystem::path dataDir, std::filesystem::path contentDir) {
  ServerOptions options;
  options.dataDir = std::move(dataDir);
  options.contentDir = std::move(contentDir);
  options.faultControl = true;
  options.recordedRequests = 4096;
  return options;
}

}  // namespace quorvia::server::testing

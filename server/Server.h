#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/FaultSwitches.h"
#include "server/Learners.h"
#include "server/RequestRecorder.h"
#include "server/Routes.h"
#include "server/ServicePaths.h"
#include "server/Sessions.h"
#include "server/StandInNetwork.h"
#include "server/UploadStore.h"

namespace quorvia::server {

struct ServerOptions {
  uint16_t port = 0;  // 0: an ephemeral port, reported by port() once started
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  // For tests only: POST faultControlPath drives the fault switches over HTTP.
  bool faultControl = false;
  // For tests only: how many of the latest requests the recorder keeps; 0 keeps none.
  size_t recordedRequests = 0;
  // A session unused for this long is closed; the learner signs in again.
  std::chrono::seconds sessionIdleLimit = std::chrono::hours(24 * 14);
  // A request must have arrived whole this soon after its connection opened.
  std::chrono::milliseconds receiveDeadline = std::chrono::seconds(15);
  // The password of the stand-in social network's sample people; none: nobody signs in there.
  std::optional<std::string> networkPassword = {};
};

// The local server on 127.0.0.1, serving on a background thread. Tests run it in-process;
// quorvia-server wraps it for scripts and the local environment.
class Server {
 public:
  // Opens (or creates) the database under dataDir and registers every endpoint; throws
  // DatabaseError when the database cannot be opened.
  explicit Server(ServerOptions options);
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and starts serving; false when the port cannot be bound or the server was stopped.
  bool start();
  // Releases held replies, stops serving and joins the thread. Safe to call more than once.
  void stop();
  bool running() const;

  uint16_t port() const;
  std::string baseAddress() const;                 // "http://127.0.0.1:PORT"
  std::string serviceAddress(Service service) const;  // base address + service path (ends with "/")

  // An endpoint is its service's path followed by its name; most endpoints are form posts.
  void addEndpoint(Service service, std::string_view name, Handler handler,
                   Method method = Method::Post);
  void addRoute(Method method, std::string path, Handler handler);
  void addPrefixRoute(Method method, std::string prefix, Handler handler);

  const ServerOptions& options() const;
  FaultSwitches& faults();
  RequestRecorder& recorder();
  Database& database();
  Learners& learners();
  Sessions& sessions();
  UploadStore& uploads();
  StandInNetwork& network();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorvia::server

#pragma once

#include <chrono>
#include <cstddef>

#include <httplib.h>

namespace quorvia::server {

// The HTTP server with two guards a plain thread pool lacks against slow or idle clients:
// - every connection gets a worker of its own (up to `maxWorkers`), so clients that hold their
//   connection open never keep others waiting;
// - a request must have arrived whole (head and body) within `receiveDeadline` of its
//   connection being accepted, or its connection is closed.
// Each connection carries one request.
class GuardedHttpServer : public httplib::Server {
 public:
  GuardedHttpServer(std::chrono::milliseconds receiveDeadline, size_t maxWorkers);

  // Called by a handler once its request has been read: the deadline no longer applies.
  static void requestReceived();

 private:
  bool process_and_close_socket(socket_t socket) override;

  const std::chrono::milliseconds receiveDeadline_;
};

}  // namespace quorvia::server

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/ReceivedRequest.h"

namespace quorvia::server {

// Every request the server received (the fault control excepted), in arrival order.
class RequestRecorder {
 public:
  void record(const ReceivedRequest& request);
  std::vector<ReceivedRequest> requests() const;
  std::vector<ReceivedRequest> requestsTo(std::string_view path) const;
  void clear();
  // For requests whose reply the test does not wait for (fire-and-forget posts).
  bool waitForCount(size_t count, std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::vector<ReceivedRequest> requests_;
};

}  // namespace quorvia::server

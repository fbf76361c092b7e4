#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/ReceivedRequest.h"

namespace quorvia::server {

// The latest requests the server received (the fault control excepted), in arrival order, for tests
// that check what the app sent. Off unless the server is started with a capacity; the oldest
// requests go first once it is full. Passwords are never kept, and session values only as a
// fingerprint (see `fingerprint`).
class RequestRecorder {
 public:
  explicit RequestRecorder(size_t capacity = 0) : capacity_(capacity) {}

  bool enabled() const { return capacity_ > 0; }
  void record(const ReceivedRequest& request);
  std::vector<ReceivedRequest> requests() const;
  std::vector<ReceivedRequest> requestsTo(std::string_view path) const;
  void clear();
  // For requests whose reply the test does not wait for (fire-and-forget posts): counts every
  // request recorded since the last clear, also those the capacity has dropped since.
  bool waitForCount(size_t count, std::chrono::milliseconds timeout) const;

  // What a recorded session value reads as: a short digest, so a test can tell which session was
  // sent without the recorder holding the value itself.
  static std::string fingerprint(std::string_view sessionValue);
  static constexpr std::string_view redacted = "[redacted]";

 private:
  const size_t capacity_;
  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::deque<ReceivedRequest> requests_;
  size_t recordedSinceClear_ = 0;
};

}  // namespace quorvia::server

#include "server/RequestRecorder.h"

namespace quorvia::server {

void RequestRecorder::record(const ReceivedRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(request);
  added_.notify_all();
}

std::vector<ReceivedRequest> RequestRecorder::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<ReceivedRequest> RequestRecorder::requestsTo(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<ReceivedRequest> result;
  for (const auto& request : requests_) {
    if (request.path == path) result.push_back(request);
  }
  return result;
}

void RequestRecorder::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool RequestRecorder::waitForCount(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return added_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

}  // namespace quorvia::server

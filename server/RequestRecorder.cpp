/*
 * Keeps a bounded queue of redacted request copies that tests can read or wait on from other
 * threads. `record` strips the copy, then queues, counts and notifies under the mutex shared by
 * the readers and `clear`.
 */
#include "server/RequestRecorder.h"

#include <strings.h>

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool isPasswordField(std::string_view name) {
  return sameName(name, "password") || sameName(name, "newPassword") || sameName(name, "oldPassword");
}

bool isSessionField(std::string_view name) {
  return sameName(name, "sessionID") || sameName(name, "sessionKey") || sameName(name, "X-Session-ID") ||
         sameName(name, "X-Session-Key");
}

// Names match without regard to case, and form and header names go through the same test, so a
// listed name is caught in either place.
void redact(Form& form) {
  for (FormPart& part : form.parts) {
    if (isPasswordField(part.name) || sameName(part.name, "Authorization") || sameName(part.name, "Cookie")) {
      part.value = std::string(RequestRecorder::redacted);
    } else if (isSessionField(part.name)) {
      part.value = RequestRecorder::fingerprint(part.value);
    }
  }
}

// The copy the recorder keeps: no password, no session value, and no raw form body (it repeats them).
ReceivedRequest withoutSecrets(const ReceivedRequest& request) {
  ReceivedRequest kept = request;
  redact(kept.form);
  redact(kept.headers);
  if (kept.mediaType() == "application/x-www-form-urlencoded") kept.body.clear();
  return kept;
}

}  // namespace

std::string RequestRecorder::fingerprint(std::string_view sessionValue) {
  return "session:" + tokenDigest(sessionValue).substr(0, 16);
}

void RequestRecorder::record(const ReceivedRequest& request) {
  if (!enabled()) return;
  // Copied and stripped before locking, so other threads wait only for the queue update.
  ReceivedRequest kept = withoutSecrets(request);
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(kept));
  while (requests_.size() > capacity_) requests_.pop_front();
  // Not lowered when old requests drop out: with capacity 2, three requests leave 2 queued but a
  // count of 3.
  ++recordedSinceClear_;
  added_.notify_all();
}

std::vector<ReceivedRequest> RequestRecorder::requests() const {
  std::lock_guard lock(mutex_);
  return {requests_.begin(), requests_.end()};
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
  recordedSinceClear_ = 0;
}

bool RequestRecorder::waitForCount(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping, so requests already counted return at once; a timeout
  // gives false, as does any positive count while recording is off.
  return added_.wait_for(lock, timeout, [&] { return recordedSinceClear_ >= count; });
}

}  // namespace quorvia::server

#include "server/LoginThrottle.h"

#include <algorithm>

namespace quorvia::server {

int32_t LoginThrottle::current(std::map<std::string, Count>& counts, std::string_view key, Clock::time_point now) {
  const auto found = counts.find(std::string(key));
  if (found == counts.end()) return 0;
  if (now - found->second.since > window) {
    counts.erase(found);
    return 0;
  }
  return found->second.count;
}

void LoginThrottle::add(std::map<std::string, Count>& counts, std::string_view key, Clock::time_point now) {
  if (current(counts, key, now) == 0) counts[std::string(key)] = Count{0, now};
  ++counts[std::string(key)].count;
}

std::chrono::milliseconds LoginThrottle::delayFor(std::string_view address, std::string_view client,
                                                  Clock::time_point now) {
  std::lock_guard lock(mutex_);
  const int32_t beyond = std::max(current(failuresByAddress_, address, now) - freeFailuresPerAddress,
                                  current(failuresByClient_, client, now) - freeFailuresPerClient);
  if (beyond < 0) return std::chrono::milliseconds(0);
  const int32_t doublings = std::min(beyond, 16);
  return std::min(maxDelay, firstDelay * (int64_t{1} << doublings));
}

void LoginThrottle::failed(std::string_view address, std::string_view client, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  add(failuresByAddress_, address, now);
  add(failuresByClient_, client, now);
}

void LoginThrottle::succeeded(std::string_view address) {
  std::lock_guard lock(mutex_);
  failuresByAddress_.erase(std::string(address));
}

bool LoginThrottle::allowSignUp(std::string_view client, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (current(signUpsByClient_, client, now) >= signUpsPerWindow) return false;
  add(signUpsByClient_, client, now);
  return true;
}

}  // namespace quorvia::server

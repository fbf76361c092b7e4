/*
 * Keeps three tables of counts under one mutex: login failures by address, login failures by
 * client, and sign-ups by client. A login first calls attempt, which books a failure and returns a
 * wait; the caller sleeps outside the lock, checks the password and calls succeeded if it was
 * right. Entries expire lazily when they are looked up and in bulk when a sweep runs.
 */
#include "server/LoginThrottle.h"

#include <algorithm>

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

// Expired counts are dropped at most this often, and whenever a table is full.
constexpr std::chrono::minutes sweepEvery{1};

// A user name may be megabytes long: only its digest is kept.
std::string keyOf(std::string_view text) { return tokenDigest(text); }

// Rounds up, so that a caller sleeping this long does not wake before its turn: 250.2 ms becomes
// 251 ms.
std::chrono::milliseconds untilThen(LoginThrottle::Clock::time_point then, LoginThrottle::Clock::time_point now) {
  return std::chrono::ceil<std::chrono::milliseconds>(then - now);
}

}  // namespace

std::chrono::milliseconds LoginThrottle::delayBeyond(int32_t failuresBeyondFree) {
  // Zero already means a delay: with 3 free failures, a count of 3 gives 0 and waits 250 ms, and a
  // count of 8 gives 5 and waits 250 * 32 = 8000 ms. Limiting the doublings keeps the shift and
  // the product far from overflow.
  if (failuresBeyondFree < 0) return std::chrono::milliseconds(0);
  const int32_t doublings = std::min(failuresBeyondFree, 16);
  return std::min(maxDelay, firstDelay * (int64_t{1} << doublings));
}

LoginThrottle::Count* LoginThrottle::current(Counts& counts, const std::string& key, Clock::time_point now) {
  const auto found = counts.find(key);
  if (found == counts.end()) return nullptr;
  // The window runs from the entry's first attempt, since later ones leave `since` alone. An entry
  // whose turn is still ahead outlives it, so waiting attempts keep their place.
  if (now - found->second.since > window && found->second.turn <= now) {
    counts.erase(found);
    return nullptr;
  }
  return &found->second;
}

LoginThrottle::Count& LoginThrottle::touch(Counts& counts, const std::string& key, Clock::time_point now) {
  if (Count* count = current(counts, key, now)) return *count;
  if (counts.size() >= maxKeys) sweep(now);
  if (counts.size() >= maxKeys) {
    // Still full of live counts: the oldest goes.
    counts.erase(std::min_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
      return a.second.since < b.second.since;
    }));
  }
  // A new entry starts at zero; the callers add the one.
  return counts[key] = Count{0, now, now};
}

void LoginThrottle::sweep(Clock::time_point now) {
  lastSweep_ = now;
  for (Counts* counts : {&failuresByAddress_, &failuresByClient_, &signUpsByClient_}) {
    std::erase_if(*counts, [&](const auto& entry) {
      return now - entry.second.since > window && entry.second.turn <= now;
    });
  }
}

std::optional<std::chrono::milliseconds> LoginThrottle::attempt(std::string_view address, std::string_view client,
                                                                Clock::time_point now) {
  const std::string addressKey = keyOf(address);
  const std::string clientKey = keyOf(client);
  std::lock_guard lock(mutex_);
  if (now - lastSweep_ >= sweepEvery) sweep(now);
  Clock::time_point checkAt = now;
  if (const Count* count = current(failuresByAddress_, addressKey, now)) {
    const auto delay = delayBeyond(count->count - freeFailuresPerAddress);
    // Delays queue behind the latest turn. Of nine attempts at one unused address at the same
    // moment, three go at once, five wait 250, 750, 1750, 3750 and 7750 ms, and the ninth, due at
    // 15750 ms, is refused.
    if (delay.count() > 0) checkAt = std::max(now, count->turn) + delay;
  }
  if (const Count* count = current(failuresByClient_, clientKey, now)) {
    // The client's delay counts from now, not from a queue, so it never exceeds the cap and cannot
    // cause a refusal by itself.
    checkAt = std::max(checkAt, now + delayBeyond(count->count - freeFailuresPerClient));
  }
  // Returns before anything is counted, so refused attempts do not push the address's turn further
  // away.
  if (checkAt - now > maxDelay) return std::nullopt;
  Count& byAddress = touch(failuresByAddress_, addressKey, now);
  ++byAddress.count;
  byAddress.turn = std::max(byAddress.turn, checkAt);
  ++touch(failuresByClient_, clientKey, now).count;
  return untilThen(checkAt, now);
}

void LoginThrottle::succeeded(std::string_view address, std::string_view client) {
  const std::string addressKey = keyOf(address);
  const std::string clientKey = keyOf(client);
  std::lock_guard lock(mutex_);
  failuresByAddress_.erase(addressKey);
  const auto byClient = failuresByClient_.find(clientKey);
  // The entry may have expired or been evicted while the attempt waited, hence the checks before
  // taking one back.
  if (byClient != failuresByClient_.end() && byClient->second.count > 0) --byClient->second.count;
}

bool LoginThrottle::allowSignUp(std::string_view client, Clock::time_point now) {
  const std::string clientKey = keyOf(client);
  std::lock_guard lock(mutex_);
  const Count* count = current(signUpsByClient_, clientKey, now);
  // The 21st sign-up within a window is refused, and refusals are not counted, so they do not
  // prolong the block.
  if (count != nullptr && count->count >= signUpsPerWindow) return false;
  ++touch(signUpsByClient_, clientKey, now).count;
  return true;
}

size_t LoginThrottle::remembered() {
  std::lock_guard lock(mutex_);
  return failuresByAddress_.size() + failuresByClient_.size() + signUpsByClient_.size();
}

}  // namespace quorvia::server

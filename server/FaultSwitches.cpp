/*
 * Keeps pending faults and held requests under one mutex, with one condition variable for the
 * changes waiters look for. takeNext hands out the fault set for a path and removes it; hold
 * blocks its caller until a release counter moves or the switches shut down. hold also announces
 * its own arrival and departure, which is what waitUntilHeld watches.
 */
#include "server/FaultSwitches.h"

#include <array>
#include <strings.h>

namespace quorvia::server {
namespace {

constexpr std::array<std::pair<FaultKind, std::string_view>, 3> kindNames{{
    {FaultKind::Empty, "empty"},
    {FaultKind::Error, "error"},
    {FaultKind::Stall, "stall"},
}};

}  // namespace

std::string_view faultKindName(FaultKind kind) {
  for (const auto& [value, name] : kindNames) {
    if (value == kind) return name;
  }
  return "empty";
}

std::optional<FaultKind> parseFaultKind(std::string_view name) {
  for (const auto& [value, candidate] : kindNames) {
    // The sizes must match first: comparing only name.size() characters would let "err" pass for
    // "error", and a view need not end in a null character.
    if (candidate.size() == name.size() &&
        strncasecmp(candidate.data(), name.data(), name.size()) == 0) {
      return value;
    }
  }
  return std::nullopt;
}

void FaultSwitches::setNext(std::string path, Fault fault) {
  std::lock_guard lock(mutex_);
  // A second fault set for the same path replaces the first; they do not queue.
  pending_[std::move(path)] = std::move(fault);
}

void FaultSwitches::clear(const std::string& path) {
  std::lock_guard lock(mutex_);
  pending_.erase(path);
}

void FaultSwitches::clearAll() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

std::optional<Fault> FaultSwitches::takeNext(const std::string& path) {
  std::lock_guard lock(mutex_);
  const auto found = pending_.find(path);
  if (found == pending_.end()) return std::nullopt;
  Fault fault = std::move(found->second);
  pending_.erase(found);
  return fault;
}

bool FaultSwitches::hold(const std::string& path) {
  std::unique_lock lock(mutex_);
  // Each holder remembers the counters as they stood on entry and waits for a difference. If the
  // path's counter was 2, the release that makes it 3 frees everyone held there, while a request
  // arriving afterwards starts from 3 and waits for the next one.
  const uint64_t releasesAtStart = releases_[path];
  const uint64_t releaseAllAtStart = releaseAllCount_;
  ++held_[path];
  changed_.notify_all();
  changed_.wait(lock, [&] {
    return shutDown_ || releases_[path] != releasesAtStart || releaseAllCount_ != releaseAllAtStart;
  });
  --held_[path];
  changed_.notify_all();
  return !shutDown_;
}

void FaultSwitches::release(const std::string& path) {
  std::lock_guard lock(mutex_);
  const auto found = pending_.find(path);
  // Only a stall is dropped; a pending empty or error fault survives the release and still meets
  // its request.
  if (found != pending_.end() && found->second.kind == FaultKind::Stall) pending_.erase(found);
  ++releases_[path];
  changed_.notify_all();
}

void FaultSwitches::releaseAll() {
  std::lock_guard lock(mutex_);
  std::erase_if(pending_, [](const auto& entry) { return entry.second.kind == FaultKind::Stall; });
  ++releaseAllCount_;
  changed_.notify_all();
}

size_t FaultSwitches::heldCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = held_.find(path);
  return found == held_.end() ? 0 : found->second;
}

bool FaultSwitches::waitUntilHeld(const std::string& path, size_t count,
                                  std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    const auto found = held_.find(path);
    // The entry stays in the map at zero after its holders leave, so the count is compared as
    // well.
    return found != held_.end() && found->second >= count;
  });
}

void FaultSwitches::shutDown() {
  std::lock_guard lock(mutex_);
  shutDown_ = true;
  changed_.notify_all();
}

}  // namespace quorvia::server

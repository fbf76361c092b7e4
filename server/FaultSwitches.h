#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

enum class FaultKind : int32_t {
  Empty,  // 200 with an empty body
  Error,  // the given status, with the given body (which may be empty)
  Stall,  // the reply is held until released or the server stops
};

std::string_view faultKindName(FaultKind kind);
std::optional<FaultKind> parseFaultKind(std::string_view name);  // case-insensitive

struct Fault {
  FaultKind kind = FaultKind::Empty;
  int32_t status = 500;
  std::string body;

  static Fault empty() { return Fault{FaultKind::Empty, 200, {}}; }
  static Fault error(int32_t status, std::string body = {}) {
    return Fault{FaultKind::Error, status, std::move(body)};
  }
  static Fault stall() { return Fault{FaultKind::Stall, 200, {}}; }
};

// One-shot faults keyed by request path: a switch affects only the next request to its path.
class FaultSwitches {
 public:
  void setNext(std::string path, Fault fault);
  void clear(const std::string& path);  // drops a pending switch; held replies stay held
  void clearAll();

  std::optional<Fault> takeNext(const std::string& path);

  // Blocks the calling request until its path is released; false when the switches shut down.
  bool hold(const std::string& path);
  // Releases the replies held on `path` and drops a stall still pending there.
  void release(const std::string& path);
  void releaseAll();
  size_t heldCount(const std::string& path) const;
  // For tests that must know the stalled request has arrived before acting.
  bool waitUntilHeld(const std::string& path, size_t count, std::chrono::milliseconds timeout) const;

  // Wakes every held reply and lets later stalls pass at once; stopping the server calls it.
  void shutDown();

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Fault> pending_;
  std::map<std::string, size_t> held_;
  std::map<std::string, uint64_t> releases_;
  uint64_t releaseAllCount_ = 0;
  bool shutDown_ = false;
};

}  // namespace quorvia::server

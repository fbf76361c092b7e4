#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>

namespace quorvia::server {

// Makes the commits of a write-ahead log durable in groups. SQLite writes each commit into the log
// without syncing it; a writer then waits here, outside the database's lock, until one sync of the
// log has covered its commit. While one sync runs, the commits that arrive meanwhile wait for the
// next, so writers share syncs instead of each holding the lock through a sync of its own.
class GroupCommit {
 public:
  explicit GroupCommit(std::filesystem::path log) : log_(std::move(log)) {}
  ~GroupCommit();
  GroupCommit(const GroupCommit&) = delete;
  GroupCommit& operator=(const GroupCommit&) = delete;

  // Called right after a commit, before another can be made; returns its number.
  uint64_t committed();
  // False when the log could not be synced: the commit may be lost on a power cut.
  bool waitUntilDurable(uint64_t commit);

 private:
  const std::filesystem::path log_;
  int descriptor_ = -1;
  std::mutex mutex_;
  std::condition_variable synced_;
  uint64_t committed_ = 0;
  uint64_t durable_ = 0;
  bool syncing_ = false;
};

}  // namespace quorvia::server

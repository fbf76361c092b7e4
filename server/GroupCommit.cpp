#include "server/GroupCommit.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quorvia::server {

GroupCommit::~GroupCommit() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

uint64_t GroupCommit::committed() {
  std::lock_guard lock(mutex_);
  return ++committed_;
}

bool GroupCommit::waitUntilDurable(uint64_t commit) {
  std::unique_lock lock(mutex_);
  while (durable_ < commit) {
    if (syncing_) {
      synced_.wait(lock);
      continue;
    }
    // Every commit numbered up to here has been written to the log before the sync starts.
    const uint64_t covered = committed_;
    syncing_ = true;
    lock.unlock();
    bool synced = true;
    // The log exists once a commit has written to it; a commit that wrote nothing needs no sync.
    // Locks are never taken on the log, so this descriptor cannot release one of SQLite's.
    if (descriptor_ < 0) descriptor_ = ::open(log_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ >= 0) {
      synced = ::fdatasync(descriptor_) == 0;
    } else {
      synced = errno == ENOENT;
    }
    lock.lock();
    syncing_ = false;
    if (synced) durable_ = std::max(durable_, covered);
    synced_.notify_all();
    if (!synced) return false;
  }
  return true;
}

}  // namespace quorvia::server

#include "server/ElasticPool.h"

#include <thread>

namespace quorvia::server {

void ElasticPool::enqueue(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  tasks_.push_back(std::move(task));
  // Each idle worker may already have been woken for an earlier task: only tasks beyond those
  // workers are sure to be taken, so any other task gets a worker of its own.
  if (tasks_.size() > idle_ && running_ < maxWorkers_) {
    ++running_;
    std::thread([this] { work(); }).detach();
  } else {
    wake_.notify_one();
  }
}

void ElasticPool::shutdown() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
  left_.wait(lock, [&] { return running_ == 0; });
}

void ElasticPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (tasks_.empty()) {
      ++idle_;
      const bool woken = wake_.wait_for(lock, idleLifetime, [&] { return stopping_ || !tasks_.empty(); });
      --idle_;
      if (tasks_.empty() && (stopping_ || (!woken && running_ > keptWorkers))) break;
      continue;
    }
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  // Notified under the lock: once shutdown() sees no worker, none touches the pool again.
  --running_;
  left_.notify_all();
}

}  // namespace quorvia::server

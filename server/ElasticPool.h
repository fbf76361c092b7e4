#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include <httplib.h>

namespace quorvia::server {

// Starts a worker for each waiting task while fewer than `maxWorkers` run, so a task never waits
// behind others while the cap allows one more worker; idle workers above `keptWorkers` leave after
// a while, so a burst does not keep its threads.
class ElasticPool : public httplib::TaskQueue {
 public:
  explicit ElasticPool(size_t maxWorkers) : maxWorkers_(maxWorkers) {}
  ~ElasticPool() override { shutdown(); }

  void enqueue(std::function<void()> task) override;
  // Runs the tasks already queued, then waits for every worker to leave.
  void shutdown() override;

 private:
  static constexpr size_t keptWorkers = 8;
  static constexpr std::chrono::seconds idleLifetime{10};

  void work();

  const size_t maxWorkers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable left_;
  std::deque<std::function<void()>> tasks_;
  // Workers waiting for a task; one that has been woken counts until it has the lock again.
  size_t idle_ = 0;
  size_t running_ = 0;
  bool stopping_ = false;
};

}  // namespace quorvia::server

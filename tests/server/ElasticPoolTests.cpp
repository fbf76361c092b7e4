// The server's worker pool against a burst of tasks that hold their workers.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "server/ElasticPool.h"

namespace quorvia::server::testing {
namespace {

// Counts the tasks that hold a worker, which wait at a gate until the test opens it.
class Holders {
 public:
  void hold() {
    std::unique_lock lock(mutex_);
    ++holding_;
    peak_ = std::max(peak_, holding_);
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
    --holding_;
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Bounded, so that a pool that keeps tasks waiting fails the test rather than hanging it.
  bool waitFor(int holding) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return holding_ == holding; });
  }
  int peak() {
    std::lock_guard lock(mutex_);
    return peak_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int holding_ = 0;
  int peak_ = 0;
  bool open_ = false;
};

TEST(ElasticPool, ATaskAfterABurstOfHeldWorkersStillGetsAWorker) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Holders burst;
    Holders ping;
    ElasticPool pool(512);
    // Workers kept from earlier work wait idle when the burst comes.
    std::latch earlier(8);
    for (int i = 0; i < 8; ++i) pool.enqueue([&] { earlier.count_down(); });
    earlier.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 100; ++i) pool.enqueue([&] { burst.hold(); });
    pool.enqueue([&] { ping.hold(); });
    EXPECT_TRUE(ping.waitFor(1));
    EXPECT_TRUE(burst.waitFor(100));
    ping.open();
    burst.open();
  }
}

TEST(ElasticPool, NoMoreThanTheCapRunAndTheQueueStillDrains) {
  Holders tasks;
  std::atomic<int> done = 0;
  {
    ElasticPool pool(4);
    for (int i = 0; i < 20; ++i) {
      pool.enqueue([&] {
        tasks.hold();
        ++done;
      });
    }
    EXPECT_TRUE(tasks.waitFor(4));
    tasks.open();
  }  // shutting down runs what was queued
  EXPECT_EQ(tasks.peak(), 4);
  EXPECT_EQ(done.load(), 20);
}

}  // namespace
}  // namespace quorvia::server::testing

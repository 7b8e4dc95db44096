/*
 * Checks the engine's threading parts: tasks on a shared pool, a queue that carries work back to
 * the main thread, locks by key, and a map with atomic updates. A worker posts a closure to
 * MainThreadQueue, and it waits there until the queue is drained, either by the test directly or
 * by an engine step once InstallSystemServices has run. Tests wait for the worker before they look
 * at the queue, which makes the results repeatable.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/ConcurrentMap.h"
#include "engine/system/KeyedMutex.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "support/EngineTest.h"

namespace {

using engine::MainThreadQueue;
using engine::ThreadPool;

class ThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ResetForTests();
    engine::Log::SetEcho(false);
    MainThreadQueue::ResetForTests();
  }
  void TearDown() override {
    // The pool goes first: it finishes its queued jobs, and one of them may still post to the
    // queue that is reset next.
    ThreadPool::ShutdownShared();
    MainThreadQueue::ResetForTests();
    engine::Log::ResetForTests();
  }
};

TEST_F(ThreadsTest, TasksReportResultsAndFailures) {
  auto ok = engine::RunTask([] { return std::string("done"); });
  auto fails = engine::RunTask([]() -> int { throw std::runtime_error("cipher failed"); });
  auto owns = engine::RunTask([p = std::make_unique<int>(7)] { return *p; });  // move-only job
  EXPECT_EQ(ok.Result(), "done");
  EXPECT_TRUE(ok.IsCompleted());
  EXPECT_FALSE(ok.IsFaulted());
  // Wait returns normally although the job threw. The exception is kept and thrown again by
  // Result.
  fails.Wait();
  EXPECT_TRUE(fails.IsCompleted()) << "completed also after a failure";
  EXPECT_TRUE(fails.IsFaulted());
  EXPECT_THROW(fails.Result(), std::runtime_error);
  EXPECT_EQ(owns.Result(), 7);

  const engine::Task<int> none;  // a task field that was never started
  // A task without a job throws from Result, where waiting for an answer would never end.
  EXPECT_FALSE(none.IsCompleted());
  EXPECT_THROW(none.Result(), std::logic_error);
}

TEST_F(ThreadsTest, PoolFinishesQueuedJobsBeforeJoining) {
  std::atomic<int> ran{0};
  {
    // Leaving the scope destroys the pool, which must first run the jobs still queued. They refer
    // to ran, so it is declared outside and outlives them.
    ThreadPool pool(2);
    for (int i = 0; i < 200; ++i) pool.Run([&] { ran.fetch_add(1); });
  }
  EXPECT_EQ(ran.load(), 200);

  auto before = engine::RunTask([] { return 1; });
  ThreadPool::ShutdownShared();
  // No Wait is needed, because the shutdown itself lets the job finish.
  EXPECT_TRUE(before.IsCompleted());
  EXPECT_EQ(engine::RunTask([] { return 2; }).Result(), 2) << "the shared pool starts again on use";
}

TEST_F(ThreadsTest, PostedWorkRunsOnlyWhenDrainedInPostingOrder) {
  std::vector<int> order;  // touched on the main thread only
  auto worker = engine::RunTask([&order] {
    for (int i = 0; i < 3; ++i) MainThreadQueue::Post([&order, i] { order.push_back(i); });
  });
  // After this wait 0, 1 and 2 are already queued, ahead of what the main thread posts next.
  worker.Wait();
  EXPECT_TRUE(order.empty());
  MainThreadQueue::Post([&order] {
    order.push_back(10);
    MainThreadQueue::Post([&order] { order.push_back(11); });  // waits for the next drain
  });
  MainThreadQueue::Post([] { throw std::runtime_error("handler broke"); });
  MainThreadQueue::Post([&order] { order.push_back(12); });

  engine::LogCapture log;
  // Six closures run: three from the worker, then those that add 10, throw, and add 12. The one
  // that throws is logged and counted without stopping the rest. 11 was posted during the drain,
  // so it stays for the next one; a handler that posts itself again cannot keep a drain going
  // forever.
  EXPECT_EQ(MainThreadQueue::Drain(), 6u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 12}));
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "handler broke"));
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(order.back(), 11);
}

TEST_F(ThreadsTest, AnEmptyDrainRunsNothingAndWorkPostedAfterItRunsAtTheNext) {
  std::vector<int> order;
  for (int round = 0; round < 3; ++round) {
    // Two empty drains before each post check that draining nothing leaves no state behind that
    // would hide later work.
    EXPECT_EQ(MainThreadQueue::Drain(), 0u) << round;
    EXPECT_EQ(MainThreadQueue::Drain(), 0u) << round;
    engine::RunTask([&order, round] { MainThreadQueue::Post([&order, round] { order.push_back(round); }); }).Wait();
    EXPECT_EQ(MainThreadQueue::pendingCount(), 1u) << round;
    EXPECT_EQ(MainThreadQueue::Drain(), 1u) << round;
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ThreadsTest, KeyedMutexExcludesOneKeyOnlyAndIsReentrant) {
  engine::KeyedMutex locks;
  std::atomic<int> inside{0}, most{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        auto held = locks.Acquire("PlayerPrefs/key");
        // now is the number of threads inside the lock, and the loop raises most to it unless a
        // higher value is there already. A failed exchange reloads seen, so the comparison is made
        // afresh. Two threads inside at once would push most to 2.
        const int now = inside.fetch_add(1) + 1;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        inside.fetch_sub(1);
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(most.load(), 1);

  {
    auto a = locks.Acquire("a");
    auto again = locks.Acquire("a");  // same thread: no deadlock
    bool otherKeyTaken = false;
    // Taken on another thread because the lock is reentrant: this thread could not show whether
    // one key blocks another.
    std::thread other([&] {
      auto b = locks.Acquire("b");
      otherKeyTaken = true;
    });
    other.join();  // would hang if "b" waited for "a"
    EXPECT_TRUE(otherKeyTaken);
    // "a" is held twice but is one entry, and the entry for "b" went when its thread released it.
    EXPECT_EQ(locks.activeKeyCount(), 1u);
  }
  EXPECT_EQ(locks.activeKeyCount(), 0u) << "entries are dropped once nobody holds them";
}

TEST_F(ThreadsTest, ConcurrentMapKeepsEveryUpdate) {
  engine::ConcurrentMap<std::string, int> counts;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // 500 passes split by parity give 250 updates per key and thread, so four threads make 1000.
      // The first function supplies the value of a new key, the second raises an existing one; a
      // lost update would leave the sum short.
      for (int i = 0; i < 500; ++i)
        counts.AddOrUpdate(
            i % 2 ? "odd" : "even", [] { return 1; }, [](int v) { return v + 1; });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counts.Get("odd"), 1000);
  EXPECT_EQ(counts.Get("even"), 1000);
  EXPECT_FALSE(counts.TryAdd("odd", 0));
  EXPECT_EQ(counts.GetOrAdd("new", [] { return 5; }), 5);
  int removed = 0;
  EXPECT_TRUE(counts.TryRemove("new", &removed));
  EXPECT_EQ(removed, 5);
  EXPECT_EQ(counts.Count(), 2u);
}

class SystemServicesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThreadQueue::ResetForTests();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Reset after the engine's teardown, so that work posted during it cannot reach the next test.
    MainThreadQueue::ResetForTests();
  }
};

TEST_F(SystemServicesTest, WorkerAnswersReachTheGameOnTheNextFrame) {
  engine::InstallSystemServices(engine());
  int delivered = 0;
  // The closure is queued for certain once Wait returns, so a count of 0 shows that the worker did
  // not run it itself.
  engine::RunTask([&delivered] { MainThreadQueue::Post([&delivered] { ++delivered; }); }).Wait();
  EXPECT_EQ(delivered, 0);
  Step();
  EXPECT_EQ(delivered, 1);
  // A second step shows that delivered work is not run again.
  Step();
  EXPECT_EQ(delivered, 1);
}

}  // namespace

/*
 * Runs queued jobs in first-in, first-out order on a fixed set of threads. Enqueue adds a job
 * under the mutex and wakes one worker, which takes it out and runs it unlocked. Destruction lets
 * the workers empty the queue before joining them.
 */
#include "engine/system/ThreadPool.h"

#include <algorithm>

namespace engine {

namespace {
std::mutex gSharedMutex;
std::unique_ptr<ThreadPool> gShared;

int DefaultWorkerCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0, which still gives 2 workers; 6 cores give 3 and 16 give 4.
  return std::clamp(cores / 2, 2, 4);
}
}  // namespace

ThreadPool& ThreadPool::Shared() {
  std::lock_guard lock(gSharedMutex);
  if (!gShared) gShared = std::make_unique<ThreadPool>(DefaultWorkerCount());
  return *gShared;
}

void ThreadPool::ShutdownShared() {
  std::unique_ptr<ThreadPool> old;
  {
    std::lock_guard lock(gSharedMutex);
    old = std::move(gShared);
  }
  old.reset();  // outside the lock: a finishing job may still start another task
}

ThreadPool::ThreadPool(int workers) {
  workers_.reserve(static_cast<size_t>(std::max(1, workers)));
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a worker between testing the condition and sleeping cannot miss
    // the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void ThreadPool::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with the mutex released, so a job may call Enqueue itself.
    job();  // a Task job catches its own exceptions
  }
}

}  // namespace engine

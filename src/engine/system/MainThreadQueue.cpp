#include "engine/system/MainThreadQueue.h"

#include <deque>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex gMutex;
std::deque<std::function<void()>> gQueue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(gMutex);
  gQueue.push_back(std::move(fn));
}

size_t MainThreadQueue::Drain() {
  {
    // Most frames find nothing posted: a new batch (a deque allocates even
    // while empty) is made only for work.
    std::lock_guard lock(gMutex);
    if (gQueue.empty()) return 0;
  }
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(gMutex);
    batch.swap(gQueue);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (...) {
      Log::Exception(std::current_exception(), "MainThreadQueue");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::pendingCount() {
  std::lock_guard lock(gMutex);
  return gQueue.size();
}

void MainThreadQueue::ResetForTests() {
  std::deque<std::function<void()>> dropped;
  std::lock_guard lock(gMutex);
  dropped.swap(gQueue);
}

}  // namespace engine

#pragma once
// Work handed from worker threads (and platform callbacks) to the main
// thread. Post from any thread; the engine drains the queue once per frame at
// the start of the frame (InstallSystemServices), so an answer reaches game
// code on a later frame, never inside the call that asked for it.

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> fn);
  // Main thread: runs, in posting order, everything posted before the call;
  // work posted while draining waits for the next drain. An exception from one
  // item is logged and the rest still run. Returns the number run.
  static size_t Drain();
  static size_t pendingCount();
  static void ResetForTests();
};

}  // namespace engine

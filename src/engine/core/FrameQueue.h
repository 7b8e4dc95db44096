#pragma once
// Work queued for a later frame of the current engine (the platform
// stand-ins answer their calls through one): each item runs no earlier than the frame
// after it was queued, not before its real time and not before its time on
// the game's unscaled clock, so the game's time scale does not hold it back.
// A network's latency (an ad's load) waits on the unscaled clock: in a
// window it is real time, and a headless run that steps the game faster than
// real time meets its ads as a player would, after as many game seconds. An
// item's real time still to come is a wait on the wall clock
// (Engine::wallClockWaits()). The frame system is there only while
// something is queued. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/WallClockWaits.h"

namespace engine {

class Engine;

class FrameQueue {
 public:
  void Post(std::function<void()> fn, double delaySeconds = 0, double unscaledDelaySeconds = 0);
  // Drops what is queued.
  void Clear();

 private:
  struct Item {
    int frame;
    double time;
    double unscaledTime;
    std::function<void()> fn;
  };
  void Run();

  Engine* engine_ = nullptr;
  unsigned long long serial_ = 0;
  int system_ = -1;
  std::vector<Item> items_;
  WallClockWaits::Handle wait_;
};

}  // namespace engine

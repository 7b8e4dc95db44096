#include "engine/core/WallClockWaits.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

WallClockWaits::Handle WallClockWaits::Add(Waiting waiting) {
  Forget();
  auto held = std::make_shared<const Waiting>(std::move(waiting));
  waits_.push_back(held);
  return held;
}

void WallClockWaits::AddUntilDone(Waiting waiting) {
  // A loop that never asks (a window's) still lets go of those done.
  std::erase_if(untilDone_, [](const Waiting& w) { return !w(); });
  if (waiting) untilDone_.push_back(std::move(waiting));
}

bool WallClockWaits::Pending() {
  // Each is asked until it is done, whatever the others answer.
  std::erase_if(untilDone_, [](const Waiting& w) { return !w(); });
  bool pending = !untilDone_.empty();
  // Asked before every frame of a run that paces: a look at the count of
  // holders, no lock, for each wait.
  std::erase_if(waits_, [&pending](const std::shared_ptr<const Waiting>& w) {
    if (Forgotten(w)) return true;
    if (!pending && *w && (*w)()) pending = true;
    return false;
  });
  return pending;
}

size_t WallClockWaits::count() {
  Forget();
  return waits_.size() + untilDone_.size();
}

void WallClockWaits::Forget() { std::erase_if(waits_, Forgotten); }

void RealtimeDeadline::Start(double seconds) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) {
    Stop();
    return;
  }
  const double at = engine->clock().RealtimeSeconds() + seconds;
  at_ = at;
  // The list belongs to the engine, so the engine is there whenever it asks.
  wait_ = engine->wallClockWaits().Add([engine, at] {
    Clock& clock = engine->clock();
    return clock.followsWallClock() && clock.RealtimeSeconds() < at;
  });
}

void RealtimeDeadline::Stop() {
  at_.reset();
  wait_.reset();
}

bool RealtimeDeadline::Passed() const {
  if (!at_) return false;
  Engine* engine = Engine::TryCurrent();
  return engine && engine->clock().RealtimeSeconds() >= *at_;
}

}  // namespace engine

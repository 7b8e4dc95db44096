/*
 * Post ties the queue to the current engine and registers Run as an EarlyUpdate system. Run picks
 * out the items whose frame, real time and unscaled time have all come, unregisters itself once
 * none are left, then calls them in the order they were queued. The engine's address and serial
 * together tell whether system_ still belongs to the engine at hand.
 */
#include "engine/core/FrameQueue.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void FrameQueue::Post(std::function<void()> fn, double delaySeconds, double unscaledDelaySeconds) {
  Engine* current = Engine::TryCurrent();
  // With no engine the callback is dropped, not kept for a later one.
  if (!current) return;
  // A new engine (its serial: one may take the address of the last) has
  // none of the last one's systems.
  if (current != engine_ || current->serial() != serial_) {
    items_.clear();
    engine_ = current;
    serial_ = current->serial();
    system_ = -1;
    wait_.reset();
  }
  // Posted in frame 10 with no delays, an item is due from frame 11.
  items_.push_back({Time::frameCount() + 1, Time::realtimeSinceStartupAsDouble() + delaySeconds,
                    Time::unscaledTime() + unscaledDelaySeconds, std::move(fn)});
  if (system_ < 0) system_ = engine_->AddSystem(FramePhase::EarlyUpdate, [this] { Run(); });
  if (delaySeconds > 0 && !wait_) {
    // The list is the engine's, so the engine is there whenever it asks.
    Engine* engine = engine_;
    wait_ = engine->wallClockWaits().Add([this, engine] {
      Clock& clock = engine->clock();
      if (!clock.followsWallClock()) return false;
      const double now = clock.RealtimeSeconds();
      for (const Item& item : items_)
        if (item.time > now) return true;
      return false;
    });
  }
}

void FrameQueue::Clear() {
  items_.clear();
  Engine* current = Engine::TryCurrent();
  if (engine_ && engine_ == current && current->serial() == serial_ && system_ >= 0) engine_->RemoveSystem(system_);
  engine_ = nullptr;
  system_ = -1;
  wait_.reset();
}

void FrameQueue::Run() {
  const int frame = Time::frameCount();
  const double now = Time::realtimeSinceStartupAsDouble();
  const double unscaledNow = Time::unscaledTime();
  std::vector<std::function<void()>> due;
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->frame <= frame && it->time <= now && it->unscaledTime <= unscaledNow) {
      due.push_back(std::move(it->fn));
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  // This comes before the callbacks, so one that calls Post finds system_ at -1 and registers a
  // new system. Calling them after the loop also keeps Post from growing items_ under the
  // iterator.
  if (items_.empty() && system_ >= 0) {
    engine_->RemoveSystem(system_);
    system_ = -1;
    wait_.reset();
  }
  for (auto& fn : due) fn();
}

}  // namespace engine

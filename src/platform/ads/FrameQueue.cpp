/*
 * Holds callbacks until a later frame on which two clocks have both reached their due times, then
 * runs them from an EarlyUpdate system of the current engine. Post adds that system when none is
 * registered, and Run removes it once nothing waits.
 */
#include "platform/ads/FrameQueue.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform::ads {

void FrameQueue::Post(std::function<void()> fn, double delaySeconds, double unscaledDelaySeconds) {
  engine::Engine* current = engine::Engine::TryCurrent();
  if (!current) return;
  // A new engine (its serial: one may take the address of the last) has
  // none of the last one's systems.
  if (current != engine_ || current->serial() != serial_) {
    items_.clear();
    engine_ = current;
    serial_ = current->serial();
    system_ = -1;
  }
  items_.push_back({engine::Time::frameCount() + 1, engine::Time::realtimeSinceStartupAsDouble() + delaySeconds,
                    engine::Time::unscaledTime() + unscaledDelaySeconds, std::move(fn)});
  if (system_ < 0) system_ = engine_->AddSystem(engine::FramePhase::EarlyUpdate, [this] { Run(); });
}

void FrameQueue::Clear() {
  items_.clear();
  engine::Engine* current = engine::Engine::TryCurrent();
  // A system id means something only to the engine that gave it, so nothing is removed once
  // another engine is current.
  if (engine_ && engine_ == current && current->serial() == serial_ && system_ >= 0) engine_->RemoveSystem(system_);
  engine_ = nullptr;
  system_ = -1;
}

void FrameQueue::Run() {
  const int frame = engine::Time::frameCount();
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  const double unscaledNow = engine::Time::unscaledTime();
  // Due callbacks are moved out and run last, since one may call Post or Clear and so change
  // items_ or system_.
  std::vector<std::function<void()>> due;
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->frame <= frame && it->time <= now && it->unscaledTime <= unscaledNow) {
      due.push_back(std::move(it->fn));
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  if (items_.empty() && system_ >= 0) {
    engine_->RemoveSystem(system_);
    system_ = -1;
  }
  for (auto& fn : due) fn();
}

}  // namespace platform::ads

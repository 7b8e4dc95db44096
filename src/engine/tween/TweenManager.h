#pragma once
// The one tween player of an engine, a service of it. Its system runs at
// FramePhase::PostLateUpdate (after LateUpdate, before drawing) and steps
// every playing tween once:
//  - by the frame's scaled delta (frozen while the time scale is 0), or the
//    unscaled delta for tweens with SetUpdate(true), times the tween's own
//    time scale and DOTween::timeScale;
//  - a tween made during the frame before that point (in Update, a routine,
//    LateUpdate) takes its first step in the same frame with the full delta,
//    as if it had started at the start of the frame; one made by a tween
//    callback takes its first step in the next frame;
//  - a step of 0 seconds (time scale 0) changes nothing and runs no callback.
//
// Install it with TweenManager::Install from the program's start-up; the first
// tween made on an engine without one installs it too.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Engine;

class TweenManager {
 public:
  // The current engine's manager, installed on first use.
  static TweenManager& Current();
  static void Install(Engine& engine);

  void Add(std::shared_ptr<detail::TweenCore> t);
  // One frame: scaled and unscaled delta in seconds.
  void Update(float scaledDelta, float unscaledDelta);

  // Live root tweens (not killed, not nested), in creation order.
  std::vector<std::shared_ptr<detail::TweenCore>> Active() const;

  // Presentation randomness (shakes) has its own fixed-seed stream: it never
  // draws from the game's random source, so a shake on screen cannot change
  // what the game rolls next.
  uint32_t NextRandom();
  float RandomRange(float lo, float hi);

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  uint32_t rng_ = 0x2545F491u;
};

}  // namespace engine

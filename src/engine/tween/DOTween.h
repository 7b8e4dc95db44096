#pragma once
// The tweening library's static entry points: generic tweens of any value
// through a getter and a setter, sequences, and control of tweens by id or
// target. Shortcut tweens of transforms, renderers and UI values are in
// Shortcuts.h.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class DOTween {
 public:
  // Settings for tweens made from now on.
  static inline Ease defaultEaseType = Ease::OutQuad;
  static inline LoopType defaultLoopType = LoopType::Restart;
  static inline bool defaultAutoKill = true;
  // Speed of every tween (1 = normal).
  static inline float timeScale = 1.0f;
  static void ResetForTests();

  // A tween of a value of type T (float, double, int, int64_t, uint64_t,
  // Vector2, Vector3, Color) from what getter returns to endValue.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T endValue, float duration) {
    auto t = std::make_shared<detail::ValueTweener<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = endValue;
    t->duration = duration;
    TweenManager::Current().Add(t);
    return Tween(t);
  }
  // Only the alpha of a colour.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
  // An empty sequence, playing (it completes at once if nothing is added this frame).
  static engine::Sequence Sequence();

  // Control by id or by target (root tweens only; nested ones belong to their
  // sequence). Each returns how many tweens it affected.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(std::string_view id);
  static int Complete(int id);
  static int Complete(const Object* target);
  static int Pause(std::string_view id);
  static int Pause(const Object* target);
  static int Play(std::string_view id);
  static int Play(const Object* target);
  static int Restart(std::string_view id, bool includeDelay = true);
  static int PauseAll();
  static int PlayAll();

  static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false);
  static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
  static std::vector<Tween> TweensById(std::string_view id, bool playingOnly = false);
  static std::vector<Tween> TweensByTarget(const Object* target, bool playingOnly = false);
  static int TotalActiveTweens();
  static int TotalPlayingTweens();
};

}  // namespace engine

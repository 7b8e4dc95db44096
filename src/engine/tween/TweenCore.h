#pragma once
// The tween machinery behind the Tween handles. Game code uses Tween.h,
// DOTween.h and Shortcuts.h; this header is for those and for libraries that
// add shortcuts of their own.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings ---
  Ease ease;
  float overshoot = EaseCurve::kDefaultOvershoot;
  float period = 0.0f;
  std::function<float(float)> customEase;
  int loops = 1;
  LoopType loopType;
  float delay = 0.0f;
  bool relative = false;
  bool independent = false;  // unscaled time
  bool autoKill;
  bool snapping = false;
  float timeScale = 1.0f;
  TweenId id;
  Ref<Object> target;
  bool hasTarget = false;
  TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause;

  // --- state ---
  bool active = true;  // not killed
  bool playing = true;
  bool complete = false;
  bool startupDone = false;
  bool delayDone = false;
  bool nested = false;  // owned by a sequence
  float delayElapsed = 0.0f;
  float position = 0.0f;  // seconds into the loops (delay excluded)
  int completedLoops = 0;
  float duration = 0.0f;  // one loop

  bool infinite() const { return loops < 0; }
  // All loops; infinity for infinite loops.
  float LoopsDuration() const;
  bool TargetLost() const { return hasTarget && !target; }

  // A root tween's frame step (delay first, then the timeline).
  void Update(float dt);
  // Moves the timeline to p (clamped to 0..LoopsDuration) and applies it.
  void Goto(float p, bool callbacks);
  void Kill(bool complete);
  // Dies without callbacks: its target is gone.
  void KillSilently();
  void CompleteNow();
  void Rewind(bool includeDelay);
  // Runs a callback; an exception from it is logged and the tween goes on.
  static void Fire(const TweenCallback& cb);

 protected:
  friend class SequenceCore;
  // Reads start values. False: the tween cannot run (it is killed silently).
  virtual bool Startup() { return true; }
  // Applies the timeline at `time` seconds into one loop (already mirrored
  // for the backward half of a yoyo); `eased` is the eased fraction of it.
  virtual void Apply(float time, float eased, int loopIndex, bool callbacks) = 0;
  // The timeline went back to its start (Restart, Rewind, a sequence loop).
  virtual void OnRewound() {}
  virtual void KillChildren() {}

 public:
  // Turns the tween around: the end value becomes the start, applied at once,
  // and the current value the end. False where that does not apply.
  virtual bool MakeFrom(bool isRelative) { return false; }

 protected:
  float EasedAt(float time) const;
  void ApplyLoop(float loopPos, int loopIndex, bool callbacks);
  void ResetTimeline();
};

// How the values of one type are blended; Diff is the type of end - start.
template <class T>
struct TweenTraits {
  using Diff = T;
  static Diff Sub(const T& a, const T& b) { return a - b; }
  static Diff ToDiff(const T& v) { return v; }
  static T At(const T& start, const Diff& change, float f) { return start + change * f; }
  static T Snap(const T& v) { return v; }
};
template <>
struct TweenTraits<float> {
  using Diff = float;
  static Diff Sub(float a, float b) { return a - b; }
  static Diff ToDiff(float v) { return v; }
  static float At(float s, float c, float f) { return s + c * f; }
  static float Snap(float v) { return std::nearbyint(v); }
};
template <>
struct TweenTraits<double> {
  using Diff = double;
  static Diff Sub(double a, double b) { return a - b; }
  static Diff ToDiff(double v) { return v; }
  static double At(double s, double c, float f) { return s + c * f; }
  static double Snap(double v) { return std::nearbyint(v); }
};
// Whole numbers are blended in wide floating point and rounded to the nearest.
template <>
struct TweenTraits<int> {
  using Diff = double;
  static Diff Sub(int a, int b) { return static_cast<double>(a) - b; }
  static Diff ToDiff(int v) { return v; }
  static int At(int s, double c, float f) { return static_cast<int>(std::llround(s + c * f)); }
  static int Snap(int v) { return v; }
};
template <>
struct TweenTraits<int64_t> {
  using Diff = long double;
  static Diff Sub(int64_t a, int64_t b) { return static_cast<long double>(a) - b; }
  static Diff ToDiff(int64_t v) { return v; }
  static int64_t At(int64_t s, long double c, float f) { return std::llroundl(s + c * f); }
  static int64_t Snap(int64_t v) { return v; }
};
template <>
struct TweenTraits<uint64_t> {
  using Diff = long double;  // 64-bit mantissa: every uint64 value exactly
  static Diff Sub(uint64_t a, uint64_t b) { return static_cast<long double>(a) - static_cast<long double>(b); }
  static Diff ToDiff(uint64_t v) { return static_cast<long double>(v); }
  static uint64_t At(uint64_t s, long double c, float f) {
    long double v = std::nearbyintl(static_cast<long double>(s) + c * f);
    if (v <= 0) return 0;
    if (v >= static_cast<long double>(std::numeric_limits<uint64_t>::max()))
      return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(v);
  }
  static uint64_t Snap(uint64_t v) { return v; }
};
template <>
struct TweenTraits<Vector2> {
  using Diff = Vector2;
  static Diff Sub(Vector2 a, Vector2 b) { return a - b; }
  static Diff ToDiff(Vector2 v) { return v; }
  static Vector2 At(Vector2 s, Vector2 c, float f) { return {s.x + c.x * f, s.y + c.y * f}; }
  static Vector2 Snap(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
};
template <>
struct TweenTraits<Vector3> {
  using Diff = Vector3;
  static Diff Sub(Vector3 a, Vector3 b) { return a - b; }
  static Diff ToDiff(Vector3 v) { return v; }
  static Vector3 At(Vector3 s, Vector3 c, float f) { return {s.x + c.x * f, s.y + c.y * f, s.z + c.z * f}; }
  static Vector3 Snap(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
};
template <>
struct TweenTraits<Color> {
  using Diff = Color;
  static Diff Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Diff ToDiff(Color v) { return v; }
  static Color At(Color s, Color c, float f) { return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f}; }
  static Color Snap(Color v) { return v; }
};

// A tween of one value through a getter and a setter.
template <class T>
class ValueTweener final : public TweenCore {
 public:
  using Traits = TweenTraits<T>;
  using Diff = typename Traits::Diff;

  std::function<T()> getter;
  std::function<void(T)> setter;
  T endValue{};
  T startValue{};
  Diff change{};
  // Shapes the change from start and end (rotations take the short way round).
  std::function<Diff(const T& start, const T& end, bool relative)> changeRule;

  bool MakeFrom(bool isRelative) override {
    if (!getter || !setter || startupDone) return false;
    T current = getter();
    T from = isRelative ? Traits::At(current, Traits::ToDiff(endValue), 1.0f) : endValue;
    if (snapping) from = Traits::Snap(from);
    endValue = current;
    fromValue_ = from;
    fromSet_ = true;
    relative = false;
    setter(from);
    return true;
  }

 protected:
  bool Startup() override {
    if (!getter || !setter) return false;
    startValue = fromSet_ ? fromValue_ : getter();
    if (changeRule)
      change = changeRule(startValue, endValue, relative);
    else
      change = relative ? Traits::ToDiff(endValue) : Traits::Sub(endValue, startValue);
    finalValue_ = Traits::At(startValue, change, 1.0f);
    if ((!relative || fromSet_) && !changeRule) finalValue_ = endValue;
    return true;
  }
  void Apply(float, float eased, int loopIndex, bool) override {
    T v;
    if (loopType == LoopType::Incremental && loopIndex > 0)
      v = Traits::At(Traits::At(startValue, change, static_cast<float>(loopIndex)), change, eased);
    else if (eased == 1.0f)
      v = finalValue_;  // land exactly on the end value, not a rounding away from it
    else if (eased == 0.0f)
      v = startValue;
    else
      v = Traits::At(startValue, change, eased);
    if (snapping) v = Traits::Snap(v);
    setter(v);
  }

 private:
  T finalValue_{};
  T fromValue_{};
  bool fromSet_ = false;
};

// A tween that follows a curve made from the start value when it starts
// (paths, shakes, punches): curve(eased fraction) gives the value.
class CurveTweener final : public TweenCore {
 public:
  using Curve = std::function<Vector3(float)>;
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  std::function<Curve(Vector3 start)> makeCurve;

 protected:
  bool Startup() override;
  void Apply(float, float eased, int, bool) override;

 private:
  Curve curve_;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();
  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;  // or a callback
    TweenCallback callback;
  };
  // False (with a warning) for a tween that cannot be nested.
  bool Insert(float at, const std::shared_ptr<TweenCore>& t);
  void InsertCallback(float at, TweenCallback cb);
  // Moves everything back by `by` seconds (for Prepend).
  void ShiftAll(float by);
  float lastInsertAt = 0.0f;

 protected:
  void Apply(float time, float eased, int loopIndex, bool callbacks) override;
  void OnRewound() override;
  void KillChildren() override;

 private:
  void ResetChildren();
  std::vector<Item> items_;
  std::vector<size_t> order_;  // items by position (stable)
  bool orderDirty_ = true;
  float prev_ = 0.0f;
  int prevLoop_ = -1;
  bool fresh_ = true;
};

}  // namespace engine::detail

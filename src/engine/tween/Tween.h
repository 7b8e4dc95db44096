#pragma once
// Tweens: a value animated from where it is to an end value over a duration,
// with an ease, loops, a delay and callbacks; and sequences of tweens on one
// timeline. The shapes are the game's tweening library's: Tween handles with
// chained settings (t.SetEase(...).SetLoops(...).OnComplete(...)), created by
// DOTween::To and the shortcut functions (Shortcuts.h), played by the tween
// manager once per frame (TweenManager.h).
//
// A Tween is a handle. It may be kept after the tween has finished or been
// killed: IsActive() then reads false and the controls do nothing. A default
// constructed handle is empty and behaves the same way.
//
// Timing rules (see also TweenManager.h):
//  - a tween starts playing at once; its start value is read when it first
//    plays (after its delay), not when it is created;
//  - loops: 1 by default, -1 forever; Restart jumps back, Yoyo plays forwards
//    and backwards in turn (a yoyo "loop" is one way), Incremental continues
//    from where the last loop ended;
//  - callbacks in one step: OnStart and OnPlay on the first step, OnUpdate
//    after every step that applied a value, OnStepComplete for each loop
//    finished, OnComplete once at the end; OnKill when the tween is killed (by
//    code or by its own end with auto-kill on);
//  - a tween on a scene object (its target) dies silently with it: no callback
//    runs and the object is never touched again.

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
// The library's update kinds. This engine plays every tween at one point of the
// frame, so only the choice of scaled or unscaled time matters.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

using TweenCallback = std::function<void()>;
// SetId takes a text or a number; a tween has at most one id.
using TweenId = std::variant<std::monostate, int, std::string>;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // --- settings (each returns the handle, so they chain) ---
  // Unset means DOTween::defaultEaseType.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshoot);
  Tween& SetEase(Ease ease, float amplitude, float period);
  // A custom curve over 0..1 of the loop (an animation curve).
  Tween& SetEase(std::function<float(float)> curve);
  // -1: forever. Inside a sequence, infinite loops count as one.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The end value is an offset from the start value, read when the tween starts.
  Tween& SetRelative(bool relative = true);
  // true: unscaled time (runs on while the game's time scale is 0).
  Tween& SetUpdate(bool isIndependentUpdate);
  Tween& SetUpdate(UpdateType type, bool isIndependentUpdate = false);
  Tween& SetId(std::string id);
  Tween& SetId(int id);
  // The object the tween belongs to: DOKill/DOTween::Kill by target find it,
  // and the tween dies with it. Shortcuts set it for you.
  Tween& SetTarget(Object* target);
  // false: the tween stays after it completes (to be restarted or rewound).
  Tween& SetAutoKill(bool autoKill = true);
  // Whole-number values (for To tweens; shortcuts take a snapping argument).
  Tween& SetOptions(bool snapping);
  // Speed of this tween on top of the frame's delta (1 = normal).
  Tween& SetTimeScale(float scale);
  // Plays from the given end value to the current one: the target jumps to
  // the given value at once (relative: current + given). Value tweens only,
  // before their first step; others log a warning.
  Tween& From(bool isRelative = false);

  Tween& OnStart(TweenCallback cb);
  Tween& OnPlay(TweenCallback cb);
  Tween& OnUpdate(TweenCallback cb);
  Tween& OnStepComplete(TweenCallback cb);
  Tween& OnComplete(TweenCallback cb);
  Tween& OnKill(TweenCallback cb);
  Tween& OnPause(TweenCallback cb);

  // --- control (nested tweens are controlled by their sequence: these do nothing on them) ---
  // complete: jump to the end first (OnComplete runs), then kill (OnKill runs).
  void Kill(bool complete = false);
  // Jumps to the end, running OnUpdate and OnComplete; nothing for infinite loops.
  void Complete();
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start and playing again; the delay runs again unless told not to.
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind(bool includeDelay = true);
  // To a position in seconds (loops included, delay excluded), without callbacks.
  void Goto(float to, bool andPlay = false);

  // --- state ---
  // Not killed (a completed tween with auto-kill off is still active).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;  // -1 for infinite loops with includeLoops
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;

  explicit operator bool() const { return core_ != nullptr; }
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }
  detail::TweenCore* core() const { return core_.get(); }
  const std::shared_ptr<detail::TweenCore>& shared() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

using Tweener = Tween;

// Tweens on one timeline. Positions are in seconds of the sequence; a nested
// tween occupies its delay plus its duration times its loops. Nested tweens
// read their start values when the sequence first reaches them, so two moves
// of one object in a row chain as expected.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

  // At the end of the timeline.
  Sequence& Append(const Tween& t);
  // At the start; everything else moves back by its length.
  Sequence& Prepend(const Tween& t);
  // At the position of the last appended, prepended or inserted item.
  Sequence& Join(const Tween& t);
  Sequence& Insert(float atPosition, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback cb);
  Sequence& InsertCallback(float atPosition, TweenCallback cb);

  // The settings again, keeping the Sequence type for chaining.
  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetUpdate(bool independent) { return Self(Tween::SetUpdate(independent)); }
  Sequence& SetUpdate(UpdateType type, bool independent = false) { return Self(Tween::SetUpdate(type, independent)); }
  Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
  Sequence& SetId(int id) { return Self(Tween::SetId(id)); }
  Sequence& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
  Sequence& SetAutoKill(bool autoKill = true) { return Self(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(TweenCallback cb) { return Self(Tween::OnStart(std::move(cb))); }
  Sequence& OnUpdate(TweenCallback cb) { return Self(Tween::OnUpdate(std::move(cb))); }
  Sequence& OnStepComplete(TweenCallback cb) { return Self(Tween::OnStepComplete(std::move(cb))); }
  Sequence& OnComplete(TweenCallback cb) { return Self(Tween::OnComplete(std::move(cb))); }
  Sequence& OnKill(TweenCallback cb) { return Self(Tween::OnKill(std::move(cb))); }

 private:
  Sequence& Self(Tween&) { return *this; }
  detail::SequenceCore* seq() const;
};

}  // namespace engine

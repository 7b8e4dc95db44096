/*
 * Turns elapsed time into tweened values. For a root tween, Update spends the delay and then calls
 * Goto, which runs Startup on first use, splits the position into a loop index and a time within
 * that loop, and reaches the virtual Apply through ApplyLoop. A sequence is itself a tween whose
 * Apply calls Goto on its children, so both levels share one path. Callbacks can kill the tween in
 * the middle of a step, so active is tested again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"

namespace engine::detail {

TweenCore::TweenCore()
    : ease(DOTween::defaultEaseType), loopType(DOTween::defaultLoopType), autoKill(DOTween::defaultAutoKill) {}

float TweenCore::LoopsDuration() const {
  if (infinite()) return std::numeric_limits<float>::infinity();
  // A loop count of 0 is treated as one loop, so duration 2 still gives 2.
  return duration * static_cast<float>(std::max(loops, 1));
}

void TweenCore::Fire(const TweenCallback& cb) {
  if (!cb) return;
  // Stopping the exception here lets the rest of the step, later callbacks and sibling tweens
  // carry on.
  try {
    cb();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

float TweenCore::EasedAt(float time) const {
  if (customEase) return customEase(duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f);
  // Unset is resolved at each evaluation, so such a tween follows later changes of the default.
  Ease e = ease == Ease::Unset ? DOTween::defaultEaseType : ease;
  return EaseCurve::Evaluate(e, time, duration, overshoot, period);
}

void TweenCore::ApplyLoop(float loopPos, int loopIndex, bool callbacks) {
  bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  // Odd yoyo loops are mirrored: with duration 2, 0.5 s into loop 1 is evaluated at time 1.5.
  float time = backwards ? duration - loopPos : loopPos;
  float eased;
  if (duration > 0.0f)
    eased = EasedAt(time);
  else
    eased = backwards ? 0.0f : 1.0f;
  Apply(time, eased, loopIndex, callbacks);
}

void TweenCore::Update(float dt) {
  if (!active || !playing || nested) return;
  if (TargetLost()) {
    KillSilently();
    return;
  }
  if (!delayDone) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay is not lost: delay 1 with 0.9 already waited and a step of 0.3 leaves
    // 0.2 for the timeline.
    dt = delayElapsed - delay;
    delayElapsed = delay;
    delayDone = true;
  }
  // A frozen frame changes nothing; only a tween of no length still ends.
  if (dt <= 0.0f && startupDone && duration > 0.0f) return;
  Goto(position + std::max(dt, 0.0f), true);
  if (!active) return;
  if (complete) {
    if (autoKill) {
      Kill(false);
    } else if (playing) {
      playing = false;
      Fire(onPause);
    }
  }
}

void TweenCore::Goto(float p, bool callbacks) {
  if (!active) return;
  if (!startupDone) {
    // Set once and kept through Rewind and sequence loops, so a replay uses the start value read
    // the first time.
    startupDone = true;
    if (!Startup()) {
      KillSilently();
      return;
    }
    if (callbacks) {
      Fire(onStart);
      Fire(onPlay);
      if (!active) return;
    }
  }
  const float total = LoopsDuration();
  p = std::clamp(p, 0.0f, total);
  const float old = position;
  const int oldLoops = completedLoops;
  position = p;

  int newLoops;
  int loopIndex;
  float loopPos;
  if (duration <= 0.0f) {
    // No length: every step finishes a loop (all of them, unless infinite).
    newLoops = infinite() ? oldLoops + 1 : std::max(loops, 1);
    loopIndex = newLoops - 1;
    loopPos = 0.0f;
  } else if (!infinite() && p >= total) {
    newLoops = std::max(loops, 1);
    loopIndex = newLoops - 1;
    loopPos = duration;
  } else {
    // With duration 2 and 3 loops, position 5 is loop 2 at 1 s. Position 6 is caught by the branch
    // above and stays in loop 2 at its full 2 s, instead of the start of a fourth loop.
    newLoops = static_cast<int>(std::floor(p / duration));
    loopIndex = newLoops;
    loopPos = p - static_cast<float>(newLoops) * duration;
  }

  const bool forward = p > old || (duration <= 0.0f);
  if (forward) {
    // The ends of the loops passed over, so that a sequence finishes each one
    // and an incremental tween lands on each loop's end.
    for (int k = oldLoops; k < newLoops && k < loopIndex; ++k) {
      ApplyLoop(duration, k, callbacks);
      if (!active) return;
    }
  }
  ApplyLoop(loopPos, loopIndex, callbacks);
  if (!active) return;
  completedLoops = newLoops;

  const bool reachedEnd = !infinite() && newLoops >= std::max(loops, 1);
  if (callbacks) {
    Fire(onUpdate);
    if (!active) return;
    if (forward)
      for (int k = oldLoops; k < newLoops; ++k) {
        Fire(onStepComplete);
        if (!active) return;
      }
    if (reachedEnd && !complete) {
      // Set before the callback so that OnComplete already sees a finished tween, and a further
      // step at the end does not fire it again.
      complete = true;
      Fire(onComplete);
      if (!active) return;
    }
  }
  // Also covers silent moves, and clears the flag when the position moves back, so reaching the
  // end again runs OnComplete again.
  complete = reachedEnd;
}

void TweenCore::Kill(bool completeFirst) {
  if (!active) return;
  if (completeFirst) CompleteNow();
  if (!active) return;
  // Cleared before onKill runs, so a Kill from inside that callback returns at once and onKill
  // fires only once.
  active = false;
  playing = false;
  KillChildren();
  Fire(onKill);
}

void TweenCore::KillSilently() {
  if (!active) return;
  active = false;
  playing = false;
  KillChildren();
}

void TweenCore::CompleteNow() {
  if (!active || infinite()) return;
  delayDone = true;
  delayElapsed = delay;
  // This also starts a tween that has never played, so its start value is read and OnStart runs
  // before the jump.
  if (!complete) Goto(LoopsDuration(), true);
  if (!active) return;
  if (complete && autoKill && !nested) Kill(false);
}

void TweenCore::ResetTimeline() {
  position = 0.0f;
  completedLoops = 0;
  complete = false;
}

void TweenCore::Rewind(bool includeDelay) {
  if (!active) return;
  if (startupDone) {
    // Applied before the reset and without callbacks; a tween that never started has no start
    // value to restore and is skipped.
    ApplyLoop(0.0f, 0, false);
    OnRewound();
  }
  ResetTimeline();
  if (includeDelay) {
    delayElapsed = 0.0f;
    delayDone = false;
  } else {
    delayDone = true;
    delayElapsed = delay;
  }
}

// ---------------------------------------------------------------------------

bool CurveTweener::Startup() {
  if (!getter || !setter || !makeCurve) return false;
  curve_ = makeCurve(getter());
  return static_cast<bool>(curve_);
}

// The loop index is ignored, so an Incremental tween of this kind repeats the same curve in each
// loop.
void CurveTweener::Apply(float, float eased, int, bool) {
  Vector3 v = curve_(eased);
  if (snapping) v = TweenTraits<Vector3>::Snap(v);
  setter(v);
}

// ---------------------------------------------------------------------------

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& t) {
  if (!t || t.get() == this || t->nested || !t->active) {
    Log::Warning("A tween that is nested, killed or the sequence itself cannot be added to a sequence.");
    return false;
  }
  if (t->infinite()) t->loops = 1;  // a timeline needs an end
  // From here the manager stops stepping the tween and only the sequence moves it.
  t->nested = true;
  t->playing = true;
  at = std::max(at, 0.0f);
  items_.push_back({at, t, {}});
  orderDirty_ = true;
  lastInsertAt = at;
  // The child's delay and loops are read at this moment: at 1, delay 0.5 and three loops of 2 s
  // end at 7.5.
  duration = std::max(duration, at + t->delay + t->LoopsDuration());
  return true;
}

void SequenceCore::InsertCallback(float at, TweenCallback cb) {
  at = std::max(at, 0.0f);
  items_.push_back({at, nullptr, std::move(cb)});
  orderDirty_ = true;
  lastInsertAt = at;
  duration = std::max(duration, at);
}

void SequenceCore::ShiftAll(float by) {
  // An equal shift keeps the relative order, so the sorted order stays valid.
  for (auto& item : items_) item.at += by;
  duration += by;
}

void SequenceCore::ResetChildren() {
  // Latest first, so that of two tweens of one value the earlier one's start wins.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    auto& item = items_[*it];
    if (!item.tween || !item.tween->startupDone || item.tween->TargetLost()) continue;
    // For moves 0 to 5 and then 5 to 8, this writes 5 first and 0 last, leaving the object at 0.
    item.tween->ApplyLoop(0.0f, 0, false);
    item.tween->OnRewound();
    item.tween->ResetTimeline();
  }
}

void SequenceCore::OnRewound() {
  ResetChildren();
  prev_ = 0.0f;
  prevLoop_ = -1;
  fresh_ = true;
}

void SequenceCore::KillChildren() {
  for (auto& item : items_)
    if (item.tween) item.tween->KillSilently();
}

void SequenceCore::Apply(float time, float eased, int loopIndex, bool callbacks) {
  if (orderDirty_) {
    order_.resize(items_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Stable, so items at the same position run in the order they were added.
    std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) { return items_[a].at < items_[b].at; });
    orderDirty_ = false;
  }
  // Linear takes the time directly; another ease bends the whole timeline, and may even move it
  // backwards for a while.
  const float to = (ease == Ease::Linear && !customEase) ? time : eased * duration;
  if (loopIndex != prevLoop_) {
    if (prevLoop_ >= 0 && loopIndex > prevLoop_ && loopType != LoopType::Yoyo) {
      // Restart and Incremental replay the children from zero. Yoyo keeps prev_ at the turning
      // point, so the next loop walks back from there.
      ResetChildren();
      prev_ = 0.0f;
      fresh_ = true;
    } else if (prevLoop_ < 0) {
      prev_ = 0.0f;
      fresh_ = true;
    }
    prevLoop_ = loopIndex;
  }
  const float from = prev_;
  const bool forward = to >= from;

  auto visit = [&](Item& item) {
    if (!active) return;
    if (!item.tween) {
      // The range excludes its starting point, so a callback at 0.5 fires on the step 0 to 0.5 but
      // not on 0.5 to 1. A fresh pass includes the start, otherwise a callback at 0 would never
      // fire.
      bool crossed =
          forward ? ((fresh_ ? from <= item.at : from < item.at) && item.at <= to) : (to <= item.at && item.at < from);
      if (crossed && callbacks) Fire(item.callback);
      return;
    }
    TweenCore& c = *item.tween;
    if (!c.active || c.TargetLost()) return;
    float local = to - item.at - c.delay;
    if (local < 0.0f) {
      // Not reached yet, or moved back before it: back to its start if it ran.
      if (!forward && c.startupDone && c.position > 0.0f) c.Goto(0.0f, callbacks);
      return;
    }
    float childPos = std::min(local, c.LoopsDuration());
    // Without this, a finished child would write its end value and run OnUpdate on every later
    // step.
    if (forward && c.complete && childPos >= c.LoopsDuration()) return;
    c.Goto(childPos, callbacks);
  };
  if (forward) {
    for (size_t i : order_) visit(items_[i]);
  } else {
    // Going backwards, the earlier of two tweens on one value must write last, so the order is
    // reversed.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) visit(items_[*it]);
  }
  fresh_ = false;
  prev_ = to;
}

}  // namespace engine::detail

/*
 * Implements the Tween and Sequence handles, which keep no state of their own beyond a shared
 * pointer to a core, so copies of a handle act on the same tween. Settings write straight into the
 * core and return the handle for chaining. Controls first pass through Controllable, which turns
 * away empty, inactive and nested tweens. Queries read the core and fall back to zero or false on
 * an empty handle. Sequence methods treat the same core as a SequenceCore and place children on
 * its timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Settings on an empty handle do nothing, as on a tween that is gone.
#define TRV_CORE_OR_RETURN_SELF \
  if (!core_) return *this;     \
  auto& c = *core_

// Drops a curve set earlier, so the named ease is the only one left in the core. Overshoot and
// period keep their values.
Tween& Tween::SetEase(Ease ease) {
  TRV_CORE_OR_RETURN_SELF;
  c.ease = ease;
  c.customEase = nullptr;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  TRV_CORE_OR_RETURN_SELF;
  c.ease = ease;
  c.overshoot = overshoot;
  c.customEase = nullptr;
  return *this;
}

// Amplitude shares the overshoot field, so this and the overload above overwrite each other's
// value.
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  TRV_CORE_OR_RETURN_SELF;
  c.ease = ease;
  c.overshoot = amplitude;
  c.period = period;
  c.customEase = nullptr;
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  TRV_CORE_OR_RETURN_SELF;
  c.customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TRV_CORE_OR_RETURN_SELF;
  // Any negative count is stored as -1, meaning endless, and 0 becomes 1.
  c.loops = loops < 0 ? -1 : std::max(loops, 1);
  // A tween already inside a sequence cannot loop forever, so a request for endless loops gives it
  // a single one.
  if (c.nested && c.loops < 0) c.loops = 1;
  c.loopType = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TRV_CORE_OR_RETURN_SELF;
  c.delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TRV_CORE_OR_RETURN_SELF;
  c.relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  TRV_CORE_OR_RETURN_SELF;
  c.independent = isIndependentUpdate;
  return *this;
}

// The update type is accepted but has no effect; only the independence flag is passed on.
Tween& Tween::SetUpdate(UpdateType, bool isIndependentUpdate) { return SetUpdate(isIndependentUpdate); }

Tween& Tween::SetId(std::string id) {
  TRV_CORE_OR_RETURN_SELF;
  c.id = std::move(id);
  return *this;
}

Tween& Tween::SetId(int id) {
  TRV_CORE_OR_RETURN_SELF;
  c.id = id;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  TRV_CORE_OR_RETURN_SELF;
  c.target = Ref<Object>(target);
  // Kept apart from the Ref so that a target that has been destroyed can be told from one that was
  // never set.
  c.hasTarget = target != nullptr;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  TRV_CORE_OR_RETURN_SELF;
  c.autoKill = autoKill;
  return *this;
}

Tween& Tween::SetOptions(bool snapping) {
  TRV_CORE_OR_RETURN_SELF;
  c.snapping = snapping;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  TRV_CORE_OR_RETURN_SELF;
  c.timeScale = scale;
  return *this;
}

Tween& Tween::From(bool isRelative) {
  TRV_CORE_OR_RETURN_SELF;
  // A refusal is only logged, and the rest of the chain still applies.
  if (!c.MakeFrom(isRelative)) Log::Warning("From() works on value tweens before they start.");
  return *this;
}

// There is one slot per event, here and in the setters below: a second call replaces the earlier
// callback.
Tween& Tween::OnStart(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onStart = std::move(cb);
  return *this;
}
Tween& Tween::OnPlay(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onPlay = std::move(cb);
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onUpdate = std::move(cb);
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onStepComplete = std::move(cb);
  return *this;
}
Tween& Tween::OnComplete(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onComplete = std::move(cb);
  return *this;
}
Tween& Tween::OnKill(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onKill = std::move(cb);
  return *this;
}
Tween& Tween::OnPause(TweenCallback cb) {
  TRV_CORE_OR_RETURN_SELF;
  c.onPause = std::move(cb);
  return *this;
}

#undef TRV_CORE_OR_RETURN_SELF

namespace {
// Controls reach root tweens only.
detail::TweenCore* Controllable(const std::shared_ptr<detail::TweenCore>& c) {
  // A nested tween is turned away because its sequence drives it; pausing or killing it alone
  // would break the shared timeline.
  return (c && c->active && !c->nested) ? c.get() : nullptr;
}
}  // namespace

void Tween::Kill(bool complete) {
  if (auto* c = Controllable(core_)) c->Kill(complete);
}

void Tween::Complete() {
  if (auto* c = Controllable(core_)) c->CompleteNow();
}

void Tween::Pause() {
  auto* c = Controllable(core_);
  // Pausing a tween that is already paused returns here, so onPause does not fire twice.
  if (!c || !c->playing) return;
  // The flag changes before the callback, so code inside it sees the paused state and may call
  // Play itself.
  c->playing = false;
  detail::TweenCore::Fire(c->onPause);
}

void Tween::Play() {
  auto* c = Controllable(core_);
  // A completed tween is not started again by Play.
  if (!c || c->playing || c->complete) return;
  c->playing = true;
  detail::TweenCore::Fire(c->onPlay);
}

void Tween::TogglePause() {
  auto* c = Controllable(core_);
  if (!c) return;
  if (c->playing)
    Pause();
  else
    Play();
}

void Tween::Restart(bool includeDelay) {
  auto* c = Controllable(core_);
  if (!c) return;
  // Restart and Rewind differ only in the flag set afterwards: one runs on, the other stays
  // paused. Neither fires onPlay or onPause here.
  c->Rewind(includeDelay);
  c->playing = true;
}

void Tween::Rewind(bool includeDelay) {
  auto* c = Controllable(core_);
  if (!c) return;
  c->Rewind(includeDelay);
  c->playing = false;
}

void Tween::Goto(float to, bool andPlay) {
  auto* c = Controllable(core_);
  if (!c) return;
  // Marks the delay as used up, so the jump takes effect at once and the tween does not wait
  // afterwards.
  c->delayDone = true;
  c->delayElapsed = c->delay;
  c->Goto(to, false);
  // The jump can end the tween, so active is checked again, and one that reached its end is not
  // marked as playing.
  if (c->active) c->playing = andPlay && !c->complete;
}

bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::IsPlaying() const { return core_ && core_->active && core_->playing && !core_->complete; }
// Does not ask for active, so a tween that completed and was then removed still reports true.
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  if (!includeLoops) return core_->duration;
  // Endless tweens report -1, so callers must check for it before doing arithmetic.
  return core_->infinite() ? -1.0f : core_->LoopsDuration();
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0.0f;
  if (includeLoops) return core_->position;
  // At the end the subtraction below would give 0 for the last loop, so the full duration is
  // returned instead.
  if (core_->complete) return core_->duration;
  // Time within the current loop: position 5 with 2 completed loops of 2 seconds gives 1.
  return core_->position - static_cast<float>(core_->completedLoops) * core_->duration;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  if (!core_) return 0.0f;
  float d = includeLoops ? core_->LoopsDuration() : core_->duration;
  // The negated test also catches NaN. With no finite length there is no fraction to compute, so
  // the result is 1 once complete and 0 until then.
  if (!(d > 0.0f) || std::isinf(d)) return core_->complete ? 1.0f : 0.0f;
  return std::clamp(Elapsed(includeLoops) / d, 0.0f, 1.0f);
}

float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

// ---------------------------------------------------------------------------

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The downcast is valid because the constructor accepts only a SequenceCore. An empty handle gives
// null, which the callers test.
detail::SequenceCore* Sequence::seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& t) {
  if (auto* s = seq()) s->Insert(s->duration, t.shared());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
  auto* s = seq();
  // Checked before ShiftAll, as a tween refused only by Insert would leave the existing children
  // moved and a gap at the front.
  if (!s || !t.shared() || t.shared()->nested || !t.shared()->active || t.core() == s) {
    Log::Warning("A tween that is nested, killed or the sequence itself cannot be added to a sequence.");
    return *this;
  }
  // The room needed is the delay plus all loops, or a single loop if endless. A delay of 0.5 and
  // loops lasting 3 seconds move everything 3.5 seconds later.
  float length = t.shared()->delay + (t.shared()->infinite() ? t.shared()->duration : t.shared()->LoopsDuration());
  s->ShiftAll(length);
  s->Insert(0.0f, t.shared());
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  // Starts at the same position as the last insertion, so the two run side by side.
  if (auto* s = seq()) s->Insert(s->lastInsertAt, t.shared());
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
  if (auto* s = seq()) s->Insert(atPosition, t.shared());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows; no child is added. In a sequence of 2 seconds, an interval of 0.5 makes
  // the next Append start at 2.5. Negative values count as 0.
  if (auto* s = seq()) s->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  // Moves the existing contents later, leaving the gap at the front.
  if (auto* s = seq()) s->ShiftAll(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback cb) {
  // Placed at the current end, which leaves the callback before anything appended afterwards.
  if (auto* s = seq()) s->InsertCallback(s->duration, std::move(cb));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback cb) {
  if (auto* s = seq()) s->InsertCallback(atPosition, std::move(cb));
  return *this;
}

}  // namespace engine

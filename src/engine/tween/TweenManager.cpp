/*
 * Keeps the list of root tweens as an engine service and steps it once per frame, and implements
 * the DOTween functions that create tweens or act on them in bulk. New tweens enter the list
 * through Add; Update steps them and afterwards drops those that were killed or taken into a
 * sequence. The bulk functions go through ForMatching, which sees live root tweens only, so a
 * nested tween is not found by its own id or target.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"

namespace engine {

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  if (auto* m = engine.FindService<TweenManager>()) return *m;
  Install(engine);
  return *engine.FindService<TweenManager>();
}

void TweenManager::Install(Engine& engine) {
  // Repeated calls are harmless: a second system would step every tween twice per frame.
  if (engine.FindService<TweenManager>()) return;
  auto manager = std::make_shared<TweenManager>();
  std::weak_ptr<TweenManager> weak = manager;
  engine.SetService<TweenManager>(manager);
  engine.AddSystem(FramePhase::PostLateUpdate, [weak] {
    // The weak pointer keeps the frame system from owning the manager; once the manager is gone
    // the system does nothing.
    if (auto m = weak.lock()) m->Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> t) {
  if (t) tweens_.push_back(std::move(t));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (tweens_.empty()) return;
  // A snapshot: callbacks may make, kill or nest tweens while we walk.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    // Tested again here because a callback of an earlier tween in this walk may have killed or
    // nested this one. Tweens created during the walk are not in the snapshot and take their first
    // step in the next Update.
    if (!t->active || t->nested) continue;
    // The scales multiply: a delta of 0.02 with tween scale 2 and global scale 0.5 gives 0.02. The
    // global scale applies to unscaled tweens too.
    float dt = (t->independent ? unscaledDelta : scaledDelta) * t->timeScale * DOTween::timeScale;
    try {
      t->Update(dt);
    } catch (...) {
      // A setter that throws (a target torn down under it) ends that tween only.
      Log::Exception(std::current_exception());
      t->KillSilently();
    }
  }
  // Paused tweens, and completed ones with auto-kill off, are still active and stay listed. A
  // nested tween lives on through the pointer its sequence holds.
  std::erase_if(tweens_, [](const auto& t) { return !t->active || t->nested; });
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Active() const {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  // Killed tweens remain in the list until the next Update, so they are filtered out here. The
  // result is a copy, which lets callers kill or add tweens while walking it.
  for (auto& t : tweens_)
    if (t->active && !t->nested) out.push_back(t);
  return out;
}

uint32_t TweenManager::NextRandom() {
  // xorshift32
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return rng_;
}

float TweenManager::RandomRange(float lo, float hi) {
  // Dropping 8 bits leaves 24, which a float holds exactly, so u runs from 0 to just below 1. A
  // shifted value of 8388608 gives 0.5, and the range 2 to 4 then yields 3.
  float u = static_cast<float>(NextRandom() >> 8) / static_cast<float>(1u << 24);
  return lo + (hi - lo) * u;
}

// ---------------------------------------------------------------------------

void DOTween::ResetForTests() {
  // These are shared by all tweens, so a value changed in one test would carry over into the next.
  // Tweens that already exist are left alone.
  defaultEaseType = Ease::OutQuad;
  defaultLoopType = LoopType::Restart;
  defaultAutoKill = true;
  timeScale = 1.0f;
}

Tween DOTween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration) {
  auto t = std::make_shared<detail::ValueTweener<float>>();
  t->getter = [getter] { return getter().a; };
  t->setter = [getter, setter](float a) {
    // The colour is read afresh at each step, so changes made to red, green or blue during the
    // fade are kept.
    Color c = getter();
    c.a = a;
    setter(c);
  };
  t->endValue = endAlpha;
  t->duration = duration;
  TweenManager::Current().Add(t);
  return Tween(t);
}

engine::Sequence DOTween::Sequence() {
  auto s = std::make_shared<detail::SequenceCore>();
  // Registered at once as a root: a sequence still empty at the next Update has no length, so it
  // completes there and, with auto-kill on, dies. Fill it before then.
  TweenManager::Current().Add(s);
  return engine::Sequence(s);
}

namespace {

bool IdIs(const detail::TweenCore& t, std::string_view id) {
  // Only the text alternative is looked at, so the number 7 does not match the text "7", and a
  // tween without an id matches nothing.
  auto* s = std::get_if<std::string>(&t.id);
  return s && *s == id;
}
bool IdIs(const detail::TweenCore& t, int id) {
  auto* i = std::get_if<int>(&t.id);
  return i && *i == id;
}
bool TargetIs(const detail::TweenCore& t, const Object* target) {
  // A null target matches nothing, rather than every tween without a target.
  return target && t.hasTarget && t.target.get() == target;
}

// Runs `act` on every live root tween that matches; returns the count.
template <class Match, class Act>
int ForMatching(Match match, Act act) {
  // Lookups do not create the manager; without an engine or a manager the count is simply 0.
  Engine* engine = Engine::TryCurrent();
  if (!engine) return 0;
  auto* m = engine->FindService<TweenManager>();
  if (!m) return 0;
  int n = 0;
  for (auto& t : m->Active()) {
    // Acting on one tween can run callbacks that kill a later one in the copied list, so active is
    // tested again.
    if (!t->active || !match(*t)) continue;
    act(*t);
    ++n;
  }
  return n;
}

// Goes through a handle so that bulk calls behave like Tween::Pause. This needs a core owned by a
// shared_ptr, as those in the list are.
void PauseCore(detail::TweenCore& t) { Tween(t.shared_from_this()).Pause(); }
void PlayCore(detail::TweenCore& t) { Tween(t.shared_from_this()).Play(); }

}  // namespace

int DOTween::Kill(std::string_view id, bool complete) {
  return ForMatching([&](auto& t) { return IdIs(t, id); }, [&](auto& t) { t.Kill(complete); });
}
int DOTween::Kill(int id, bool complete) {
  return ForMatching([&](auto& t) { return IdIs(t, id); }, [&](auto& t) { t.Kill(complete); });
}
int DOTween::Kill(const Object* target, bool complete) {
  return ForMatching([&](auto& t) { return TargetIs(t, target); }, [&](auto& t) { t.Kill(complete); });
}
int DOTween::KillAll(bool complete) {
  return ForMatching([](auto&) { return true; }, [&](auto& t) { t.Kill(complete); });
}
int DOTween::Complete(std::string_view id) {
  // Infinite tweens are counted as matches although CompleteNow leaves them unchanged.
  return ForMatching([&](auto& t) { return IdIs(t, id); }, [](auto& t) { t.CompleteNow(); });
}
int DOTween::Complete(int id) {
  return ForMatching([&](auto& t) { return IdIs(t, id); }, [](auto& t) { t.CompleteNow(); });
}
int DOTween::Complete(const Object* target) {
  return ForMatching([&](auto& t) { return TargetIs(t, target); }, [](auto& t) { t.CompleteNow(); });
}
int DOTween::Pause(std::string_view id) {
  // Tweens already paused are filtered out, so the count covers only those that were playing.
  return ForMatching([&](auto& t) { return IdIs(t, id) && t.playing; }, [](auto& t) { PauseCore(t); });
}
int DOTween::Pause(const Object* target) {
  return ForMatching([&](auto& t) { return TargetIs(t, target) && t.playing; }, [](auto& t) { PauseCore(t); });
}
int DOTween::Play(std::string_view id) {
  // Completed tweens are left out; Restart below does accept them.
  return ForMatching([&](auto& t) { return IdIs(t, id) && !t.playing && !t.complete; }, [](auto& t) { PlayCore(t); });
}
int DOTween::Play(const Object* target) {
  return ForMatching([&](auto& t) { return TargetIs(t, target) && !t.playing && !t.complete; },
                     [](auto& t) { PlayCore(t); });
}
int DOTween::Restart(std::string_view id, bool includeDelay) {
  return ForMatching([&](auto& t) { return IdIs(t, id); },
                     [&](auto& t) { Tween(t.shared_from_this()).Restart(includeDelay); });
}

int DOTween::PauseAll() {
  return ForMatching([](auto& t) { return t.playing; }, [](auto& t) { PauseCore(t); });
}
int DOTween::PlayAll() {
  return ForMatching([](auto& t) { return !t.playing && !t.complete; }, [](auto& t) { PlayCore(t); });
}

bool DOTween::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
  // The empty action turns the walk into a plain count. A paused tween counts unless the flag asks
  // for playing ones.
  return ForMatching([&](auto& t) { return IdIs(t, id) && (!alsoCheckIfIsPlaying || t.playing); }, [](auto&) {}) > 0;
}
bool DOTween::IsTweening(int id, bool alsoCheckIfIsPlaying) {
  return ForMatching([&](auto& t) { return IdIs(t, id) && (!alsoCheckIfIsPlaying || t.playing); }, [](auto&) {}) > 0;
}
bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
  return ForMatching([&](auto& t) { return TargetIs(t, target) && (!alsoCheckIfIsPlaying || t.playing); },
                     [](auto&) {}) > 0;
}

std::vector<Tween> DOTween::TweensById(std::string_view id, bool playingOnly) {
  std::vector<Tween> out;
  // The handles share ownership, so they stay usable after the manager drops the tweens.
  ForMatching([&](auto& t) { return IdIs(t, id) && (!playingOnly || t.playing); },
              [&](auto& t) { out.emplace_back(t.shared_from_this()); });
  return out;
}

std::vector<Tween> DOTween::TweensByTarget(const Object* target, bool playingOnly) {
  std::vector<Tween> out;
  ForMatching([&](auto& t) { return TargetIs(t, target) && (!playingOnly || t.playing); },
              [&](auto& t) { out.emplace_back(t.shared_from_this()); });
  return out;
}

int DOTween::TotalActiveTweens() {
  // Includes paused and completed but kept tweens; a sequence counts as one, whatever it contains.
  return ForMatching([](auto&) { return true; }, [](auto&) {});
}

int DOTween::TotalPlayingTweens() {
  // A tween still waiting out its delay counts as playing.
  return ForMatching([](auto& t) { return t.playing && !t.complete; }, [](auto&) {});
}

}  // namespace engine

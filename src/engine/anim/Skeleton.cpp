/*
 * Turns JSON into shared animation tables, runs timed tracks over them and draws the result as a
 * labelled placeholder box. A component's Update scales the frame time and passes it to its
 * animation state, which advances the tracks and collects callback events. Handlers run only from
 * Drain, once the track changes of the current call are made, so they may set or queue animations
 * themselves. Components reach their state and skeleton through Sync, which creates the state on
 * first use and hands both the current data asset.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/storage/Resources.h"

namespace engine {

// --- data ---

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string name) {
  using Json = nlohmann::json;
  // With exceptions switched off, bad text gives a discarded value, which the next line turns into
  // the same error type as the other checks.
  Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) throw std::invalid_argument("skeleton data: not a JSON object");
  auto d = std::make_shared<SkeletonData>();
  // A name passed in wins over the one in the JSON.
  d->name = name.empty() ? root.value("name", std::string()) : std::move(name);
  const Json& anims = root.value("animations", Json::object());
  if (!anims.is_object()) throw std::invalid_argument("skeleton data: \"animations\" maps names to seconds");
  for (auto it = anims.begin(); it != anims.end(); ++it) {
    // Zero is accepted as a duration; Update has a separate branch for it.
    if (!it.value().is_number() || it.value().get<float>() < 0)
      throw std::invalid_argument("skeleton data: the duration of \"" + it.key() + "\" is not a number of seconds");
    d->animations[it.key()] = it.value().get<float>();
  }
  if (root.contains("skins")) {
    // A "skins" list replaces the built-in "default" entry, so data that still wants that skin
    // must list it.
    d->skins.clear();
    for (const Json& s : root["skins"]) {
      if (!s.is_string()) throw std::invalid_argument("skeleton data: skin names are texts");
      d->skins.push_back(s.get<std::string>());
    }
  }
  // A width or height that is absent or not a number keeps the default size instead of failing.
  if (root.contains("width") && root["width"].is_number()) d->size.x = root["width"].get<float>();
  if (root.contains("height") && root["height"].is_number()) d->size.y = root["height"].get<float>();
  return d;
}

namespace {
std::map<std::string, SkeletonDataPtr, std::less<>>& dataRegistry() {
  static std::map<std::string, SkeletonDataPtr, std::less<>> r;
  return r;
}
}  // namespace

// Registering a name again replaces the entry; whoever holds the earlier data keeps it alive
// through their own pointer.
void SkeletonDataAssets::Register(std::string name, SkeletonDataPtr data) { dataRegistry()[std::move(name)] = data; }

SkeletonDataPtr SkeletonDataAssets::Get(std::string_view name) {
  auto& r = dataRegistry();
  if (auto it = r.find(name); it != r.end()) return it->second;
  auto text = Resources::LoadText("skeletons/" + std::string(name));
  if (!text) {
    Log::Error("Skeleton data '" + std::string(name) + "' not found.");
    return nullptr;
  }
  try {
    SkeletonDataPtr d = SkeletonData::FromJson(*text, std::string(name));
    // Only successful loads are kept, so a missing or malformed file is tried and logged again on
    // the next request.
    r.emplace(std::string(name), d);
    return d;
  } catch (const std::exception& e) {
    Log::Error(std::string("Skeleton data '") + std::string(name) + "': " + e.what());
    return nullptr;
  }
}

void SkeletonDataAssets::ResetForTests() { dataRegistry().clear(); }

// --- animation state ---

AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
  if (trackIndex < 0) throw std::out_of_range("trackIndex must be >= 0");
  // Index 2 on an empty list creates tracks 0 to 2, the lower ones idle. Growing may move the
  // tracks, so a Track reference must not be used after handlers have run.
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(trackIndex + 1);
  return tracks_[trackIndex];
}

TrackEntryPtr AnimationState::NewEntry(int trackIndex, std::string_view animationName, bool loop) {
  if (!data_ || !data_->HasAnimation(animationName))
    throw std::invalid_argument("Animation not found: " + std::string(animationName));
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = std::string(animationName);
  e->track_ = trackIndex;
  e->loop_ = loop;
  // The duration is copied into the entry, so giving the state other data later does not change
  // entries already made.
  e->duration_ = data_->animations.find(animationName)->second;
  return e;
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& e) { events_.emplace_back(kind, e); }

void AnimationState::Drain() {
  // A nested call returns before its events have run; they follow once the handler is back in the
  // outer loop.
  if (draining_) return;  // the outer drain reaches what a handler adds
  draining_ = true;
  try {
    for (size_t i = 0; i < events_.size(); ++i) {
      // Adding events can reallocate the list, and the copied pointer also keeps the entry alive
      // if a handler replaces it.
      auto [kind, entry] = events_[i];  // a copy: handlers may add more
      TrackEntry* e = entry.get();
      switch (kind) {
        case Kind::Start:
          e->Start.Invoke(e);
          Start.Invoke(e);
          break;
        case Kind::Interrupt:
          e->Interrupt.Invoke(e);
          Interrupt.Invoke(e);
          break;
        case Kind::End:
          e->End.Invoke(e);
          End.Invoke(e);
          break;
        case Kind::Complete:
          e->Complete.Invoke(e);
          Complete.Invoke(e);
          break;
      }
    }
  } catch (...) {
    // Without this reset a throwing handler would leave the flag set and no later event would be
    // delivered. Events still waiting are dropped.
    events_.clear();
    draining_ = false;
    throw;
  }
  events_.clear();
  draining_ = false;
}

void AnimationState::Replace(Track& track, TrackEntryPtr next) {
  // The outgoing entry's Interrupt and End are queued before the new entry's Start, and handlers
  // see them in that order.
  if (track.current) {
    Queue(Kind::Interrupt, track.current);
    Queue(Kind::End, track.current);
  }
  track.current = std::move(next);
  if (track.current) Queue(Kind::Start, track.current);
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  // The name is checked before the track is touched, so an unknown animation throws and leaves
  // playback as it was.
  TrackEntryPtr e = NewEntry(trackIndex, animationName, loop);
  Track& track = TrackAt(trackIndex);
  // Cleared before Drain, so that anything a Start or End handler queues on this track survives.
  track.queue.clear();
  Replace(track, e);
  Drain();
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
  TrackEntryPtr e = NewEntry(trackIndex, animationName, loop);
  Track& track = TrackAt(trackIndex);
  const TrackEntryPtr& last = !track.queue.empty() ? track.queue.back() : track.current;
  // On an idle track the entry becomes current and its Start runs now, while Update holds its
  // clock until the delay is used up.
  if (!last) {
    e->delay_ = std::max(delay, 0.0f);
    Replace(track, e);
    Drain();
    return e;
  }
  // Turns a delay relative to the end into one counted from the previous entry's start. A 1 s loop
  // at 2.5 s gives 1 * (1 + 2) = 3; a queued 1 s one-shot with delay -0.2 gives 0.8.
  if (delay <= 0.0f) {
    // Measured on the previous entry's own clock; a queued one has not played yet.
    float d = last->duration_;
    float played = last == track.current ? last->trackTime_ : 0.0f;
    float base;
    if (d <= 0.0f)
      base = played;
    else if (last->loop_)
      base = d * (1.0f + std::floor(played / d));
    else
      base = std::max(d, played);
    delay += base;
  }
  e->delay_ = std::max(delay, 0.0f);
  track.queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[trackIndex].current;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  Track& track = tracks_[trackIndex];
  // Clearing sends End without Interrupt, unlike a replacement.
  if (track.current) Queue(Kind::End, track.current);
  track.current = nullptr;
  track.queue.clear();
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Track& track = tracks_[i];
    if (track.current) Queue(Kind::End, track.current);
    track.current = nullptr;
    track.queue.clear();
  }
  Drain();
}

void AnimationState::Update(float delta) {
  delta *= timeScale_;
  for (Track& track : tracks_) {
    // The local pointer keeps the entry valid when Replace swaps the track's current one below.
    TrackEntryPtr e = track.current;
    if (!e) continue;
    float d = delta * e->timeScale_;
    if (e->delay_ > 0.0f) {
      e->delay_ -= d;
      if (e->delay_ > 0.0f) continue;
      // Time left over after the wait goes into playback: a delay of 0.1 and a step of 0.25 leave
      // 0.15 to play.
      d = -e->delay_;
      e->delay_ = 0.0f;
    }
    const float t0 = e->trackTime_;
    const float t1 = t0 + d;
    e->trackTime_ = t1;
    const float dur = e->duration_;
    if (dur > 0.0f) {
      if (e->loop_) {
        // Counts the loop ends crossed in this step. With a duration of 0.8, going from 0.7 to 1.7
        // gives 2 - 0 = 2 Completes. The cap of 64 limits the events one huge step can queue.
        long loops = static_cast<long>(std::floor(t1 / dur)) - static_cast<long>(std::floor(t0 / dur));
        for (long k = 0; k < std::min(loops, 64L); ++k) Queue(Kind::Complete, e);
      } else if (t0 < dur && t1 >= dur) {
        Queue(Kind::Complete, e);
      }
    } else if (t0 == 0.0f && t1 > 0.0f) {
      // A zero-length animation completes on its first step away from 0, looping or not, which
      // avoids dividing by its duration.
      Queue(Kind::Complete, e);
    }
    if (!track.queue.empty()) {
      TrackEntryPtr next = track.queue.front();
      if (e->trackTime_ >= next->delay_) {
        // The overshoot carries over so chained animations do not drift: with a delay of 1.0 and a
        // clock at 1.1, the next entry starts at 0.1. Its own delay is zeroed because on a current
        // entry it would mean a further wait.
        float over = e->trackTime_ - next->delay_;
        track.queue.erase(track.queue.begin());
        next->delay_ = 0.0f;
        next->trackTime_ = over;
        Replace(track, next);
      }
    }
  }
  Drain();
}

// --- skeleton ---

void Skeleton::SetSkin(std::string_view skinName) {
  // Without data there is nothing to check against, so any name is accepted.
  if (data_ && std::find(data_->skins.begin(), data_->skins.end(), skinName) == data_->skins.end())
    throw std::invalid_argument("Skin not found: " + std::string(skinName));
  skin_ = std::string(skinName);
}

// --- components ---

SkeletonAnimationBase::SkeletonAnimationBase(const SkeletonAnimationBase& other)
    : Behaviour(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime) {
  // The animation state is not copied; Sync builds a fresh one, so the copy shares no tracks or
  // handlers with its source.
  skeleton_.ScaleX = other.skeleton_.ScaleX;
  skeleton_.ScaleY = other.skeleton_.ScaleY;
  skeleton_.skin_ = other.skeleton_.skin_;
}

void SkeletonAnimationBase::Sync() {
  if (!state_) state_ = std::make_unique<engine::AnimationState>(skeletonDataAsset);
  // Swapping the data leaves the tracks running; only entries made afterwards look names up in the
  // new table.
  if (state_->Data() != skeletonDataAsset) state_->SetData(skeletonDataAsset);
  skeleton_.data_ = skeletonDataAsset;
}

engine::AnimationState& SkeletonAnimationBase::AnimationState() {
  Sync();
  return *state_;
}

engine::Skeleton& SkeletonAnimationBase::Skeleton() {
  Sync();
  return skeleton_;
}

std::string SkeletonAnimationBase::AnimationName() {
  auto e = AnimationState().GetCurrent(0);
  return e ? e->animationName() : std::string();
}

void SkeletonAnimationBase::set_AnimationName(std::string_view name) {
  if (name.empty()) {
    AnimationState().ClearTrack(0);
    return;
  }
  AnimationState().SetAnimation(0, name, startingLoop);
}

void SkeletonAnimationBase::Awake() {
  Sync();
  // The skin is set before the first animation starts, so Start handlers already see it.
  if (!initialSkinName.empty() && skeletonDataAsset) skeleton_.SetSkin(initialSkinName);
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimationBase::Update() {
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // This factor multiplies with the state's and the entry's own time scales: 2 here and 0.5 on the
  // entry play at normal speed.
  AnimationState().Update(dt * timeScale);
}

void SkeletonAnimation::Awake() {
  if (!GetComponent<MeshRenderer>() && gameObject()) gameObject()->AddComponent<MeshRenderer>();
  SkeletonAnimationBase::Awake();
}

// --- drawing ---

Vector2 MeshRenderer::Size(const SkeletonAnimationBase*& skel) const {
  skel = GetComponent<SkeletonAnimationBase>();
  // Falls back to the same 1 by 2 size that new skeleton data has.
  if (!skel || !skel->skeletonDataAsset) return {1.0f, 2.0f};
  return skel->skeletonDataAsset->size;
}

void MeshRenderer::Draw(Painter& painter, const Camera&) const {
  if (!transform()) return;
  const SkeletonAnimationBase* skel = nullptr;
  Vector2 size = Size(skel);
  std::string label = gameObject()->name();
  float sx = 1, sy = 1;
  if (skel) {
    // The accessors are not const because they call Sync, which may create the state even while
    // drawing.
    auto* s = const_cast<SkeletonAnimationBase*>(skel);
    label = s->AnimationName();
    if (label.empty()) label = skel->skeletonDataAsset ? skel->skeletonDataAsset->name : gameObject()->name();
    sx = s->Skeleton().ScaleX;
    sy = s->Skeleton().ScaleY;
  }
  // Standing on the origin, centred; "sprite space" (y down from the top-left) for the painter.
  Affine2 m = WorldAffine(*transform()) * Affine2::Scale(sx, sy) * Affine2::Translate(-size.x / 2, size.y) *
              Affine2::Scale(1, -1) * Affine2::Scale(size.x, size.y);
  // For a 1 by 2 skeleton at scale 1, the matrix takes the painter's (0, 0) to (-0.5, 2) and (1,
  // 1) to (0.5, 0) before the object's transform applies.
  painter.DrawPlaceholder(m, label, color);
}

Rect MeshRenderer::WorldBounds() const {
  if (!transform()) return {};
  const SkeletonAnimationBase* skel = nullptr;
  Vector2 size = Size(skel);
  Affine2 m = WorldAffine(*transform()) * Affine2::Translate(-size.x / 2, 0) * Affine2::Scale(size.x, size.y);
  return m.UnitSquareBounds();
}

}  // namespace engine

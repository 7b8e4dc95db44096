#pragma once
// A stand-in for the skeletal 2D animation runtime the game's characters use.
// There are no bones: a skeleton is a table of named animations with their
// durations (and skin names), and what the game sees is their timing: tracks
// that play one animation at a time, queued animations that follow on, and
// the Start / Interrupt / End / Complete callbacks. It is drawn as a
// placeholder labelled with the playing animation, so mood changes show.
//
// Mirroring is by the object's x scale -1, as the game does it.
//
// Data is built in code or read from resources/skeletons/<name>.json:
//   { "animations": { "Idle": 1.0, "Walk": 0.8 }, "skins": ["default", "girl"],
//     "width": 1.2, "height": 2.0 }

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct SkeletonData {
  std::string name;
  std::map<std::string, float, std::less<>> animations;  // name -> seconds
  std::vector<std::string> skins{"default"};
  Vector2 size{1.0f, 2.0f};  // drawn size in world units, standing on the object's origin

  bool HasAnimation(std::string_view animation) const { return animations.find(animation) != animations.end(); }
  // Throws std::invalid_argument for malformed text.
  static std::shared_ptr<SkeletonData> FromJson(std::string_view json, std::string name = {});
};
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Skeleton data by name: registered, else resources/skeletons/<name>.json
// (read once). Null, with an error in the log, when there is neither.
class SkeletonDataAssets {
 public:
  static void Register(std::string name, SkeletonDataPtr data);
  static SkeletonDataPtr Get(std::string_view name);
  static void ResetForTests();
};

class AnimationState;

// One animation on a track, playing or queued.
class TrackEntry {
 public:
  const std::string& animationName() const { return animation_; }
  int TrackIndex() const { return track_; }
  bool Loop() const { return loop_; }
  void set_Loop(bool loop) { loop_ = loop; }
  float TimeScale() const { return timeScale_; }
  void set_TimeScale(float s) { timeScale_ = s; }
  // Seconds this entry has played (its delay excluded).
  float TrackTime() const { return trackTime_; }
  void set_TrackTime(float t) { trackTime_ = t; }
  // For a queued entry: seconds of the previous entry's play after which it
  // starts. For the current one: seconds still to wait before it plays.
  float Delay() const { return delay_; }
  void set_Delay(float d) { delay_ = d; }
  // The animation's duration.
  float AnimationEnd() const { return duration_; }
  bool IsComplete() const { return trackTime_ >= duration_; }

  // Handlers get the entry. Complete runs at the end of each loop (once for a
  // non-looping animation, which then holds its last pose until replaced).
  Event<TrackEntry*> Start;
  Event<TrackEntry*> Interrupt;
  Event<TrackEntry*> End;
  Event<TrackEntry*> Complete;

 private:
  friend class AnimationState;
  std::string animation_;
  int track_ = 0;
  bool loop_ = false;
  float timeScale_ = 1.0f;
  float trackTime_ = 0.0f;
  float delay_ = 0.0f;
  float duration_ = 0.0f;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(SkeletonDataPtr data = nullptr) : data_(std::move(data)) {}

  const SkeletonDataPtr& Data() const { return data_; }
  void SetData(SkeletonDataPtr data) { data_ = std::move(data); }
  float TimeScale() const { return timeScale_; }
  void set_TimeScale(float s) { timeScale_ = s; }

  // Replaces what the track plays (and drops what was queued on it). Throws
  // std::invalid_argument("Animation not found: X") for an unknown name, as
  // the runtime does.
  TrackEntryPtr SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues after the track's last entry. delay <= 0: when that entry ends
  // (for a looping one, its next loop end) plus delay; delay > 0: that many
  // seconds after it starts. On an empty track it plays after `delay`.
  TrackEntryPtr AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  // The entry playing on the track, or null.
  TrackEntryPtr GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();

  // Advances every track by delta seconds (times TimeScale) and runs the
  // callbacks that became due, after all tracks were advanced; a callback may
  // set or queue animations.
  void Update(float delta);

  // For every entry of this state, after the entry's own handlers.
  Event<TrackEntry*> Start;
  Event<TrackEntry*> Interrupt;
  Event<TrackEntry*> End;
  Event<TrackEntry*> Complete;

 private:
  enum class Kind { Start, Interrupt, End, Complete };
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  TrackEntryPtr NewEntry(int trackIndex, std::string_view animationName, bool loop);
  Track& TrackAt(int trackIndex);
  void Replace(Track& track, TrackEntryPtr next);
  void Queue(Kind kind, const TrackEntryPtr& e);
  void Drain();

  SkeletonDataPtr data_;
  float timeScale_ = 1.0f;
  std::vector<Track> tracks_;
  std::vector<std::pair<Kind, TrackEntryPtr>> events_;
  bool draining_ = false;
};

// The skeleton's pose settings that the game touches.
class Skeleton {
 public:
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  const std::string& skinName() const { return skin_; }
  // Throws std::invalid_argument("Skin not found: X") for a skin the data lacks.
  void SetSkin(std::string_view skinName);
  void SetToSetupPose() {}
  void SetSlotsToSetupPose() {}
  void SetBonesToSetupPose() {}

 private:
  friend class SkeletonAnimationBase;
  SkeletonDataPtr data_;
  std::string skin_ = "default";
};

// What the scene and UI variants share. Updated in the component's own
// Update, by the scaled frame delta (unscaled with unscaledTime) times timeScale.
class SkeletonAnimationBase : public Behaviour {
 public:
  SkeletonAnimationBase() = default;
  // A copy starts over with the same data, skin and starting animation.
  SkeletonAnimationBase(const SkeletonAnimationBase& other);

  SkeletonDataPtr skeletonDataAsset;
  std::string initialSkinName = "default";
  // Played on track 0 when the component wakes.
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1.0f;
  bool unscaledTime = false;

  engine::AnimationState& AnimationState();
  engine::Skeleton& Skeleton();
  // The animation on track 0 ("" when none); setting plays it with startingLoop.
  std::string AnimationName();
  void set_AnimationName(std::string_view name);

  void Awake() override;
  void Update() override;

 private:
  void Sync();
  std::unique_ptr<engine::AnimationState> state_;
  engine::Skeleton skeleton_;
};

class SkeletonAnimation : public SkeletonAnimationBase {
  TRV_COMPONENT(SkeletonAnimation, "SkeletonAnimation")
 public:
  SkeletonAnimation() = default;
  // Its body is drawn by a MeshRenderer on the same object, added on Awake
  // when missing (the runtime requires one).
  void Awake() override;
};

// The UI variant. Drawing it inside a canvas is the UI library's business;
// the timing is the same.
class SkeletonGraphic : public SkeletonAnimationBase {
  TRV_COMPONENT(SkeletonGraphic, "SkeletonGraphic")
 public:
  SkeletonGraphic() = default;
};

// Draws the skeleton of its object as a placeholder labelled with the
// animation on track 0, sorted like any renderer.
class MeshRenderer : public Renderer {
  TRV_COMPONENT(MeshRenderer, "MeshRenderer")
 public:
  MeshRenderer() = default;
  Color color = Color::white();
  void Draw(Painter& painter, const Camera& camera) const override;
  Rect WorldBounds() const override;

 private:
  Vector2 Size(const SkeletonAnimationBase*& skel) const;
};

}  // namespace engine

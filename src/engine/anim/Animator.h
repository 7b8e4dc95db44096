#pragma once
// The animator component: plays an AnimatorController on its object.
//
// When it runs: the animation system (AnimationSystem below) evaluates every
// enabled animator on an active object once per frame at
// FramePhase::PostLateUpdate, after LateUpdate and before drawing. Update(dt)
// evaluates one by hand (Rebind() then Update(0) shows the entry state at once).
//
// One evaluation, per layer:
//  1. a Play/CrossFade asked for since the last one takes effect (Play is
//     never immediate: until then the state info still shows the old state);
//  2. the state's normalised time advances by delta x speed x state speed /
//     clip length (scaled delta; unscaled with AnimatorUpdateMode::UnscaledTime).
//     It keeps growing past 1: the whole part counts the loops, and a
//     non-looping state holds its last pose;
//  3. the clip's events passed on the way are sent to the object's behaviours;
//  4. the first transition that applies (Any State ones first, then the
//     state's own, each in order) switches state at once and consumes the
//     triggers it tested; the new state's events at its start time run;
//  5. the current state's property tracks are applied.
//
// Parameters: a trigger stays set until a transition consumes it (or
// ResetTrigger). Unknown names log "Parameter 'X' does not exist.".
// Deactivating the object or disabling the animator forgets
// state and parameters (unless keepAnimatorControllerStateOnDisable): enabled
// again it starts over at the entry state.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;

// Numeric values are fixed: the animation data stores them; AnimatePhysics runs as Normal.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  std::string name;  // short name, empty when there is no state
  std::string layerName;
  std::string tag;
  int shortNameHash = 0;
  int fullPathHash = 0;  // hash of "Layer.State"
  int tagHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  // The short name or "Layer.State".
  bool IsName(std::string_view stateName) const;
  bool IsTag(std::string_view t) const { return !name.empty() && tag == t; }
};

struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 1.0f;
};

class Animator : public Behaviour {
  TRV_COMPONENT(Animator, "Animator")
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  // A copy plays the same controller with the same settings, from its entry state.
  Animator(const Animator& other);

  // The hash used by the *ById overloads and state info hashes.
  static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  // A new controller starts at its entry state with default parameters;
  // setting the one already playing changes nothing.
  void set_runtimeAnimatorController(AnimatorControllerPtr controller);
  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void set_updateMode(AnimatorUpdateMode m) { updateMode_ = m; }
  bool keepAnimatorControllerStateOnDisable() const { return keepState_; }
  void set_keepAnimatorControllerStateOnDisable(bool keep) { keepState_ = keep; }
  bool isInitialized() const { return controller_ != nullptr && !layers_.empty(); }
  int layerCount() const;
  std::string GetLayerName(int layerIndex) const;

  // --- parameters ---
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  std::vector<AnimatorControllerParameter> parameters() const;
  int parameterCount() const;
  AnimatorControllerParameter GetParameter(int index) const;

  // --- states ---
  // layer -1: the first layer that has the state. normalizedTime kNoTime: a
  // state that is already playing goes on, another starts at 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
  // No blending here: the same as Play with the offset.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime);
  void CrossFade(int stateHashName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kNoTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // GetCurrentAnimatorStateInfo(layerIndex).IsName(stateName), without
  // copying the state's names: what a walk asks every frame.
  bool IsInState(int layerIndex, std::string_view stateName) const;
  // Transitions are instant, so there is never a next state.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const { return {}; }
  bool IsInTransition(int layerIndex) const { return false; }
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
  bool HasState(int layerIndex, int stateID) const;

  // Back to the entry state with default parameters, and every animated
  // property back to the value it had before this animator first wrote it.
  void Rebind();
  // Evaluates now by deltaTime seconds (also while disabled).
  void Update(float deltaTime);
  using Behaviour::Update;

  void OnEnable() override;
  void OnDisable() override;

  // For the animation system.
  void Evaluate(float deltaTime, bool fromSystem);

 private:
  struct ParamValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = -1;
    float time = 0.0f;  // normalised
    bool fresh = true;  // just entered: events at the start time still due
    bool pending = false;
    int pendingState = -1;
    float pendingTime = kNoTime;
    // After a scan that took no transition: the state and parameters it saw,
    // and the transitions of it whose conditions held but whose exit time had
    // not come. While the state and every parameter stay, the others cannot
    // apply, so a frame tests only those exit times (in their order).
    bool quiet = false;
    int quietState = -1;
    uint32_t quietParams = 0;
    std::vector<int> waitingForExitTime;
  };
  // What a clip's tracks named below this object, found while the tree under
  // it stood at `stamp`: one entry per track, null where nothing answers the
  // path (or the track has none).
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<Transform*> targets;
    // Per track: its target's property is among the captured values already
    // (set back to false when they are restored).
    std::vector<bool> captured;
    // Per track: the graphics of its target a colour or sprite track reaches.
    std::vector<AnimationBindings::KeptGraphics> graphics;
  };
  struct Captured {
    Ref<GameObject> target;
    AnimatedProperty property;
    float value = 0.0f;
    std::string sprite;
  };

  void ResetRuntime();
  int ParamIndex(std::string_view name, AnimatorControllerParameterType type, bool warn) const;
  int ParamIndexById(int id, AnimatorControllerParameterType type, bool warn) const;
  // The index when it names a parameter of a fitting type, else -1 (with a
  // warning that names the parameter by label when warn is set).
  int FittingParam(int index, AnimatorControllerParameterType type, bool warn, std::string_view label) const;
  void SetParam(int index, float f, int i, bool b);
  bool WarnNoController() const;
  void RequestPlay(int layer, int state, float normalizedTime);
  void PlayByName(std::string_view stateName, int layer, float normalizedTime);
  void PlayByHash(int hash, int layer, float normalizedTime);
  // Plays the state that findState picks (its index, or -1) in the given layer,
  // or with layer -1 in the first layer that has one.
  void PlayFound(int layer, float normalizedTime, const std::function<int(const AnimatorControllerLayer&)>& findState);
  bool ConditionsMet(const AnimatorTransition& t) const;
  void FireEvents(const AnimatorState& st, float n0, float n1, bool fresh, bool fromSystem);
  bool StillRunning(uint32_t generation, bool fromSystem) const;
  void ApplyPose(const AnimatorState& st, float normalizedTime);
  // The clip's targets, found again only after the tree under this object
  // changed (Transform::treeStamp) or the controller was replaced: its
  // place in bound_.
  size_t Bound(const AnimationClip& clip);
  void Capture(GameObject& go, AnimatedProperty p);
  void RestoreCaptured();

  AnimatorControllerPtr controller_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepState_ = false;

  std::vector<ParamValue> params_;
  std::vector<LayerState> layers_;
  std::vector<Captured> captured_;
  std::vector<BoundClip> bound_;  // kept for the controller held, not copied
  uint64_t boundStamp_ = 0;
  uint32_t generation_ = 0;     // bumped on every reset, so an event can tell
  uint32_t paramsVersion_ = 0;  // bumped on every parameter write or reset
  bool registered_ = false;
};

// Evaluates the engine's animators once per frame at PostLateUpdate. An
// engine service; the first enabled animator installs it when the program has
// not (InstallAnimation, Animation.h).
class AnimationSystem {
 public:
  static AnimationSystem& Current();
  static void Install(Engine& engine);

  void Add(Animator* a);
  void Remove(Animator* a);
  void Update(float scaledDelta, float unscaledDelta);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine

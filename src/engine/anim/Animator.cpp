/*
 * Runs the state machines of an animator's controller and writes the sampled clips onto objects.
 * Once a frame AnimationSystem::Update calls Evaluate on the enabled animators; layer by layer it
 * applies a requested Play, advances the time, fires events, takes at most one transition and
 * applies the pose. Parameter setters and Play only record what the next Evaluate acts on. Events
 * and activation can call back into the animator, so generation_ counts resets and a pass stops
 * once it has changed. Values found before the first write are captured, and put back by Rebind or
 * a change of controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A state without a clip length runs as one second, so that normalised time
// and exit times on it still mean something.
float Length(const AnimationClip& clip) { return clip.length > 0.0f ? clip.length : 1.0f; }

// From 1 upwards the condition stays met once the time is reached. Below 1 it holds only in the
// step that passes the mark: with 0.75, a step from 1.7 to 1.8 gives floor(1.05) = 1 against
// floor(0.95) = 0 and is met, while the next step from 1.8 to 1.9 gives 1 on both sides and is
// not.
bool ExitTimeMet(float exitTime, float n0, float n1) {
  if (exitTime >= 1.0f) return n1 >= exitTime;
  // Below 1: met each time the normalised time passes exitTime + k.
  return std::floor(n1 - exitTime) > std::floor(n0 - exitTime);
}

// Linear between keys, constant outside them. Needs at least one key, and keys sorted by time.
// With keys 10 at 0 s and 20 at 2 s, t = 0.5 gives 10 + 10 * 0.25 = 12.5.
float SampleNumber(const std::vector<AnimationKey>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimationKey& a = keys[i];
    const AnimationKey& b = keys[i + 1];
    // The end is excluded, so two keys at the same time make a jump: the empty span between them
    // matches no t, and from that time on the later key counts.
    if (t >= a.time && t < b.time) {
      float span = b.time - a.time;
      return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
    }
  }
  return keys.back().value;
}

// Sprites and the active flag hold until the next key.
const AnimationKey& SampleStep(const std::vector<AnimationKey>& keys, float t) {
  // Before the first key its value already holds; of several keys at one time the last wins.
  const AnimationKey* k = &keys.front();
  for (const AnimationKey& key : keys)
    if (key.time <= t) k = &key;
  return *k;
}

// The range test and the index arithmetic below need the nine transform properties to stay
// adjacent in the enumeration, in the order position, scale, angles, each as X, Y, Z.
bool IsTransformProperty(AnimatedProperty p) {
  return p >= AnimatedProperty::LocalPositionX && p <= AnimatedProperty::LocalEulerZ;
}

float ReadNumber(GameObject& go, AnimatedProperty p) {
  Transform* t = go.transform();
  switch (p) {
    case AnimatedProperty::Active:
      return go.activeSelf() ? 1.0f : 0.0f;
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
      return t->localPosition()[static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalPositionX)];
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ:
      return t->localScale()[static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalScaleX)];
    case AnimatedProperty::LocalEulerX:
    case AnimatedProperty::LocalEulerY:
    case AnimatedProperty::LocalEulerZ:
      return t->localEulerAngles()[static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalEulerX)];
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
      Color c;
      // An object without a graphic reads as 0; WriteNumber skips such an object too, so that
      // value is never put back on it.
      if (!AnimationBindings::GetColor(go, c)) return 0.0f;
      float ch[4] = {c.r, c.g, c.b, c.a};
      return ch[static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR)];
    }
    case AnimatedProperty::Sprite:
      break;
  }
  return 0.0f;
}

void WriteNumber(GameObject& go, AnimatedProperty p, float v) {
  Transform* t = go.transform();
  if (p == AnimatedProperty::Active) {
    bool on = v >= 0.5f;
    // Compares the object's own flag, not its parents', and calls SetActive only on a change,
    // since the call can run callbacks.
    if (go.activeSelf() != on) go.SetActive(on);
  } else if (IsTransformProperty(p)) {
    // LocalScaleY is 4 places after LocalPositionX: 4 / 3 = 1 picks the scale and 4 % 3 = 1 its y
    // axis.
    int group = (static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalPositionX)) / 3;
    int axis = (static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalPositionX)) % 3;
    if (group == 0) {
      Vector3 pos = t->localPosition();
      // A pose is applied every frame, so a value that already holds is not written again.
      if (pos[axis] != v) {
        pos[axis] = v;
        t->set_localPosition(pos);
      }
    } else if (group == 1) {
      Vector3 s = t->localScale();
      if (s[axis] != v) {
        s[axis] = v;
        t->set_localScale(s);
      }
    } else {
      Vector3 e = t->localEulerAngles();
      e[axis] = v;
      t->set_localEulerAngles(e);
    }
  } else if (p >= AnimatedProperty::ColorR && p <= AnimatedProperty::ColorA) {
    // A track drives one channel, so the whole colour is read first and the other three channels
    // go back as they were.
    Color c;
    if (!AnimationBindings::GetColor(go, c)) return;
    float* ch[4] = {&c.r, &c.g, &c.b, &c.a};
    float& channel = *ch[static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR)];
    // A channel that already holds the value leaves the colour as it is.
    if (channel == v) return;
    channel = v;
    AnimationBindings::SetColor(go, c);
  }
}

// A colour channel written through the graphics a track keeps: as
// WriteNumber writes it.
void WriteColor(GameObject& go, AnimatedProperty p, float v, AnimationBindings::KeptGraphics& kept) {
  Color c;
  if (!AnimationBindings::GetColor(go, c, kept)) return;
  float* ch[4] = {&c.r, &c.g, &c.b, &c.a};
  // Valid for the four colour channels only; ApplyPose tests the range before it calls.
  float& channel = *ch[static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR)];
  if (channel == v) return;
  channel = v;
  AnimationBindings::SetColor(go, c, kept);
}

}  // namespace

namespace {
// `stateName` is `name` or "`layerName`.`name`"; an empty name is no state.
bool NamesState(std::string_view stateName, std::string_view name, std::string_view layerName) {
  if (name.empty()) return false;
  if (stateName == name) return true;
  // The length is compared first, which keeps the index of the point inside stateName. For layer
  // "Base" and state "Run", "Base.Run" has 4 + 1 + 3 = 8 characters and the point at index 4.
  return stateName.size() == layerName.size() + 1 + name.size() && stateName.substr(0, layerName.size()) == layerName &&
         stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const { return NamesState(stateName, name, layerName); }

// A copy takes over the controller and the settings but not the progress: parameters and states
// start from the controller's defaults.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      keepState_(other.keepState_) {
  ResetRuntime();
}

void Animator::set_runtimeAnimatorController(AnimatorControllerPtr controller) {
  if (controller == controller_) return;
  // Must come before the switch: otherwise the values the old clips left behind would later be
  // captured as the originals of the new ones.
  RestoreCaptured();
  controller_ = std::move(controller);
  bound_.clear();  // keyed by the old controller's clips
  ResetRuntime();
}

// Puts parameters and layers back to the controller's defaults and drops any Play not yet carried
// out. The new generation_ makes an Evaluate that is under way stop, as its layer data is gone.
void Animator::ResetRuntime() {
  ++generation_;
  ++paramsVersion_;
  params_.clear();
  layers_.clear();
  if (!controller_) return;
  for (auto& p : controller_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (auto& l : controller_->layers) {
    LayerState ls;
    ls.state = l.defaultStateIndex();
    layers_.push_back(ls);
  }
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layerIndex) const {
  if (!controller_ || layerIndex < 0 || layerIndex >= layerCount()) return {};
  return controller_->layers[layerIndex].name;
}

void Animator::OnEnable() {
  // With keepState_ the states, times and parameters outlast a disable; on the first enable there
  // may be nothing to keep, so they are built anyway.
  if (!keepState_ || layers_.empty()) ResetRuntime();
  if (!registered_) {
    AnimationSystem::Current().Add(this);
    registered_ = true;
  }
}

void Animator::OnDisable() {
  if (registered_) {
    // Looks the system up without creating it, unlike AnimationSystem::Current, so a disable
    // during shutdown does not install a new one.
    if (Engine* e = Engine::TryCurrent())
      if (auto* sys = e->FindService<AnimationSystem>()) sys->Remove(this);
    registered_ = false;
  }
}

// --- parameters ---

bool Animator::WarnNoController() const {
  if (controller_) return false;
  Log::Warning("Animator is not playing an AnimatorController", gameObject() ? gameObject()->name() : std::string());
  return true;
}

namespace {
// Bool and Trigger share one stored flag, so SetTrigger works on a Bool parameter and GetBool on a
// Trigger.
bool TypeFits(AnimatorControllerParameterType have, AnimatorControllerParameterType want) {
  using T = AnimatorControllerParameterType;
  auto boolish = [](T t) { return t == T::Bool || t == T::Trigger; };
  return have == want || (boolish(have) && boolish(want));
}
}  // namespace

// Callers have checked that there is a controller. A parameter of the wrong type is treated like a
// missing one, and the -1 makes SetParam do nothing and the getters return false or 0.
int Animator::FittingParam(int index, AnimatorControllerParameterType type, bool warn, std::string_view label) const {
  if (index < 0 || !TypeFits(controller_->parameters[index].type, type)) {
    if (warn)
      Log::Warning("Parameter '" + std::string(label) + "' does not exist.",
                   gameObject() ? gameObject()->name() : std::string());
    return -1;
  }
  return index;
}

int Animator::ParamIndex(std::string_view name, AnimatorControllerParameterType type, bool warn) const {
  if (WarnNoController()) return -1;
  return FittingParam(controller_->FindParameter(name), type, warn, name);
}

int Animator::ParamIndexById(int id, AnimatorControllerParameterType type, bool warn) const {
  if (WarnNoController()) return -1;
  return FittingParam(controller_->FindParameterByHash(id), type, warn, std::to_string(id));
}

void Animator::SetParam(int index, float f, int i, bool b) {
  if (index < 0) return;
  // The number of parameters in the controller has changed: the values are rebuilt so that index
  // is in range, which also returns the states to their defaults.
  if (params_.size() != controller_->parameters.size()) ResetRuntime();
  params_[index] = {f, i, b};
  // Counted even when the value is the same; it makes Evaluate look through all transitions again.
  ++paramsVersion_;
}

using PT = AnimatorControllerParameterType;

// The flag stays set over any number of frames until a transition with this trigger among its
// conditions is taken, or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) { SetParam(ParamIndex(name, PT::Trigger, true), 0, 0, true); }
void Animator::SetTrigger(int id) { SetParam(ParamIndexById(id, PT::Trigger, true), 0, 0, true); }
void Animator::ResetTrigger(std::string_view name) { SetParam(ParamIndex(name, PT::Trigger, true), 0, 0, false); }
void Animator::ResetTrigger(int id) { SetParam(ParamIndexById(id, PT::Trigger, true), 0, 0, false); }
void Animator::SetBool(std::string_view name, bool value) { SetParam(ParamIndex(name, PT::Bool, true), 0, 0, value); }
void Animator::SetBool(int id, bool value) { SetParam(ParamIndexById(id, PT::Bool, true), 0, 0, value); }
void Animator::SetInteger(std::string_view name, int value) {
  SetParam(ParamIndex(name, PT::Int, true), static_cast<float>(value), value, value != 0);
}
void Animator::SetInteger(int id, int value) {
  SetParam(ParamIndexById(id, PT::Int, true), static_cast<float>(value), value, value != 0);
}
void Animator::SetFloat(std::string_view name, float value) {
  SetParam(ParamIndex(name, PT::Float, true), value, static_cast<int>(value), value != 0.0f);
}
void Animator::SetFloat(int id, float value) {
  SetParam(ParamIndexById(id, PT::Float, true), value, static_cast<int>(value), value != 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
  int i = ParamIndex(name, PT::Bool, true);
  // Being const, the getters cannot rebuild params_ when the controller has gained parameters;
  // such a parameter reads as false or 0 until the next setter or Evaluate.
  return i >= 0 && i < static_cast<int>(params_.size()) && params_[i].b;
}
bool Animator::GetBool(int id) const {
  int i = ParamIndexById(id, PT::Bool, true);
  return i >= 0 && i < static_cast<int>(params_.size()) && params_[i].b;
}
int Animator::GetInteger(std::string_view name) const {
  int i = ParamIndex(name, PT::Int, true);
  return (i >= 0 && i < static_cast<int>(params_.size())) ? params_[i].i : 0;
}
int Animator::GetInteger(int id) const {
  int i = ParamIndexById(id, PT::Int, true);
  return (i >= 0 && i < static_cast<int>(params_.size())) ? params_[i].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParamIndex(name, PT::Float, true);
  return (i >= 0 && i < static_cast<int>(params_.size())) ? params_[i].f : 0.0f;
}
float Animator::GetFloat(int id) const {
  int i = ParamIndexById(id, PT::Float, true);
  return (i >= 0 && i < static_cast<int>(params_.size())) ? params_[i].f : 0.0f;
}

// These are the controller's definitions with their default values, not the current values of this
// animator.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
  return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}
int Animator::parameterCount() const { return controller_ ? static_cast<int>(controller_->parameters.size()) : 0; }
AnimatorControllerParameter Animator::GetParameter(int index) const {
  if (!controller_ || index < 0 || index >= parameterCount()) return {};
  return controller_->parameters[index];
}

// --- states ---

void Animator::RequestPlay(int layer, int state, float normalizedTime) {
  // Only notes the wish: the current state stays as it is until the next Evaluate, and a second
  // request for the layer before then replaces the first.
  if (layers_.size() != controller_->layers.size()) ResetRuntime();
  LayerState& ls = layers_[layer];
  ls.pending = true;
  ls.pendingState = state;
  ls.pendingTime = normalizedTime;
}

void Animator::PlayFound(int layer, float normalizedTime,
                         const std::function<int(const AnimatorControllerLayer&)>& findState) {
  if (WarnNoController()) return;
  const std::string who = gameObject() ? gameObject()->name() : std::string();
  if (layer >= layerCount()) {
    Log::Warning("Invalid Layer Index '" + std::to_string(layer) + "'", who);
    return;
  }
  // A negative layer searches all of them from 0 and plays on the first that has the state;
  // otherwise only the given layer is searched.
  for (int li = layer < 0 ? 0 : layer; li < layerCount(); ++li) {
    int s = findState(controller_->layers[li]);
    if (s >= 0) {
      RequestPlay(li, s, normalizedTime);
      return;
    }
    if (layer >= 0) break;
  }
  Log::Warning("Animator.GotoState: State could not be found", who);
}

void Animator::PlayByName(std::string_view stateName, int layer, float normalizedTime) {
  PlayFound(layer, normalizedTime, [&](const AnimatorControllerLayer& l) { return l.FindState(stateName); });
}

void Animator::PlayByHash(int hash, int layer, float normalizedTime) {
  PlayFound(layer, normalizedTime, [&](const AnimatorControllerLayer& l) { return l.FindStateByHash(hash); });
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  PlayByName(stateName, layer, normalizedTime);
}
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  PlayByHash(stateNameHash, layer, normalizedTime);
}
// The fade duration takes no part: the state changes in one step, as with Play, and starts at the
// given offset.
void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTimeOffset) {
  PlayByName(stateName, layer, normalizedTimeOffset);
}
void Animator::CrossFade(int stateHashName, float, int layer, float normalizedTimeOffset) {
  PlayByHash(stateHashName, layer, normalizedTimeOffset);
}

namespace {

// AnimatorNameHash of "Layer.State", hashed along the two names without
// joining them (a creature's look asks every frame it walks).
int FullPathHash(std::string_view layer, std::string_view state) {
  // Start value, multiplier and the order of xor before multiply must stay equal to
  // AnimatorNameHash, or hashes made from the joined name would no longer match. The arithmetic is
  // unsigned because it relies on wrapping at 32 bits.
  uint32_t h = 2166136261u;
  auto add = [&h](unsigned char c) {
    h ^= c;
    h *= 16777619u;
  };
  for (unsigned char c : layer) add(c);
  add('.');
  for (unsigned char c : state) add(c);
  return static_cast<int>(h);
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  AnimatorStateInfo info;
  if (!controller_ || layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return info;
  const AnimatorControllerLayer& layer = controller_->layers[layerIndex];
  const LayerState& ls = layers_[layerIndex];
  // Before a state was entered the default one is reported; a layer without states gives an empty
  // info.
  int s = ls.state >= 0 ? ls.state : layer.defaultStateIndex();
  if (s < 0) return info;
  const AnimatorState& st = layer.states[s];
  info.name = st.name;
  info.layerName = layer.name;
  info.tag = st.tag;
  info.shortNameHash = st.nameHash();
  info.fullPathHash = FullPathHash(layer.name, st.name);
  info.tagHash = AnimatorNameHash(st.tag);
  // Not wrapped at the clip's end: 2.25 on a looping state means two full runs and a quarter of
  // the third, and a state that does not loop also counts on past 1.
  info.normalizedTime = ls.time;
  info.length = Length(st.clip);
  info.speed = st.speed;
  info.loop = st.clip.loop;
  return info;
}

// Answers like GetCurrentAnimatorStateInfo followed by IsName, without filling in an info or
// hashing names.
bool Animator::IsInState(int layerIndex, std::string_view stateName) const {
  if (!controller_ || layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return false;
  const AnimatorControllerLayer& layer = controller_->layers[layerIndex];
  const LayerState& ls = layers_[layerIndex];
  const int s = ls.state >= 0 ? ls.state : layer.defaultStateIndex();
  if (s < 0) return false;
  return NamesState(stateName, layer.states[s].name, layer.name);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
  if (!controller_ || layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return {};
  const AnimatorControllerLayer& layer = controller_->layers[layerIndex];
  int s = layers_[layerIndex].state >= 0 ? layers_[layerIndex].state : layer.defaultStateIndex();
  if (s < 0) return {};
  // The clip pointer leads into the controller's data and is good only as long as that controller
  // lives.
  return {AnimatorClipInfo{&layer.states[s].clip, 1.0f}};
}

bool Animator::HasState(int layerIndex, int stateID) const {
  if (!controller_ || layerIndex < 0 || layerIndex >= layerCount()) return false;
  return controller_->layers[layerIndex].FindStateByHash(stateID) >= 0;
}

void Animator::Rebind() {
  // The original values go back first, so the next pose captures those and not animated ones.
  RestoreCaptured();
  ResetRuntime();
}

// A step by hand also runs on a disabled animator, and takes deltaTime whatever the update mode;
// speed_ still applies.
void Animator::Update(float deltaTime) { Evaluate(deltaTime, false); }

// --- evaluation ---

bool Animator::ConditionsMet(const AnimatorTransition& t) const {
  // All conditions must hold, so an empty list is met; Evaluate lets such a transition through
  // only with an exit time.
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller_->ParameterOf(c);
    // A condition on an unknown parameter blocks its transition.
    if (i < 0) return false;
    const ParamValue& v = params_[i];
    switch (controller_->parameters[i].type) {
      case PT::Trigger:
      case PT::Bool:
        if (c.mode == AnimatorConditionMode::If && !v.b) return false;
        if (c.mode == AnimatorConditionMode::IfNot && v.b) return false;
        if (c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot) return false;
        break;
      case PT::Int: {
        // Thresholds are floats, so an integer one is rounded to the nearest: 2.9999 counts as 3,
        // where a plain cast would give 2.
        int th = static_cast<int>(std::lround(c.threshold));
        bool ok = (c.mode == AnimatorConditionMode::Greater && v.i > th) ||
                  (c.mode == AnimatorConditionMode::Less && v.i < th) ||
                  (c.mode == AnimatorConditionMode::Equals && v.i == th) ||
                  (c.mode == AnimatorConditionMode::NotEqual && v.i != th);
        if (!ok) return false;
        break;
      }
      case PT::Float: {
        // Floats know only Greater and Less; any other mode is never met.
        bool ok = (c.mode == AnimatorConditionMode::Greater && v.f > c.threshold) ||
                  (c.mode == AnimatorConditionMode::Less && v.f < c.threshold);
        if (!ok) return false;
        break;
      }
    }
  }
  return true;
}

// Asked after each call that can run outside code. False once the animator was destroyed, reset or
// lost its controller; in a pass of the system also once it was disabled.
bool Animator::StillRunning(uint32_t generation, bool fromSystem) const {
  if (!alive() || generation != generation_ || !controller_) return false;
  return !fromSystem || isActiveAndEnabled();
}

void Animator::FireEvents(const AnimatorState& st, float n0, float n1, bool fresh, bool fromSystem) {
  const AnimationClip& clip = st.clip;
  if (clip.events.empty() || !gameObject()) return;
  const float len = Length(clip);
  const float t0 = n0 * len, t1 = n1 * len;
  // The step's start is left out and its end included, so an event exactly on the border of two
  // frames fires once. A fresh state includes its start, or an event at time 0 would be missed. A
  // step backwards fires nothing.
  auto due = [&](float t) { return (fresh ? t >= t0 : t > t0) && t <= t1; };
  const uint32_t gen = generation_;
  AnimatorControllerPtr keep = controller_;  // the clip lives in it
  auto send = [&](const AnimationEvent& ev) {
    GameObject* go = gameObject();
    if (!go) return;
    if (!AnimationEventReceivers::Send(*go, ev))
      Log::Warning("AnimationEvent '" + ev.functionName + "' has no receiver! Are you missing a component?",
                   go->name());
  };
  if (clip.loop) {
    // Each loop touched by the step is tried with the event times moved along. Length 2, from 3.8
    // to 4.3, covers loops 1 and 2: an event at 0.1 falls at 2.1, outside, and at 4.1, which is
    // due.
    long k0 = static_cast<long>(std::floor(t0 / len));
    long k1 = static_cast<long>(std::floor(t1 / len));
    k0 = std::max(k0, k1 - 64);  // a huge step replays only the last loops
    for (long k = k0; k <= k1; ++k)
      for (const AnimationEvent& ev : clip.events) {
        float t = static_cast<float>(k) * len + ev.time;
        if (!due(t)) continue;
        send(ev);
        if (!StillRunning(gen, fromSystem)) return;
      }
  } else {
    for (const AnimationEvent& ev : clip.events) {
      if (!due(ev.time)) continue;
      send(ev);
      if (!StillRunning(gen, fromSystem)) return;
    }
  }
}

void Animator::Capture(GameObject& go, AnimatedProperty p) {
  // The first value stays. A second clip or layer on the same property would otherwise store an
  // already animated value as the original.
  for (auto& c : captured_)
    if (c.property == p && c.target.get() == &go) return;
  Captured c;
  c.target = Ref<GameObject>(&go);
  c.property = p;
  if (p == AnimatedProperty::Sprite)
    AnimationBindings::GetSprite(go, c.sprite);
  else
    c.value = ReadNumber(go, p);
  captured_.push_back(std::move(c));
}

void Animator::RestoreCaptured() {
  // The list is moved out and the flags cleared before anything is written, because activating an
  // object can run callbacks that capture or restore again.
  auto captured = std::move(captured_);
  captured_.clear();
  for (BoundClip& b : bound_) std::fill(b.captured.begin(), b.captured.end(), false);
  for (auto& c : captured) {
    GameObject* go = c.target.get();
    if (!go) continue;
    if (c.property == AnimatedProperty::Sprite)
      AnimationBindings::SetSprite(*go, c.sprite);
    else
      WriteNumber(*go, c.property, c.value);
  }
}

// Gives the clip's entry in bound_ with its track paths resolved, building it at first use. An
// index, not a reference: bound_ may grow or be cleared by a later call. A changed tree stamp
// drops all entries, since the children found may no longer be there.
size_t Animator::Bound(const AnimationClip& clip) {
  Transform* self = transform();
  if (self->treeStamp() != boundStamp_) {
    bound_.clear();
    boundStamp_ = self->treeStamp();
  }
  for (size_t i = 0; i < bound_.size(); ++i)
    if (bound_[i].clip == &clip) return i;
  BoundClip b;
  b.clip = &clip;
  b.targets.reserve(clip.tracks.size());
  // Null stands for the animator's own object as well as for a path that was not found; ApplyPose
  // tells the two apart by the track's path.
  for (const AnimationTrack& track : clip.tracks)
    b.targets.push_back(track.path.empty() ? nullptr : self->Find(track.path));
  // Clearing these flags loses no original: Capture is asked again and keeps the value it already
  // has.
  b.captured.assign(clip.tracks.size(), false);
  b.graphics.resize(clip.tracks.size());
  bound_.push_back(std::move(b));
  return bound_.size() - 1;
}

void Animator::ApplyPose(const AnimatorState& st, float normalizedTime) {
  const AnimationClip& clip = st.clip;
  if (clip.tracks.empty() || !gameObject()) return;
  // A track of one key shows that key at any time: the time in the clip is
  // worked out for the first track with more (an idle state of constant
  // tracks runs every frame).
  float clipTime = 0.0f;
  bool timed = false;
  auto timeIn = [&] {
    if (!timed) {
      const float len = Length(clip);
      clipTime = normalizedTime * len;
      if (clip.loop) {
        // A looping clip wraps: normalised 2.25 of length 2 is 4.5 s, which becomes 0.5 s. Without
        // a loop the time stops at the end, so the last pose holds.
        clipTime = std::fmod(clipTime, len);
        if (clipTime < 0.0f) clipTime += len;
      } else {
        clipTime = std::clamp(clipTime, 0.0f, len);
      }
      timed = true;
    }
    return clipTime;
  };
  const uint32_t gen = generation_;
  const Transform* self = transform();
  size_t bound = Bound(clip);
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    // The sampling functions read the first key without a test.
    if (track.keys.empty()) continue;
    // Asked again after a write below changed the tree.
    if (self->treeStamp() != boundStamp_ || bound >= bound_.size() || bound_[bound].clip != &clip) bound = Bound(clip);
    GameObject* target = gameObject();
    if (!track.path.empty()) {
      Transform* found = bound_[bound].targets[i];
      target = found ? found->gameObject() : nullptr;
    }
    // A track whose object is missing is passed over; the others still apply.
    if (!target) continue;
    // Must happen before the track's first write. The flag spares the search through captured_ in
    // later frames.
    if (!bound_[bound].captured[i]) {
      Capture(*target, track.property);
      bound_[bound].captured[i] = true;
    }
    const float t = track.keys.size() > 1 ? timeIn() : 0.0f;
    if (track.property == AnimatedProperty::Sprite) {
      const std::string& want = SampleStep(track.keys, t).sprite;
      // Asked first, so a sprite that is already shown is neither looked up by name nor set again.
      if (!AnimationBindings::ShowsSprite(*target, want, bound_[bound].graphics[i]))
        AnimationBindings::SetSprite(*target, want);
    } else if (track.property == AnimatedProperty::Active) {
      WriteNumber(*target, track.property, SampleStep(track.keys, t).value);
    } else if (track.property >= AnimatedProperty::ColorR && track.property <= AnimatedProperty::ColorA) {
      WriteColor(*target, track.property, SampleNumber(track.keys, t), bound_[bound].graphics[i]);
    } else {
      WriteNumber(*target, track.property, SampleNumber(track.keys, t));
    }
    // Showing or hiding an object can run callbacks that reset this animator.
    if (gen != generation_ || !alive()) return;
  }
}

// One step of every layer, in order; where two layers animate the same property, the later one's
// value stays. fromSystem tells a frame's pass, which ends when the animator is disabled, from a
// step by hand, which goes on.
void Animator::Evaluate(float deltaTime, bool fromSystem) {
  if (!controller_) return;
  if (layers_.size() != controller_->layers.size() || params_.size() != controller_->parameters.size()) ResetRuntime();
  const uint32_t gen = generation_;
  // Holds the controller for the whole step: a receiver may assign another one while layer and st
  // still point into this one.
  AnimatorControllerPtr keep = controller_;
  for (size_t li = 0; li < keep->layers.size(); ++li) {
    const AnimatorControllerLayer& layer = keep->layers[li];
    if (layer.states.empty()) continue;
    {
      LayerState& ls = layers_[li];
      if (ls.pending) {
        ls.pending = false;
        bool sameState = ls.pendingState == ls.state;
        // Minus infinity means that no start time was given: the state already playing then runs
        // on undisturbed, and another one starts at 0. A finite time restarts even the current
        // state.
        if (!(std::isinf(ls.pendingTime) && ls.pendingTime < 0 && sameState)) {
          ls.state = ls.pendingState;
          ls.time = std::isinf(ls.pendingTime) ? 0.0f : ls.pendingTime;
          ls.fresh = true;
        }
      }
      if (ls.state < 0) ls.state = layer.defaultStateIndex();
    }
    const AnimatorState* st = &layer.states[layers_[li].state];
    const float len = Length(st->clip);
    const float n0 = layers_[li].time;
    const bool fresh = layers_[li].fresh;
    // Normalised time grows by the share of the clip covered: 0.1 s at speed_ 1 and state speed 2
    // on a clip of 0.5 s adds 0.1 * 2 / 0.5 = 0.4.
    float n1 = n0 + deltaTime * speed_ * st->speed / len;
    if (n1 < 0.0f) n1 = 0.0f;  // running backwards holds at the start
    // Stored before the events go out, so a receiver that asks sees the new time, and nothing is
    // written to layers_ after a receiver has rebuilt it.
    layers_[li].time = n1;
    layers_[li].fresh = false;

    if (!st->clip.events.empty()) FireEvents(*st, n0, n1, fresh, fromSystem);
    if (!StillRunning(gen, fromSystem)) return;

    const AnimatorTransition* taken = nullptr;
    // The last full search took nothing, and neither state nor parameters have changed since. Only
    // transitions whose conditions held but whose exit time was still to come can be due now, so
    // just those are tried, in the order found. Events run before this test, so a parameter set by
    // a receiver counts in the same frame.
    if (LayerState& ls = layers_[li]; ls.quiet && ls.quietState == ls.state && ls.quietParams == paramsVersion_) {
      for (int ti : ls.waitingForExitTime) {
        if (static_cast<size_t>(ti) >= layer.transitions.size()) continue;  // the controller's data was changed
        const AnimatorTransition& tr = layer.transitions[ti];
        if (ExitTimeMet(tr.exitTime, n0, n1)) {
          taken = &tr;
          break;
        }
      }
    } else {
      ls.waitingForExitTime.clear();
      // The first pass tries the transitions from any state (an empty from), the second those of
      // the current state. Within a pass the order of the list decides, and the first that is met
      // wins.
      for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (size_t ti = 0; ti < layer.transitions.size(); ++ti) {
          const AnimatorTransition& tr = layer.transitions[ti];
          bool any = tr.from.empty();
          if (pass == 0 ? !any : (any || tr.from != st->name)) continue;
          if (any && !tr.canTransitionToSelf && tr.to == st->name) continue;
          if (!tr.hasExitTime && tr.conditions.empty()) continue;  // never taken: no exit time, no condition
          if (!ConditionsMet(tr)) continue;
          // Tested after the conditions, so the waiting list holds only transitions that lack
          // nothing but their time.
          if (tr.hasExitTime && !ExitTimeMet(tr.exitTime, n0, n1)) {
            ls.waitingForExitTime.push_back(static_cast<int>(ti));
            continue;
          }
          taken = &tr;
          break;
        }
      }
      ls.quiet = !taken;
      ls.quietState = ls.state;
      ls.quietParams = paramsVersion_;
    }
    if (taken) {
      // Only the triggers named by this transition are used up. Layers share the parameters, so a
      // later layer no longer sees them in this step.
      for (const AnimatorCondition& c : taken->conditions) {
        int p = keep->ParameterOf(c);
        if (p >= 0 && keep->parameters[p].type == PT::Trigger) params_[p].b = false;
      }
      // Cleared triggers change what other transitions see, so the shortcut above must not be used
      // for any layer until it has searched again.
      ++paramsVersion_;
      int to = layer.FindState(taken->to);
      // When the target name is not found the layer stays in its state, though the triggers are
      // spent.
      if (to >= 0) {
        LayerState& ls = layers_[li];
        ls.state = to;
        ls.time = std::max(taken->offset, 0.0f);
        // The events lying exactly at the start time are fired just below by a step of no length,
        // so the next step must leave its start out.
        ls.fresh = false;
        // The pose below already shows the new state in this frame; its own transitions wait for
        // the next step.
        st = &layer.states[to];
        FireEvents(*st, ls.time, ls.time, true, fromSystem);
        if (!StillRunning(gen, fromSystem)) return;
      }
    }
    ApplyPose(*st, layers_[li].time);
    if (!StillRunning(gen, fromSystem)) return;
  }
}

// ---------------------------------------------------------------------------

AnimationSystem& AnimationSystem::Current() {
  Engine& engine = Engine::Current();
  if (auto* s = engine.FindService<AnimationSystem>()) return *s;
  // An animator enabled before start-up installed the system gets one here.
  Install(engine);
  return *engine.FindService<AnimationSystem>();
}

void AnimationSystem::Install(Engine& engine) {
  if (engine.FindService<AnimationSystem>()) return;
  auto system = std::make_shared<AnimationSystem>();
  // The frame callback holds the system weakly: it neither keeps it alive after the engine lets go
  // of it nor calls one that is gone.
  std::weak_ptr<AnimationSystem> weak = system;
  engine.SetService<AnimationSystem>(system);
  engine.AddSystem(FramePhase::PostLateUpdate, [weak] {
    if (auto s = weak.lock()) s->Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

void AnimationSystem::Add(Animator* a) {
  // An animator listed twice would advance twice in a frame.
  for (auto& r : animators_)
    if (r.get() == a) return;
  animators_.emplace_back(a);
}

void AnimationSystem::Remove(Animator* a) {
  // References whose animator is gone are dropped along the way.
  std::erase_if(animators_, [a](const Ref<Animator>& r) { return !r || r.get() == a; });
}

namespace {
// The room of finished snapshots, one taken per pass under way (an event
// may run a pass inside one); each is emptied when its pass ends.
std::vector<std::vector<Ref<Animator>>>& SnapshotRoom() {
  static std::vector<std::vector<Ref<Animator>>> room;
  return room;
}
}  // namespace

void AnimationSystem::Update(float scaledDelta, float unscaledDelta) {
  // A snapshot: events may enable, disable or destroy animators. It reuses
  // the room of an earlier one, so a frame's pass allocates nothing.
  std::vector<Ref<Animator>> snapshot;
  // The buffer is taken out of the list while in use, so a pass started from an event gets another
  // one.
  if (auto& room = SnapshotRoom(); !room.empty()) {
    snapshot = std::move(room.back());
    room.pop_back();
  }
  snapshot.assign(animators_.begin(), animators_.end());
  // A destructor hands the buffer back however the pass ends. clear keeps its capacity, which the
  // next pass reuses.
  struct PassEnd {
    std::vector<Ref<Animator>>& snapshot;
    ~PassEnd() {
      snapshot.clear();
      SnapshotRoom().push_back(std::move(snapshot));
    }
  } passEnd{snapshot};
  for (auto& r : snapshot) {
    Animator* a = r.get();
    // Tested when its turn comes, as an earlier animator's event may have destroyed or disabled
    // this one. Animators added meanwhile start with the next pass.
    if (!a || !a->isActiveAndEnabled()) continue;
    float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    try {
      a->Evaluate(dt, true);
    } catch (...) {
      // An exception ends the step of this animator only; the others still run.
      Log::Exception(std::current_exception(), a->gameObject() ? a->gameObject()->name() : std::string());
    }
  }
  // The loop walked the snapshot, so the list itself may shrink here, even at the end of an inner
  // pass.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace engine

/*
 * Turns JSON text into an AnimatorController and answers the name and hash lookups made on one.
 * FromJson reads the parameters first, then for each layer its states and after them its
 * transitions, because ParseTransition checks names against what has already been read. The
 * helpers report bad data through Fail; its exception leaves FromJson, and
 * AnimatorControllers::Get turns it into a log entry and a null pointer. Finished controllers are
 * kept in one process-wide map shared by Register, Get and ResetForTests. The Find methods return
 * an index into the controller's vectors, or -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The size is written by hand and must equal the number of entries: a larger one would add blank
// names at the end, which an empty property name would then match.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 15> kProperties{{
    {"sprite", AnimatedProperty::Sprite},
    {"active", AnimatedProperty::Active},
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerX},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerY},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerZ},
    {"color.r", AnimatedProperty::ColorR},
    {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},
    {"color.a", AnimatedProperty::ColorA},
}};

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument("animator controller: " + what); }

// Reads an optional field. A missing key and an explicit null both give the fallback, while a
// value that cannot be converted ends in Fail with the key named. Numbers convert between kinds,
// so 2.7 read as an int becomes 2.
template <class T>
T Get(const Json& j, const char* key, T fallback) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  try {
    return it->get<T>();
  } catch (const Json::exception&) {
    Fail(std::string("\"") + key + "\" has the wrong type");
  }
}

std::string Text(const Json& j, const char* key) { return Get<std::string>(j, key, {}); }

AnimatorControllerParameterType ParseParameterType(const std::string& s) {
  if (s == "Float") return AnimatorControllerParameterType::Float;
  if (s == "Int") return AnimatorControllerParameterType::Int;
  if (s == "Bool") return AnimatorControllerParameterType::Bool;
  if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
  Fail("unknown parameter type \"" + s + "\"");
}

AnimatorConditionMode ParseMode(const std::string& s) {
  if (s == "If") return AnimatorConditionMode::If;
  if (s == "IfNot") return AnimatorConditionMode::IfNot;
  if (s == "Greater") return AnimatorConditionMode::Greater;
  if (s == "Less") return AnimatorConditionMode::Less;
  if (s == "Equals") return AnimatorConditionMode::Equals;
  if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
  Fail("unknown condition mode \"" + s + "\"");
}

// The property is settled before the keys are read, because it decides what a key may hold: a
// string for sprite tracks, a number or true/false for the others.
AnimationTrack ParseTrack(const Json& j) {
  AnimationTrack track;
  track.path = Text(j, "path");
  std::string prop = Text(j, "property");
  if (!ParseAnimatedProperty(prop, track.property)) Fail("unknown property \"" + prop + "\"");
  const Json& keys = j.value("keys", Json::array());
  if (!keys.is_array()) Fail("\"keys\" must be a list");
  for (const Json& k : keys) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) Fail("a key is [time, value]");
    AnimationKey key;
    key.time = k[0].get<float>();
    if (track.property == AnimatedProperty::Sprite) {
      if (!k[1].is_string()) Fail("a sprite key holds a sprite name");
      key.sprite = k[1].get<std::string>();
    } else if (k[1].is_boolean()) {
      // Lets an "active" track be written with true and false; 1 and 0 fall on either side of the
      // 0.5 at which the object is shown.
      key.value = k[1].get<bool>() ? 1.0f : 0.0f;
    } else if (k[1].is_number()) {
      key.value = k[1].get<float>();
    } else {
      Fail("a key value must be a number");
    }
    track.keys.push_back(std::move(key));
  }
  // The keys may come in any order in the text, but a track promises them by time. The stable sort
  // keeps keys of equal time in their written order, so [0.5, 1], [0, 3], [0.5, 2] becomes 3, 1,
  // 2.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return track;
}

// Only the name is required. Without the other fields the state gets speed 1 and a clip of one
// second that does not loop.
AnimatorState ParseState(const Json& j) {
  AnimatorState st;
  st.name = Text(j, "name");
  if (st.name.empty()) Fail("a state without a name");
  st.tag = Text(j, "tag");
  st.speed = Get<float>(j, "speed", 1.0f);
  st.clip.name = j.contains("clip") ? Text(j, "clip") : st.name;
  st.clip.length = Get<float>(j, "length", 1.0f);
  st.clip.loop = Get<bool>(j, "loop", false);
  for (const Json& e : j.value("events", Json::array())) {
    AnimationEvent ev;
    ev.time = Get<float>(e, "time", 0.0f);
    ev.functionName = Text(e, "function");
    if (ev.functionName.empty()) Fail("an event of state \"" + st.name + "\" has no function name");
    ev.intParameter = Get<int>(e, "int", 0);
    ev.floatParameter = Get<float>(e, "float", 0.0f);
    ev.stringParameter = Text(e, "string");
    st.clip.events.push_back(std::move(ev));
  }
  // Events are put in time order here, whatever order the text has; those at the same time keep
  // their written order.
  std::stable_sort(st.clip.events.begin(), st.clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (const Json& t : j.value("tracks", Json::array())) st.clip.tracks.push_back(ParseTrack(t));
  return st;
}

// The layer must already hold its states and the controller its parameters, as each name is looked
// up in them. A bad reference therefore fails while loading and not later during play.
AnimatorTransition ParseTransition(const Json& j, const AnimatorControllerLayer& layer,
                                   const AnimatorController& controller) {
  AnimatorTransition tr;
  tr.from = Text(j, "from");
  // An empty source means the Any State, so a transition without "from" is one too. The three
  // spellings are taken before the state lookup, which means a state called "Any" cannot be named
  // as a source.
  if (tr.from == "Any" || tr.from == "AnyState" || tr.from == "Any State") tr.from.clear();
  tr.to = Text(j, "to");
  if (!tr.from.empty() && layer.FindState(tr.from) < 0) Fail("transition from unknown state \"" + tr.from + "\"");
  if (layer.FindState(tr.to) < 0) Fail("transition to unknown state \"" + tr.to + "\"");
  tr.hasExitTime = Get<bool>(j, "hasExitTime", false);
  tr.exitTime = Get<float>(j, "exitTime", 1.0f);
  tr.duration = Get<float>(j, "duration", 0.0f);
  tr.offset = Get<float>(j, "offset", 0.0f);
  tr.canTransitionToSelf = Get<bool>(j, "canTransitionToSelf", true);
  for (const Json& c : j.value("conditions", Json::array())) {
    AnimatorCondition cond;
    cond.parameter = Text(c, "parameter");
    if (controller.FindParameter(cond.parameter) < 0) Fail("condition on unknown parameter \"" + cond.parameter + "\"");
    cond.mode = ParseMode(Get<std::string>(c, "mode", "If"));
    cond.threshold = Get<float>(c, "threshold", 0.0f);
    tr.conditions.push_back(std::move(cond));
  }
  return tr;
}

// std::less<> allows a lookup by string_view without building a std::string first.
struct Registry {
  std::map<std::string, AnimatorControllerPtr, std::less<>> byName;
};
// The map is created at the first call, so controllers can be registered from other static
// initialisers whatever order those run in.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

// On an unknown name `out` keeps its old value, so callers have to test the result.
bool ParseAnimatedProperty(std::string_view name, AnimatedProperty& out) {
  for (auto& [n, p] : kProperties)
    if (n == name) {
      out = p;
      return true;
    }
  return false;
}

int AnimatorNameHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so hashes can be kept in fields.
  uint32_t h = 2166136261u;
  // The bytes are taken as unsigned, so names with characters beyond ASCII hash alike whether or
  // not plain char is signed on the platform.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

int AnimatorControllerParameter::nameHash() const { return AnimatorNameHash(name); }
int AnimatorState::nameHash() const { return AnimatorNameHash(name); }

// An exact name wins over the path form, and the first of several equal names is returned. For
// "Base Layer.Idle" in layer "Base Layer", the character at index 10 is the dot, and the search
// runs again with "Idle". Each round drops at least the dot, so the recursion ends.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  // "Layer.State", the full path form.
  if (stateName.size() > name.size() + 1 && stateName.substr(0, name.size()) == name && stateName[name.size()] == '.')
    return FindState(stateName.substr(name.size() + 1));
  return -1;
}

// Accepts the hash of the short name or of "Layer.State", matching FindState. The hashes are
// computed anew for each state, so the cost grows with the number of states and the length of
// their names.
int AnimatorControllerLayer::FindStateByHash(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash() == hash || AnimatorNameHash(name + "." + states[i].name) == hash)
      return static_cast<int>(i);
  return -1;
}

// Gives -1 only for a layer without states. A default name that is not found falls back to the
// first state; FromJson refuses such a name, but a layer built in code can carry one.
int AnimatorControllerLayer::defaultStateIndex() const {
  if (states.empty()) return -1;
  int i = defaultState.empty() ? 0 : FindState(defaultState);
  return i < 0 ? 0 : i;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

// The slow path of ParameterOf: searches by name and stores the index in the condition, which is
// possible on a const object because foundAt is mutable. A miss stores -1, so an unknown parameter
// is searched for again at each test.
int AnimatorController::FindParameterOf(const AnimatorCondition& c) const {
  c.foundAt = FindParameter(c.parameter);
  return c.foundAt;
}

int AnimatorController::FindParameterByHash(int hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash() == hash) return static_cast<int>(i);
  return -1;
}

// The pointers lead into the controller's own states. They hold only while the controller lives
// and its layers and states vectors are not changed.
std::vector<const AnimationClip*> AnimatorController::animationClips() const {
  std::vector<const AnimationClip*> out;
  for (auto& l : layers)
    for (auto& s : l.states) out.push_back(&s.clip);
  return out;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name) {
  // With exceptions off, a syntax error comes back as a discarded value, so it is reported through
  // Fail like the other errors.
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) Fail("not a JSON object");
  auto c = std::make_shared<AnimatorController>();
  // A name passed by the caller wins over the one in the text.
  c->name = name.empty() ? Text(root, "name") : std::move(name);
  for (const Json& p : root.value("parameters", Json::array())) {
    AnimatorControllerParameter param;
    param.name = Text(p, "name");
    if (param.name.empty()) Fail("a parameter without a name");
    param.type = ParseParameterType(Get<std::string>(p, "type", "Trigger"));
    if (p.contains("default")) {
      const Json& d = p["default"];
      if (d.is_boolean()) {
        param.defaultBool = d.get<bool>();
      } else if (d.is_number()) {
        // All three defaults are filled, whatever the parameter's type: 0.5 gives float 0.5, int 0
        // and bool true. The bool is taken from the float, so the fraction is not lost.
        param.defaultFloat = d.get<float>();
        param.defaultInt = d.get<int>();
        param.defaultBool = param.defaultFloat != 0.0f;
      } else {
        Fail("the default of \"" + param.name + "\" must be a number or true/false");
      }
    }
    c->parameters.push_back(std::move(param));
  }
  const Json& layers = root.value("layers", Json::array());
  if (!layers.is_array() || layers.empty()) Fail("no layers");
  for (const Json& l : layers) {
    AnimatorControllerLayer layer;
    layer.name = Get<std::string>(l, "name", "Base Layer");
    for (const Json& s : l.value("states", Json::array())) layer.states.push_back(ParseState(s));
    if (layer.states.empty()) Fail("layer \"" + layer.name + "\" has no states");
    // Checked after the states are read, since FindState searches them. An empty default is
    // allowed and means the first state.
    layer.defaultState = Text(l, "defaultState");
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
      Fail("unknown default state \"" + layer.defaultState + "\"");
    for (const Json& t : l.value("transitions", Json::array()))
      layer.transitions.push_back(ParseTransition(t, layer, *c));
    c->layers.push_back(std::move(layer));
  }
  return c;
}

// Replaces an entry of the same name. Whoever holds the old controller keeps it alive through the
// shared pointer.
void AnimatorControllers::Register(std::string name, AnimatorControllerPtr controller) {
  registry().byName[std::move(name)] = std::move(controller);
}

// A failed load is not remembered, so asking again for a missing or invalid controller reads and
// logs again. A controller registered in the meantime is then found.
AnimatorControllerPtr AnimatorControllers::Get(std::string_view name) {
  auto& r = registry();
  if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
  auto text = Resources::LoadText("animators/" + std::string(name));
  if (!text) {
    Log::Error("Animator controller '" + std::string(name) + "' not found.");
    return nullptr;
  }
  try {
    AnimatorControllerPtr c = AnimatorController::FromJson(*text, std::string(name));
    r.byName.emplace(std::string(name), c);
    return c;
  } catch (const std::exception& e) {
    Log::Error(std::string("Animator controller '") + std::string(name) + "': " + e.what());
    return nullptr;
  }
}

void AnimatorControllers::ResetForTests() { registry().byName.clear(); }

}  // namespace engine

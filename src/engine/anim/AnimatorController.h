#pragma once
// Animator controllers as data: layers of states with clips, parameters and
// transitions. An Animator (Animator.h) plays one. Controllers are built in
// code or read from JSON text (packaged under resources/animators/<name>.json
// and found by AnimatorControllers::Get).
//
// A clip is timing, events and a few simple property tracks, enough for
// placeholder art to show what a state means:
//   sprite         sprite by name on the target's SpriteRenderer or UI Image (or another
//                  graphic registered with AnimationBindings), held until the next key
//   active         the target object shown (value >= 0.5) or hidden, held
//   localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z
//   color.r/g/b/a  of the target's graphic
// Number tracks are linear between keys and hold their end values outside.
// The target is the animator's object or a path below it ("Face/Eyes").
//
// JSON form (times in seconds):
// {
//   "parameters": [ {"name": "Walk", "type": "Trigger"},
//                   {"name": "CoinAnim", "type": "Bool", "default": false},
//                   {"name": "Level", "type": "Int", "default": 0},
//                   {"name": "Blend", "type": "Float", "default": 0.5} ],
//   "layers": [ {
//     "name": "Base Layer", "defaultState": "Idle",
//     "states": [ {"name": "Idle", "length": 1, "loop": true, "speed": 1, "tag": "",
//                  "clip": "Idle",   // clip name, defaults to the state name
//                  "events": [ {"time": 0.5, "function": "PlaySound", "int": 2,
//                               "float": 0, "string": ""} ],
//                  "tracks": [ {"path": "Face", "property": "sprite",
//                               "keys": [[0, "Face_Smile"], [0.5, "Face_Blink"]]},
//                              {"property": "localScale.y", "keys": [[0, 1], [0.5, 1.1]]} ] } ],
//     "transitions": [ {"from": "Any", "to": "Walk", "canTransitionToSelf": false,
//                       "conditions": [ {"parameter": "Walk", "mode": "If"} ]},
//                      {"from": "Walk", "to": "Idle", "hasExitTime": true, "exitTime": 1,
//                       "conditions": [ {"parameter": "Level", "mode": "Greater", "threshold": 2} ]} ]
//   } ]
// }
// Condition modes: If, IfNot (bools and triggers), Greater, Less (ints and
// floats), Equals, NotEqual (ints). "from": "Any" is the Any State.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numeric values are fixed: the animation data stores them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  int nameHash() const;
};

// A call of a method by name on the animator's object, at a time of its clip.
// The receiver's own signature decides which parameter it gets.
struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
};

enum class AnimatedProperty {
  Sprite,
  Active,
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
};
// "localScale.y" and the others of the list above; false when unknown.
bool ParseAnimatedProperty(std::string_view name, AnimatedProperty& out);

struct AnimationKey {
  float time = 0.0f;
  float value = 0.0f;
  std::string sprite;  // sprite tracks only
};

struct AnimationTrack {
  std::string path;  // below the animator's object; empty: the object itself
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::vector<AnimationKey> keys;  // by time
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;
  // Property names as game code uses them.
  bool isLooping() const { return loop; }
};

struct AnimatorState {
  std::string name;
  std::string tag;
  float speed = 1.0f;
  AnimationClip clip;
  int nameHash() const;
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  // Where `parameter` was last found in the controller's list (checked by
  // name before use): animators test their transitions every frame.
  mutable int foundAt = -1;
};

// Transitions switch at once (a duration is accepted and not blended).
struct AnimatorTransition {
  std::string from;  // empty: the Any State
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source state. Below 1 it is met once per loop, as
  // the state's normalised time passes exitTime + n; from 1 on, once the
  // state's normalised time has reached it.
  float exitTime = 1.0f;
  float duration = 0.0f;
  float offset = 0.0f;  // normalised start time in the destination
  // Any State transitions only: may it restart the state it is in.
  bool canTransitionToSelf = true;
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int FindState(std::string_view stateName) const;
  int FindStateByHash(int hash) const;
  int defaultStateIndex() const;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // Reads the JSON form above; throws std::invalid_argument with what is wrong.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view json, std::string name = {});

  int FindParameter(std::string_view parameterName) const;
  // The parameter a condition tests, or -1. Asked at every transition test,
  // so the check of where it was found last is read in place.
  int ParameterOf(const AnimatorCondition& c) const {
    const int at = c.foundAt;
    if (at >= 0 && static_cast<size_t>(at) < parameters.size() && parameters[at].name == c.parameter) [[likely]]
      return at;
    return FindParameterOf(c);
  }
  int FindParameterByHash(int hash) const;
  // Every clip of every layer (animationClips).
  std::vector<const AnimationClip*> animationClips() const;

 private:
  int FindParameterOf(const AnimatorCondition& c) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
// The name game code uses for what an animator plays.
using RuntimeAnimatorController = AnimatorController;

// The hash the animator uses for state and parameter names (Animator::StringToHash).
int AnimatorNameHash(std::string_view name);

// Controllers by name: registered ones first, else the packaged file
// resources/animators/<name>.json (read once, then kept). Null, with an error
// in the log, when there is neither or the file is not a valid controller.
class AnimatorControllers {
 public:
  static void Register(std::string name, AnimatorControllerPtr controller);
  static AnimatorControllerPtr Get(std::string_view name);
  static void ResetForTests();
};

}  // namespace engine

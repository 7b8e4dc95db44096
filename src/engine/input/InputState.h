#pragma once
// Inside the input library: the per-engine input state behind Input and
// InputFeed, shared with the world touch delivery. Not for game code.

#include <deque>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Camera;
}

namespace engine::detail {

struct InputEvent {
  enum class Kind { Move, Down, Up, KeyDown, KeyUp, Text, Scroll } kind = Kind::Move;
  Vector2 position;
  KeyCode key = KeyCode::None;
  std::string text;
  PointerDevice device = PointerDevice::Touch;
};

struct InputState {
  std::deque<InputEvent> queue;
  // Latch's list of the events that wait for the next frame, kept empty
  // between frames for its room (a deque allocates even while empty).
  std::deque<InputEvent> waiting;

  // Latched for the current frame.
  Vector2 position;
  Vector2 previousPosition;
  bool held = false;
  bool down = false;
  bool up = false;
  std::set<int> keys, keysDown, keysUp;
  std::string text;
  Vector2 scrollDelta;  // wheel notches this frame
  Touch touch;
  bool touchShown = false;
  PointerDevice device = PointerDevice::Touch;

  bool multiTouchEnabled = true;
  bool touchSupported = true;

  // What a press hit, per channel (0: 3D colliders, 1: 2D colliders).
  struct Pressed {
    Ref<GameObject> target;
    Ref<Camera> camera;
  };
  Pressed pressed[2];

  bool installed = false;

  void Latch();
  // Back to a fresh state, keeping what is installed.
  void Clear();
};

// The state of the current engine, or null when there is none yet.
InputState* FindInput();
// The state of the current engine, made (and its systems installed) on first use.
InputState& GetInput();
// The world touch delivery step, run at FramePhase::Input.
void DeliverWorldTouch(InputState& s);

}  // namespace engine::detail

#pragma once
// Pointer, touch and key state as the game polls it. One pointer (the mouse
// or the first finger) in screen pixels, origin bottom-left. Back ends and
// tests feed events through InputFeed; the state is latched once a frame at
// EarlyUpdate, so "down this frame" holds for the whole frame.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// What moves the pointer: a finger on a touch screen (the game's home, and
// the default of every feed that does not say) or a mouse. A finger hides
// what it carries, a mouse pointer does not, so the kitchens hold a carried
// item above a finger but under a mouse pointer.
enum class PointerDevice { Touch = 0, Mouse = 1 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// The key codes for the keys the game reads.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  Z = 122,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Mouse0 = 323,
};

class Input {
 public:
  static Vector3 mousePosition();
  // Button 0 is the pointer.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Touches: the pointer shows as one touch while pressed.
  static int touchCount();
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void set_multiTouchEnabled(bool on);
  static bool touchSupported();
  // The device of the latest pointer event latched (Touch until one says).
  static PointerDevice pointerDevice();

  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool anyKeyDown();
  // Text typed this frame (UTF-8), for input fields.
  static std::string inputString();
  // The mouse wheel this frame in notches: y up (away from the player)
  // positive, x right positive; zero on touch screens.
  static Vector2 mouseScrollDelta();
};

// Events from the back end (or a test), applied at the next EarlyUpdate.
// The first event fed to an engine installs the latch and the world touch
// delivery (see Install). A frame takes at most one press or release of the
// pointer and of each key: a press and release that arrive within one frame
// are latched over two frames, so every press is seen down for a frame.
class InputFeed {
 public:
  static void PointerMove(Vector2 screen, PointerDevice device = PointerDevice::Touch);
  static void PointerDown(Vector2 screen, PointerDevice device = PointerDevice::Touch);
  static void PointerUp(Vector2 screen, PointerDevice device = PointerDevice::Touch);
  static void KeyDown(KeyCode k);
  static void KeyUp(KeyCode k);
  // Typed text; back ends send backspace as "\b" and return as "\n", as
  // inputString carries them.
  static void Text(const std::string& utf8);
  // Wheel notches (see mouseScrollDelta); a frame sums what arrives in it.
  static void Scroll(Vector2 notches);
  // Whether the device has a touch screen (the back end says; default true,
  // the game's home being phones).
  static void SetTouchSupported(bool on);
  // Installs into the current engine, once: the latch at EarlyUpdate and the
  // world touch delivery at FramePhase::Input (OnMouseDown and friends).
  static void Install();
  // Drops queued events and latched state of the current engine.
  static void ResetForTests();
};

}  // namespace engine

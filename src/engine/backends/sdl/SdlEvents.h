#pragma once
// What the window's SDL events mean to the game: the pointer in screen
// pixels (origin bottom-left, y up, scaled from window points to drawable
// pixels on high-DPI screens), the keys the game reads, typed text, and the
// window's life (resize, focus, minimise, close). Kept apart from the window
// so the mapping can be checked without a display.

#include <SDL.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class WindowEventSink {
 public:
  virtual ~WindowEventSink() = default;
  // SDL reports a finger as the mouse too (its touch mouse id); `device`
  // tells the two apart.
  virtual void PointerMove(Vector2 screen, PointerDevice device) = 0;
  virtual void PointerDown(Vector2 screen, PointerDevice device) = 0;
  virtual void PointerUp(Vector2 screen, PointerDevice device) = 0;
  // Wheel notches: y up positive, x right positive, as the system gives
  // them (its natural-scrolling setting applied).
  virtual void Scroll(Vector2 notches) = 0;
  virtual void KeyDown(KeyCode key) = 0;
  virtual void KeyUp(KeyCode key) = 0;
  virtual void Text(const std::string& utf8) = 0;
  // The window changed size; the sink asks the window for its new pixel size.
  virtual void Resized() = 0;
  virtual void Focus(bool focused) = 0;
  // Minimised and back: the desktop's nearest thing to a phone app going to
  // the background.
  virtual void Pause(bool paused) = 0;
  virtual void Quit() = 0;
};

// The game's key for an SDL key; KeyCode::None for keys the game never reads.
// The Android back key (AC_BACK) is Escape, as on the phone.
KeyCode KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode);

class SdlEventTranslator {
 public:
  // Window size in SDL's window coordinates and the drawable in pixels.
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Screen pixels (bottom-left origin) of a point in window coordinates.
  Vector2 ToScreen(int windowX, int windowY) const;

  void Translate(const SDL_Event& event, WindowEventSink& sink);

 private:
  int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
  // A press still held when focus goes would otherwise never be released.
  bool pointerDown_ = false;
  Vector2 lastPointer_;
  PointerDevice lastDevice_ = PointerDevice::Mouse;
  bool minimized_ = false;
};

}  // namespace engine

#pragma once
// The desktop window: shows the frame the render pipeline paints (the same
// image a headless screenshot writes), feeds mouse, keys and text to the
// engine's input, keeps the engine's screen size in step with the window,
// and paces the loop to the target frame rate.
//
//   auto window = SdlWindow::Open({1280, 720}, error);   // null: stay headless
//   window->Attach(engine);
//   while (window->PumpEvents()) { engine.Step(window->NextDelta()); window->Present(); }

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlEvents.h"
#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;

struct WindowOptions {
  int width = 1280;  // window points; the drawable may be larger on high-DPI screens
  int height = 720;
  std::string title = "Tarvello";
};

class SdlWindow {
 public:
  // Frames per second when Application::targetFrameRate() is the platform
  // default (-1).
  static constexpr int kDefaultFrameRate = 60;
  // A frame delta never exceeds this (seconds): after a stall (a dragged
  // window, a debugger) the game takes one long step, not a leap.
  static constexpr float kMaxFrameDelta = 0.1f;

  // A display to open a window on: DISPLAY or WAYLAND_DISPLAY is set, or
  // SDL_VIDEODRIVER names a driver on purpose (e.g. "offscreen").
  static bool DisplayAvailable();
  // Starts SDL video and opens the window; null with the reason in `error`
  // when either fails (the caller then runs headless).
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Sets the engine's screen size and dpi from the window and adds the
  // Render-phase system that paints each frame into the window's texture.
  // That system points at the window: the window must outlive the engine.
  void Attach(Engine& engine);
  // Delivers the pending events; false once the player closed the window.
  bool PumpEvents();
  // Real seconds since the previous call (1/60 s the first time), at most
  // kMaxFrameDelta.
  float NextDelta();
  // Shows the frame painted this frame, then sleeps out what is left of the
  // frame period (vsync, where the driver has it, usually leaves nothing).
  void Present();

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  bool vsync() const { return vsync_; }

 private:
  class EngineSink;
  SdlWindow() = default;
  void UpdateSizes();
  void Paint();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool vsync_ = false;
  bool open_ = true;
  bool painted_ = false;

  Engine* engine_ = nullptr;
  std::unique_ptr<EngineSink> sink_;
  SdlEventTranslator translator_;
  Image frame_;

  uint64_t lastTick_ = 0;
  double nextFrameAt_ = 0;  // seconds on SDL's performance counter
};

}  // namespace engine

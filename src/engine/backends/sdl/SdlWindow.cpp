/*
 * Puts frames rendered into memory on screen through an SDL window and turns SDL events into
 * engine input. Open creates the window and renderer, then Attach hooks Paint into the engine's
 * Render phase. PumpEvents passes events through the translator to the sink, which feeds input,
 * focus, pause, size and quit. Paint uploads the frame to a texture and Present shows it and paces
 * the loop; the two share texture_ and painted_.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace engine {

// Pointer, key and text events go to the static InputFeed even before an engine is attached, while
// focus and pause changes are dropped until then.
class SdlWindow::EngineSink final : public WindowEventSink {
 public:
  explicit EngineSink(SdlWindow& w) : window_(w) {}
  void PointerMove(Vector2 p, PointerDevice d) override { InputFeed::PointerMove(p, d); }
  void PointerDown(Vector2 p, PointerDevice d) override { InputFeed::PointerDown(p, d); }
  void PointerUp(Vector2 p, PointerDevice d) override { InputFeed::PointerUp(p, d); }
  void Scroll(Vector2 notches) override { InputFeed::Scroll(notches); }
  void KeyDown(KeyCode k) override { InputFeed::KeyDown(k); }
  void KeyUp(KeyCode k) override { InputFeed::KeyUp(k); }
  void Text(const std::string& utf8) override { InputFeed::Text(utf8); }
  void Resized() override { window_.UpdateSizes(); }
  void Focus(bool focused) override {
    if (window_.engine_) window_.engine_->SetFocus(focused);
  }
  void Pause(bool paused) override {
    if (window_.engine_) window_.engine_->SetPaused(paused);
  }
  void Quit() override { window_.open_ = false; }

 private:
  SdlWindow& window_;
};

namespace {
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

bool SdlWindow::DisplayAvailable() {
  // Tells only that a variable is set and not empty; no connection is tried, so Open can still
  // fail.
  return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  // A click that brings the window to the front is also a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video could not start: ") + SDL_GetError();
    return nullptr;
  }
  // From here each early return destroys w, and the destructor copes with a half-built window and
  // balances SDL_InitSubSystem. The return above happens before that, when there is nothing to
  // undo.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.width, 1), std::max(options.height, 1),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without flags SDL may pick any driver, software included, so whether vsync is on is read back
  // below.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
  if (!w->renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Window renderer: ") + info.name + (w->vsync_ ? " with vsync" : " without vsync"));
  }
  w->sink_ = std::make_unique<EngineSink>(*w);
  w->UpdateSizes();
  SDL_StartTextInput();
  return w;
}

SdlWindow::~SdlWindow() {
  // Texture, renderer, window: each is destroyed before what it was made from, since destroying a
  // renderer also frees its textures.
  if (window_) SDL_StopTextInput();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Attach(Engine& engine) {
  // Set before UpdateSizes, which otherwise returns before telling Screen. The callback captures
  // this, so the window must outlive the engine's Render phases.
  engine_ = &engine;
  UpdateSizes();
  engine.AddSystem(FramePhase::Render, [this] { Paint(); });
}

void SdlWindow::UpdateSizes() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) {
    // Without an output size, one window unit counts as one pixel.
    pw = ww;
    ph = wh;
  }
  translator_.SetSizes(ww, wh, pw, ph);
  pixelWidth_ = std::max(pw, 1);
  pixelHeight_ = std::max(ph, 1);
  if (!engine_) return;
  // The screen's listeners (cameras, the safe area, canvas scalers) follow.
  Screen::SetSize(pixelWidth_, pixelHeight_);
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
}

void SdlWindow::Paint() {
  RenderPipeline::Render(frame_);
  // An empty frame keeps the last texture, so Present goes on showing the previous picture.
  if (frame_.empty()) return;
  if (!texture_ || textureWidth_ != frame_.width() || textureHeight_ != frame_.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    // RGBA32 is R, G, B, A in memory order on every byte order, like Rgba.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame_.width(),
                                 frame_.height());
    if (!texture_) {
      Log::Warning(std::string("The window's frame texture could not be made: ") + SDL_GetError());
      return;
    }
    // The frame is opaque; its alpha must not let the clear colour through.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = frame_.width();
    textureHeight_ = frame_.height();
  }
  // The pitch is in bytes: rows are tightly packed, so a 1280-pixel row of four-byte pixels takes
  // 5120.
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), frame_.width() * static_cast<int>(sizeof(Rgba)));
  painted_ = true;
}

bool SdlWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      // Texture contents are lost; the next paint makes a fresh one.
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      painted_ = false;
      continue;
    }
    translator_.Translate(e, *sink_);
  }
  // A quit only clears the flag; the rest of the queue is still handled before false is returned.
  return open_;
}

float SdlWindow::NextDelta() {
  const uint64_t now = SDL_GetPerformanceCounter();
  // The first call has no earlier tick to measure from, so it reports one nominal frame.
  float delta = 1.0f / kDefaultFrameRate;
  if (lastTick_ != 0)
    delta =
        static_cast<float>(static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  lastTick_ = now;
  // After a long stall the game advances by at most kMaxFrameDelta. The excess is dropped, not
  // repaid, because lastTick_ already holds the real time.
  return std::clamp(delta, 0.0f, kMaxFrameDelta);
}

void SdlWindow::Present() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Null rectangles stretch the texture over the whole output, so a frame of the old size still
  // fills a resized window.
  if (texture_ && painted_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);

  const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
  const double period = 1.0 / fps;
  const double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  // At 60 fps the period is about 16.7 ms. With a deadline of 100 ms, arriving at 110 keeps the
  // schedule, while arriving at 120 restarts it at about 136.7.
  if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) {
    // First frame, or far behind: start the schedule afresh instead of
    // rushing frames to catch up.
    nextFrameAt_ = now + period;
    return;
  }
  // With working vsync the present above already waited for the display;
  // sleeping as well would miss the next refresh. Sleep only when clearly
  // early, which is what a driver that ignores vsync looks like.
  const double early = nextFrameAt_ - now;
  const double margin = vsync_ ? 0.002 : 0.0;
  // With vsync, 1.5 ms early is within the margin and does not sleep; 10.4 ms early sleeps 10. The
  // test also keeps a negative value out of the unsigned cast.
  if (early > margin) SDL_Delay(static_cast<Uint32>(early * 1000.0));
  // Advances from the deadline rather than from now, so sleep errors do not add up.
  nextFrameAt_ += period;
}

}  // namespace engine

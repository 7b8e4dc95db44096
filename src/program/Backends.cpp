#include "program/Backends.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpService.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/system/SystemServices.h"

#if TARVELLO_HAVE_SDL
#include "engine/backends/sdl/DesktopServices.h"
#include "engine/backends/sdl/SdlFontRasterizer.h"
#include "engine/backends/sdl/SdlWindow.h"
#endif
#if TARVELLO_HAVE_SDL_AUDIO
#include "engine/backends/sdl_audio/SdlAudioBackend.h"
#endif

namespace program {

namespace {

using Wall = std::chrono::steady_clock;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// How often a frame held for a wait looks whether the wait is over.
constexpr Wall::duration kGlance = std::chrono::milliseconds(1);

class HeadlessBackends final : public Backends {
 public:
  explicit HeadlessBackends(const ProgramOptions& o) : Backends(o) {}
  ~HeadlessBackends() override { UninstallGlobals(); }

  const char* name() const override { return "headless"; }
  void Install(engine::Engine& engine) override {
    InstallCommon(engine);
    engine::Screen::SetSize(options_.width, options_.height);
    engine_ = &engine;
    // Audio: nothing to install; the first sound installs the recording
    // null back end by itself.
  }
  bool BeginFrame(float& delta) override {
    delta = kHeadlessFrame;
    // The frames follow each other with no waiting, except while the game
    // waits on the wall clock (a reply, a time-out of real time): then the
    // frames' game time keeps to the wall time waited instead of racing
    // through hours of it.
    if (engine_) PaceFasterThanTheWall(*engine_, frameBegan_, kHeadlessFrame);
    return true;
  }
  void EndFrame() override {}

 private:
  engine::Engine* engine_ = nullptr;
  Wall::time_point frameBegan_;
};

#if TARVELLO_HAVE_SDL
class WindowBackends final : public Backends {
 public:
  WindowBackends(const ProgramOptions& o, std::unique_ptr<engine::SdlWindow> window)
      : Backends(o), window_(std::move(window)) {}
  ~WindowBackends() override {
    // The clipboard talks to SDL video, which closes with the window.
    UninstallGlobals();
    window_.reset();
  }

  const char* name() const override { return "window"; }
  void Install(engine::Engine& engine) override {
    InstallCommon(engine);
    window_->Attach(engine);
    engine::GUIUtility::SetClipboardProvider(std::make_shared<engine::SdlClipboard>());
    engine::Application::SetUrlOpener(std::make_shared<engine::XdgUrlOpener>());
#if TARVELLO_HAVE_SDL_AUDIO
    engine::SdlAudioBackend::Install(engine);
#endif
  }
  bool BeginFrame(float& delta) override {
    if (!window_->PumpEvents()) return false;
    delta = window_->NextDelta();
    return true;
  }
  void EndFrame() override { window_->Present(); }

 private:
  std::unique_ptr<engine::SdlWindow> window_;
};
#endif

}  // namespace

void PaceFasterThanTheWall(engine::Engine& engine, Wall::time_point& began, float frameSeconds) {
  // A wait that ends sooner (the reply came) lets the frame begin at once,
  // as the player's frame under way would show it next.
  if (engine.wallClockWaits().Pending()) {
    const auto due = began + std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(frameSeconds));
    for (auto now = Wall::now(); now < due && engine.wallClockWaits().Pending(); now = Wall::now())
      std::this_thread::sleep_for(std::min<Wall::duration>(kGlance, due - now));
  }
  began = Wall::now();
}

std::unique_ptr<Backends> Backends::Choose(const ProgramOptions& options) {
#if TARVELLO_HAVE_SDL
  if (!options.headless && engine::SdlWindow::DisplayAvailable()) {
    std::string error;
    engine::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    if (auto window = engine::SdlWindow::Open(wo, error))
      return std::make_unique<WindowBackends>(options, std::move(window));
    engine::Log::Warning("tarvello: no window (" + error + "); running headless");
  }
#endif
  return std::make_unique<HeadlessBackends>(options);
}

void Backends::InstallCommon(engine::Engine& engine) {
  engine::Application::set_productName("Tarvello");
  engine::InstallSystemServices(engine);
  OpenPreferenceStore(engine);
  engine::HttpService::Install(engine).UseCurlTransport();
  engine::InputFeed::Install();
#if TARVELLO_HAVE_SDL
  engine::Painter::SetFontRasterizer(std::make_shared<engine::SdlFontRasterizer>());
#endif
}

void Backends::UninstallGlobals() {
  engine::Painter::SetFontRasterizer(nullptr);
  engine::GUIUtility::SetClipboardProvider(nullptr);
  engine::Application::SetUrlOpener(nullptr);
}

}  // namespace program

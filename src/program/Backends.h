#pragma once
// The program's back ends, chosen once at start: the SDL window where a
// display exists, headless otherwise. Everything that differs between the
// two lives behind this interface, so the frame loop has no "if headless".
//
//                 window                         headless
//   frame delta   real time, at most 0.1 s       1/60 s, as fast as it goes
//   pacing        vsync, else sleeping to 60 fps none, but 60 fps of the wall
//                                                clock while the game waits on
//                                                it (Engine::wallClockWaits())
//   screen        the window's drawable pixels   --size (1280x720)
//   clipboard     the system's (SDL)             in memory
//   links         xdg-open (http, https, mailto) refused and logged
//   audio         SDL_mixer                      the recording null back end
// Both: the SQLite preference store, HTTP over libcurl, input, the system
// services, and text through SDL_ttf (which needs no display).

#include <chrono>
#include <memory>

#include "program/ProgramOptions.h"

namespace engine {
class Engine;
}

namespace program {

// How a frame of `frameSeconds` that runs faster than the wall begins, as
// the headless frames do: at once, unless the game waits on the wall clock
// (Engine::wallClockWaits()); then no sooner than `frameSeconds` of the wall
// after `began`, or as soon as the wait ends. `began` becomes the frame's
// start. Whatever steps the engine faster than real time paces itself by it,
// or a reply or a worker's job that takes longer under a loaded machine
// never comes within the game time the game gives it.
void PaceFasterThanTheWall(engine::Engine& engine, std::chrono::steady_clock::time_point& began, float frameSeconds);

// The class's own members (its destructor and OpenPreferenceStore) are the
// program core's (BackendsBase.cpp); Choose and the two kinds are the
// back-end library's (Backends.cpp).
class Backends {
 public:
  // The window unless --headless was given or no display is found; when the
  // window cannot be opened the run goes on headless (and says why in the log).
  static std::unique_ptr<Backends> Choose(const ProgramOptions& options);
  virtual ~Backends();

  // The data folder's preference store in place on `engine`, unless it is
  // already: the program opens it before any feature installs, as the
  // features read the player's saved values (and may write) while they
  // install, and a store put in its place later would hide what they read
  // and lose what they wrote. Install opens it too, for an engine that did
  // not.
  static void OpenPreferenceStore(engine::Engine& engine);

  virtual const char* name() const = 0;
  // Installs the services into a freshly made engine.
  virtual void Install(engine::Engine& engine) = 0;
  // Before each frame: false once the player has closed the window; else
  // `delta` is the coming frame's unscaled delta in seconds.
  virtual bool BeginFrame(float& delta) = 0;
  // After each frame: show it and wait for the next one's turn.
  virtual void EndFrame() = 0;

 protected:
  explicit Backends(const ProgramOptions& options) : options_(options) {}
  // What both kinds install.
  void InstallCommon(engine::Engine& engine);
  // Takes the process-wide services (font, clipboard, link opener) down
  // again, before whatever they use is closed.
  static void UninstallGlobals();

  ProgramOptions options_;
};

// A way to choose the back ends: Backends::Choose of whichever back-end
// library the executable links (tarvello_backends, with the window where SDL2
// is built, or tarvello_backends_headless). The program's core links neither
// and is handed the choice by its caller (program/Program.h).
using BackendsChoice = std::unique_ptr<Backends> (*)(const ProgramOptions& options);

}  // namespace program

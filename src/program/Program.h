#pragma once
// Starts the engine with the chosen back ends, registers the scenes and runs
// the frame loop until the game quits, the window closes or the frame budget
// is spent.

#include <memory>
#include <string>
#include <vector>

#include "program/Backends.h"
#include "program/ProgramOptions.h"

namespace engine {
class Engine;
}

namespace program {

// Exit codes: 0 a finished run, 2 bad options or an unknown scene.
constexpr int kExitOk = 0;
// An autoplay run in which a level got no star (or did not end).
constexpr int kExitLevelLost = 1;
constexpr int kExitUsage = 2;
// Something the game cannot run without is missing (e.g. the DES cipher).
constexpr int kExitUnavailable = 3;

// The whole program for the arguments after its name: parses them (usage
// errors go to stderr), then runs. Returns the process exit code.
//
// Main, Run and InstallBackends take the way the back ends are chosen from
// their caller, as the program's core links no back end. The forms without
// it, inline here, hand in Backends::Choose of the back-end library that
// whoever calls them links (tarvello_program links tarvello_backends).
int Main(const std::vector<std::string>& args, BackendsChoice choose);
inline int Main(const std::vector<std::string>& args) { return Main(args, &Backends::Choose); }

// Runs with parsed options; returns the process exit code.
int Run(const ProgramOptions& options, BackendsChoice choose);
inline int Run(const ProgramOptions& options) { return Run(options, &Backends::Choose); }

// What lives for the process and would carry one run of the program into the
// next one in the same process (the program's tests run many), as a new
// process starts it: the registries keep what a run built in them (the
// remote configuration's handlers with their data and their signals'
// subscriptions among it), the menu host its state of the run (whether the
// player is online, the first run's checks, the frame's listeners), the texts
// the language a run chose (and the listeners of its labels), the analytics'
// session the first session's events sent, the session its server time (a
// run after one with a back end took the time as fetched), the streets' art
// bundles and their loads' flags, the day's quests with what they hold
// completed and unclaimed. For a run started
// in a process that ran the program before, before its engine's features are
// registered.
void ForgetTheEarlierRuns();

// What a run does to its engine before the first scene, in two steps (a run
// checks its scene and levels between them, before a window opens): the data
// folder's preference store opened, every feature's answer and every scene
// registered, then the back ends the options
// choose installed with the desktop's side of the Android bridge. The back
// ends are returned for the caller to keep for as long as the engine runs.
void Register(engine::Engine& engine);
std::unique_ptr<Backends> InstallBackends(engine::Engine& engine, const ProgramOptions& options, BackendsChoice choose);
inline std::unique_ptr<Backends> InstallBackends(engine::Engine& engine, const ProgramOptions& options) {
  return InstallBackends(engine, options, &Backends::Choose);
}

}  // namespace program

#pragma once
// Starts the engine with the chosen back ends, registers the scenes and runs
// the frame loop until the game quits, the window closes or the frame budget
// is spent.

#include <string>
#include <vector>

#include "program/ProgramOptions.h"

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
int Main(const std::vector<std::string>& args);

// Runs with parsed options; returns the process exit code.
int Run(const ProgramOptions& options);

}  // namespace program

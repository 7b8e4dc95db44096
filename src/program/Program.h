#pragma once
// Starts the engine with the chosen back ends, registers the scenes and runs
// the frame loop until the game quits or the frame budget is spent.

#include "program/ProgramOptions.h"

namespace program {

// Returns the process exit code.
int Run(const ProgramOptions& options);

}  // namespace program

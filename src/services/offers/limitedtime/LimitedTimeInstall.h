#pragma once
// The limited-time deal and the limited-time sale: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::limitedtime {

void InstallLimitedTimeForRun(engine::Engine& engine);

}  // namespace offers::limitedtime

#pragma once
// The pitch offers of the city map and the pack prediction: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::pitch {

void InstallPitchForRun(engine::Engine& engine);

}  // namespace offers::pitch

#pragma once
// The seasonal offers and the store's offer stack: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::seasonal {

void InstallSeasonalForRun(engine::Engine& engine);

}  // namespace offers::seasonal

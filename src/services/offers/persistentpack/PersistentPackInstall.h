#pragma once
// The persistent starter pack: its system, the offer-stack tiles and their purchase: the run's objects, made once at
// the program's start.

namespace engine {
class Engine;
}

namespace offers::persistentpack {

void InstallPersistentPackForRun(engine::Engine& engine);

}  // namespace offers::persistentpack

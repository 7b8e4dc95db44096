#pragma once
// The starter-pack art bundle and popups: the bundle states, the popup handler and its place in the popup queue: the
// run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::starterpack {

void InstallStarterPackPopupsForRun(engine::Engine& engine);

}  // namespace offers::starterpack

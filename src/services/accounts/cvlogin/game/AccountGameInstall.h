#pragma once
// The game's side of the account module: its two ports, the reward record and the trail effect: the run's objects, made
// once at the program's start.

namespace engine {
class Engine;
}

namespace accounts::cvlogin::game {

void InstallForRun(engine::Engine& engine);

}  // namespace accounts::cvlogin::game

#pragma once
// The game's side of the account module: its two ports (the game data
// wrapper and the reward record's progression manager) and the trail
// effect: the run's objects, made once at the program's start.

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace Corvane::Games::CvLogin {
class CVProgressionManager;
}

namespace accounts::cvlogin::game {

void InstallForRun(engine::Engine& engine);

// Registers the run's two ports in the in-house registry (again after a
// reset of the registry; the same objects each time).
void RegisterPorts();
// The run's progression manager (made on first use).
std::shared_ptr<Corvane::Games::CvLogin::CVProgressionManager> ProgressionManager();

// The reward record as the cloud snapshot carries it, read through the
// registered port: nothing while no port is registered.
std::optional<std::string> ProgressionRecordForCloud();
// A record restored from the cloud snapshot, written through the port (which
// stores it and asks for a cloud save). A text that is not the record is
// logged and changes nothing.
void RestoreProgressionRecordFromCloud(const std::string& json);

}  // namespace accounts::cvlogin::game

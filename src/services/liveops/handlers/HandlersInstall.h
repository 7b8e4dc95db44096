#pragma once
// Puts the live-ops handlers of this folder in the game's registry for the run,
// in place of their stand-ins, and the tap-mechanics handler in as
// contracts::TapMechanics. Each is a ready object, so the registry's later
// mapping of the stand-ins (DataDependencies::Initialize, when the session
// service wakes) leaves it in use; each reads its cached text when made.

namespace engine {
class Engine;
}

namespace liveops::handlers {

void InstallHandlersForRun(engine::Engine& engine);

}  // namespace liveops::handlers

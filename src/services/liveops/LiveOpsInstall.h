#pragma once
// The live-ops feature's module: puts the one LiveOpsConfig in as
// contracts::RemoteConfig for the whole run, with the other live-ops objects,
// before the first scene.

namespace engine {
class Engine;
}

namespace liveops {

void InstallLiveOpsForRun(engine::Engine& engine);

}  // namespace liveops

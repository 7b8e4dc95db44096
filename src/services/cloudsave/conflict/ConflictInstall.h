#pragma once
// The conflict folder's part of the run: the multi-device check in place of
// the registry's stand-in, the native message receiver, and the conflict
// choice waiting for a scene with a screen host.

namespace engine {
class Engine;
}

namespace cloudsave {

void InstallConflictForRun(engine::Engine& engine);

}  // namespace cloudsave

#pragma once
// The in-level mini store (MiniStoreScript) and its live-ops packs.

namespace engine {
class Engine;
}

namespace store::ministore {

bool MiniStoreExists();
bool IsMiniStoreShown();
void DisableMiniStore(bool playSound);
bool IsMiniStoreEnabled();
void DisplayMiniStore();

void InstallForRun(engine::Engine& engine);

}  // namespace store::ministore

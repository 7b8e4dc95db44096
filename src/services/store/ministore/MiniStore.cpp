#include "services/store/ministore/MiniStore.h"

namespace store::ministore {

bool MiniStoreExists() { return false; }
bool IsMiniStoreShown() { return false; }
void DisableMiniStore(bool /*playSound*/) {}
bool IsMiniStoreEnabled() { return false; }
void DisplayMiniStore() {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::ministore

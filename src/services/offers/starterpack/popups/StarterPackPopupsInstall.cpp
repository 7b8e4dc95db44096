#include "services/offers/starterpack/popups/StarterPackPopupsInstall.h"

#include "engine/core/Engine.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

namespace offers::starterpack {

void InstallStarterPackPopupsForRun(engine::Engine& engine) {
  (void)engine;
  // Built on its first use (the offer manager's first check).
  StarterPack_BundleHandler::Register();
  StarterPackPopupHandler::ResetForTests();
}

}  // namespace offers::starterpack

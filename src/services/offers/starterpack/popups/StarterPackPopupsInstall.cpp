#include "services/offers/starterpack/popups/StarterPackPopupsInstall.h"

#include "engine/core/Engine.h"

namespace offers::starterpack {

void InstallStarterPackPopupsForRun(engine::Engine& engine) { (void)engine; }

}  // namespace offers::starterpack

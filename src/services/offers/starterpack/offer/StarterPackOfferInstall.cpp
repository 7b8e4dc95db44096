#include "services/offers/starterpack/offer/StarterPackOfferInstall.h"

#include "engine/core/Engine.h"

namespace offers::starterpack {

void InstallStarterPackOfferForRun(engine::Engine& engine) { (void)engine; }

}  // namespace offers::starterpack

#include "services/offers/starterpack/offer/StarterPackOfferInstall.h"

#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackPurchase.h"

namespace offers::starterpack {

void InstallStarterPackOfferForRun(engine::Engine& engine) {
  (void)engine;
  // The record's handler takes over the registry's stand-in, so the remote
  // configuration and the connection checker's re-read reach the offers.
  ::DependencyResolver::Register<::StarterPackFirebaseDataHandler, StarterPackFirebaseDataHandler>();
  JoinThePurchaseChain();
}

}  // namespace offers::starterpack

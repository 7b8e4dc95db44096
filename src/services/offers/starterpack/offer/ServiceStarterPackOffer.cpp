// The remote starter-pack offers (starterpack/offer/): the Offers contract's members this family answers.
#include "core/registry/DependencyResolver.h"
#include "services/offers/OffersService.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/offer/StarterPackPurchase.h"

namespace offers {

using starterpack::StarterPackOfferHandler;

// The manager is made on first use, so it is always there to ask.
bool OffersService::HasStarterPackOfferHandler() { return StarterPackOfferHandler::Instance() != nullptr; }
void OffersService::ProcessStarterPackData() { StarterPackOfferHandler::Instance()->ProcessData(); }
bool OffersService::IsStarterPackActive() { return StarterPackOfferHandler::Instance()->isStarterPackActive(); }
bool OffersService::HasOfferCycles() { return StarterPackOfferHandler::Instance()->HasOfferCycles(); }
// The pitch's leave to show the starter pack (PitchSystem.canShowStarterPack),
// kept for the run beside the offers.
void OffersService::set_canShowStarterPack(bool value) { StarterPackOfferHandler::canShowStarterPack = value; }
// The receiver, the bundle's handler and the record's handler are registered
// when the offers are installed; the session's call finds them in place.
void OffersService::InitializeStarterPackDependencies() {
  ::DependencyResolver::Register<::StarterPackFirebaseDataHandler, starterpack::StarterPackFirebaseDataHandler>();
  starterpack::JoinThePurchaseChain();
}

}  // namespace offers

// The remote starter-pack offers (starterpack/offer/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"

namespace offers {

bool OffersService::HasStarterPackOfferHandler() { return contracts::Offers::HasStarterPackOfferHandler(); }
void OffersService::ProcessStarterPackData() { contracts::Offers::ProcessStarterPackData(); }
bool OffersService::IsStarterPackActive() { return contracts::Offers::IsStarterPackActive(); }
bool OffersService::HasOfferCycles() { return contracts::Offers::HasOfferCycles(); }
void OffersService::set_canShowStarterPack(bool value) { contracts::Offers::set_canShowStarterPack(value); }
void OffersService::InitializeStarterPackDependencies() { contracts::Offers::InitializeStarterPackDependencies(); }

}  // namespace offers

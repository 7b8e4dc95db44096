// The limited-time deal and sale (limitedtime/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"

namespace offers {

bool OffersService::LTDHasFirebaseData() { return contracts::Offers::LTDHasFirebaseData(); }
bool OffersService::IsLTDOfferActive() { return contracts::Offers::IsLTDOfferActive(); }
void OffersService::OpenLTDOfferPopup() { contracts::Offers::OpenLTDOfferPopup(); }
bool OffersService::IsLTDPopupShown() { return contracts::Offers::IsLTDPopupShown(); }
void OffersService::DisableLTDPopup() { contracts::Offers::DisableLTDPopup(); }
void OffersService::InitializeLTDDependencies() { contracts::Offers::InitializeLTDDependencies(); }
void OffersService::ProcessLTDData() { contracts::Offers::ProcessLTDData(); }

}  // namespace offers

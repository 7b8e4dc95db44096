// The starter-pack popups and their queue (starterpack/popups/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"

namespace offers {

void OffersService::OnInternetConnectionRestored() { contracts::Offers::OnInternetConnectionRestored(); }
void OffersService::RefreshAllWatchAdSlots() { contracts::Offers::RefreshAllWatchAdSlots(); }
bool OffersService::HasEventOfferIcons() { return contracts::Offers::HasEventOfferIcons(); }
void OffersService::TryShowOfferPopupAfterLevelResult() { contracts::Offers::TryShowOfferPopupAfterLevelResult(); }
std::vector<PopUp*> OffersService::GetPopUpsForAutoPopup() { return contracts::Offers::GetPopUpsForAutoPopup(); }
bool OffersService::HasEligibleOffersForGameStart() { return contracts::Offers::HasEligibleOffersForGameStart(); }
bool OffersService::IsPopUpEligibleForGameStart(PopUp* popUp) { return contracts::Offers::IsPopUpEligibleForGameStart(popUp); }
bool OffersService::StarterPackOnBack() { return contracts::Offers::StarterPackOnBack(); }
bool OffersService::IsStarterPackExpired() { return contracts::Offers::IsStarterPackExpired(); }
bool OffersService::HasStarterPackPopupHandler() { return contracts::Offers::HasStarterPackPopupHandler(); }
void OffersService::MarkPendingShowOfferOnCitySelectionEnter() { contracts::Offers::MarkPendingShowOfferOnCitySelectionEnter(); }

}  // namespace offers

// The rolling offers: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

std::vector<PopUp*> OffersService::GetRollingOffersPopUpForAutoPopup() {
  return contracts::Offers::GetRollingOffersPopUpForAutoPopup();
}
void OffersService::ShowRollingOffersPopup(contracts::RollingOffersPopup popup) {
  contracts::Offers::ShowRollingOffersPopup(popup);
}
void OffersService::MarkAutoPopupShownOnEventStart() { contracts::Offers::MarkAutoPopupShownOnEventStart(); }
void OffersService::ResetRollingOffersProgressionData() { contracts::Offers::ResetRollingOffersProgressionData(); }
void OffersService::StartRollingOffersProcess() { contracts::Offers::StartRollingOffersProcess(); }
bool OffersService::RollingOffersOnBack() { return contracts::Offers::RollingOffersOnBack(); }
void OffersService::InitializeRollingOffersDependencies() { contracts::Offers::InitializeRollingOffersDependencies(); }
void OffersService::CheckForRollingOfferEventRunning() { contracts::Offers::CheckForRollingOfferEventRunning(); }
std::optional<std::string> OffersService::RollingOffersProgressData() {
  return contracts::Offers::RollingOffersProgressData();
}
void OffersService::set_RollingOffersProgressData(const std::string& json) {
  contracts::Offers::set_RollingOffersProgressData(json);
}

}  // namespace offers

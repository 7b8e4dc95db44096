// The seasonal offers and the store's offer stack: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

std::optional<std::vector<contracts::IAPElementData>> OffersService::elementDataList() {
  return contracts::Offers::elementDataList();
}
int OffersService::OfferBuyCount() { return contracts::Offers::OfferBuyCount(); }
bool OffersService::IsTriggerConditionReachedForThanksGivingEvent() {
  return contracts::Offers::IsTriggerConditionReachedForThanksGivingEvent();
}
bool OffersService::IsTriggerConditionReachedForCyberMondayEvent() {
  return contracts::Offers::IsTriggerConditionReachedForCyberMondayEvent();
}
void OffersService::DisplayThanksGivingPopUp() { contracts::Offers::DisplayThanksGivingPopUp(); }
void OffersService::ShowHolidayOffersAutomatically() { contracts::Offers::ShowHolidayOffersAutomatically(); }
bool OffersService::IsThanksgivingPopUpAutoShownOnce() { return contracts::Offers::IsThanksgivingPopUpAutoShownOnce(); }
void OffersService::DisplayCyberMondayPopUp() { contracts::Offers::DisplayCyberMondayPopUp(); }
bool OffersService::IsThanksGivingPopUpShown() { return contracts::Offers::IsThanksGivingPopUpShown(); }
void OffersService::DisableThanksGivingPopUp() { contracts::Offers::DisableThanksGivingPopUp(); }
bool OffersService::IsCyberMondayPopUpShown() { return contracts::Offers::IsCyberMondayPopUpShown(); }
void OffersService::DisableCyberMondayPopUp() { contracts::Offers::DisableCyberMondayPopUp(); }
bool OffersService::IsThanksGivingEventOverPopUpShown() {
  return contracts::Offers::IsThanksGivingEventOverPopUpShown();
}
int OffersService::GetChristmasOfferDay() { return contracts::Offers::GetChristmasOfferDay(); }
void OffersService::DisplayChristmasOfferPopUp() { contracts::Offers::DisplayChristmasOfferPopUp(); }
int OffersService::GetChineseNewYearOfferDay() { return contracts::Offers::GetChineseNewYearOfferDay(); }
void OffersService::DisplayChineseOfferPopUp() { contracts::Offers::DisplayChineseOfferPopUp(); }
std::optional<std::string> OffersService::startDateChineseEvent() { return contracts::Offers::startDateChineseEvent(); }

}  // namespace offers

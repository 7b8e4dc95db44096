// The pitch offers and pack prediction (pitch/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"

namespace offers {

bool OffersService::CanShowCityUnlockedPitch() { return contracts::Offers::CanShowCityUnlockedPitch(); }
bool OffersService::LockedCityTappedNotEnoughCurrency() { return contracts::Offers::LockedCityTappedNotEnoughCurrency(); }
void OffersService::set_LockedCityTappedNotEnoughCurrency(bool value) { contracts::Offers::set_LockedCityTappedNotEnoughCurrency(value); }
void OffersService::LocalizeBestOfferText() { contracts::Offers::LocalizeBestOfferText(); }
void OffersService::CheckOfferPackTriggerCondition() { contracts::Offers::CheckOfferPackTriggerCondition(); }
void OffersService::ClearPitchSwitches() { contracts::Offers::ClearPitchSwitches(); }
bool OffersService::IsPitchPopupShown() { return contracts::Offers::IsPitchPopupShown(); }
bool OffersService::isOfferTimerEnded() { return contracts::Offers::isOfferTimerEnded(); }
bool OffersService::IsStarterPackTimerEnded() { return contracts::Offers::IsStarterPackTimerEnded(); }
bool OffersService::IsOfferAvailable() { return contracts::Offers::IsOfferAvailable(); }
bool OffersService::IsStarterPackShown() { return contracts::Offers::IsStarterPackShown(); }
bool OffersService::IsPurchasedHigherThanStarterPack() { return contracts::Offers::IsPurchasedHigherThanStarterPack(); }
int OffersService::PurchasedIAP_ID() { return contracts::Offers::PurchasedIAP_ID(); }
bool OffersService::IsPurchasedStarterPack() { return contracts::Offers::IsPurchasedStarterPack(); }
std::optional<std::string> OffersService::CityIDStr() { return contracts::Offers::CityIDStr(); }
bool OffersService::IsStarterPackTimerStarted() { return contracts::Offers::IsStarterPackTimerStarted(); }
void OffersService::set_IsStarterPackTimerEnded(bool value) { contracts::Offers::set_IsStarterPackTimerEnded(value); }
void OffersService::set_IsStarterPackShown(bool value) { contracts::Offers::set_IsStarterPackShown(value); }
void OffersService::set_IsPurchasedHigherThanStarterPack(bool value) { contracts::Offers::set_IsPurchasedHigherThanStarterPack(value); }
void OffersService::set_PurchasedIAP_ID(int value) { contracts::Offers::set_PurchasedIAP_ID(value); }
void OffersService::set_IsPurchasedStarterPack(bool value) { contracts::Offers::set_IsPurchasedStarterPack(value); }
void OffersService::set_CityIDStr(const std::optional<std::string>& value) { contracts::Offers::set_CityIDStr(value); }
void OffersService::set_IsStarterPackTimerStarted(bool value) { contracts::Offers::set_IsStarterPackTimerStarted(value); }
void OffersService::StartPitchTimer() { contracts::Offers::StartPitchTimer(); }
void OffersService::SetOfferBadgeText(const std::string& text) { contracts::Offers::SetOfferBadgeText(text); }

}  // namespace offers

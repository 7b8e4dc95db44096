// The pitch offers and pack prediction (pitch/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"
#include "services/offers/pitch/PitchSystem.h"

namespace offers {

using pitch::PitchSystem;

bool OffersService::CanShowCityUnlockedPitch() { return PitchSystem::CanShowCityUnlockedPitch(); }
bool OffersService::LockedCityTappedNotEnoughCurrency() { return PitchSystem::LockedCityTappedNotEnoughCurrency(); }
void OffersService::set_LockedCityTappedNotEnoughCurrency(bool value) {
  PitchSystem::set_LockedCityTappedNotEnoughCurrency(value);
}
// Makes no system just for this: without one there is no text to fill, and EnsureView localizes it
// when the views are built.
void OffersService::LocalizeBestOfferText() {
  if (PitchSystem* p = PitchSystem::existing()) p->LocalizeBestOfferText();
}
// Goes through instance(), so the first check also makes the system, even if no offer opens.
void OffersService::CheckOfferPackTriggerCondition() { PitchSystem::instance().CheckOfferPackTriggerCondition(); }
// With the ended and shown flags cleared, the starter pack can open by itself once more.
// IsOfferAvailable and the saved start time are left alone, and an offer still marked open keeps a
// new one from being triggered.
void OffersService::ClearPitchSwitches() {
  set_canShowStarterPack(false);
  PitchSystem::set_CanShowCityUnlockedPitch(false);
  PitchSystem::set_IsStarterPackTimerEnded(false);
  PitchSystem::set_IsStarterPackShown(false);
}
// A mere question does not create the system; if none was made, no popup can be showing.
bool OffersService::IsPitchPopupShown() {
  const PitchSystem* p = PitchSystem::existing();
  return p && p->IsPitchPopupShown();
}
// Belongs to the run and is not saved, unlike the flags answered below; it is static, so it needs
// no instance.
bool OffersService::isOfferTimerEnded() { return PitchSystem::isOfferTimerEnded; }
bool OffersService::IsStarterPackTimerEnded() { return PitchSystem::IsStarterPackTimerEnded(); }
bool OffersService::IsOfferAvailable() { return PitchSystem::IsOfferAvailable(); }
bool OffersService::IsStarterPackShown() { return PitchSystem::IsStarterPackShown(); }
bool OffersService::IsPurchasedHigherThanStarterPack() { return PitchSystem::IsPurchasedHigherThanStarterPack(); }
int OffersService::PurchasedIAP_ID() { return PitchSystem::PurchasedIAP_ID(); }
bool OffersService::IsPurchasedStarterPack() { return PitchSystem::IsPurchasedStarterPack(); }
std::optional<std::string> OffersService::CityIDStr() {
  // Tells an id that was never saved from one saved as empty text, so a copy written back through
  // set_CityIDStr keeps that difference.
  if (!PitchSystem::HasCityIDStr()) return std::nullopt;
  return PitchSystem::CityIDStr();
}
bool OffersService::IsStarterPackTimerStarted() { return PitchSystem::IsStarterPackTimerStarted(); }
void OffersService::set_IsStarterPackTimerEnded(bool value) { PitchSystem::set_IsStarterPackTimerEnded(value); }
void OffersService::set_IsStarterPackShown(bool value) { PitchSystem::set_IsStarterPackShown(value); }
void OffersService::set_IsPurchasedHigherThanStarterPack(bool value) {
  PitchSystem::set_IsPurchasedHigherThanStarterPack(value);
}
void OffersService::set_PurchasedIAP_ID(int value) { PitchSystem::set_PurchasedIAP_ID(value); }
void OffersService::set_IsPurchasedStarterPack(bool value) { PitchSystem::set_IsPurchasedStarterPack(value); }
// A copy without the street id leaves none saved.
void OffersService::set_CityIDStr(const std::optional<std::string>& value) {
  if (value)
    PitchSystem::set_CityIDStr(*value);
  else
    PitchSystem::ClearCityIDStr();
}
void OffersService::set_IsStarterPackTimerStarted(bool value) { PitchSystem::set_IsStarterPackTimerStarted(value); }
// The countdown is a coroutine of the system's component, so the object has to exist before it can
// start.
void OffersService::StartPitchTimer() { PitchSystem::instance().StartPitchTimer(); }
// Can make the system and build its views, because the badge is one of them.
void OffersService::SetOfferBadgeText(const std::string& text) { PitchSystem::instance().SetOfferBadgeText(text); }

}  // namespace offers

// The party bus's converter: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

void OffersService::set_partyBusCapEnabled(bool enabled) { contracts::Offers::set_partyBusCapEnabled(enabled); }
void OffersService::set_capLimit(int limit) { contracts::Offers::set_capLimit(limit); }
int OffersService::coinsOffered() { return contracts::Offers::coinsOffered(); }
int OffersService::gemsOffered() { return contracts::Offers::gemsOffered(); }
void OffersService::OnEnableCustom() { contracts::Offers::OnEnableCustom(); }
void OffersService::CancelCheckAdsBtnStatus() { contracts::Offers::CancelCheckAdsBtnStatus(); }
engine::GameObject* OffersService::converterErrorPopUp() { return contracts::Offers::converterErrorPopUp(); }
bool OffersService::IsCoolDownPeriodOn() { return contracts::Offers::IsCoolDownPeriodOn(); }
engine::GameObject* OffersService::cityMapTimerObj() { return contracts::Offers::cityMapTimerObj(); }
bool OffersService::isConverterTimerRunning() { return contracts::Offers::isConverterTimerRunning(); }
engine::Routine OffersService::RunConverterTimer() { return contracts::Offers::RunConverterTimer(); }
std::optional<std::int64_t> OffersService::ConverterTimerStaredTime() {
  return contracts::Offers::ConverterTimerStaredTime();
}
std::optional<std::int64_t> OffersService::ConverterTimerEndTime() {
  return contracts::Offers::ConverterTimerEndTime();
}
void OffersService::set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks) {
  contracts::Offers::set_ConverterTimerStaredTime(ticks);
}
void OffersService::set_ConverterTimerEndTime(std::optional<std::int64_t> ticks) {
  contracts::Offers::set_ConverterTimerEndTime(ticks);
}
bool OffersService::CanClaimConvertedReward() { return contracts::Offers::CanClaimConvertedReward(); }
void OffersService::set_CanClaimConvertedReward(bool value) { contracts::Offers::set_CanClaimConvertedReward(value); }
bool OffersService::SeenBanner() { return contracts::Offers::SeenBanner(); }
void OffersService::set_SeenBanner(bool value) { contracts::Offers::set_SeenBanner(value); }
bool OffersService::ConverterOwesVariantReward() { return contracts::Offers::ConverterOwesVariantReward(); }
void OffersService::SettleVariantReward() { contracts::Offers::SettleVariantReward(); }

}  // namespace offers

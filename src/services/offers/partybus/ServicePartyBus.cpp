// The party bus's converter: the Offers contract's members this family answers.
// The saved state answers with or without the converter component.
#include <utility>

#include "services/offers/OffersService.h"
#include "services/offers/partybus/CoinToGemConverter.h"

namespace offers {

using partybus::CoinToGemConverter;
using partybus::PartyBusState;

// The cap switch and the limit are static members of CoinToGemConverter, so both setters work
// while no converter component exists. InstallPartyBusForRun puts them back to their defaults when
// a run starts.
void OffersService::set_partyBusCapEnabled(bool enabled) { CoinToGemConverter::partyBusCapEnabled = enabled; }
void OffersService::set_capLimit(int limit) { CoinToGemConverter::capLimit = limit; }
// Gives 0 when no converter component exists, so a caller can't tell a missing converter from one
// that offers nothing.
int OffersService::coinsOffered() {
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  return bus ? bus->coinsOffered : 0;
}
int OffersService::gemsOffered() {
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  return bus ? bus->gemsOffered : 0;
}
// Without a converter the call does nothing and reports nothing; CancelCheckAdsBtnStatus keeps the
// same rule.
void OffersService::OnEnableCustom() {
  if (CoinToGemConverter* bus = CoinToGemConverter::instance()) bus->OnEnableCustom();
}
void OffersService::CancelCheckAdsBtnStatus() {
  if (CoinToGemConverter* bus = CoinToGemConverter::instance()) bus->CancelCheckAdsBtnStatus();
}
// Null also stands for a missing converter, so callers must test the pointer before they use it.
engine::GameObject* OffersService::converterErrorPopUp() {
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  return bus ? bus->errorPopUp.get() : nullptr;
}
bool OffersService::IsCoolDownPeriodOn() { return PartyBusState::IsCoolDownPeriodOn(); }
engine::GameObject* OffersService::cityMapTimerObj() {
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  return bus ? bus->cityMapTimerObj.get() : nullptr;
}
// A missing component counts as a timer that isn't running, whatever start and end times the saved
// state holds.
bool OffersService::isConverterTimerRunning() {
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  return bus && bus->isTimerRunning;
}
engine::Routine OffersService::RunConverterTimer() { return partybus::RunConverterTimer(); }
// Goes to PartyBusState and not to the component, so the saved times can be read and written with
// no converter in the scene. An empty optional is passed through as it is, and the caller has to
// handle it.
std::optional<std::int64_t> OffersService::ConverterTimerStaredTime() {
  return PartyBusState::ConverterTimerStaredTime();
}
std::optional<std::int64_t> OffersService::ConverterTimerEndTime() { return PartyBusState::ConverterTimerEndTime(); }
void OffersService::set_ConverterTimerStaredTime(std::optional<std::int64_t> ticks) {
  PartyBusState::set_ConverterTimerStaredTime(ticks);
}
void OffersService::set_ConverterTimerEndTime(std::optional<std::int64_t> ticks) {
  PartyBusState::set_ConverterTimerEndTime(ticks);
}
bool OffersService::CanClaimConvertedReward() { return PartyBusState::CanClaimConvertedReward(); }
void OffersService::set_CanClaimConvertedReward(bool value) { PartyBusState::set_CanClaimConvertedReward(value); }
bool OffersService::SeenBanner() { return PartyBusState::SeenBanner(); }
void OffersService::set_SeenBanner(bool value) { PartyBusState::set_SeenBanner(value); }
bool OffersService::ConverterOwesVariantReward() { return PartyBusState::OwesVariantReward(); }
void OffersService::SettleVariantReward() { PartyBusState::SettleVariantReward(); }

}  // namespace offers

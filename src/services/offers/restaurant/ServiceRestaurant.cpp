// The restaurant-unlock offer: the Offers contract's members this family answers.
#include <algorithm>
#include <optional>
#include <vector>

#include "services/offers/OffersService.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"

namespace offers {

using restaurant::ResturantUnlockOffer;
using restaurant::ResturantUnlockOfferScript;

int OffersService::CityIDForResturantOffer() { return ResturantUnlockOffer::CityIDForResturantOffer(); }
// Without a component the two static steps still run, so the saved state is cleared even when the
// scene has no offer object to hide.
void OffersService::RunRestaurantOfferStartUp() {
  if (ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance()) {
    script->StartUp();
  } else {
    ResturantUnlockOffer::DisableResturantOffer();
    ResturantUnlockOffer::CheckRestUnlockCondition();
  }
}
void OffersService::CheckRestUnlockCondition() { ResturantUnlockOffer::CheckRestUnlockCondition(); }
// Edits the run's list in place, in memory; this call writes no saved key.
void OffersService::ClearOfferShownForCities() {
  std::vector<bool>& flags = ResturantUnlockOffer::isResturantOfferShownForCity();
  std::fill(flags.begin(), flags.end(), false);
}
// Hands out a copy that always holds a value, so changing it does not affect the run's flags.
std::optional<std::vector<bool>> OffersService::isResturantOfferShownForCity() {
  return ResturantUnlockOffer::isResturantOfferShownForCity();
}
void OffersService::set_isResturantOfferShownForCity(const std::vector<bool>& shown) {
  // A restored list replaces the flags; its entries are also the saved keys.
  // Entries past the 24 streets are dropped, missing ones read false.
  std::vector<bool>& flags = ResturantUnlockOffer::isResturantOfferShownForCity();
  flags.assign(restaurant::kOfferStreetCount, false);
  // A list of 3 entries leaves streets 3 to 23 false, and a list of 30 loses its last 6.
  for (size_t i = 0; i < shown.size() && i < flags.size(); ++i) flags[i] = shown[i];
  // Every street is written, not just the restored ones, so an old true key cannot survive a
  // shorter list.
  for (int i = 0; i < restaurant::kOfferStreetCount; ++i) ResturantUnlockOffer::SaveFlag(i);
}
bool OffersService::IsRestaurantOfferPopupShown() {
  ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance();
  return script && script->IsPopUpShown();
}
// Closing goes through the component and plays its tap sound even if the popup is not showing.
void OffersService::CloseRestaurantOfferPopup() {
  if (ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance()) script->ClosePOPup();
}

}  // namespace offers

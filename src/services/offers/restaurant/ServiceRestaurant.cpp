// The restaurant-unlock offer: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

int OffersService::CityIDForResturantOffer() { return contracts::Offers::CityIDForResturantOffer(); }
void OffersService::RunRestaurantOfferStartUp() { contracts::Offers::RunRestaurantOfferStartUp(); }
void OffersService::CheckRestUnlockCondition() { contracts::Offers::CheckRestUnlockCondition(); }
void OffersService::ClearOfferShownForCities() { contracts::Offers::ClearOfferShownForCities(); }
std::optional<std::vector<bool>> OffersService::isResturantOfferShownForCity() {
  return contracts::Offers::isResturantOfferShownForCity();
}
void OffersService::set_isResturantOfferShownForCity(const std::vector<bool>& shown) {
  contracts::Offers::set_isResturantOfferShownForCity(shown);
}
bool OffersService::IsRestaurantOfferPopupShown() { return contracts::Offers::IsRestaurantOfferPopupShown(); }
void OffersService::CloseRestaurantOfferPopup() { contracts::Offers::CloseRestaurantOfferPopup(); }

}  // namespace offers

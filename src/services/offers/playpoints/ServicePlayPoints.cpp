// The Play Points announcement's saved products: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"
#include "services/store/playpoints/GooglePlayPoints.h"

namespace offers {

std::optional<std::string> OffersService::GooglePlayPointsSkuData() {
  return store::playpoints::GooglePlayPointsUiManager::SKUDataJson();
}
void OffersService::set_GooglePlayPointsSkuData(const std::string& json) {
  store::playpoints::GooglePlayPointsUiManager::RestoreSKUData(json);
}

}  // namespace offers

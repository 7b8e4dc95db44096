// The Play Points announcement's saved products: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

std::optional<std::string> OffersService::GooglePlayPointsSkuData() {
  return contracts::Offers::GooglePlayPointsSkuData();
}
void OffersService::set_GooglePlayPointsSkuData(const std::string& json) {
  contracts::Offers::set_GooglePlayPointsSkuData(json);
}

}  // namespace offers

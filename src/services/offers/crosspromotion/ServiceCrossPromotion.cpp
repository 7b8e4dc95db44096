// The cross-promotion: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"

namespace offers {

bool OffersService::PromotionIsDownloaded() { return contracts::Offers::PromotionIsDownloaded(); }
void OffersService::set_PromotionIsDownloaded(bool value) { contracts::Offers::set_PromotionIsDownloaded(value); }
std::optional<contracts::Offers::CrossPromotionRecord> OffersService::crossPromotion() {
  return contracts::Offers::crossPromotion();
}
void OffersService::set_PromotionStartDate(const std::string& date) { contracts::Offers::set_PromotionStartDate(date); }
void OffersService::set_SwkPromotionStartDate(const std::string& date) {
  contracts::Offers::set_SwkPromotionStartDate(date);
}
engine::GameObject* OffersService::promotionStaticPopUp() { return contracts::Offers::promotionStaticPopUp(); }
std::optional<std::string> OffersService::CrossPromotionProgressData() {
  return contracts::Offers::CrossPromotionProgressData();
}
void OffersService::set_CrossPromotionProgressData(const std::string& json) {
  contracts::Offers::set_CrossPromotionProgressData(json);
}

}  // namespace offers

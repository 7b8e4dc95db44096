// The persistent starter pack (persistentpack/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"

namespace offers {

void OffersService::CheckPersistentOfferTrigger(float delay) { contracts::Offers::CheckPersistentOfferTrigger(delay); }
void OffersService::set_shouldShowDailySurfacingPopup(bool value) { contracts::Offers::set_shouldShowDailySurfacingPopup(value); }
void OffersService::set_checkAfterSixthLevel(bool value) { contracts::Offers::set_checkAfterSixthLevel(value); }
int OffersService::TotalLevelsPlayed() { return contracts::Offers::TotalLevelsPlayed(); }
void OffersService::set_TotalLevelsPlayed(int value) { contracts::Offers::set_TotalLevelsPlayed(value); }
void OffersService::set_LastLostLevel(int value) { contracts::Offers::set_LastLostLevel(value); }
bool OffersService::IsLevelLostTwoTimes() { return contracts::Offers::IsLevelLostTwoTimes(); }
void OffersService::set_IsLevelLostTwoTimes(bool value) { contracts::Offers::set_IsLevelLostTwoTimes(value); }
void OffersService::LocalizeBestDealOfferLabel() { contracts::Offers::LocalizeBestDealOfferLabel(); }
contracts::PersistentStarterPackValues OffersService::savedValues() { return contracts::Offers::savedValues(); }
void OffersService::set_savedValues(const contracts::PersistentStarterPackValues& values) { contracts::Offers::set_savedValues(values); }

}  // namespace offers

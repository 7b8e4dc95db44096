// The persistent starter pack (persistentpack/): the Offers contract's members this family answers.
#include "services/offers/OffersService.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"

namespace offers {

namespace {
// Looked up again on each call and never kept, because it can be null; the forwarders below test
// it before use.
persistentpack::PersistentStarterPackSystem* Sale() { return persistentpack::PersistentStarterPackSystem::Instance(); }
}  // namespace

// Without a sale the call is dropped and the caller gets no sign of it; the setters below behave
// the same way.
void OffersService::CheckPersistentOfferTrigger(float delay) {
  if (auto* s = Sale()) s->CheckPersistentOfferTrigger(delay);
}
void OffersService::set_shouldShowDailySurfacingPopup(bool value) {
  if (auto* s = Sale()) s->shouldShowDailySurfacingPopup = value;
}
void OffersService::set_checkAfterSixthLevel(bool value) {
  if (auto* s = Sale()) s->checkAfterSixthLevel = value;
}
// Without a sale the answer is the contract's own. The qualified name matters: a plain
// TotalLevelsPlayed() here would call this method again without end.
int OffersService::TotalLevelsPlayed() {
  auto* s = Sale();
  return s ? s->TotalLevelsPlayed() : contracts::Offers::TotalLevelsPlayed();
}
void OffersService::set_TotalLevelsPlayed(int value) {
  if (auto* s = Sale()) s->set_TotalLevelsPlayed(value);
}
void OffersService::set_LastLostLevel(int value) {
  if (auto* s = Sale()) s->set_LastLostLevel(value);
}
bool OffersService::IsLevelLostTwoTimes() {
  auto* s = Sale();
  return s ? s->IsLevelLostTwoTimes() : contracts::Offers::IsLevelLostTwoTimes();
}
void OffersService::set_IsLevelLostTwoTimes(bool value) {
  if (auto* s = Sale()) s->set_IsLevelLostTwoTimes(value);
}
void OffersService::LocalizeBestDealOfferLabel() {
  if (auto* s = Sale()) s->LocalizeBestDealOfferLabel();
}
// Returns a copy, so changing it alters nothing saved; a caller has to hand the changed values
// back through set_savedValues.
contracts::PersistentStarterPackValues OffersService::savedValues() {
  auto* s = Sale();
  return s ? s->savedValues() : contracts::Offers::savedValues();
}
void OffersService::set_savedValues(const contracts::PersistentStarterPackValues& values) {
  if (auto* s = Sale()) s->set_savedValues(values);
}

}  // namespace offers

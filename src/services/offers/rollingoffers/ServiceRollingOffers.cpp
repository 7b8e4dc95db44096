// The rolling offers: the Offers contract's members this family answers.
#include <utility>

#include "services/offers/OffersService.h"
#include "services/offers/rollingoffers/RollingOffersInstall.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"

namespace offers {

namespace {
// Fetched anew on each call and may be null, so every member below that uses it tests it first and
// does nothing without a manager.
rollingoffers::RollingOffersManager* Manager() { return rollingoffers::RollingOffersManager::Instance(); }
}  // namespace

// This and the other popup calls go straight to the static popup registry, so they need no manager
// check here.
std::vector<PopUp*> OffersService::GetRollingOffersPopUpForAutoPopup() {
  return rollingoffers::RollingOffersUIManager::GetPopUpForAutoPopup();
}
void OffersService::ShowRollingOffersPopup(contracts::RollingOffersPopup popup) {
  rollingoffers::RollingOffersUIManager::ShowPopup(popup);
}
void OffersService::MarkAutoPopupShownOnEventStart() {
  if (rollingoffers::RollingOffersManager* m = Manager()) m->MarkAutoPopupShownOnEventStart();
}
void OffersService::ResetRollingOffersProgressionData() {
  if (rollingoffers::RollingOffersManager* m = Manager()) m->ResetProgressionData();
}
void OffersService::StartRollingOffersProcess() {
  // Goes through the manager's event manager, so a call made before the manager exists is dropped,
  // not queued.
  if (rollingoffers::RollingOffersManager* m = Manager()) m->EventManager().StartProcess();
}
bool OffersService::RollingOffersOnBack() { return rollingoffers::RollingOffersUIManager::OnBack(); }
void OffersService::InitializeRollingOffersDependencies() { rollingoffers::InitializeRollingOffersDependencies(); }
void OffersService::CheckForRollingOfferEventRunning() {
  if (rollingoffers::RollingOffersManager* m = Manager()) m->CheckForRollingOfferEventRunning();
}
// An empty optional means there was no manager to ask; otherwise the text is whatever the
// progression handler returns, passed on unchanged.
std::optional<std::string> OffersService::RollingOffersProgressData() {
  rollingoffers::RollingOffersManager* m = Manager();
  if (!m) return std::nullopt;
  return m->ProgressionHandler().ProgressDataJson();
}
// The counterpart of the getter above. Without a manager the JSON is discarded, so the manager
// must exist before saved progress is restored.
void OffersService::set_RollingOffersProgressData(const std::string& json) {
  if (rollingoffers::RollingOffersManager* m = Manager()) m->ProgressionHandler().RestoreProgressData(json);
}

}  // namespace offers

// The starter-pack popups and their queue (starterpack/popups/): the Offers contract's members this family answers,
// each through the scene's popup handler when the scene has one.
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/offers/OffersService.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

namespace offers {

namespace {
using starterpack::StarterPackPopupHandler;
// Looked up anew on each call, so no pointer to a scene's handler is kept here after that scene is
// gone. Callers must expect null.
StarterPackPopupHandler* Popups() { return StarterPackPopupHandler::instance(); }

}  // namespace

void OffersService::OnInternetConnectionRestored() {
  if (StarterPackPopupHandler* popups = Popups()) popups->OnInternetConnectionRestored();
}
void OffersService::RefreshAllWatchAdSlots() {
  if (StarterPackPopupHandler* popups = Popups()) popups->RefreshAllWatchAdSlots();
}
// Without a handler there are no icons to show, so the answer is false.
bool OffersService::HasEventOfferIcons() {
  StarterPackPopupHandler* popups = Popups();
  return popups && popups->HasEventOfferIcons();
}
void OffersService::TryShowOfferPopupAfterLevelResult() {
  if (StarterPackPopupHandler* popups = Popups()) popups->TryShowOfferPopupAfterLevelResult();
}
std::vector<PopUp*> OffersService::GetPopUpsForAutoPopup() {
  StarterPackPopupHandler* popups = Popups();
  return popups ? popups->GetPopUpsForAutoPopup() : std::vector<PopUp*>{};
}
bool OffersService::HasEligibleOffersForGameStart() {
  StarterPackPopupHandler* popups = Popups();
  return popups && popups->HasEligibleOffersForGameStart();
}
// Answers true when the scene has no handler, unlike the other yes-or-no questions passed to it:
// with nobody to object, the popup is not held back.
bool OffersService::IsPopUpEligibleForGameStart(PopUp* popUp) {
  StarterPackPopupHandler* popups = Popups();
  return !popups || popups->IsPopUpEligibleForGameStart(popUp);
}
// False without a handler, meaning that no starter-pack popup dealt with the back press.
bool OffersService::StarterPackOnBack() {
  StarterPackPopupHandler* popups = Popups();
  return popups && popups->OnBack();
}
// Comes from the server configuration and not from the popup handler, so it does not depend on the
// scene having one.
bool OffersService::IsStarterPackExpired() { return liveops::sheets::ServerDataConfigHandler::IsStarterPackExpired(); }
bool OffersService::HasStarterPackPopupHandler() { return Popups() != nullptr; }
// The request is noted first, and then CheckBundle starts a load if the art is absent or outdated.
// In a scene without a handler neither step happens.
void OffersService::MarkPendingShowOfferOnCitySelectionEnter() {
  StarterPackPopupHandler* popups = Popups();
  if (!popups) return;
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  starterpack::StarterPack_BundleHandler::CheckBundle();
}

}  // namespace offers

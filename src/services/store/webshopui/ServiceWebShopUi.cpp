// The web shop's screens and art bundle: the Store contract's members they answer.
#include "services/store/StoreService.h"

namespace store {

void StoreService::PreLoadAutoPopup() { contracts::Store::PreLoadAutoPopup(); }
std::vector<PopUp*> StoreService::GetXsollaPopUpForAutoPopup() {
  return contracts::Store::GetXsollaPopUpForAutoPopup();
}
void StoreService::ShowXsollaPopup(contracts::XsollaPopup popup) { contracts::Store::ShowXsollaPopup(popup); }
void StoreService::CheckForXsollaBundle() { contracts::Store::CheckForXsollaBundle(); }
bool StoreService::WebShopOnBack() { return contracts::Store::WebShopOnBack(); }

}  // namespace store

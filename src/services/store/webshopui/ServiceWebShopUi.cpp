// The web shop's screens and art bundle: the Store contract's members they answer.
#include "services/store/StoreService.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaBundleHandler.h"
#include "services/store/webshopui/XsollaUIManager.h"

namespace store {

using webshopui::XsollaBundleHandler;
using webshopui::XsollaUIManager;

void StoreService::PreLoadAutoPopup() {
  if (XsollaUIManager* screens = XsollaUIManager::Instance()) screens->PreLoadAutoPopup();
}

std::vector<PopUp*> StoreService::GetXsollaPopUpForAutoPopup() {
  XsollaUIManager* screens = XsollaUIManager::Instance();
  return screens ? screens->GetPopUpForAutoPopup() : std::vector<PopUp*>{};
}

void StoreService::ShowXsollaPopup(contracts::XsollaPopup popup) {
  if (XsollaUIManager* screens = XsollaUIManager::Instance()) screens->ShowPopup(popup);
}

// Loads the art bundle while the feature is switched on and the bundle is
// outdated or not loaded; never with the feature off.
void StoreService::CheckForXsollaBundle() {
  if (!webshopui::WebShopGame().Record().enableFeature) return;
  std::shared_ptr<XsollaBundleHandler> bundle = XsollaBundleHandler::Resolve();
  if (!bundle || bundle->IsLoadingAssets()) return;
  if (bundle->IsVersionMismatch() || !bundle->IsBundleLoaded()) bundle->LoadEventBundle(true);
}

bool StoreService::WebShopOnBack() {
  XsollaUIManager* screens = XsollaUIManager::Instance();
  return screens && screens->OnBack();
}

}  // namespace store

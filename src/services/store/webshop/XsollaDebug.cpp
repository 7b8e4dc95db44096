#include "services/store/webshop/XsollaDebug.h"

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/system/Application.h"
#include "services/store/webshop/XsollaManager.h"

namespace store::webshop {

void XsollaDebug::RefreshProgress() {
  if (auto manager = XsollaManager::Resolve()) xsollaProgressData = manager->XsollaProgress().ProgressionData();
}

void XsollaDebug::ShowPopupRewardScreen() {
  contracts::Get<contracts::Store>().ShowXsollaPopup(contracts::XsollaPopup::RewardScreen);
}

void XsollaDebug::ResetData() {
  if (auto manager = XsollaManager::Resolve()) {
    manager->XsollaProgress().set_ProgressionData({});
    manager->XsollaProgress().SaveData(true);
  }
  RefreshProgress();
}

// The developer's requests go through the manager's own handlers, so they
// grant only what the back end lists, once, as the game does.
void XsollaDebug::InvokeGetPurchaseAPI() {
  if (auto manager = XsollaManager::Resolve()) manager->InvokeGetPurchaseAPI();
  RefreshProgress();
}

void XsollaDebug::InvokeRedeemPurchaseAPI() {
  if (auto manager = XsollaManager::Resolve()) manager->InvokeRedeemPurchaseAPI();
  RefreshProgress();
}

void XsollaDebug::GetFirebaseData() {
  ::Corvane::Xsolla::Model::XsollaFirebaseData copy = firebaseData;
  copy.ivKey.clear();
  copy.secretKey.clear();
  engine::GUIUtility::set_systemCopyBuffer(engine::ToJson(copy));
}

}  // namespace store::webshop

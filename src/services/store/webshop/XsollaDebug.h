#pragma once
// The web shop's developer component: buttons of the debug panel reach the
// run's order manager through it. It shows the last replies it read and the
// current order progress, never a cipher key.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/store/webshop/XsollaProgress.h"
#include "services/store/webshop/XsollaRecords.h"

namespace store::webshop {

class XsollaManager;

class XsollaDebug : public engine::Behaviour {
  TRV_COMPONENT(XsollaDebug, "Corvane.Xsolla.XsollaDebug")

 public:
  // A record set in the scene, for GetFirebaseData.
  ::Corvane::Xsolla::Model::XsollaFirebaseData firebaseData;
  // The current order progress, for display.
  ::Corvane::Xsolla::Model::XsollaProgressData xsollaProgressData;
  int id = 0;

  void Awake() override { RefreshProgress(); }

  // Shows the web shop's reward screen.
  void ShowPopupRewardScreen();
  // Replaces the order progress by an empty record, saved with the cloud copy.
  void ResetData();
  // The manager's own requests: the same checks, grant and redemption.
  void InvokeGetPurchaseAPI();
  void InvokeRedeemPurchaseAPI();
  // Copies `firebaseData` as JSON to the clipboard, with the key and vector
  // left empty.
  void GetFirebaseData();

 private:
  void RefreshProgress();
};

}  // namespace store::webshop

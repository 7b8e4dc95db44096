#pragma once
// The one object answering contracts::Store for the run. It owns no state of
// its own: each question goes to the part that keeps the answer, the older
// store controller (InAppPurchaseScript), the purchase facade (Purchaser) or
// the catalogue's services (IAPDependency). The store screens, the seasonal
// offers and the accounts extend this object; until then their members keep
// the contract's answers.

#include <optional>
#include <string>

#include "contracts/Store.h"

namespace engine {
class Engine;
}

namespace store {

class StoreService final : public contracts::Store {
 public:
  // The controller's members, in the contract's order.
  bool isInApp() override;
  bool isGoldHUDAnim() override;
  bool isCoinHUDAnim() override;
  void UpdateCoinsAndGoldAfterAnim() override;
  void set_operationTimeOutValue(int value) override;
  void SetTypeOfPayer() override;
  contracts::TypeOfPayer typeOfPayer() override;
  void set_typeOfPayer(contracts::TypeOfPayer type) override;
  std::optional<engine::Vector3> coinTargetPos() override;
  engine::GameObject* thanksGivingLoadingScreen() override;
  void set_isOperationTimerStart(bool value) override;

  // The HUD's plus: until the store screen takes this member over, it buys
  // the store's first coin pack straight away.
  void OnClickStoreState() override;

  bool HasValidatedPurchase(const std::string& productId) override;
  const IapData* PurchaserIapData() override;
  void set_PurchaserIapData(const IapData& data) override;
  const IapData* SwrveIapData() override;
  void set_SwrveIapData(const IapData& data) override;

  void InitializeDependencies() override;
  void LoadData() override;
  void LoadSkuIDMapperData() override;
};

// Puts the store's run objects and this object in.
void InstallStoreForRun(engine::Engine& engine);

}  // namespace store

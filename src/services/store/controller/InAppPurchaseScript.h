#pragma once
// The older store controller (InAppPurchaseScript): the entry points that
// start a real-money purchase of the older packs and offers, the price
// display, the purchase analytics record, the success handling with its
// reward flight, the pack grant and the monetized counters. One object for
// the run (Instance()), so a purchase delivered while no store scene is up
// (a redelivery at start-up) still has its controller to grant it.
//
// Its members are grouped by the file that implements them.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "engine/core/Math.h"
#include "services/store/controller/PackIdentifiers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace store {

class InAppPurchaseScript {
 public:
  explicit InAppPurchaseScript(engine::Engine& engine);
  ~InAppPurchaseScript();

  static InAppPurchaseScript* Instance();
  static void InstallForRun(engine::Engine& engine);

  // --- Identifiers, payer type and pack values (PackIdentifiers.cpp) ---
  void SetTypeOfPayer();
  contracts::TypeOfPayer typeOfPayer = contracts::TypeOfPayer::NonPayer;

  // --- Entry points and the no-answer guard (InAppPurchaseEntry.cpp) ---
  void PurchaseItem(const std::string& packId);
  void PurchaseSuperchefTickets(const std::string& packId);
  void PurchaseLocationOffered();
  void PurchasePiggyBank(const std::string& skuId);
  void PurchaseOfferIapOfOfferStack(const std::string& skuId);
  void PurchaseOfferIapOfIapMenuUiElement(const std::string& skuId);
  // A failed purchase: the failure popup, the loading screen closed.
  void purchaseFailedEvent(int item, const std::string& reason);
  // The shared purchase loading screen; null while none is shown.
  engine::GameObject* loadingScreen();
  void set_isOperationTimerStart(bool value);
  void set_operationTimeOutValue(int seconds);
  // A purchase remembered while the store starts.
  ItemToBuy itemToBuy = ItemToBuy::None;
  std::string itemIndexToBuy;
  std::optional<std::string> pendingIapPurchaseSource;
  bool isOperationTimerStart = false;
  std::string productSKU;
  std::string transaction_id;

  // --- Price display (InAppPurchasePrices.cpp) ---
  void LocalizePrices();
  std::vector<std::string> localizedPriceValue;
  std::vector<double> localizedPrice;

  // --- Purchase analytics record and offer amounts (InAppPurchaseRecord.cpp) ---

  // --- Success handling (InAppPurchaseSuccess.cpp) ---
  void purchaseSucceededEvent(const std::string& sku, const std::string& receipt, bool streetPurchase);

  // --- Pack grant (InAppPurchaseGrant.cpp) ---
  void UpdateCoinsAndGoldAfterAnim(PackRequested pack);
  PackRequested packRequested = PackRequested::Default;
  bool isInApp = false;

  // --- Reward flight (InAppPurchaseFlight.cpp) ---
  void CoinLerpAnim();
  bool isGoldHUDAnim = false;
  bool isCoinHUDAnim = false;
  std::optional<engine::Vector3> coinTargetPos();

  // --- Monetized counters (InAppPurchaseCounters.cpp) ---
  void AddCoinOrGems(const std::string& sku);

 private:
  engine::Engine& engine_;
};

}  // namespace store

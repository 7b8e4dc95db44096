#pragma once
// The purchase facade: the one place the game talks to the platform store
// through (the billing system, BillingSystem.h). It starts the store client
// once per run, hands out the store's localised prices, buys a consumable by
// its product id, and handles the store's answers: a delivered purchase is
// checked with the back end's receipt check, recorded, reported and routed
// to the feature that sold it; nothing is granted on a receipt the check did
// not accept. One object for the run (Instance()), installed by the store
// module.

#include <map>
#include <memory>
#include <string>

#include "platform/store/StoreClient.h"
#include "state/snapshot/PBGameData.h"

namespace engine {
class Engine;
}

namespace store {

enum class ProductStatus { NotInitialized = 0, NotFetched = 1, Available = 2, NotAvailable = 3 };

// Where a purchase was started (IapPurchaseSource); the current one is
// Global.iap_purchase_source while the purchase runs.
namespace IapPurchaseSource {
constexpr const char* MainStore = "main_store";
constexpr const char* MiniStore = "mini_store";
constexpr const char* Others = "others";
}  // namespace IapPurchaseSource

class Purchaser {
 public:
  explicit Purchaser(engine::Engine& engine);
  ~Purchaser();

  // The run's facade; null before the store module is installed.
  static Purchaser* Instance();
  static void InstallForRun(engine::Engine& engine);

  bool IsInitialized();
  void InitializePurchasing();
  void BuyConsumable(const std::string& skuId, const std::string& source);
  ProductStatus GetProductStatusBySkuId(const std::string& skuId);
  std::string GetLocalizedIapStringValue(const std::string& skuId);
  double GetLocalizedIapValue(const std::string& skuId);
  std::string GetCurrencyCode(const std::string& skuId);
  void FetchAdditionalProducts(const std::map<std::string, platform::store::ProductType>& productIds);
  void LocalizePriceIfAlreadyInitialized();
  void SetLocalizedPrices();

  // The purchase history (Purchaser.IapData), saved.
  const IapData& iapData();
  void set_iapData(const IapData& data);
  // The store holds a purchase of the product that the receipt check accepted.
  bool HasValidatedPurchase(const std::string& productId);

  // A purchase of a newer feature waiting for the store to start.
  std::string skuIdForAutoPurchaseAfterInitSuccess;
  std::string iapSourceForAutoPurchaseAfterInitSuccess;
  bool isPurchaseFlowOnGoing = false;
  bool isInitializing = false;

 private:
  engine::Engine& engine_;
};

}  // namespace store

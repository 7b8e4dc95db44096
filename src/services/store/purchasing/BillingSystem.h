#pragma once
// The billing system: what the purchase facade (Purchaser) knows of a store
// client. A client registers the products, starts the platform store and
// answers through the store's signals below, fired on the game's signal hub
// from the store's callbacks on the main thread. BillingSystemManager hands
// out a new client at each start; StoresHandler names the app store the game
// sells through.
//
//   auto billing = BillingSystemManager::GetCurrentbBillingSystem();
//   billing->Initialize();                 // -> OnIAPInitSuccessfulSignal / OnIAPInitFailedSignal
//   billing->PurchaseItem("coinpack_5.1", "");  // -> OnPurchaseSuccessSignal / OnPurchaseFailedSignal
//   billing->ConfirmPendingPurchase(transactionId);  // once the purchase is granted and saved

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/StoreClient.h"

namespace store {

// The store is ready: its controller and extensions (either may be absent).
struct OnIAPInitSuccessfulSignal {
  static constexpr std::string_view StaticTypeName = "OnIAPInitSuccessfulSignal";
  std::shared_ptr<platform::store::StoreController> controller;
  std::shared_ptr<platform::store::ExtensionProvider> extensions;
};
// The store could not start.
struct OnIAPInitFailedSignal {
  static constexpr std::string_view StaticTypeName = "OnIAPInitFailedSignal";
};
// The store delivered a purchase. It stays with the store (pending) until
// the client is told to confirm it.
struct OnPurchaseSuccessSignal {
  static constexpr std::string_view StaticTypeName = "OnPurchaseSuccessSignal";
  std::string skuId;
  std::string storeName;
  std::string transactionId;
  std::optional<std::string> receipt;
};
// A purchase failed; failureReason is the store's reason by name.
struct OnPurchaseFailedSignal {
  static constexpr std::string_view StaticTypeName = "OnPurchaseFailedSignal";
  std::string skuId;
  std::string failureReason;
};
// The prices are set after a store start (price views refresh on it).
struct PurchaserInitializedSignal {
  static constexpr std::string_view StaticTypeName = "PurchaserInitializedSignal";
};
// Products fetched after the start are known.
struct IapInitializedSignal {
  static constexpr std::string_view StaticTypeName = "IapInitializedSignal";
};
// A feature asks for a purchase of SkuId (the merge event's extension deal).
struct StartIapSignal {
  static constexpr std::string_view StaticTypeName = "StartIapSignal";
  std::string SkuId;
};
// A purchase of SkuId did not happen; Error says why (empty when unknown).
struct IapFailSignal {
  static constexpr std::string_view StaticTypeName = "IapFailSignal";
  std::string SkuId;
  std::string Error;
};
class IBillingSystem {
 public:
  virtual ~IBillingSystem() = default;
  virtual bool IsInitialized() = 0;
  virtual void Initialize() = 0;
  virtual void PurchaseItem(const std::string& productId, const std::string& payload) = 0;
  virtual bool IsProductAvailable(const std::string& skuId) = 0;
  virtual std::string GetLocalizedPriceString(const std::string& skuId) = 0;
  virtual std::string GetCurrencyCode(const std::string& skuId) = 0;
  virtual double GetLocalizedPriceValue(const std::string& skuId) = 0;
  virtual void QueryPurchases() {}
  virtual void OnApplicationFocusChanged(bool /*focus*/) {}
  // The purchase of that transaction is granted and saved: the store may
  // forget it. Nothing for a transaction the client does not hold.
  virtual void ConfirmPendingPurchase(const std::string& /*transactionId*/) {}
};

class BillingSystemManager {
 public:
  // A new store client on every call.
  static std::shared_ptr<IBillingSystem> GetCurrentbBillingSystem();
};

class StoresHandler {
 public:
  enum class Store { GooglePlay = 0, Amazon = 1, AppleAppStore = 2, GooglePlayPC = 3, Samsung = 4 };
  static Store GetCurrentStore() { return Store::GooglePlay; }
};

}  // namespace store

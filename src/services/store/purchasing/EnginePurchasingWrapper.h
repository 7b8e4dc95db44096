#pragma once
// The store client in use: the billing system over the platform store's
// purchasing service (platform/store). It declares the product adders'
// products, starts the service with itself as listener, answers price and
// product questions from the running store's products, starts purchases and
// turns the service's callbacks into the store's signals. A delivered
// purchase is answered Pending: the store keeps it until the purchase road
// has checked the receipt, granted and saved it and calls
// ConfirmPendingPurchase, so a purchase never granted is delivered again at
// the next start.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/StoreClient.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/ProductAdders.h"

namespace store {

class EnginePurchasingWrapper final : public IBillingSystem,
                                      public platform::store::StoreListener,
                                      public std::enable_shared_from_this<EnginePurchasingWrapper> {
 public:
  static constexpr const char* kStoreName = "Google Play";

  EnginePurchasingWrapper();

  bool IsInitialized() override;
  void Initialize() override;
  void PurchaseItem(const std::string& productId, const std::string& payload) override;
  bool IsProductAvailable(const std::string& skuId) override;
  std::string GetLocalizedPriceString(const std::string& skuId) override;
  std::string GetCurrencyCode(const std::string& skuId) override;
  double GetLocalizedPriceValue(const std::string& skuId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;

  // The service's callbacks.
  void OnInitialized(std::shared_ptr<platform::store::StoreController> controller,
                     std::shared_ptr<platform::store::ExtensionProvider> extensions) override;
  void OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message) override;
  platform::store::PurchaseProcessingResult ProcessPurchase(const platform::store::Product& purchase) override;
  void OnPurchaseFailed(const platform::store::Product& product,
                        platform::store::PurchaseFailureReason reason) override;

  // The configuration Initialize hands the service: every adder's products.
  platform::store::StoreConfiguration BuildConfiguration() const;
  const std::vector<std::unique_ptr<IProductAdder>>& productAdders() const { return productAdders_; }

 private:
  const platform::store::Product* Find(const std::string& skuId) const;

  std::shared_ptr<platform::store::StoreController> storeController_;
  std::shared_ptr<platform::store::ExtensionProvider> storeExtensionProvider_;
  std::vector<std::unique_ptr<IProductAdder>> productAdders_;
  // Delivered purchases waiting for their confirmation, by transaction id.
  std::map<std::string, platform::store::Product> pending_;
};

}  // namespace store

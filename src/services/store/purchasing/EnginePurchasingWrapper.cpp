/*
 * Carries a purchase between the game and the platform store. Initialize starts the service with
 * this object as listener, and OnInitialized keeps the controller that price questions, purchases
 * and confirmations go through. PurchaseItem starts a purchase, whose outcome comes back through
 * ProcessPurchase or OnPurchaseFailed and leaves as a signal on the hub. A delivered purchase
 * waits in pending_ until ConfirmPendingPurchase takes it out, so that map and the controller are
 * the state the two halves share.
 */
#include "services/store/purchasing/EnginePurchasingWrapper.h"

#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "services/store/purchasing/Purchaser.h"

namespace store {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

}  // namespace

// The client must be owned by a shared_ptr, because Initialize passes weak_from_this to the
// service. Each client starts with an empty pending_, so a transaction delivered to an earlier
// client cannot be confirmed through a new one.
std::shared_ptr<IBillingSystem> BillingSystemManager::GetCurrentbBillingSystem() {
  return std::make_shared<EnginePurchasingWrapper>();
}

EnginePurchasingWrapper::EnginePurchasingWrapper() : productAdders_(ProductAdderFactory::CreateProductAdders()) {}

// Needs both halves: a start that brings a controller but null extensions still fires the success
// signal, yet this stays false and PurchaseItem refuses.
bool EnginePurchasingWrapper::IsInitialized() { return storeController_ && storeExtensionProvider_; }

platform::store::StoreConfiguration EnginePurchasingWrapper::BuildConfiguration() const {
  platform::store::StoreConfiguration configuration;
  for (const auto& adder : productAdders_) adder->AddProducts(configuration);
  return configuration;
}

void EnginePurchasingWrapper::Initialize() { platform::store::Initialize(weak_from_this(), BuildConfiguration()); }

void EnginePurchasingWrapper::OnInitialized(std::shared_ptr<platform::store::StoreController> controller,
                                            std::shared_ptr<platform::store::ExtensionProvider> extensions) {
  // Both members are set before the signal, so a listener asking for a price while handling it
  // already gets an answer. The parameters are moved from only afterwards, since moving empties
  // them.
  storeController_ = controller;
  storeExtensionProvider_ = extensions;
  Hub::Me().Fire(OnIAPInitSuccessfulSignal{std::move(controller), std::move(extensions)});
}

void EnginePurchasingWrapper::OnInitializeFailed(platform::store::InitializationFailureReason reason,
                                                 const std::string& /*message*/) {
  engine::Log::Error(std::string("[IAP] OnInitializeFailed InitializationFailureReason:") +
                     platform::store::Name(reason));
  Hub::Me().Fire(OnIAPInitFailedSignal{});
}

void EnginePurchasingWrapper::PurchaseItem(const std::string& productId, const std::string& /*payload*/) {
  if (!IsInitialized()) {
    engine::Log::Error("[IAP] Purchase FAIL. IAP Not initialized.");
    // This request is dropped, not queued: the purchaser is asked to start the store, and the
    // caller has to ask for the purchase again.
    if (Purchaser* purchaser = Purchaser::Instance()) purchaser->InitializePurchasing();
    return;
  }
  const platform::store::Product* product = Find(productId);
  if (product && product->availableToPurchase) {
    storeController_->InitiatePurchase(productId);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        contracts::AnalyticsEventName::iap_dia_transaction_initated);
    return;
  }
  engine::Log::Error("[IAP] Purchase Product - " + productId +
                     " FAIL. Not purchasing product, either is not found or is not available for purchase");
  // A missing product and one not for sale both end here. A blank product carrying just the id is
  // enough for OnPurchaseFailed to name the SKU in its signal.
  platform::store::Product unknown;
  unknown.definition.id = productId;
  OnPurchaseFailed(unknown, platform::store::PurchaseFailureReason::ProductUnavailable);
}

void EnginePurchasingWrapper::OnPurchaseFailed(const platform::store::Product& product,
                                               platform::store::PurchaseFailureReason reason) {
  engine::Log::Error(std::string("[IAP] Purchase failed, Reason: ") + platform::store::Name(reason));
  Hub::Me().Fire(OnPurchaseFailedSignal{product.definition.id, platform::store::Name(reason)});
}

platform::store::PurchaseProcessingResult EnginePurchasingWrapper::ProcessPurchase(
    const platform::store::Product& purchase) {
  engine::Log::Error(
      "<color=Red> [IAP] ProcessPurchase callback when purchase outside game : " + purchase.definition.id + "</color>");
  // Held before the signal goes out, so a listener that confirms while handling it finds the
  // transaction. The same transaction delivered twice overwrites its entry and is held once.
  pending_[purchase.transactionID] = purchase;
  std::optional<std::string> receipt;
  // Left as nullopt without a receipt, which listeners can tell apart from an empty receipt text.
  if (purchase.hasReceipt()) receipt = purchase.receipt;
  Hub::Me().Fire(OnPurchaseSuccessSignal{purchase.definition.id, kStoreName, purchase.transactionID, receipt});
  contracts::StoreProduct reported{purchase.definition.id, purchase.localizedPrice, purchase.isoCurrencyCode,
                                   purchase.hasReceipt()};
  contracts::Get<contracts::Analytics>().TrackIAP("iap_sing", reported, {}, false);
  // Confirmed once the receipt check has accepted it and the grant is saved.
  return platform::store::PurchaseProcessingResult::Pending;
}

void EnginePurchasingWrapper::ConfirmPendingPurchase(const std::string& transactionId) {
  auto it = pending_.find(transactionId);
  // Without a controller the entry stays in pending_, so the same id can still be confirmed later.
  if (it == pending_.end() || !storeController_) return;
  // Copied because erase destroys the entry. With the entry gone before the store is told, a
  // second call for the same id finds nothing and returns.
  const platform::store::Product product = it->second;
  pending_.erase(it);
  storeController_->ConfirmPendingPurchase(product);
}

const platform::store::Product* EnginePurchasingWrapper::Find(const std::string& skuId) const {
  return storeController_ ? storeController_->WithID(skuId) : nullptr;
}

// Tells whether the store knows the product, not whether it can be bought now: availableToPurchase
// is tested in PurchaseItem alone.
bool EnginePurchasingWrapper::IsProductAvailable(const std::string& skuId) {
  if (!IsInitialized()) return false;
  const platform::store::Product* product = Find(skuId);
  return product && !product->definition.id.empty();
}

std::string EnginePurchasingWrapper::GetLocalizedPriceString(const std::string& skuId) {
  const platform::store::Product* product = IsInitialized() ? Find(skuId) : nullptr;
  return product ? product->localizedPriceString : std::string();
}

std::string EnginePurchasingWrapper::GetCurrencyCode(const std::string& skuId) {
  // Find copes with a null controller itself, so a currency code is given even when the extensions
  // are absent, where the two price getters give their no-product answer.
  const platform::store::Product* product = Find(skuId);
  return product ? product->isoCurrencyCode : std::string();
}

double EnginePurchasingWrapper::GetLocalizedPriceValue(const std::string& skuId) {
  const platform::store::Product* product = IsInitialized() ? Find(skuId) : nullptr;
  // -1 marks an unknown price, so callers must test for a negative value before adding or showing
  // it.
  return product ? product->localizedPrice : -1;
}

}  // namespace store

#pragma once
// The purchase facade: the one place the game talks to the platform store
// through (the billing system, BillingSystem.h). It starts the store client
// once per run, hands out the store's localised prices, buys a consumable by
// its product id, and handles the store's answers: a delivered purchase is
// checked with the back end's receipt check, recorded, reported and routed
// to the feature that sold it; nothing is granted on a receipt the check did
// not accept. One object for the run (Instance()), installed by the store
// module.
//
// The road of one delivered purchase (PurchaseAnswers.cpp):
//   store delivers (product, transaction, receipt), answered Pending
//   -> transaction already in the granted list: consume, confirm; no grant
//   -> receipt check: no answer -> nothing granted, nothing confirmed (the
//      store delivers it again at the next start)
//                     invalid  -> the failure road; never granted
//                     valid    -> record, the grant by the product's one
//      payer (InAppPurchaseScript's payer table), then the analytics of what
//      it granted, the transaction and what it paid into the granted list
//      in the same frame, then consume at the back end (whose ledger keeps
//      what was paid), then confirm to the store. The spend recorded is the
//      price the store charged, as the receipt check answers it. A product
//      that no part of the game paid (nothing sells it now, or its receiver
//      answered that it could not pay it) is reported, never put in the
//      granted list, consumed or confirmed: the store delivers it again.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/store/StoreClient.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/ReceiptCheck.h"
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
  Purchaser(const Purchaser&) = delete;
  Purchaser& operator=(const Purchaser&) = delete;

  // The run's facade; null before the store module is installed.
  static Purchaser* Instance();
  static void InstallForRun(engine::Engine& engine);

  bool IsInitialized();
  void InitializePurchasing();
  // Asks the store to sell the product; one no part of the game pays (the
  // controller's payer table has no row for it) is refused here, before the
  // store charges, with a log line and the failure road.
  void BuyConsumable(const std::string& skuId, const std::string& source);
  // NotInitialized until the store has started; then NotAvailable for a
  // product no part of the game pays (as BuyConsumable refuses it), else
  // Available when the store sells it and NotFetched when it does not.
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
  // The store holds a purchase of the product that the receipt check
  // accepted: one granted before, or the one being granted right now (its
  // receivers ask while it is paid, before the ledger records it).
  bool HasValidatedPurchase(const std::string& productId);

  // A purchase of a newer feature waiting for the store to start.
  std::string skuIdForAutoPurchaseAfterInitSuccess;
  std::string iapSourceForAutoPurchaseAfterInitSuccess;
  bool isPurchaseFlowOnGoing = false;
  bool isInitializing = false;

  // --- The store's start and the replays ---
  void HandlePurchasesForStores();
  void AutoPurchaseAfterInit();
  void SendInitFailureSignalForAutoPurchase();
  // Forgets the older controller's remembered purchases; the source goes
  // back to "others".
  void SetDefaultValues();
  void SetPiggyBankPrice();
  void SetSuperchefPrice();
  void SetSpecialOfferPrice();

  // The store client in use; null before the first start or status question.
  const std::shared_ptr<IBillingSystem>& billingSystem() const { return billingSystem_; }
  const std::shared_ptr<platform::store::StoreController>& storeController() const { return storeController_; }
  bool localizedIfInitialized() const { return localizedIfInitialized_; }

  // --- The answers (PurchaseAnswers.cpp) ---
  // A delivered purchase: checked, then granted or refused (see above).
  void OnPurchaseSuccess(const OnPurchaseSuccessSignal& signal);
  void OnPurchaseFailed(const OnPurchaseFailedSignal& signal);
  // The transaction was granted on this device (the saved list).
  bool WasGranted(const std::string& transactionId) const;
  // Purchases whose receipt check has not answered yet.
  int purchasesBeingChecked() const { return static_cast<int>(checking_.size()); }

 private:
  void OnInitSuccess(const OnIAPInitSuccessfulSignal& signal);
  void OnInitFailure();
  void OnStartIapSignalListener(const StartIapSignal& signal);
  void AdditionalFetchedSuccess();
  void AdditionalFetchedFailed(platform::store::InitializationFailureReason reason, const std::string& message);
  void TakeBillingSystemIfNone();

  // The product of the accepted purchase whose grant is under way; empty
  // outside a grant.
  std::string grantingProductId_;

  // The success road after the receipt check accepted the purchase.
  void OnReceiptChecked(const OnPurchaseSuccessSignal& signal, std::shared_ptr<IBillingSystem> deliveredBy,
                        const ReceiptVerdict& verdict);
  // True when some part of the game paid the product. priceUsd: what the
  // store charged, as the receipt check answered it.
  bool GrantPurchase(const OnPurchaseSuccessSignal& signal, const std::optional<double>& priceUsd);
  // The dollars a purchase counts as spent: the store's price, else (an
  // answer without one) the product id sheet's.
  static float SpentUsd(const std::string& sku, const std::optional<double>& priceUsd);
  void SetPurchaseTimestamps();
  void SetPrePurchaseData(const OnPurchaseSuccessSignal& signal);
  // The purchase's own analytics, sent after the grant has paid it.
  void TrackAnalytics(const OnPurchaseSuccessSignal& signal, float usd);
  void HandlePurchaseSuccessSignals(const std::string& sku);
  void SetSceneName();
  void TrackUsdSpent(float usd);
  void HandleSignalsForPurchaseFailed(const std::string& skuId, const std::string& failureReason);
  void RecordGranted(const std::string& transactionId, const std::string& productId, const GrantRecord& grant);
  // Consumes at the back end (with what the game paid, when known), then
  // confirms to the store.
  void ConsumeAndConfirm(const std::string& transactionId, const std::optional<GrantRecord>& grant,
                         std::shared_ptr<IBillingSystem> deliveredBy);

  engine::Engine& engine_;
  std::shared_ptr<IBillingSystem> billingSystem_;
  std::shared_ptr<platform::store::StoreController> storeController_;
  std::shared_ptr<platform::store::ExtensionProvider> storeExtensionProvider_;
  bool localizedIfInitialized_ = false;
  IapData iapData_;
  // Transactions whose receipt check is asked and not answered.
  std::set<std::string> checking_;
  // Answers that come after the facade is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace store

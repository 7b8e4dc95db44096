/*
 * Carries purchase requests to the billing system and keeps the state around them: whether the
 * store is starting, what to buy once it is ready, the localized prices and the purchase history.
 * Requests come in as StartIapSignal or direct calls to BuyConsumable, and the store's answers
 * come back as signals on the hub. A successful start fills the prices, announces readiness and
 * then replays a purchase that was waiting; a failed one reports the waiting purchase as failed
 * and forgets it. The store controller, when there is one, decides whether a product may be sold
 * and holds the remembered item.
 */
#include "services/store/purchasing/Purchaser.h"

#include <exception>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/IAPProducts.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"

namespace store {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Trims first, so an id or price made of spaces counts as missing.
bool IsNonBlankText(std::string_view text) { return !engine::jsontext::Trim(text).empty(); }

// The older store's price table rows the special offers fill.
struct SpecialOfferPriceRow {
  // The product whose price is read.
  const char* sku;
  // Index into the controller's localizedPriceValue and localizedPrice, which are filled side by
  // side.
  int entry;
};
// A product may fill more than one entry: combo_pack_easter_offer writes its price to both 5 and
// 12. The entries are positions that readers of the controller's lists rely on, so a row's number
// must not be shifted when another row is added.
constexpr SpecialOfferPriceRow kSpecialOfferPriceRows[] = {
    {"starter_coin_pack1", 14},      {"starter_gem_pack1", 15},
    {"offer_coin_pack1", 16},        {"offer_coin_pack2", 17},
    {"offer_gem_pack1", 18},         {"offer_gem_pack2", 19},
    {"coin_pack1_cny_offer", 20},    {"coin_pack2_easter_offer", 21},
    {"coin_pack3_easter_offer", 22}, {"coin_pack4_easter_offer", 23},
    {"coin_pack6_easter_offer", 24}, {"combo_pack_easter_offer", 5},
    {"combo_pack_easter_offer", 12}, {"combo_pack", 25},
};

}  // namespace

// A saved history that does not parse leaves iapData_ as it was default-made. The history is
// loaded before the subscriptions, so no purchase answer can add to it and save over the stored
// one first.
Purchaser::Purchaser(engine::Engine& engine) : engine_(engine) {
  if (std::optional<IapData> stored = engine::FromJson<IapData>(kPurchasingKeys["iap_data"].GetString()))
    iapData_ = std::move(*stored);
  auto& hub = Hub::Me();
  hub.SubscribeSignal<StartIapSignal>(this, &Purchaser::OnStartIapSignalListener);
  hub.SubscribeSignal<OnIAPInitFailedSignal>(this, &Purchaser::OnInitFailure);
  hub.SubscribeSignal<OnIAPInitSuccessfulSignal>(this, &Purchaser::OnInitSuccess);
  hub.SubscribeSignal<OnPurchaseFailedSignal>(this, &Purchaser::OnPurchaseFailed);
  hub.SubscribeSignal<OnPurchaseSuccessSignal>(this, &Purchaser::OnPurchaseSuccess);
}

// Mirrors the constructor's subscriptions one for one; a signal left subscribed would have the hub
// call a destroyed object. A subscription added there needs its partner here.
Purchaser::~Purchaser() {
  *alive_ = false;
  auto& hub = Hub::Me();
  hub.UnsubscribeSignal<StartIapSignal>(this, &Purchaser::OnStartIapSignalListener);
  hub.UnsubscribeSignal<OnIAPInitFailedSignal>(this, &Purchaser::OnInitFailure);
  hub.UnsubscribeSignal<OnIAPInitSuccessfulSignal>(this, &Purchaser::OnInitSuccess);
  hub.UnsubscribeSignal<OnPurchaseFailedSignal>(this, &Purchaser::OnPurchaseFailed);
  hub.UnsubscribeSignal<OnPurchaseSuccessSignal>(this, &Purchaser::OnPurchaseSuccess);
}

// Null when no engine is current or no purchaser is installed, so callers must check it.
Purchaser* Purchaser::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<Purchaser>() : nullptr;
}

// The pass ids go back to the built-in ones before the purchaser exists, so nothing it does in
// this run sees the ids of the last one.
void Purchaser::InstallForRun(engine::Engine& engine) {
  IAPProducts::ResetForRun();
  engine.SetService<Purchaser>(std::make_shared<Purchaser>(engine));
}

// Keeps a billing system already held. The methods that may run before InitializePurchasing call
// this first, because they use billingSystem_ without a null check.
void Purchaser::TakeBillingSystemIfNone() {
  if (!billingSystem_) billingSystem_ = BillingSystemManager::GetCurrentbBillingSystem();
}

// Also makes sure a billing system is held, which callers such as GetProductStatusBySkuId count on
// afterwards.
bool Purchaser::IsInitialized() {
  TakeBillingSystemIfNone();
  const bool initialized = billingSystem_->IsInitialized();
  engine::Log::Info(std::string("[IAP] Is Initialized - ") + (initialized ? "True" : "False"));
  return initialized;
}

void Purchaser::InitializePurchasing() {
  if (!MenuSystem::CheckInternetConnection()) return;
  if (IsInitialized()) return;
  if (isInitializing) return;
  // Set before Initialize is called: an answer that arrived inside that call would clear the flag,
  // and setting it afterwards would then leave it stuck at true and block later starts.
  isInitializing = true;
  // Fetched anew even when one is held, so the system that gets initialized is the one current
  // now.
  billingSystem_ = BillingSystemManager::GetCurrentbBillingSystem();
  billingSystem_->Initialize();
}

void Purchaser::OnInitSuccess(const OnIAPInitSuccessfulSignal& signal) {
  engine::Log::Info("[IAP] OnInitSuccess");
  // Cleared before the signal below, since GetProductStatusBySkuId answers NotInitialized to its
  // listeners while the flag is set.
  isInitializing = false;
  // The pair is replaced together or not at all; a signal lacking either part leaves the handles
  // already held.
  if (signal.controller && signal.extensions) {
    storeController_ = signal.controller;
    storeExtensionProvider_ = signal.extensions;
  }
  // Prices come before PurchaserInitializedSignal, so a listener that reads them finds the new
  // ones.
  SetLocalizedPrices();
  Hub::Me().Fire(PurchaserInitializedSignal{});
  HandlePurchasesForStores();
  AutoPurchaseAfterInit();
}

void Purchaser::OnInitFailure() {
  isInitializing = false;
  // Must run before the waiting product id is lost: the failure signal names it, then clears it
  // with its source. With nothing waiting, the signal still goes out with an empty id.
  SendInitFailureSignalForAutoPurchase();
  SetDefaultValues();
}

// Replays the purchase the controller remembered, told by itemToBuy and itemIndexToBuy together.
// An empty index means nothing is waiting, and that holds for a location too, although
// PurchaseLocationOffered is not given the index.
void Purchaser::HandlePurchasesForStores() {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) return;
  if (!controller->itemIndexToBuy.empty()) {
    switch (controller->itemToBuy) {
      case ItemToBuy::Store_Packs:
        controller->PurchaseItem(controller->itemIndexToBuy);
        break;
      case ItemToBuy::Ticket:
        controller->PurchaseSuperchefTickets(controller->itemIndexToBuy);
        break;
      case ItemToBuy::Location:
        controller->PurchaseLocationOffered();
        break;
      // The festival's booster pack, through the festival's purchaser; a
      // pass is never remembered (the player taps buy again).
      case ItemToBuy::Booster:
        if (controller->replayBoosterPurchase) controller->replayBoosterPurchase(controller->itemIndexToBuy);
        break;
      default:
        break;
    }
  }
}

void Purchaser::AutoPurchaseAfterInit() {
  if (!IsNonBlankText(skuIdForAutoPurchaseAfterInitSuccess)) return;
  // Both values are taken out before the purchase starts, so a later start or additional fetch
  // that also ends here does not buy the product a second time.
  const std::string sku = std::exchange(skuIdForAutoPurchaseAfterInitSuccess, std::string());
  const std::string source = std::exchange(iapSourceForAutoPurchaseAfterInitSuccess, std::string());
  BuyConsumable(sku, source);
}

void Purchaser::SendInitFailureSignalForAutoPurchase() {
  Hub::Me().Fire(IapFailSignal{skuIdForAutoPurchaseAfterInitSuccess, ""});
  skuIdForAutoPurchaseAfterInitSuccess.clear();
  iapSourceForAutoPurchaseAfterInitSuccess.clear();
}

// Forgets the remembered item, so the next successful start has nothing to replay from the
// controller. The purchase source falls back to Others even when there is no controller.
void Purchaser::SetDefaultValues() {
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->itemToBuy = ItemToBuy::None;
    controller->itemIndexToBuy.clear();
    controller->pendingIapPurchaseSource.reset();
  }
  Global::iap_purchase_source = IapPurchaseSource::Others;
}

void Purchaser::BuyConsumable(const std::string& skuId, const std::string& source) {
  // Refused before any money moves: a product that nothing pays would be charged and then not
  // granted. The refusal takes the same road as a store failure, so the flags, the loading screen
  // and the listeners are handled alike. Without a controller this check is passed over.
  if (const InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
      controller && !controller->PaysFor(skuId)) {
    engine::Log::Error("[IAP] No part of the game pays " + skuId + "; it is not sold and the store is not asked");
    OnPurchaseFailed(OnPurchaseFailedSignal{
        skuId, platform::store::Name(platform::store::PurchaseFailureReason::ProductUnavailable)});
    return;
  }
  // An empty source keeps the one set earlier, as happens for purchases begun by StartIapSignal.
  if (!source.empty()) Global::iap_purchase_source = source;
  // Set before the store is asked, because OnPurchaseSuccess and OnPurchaseFailed clear it and may
  // answer within the call.
  isPurchaseFlowOnGoing = true;
  TakeBillingSystemIfNone();
  billingSystem_->PurchaseItem(skuId, "");
}

void Purchaser::OnStartIapSignalListener(const StartIapSignal& signal) {
  const bool initialized = IsInitialized();
  engine::Log::Info("Purchase: IAP Signal Received, SKU: " + signal.SkuId + ", already Initialized: " +
                    (initialized ? "True" : "False") + ", is Initializing: " + (isInitializing ? "True" : "False"));
  // The first matching reason wins: a blank id is reported even when the store is not ready, and a
  // start under way is told apart from one never made. These requests are refused, not kept for
  // later.
  const char* error = !IsNonBlankText(signal.SkuId) ? "SKU Id Missing"
                      : isInitializing              ? "IAP Initializing"
                      : !initialized                ? "IAP Not Initialized yet."
                                                    : nullptr;
  if (error) {
    Hub::Me().Fire(IapFailSignal{signal.SkuId, error});
    return;
  }
  BuyConsumable(signal.SkuId, "");
}

ProductStatus Purchaser::GetProductStatusBySkuId(const std::string& skuId) {
  // While a start is running the answer is NotInitialized even if the billing system already
  // reports itself ready.
  if (!IsInitialized() || isInitializing) return ProductStatus::NotInitialized;
  // A product the purchase would refuse is not offered either: the screens
  // that ask here before they show a price would sell what nothing pays.
  if (const InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
      controller && !controller->PaysFor(skuId))
    return ProductStatus::NotAvailable;
  return billingSystem_->IsProductAvailable(skuId) ? ProductStatus::Available : ProductStatus::NotFetched;
}

// A blank price comes back as an empty string, so callers have one value to test for no price.
std::string Purchaser::GetLocalizedIapStringValue(const std::string& skuId) {
  TakeBillingSystemIfNone();
  std::string text = billingSystem_->GetLocalizedPriceString(skuId);
  return IsNonBlankText(text) ? text : std::string();
}

double Purchaser::GetLocalizedIapValue(const std::string& skuId) {
  TakeBillingSystemIfNone();
  return billingSystem_->GetLocalizedPriceValue(skuId);
}

std::string Purchaser::GetCurrencyCode(const std::string& skuId) {
  TakeBillingSystemIfNone();
  return billingSystem_->GetCurrencyCode(skuId);
}

void Purchaser::SetLocalizedPrices() {
  if (!IsInitialized()) return;
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  // Without a controller the player is priced as a non-payer. Just the street price that matches
  // the payer type is refreshed below; the other keeps its earlier text.
  const contracts::TypeOfPayer payer = controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer;
  if (billingSystem_->IsProductAvailable("location_purchase_non_payer") && payer == contracts::TypeOfPayer::NonPayer) {
    CitySelectionState::IAP_NonPayer = GetLocalizedIapStringValue("location_purchase_non_payer");
    engine::Log::Info("Restaurant unlock price for non payer: " + CitySelectionState::IAP_NonPayer);
  }
  if (billingSystem_->IsProductAvailable("location_purchase_payer") && payer == contracts::TypeOfPayer::Payer) {
    CitySelectionState::IAP_Payer = GetLocalizedIapStringValue("location_purchase_payer");
    engine::Log::Info("Restaurant unlock price for payer: " + CitySelectionState::IAP_Payer);
  }
  // A throw skips the remaining steps of this block but ends here with a log line, so
  // OnInitSuccess still goes on to announce readiness and replay the waiting purchase. The street
  // prices above are outside this guard.
  try {
    SetPiggyBankPrice();
    SetSuperchefPrice();
    SetSpecialOfferPrice();
    Global::IAPCurrencyCode = GetCurrencyCode("coinpack_5.1");
    if (controller) controller->LocalizePrices();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[IAP] Exception caught - ") + e.what() + " with Stack Trace - ");
  }
}

// The piggy bank and the event tickets keep their prices in their own
// screens; they ask the facade for them while neither is built in.
void Purchaser::SetPiggyBankPrice() {}
void Purchaser::SetSuperchefPrice() {}

// Uses billingSystem_ directly; SetLocalizedPrices has made sure of it through IsInitialized.
void Purchaser::SetSpecialOfferPrice() {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) return;
  for (const SpecialOfferPriceRow& row : kSpecialOfferPriceRows) {
    if (!billingSystem_->IsProductAvailable(row.sku)) continue;
    const size_t entry = static_cast<size_t>(row.entry);
    // Grows the list just far enough and never shrinks it. With 10 entries held, row 14 makes it
    // 15 long: entries 10 to 13 read "null" and entry 14 gets the price below. The numeric list
    // grows the same way with 0.0.
    if (controller->localizedPriceValue.size() <= entry) controller->localizedPriceValue.resize(entry + 1, "null");
    if (controller->localizedPrice.size() <= entry) controller->localizedPrice.resize(entry + 1, 0.0);
    controller->localizedPriceValue[entry] = billingSystem_->GetLocalizedPriceString(row.sku);
    controller->localizedPrice[entry] = billingSystem_->GetLocalizedPriceValue(row.sku);
  }
}

void Purchaser::LocalizePriceIfAlreadyInitialized() {
  if (localizedIfInitialized_) return;
  try {
    SetLocalizedPrices();
    // Reached when nothing was thrown, so a failed attempt can be repeated by a later call.
    localizedIfInitialized_ = true;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("IAP:: Exception in Localize if already initialize, ERROR: ") + e.what() +
                         ",\nStack: .");
  }
}

void Purchaser::FetchAdditionalProducts(const std::map<std::string, platform::store::ProductType>& productIds) {
  engine::Log::Info("Purchaser : FetchAdditionalProducts() started");
  if (productIds.empty()) {
    engine::Log::Info("Fetched failed because productId is null ");
    // An empty request counts as a failed fetch, so a purchase waiting for it is reported and
    // dropped.
    SendInitFailureSignalForAutoPurchase();
    return;
  }
  std::set<platform::store::ProductDefinition> products;
  engine::JsonNode listed = engine::JsonNode::Array();
  for (const auto& [sku, type] : productIds) {
    // Products the store controller already knows are left out; the rest are asked for.
    if (storeController_ && storeController_->WithID(sku)) continue;
    engine::Log::Info("Purchaser : [" + sku + ", " + std::to_string(static_cast<int>(type)) +
                      "] did not exist before. Now getting added to Hashset");
    if (products.insert({sku, type}).second) listed.Add(engine::JsonNode(sku));
  }
  engine::Log::Info("Purchaser : Products " + listed.Dump());
  if (!storeController_) return;
  // The answer may arrive after this purchaser is gone. The callbacks hold a weak pointer and do
  // nothing once it has expired, so they never touch a destroyed object.
  std::weak_ptr<bool> alive = alive_;
  storeController_->FetchAdditionalProducts(
      products,
      [this, alive] {
        if (!alive.expired()) AdditionalFetchedSuccess();
      },
      [this, alive](platform::store::InitializationFailureReason reason, std::string message) {
        if (!alive.expired()) AdditionalFetchedFailed(reason, message);
      });
}

void Purchaser::AdditionalFetchedSuccess() {
  engine::Log::Info("Purchaser : Fetched Successfully Additional Products");
  Hub::Me().Fire(IapInitializedSignal{});
  // A purchase that was waiting for one of the fetched products goes ahead now.
  AutoPurchaseAfterInit();
}

void Purchaser::AdditionalFetchedFailed(platform::store::InitializationFailureReason reason,
                                        const std::string& message) {
  engine::Log::Info(std::string("Purchaser : Failed to fetch the products. Reason: ") + platform::store::Name(reason) +
                    ", ERROR: " + message);
  SendInitFailureSignalForAutoPurchase();
}

const IapData& Purchaser::iapData() { return iapData_; }

// Replaces the whole history in memory and in the saved key, so a caller adding a purchase must
// start from a copy of the current one, as TrackUsdSpent does.
void Purchaser::set_iapData(const IapData& data) {
  iapData_ = data;
  kPurchasingKeys["iap_data"].SetString(engine::ToJson(iapData_));
}

}  // namespace store

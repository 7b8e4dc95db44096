// The store's answers to a purchase: the receipt check, the success road
// (record, the grant by the product's payer, then the analytics and the
// purchase history) and the failure road.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/purchasing/PurchasingKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The saved granted list, as JSON (an unreadable value reads as empty, with
// a log line; the back end's ledger still refuses a consumed receipt).
engine::JsonNode ReadGrantedList() {
  const std::string text = kPurchasingKeys["IAPGrantedTransactions"].GetString();
  engine::JsonNode list;
  if (text.empty() || !engine::JsonNode::TryParse(text, list) || !list.IsArray()) {
    if (!text.empty()) engine::Log::Error("[IAP] The saved list of granted purchases does not read; it starts empty");
    return engine::JsonNode::Array();
  }
  return list;
}

std::string GrantedField(const engine::JsonNode& entry, std::string_view key) {
  const engine::JsonNode* value = entry.IsObject() ? entry.Find(key) : nullptr;
  return value && value->IsString() ? value->text() : std::string();
}

struct IapPricePoint {
  float usd;
  const char* event;
};
constexpr IapPricePoint kIapPricePointEvents[] = {
    {0.99f, "iap_purchased_usd_1"},    {2.99f, "iap_purchased_usd_3"},   {4.99f, "iap_purchased_usd_5"},
    {9.99f, "iap_purchased_usd_10"},   {19.99f, "iap_purchased_usd_20"}, {49.99f, "iap_purchased_usd_50"},
    {99.99f, "iap_purchased_usd_100"},
};

void SendIapPurchasedInUsdEvent(float usd) {
  for (const IapPricePoint& point : kIapPricePointEvents)
    if (usd == point.usd) contracts::Get<contracts::Analytics>().TrackEvent(point.event, std::nullopt, false);
}

// A price as the invariant culture writes it ("4.99", "-1").
std::string InvariantDecimalText(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

// Some entry of the saved granted list has that field's value.
bool AnyGranted(std::string_view field, const std::string& value) {
  const engine::JsonNode list = ReadGrantedList();
  for (size_t i = 0; i < list.Count(); ++i)
    if (GrantedField(list[i], field) == value) return true;
  return false;
}

// What the saved list holds as paid for the transaction; none for an entry
// saved before the list kept it (or with counts that do not read).
std::optional<GrantRecord> SavedGrant(const std::string& transactionId) {
  const engine::JsonNode list = ReadGrantedList();
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonNode& entry = list[i];
    if (GrantedField(entry, "transactionId") != transactionId) continue;
    const engine::JsonNode* coins = entry.Find("coins");
    const engine::JsonNode* gems = entry.Find("gems");
    if (!coins || !gems || !coins->IsNumber() || !gems->IsNumber()) return std::nullopt;
    return GrantRecord{coins->AsLong(), gems->AsLong()};
  }
  return std::nullopt;
}

// The wallet's coins and gems, to tell what a grant paid.
GrantRecord Wallet() { return {GameManagerWallet::TC(), GameManagerWallet::TG()}; }

}  // namespace

bool Purchaser::WasGranted(const std::string& transactionId) const {
  return AnyGranted("transactionId", transactionId);
}

bool Purchaser::HasValidatedPurchase(const std::string& productId) {
  if (!productId.empty() && productId == grantingProductId_) return true;
  return AnyGranted("productId", productId);
}

void Purchaser::RecordGranted(const std::string& transactionId, const std::string& productId,
                              const GrantRecord& grant) {
  engine::JsonNode list = ReadGrantedList();
  engine::JsonNode entry = engine::JsonNode::Object();
  entry.Set("transactionId", engine::JsonNode(transactionId));
  entry.Set("productId", engine::JsonNode(productId));
  entry.Set("coins", engine::JsonNode(static_cast<long long>(grant.coins)));
  entry.Set("gems", engine::JsonNode(static_cast<long long>(grant.gems)));
  list.Add(std::move(entry));
  kPurchasingKeys["IAPGrantedTransactions"].SetString(list.Dump());
}

void Purchaser::OnPurchaseSuccess(const OnPurchaseSuccessSignal& signal) {
  isPurchaseFlowOnGoing = false;
  std::shared_ptr<IBillingSystem> deliveredBy = billingSystem_;
  if (WasGranted(signal.transactionId)) {
    engine::Log::Info("[IAP] " + signal.skuId + " was granted before; it is only confirmed");
    ConsumeAndConfirm(signal.transactionId, SavedGrant(signal.transactionId), std::move(deliveredBy));
    return;
  }
  if (!checking_.insert(signal.transactionId).second) return;
  std::weak_ptr<bool> alive = alive_;
  ReceiptCheck::Validate(signal.receipt.value_or(""), signal.skuId,
                         [this, alive, signal, deliveredBy](const ReceiptVerdict& verdict) {
                           if (!alive.expired()) OnReceiptChecked(signal, deliveredBy, verdict);
                         });
}

void Purchaser::OnReceiptChecked(const OnPurchaseSuccessSignal& signal, std::shared_ptr<IBillingSystem> deliveredBy,
                                 const ReceiptVerdict& verdict) {
  checking_.erase(signal.transactionId);
  switch (verdict.kind) {
    case ReceiptVerdict::Kind::NoAnswer:
      // Nothing granted and nothing confirmed: the store delivers the
      // purchase again at the next start, and it is checked then.
      return;
    case ReceiptVerdict::Kind::Invalid: {
      const bool consumed = verdict.reason == "consumed";
      engine::Log::Warning("[IAP] The receipt check refused " + signal.skuId + ": " + verdict.reason);
      OnPurchaseFailed(OnPurchaseFailedSignal{
          signal.skuId, platform::store::Name(consumed ? platform::store::PurchaseFailureReason::DuplicateTransaction
                                                       : platform::store::PurchaseFailureReason::SignatureInvalid)});
      // A purchase paid out before: the store may forget it.
      if (consumed && deliveredBy) deliveredBy->ConfirmPendingPurchase(signal.transactionId);
      return;
    }
    case ReceiptVerdict::Kind::Valid:
      break;
  }
  // A second delivery of the same transaction checked while the first was.
  if (WasGranted(signal.transactionId))
    return ConsumeAndConfirm(signal.transactionId, SavedGrant(signal.transactionId), deliveredBy);
  // A product no part of the game pays (sold by a screen or an offer that is
  // not there to grant it): nothing is taken as granted, the purchase is
  // neither consumed nor confirmed, so the player keeps the money's worth
  // (the store refunds a purchase it never saw completed) and the failure
  // road tells the player.
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
      controller && !controller->PaysFor(signal.skuId)) {
    engine::Log::Error("[IAP] No part of the game pays " + signal.skuId + "; the purchase is left with the store");
    OnPurchaseFailed(OnPurchaseFailedSignal{
        signal.skuId, platform::store::Name(platform::store::PurchaseFailureReason::ProductUnavailable)});
    return;
  }
  bool paid = false;
  // While it is paid, the accepted purchase counts as validated for the
  // receivers that ask (the ledger records it only once it is paid).
  grantingProductId_ = signal.skuId;
  const GrantRecord before = Wallet();
  try {
    paid = GrantPurchase(signal, verdict.priceUsd);
  } catch (const std::exception& e) {
    engine::Log::Error("[IAP] The grant of " + signal.skuId + " failed: " + e.what());
  }
  grantingProductId_.clear();
  if (!paid) {
    // No receiver claimed it: the money's worth was not given, so the
    // purchase stays unconfirmed at the back end and with the store, and is
    // delivered (and tried) again.
    engine::Log::Error("[IAP] No receiver claimed " + signal.skuId + " (transaction " + signal.transactionId +
                       "); it stays unconfirmed and is not consumed");
    OnPurchaseFailed(OnPurchaseFailedSignal{
        signal.skuId, platform::store::Name(platform::store::PurchaseFailureReason::ProductUnavailable)});
    return;
  }
  // What the grant paid into the wallet goes to the back end's ledger with
  // the consume; it is kept in the list too, for a consume repeated after a
  // restart.
  const GrantRecord after = Wallet();
  const GrantRecord grant{std::max<std::int64_t>(0, after.coins - before.coins),
                          std::max<std::int64_t>(0, after.gems - before.gems)};
  // The same frame as the grant: the list is committed with the wallet.
  RecordGranted(signal.transactionId, signal.skuId, grant);
  ConsumeAndConfirm(signal.transactionId, grant, std::move(deliveredBy));
}

void Purchaser::ConsumeAndConfirm(const std::string& transactionId, const std::optional<GrantRecord>& grant,
                                  std::shared_ptr<IBillingSystem> deliveredBy) {
  ReceiptCheck::Consume(transactionId, grant, [transactionId, deliveredBy = std::move(deliveredBy)](bool answered) {
    if (answered && deliveredBy) deliveredBy->ConfirmPendingPurchase(transactionId);
  });
}

float Purchaser::SpentUsd(const std::string& sku, const std::optional<double>& priceUsd) {
  if (priceUsd) return static_cast<float>(*priceUsd);
  engine::Log::Warning("[IAP] The receipt check named no price for " + sku +
                       "; its spend is taken from the product id sheet");
  return contracts::Get<contracts::RemoteConfig>().GetDefaultValueForSkuId(sku);
}

bool Purchaser::GrantPurchase(const OnPurchaseSuccessSignal& signal, const std::optional<double>& priceUsd) {
  // The purchase counts before the routing (the receivers read the payer
  // type); one that nothing paid is taken back out of the counts.
  const int32_t purchasesBefore = Global::noOfPurchasesDone();
  const int32_t firstBefore = Global::FirstPurchaseTimestamp();
  const int32_t lastBefore = Global::LastPurchaseTimestamp();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  const contracts::TypeOfPayer payerBefore = controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer;
  // The spend is what the store charged, as the back end recorded it.
  const float usd = SpentUsd(signal.skuId, priceUsd);
  SetPurchaseTimestamps();
  SetPrePurchaseData(signal);
  // The grant pays through the one row of the payer table that pays the
  // product; the purchase's reports follow it and pay nothing.
  std::optional<InAppPurchaseScript::Granted> granted;
  if (controller) {
    const std::optional<InAppPurchaseScript::Payer> payer = controller->PayerOf(signal.skuId);
    if (payer && InAppPurchaseScript::OnOlderRoad(payer->kind))
      engine::Log::Info("ProcessPurchase: PASS. Product: '" + signal.skuId + "'");
    granted = controller->GrantProduct(signal.skuId, false);
  }
  const bool paid = granted.has_value();
  if (paid) {
    if (catalogue::IAPDependency::Sells(signal.skuId)) engine::Log::Info("Processing IAP Purchase");
    TrackAnalytics(signal, usd);
    controller->ReportGranted(signal.skuId, *granted);
    HandlePurchaseSuccessSignals(signal.skuId);
    SetSceneName();
    TrackUsdSpent(usd);
  } else {
    Global::set_noOfPurchasesDone(purchasesBefore);
    Global::set_FirstPurchaseTimestamp(firstBefore);
    Global::set_LastPurchaseTimestamp(lastBefore);
    if (controller) controller->typeOfPayer = payerBefore;
  }
  SetDefaultValues();
  if (controller) controller->set_isOperationTimerStart(false);
  return paid;
}

void Purchaser::SetPurchaseTimestamps() {
  const auto now = static_cast<int32_t>(
      Global::ConvertDatetimeToTimestamp(contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp()));
  if (Global::FirstPurchaseTimestamp() == 0) Global::set_FirstPurchaseTimestamp(now);
  Global::set_LastPurchaseTimestamp(now);
  const int32_t count = Global::noOfPurchasesDone() + 1;
  Global::set_noOfPurchasesDone(count);
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance())
    controller->typeOfPayer = count < 1 ? contracts::TypeOfPayer::NonPayer : contracts::TypeOfPayer::Payer;
}

void Purchaser::SetPrePurchaseData(const OnPurchaseSuccessSignal& signal) {
  Global::IAPCurrencyCode = GetCurrencyCode(signal.skuId);
  Global::IAPPrice = InvariantDecimalText(GetLocalizedIapValue(signal.skuId));
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->productSKU = signal.skuId;
    controller->transaction_id = signal.transactionId;
  }
}

void Purchaser::TrackAnalytics(const OnPurchaseSuccessSignal& signal, float usd) {
  // The purchase event names the product, its price and currency; the
  // receipt and the transaction stay out of the analytics.
  contracts::Get<contracts::Analytics>().TrackEvent(
      "iap_buy",
      contracts::Analytics::CustomData{
          {"iapCurrencyCode", Global::IAPCurrencyCode}, {"price", Global::IAPPrice}, {"skuId", signal.skuId}},
      false);
  Global::iap_product_price = usd;
  Global::iap_product_bought = signal.skuId;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_iap);
}

void Purchaser::HandlePurchaseSuccessSignals(const std::string& sku) {
  Hub::Me().Fire(contracts::IapSuccessfulSignal{sku});
}

void Purchaser::SetSceneName() {
  const std::string& name = engine_.activeScene().name();
  if (name.find("City") == std::string::npos) return;
  std::string digits;
  for (size_t at = 0; at < name.size();) {
    if (name.compare(at, 4, "City") == 0) {
      at += 4;
    } else {
      digits += name[at++];
    }
  }
  try {
    contracts::Get<contracts::CityMapStatics>().set_LastPlayedCityID(std::stoi(digits) - 1);
  } catch (const std::exception&) {
    engine::Log::Warning("[IAP] The scene " + name + " names no street");
  }
}

void Purchaser::TrackUsdSpent(float usd) {
  IapData history = iapData_;
  IapData::PurchaseData purchase;
  purchase.purchaseTime =
      contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp().ToString("MM/dd/yyyy HH:mm:ss");
  purchase.priceInUsd = usd;
  history.purchaseDataList.push_back(purchase);
  set_iapData(history);
  SendIapPurchasedInUsdEvent(usd);
  Global::set_totalUsdSpentOnIap(Global::totalUsdSpentOnIap() + usd);
  contracts::Get<contracts::CloudSave>().SavePropertiesData();
  Hub::Me().Fire(contracts::SetHUDIconState{});
}

void Purchaser::OnPurchaseFailed(const OnPurchaseFailedSignal& signal) {
  isPurchaseFlowOnGoing = false;
  isInitializing = false;
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) controller->productSKU = signal.skuId;
  HandleSignalsForPurchaseFailed(signal.skuId, signal.failureReason);
  SetDefaultValues();
}

void Purchaser::HandleSignalsForPurchaseFailed(const std::string& skuId, const std::string& failureReason) {
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) {
    controller->purchaseFailedEvent(0, failureReason);
    if (engine::GameObject* screen = controller->loadingScreen()) screen->SetActive(false);
    controller->set_isOperationTimerStart(false);
  }
  Hub::Me().Fire(IapFailSignal{skuId, failureReason});
}

}  // namespace store

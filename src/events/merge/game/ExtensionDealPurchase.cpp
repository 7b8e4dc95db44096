/*
 * Decides when the extension deal can be sold and applies it to the running event once it is paid.
 * JoinTheStore hands Pays, Claim and the product ids to the store controller as callbacks; a claim
 * goes through Pays again and then ApplyExtension. The deal's settings are read anew through
 * Record at each question, so nothing here has to be refreshed when they change.
 */
#include "events/merge/game/ExtensionDealPurchase.h"

#include <algorithm>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "platform/store/StoreClient.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"

namespace events::merge::extensiondeal {

namespace {

namespace mev = Corvane::Modules::MergeEvent;

constexpr const char* kReceiverName = "merge event extension deal";

// The running record: the port's once the module started, else the handler's.
mev::ExtensionDealLiveOpsInfo Record() {
  if (MergeEventPort* port = MergeEventService::RunningPort()) return port->ExtensionDealLiveOpsInfo();
  if (const auto handler = MergeEventLiveOpsHandler::Current()) return handler->MergeEventExtensionDealLiveOpsData();
  return {};
}

}  // namespace

std::string OfferedSku() {
  const mev::ExtensionDealLiveOpsInfo record = Record();
  return record.isActive ? record.skuId : std::string();
}

bool Pays(const std::string& sku) {
  MergeEventPort* port = MergeEventService::RunningPort();
  // The empty check matters because OfferedSku gives an empty string while the deal is off, and an
  // empty `sku` would then match it.
  if (!port || sku.empty() || sku != OfferedSku()) return false;
  const auto* current = port->EventData().GetCurrentEventProgression();
  // Only an event whose offer was opened, once.
  return current && current->isEventExtensionShowed && current->eventExtendedOn < 1;
}

bool Claim(const std::string& sku) {
  MergeEventPort* port = MergeEventService::RunningPort();
  // Asked again at the moment of payment: the first claim sets eventExtendedOn, so a repeated one
  // stops here and the event isn't extended twice.
  if (!port || !Pays(sku)) return false;
  return ApplyExtension(*port, MergeEventPort::ClockNow());
}

// Checks only that an event is running; whether the deal was offered or already used is checked by
// Claim through Pays.
bool ApplyExtension(MergeEventPort& port, int64_t now) {
  auto* current = port.EventData().GetCurrentEventProgression();
  if (!current) return false;
  // A start of 1 or more is what marks the event as extended for Pays. With `now` at 1000000 and
  // 2880 minutes, the end becomes 1000000 + 172800 = 1172800.
  current->eventExtendedOn = now;
  current->eventExtensionMinutes = port.ExtensionDealLiveOpsInfo().extensionTimeInMinutes;
  // Counted from the purchase, as the schedule counts an extended event's end.
  current->eventEndsOn = now + current->eventExtensionMinutes * 60;
  port.SaveProgression(false);
  engine::Log::Info("[Merge-Event] - event " + std::to_string(current->id) + " extended by " +
                    std::to_string(current->eventExtensionMinutes) + " minutes, to " +
                    std::to_string(current->eventEndsOn));
  // The end found earlier took the HUD button away: the event runs again.
  port.HandlePreDownload();
  port.CreateHudIconSignal.Invoke();
  return true;
}

void JoinTheStore() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) {
    engine::Log::Warning("[Merge-Event] - no store in this run; the extension deal is not sold");
    return;
  }
  auto& receivers = controller->purchaseReceivers;
  // The name tells whether the receiver is already on this controller's list, so calling again
  // adds no second one that would answer for the same product.
  if (std::any_of(receivers.begin(), receivers.end(), [](const auto& r) { return r.name == kReceiverName; })) return;
  store::InAppPurchaseScript::PurchaseReceiver receiver;
  receiver.name = kReceiverName;
  receiver.claimedLog = "Merge event extension purchase is completed successfully";
  receiver.claim = &Claim;
  receiver.pays = &Pays;
  // Run each time the store asks, so the ids follow the record in force then, not the one at
  // joining.
  receiver.productIds = [] {
    std::vector<std::string> ids;
    const mev::ExtensionDealLiveOpsInfo record = Record();
    // The regular price is shown beside the offer: the store knows both.
    if (record.isActive)
      for (const std::string& sku : {record.skuId, record.nonOfferedSkuId})
        if (!sku.empty()) ids.push_back(sku);
    return ids;
  };
  receivers.push_back(std::move(receiver));
}

std::string ExtraDaysText(int64_t minutes) {
  std::ostringstream out;
  // The classic locale keeps the decimal sign a point whatever the global locale is: 2160 minutes
  // give "1.5".
  out.imbue(std::locale::classic());
  out << static_cast<float>(minutes) / 1440.0f;
  return out.str();
}

void FetchProducts() {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return;  // declared when the store starts
  const mev::ExtensionDealLiveOpsInfo record = Record();
  if (!record.isActive) return;
  std::map<std::string, platform::store::ProductType> products;
  // An empty price text stands for a product the store doesn't know yet. Products with a price are
  // left out, and when both are priced no request is made.
  for (const std::string& sku : {record.skuId, record.nonOfferedSkuId})
    if (!sku.empty() && purchaser->GetLocalizedIapStringValue(sku).empty())
      products[sku] = platform::store::ProductType::Consumable;
  if (!products.empty()) purchaser->FetchAdditionalProducts(products);
}

std::string PriceOf(const std::string& sku) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // No store, an empty `sku` and an unknown product can all end in an empty text, so a caller
  // can't tell them apart by it.
  if (!purchaser || sku.empty()) return std::string();
  return purchaser->GetLocalizedIapStringValue(sku);
}

}  // namespace events::merge::extensiondeal

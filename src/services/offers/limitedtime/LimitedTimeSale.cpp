/*
 * Merges three experiment values, each a JSON text, into the server-control JSON. The one public
 * method checks that the values have arrived, parses the input, makes sure both lists exist, then
 * adds the coin offer, the gem offer and the popup in turn, each unless its list already holds a
 * match. On the way it publishes the SKUs and the coin offer's id in static fields, which keep
 * their last values when a later call returns early.
 */
#include "services/offers/limitedtime/LimitedTimeSale.h"

#include <optional>

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"

namespace offers::limitedtime {

namespace {

// Elements that are not objects are passed over, so a stray number or text in the list neither
// matches nor stops the search.
bool SaleHasEntry(const engine::JsonNode& list, std::string_view key, std::string_view value) {
  for (const engine::JsonNode& item : list.items())
    if (item.IsObject() && item[key].Value() == value) return true;
  return false;
}

template <class T>
std::optional<T> ReadSaleEntry(const std::string& text, std::string_view what) {
  // An unreadable value drops only its own entry: with a broken coin text the gem offer and the
  // popup are still merged.
  std::optional<T> entry = engine::FromJson<T>(text);
  if (!entry) engine::Log::Warning("Limited time sale: the " + std::string(what) + " value is not a record; skipped");
  return entry;
}

// Makes a missing list empty. Adding a member may move the others, so the
// lists are looked up only once both exist.
void EnsureSaleList(engine::JsonNode& root, std::string_view key) {
  if (!root.HasKey(key)) root.Set(key, engine::JsonNode::Parse("[]"));
}

// A member that is not a list is left alone and nothing is added to it.
engine::JsonNode* SaleListOf(engine::JsonNode& root, std::string_view key) {
  engine::JsonNode* list = root.Find(key);
  if (list && !list->IsArray()) {
    engine::Log::Warning("Limited time sale: \"" + std::string(key) + "\" is not a list; nothing is added to it");
    return nullptr;
  }
  return list;
}

}  // namespace

std::string LimitedTimeSaleHandler::UpdateServerControlJsonData(std::string_view serverControlJSONData) {
  const std::string coinText = Global::F_RMC_AB_Value_TRV_LimitedSale_Coin();
  const std::string gemText = Global::F_RMC_AB_Value_TRV_LimitedSale_Gem();
  const std::string popupText = Global::F_RMC_AB_Value_TRV_LimitedSale_autopopup();
  // One "0" holds back the whole merge: with coin and gem records present but the popup still "0",
  // nothing is added and no SKU is published.
  if (coinText == "0" || gemText == "0" || popupText == "0") {
    engine::Log::Info("Limited time sale data not fetched yet. Returning from here!");
    return std::string(serverControlJSONData);
  }
  engine::Log::Info("serverControlJSONData  : " + std::string(serverControlJSONData));
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(serverControlJSONData, root) || !root.IsObject()) {
    engine::Log::Warning("Limited time sale: the server-control data is not a JSON object; left as it is");
    return std::string(serverControlJSONData);
  }
  engine::Log::Info("InAppPurchaseScript.OfferBuyCount" + std::to_string(store::InAppPurchaseScript::OfferBuyCount()));

  EnsureSaleList(root, "offerData");
  EnsureSaleList(root, "autoPopupData");
  engine::JsonNode* offers = SaleListOf(root, "offerData");
  engine::JsonNode* popups = SaleListOf(root, "autoPopupData");

  if (std::optional<OfferDataStructure> coin = ReadSaleEntry<OfferDataStructure>(coinText, "coin offer")) {
    // Published before the duplicate check, so readers get the SKU and id even when the list
    // already holds this offer or "offerData" is not a list.
    coinSKU = coin->skuName;
    offerName = coin->id;
    store::InAppPurchaseScript::set_OfferBuyCount(0);
    const engine::DateTime now = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
    // The day count goes only to the log; an offer is merged whatever its start date.
    engine::Log::Info("TIME DIFF : " + std::to_string((now - Global::ConvertDate(coin->startDate)).Days()));
    if (offers && !SaleHasEntry(*offers, "skuName", coin->skuName)) {
      engine::Log::Info("Added  >> " + engine::ToJson(*coin));
      offers->Add(engine::ToJsonNode(*coin));
    }
  }
  if (std::optional<OfferDataStructure> gem = ReadSaleEntry<OfferDataStructure>(gemText, "gem offer")) {
    gemSKU = gem->skuName;
    // This check sees the coin offer added above, so if both records name the same SKU only the
    // coin entry goes in.
    if (offers && !SaleHasEntry(*offers, "skuName", gem->skuName)) offers->Add(engine::ToJsonNode(*gem));
  }
  if (std::optional<OfferAutoPopupStructure> popup = ReadSaleEntry<OfferAutoPopupStructure>(popupText, "popup")) {
    if (popups && !SaleHasEntry(*popups, "id", popup->id)) {
      engine::Log::Info("Added  >> " + engine::ToJson(*popup));
      popups->Add(engine::ToJsonNode(*popup));
    }
  }

  if (offers) engine::Log::Info("after nonPayerOfferData  : " + offers->Dump());
  if (popups) engine::Log::Info("after nonPayerAutoPopIpData  : " + popups->Dump());
  // The text is written anew from the parsed tree, so an input without the two lists comes back
  // with them, empty if nothing was added.
  return root.Dump();
}

}  // namespace offers::limitedtime

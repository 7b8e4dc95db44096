// The purchase analytics record: what the product being bought gives, and
// the offer ids the purchase events report. The amounts are those the grant
// pays (the Easter combo's too), so the record never names a different
// number from the wallet's.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/serverfiles/ServerIAPHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store {

namespace {

// Chooses between CoinRow and GemRow only; the row found supplies both coins and gems.
enum class RecordRow { Coins, Gems };

// An older pack or offer: its row, whether the offer percentage is added,
// and how many times the row is paid.
struct RecordRule {
  std::string_view sku;
  RecordRow table;
  int row;
  // When this is set the percentage is applied and times is not read, so the two cannot be
  // combined in one rule.
  bool withBonus;
  int times;
};

// clang-format off
constexpr RecordRule kOlderPacks[] = {
    {"starter_coin_pack",          RecordRow::Coins, 1, false, 1},
    {"starter_gem_pack",           RecordRow::Gems,  2, false, 1},
    {"starter_coin_pack1",         RecordRow::Coins, 7, false, 1},
    {"starter_gem_pack1",          RecordRow::Gems,  7, false, 1},
    {"offer_coin_pack1",           RecordRow::Coins, 8, false, 1},
    {"offer_coin_pack2",           RecordRow::Coins, 9, false, 1},
    {"offer_gem_pack1",            RecordRow::Gems,  8, false, 1},
    {"offer_gem_pack2",            RecordRow::Gems,  9, false, 1},
    {"combo_pack",                 RecordRow::Coins, 5, false, 2},
    {"combo_pack_easter_offer",    RecordRow::Coins, 5, false, kEasterComboPackMultiplier},
    {"coin_pack1_christmas_offer", RecordRow::Coins, 1, true,  1},
    {"coin_pack1_cny_offer",       RecordRow::Coins, 1, true,  1},
    {"coin_pack2_christmas_offer", RecordRow::Coins, 2, true,  1},
    {"coin_pack2_easter_offer",    RecordRow::Coins, 2, true,  1},
    {"coin_pack3_christmas_offer", RecordRow::Coins, 3, true,  1},
    {"coin_pack3_easter_offer",    RecordRow::Coins, 3, true,  1},
    {"coin_pack4_christmas_offer", RecordRow::Coins, 4, true,  1},
    {"coin_pack4_easter_offer",    RecordRow::Coins, 4, true,  1},
    {"coin_pack6_easter_offer",    RecordRow::Coins, 6, true,  1},
    {"gem_pack2_christmas_offer",  RecordRow::Gems,  1, true,  1},
    {"gem_pack2_cny_offer",        RecordRow::Gems,  1, true,  1},
    {"gem_pack3_christmas_offer",  RecordRow::Gems,  2, true,  1},
    {"gem_pack3_easter_offer",     RecordRow::Gems,  2, true,  1},
    {"gem_pack5_christmas_offer",  RecordRow::Gems,  3, true,  1},
    {"gem_pack5_easter_offer",     RecordRow::Gems,  3, true,  1},
    {"gem_pack4_christmas_offer",  RecordRow::Gems,  4, true,  1},
    {"gem_pack4_easter_offer",     RecordRow::Gems,  4, true,  1},
    {"gem_pack6_easter_offer",     RecordRow::Gems,  6, true,  1},
};

// These amounts are fixed here and do not come from the value tables.
struct AnniversaryOffer {
  std::string_view sku;
  int32_t coins;
  int32_t gems;
  std::optional<int32_t> percent;
};

// The percent is not applied to the amounts beside it: the first offer is recorded as 45000 coins,
// with 200 only reported as its percentage.
constexpr AnniversaryOffer kAnniversaryOffers[] = {
    {"coin_pack2_npu_anniversary_offer", 45000,   0,     200},
    {"coin_pack3_npu_anniversary_offer", 105000,  0,     200},
    {"coin_pack4_pu_anniversary_offer",  300000,  0,     200},
    {"coin_pack6_pu_anniversary_offer",  4000000, 0,     300},
    {"gem_pack3_npu_anniversary_offer",  0,       180,   std::nullopt},
    {"gem_pack4_pu_anniversary_offer",   0,       900,   std::nullopt},
    {"gem_pack5_npu_anniversary_offer",  0,       375,   std::nullopt},
    {"gem_pack6_pu_anniversary_offer",   0,       20000, std::nullopt},
    {"combo_pack_pu_anniversary_offer",  400000,  3000,  300},
};
// clang-format on

// The periodic offers read the server offer data, which this build does not
// keep yet: their amounts stay as they were, with a log line.
constexpr std::string_view kPeriodicOffers[] = {
    "combo_pack_npu_starter_offer",     "combo_pack_npu_fortnightly_offer", "combo_pack_npu_monthly_offer",
    "combo_pack_pu_fortnightly_offer1", "combo_pack_pu_fortnightly_offer2", "combo_pack_pu_fortnightly_offer3",
    "combo_pack_pu_monthly_offer1",     "combo_pack_pu_monthly_offer2",     "combo_pack_pu_monthly_offer3"};

// The pointer goes into a constant table, so it stays valid for the whole run. Null means the
// product is not an anniversary offer.
const AnniversaryOffer* AnniversaryOfferOf(const std::string& sku) {
  for (const AnniversaryOffer& o : kAnniversaryOffers)
    if (o.sku == sku) return &o;
  return nullptr;
}

bool IsPeriodicOffer(const std::string& sku) {
  for (std::string_view id : kPeriodicOffers)
    if (id == sku) return true;
  return false;
}

// Multiplies in 64 bits and bounds the result just as the grant does, so that the record and the
// grant reach the same number even at the limit.
int32_t RecordTimes(int32_t value, int times) { return GameManagerWallet::Held(static_cast<int64_t>(value) * times); }

}  // namespace

// Looks through the older packs first, then the anniversary offers. Nothing is returned both for
// an unknown product and for a known one whose row is missing; only the second is logged, so the
// log tells them apart.
std::optional<PurchaseValue> InAppPurchaseScript::RecordAmounts(const std::string& sku, std::string_view whenNoRow) {
  for (const RecordRule& r : kOlderPacks) {
    if (r.sku != sku) continue;
    const std::optional<PurchaseValue> row = r.table == RecordRow::Coins ? CoinRow(r.row) : GemRow(r.row);
    if (!row) {
      engine::Log::Error("The pack value tables have no row " + std::to_string(r.row) + " for " + sku + "; " +
                         std::string(whenNoRow));
      return std::nullopt;
    }
    // Uses offerPercent as it stands at the call, so it has to be set beforehand: a row of 10000
    // coins with 50 percent is recorded as 15000.
    if (r.withBonus)
      return PurchaseValue{WithOfferPercent(row->coins, offerPercent), WithOfferPercent(row->gems, offerPercent)};
    return PurchaseValue{RecordTimes(row->coins, r.times), RecordTimes(row->gems, r.times)};
  }
  if (const AnniversaryOffer* o = AnniversaryOfferOf(sku)) return PurchaseValue{o->coins, o->gems};
  return std::nullopt;
}

bool InAppPurchaseScript::IsAnniversaryOffer(const std::string& sku) { return AnniversaryOfferOf(sku) != nullptr; }

std::optional<int> InAppPurchaseScript::AnniversaryOfferPercent(const std::string& sku) {
  const AnniversaryOffer* o = AnniversaryOfferOf(sku);
  // Empty both for a product that is no anniversary offer and for an offer without a percentage;
  // IsAnniversaryOffer tells the two apart.
  return o && o->percent ? std::optional<int>(*o->percent) : std::nullopt;
}

void InAppPurchaseScript::SetSwrveData() {
  // Without amounts both fields keep what they held, so an unknown product does not reset the
  // record to zero.
  if (std::optional<PurchaseValue> amounts = RecordAmounts(productSKU)) {
    coinsForSwrve = amounts->coins;
    gemsForSwrve = amounts->gems;
  }
  // Only an anniversary offer writes its id here; for other products the offer id stays as it was.
  if (AnniversaryOfferOf(productSKU)) Global::offerID = productSKU;
  if (IsPeriodicOffer(productSKU))
    engine::Log::Warning("Store: no server offer data for " + productSKU + "; the record keeps its amounts");
  // Runs after the table lookup so that the cascade tile's own amounts win when both know the
  // product. The test for an empty id keeps an unset cascade from matching an unset product.
  if (!presentCascadeSKU.empty() && productSKU == presentCascadeSKU) {
    coinsForSwrve = presentCascadeCoins;
    gemsForSwrve = presentCascadeGems;
  }
  engine::Log::Info("Swrve::: coinsForSwrve  : " + std::to_string(coinsForSwrve));
  engine::Log::Info("Swrve::: gemsForSwrve  : " + std::to_string(gemsForSwrve));
}

// Reads productSKU and both recorded amounts, so SetSwrveData has to run first for the same
// product; otherwise the content would describe the previous one.
void InAppPurchaseScript::SetRecordExtras(bool logMissingSources) {
  // The server-controlled store files name the offer popup and the dollar
  // price of the products they sell.
  offerName = "null";
  // The defaults are written before the lookups, so a product missing from the store files does
  // not inherit the last product's popup or price.
  usdPrice = "0";
  if (const serverfiles::ServerIAPHandler* handler = serverfiles::ServerIAPHandler::Instance()) {
    const auto& popups = handler->popupIdsForMonetizationSwrve();
    // An id of "-1" is treated like a missing one and leaves offerName at "null".
    if (const auto it = popups.find(productSKU); it != popups.end() && it->second != "-1") offerName = it->second;
    const auto& prices = handler->originalPriceInUsd();
    if (const auto it = prices.find(productSKU); it != prices.end()) {
      char text[32];
      // to_chars writes a decimal point whatever the locale and adds no terminating zero, which is
      // why the text is taken up to written.ptr.
      const auto written = std::to_chars(text, text + sizeof text, it->second);
      usdPrice.assign(text, written.ptr);
    }
  } else if (logMissingSources) {
    engine::Log::Error("[IAP Init Issue] ServerIAPHandler.instance is null");
  }
  // Both amounts have to be tested first, or a combo would be labelled as coins. When both are
  // zero, skuContent is left unchanged.
  if (coinsForSwrve != 0 && gemsForSwrve != 0)
    skuContent = "combo";
  else if (coinsForSwrve != 0)
    skuContent = "coins";
  else if (gemsForSwrve != 0)
    skuContent = "gems";
}

void InAppPurchaseScript::SetOfferAmountsForReplay(const std::string& sku) {
  const AnniversaryOffer* o = AnniversaryOfferOf(sku);
  if (!o) return;
  // Both values are written, the absent one as "0": gem_pack3_npu_anniversary_offer stores "0" and
  // "180".
  Global::sKUGCValue = std::to_string(o->coins);
  Global::sKUPCValue = std::to_string(o->gems);
  // offerPercent is shared with RecordAmounts, so the percentage set here also raises the older
  // packs recorded with a bonus until it is changed again. An offer without a percentage leaves it
  // alone.
  if (o->percent) offerPercent = *o->percent;
}

void InAppPurchaseScript::SetOfferIDForThanksgivingAnalytics() {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The same two conditions under which the pack grant turns a non-payer into a converted payer
  // for Thanksgiving.
  if (offers.IsTriggerConditionReachedForThanksGivingEvent() && offers.IsThanksgivingPopUpAutoShownOnce()) {
    // A player of another type, NonPayer included, matches neither test and keeps the offer id
    // already set.
    if (typeOfPayer == contracts::TypeOfPayer::Payer)
      Global::offerID = "payer_20usd_double_payout_offer";
    else if (typeOfPayer == contracts::TypeOfPayer::OfferConvertedPayer)
      Global::offerID = "offerconvertedpayer_20usd_double_payout_offer";
  } else if (offers.GetChristmasOfferDay() != -1 || offers.GetChineseNewYearOfferDay() != -1) {
    // Reached when either seasonal offer reports a day other than -1. Here a converted payer gets
    // the same id as a payer, unlike in the Thanksgiving branch.
    if (typeOfPayer != contracts::TypeOfPayer::NonPayer) Global::offerID = "payer_20usd_double_payout_offer";
  } else {
    // This also replaces an anniversary id stored by SetSwrveData, so the order of the two calls
    // decides which id is reported.
    Global::offerID = "null";
  }
}

}  // namespace store

// The monetized counters: the coins and gems each real-money purchase
// brought, kept for the player's lifetime ("mGCC", "mPCC") and sent with the
// analytics' default properties. The wallet is paid elsewhere (the grant, or
// the feature that sold the product); this only counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/CurrencySourced.h"
#include "state/global/Global.h"

namespace store {

namespace {

enum class Rule {
  // The row with the controller's offer percentage on top.
  RowWithOffer,
  // The row as it is.
  Row,
  // The row twice (the store combo pack).
  RowTwice,
  // A fixed amount, the product being its own offer id.
  Fixed,
};

struct Counted {
  std::string_view sku;
  Rule rule;
  ValueTable table = ValueTable::Coins;
  int row = 0;
  PurchaseValue fixed{};
};

using R = Rule;
using V = ValueTable;

// clang-format off
constexpr Counted kCounted[] = {
    {"coin_pack1_christmas_offer", R::RowWithOffer, V::Coins, 1},
    {"coin_pack1_cny_offer",       R::RowWithOffer, V::Coins, 1},
    {"coin_pack2_christmas_offer", R::RowWithOffer, V::Coins, 2},
    {"coin_pack2_easter_offer",    R::RowWithOffer, V::Coins, 2},
    {"coin_pack3_christmas_offer", R::RowWithOffer, V::Coins, 3},
    {"coin_pack3_easter_offer",    R::RowWithOffer, V::Coins, 3},
    {"coin_pack4_christmas_offer", R::RowWithOffer, V::Coins, 4},
    {"coin_pack4_easter_offer",    R::RowWithOffer, V::Coins, 4},
    {"coin_pack6_easter_offer",    R::RowWithOffer, V::Coins, 6},
    {"gem_pack2_christmas_offer",  R::RowWithOffer, V::Gems, 1},
    {"gem_pack2_cny_offer",        R::RowWithOffer, V::Gems, 1},
    {"gem_pack3_christmas_offer",  R::RowWithOffer, V::Gems, 2},
    {"gem_pack3_easter_offer",     R::RowWithOffer, V::Gems, 2},
    {"gem_pack5_christmas_offer",  R::RowWithOffer, V::Gems, 3},
    {"gem_pack5_easter_offer",     R::RowWithOffer, V::Gems, 3},
    {"gem_pack4_christmas_offer",  R::RowWithOffer, V::Gems, 4},
    {"gem_pack4_easter_offer",     R::RowWithOffer, V::Gems, 4},
    {"gem_pack6_easter_offer",     R::RowWithOffer, V::Gems, 6},
    {"starter_coin_pack",          R::Row, V::Coins, 1},
    {"starter_coin_pack1",         R::Row, V::Coins, 7},
    {"starter_gem_pack",           R::Row, V::Gems, 2},
    {"starter_gem_pack1",          R::Row, V::Gems, 7},
    {"offer_coin_pack1",           R::Row, V::Coins, 8},
    {"offer_coin_pack2",           R::Row, V::Coins, 9},
    {"offer_gem_pack1",            R::Row, V::Gems, 8},
    {"offer_gem_pack2",            R::Row, V::Gems, 9},
    {"combo_pack",                 R::RowTwice, V::Coins, 5},
    {"coin_pack2_npu_anniversary_offer", R::Fixed, V::Coins, 0, {45000, 0}},
    {"coin_pack3_npu_anniversary_offer", R::Fixed, V::Coins, 0, {105000, 0}},
    {"coin_pack4_pu_anniversary_offer",  R::Fixed, V::Coins, 0, {300000, 0}},
    {"coin_pack6_pu_anniversary_offer",  R::Fixed, V::Coins, 0, {4000000, 0}},
    {"gem_pack3_npu_anniversary_offer",  R::Fixed, V::Coins, 0, {0, 180}},
    {"gem_pack4_pu_anniversary_offer",   R::Fixed, V::Coins, 0, {0, 900}},
    {"gem_pack5_npu_anniversary_offer",  R::Fixed, V::Coins, 0, {0, 375}},
    {"gem_pack6_pu_anniversary_offer",   R::Fixed, V::Coins, 0, {0, 20000}},
    {"combo_pack_pu_anniversary_offer",  R::Fixed, V::Coins, 0, {400000, 3000}},
};
// clang-format on

}  // namespace

std::optional<PurchaseValue> InAppPurchaseScript::MonetizedValue(const std::string& sku) {
  for (const Counted& c : kCounted) {
    if (c.sku != sku) continue;
    if (c.rule == Rule::Fixed) {
      Global::offerID = sku;
      return c.fixed;
    }
    const std::optional<PurchaseValue> row = c.table == ValueTable::Coins ? CoinRow(c.row) : GemRow(c.row);
    if (!row) {
      engine::Log::Error("The pack value tables have no row " + std::to_string(c.row) + " for " + sku +
                         "; its coins and gems are not counted");
      return std::nullopt;
    }
    switch (c.rule) {
      case Rule::RowWithOffer:
        return PurchaseValue{WithOfferPercent(row->coins, offerPercent), WithOfferPercent(row->gems, offerPercent)};
      case Rule::RowTwice:
        return PurchaseValue{WithOfferPercent(row->coins, 100), WithOfferPercent(row->gems, 100)};
      case Rule::Row:
      case Rule::Fixed:
        break;
    }
    return row;
  }
  return std::nullopt;
}

void InAppPurchaseScript::AddCoinOrGems(const std::string& sku) {
  product_id = sku;
  engine::Log::Info(" AddCoinOrGems Called For  " + product_id);
  if (const std::optional<PurchaseValue> v = MonetizedValue(product_id)) AddMonetizedCurrency(v->coins, v->gems);
  // The offer-stack tile the grant paid last.
  if (!presentCascadeSKU.empty() && product_id == presentCascadeSKU)
    AddMonetizedCurrency(presentCascadeCoins, presentCascadeGems);
  engine::Log::Info(" AddCoinOrGems Call Ended For  " + product_id);
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::swrve_iap_itemDelivered);
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::iap_dia_iap_purchase_delivered);
}

}  // namespace store

#pragma once
// The older store's vocabulary: the packs (PackRequested) with the product ids
// they are sold under, the kinds of remembered purchase (ItemToBuy), and the
// pack value tables.

#include <cstdint>
#include <string>

namespace store {

// One row of the pack value tables: what a pack of that row holds. A coin
// row may carry gems and a gem row coins; both are paid.
struct PurchaseValue {
  int32_t coins = 0;
  int32_t gems = 0;
};

// The Easter combo pack is C[5] times this, in the wallet, the lifetime
// totals and the thank-you popup alike (its display reads the same number).
inline constexpr int32_t kEasterComboPackMultiplier = 2;

// The pack a grant pays out; Default when none is requested.
enum class PackRequested : int {
  coinpack1 = 0,
  coinpack2 = 1,
  coinpack3 = 2,
  coinpack4 = 3,
  coinpack5 = 4,
  coinpack6 = 5,
  gempack1 = 6,
  gempack2 = 7,
  gempack3 = 8,
  gempack4 = 9,
  gempack5 = 10,
  gempack6 = 11,
  combopack1 = 12,
  starter_coin_pack = 13,
  starter_gem_pack = 14,
  starter_coin_pack1 = 15,
  starter_gem_pack1 = 16,
  offer_coin_pack1 = 17,
  offer_coin_pack2 = 18,
  offer_gem_pack1 = 19,
  offer_gem_pack2 = 20,
  christmasOffer_coinpack2 = 21,
  christmasOffer_coinpack3 = 22,
  christmasOffer_coinpack4 = 23,
  christmasOffer_coinpack5 = 24,
  christmasOffer_gempack2 = 25,
  christmasOffer_gempack3 = 26,
  christmasOffer_gempack4 = 27,
  christmasOffer_gempack5 = 28,
  chineseOffer_coinPack2 = 29,
  chineseOffer_coinPack3 = 30,
  chineseOffer_coinPack4 = 31,
  chineseOffer_coinPack5 = 32,
  chineseOffer_coinPack6 = 33,
  chineseOffer_gemPack2 = 34,
  chineseOffer_gemPack3 = 35,
  chineseOffer_gemPack4 = 36,
  chineseOffer_gemPack5 = 37,
  chineseOffer_gemPack6 = 38,
  easterOffer_comboPack = 39,
  npu_starter_offer = 40,
  npu_fortnightly_offer = 41,
  npu_monthly_offer = 42,
  pu_fortnightly_offer1 = 43,
  pu_fortnightly_offer2 = 44,
  pu_fortnightly_offer3 = 45,
  pu_monthly_offer1 = 46,
  pu_monthly_offer2 = 47,
  pu_monthly_offer3 = 48,
  coin_pack2_npu_anniversary_offer = 49,
  coin_pack3_npu_anniversary_offer = 50,
  coin_pack4_pu_anniversary_offer = 51,
  coin_pack6_pu_anniversary_offer = 52,
  gem_pack3_npu_anniversary_offer = 53,
  gem_pack4_pu_anniversary_offer = 54,
  gem_pack5_npu_anniversary_offer = 55,
  gem_pack6_pu_anniversary_offer = 56,
  combo_pack_pu_anniversary_offer = 57,
  combo_pack_cms_5 = 58,
  combo_pack_cms_10 = 59,
  combo_pack_cms_15 = 60,
  cascade = 61,
  starter_v3_coin_pack3 = 62,
  starter_v3_coin_pack2 = 63,
  starter_v3_coin_pack1 = 64,
  starter_v3_gem_pack5 = 65,
  starter_v3_gem_pack3 = 66,
  starter_v3_gem_pack2 = 67,
  starter_v3_combo_pack_20 = 68,
  starter_v3_combo_pack_10 = 69,
  starter_v3_combo_pack_5 = 70,
  starter_v3_combo_pack_100 = 71,
  pelbinEvent_ticket_pack1 = 72,
  pelbinEvent_ticket_pack2 = 73,
  pelbinEvent_ticket_pack3 = 74,
  location_purchase = 75,
  piggybank1 = 76,
  piggybank2 = 77,
  piggybank3 = 78,
  battlepass = 79,
  battlepassdiscount = 80,
  SKU_RVF_4_boosters_pack = 81,
  SKU_RVF_6_boosters_pack = 82,
  SKU_RVF_10_boosters_pack = 83,
  SKU_RVF_20_boosters_pack = 84,
  SKU_RVF_30_boosters_pack = 85,
  Default = 86,
};

// The kind of a purchase remembered while the store client starts.
enum class ItemToBuy : int {
  Coin = 0,
  Gem = 1,
  Ticket = 2,
  Location = 3,
  None = 4,
  PiggyBank = 5,
  BattlePass = 6,
  Booster = 7,
  Store_Packs = 8,
};

}  // namespace store

#pragma once
// The older store's vocabulary: the packs (PackRequested) with the product ids
// they are sold under, the kinds of remembered purchase (ItemToBuy), and the
// pack value tables.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The product ids of the older packs, by the controller's constant names. The
// festival pass's two ids are the controller's fields (SKU_BattlePass,
// SKU_BattlePass_Discount), which follow IAPProducts (purchasing/), where
// the festival's remote record replaces them.
// clang-format off
inline constexpr std::string_view SKU_coinpack1_1 = "coinpack_5.1";
inline constexpr std::string_view SKU_coinpack1_2 = "coinpack_5.2";
inline constexpr std::string_view SKU_coinpack2_1 = "coinpack_1.11";
inline constexpr std::string_view SKU_coinpack2_2 = "coinpack_1.2";
inline constexpr std::string_view SKU_coinpack3_1 = "coinpack_2.1";
inline constexpr std::string_view SKU_coinpack3_2 = "coinpack_2.2";
inline constexpr std::string_view SKU_coinpack4_1 = "coinpack_3.1";
inline constexpr std::string_view SKU_coinpack4_2 = "coinpack_3.2";
inline constexpr std::string_view SKU_coinpack5_1 = "coinpack_4.1";
inline constexpr std::string_view SKU_coinpack5_2 = "coinpack_4.2";
inline constexpr std::string_view SKU_coinpack6_1 = "coinpack_6.1";
inline constexpr std::string_view SKU_coinpack6_2 = "coinpack_6.2";
inline constexpr std::string_view SKU_gempack1_1 = "gempack_1.1";
inline constexpr std::string_view SKU_gempack1_2 = "gempack_1.2";
inline constexpr std::string_view SKU_gempack2_1 = "gempack_2.1";
inline constexpr std::string_view SKU_gempack2_2 = "gempack_2.2";
inline constexpr std::string_view SKU_gempack3_1 = "gempack_3.1";
inline constexpr std::string_view SKU_gempack3_2 = "gempack_3.2";
inline constexpr std::string_view SKU_gempack4_1 = "gempack_5.1";
inline constexpr std::string_view SKU_gempack4_2 = "gempack_5.2";
inline constexpr std::string_view SKU_gempack5_1 = "gempack_4.11";
inline constexpr std::string_view SKU_gempack5_2 = "gempack_4.22";
inline constexpr std::string_view SKU_gempack6_1 = "gempack_6.1";
inline constexpr std::string_view SKU_gempack6_2 = "gempack_6.2";
inline constexpr std::string_view SKU_combo_pack = "combo_pack";
inline constexpr std::string_view SKU_starter_coin_pack = "starter_coin_pack";
inline constexpr std::string_view SKU_starter_gem_pack = "starter_gem_pack";
inline constexpr std::string_view SKU_starter_coin_pack1 = "starter_coin_pack1";
inline constexpr std::string_view SKU_starter_gem_pack1 = "starter_gem_pack1";
inline constexpr std::string_view SKU_offer_coin_pack1 = "offer_coin_pack1";
inline constexpr std::string_view SKU_offer_coin_pack2 = "offer_coin_pack2";
inline constexpr std::string_view SKU_offer_gem_pack1 = "offer_gem_pack1";
inline constexpr std::string_view SKU_offer_gem_pack2 = "offer_gem_pack2";
inline constexpr std::string_view ChristmasOffer_SKU_coinpack2 = "coin_pack1_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_coinpack3 = "coin_pack2_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_coinpack4 = "coin_pack3_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_coinpack5 = "coin_pack4_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_gempack2 = "gem_pack2_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_gempack3 = "gem_pack3_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_gempack4 = "gem_pack5_christmas_offer";
inline constexpr std::string_view ChristmasOffer_SKU_gempack5 = "gem_pack4_christmas_offer";
inline constexpr std::string_view ChineseOffer_SKU_coinpack2 = "coin_pack1_cny_offer";
inline constexpr std::string_view ChineseOffer_SKU_coinpack3 = "coin_pack2_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_coinpack4 = "coin_pack3_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_coinpack5 = "coin_pack4_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_coinpack6 = "coin_pack6_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_gempack2 = "gem_pack2_cny_offer";
inline constexpr std::string_view ChineseOffer_SKU_gempack3 = "gem_pack3_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_gempack4 = "gem_pack5_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_gempack5 = "gem_pack4_easter_offer";
inline constexpr std::string_view ChineseOffer_SKU_gempack6 = "gem_pack6_easter_offer";
inline constexpr std::string_view Easter_SKU_combo_pack = "combo_pack_easter_offer";
inline constexpr std::string_view Combo_Pack_NPU_Starter_Offer = "combo_pack_npu_starter_offer";
inline constexpr std::string_view Combo_Pack_NPU_FortNightly_Offer = "combo_pack_npu_fortnightly_offer";
inline constexpr std::string_view Combo_Pack_NPU_Monthly_Offer = "combo_pack_npu_monthly_offer";
inline constexpr std::string_view Combo_Pack_PU_FortNightly_Offer1 = "combo_pack_pu_fortnightly_offer1";
inline constexpr std::string_view Combo_Pack_PU_FortNightly_Offer2 = "combo_pack_pu_fortnightly_offer2";
inline constexpr std::string_view Combo_Pack_PU_FortNightly_Offer3 = "combo_pack_pu_fortnightly_offer3";
inline constexpr std::string_view Combo_Pack_PU_Monthly_Offer1 = "combo_pack_pu_monthly_offer1";
inline constexpr std::string_view Combo_Pack_PU_Monthly_Offer2 = "combo_pack_pu_monthly_offer2";
inline constexpr std::string_view Combo_Pack_PU_Monthly_Offer3 = "combo_pack_pu_monthly_offer3";
inline constexpr std::string_view SKU_ticketpack1 = "ticket_pack1";
inline constexpr std::string_view SKU_ticketpack2 = "ticket_pack2";
inline constexpr std::string_view SKU_ticketpack3 = "ticket_pack3";
inline constexpr std::string_view SKU_LOC_Purchase_NonPayer = "location_purchase_non_payer";
inline constexpr std::string_view SKU_LOC_Purchase_Payer = "location_purchase_payer";
inline constexpr std::string_view SKU_RVF_4_boosters_pack = "4_booster_pack";
inline constexpr std::string_view SKU_RVF_6_boosters_pack = "6_boosters_pack";
inline constexpr std::string_view SKU_RVF_10_boosters_pack = "10_boosters_pack";
inline constexpr std::string_view SKU_RVF_20_boosters_pack = "20_boosters_pack";
inline constexpr std::string_view SKU_RVF_30_boosters_pack = "30_boosters_pack";
// clang-format on
// One more street-unlock product; no entry point of the controller buys it.
inline constexpr std::string_view SKU_LOC_Purchase_EarlyUnlock = "location_earlyunlock";

// One row of the pack table: the member, its name, and the fixed product ids
// it is sold under (empty where the id is chosen at run time or the pack has
// none: the cascade, the piggy banks, Default).
struct PackEntry {
  PackRequested pack;
  std::string_view name;
  std::string_view firstId;
  std::string_view secondId;
};

// The 87 members in value order (row v is member v).
std::span<const PackEntry> PackTable();
// The member's name ("coinpack1", ..., "Default").
std::string_view PackName(PackRequested pack);
// The member a fixed product id is sold as, or whose name the id is (the
// offer-stack, mini-store and starter-pack paths buy by member name);
// nothing for an id no pack is sold under.
std::optional<PackRequested> PackForProductId(std::string_view productId);

// The popular-tag slot lists: at which position of the store's coin or gem
// grid a product id's tile stands (position 5 is never given).
struct PopularTagSKUId {
  std::vector<std::string> gemsSKUId;
  std::vector<int32_t> gemsPackIndex;
  std::vector<std::string> coinsSKUId;
  std::vector<int32_t> coinsPackIndex;
};

// The pack value tables read from the "IAP" array of the game data: one
// PurchaseValue per entry from "coinpack_coins", "coinpack_gems" (C) and
// "gempack_coins", "gempack_gems" (G). A value may be a number or a quoted
// text of one; a value that is neither reads 0 with a log line. Nothing
// when the text is no JSON object or has no "IAP" array.
struct PackValueRows {
  std::vector<PurchaseValue> coins;
  std::vector<PurchaseValue> gems;
};
std::optional<PackValueRows> ReadPackValueRows(std::string_view gameDataJson);

// The A/B experiment's change of a pack value: a quarter of it, rounded to
// the nearest integer with halves to the even neighbour, added (+1) or taken
// off (-1); 0 leaves it.
int32_t AdjustedPackValue(int32_t value, int direction);

}  // namespace store

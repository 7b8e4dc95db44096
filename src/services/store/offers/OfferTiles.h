#pragma once
// What an offer tile shows and pays, worked out from its offer: the cascade
// tile's badges, bonus amounts and prices, the amounts a bought tile pays,
// and the store's seasonal tiles for an offer day. Plain functions, no
// scene objects: the tile component (OfferStack.h) applies them. Also the
// store screen's own grids in the same slots: the offer sheet's tiles and
// the seasonal offer's day tiles.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/store/offers/OfferRecords.h"

namespace store::offers {

struct TileFill {
  // The 2x and 3x badges of the coins and of the gems.
  bool coin2x = false, coin3x = false, gem2x = false, gem3x = false;
  bool multiplierShown = false;
  int bonusPercent = 0;
  bool percent50 = false, percent75 = false, oldPriceShown = false;
  bool timerShown = false, limitShown = false;
  std::string limitMaximum;  // "/" and the offer's maxCount
  std::string remaining;     // the counter's purchases left
  std::string coinAmount, gemAmount;
  std::optional<int> coinBonus, gemBonus;
  std::string buyPrice;
  std::string oldPrice;  // empty when none is shown
};

// The tile of offer d with `remaining` purchases left; the store's price
// text (empty while it does not know the product) and value.
TileFill FillTile(const OfferStackElement& d, const std::string& remaining, const std::string& localizedText,
                  double localizedValue);

// What a bought tile pays: the percent bonus (a fixed bonus amount taking
// its place when set), else the multiplier; offerPercent is the percent, or
// the coin multiplier when there is none.
struct TileAmounts {
  int coins = 0;
  int gems = 0;
  int offerPercent = 0;
};
TileAmounts PurchaseAmounts(const OfferStackElement& element);

// The store's seasonal grid for offer day `day` (-1: no seasonal offer).
struct SeasonalCombo {
  std::string sku;
  bool threeX = false;  // 3x badges, else 2x
  std::string coinBonus, gemBonus;
  bool timerAndLimitShown = false;
  std::optional<int> limit;
};
struct SeasonalPlan {
  // Day 12 or later: the grid is left as it is.
  bool unchanged = false;
  // The tile in slot 0; nothing when the slot is hidden.
  std::optional<SeasonalCombo> combo;
  // Day tiles in slots 1 to 4: coin, gem, coin, gem.
  int dayTiles = 0;
  // Their products, the payer type's anniversary packs in that order.
  std::vector<std::string> daySkus;
};
// storeOnlyPacks: the day's store-only packs for this payer type (the
// payers' offerPackInStoreOnly, the non-payers' storeOnlyOfferValue).
SeasonalPlan PlanSeasonalTiles(int day, contracts::TypeOfPayer payer, bool online, int offerBuyCount,
                               int storeOnlyPacks);

// The anniversary coin and gem packs the seasonal grid's day tiles sell, in
// slot order (coin, gem, coin, gem), for paying and for non-paying players.
inline constexpr const char* kPayerDayPacks[] = {"coin_pack4_pu_anniversary_offer", "gem_pack4_pu_anniversary_offer",
                                                 "coin_pack6_pu_anniversary_offer", "gem_pack6_pu_anniversary_offer"};
inline constexpr const char* kNonPayerDayPacks[] = {
    "coin_pack2_npu_anniversary_offer", "gem_pack3_npu_anniversary_offer", "coin_pack3_npu_anniversary_offer",
    "gem_pack5_npu_anniversary_offer"};

// A seasonal day tile of a pack paying `coins` and `gems` (its percent the
// badge: 300 the 3x, 200 the 2x, otherwise none), at the store's price text
// (empty while unknown: "$", as a slot shows).
TileFill DayTileFill(int coins, int gems, std::optional<int> percent, const std::string& localizedText);

// --- The offer sheet's tiles -----------------------------------------------

// The tile kind of a sheet row's offerType (0 coin, 1 gem, 2 combo, 3
// bonus) as the cascade names its kinds; nothing for another value.
std::optional<std::string> SheetTileType(int offerType);
// A sheet row's tile: the store's price text, else the row's default price;
// the amounts and their bonus (amount x multiplier / 100) with the 2x or 3x
// badge of a multiplier of 200 or 300 (none for 100 or any other).
TileFill SheetTileFill(const liveops::sheets::OfferData& row, const std::string& localizedText);
// What a bought sheet tile pays: each amount with its bonus on top; the
// "combo_pack_pu_fortnightly_offer3" row takes its gems' bonus with the coin
// multiplier. offerPercent is the coin multiplier.
TileAmounts SheetPurchaseAmounts(const std::string& sku, const liveops::sheets::OfferData& row);

// The anniversary combo's product and how many of it may be bought.
inline constexpr const char* kAnniversaryComboSku = "combo_pack_pu_anniversary_offer";
inline constexpr int kAnniversaryComboLimit = 10;

// A whole number as its "N0" text, with group separators ("200,000").
std::string GroupedNumber(long long value);

}  // namespace store::offers

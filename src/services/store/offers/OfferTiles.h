#pragma once
// What an offer tile shows and pays, worked out from its offer: the cascade
// tile's badges, bonus amounts and prices, the amounts a bought tile pays,
// and the store's seasonal tiles for an offer day. Plain functions, no
// scene objects: the tile component (OfferStack.h) applies them.

#include <optional>
#include <string>

#include "contracts/Store.h"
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
};
// storeOnlyPacks: the day's store-only packs for this payer type (the
// payers' offerPackInStoreOnly, the non-payers' storeOnlyOfferValue).
SeasonalPlan PlanSeasonalTiles(int day, contracts::TypeOfPayer payer, bool online, int offerBuyCount,
                               int storeOnlyPacks);

// The anniversary combo's product and how many of it may be bought.
inline constexpr const char* kAnniversaryComboSku = "combo_pack_pu_anniversary_offer";
inline constexpr int kAnniversaryComboLimit = 10;

// A whole number as its "N0" text, with group separators ("200,000").
std::string GroupedNumber(long long value);

}  // namespace store::offers

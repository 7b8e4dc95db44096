// What an offer tile shows and pays, and the store's seasonal grid by day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/store/offers/OfferTiles.h"

namespace {

using contracts::TypeOfPayer;
using store::offers::FillTile;
using store::offers::OfferStackElement;
using store::offers::PlanSeasonalTiles;
using store::offers::PurchaseAmounts;

// The baseline is 1000 coins and 20 gems, with all numbers held as text. A fixed bonus of "0"
// means none, and the gem multiplier "1" leaves the gems as they are, so a test sets just the
// field it is about.
OfferStackElement Pack(const std::string& percent, const std::string& coinMultiplier) {
  OfferStackElement d;
  d.id = "spring";
  d.maxCount = "5";
  d.coinRewarded = "1000";
  d.gemRewarded = "20";
  d.offerPercent = percent;
  d.offerCoinMultipier = coinMultiplier;
  d.offerGemMultipier = "1";
  d.offerCoinRewarded = "0";
  d.offerGemRewarded = "0";
  d.price = "$4.99";
  d.showCount = "true";
  d.showTimer = "false";
  return d;
}

TEST(OfferTilesTest, APercentOffTileShowsTheOldPriceFromTheStoresPrice) {
  struct Case {
    const char* percent;
    const char* text;
    double value;
    const char* oldPrice;
    bool percent50, percent75;
  };
  // The old price is the price divided by the share still paid: 4.99 / 0.5 = 9.98 and 4.99 / 0.25
  // = 19.96. The currency sign comes from the store's text, and a whole result drops its decimals,
  // so 1.25 / 0.25 reads "€5".
  const Case cases[] = {{"50", "$4.99", 4.99, "$9.98", true, false},
                        {"75", "$4.99", 4.99, "$19.96", false, true},
                        {"75", "€1.25", 1.25, "€5", false, true},
                        // Without the store's price: the offer's own price and no old price.
                        {"50", "", 0.0, "", true, false},
                        {"0", "$4.99", 4.99, "", false, false}};
  for (const Case& c : cases) {
    const auto fill = FillTile(Pack(c.percent, "1"), "3", c.text, c.value);
    EXPECT_EQ(fill.oldPrice, c.oldPrice) << c.percent << " " << c.text;
    EXPECT_EQ(fill.oldPriceShown, !std::string(c.oldPrice).empty()) << c.percent << " " << c.text;
    EXPECT_EQ(fill.percent50, c.percent50) << c.percent;
    EXPECT_EQ(fill.percent75, c.percent75) << c.percent;
    // The fallback "$4.99" is the price set in Pack, not one from the store.
    EXPECT_EQ(fill.buyPrice, std::string(c.text).empty() ? "$4.99" : c.text);
  }
}

TEST(OfferTilesTest, BonusAndPaidAmountsFollowTheMultiplierThePercentOrTheFixedBonus) {
  struct Case {
    const char* percent;
    const char* multiplier;
    const char* fixedCoins;
    int bonus, paidCoins, paidPercent;
    bool twoX, threeX;
  };
  // With percent 0 the multiplier decides: 1000 x 2 = 2000, and the reported percent is the
  // multiplier itself, 2. With percent 50 the amount is 1000 + 500 = 1500. A fixed amount wins
  // over the percent and replaces the sum: the last row gives 2500, not 1750 or 3500.
  const Case cases[] = {{"0", "2", "0", 2000, 2000, 2, true, false},
                        {"0", "3", "0", 3000, 3000, 3, false, true},
                        {"50", "1", "0", 1500, 1500, 50, false, false},
                        {"75", "1", "2500", 2500, 2500, 75, false, false}};
  for (const Case& c : cases) {
    OfferStackElement d = Pack(c.percent, c.multiplier);
    d.offerCoinRewarded = c.fixedCoins;
    const auto fill = FillTile(d, "5", "", 0);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(fill.coinBonus.has_value());
    EXPECT_EQ(*fill.coinBonus, c.bonus) << c.percent << " x" << c.multiplier;
    EXPECT_EQ(fill.coin2x, c.twoX);
    EXPECT_EQ(fill.coin3x, c.threeX);
    EXPECT_EQ(fill.coinAmount, "1000") << "the amount label keeps the base coins";
    const auto paid = PurchaseAmounts(d);
    EXPECT_EQ(paid.coins, c.paidCoins) << c.percent << " x" << c.multiplier;
    EXPECT_EQ(paid.offerPercent, c.paidPercent);
  }
  // The coin multiplier 2 must not reach the gems: 20 x 1 = 20.
  EXPECT_EQ(PurchaseAmounts(Pack("0", "2")).gems, 20) << "gems with the gem multiplier 1";
}

TEST(OfferTilesTest, TheSeasonalGridByOfferDay) {
  struct Case {
    int day;
    TypeOfPayer payer;
    // True means the grid is left as it stands, which differs from a plan that has no tiles.
    bool unchanged;
    const char* combo;  // "" for none
    int dayTiles;
  };
  // Days 4, 5, 11 and 12 sit on both sides of the edges: the combo is there on 5 and 11 for payers
  // and converted payers, a non-payer gets day tiles without it, and from 12 the plan changes
  // nothing.
  const Case cases[] = {
      // No seasonal offer: the plain combo tile would sell "combo", which
      // nothing sells or pays, so its slot stays hidden.
      {-1, TypeOfPayer::Payer, false, "", 0},
      {5, TypeOfPayer::Payer, false, "combo_pack_pu_anniversary_offer", 4},
      {5, TypeOfPayer::OfferConvertedPayer, false, "combo_pack_pu_anniversary_offer", 4},
      {4, TypeOfPayer::Payer, false, "", 4},
      {5, TypeOfPayer::NonPayer, false, "", 4},
      {11, TypeOfPayer::Payer, false, "combo_pack_pu_anniversary_offer", 4},
      {12, TypeOfPayer::Payer, true, "", 0},
  };
  for (const Case& c : cases) {
    const auto plan = PlanSeasonalTiles(c.day, c.payer, true, 3, 6);
    EXPECT_EQ(plan.unchanged, c.unchanged) << "day " << c.day;
    // A missing combo is compared as "", so one column covers both outcomes.
    EXPECT_EQ(plan.combo ? plan.combo->sku : "", c.combo) << "day " << c.day;
    EXPECT_EQ(plan.dayTiles, c.dayTiles) << "day " << c.day;
  }
  // The last argument, 2, cuts the day tiles from four to two, and the combo is not counted
  // against it.
  const auto anniversary = PlanSeasonalTiles(5, TypeOfPayer::Payer, true, 3, 2);
  ASSERT_TRUE(anniversary.combo);
  EXPECT_EQ(anniversary.combo->limit, 7) << "10 less the three bought";
  // The bonuses are display text with thousands separators, so they are compared as strings.
  EXPECT_EQ(anniversary.combo->coinBonus, "300,000");
  EXPECT_EQ(anniversary.combo->gemBonus, "2,250");
  EXPECT_EQ(anniversary.dayTiles, 2);
  EXPECT_EQ(PlanSeasonalTiles(5, TypeOfPayer::Payer, false, 0, 4).dayTiles, 0) << "offline: no day tiles";
  // The day tiles sell the payer type's anniversary packs, coin then gem.
  EXPECT_EQ(anniversary.daySkus,
            (std::vector<std::string>{"coin_pack4_pu_anniversary_offer", "gem_pack4_pu_anniversary_offer"}));
  // Room for nine still gives four tiles. The pack numbers of coins and gems do not run in step
  // (coin 2, gem 3, coin 3, gem 5), so a sku cannot be worked out from its neighbour.
  EXPECT_EQ(PlanSeasonalTiles(2, TypeOfPayer::NonPayer, true, 0, 9).daySkus,
            (std::vector<std::string>{"coin_pack2_npu_anniversary_offer", "gem_pack3_npu_anniversary_offer",
                                      "coin_pack3_npu_anniversary_offer", "gem_pack5_npu_anniversary_offer"}))
      << "at most four day tiles";
}

// Multipliers in a sheet row are percentages, unlike the plain factor in Pack: 200 here means 1000
// x 200 / 100 = 2000. Passing gems as false clears the enabling flag but keeps the gem amount and
// multiplier.
liveops::sheets::OfferData SheetRow(int coinMultiplier, int gemMultiplier, bool gems = true) {
  liveops::sheets::OfferData row;
  row.offer_Sku = "combo_pack_pu_monthly_offer1";
  row.offer_DefaultPrice = "$9.99";
  row.offerType = 2;
  row.coin_IsEnabled = 1;
  row.coin_Amount = 1000;
  row.coin_multiplier = coinMultiplier;
  row.gem_IsEnabled = gems ? 1 : 0;
  row.gem_Amount = 20;
  row.gem_multiplier = gemMultiplier;
  return row;
}

// An offer sheet's tile: the row's amounts with their bonus and badge, the
// store's price or else the row's own.
TEST(OfferTilesTest, ASheetTileShowsItsAmountsBonusAndBadgeByTheMultiplierAndTheStoresPrice) {
  struct Case {
    int multiplier;
    int bonus;
    bool two, three;
  };
  // At 100 the bonus equals the amount and is still present; it just earns no badge.
  const Case cases[] = {{200, 2000, true, false}, {300, 3000, false, true}, {100, 1000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    const store::offers::TileFill f = store::offers::SheetTileFill(SheetRow(c.multiplier, 100), "");
    EXPECT_EQ(f.coinAmount, "1000");
    EXPECT_EQ(f.coinBonus, c.bonus);
    EXPECT_EQ(f.coin2x, c.two);
    EXPECT_EQ(f.coin3x, c.three);
    EXPECT_EQ(f.buyPrice, "$9.99") << "no store price yet: the row's default price";
  }
  EXPECT_EQ(store::offers::SheetTileFill(SheetRow(200, 100), "9,99 €").buyPrice, "9,99 €");
  // The row still holds 20 gems at 200 percent, so the empty gem fields show that the flag
  // decides, not the amount.
  const store::offers::TileFill coinsOnly = store::offers::SheetTileFill(SheetRow(200, 200, false), "");
  EXPECT_TRUE(coinsOnly.gemAmount.empty());
  EXPECT_FALSE(coinsOnly.gemBonus.has_value());
  EXPECT_EQ(store::offers::SheetTileType(2), "gemAndCoin");
  // An unknown type number gives an empty optional rather than some default tile.
  EXPECT_FALSE(store::offers::SheetTileType(7).has_value());
}

// A bought sheet tile pays each amount with its bonus on top; the third
// fortnightly payer offer takes its gems' bonus with the coin multiplier.
TEST(OfferTilesTest, ABoughtSheetTilePaysItsAmountsWithTheirBonus) {
  // Here the bonus is added to the amount, where an offer with multiplier 2 pays 2000 in all:
  // coins 1000 + 2000 = 3000, gems 20 + 20 = 40.
  const store::offers::TileAmounts monthly =
      store::offers::SheetPurchaseAmounts("combo_pack_pu_monthly_offer1", SheetRow(200, 100));
  EXPECT_EQ(monthly.coins, 3000);
  EXPECT_EQ(monthly.gems, 40);
  EXPECT_EQ(monthly.offerPercent, 200);
  // The row is the same as above and still carries the monthly sku, so the sku passed as the first
  // argument is what changes the gems: 20 + 20 x 200 / 100 = 60.
  const store::offers::TileAmounts third =
      store::offers::SheetPurchaseAmounts("combo_pack_pu_fortnightly_offer3", SheetRow(200, 100));
  EXPECT_EQ(third.gems, 60) << "20 with 200 percent, the coins' multiplier";
}

}  // namespace

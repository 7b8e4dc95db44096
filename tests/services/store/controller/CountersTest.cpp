// The monetized counters: what each product adds to the lifetime coin and
// gem counters ("mGCC", "mPCC") without touching the wallet, and the two
// delivered events every purchase ends with.

#include <gtest/gtest.h>

#include <string>

#include "services/store/controller/GrantTestSupport.h"

namespace store_test {
namespace {

using E = contracts::AnalyticsEventName;

// Calls the controller's AddCoinOrGems directly with product names and reads back the two lifetime
// counters, the wallet and the analytics log. Amounts come from the fixture's C(r) and G(r) rows,
// so a wrong row or table shows up as a wrong number. The counters keep growing from case to case,
// so this first test compares differences, while the later tests start from zero and compare
// totals.
TEST_F(StoreControllerTest, EachProductAddsWhatItBroughtToTheCountersOnly) {
  struct Case {
    const char* sku;
    // Extra percent on holiday offer rows, in whole numbers that round down: 50 on C(1) = {2001,
    // 2} counts 3001 coins and 3 gems, while 10 on C(6) = {7001, 7} adds 700 coins and no gem.
    int offerPercent;
    PurchaseValue counted;
    const char* offerID;  // nullptr: left as it was
  } cases[] = {
      {"coin_pack1_christmas_offer", 50, {C(1).coins + C(1).coins / 2, C(1).gems + C(1).gems / 2}, nullptr},
      {"coin_pack2_easter_offer", 0, C(2), nullptr},
      {"coin_pack6_easter_offer", 10, {C(6).coins + C(6).coins / 10, C(6).gems + C(6).gems / 10}, nullptr},
      {"gem_pack4_christmas_offer", 0, G(4), nullptr},
      {"gem_pack6_easter_offer", 100, {2 * G(6).coins, 2 * G(6).gems}, nullptr},
      {"starter_coin_pack", 0, C(1), nullptr},
      {"starter_coin_pack1", 75, C(7), nullptr},  // plain rows ignore the percentage
      {"starter_gem_pack", 0, G(2), nullptr},
      {"offer_coin_pack2", 0, C(9), nullptr},
      {"offer_gem_pack1", 0, G(8), nullptr},
      {"combo_pack", 0, {2 * C(5).coins, 2 * C(5).gems}, nullptr},
      {"coin_pack6_pu_anniversary_offer", 0, {4000000, 0}, "coin_pack6_pu_anniversary_offer"},
      {"gem_pack5_npu_anniversary_offer", 0, {0, 375}, "gem_pack5_npu_anniversary_offer"},
      {"combo_pack_pu_anniversary_offer", 0, {400000, 3000}, "combo_pack_pu_anniversary_offer"},
      {"combo_pack_easter_offer", 0, {0, 0}, nullptr},  // the record knows it; the counters never count it
      {"coinpack_5.1", 0, {0, 0}, nullptr},             // a store pack: its feature counts it
      {"unknown_product", 0, {0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    // A marker value, so a product that must leave offerID alone is told apart from one that
    // writes it.
    Global::offerID = "before";
    controller->offerPercent = c.offerPercent;
    // The log is emptied for each case; otherwise the event counts and the index 0 below would
    // refer to earlier products.
    analytics->reports.clear();
    const int coins = Global::monetizedGCCollection(), gems = Global::monetizedPCCollection();
    const Balances wallet = Now();
    controller->AddCoinOrGems(c.sku);
    EXPECT_EQ(Global::monetizedGCCollection() - coins, c.counted.coins);
    EXPECT_EQ(Global::monetizedPCCollection() - gems, c.counted.gems);
    EXPECT_EQ(Now().coins, wallet.coins);
    EXPECT_EQ(Now().gems, wallet.gems);
    EXPECT_EQ(Global::offerID, c.offerID ? c.offerID : "before");
    EXPECT_EQ(Sent(E::swrve_iap_itemDelivered), 1);
    EXPECT_EQ(Sent(E::iap_dia_iap_purchase_delivered), 1);
    // Stops the test here if an event is missing, because the next line indexes the log.
    ASSERT_EQ(analytics->reports.size(), 2u);
    EXPECT_EQ(analytics->reports[0].event, static_cast<int>(E::swrve_iap_itemDelivered)) << "in that order";
    // The product name is recorded even for products that count nothing, such as unknown_product.
    EXPECT_EQ(controller->product_id, c.sku);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("mGCC"), Global::monetizedGCCollection()) << "saved at once";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("mPCC"), Global::monetizedPCCollection());
}

TEST_F(StoreControllerTest, TheOfferStackTilePaidLastIsCountedForItsProduct) {
  controller->presentCascadeSKU = "cascade_sku";
  controller->presentCascadeCoins = 700;
  controller->presentCascadeGems = 9;
  // The cascade amounts are already set, yet a different product must not pick them up: only a
  // match with presentCascadeSKU counts them.
  controller->AddCoinOrGems("other_sku");
  EXPECT_EQ(Global::monetizedGCCollection(), 0);
  controller->AddCoinOrGems("cascade_sku");
  EXPECT_EQ(Global::monetizedGCCollection(), 700);
  EXPECT_EQ(Global::monetizedPCCollection(), 9);
}

TEST_F(StoreControllerTest, ShortValueTablesCountNothingForMissingRows) {
  // Leaves rows 0 and 1 only. The first two products read rows 9 and 5 and count nothing, while
  // starter_coin_pack reads row 1 and counts 2001 coins.
  Rows(2);
  controller->AddCoinOrGems("offer_coin_pack2");
  controller->AddCoinOrGems("combo_pack");
  EXPECT_EQ(Global::monetizedGCCollection(), 0);
  controller->AddCoinOrGems("starter_coin_pack");
  EXPECT_EQ(Global::monetizedGCCollection(), C(1).coins);
  // Three calls give three delivered events, so the two that counted nothing still reported.
  EXPECT_EQ(Sent(E::iap_dia_iap_purchase_delivered), 3);
}

}  // namespace
}  // namespace store_test

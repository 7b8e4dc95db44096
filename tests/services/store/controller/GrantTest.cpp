// The pack grant: what each older pack pays into the wallet and the lifetime
// totals, what its thank-you popup says, that a pack it does not pay only
// closes the purchase, and that value tables shorter than a pack's row pay
// nothing rather than read past their end.

#include <gtest/gtest.h>

#include <string>

#include "services/store/controller/GrantTestSupport.h"
#include "services/store/controller/InAppPurchaseGrantTable.h"

namespace store_test {
namespace {

struct GrantCase {
  PackRequested pack;
  PurchaseValue paid;
  const char* thanks;  // the popup's text; "" when none shows
};

// The thanked packs name all the wallet took, the gems of a coin row and the
// coins of a gem row too (the popup once named half a coin row's coins).

TEST_F(StoreControllerTest, EachOlderPackPaysItsRowIntoWalletAndTotalsOnce) {
  const GrantCase cases[] = {
      {PackRequested::starter_coin_pack, C(1), ""},
      {PackRequested::starter_gem_pack, G(2), ""},
      {PackRequested::starter_coin_pack1, C(7), "Thank you for your purchase! 8001 coins & 8 gems"},
      {PackRequested::starter_gem_pack1, G(7), "Thank you for your purchase! 9 coins & 81 gems"},
      {PackRequested::offer_coin_pack1, C(8), "Thank you for your purchase! 9001 coins & 9 gems"},
      {PackRequested::offer_coin_pack2, C(9), "Thank you for your purchase! 10001 coins & 10 gems"},
      {PackRequested::offer_gem_pack1, G(8), "Thank you for your purchase! 10 coins & 91 gems"},
      {PackRequested::offer_gem_pack2, G(9), "Thank you for your purchase! 11 coins & 101 gems"},
      {PackRequested::christmasOffer_coinpack2, C(1), ""},
      {PackRequested::christmasOffer_coinpack5, C(4), ""},
      {PackRequested::christmasOffer_gempack2, G(1), ""},
      {PackRequested::christmasOffer_gempack4, G(3), ""},
      {PackRequested::chineseOffer_coinPack3, C(2), ""},
      {PackRequested::chineseOffer_coinPack6, C(6), ""},
      {PackRequested::chineseOffer_gemPack5, G(4), ""},
      {PackRequested::chineseOffer_gemPack6, G(6), ""},
      // The store's own packs, which the holiday popups sell: the sixth reads
      // the top row (row 5 is the combo's).
      {PackRequested::coinpack1, C(0), ""},
      {PackRequested::coinpack6, C(6), ""},
      {PackRequested::gempack4, G(3), ""},
      {PackRequested::gempack6, G(6), ""},
      // The Easter combo pays what its popup shows: C[5] twice, everywhere.
      {PackRequested::easterOffer_comboPack,
       {2 * C(5).coins, 2 * C(5).gems},
       "Thank you for your purchase! 12002 coins & 12 gems"},
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pack));
    menu->notificationPopUp->SetActive(false);
    const Balances before = Now();
    controller->packRequested = c.pack;
    controller->UpdateCoinsAndGoldAfterAnim(c.pack);
    const Balances after = Now();
    EXPECT_EQ(after.coins - before.coins, c.paid.coins);
    EXPECT_EQ(after.gems - before.gems, c.paid.gems);
    EXPECT_EQ(after.totalCoins - before.totalCoins, c.paid.coins);
    EXPECT_EQ(after.totalGems - before.totalGems, c.paid.gems);
    EXPECT_EQ(after.xp - before.xp, 1) << "one experience point per pack";
    EXPECT_EQ(Thanks(), c.thanks);
    EXPECT_EQ(controller->packRequested, PackRequested::Default);
    EXPECT_FALSE(controller->isInApp);
    // The same pack asked again, as a flight's landing does, pays nothing.
    controller->UpdateCoinsAndGoldAfterAnim(controller->packRequested);
    EXPECT_EQ(Now().coins, after.coins);
    EXPECT_EQ(Now().gems, after.gems);
  }
  EXPECT_EQ(menu->menuHudTotalCoins->text(), std::to_string(GameManagerWallet::TC())) << "the HUD shows the balance";
}

TEST_F(StoreControllerTest, PacksPaidElsewhereOnlyCloseThePurchase) {
  for (PackRequested pack :
       {PackRequested::combopack1, PackRequested::combo_pack_cms_5, PackRequested::pelbinEvent_ticket_pack2,
        PackRequested::location_purchase, PackRequested::piggybank1, PackRequested::battlepass,
        PackRequested::SKU_RVF_10_boosters_pack, PackRequested::Default}) {
    SCOPED_TRACE(static_cast<int>(pack));
    controller->isInApp = true;
    controller->isCoinHUDAnim = controller->isGoldHUDAnim = true;
    controller->packRequested = pack;
    const Balances before = Now();
    controller->UpdateCoinsAndGoldAfterAnim(pack);
    const Balances after = Now();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(after.totalCoins, before.totalCoins);
    EXPECT_EQ(after.xp, before.xp) << "no experience without a pack";
    EXPECT_FALSE(controller->isInApp);
    EXPECT_FALSE(controller->isCoinHUDAnim);
    EXPECT_FALSE(controller->isGoldHUDAnim);
    EXPECT_EQ(controller->packRequested, PackRequested::Default);
  }
}

TEST_F(StoreControllerTest, ShortValueTablesPayOnlyTheRowsTheyHave) {
  Rows(3);
  struct Case {
    PackRequested pack;
    PurchaseValue paid;
  } cases[] = {
      {PackRequested::starter_coin_pack, C(1)},         // row 1 is there
      {PackRequested::christmasOffer_gempack3, G(2)},   // row 2 is there
      {PackRequested::starter_coin_pack1, {0, 0}},      // row 7 is not
      {PackRequested::offer_gem_pack2, {0, 0}},         // row 9 is not
      {PackRequested::easterOffer_comboPack, {0, 0}},   // row 5 is not
      {PackRequested::chineseOffer_coinPack6, {0, 0}},  // row 6 is not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pack));
    const Balances before = Now();
    controller->UpdateCoinsAndGoldAfterAnim(c.pack);
    EXPECT_EQ(Now().coins - before.coins, c.paid.coins);
    EXPECT_EQ(Now().gems - before.gems, c.paid.gems);
    EXPECT_EQ(controller->packRequested, PackRequested::Default);
  }
  Rows(0);
  const Balances before = Now();
  controller->UpdateCoinsAndGoldAfterAnim(PackRequested::starter_coin_pack);
  EXPECT_EQ(Now().coins, before.coins) << "no tables at all pay nothing";
}

TEST_F(StoreControllerTest, BalancesNearTheLimitStayAtItInsteadOfWrapping) {
  GameManagerWallet::set_TC(INT32_MAX - 10);
  controller->UpdateCoinsAndGoldAfterAnim(PackRequested::starter_coin_pack);
  EXPECT_EQ(GameManagerWallet::TC(), INT32_MAX);
  // A thanked pack names what the wallet could still take, not the row.
  GameManagerWallet::set_TC(INT32_MAX - 10);
  GameManagerWallet::set_TG(INT32_MAX);
  controller->UpdateCoinsAndGoldAfterAnim(PackRequested::starter_coin_pack1);
  EXPECT_EQ(GameManagerWallet::TC(), INT32_MAX);
  EXPECT_EQ(Thanks(), "Thank you for your purchase! 10 coins");
}

TEST_F(StoreControllerTest, AHolidayOfferConvertsTheNonPayerWhoBoughtDuringIt) {
  struct Case {
    contracts::TypeOfPayer payer;
    bool thanksgiving, autoShown, cyberMonday, cyberMondayShown;
    bool converted, coolingDown;
  } cases[] = {
      {contracts::TypeOfPayer::NonPayer, true, true, false, false, true, true},
      {contracts::TypeOfPayer::NonPayer, true, false, false, false, false, false},
      {contracts::TypeOfPayer::NonPayer, false, false, true, true, true, false},
      {contracts::TypeOfPayer::NonPayer, false, false, true, false, false, false},
      {contracts::TypeOfPayer::Payer, true, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Global::set_IsThanksGivingOfferConvertedPayer(false);
    Global::set_IsThanksGivingOfferCooldownPeriodOn(false);
    Global::set_IsCyberMondayOfferAutoShownOnce(c.cyberMondayShown);
    pitch->thanksgiving = c.thanksgiving;
    pitch->thanksgivingAutoShown = c.autoShown;
    pitch->cyberMonday = c.cyberMonday;
    controller->typeOfPayer = c.payer;
    controller->UpdateCoinsAndGoldAfterAnim(PackRequested::starter_coin_pack);
    EXPECT_EQ(Global::IsThanksGivingOfferConvertedPayer(), c.converted);
    EXPECT_EQ(Global::IsThanksGivingOfferCooldownPeriodOn(), c.coolingDown);
  }
}

TEST(GrantTable, PopupTextsNameTheirAmountsInTheTableOrder) {
  const auto keys = [](const std::string& key) { return "<" + key + ">"; };
  EXPECT_EQ(store::ThanksText(store::ThanksKind::Coins, {1000, 7}, keys), "<tyForPurchasing> 1000 <coins>");
  EXPECT_EQ(store::ThanksText(store::ThanksKind::Gems, {3, 40}, keys), "<tyForPurchasing> 40 <gems>");
  EXPECT_EQ(store::ThanksText(store::ThanksKind::Both, {2000, 20}, keys), "<tyForPurchasing> 2000 <coins> & 20 <gems>");
  EXPECT_EQ(store::ThanksText(store::ThanksKind::None, {1, 1}, keys), "");
  // The numbers named are those above zero.
  const struct {
    store::PurchaseValue shown;
    store::ThanksKind kind;
  } kinds[] = {{{3000, 10}, store::ThanksKind::Both},
               {{3000, 0}, store::ThanksKind::Coins},
               {{0, 40}, store::ThanksKind::Gems},
               {{0, 0}, store::ThanksKind::None}};
  for (const auto& k : kinds) EXPECT_EQ(store::ThanksKindOf(k.shown), k.kind) << k.shown.coins << "/" << k.shown.gems;
}

}  // namespace
}  // namespace store_test

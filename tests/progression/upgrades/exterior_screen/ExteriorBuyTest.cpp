// Buying an exterior level against a table of wallets and prices, the
// install timer on the screen, its completion, the instant install, the
// rewarded-ad speed-up and the festival's instant switch.

#include "ExteriorScreenTestSupport.h"

namespace exteriortest {
namespace {

using contracts::AnalyticsEventName;

// Adds no state of its own, so a test body can rebuild everything through the inherited TearDown
// and SetUp, as the table tests below do for each case.
class ExteriorBuyTest : public ExteriorScreenTest {};

// Checks wallet, record, experience and store offer together after one tap, so a refused buy is
// shown to leave the first three as they were.
TEST_F(ExteriorBuyTest, ABuyPaysOnlyWhatThePlayerHasAndRefusesBadPrices) {
  struct Case {
    const char* what;
    int row;
    int coins, gems;            // the wallet
    // Indexed by the level being bought, so from level 0 the price is entry 1: {0, -500, 0, 0}
    // asks -500 and {0} has no entry for it. Four zeros are a real price of nothing, unlike an
    // empty list, which keeps the row's own prices.
    std::vector<int> coinData;  // replaces the row's coin prices when not empty
    bool bought;
    // True only when money is what is missing; a bad price leaves both this and bought false.
    bool sentToStore;
    int coinsAfter, gemsAfter;
    // Combo when both currencies fall short, otherwise the single missing one. Cases that do not
    // reach the store expect CoinsPack.
    PackType pack;
    // The shortfall in the one missing currency, such as 300 - 250 = 50 coins. When both are short
    // the expected value is 0.
    int amountNeeded;
  };
  const Case cases[] = {
      {"enough of both", 0, 1000, 10, {}, true, false, 700, 10, PackType::CoinsPack, 0},
      {"exactly enough", 0, 300, 0, {}, true, false, 0, 0, PackType::CoinsPack, 0},
      {"short of both", 1, 100, 2, {}, false, true, 100, 2, PackType::Combo, 0},
      {"short of coins only", 0, 250, 10, {}, false, true, 250, 10, PackType::CoinsPack, 50},
      {"short of gems only", 1, 5000, 2, {}, false, true, 5000, 2, PackType::GemsPack, 3},
      {"a free level", 0, 0, 0, {0, 0, 0, 0}, true, false, 0, 0, PackType::CoinsPack, 0},
      // A negative price is never paid out to the player.
      {"a negative price", 0, 10, 0, {0, -500, 0, 0}, false, false, 10, 0, PackType::CoinsPack, 0},
      {"no price for the level", 0, 10, 0, {0}, false, false, 10, 0, PackType::CoinsPack, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh engine and store.
    TearDown();
    // GoogleTest runs SetUp before the body and TearDown after it, so tearing down first and
    // setting up second keeps the calls paired on every pass.
    SetUp();
    if (!c.coinData.empty()) Record(c.row).upgradeCostCoins = c.coinData;
    Wallet(c.coins, c.gems);
    Enter();
    Select(c.row);
    const int level = Record(c.row).upgradeLevel;
    const int xpBefore = PlayerExperience::PX();
    screen->OnClickBuyItem();
    EXPECT_EQ(GameManagerWallet::TC(), c.coinsAfter);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_EQ(Record(c.row).isUpgradeStarted, c.bought);
    EXPECT_EQ(Record(c.row).upgradeLevel, level) << "the level rises only when the install ends";
    // Experience comes with the payment, not with the finished install, and is the entry for the
    // level being bought.
    EXPECT_EQ(PlayerExperience::PX() - xpBefore, c.bought ? Record(c.row).xpRewarded[level + 1] : 0);
    EXPECT_EQ(Global::packType, c.pack);
    EXPECT_EQ(Global::amountNeeded, c.amountNeeded);
    EXPECT_EQ(Shown(screen->storeOkButton), c.sentToStore);
    // An unset action and an empty one count alike here, which is what the bad-price cases expect.
    EXPECT_EQ(Global::nextAction.value_or(""), c.bought        ? "UpgradePerformedSuccessfully"
                                               : c.sentToStore ? "UpgradeAttemptedFailed_NoFunds"
                                                               : "");
  }
}

TEST_F(ExteriorBuyTest, APurchaseIsToldOnceToEveryListenerAndSaved) {
  Wallet(1000, 10);
  Enter();
  Select(0);
  screen->OnClickBuyItem();
  EXPECT_EQ(listeners->Event(AnalyticsEventName::currency_sunk), 1);
  EXPECT_EQ(listeners->Event(AnalyticsEventName::exterior_upgrade_item_selected), 1);
  EXPECT_EQ(listeners->Firebase(AnalyticsEventName::n_item_purchase), 1);
  EXPECT_EQ(listeners->quests,
            (std::vector<std::pair<int, int>>{{static_cast<int>(contracts::e_QUEST_SUB_TYPE::Exterior_Items), 1}}));
  EXPECT_EQ(listeners->cloudSaves, 1);
  EXPECT_GT(listeners->achievementChecks, 0);
  EXPECT_EQ(Global::totalCoinsSpent(), 300);
  ASSERT_EQ(listeners->sunk.size(), 1u);
  // This name counts the location from one, so street 0 gives Loc1, and carries the level being
  // bought rather than the record's current 0.
  EXPECT_EQ(listeners->sunk[0].name, std::optional<std::string>("Loc1_tables_Lev1"));
  EXPECT_EQ(listeners->sunk[0].type, "External Upgrade");
  EXPECT_EQ(listeners->sunk[0].level, 1);
  EXPECT_EQ(listeners->sunk[0].coins, 300);
  // Here the street is counted from zero and the level padded to two digits, unlike the name
  // above.
  EXPECT_EQ(Global::currencySunkNameForSwrve, "upgrade.street0.external.tables.level_01");
  // Reads the stored text back instead of the record in memory, so a purchase that was never
  // written out would fail here.
  const std::optional<InteriorUpgrade> saved =
      engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString(UpgradeManager::ExteriorKey(0, 0)));
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->isUpgradeStarted);
  EXPECT_FALSE(saved->startDate.empty());

  // The installing item offers no second purchase from any button.
  screen->OnClickBuyItem();
  // The 700 coins left would still cover the price of 300, so the running install is what blocks
  // the second buy, not the wallet.
  EXPECT_EQ(GameManagerWallet::TC(), 700);
  EXPECT_EQ(listeners->Event(AnalyticsEventName::currency_sunk), 1);
}

TEST_F(ExteriorBuyTest, TheRowCountsDownAndTheLevelRisesWhenTheTimeIsUp) {
  Wallet(1000, 10);
  Enter();
  Select(0);
  screen->OnClickBuyItem();
  EXPECT_FALSE(Shown(Row(0).upgradeButtonObj));
  EXPECT_TRUE(Shown(Row(0).timerObject));
  EXPECT_TRUE(Shown(Row(0).instantInstallButtonObj));
  EXPECT_EQ(Row(0).instantInstallCost->text(), "2");

  screen->OnClickInfoButton();
  Wait(600);  // 10 of 30 minutes
  EXPECT_EQ(Row(0).installTimer->text(), "00:20:00");
  // The bar fills with the time gone, 600 / 1800, while the text shows the 1200 s still to go.
  EXPECT_NEAR(Row(0).timeProgressBar->fillAmount(), 1.0f / 3.0f, 0.01f);
  EXPECT_EQ(screen->itemInfo.installTimer->text(), "00:20:00") << "the open popup follows the row";
  EXPECT_TRUE(Shown(screen->itemInfo.timeBarObj));
  EXPECT_FALSE(Shown(screen->itemInfo.upgradeButtonObj));

  // 600 + 1200 reaches the full 1800 s, so the install completes by time alone, without a tap.
  Wait(1200);
  EXPECT_EQ(Record(0).upgradeLevel, 1);
  EXPECT_FALSE(Record(0).isUpgradeStarted);
  EXPECT_TRUE(Shown(Row(0).upgradeLevelIndicator[0]));
  EXPECT_TRUE(Shown(Row(0).upgradeButtonObj)) << "the next level is on offer again";
  EXPECT_EQ(Row(0).coinForUpgrade->text(), "900");
  EXPECT_FALSE(Shown(Row(0).timerObject));
  EXPECT_EQ(listeners->cloudSaves, 2) << "the purchase and the completion";
  ASSERT_EQ(listeners->tracked.size(), 1u);
  EXPECT_EQ(listeners->tracked[0].second["exterior_level"], "1");
}

TEST_F(ExteriorBuyTest, InstallingNowCostsTheLevelsFixedGemPrice) {
  struct Case {
    const char* what;
    int gems;
    bool started;
    bool installed;
    int gemsAfter;
  };
  const Case cases[] = {
      {"enough gems", 5, true, true, 3},
      {"exactly enough", 2, true, true, 0},
      {"too few gems", 1, true, false, 1},
      {"nothing installing", 5, false, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh engine and store.
    TearDown();
    SetUp();
    Wallet(1000, 0);
    Enter();
    Select(0);
    if (c.started) screen->OnClickBuyItem();
    // Set after the buy, which costs only coins, so the wallet holds exactly the table's gems when
    // the instant install is tapped.
    GameManagerWallet::set_TG(c.gems);
    Wait(1799);  // one second left costs as much as the whole wait
    screen->OnClickInstantInstall();
    EXPECT_EQ(Record(0).upgradeLevel, c.installed ? 1 : 0);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    EXPECT_EQ(Record(0).isUpgradeStarted, c.started && !c.installed);
    if (c.installed) {
      EXPECT_EQ(listeners->cloudSaves, 2) << "the purchase and the instant install, once each";
      ASSERT_EQ(listeners->tracked.size(), 1u);
      EXPECT_EQ(listeners->tracked[0].second["speed_up_currency_amount"], "2");
      EXPECT_EQ(listeners->tracked[0].second["speed_up_type"], "Speed Up for External Upgrade");
      // Entry 0 is the coin purchase and entry 1 the gems spent to finish it; both carry the same
      // item name and level.
      ASSERT_EQ(listeners->sunk.size(), 2u);
      EXPECT_EQ(listeners->sunk[1].type, "Speed Up for External Upgrade");
      EXPECT_EQ(listeners->sunk[1].name, std::optional<std::string>("Loc1_tables_Lev1"));
      EXPECT_EQ(listeners->sunk[1].level, 1);
      EXPECT_EQ(listeners->sunk[1].gems, 2);
      // 1799 + 5 passes the original end at 1800 s, where a timer still running would complete the
      // install again.
      Wait(5);
      EXPECT_EQ(Record(0).upgradeLevel, 1) << "the stopped timer adds no second level";
    }
    // The price is 2 gems and the wallet holds 1, so the store is asked for the missing 1.
    if (c.started && !c.installed) {
      EXPECT_EQ(Global::packType, PackType::GemsPack);
      EXPECT_EQ(Global::amountNeeded, 1);
    }
  }
}

TEST_F(ExteriorBuyTest, OnlyAnAdPlayedToItsEndTakesTimeOff) {
  struct Case {
    const char* what;
    bool withAds;
    bool ready;
    // Also true in the case with no ad ready, so there readiness alone must hold back the reward.
    bool playsToEnd;
    int remainingAfter;  // of 1800 s
  };
  const Case cases[] = {
      {"no ad feature", false, false, false, 1800},
      {"no ad ready", true, false, true, 1800},
      {"closed early", true, true, false, 1800},
      {"played to its end", true, true, true, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh engine and store.
    TearDown();
    SetUp();
    auto ads = std::make_shared<AdsRecorder>();
    ads->ready = c.ready;
    ads->playsToEnd = c.playsToEnd;
    // Without the service the tap must still be harmless and leave the whole wait in place.
    if (c.withAds) engine().SetService<contracts::Ads>(ads);
    Wallet(1000, 0);
    Enter();
    Select(0);
    screen->OnClickBuyItem();
    // The install under way hands the speed-up offer to the ad module, which
    // swaps the greyed button for the live one when an ad is ready.
    EXPECT_TRUE(Shown(screen->speedUpAdDisabledButton));
    if (c.withAds) {
      ASSERT_FALSE(ads->checked.empty());
      EXPECT_EQ(ads->checked.back(), std::make_pair(contracts::AdPlacement::Exterior_Upgrade_Speedup, 0));
    }
    screen->OnClickSpeedUpAd();
    EXPECT_NEAR(UpgradeManager::CalculateUpgradeRemainingTime(0, 0), c.remainingAfter, 1);
    // Readiness is set only in cases that have ads. The ad closed early also counts as shown, so
    // being shown is not what shortens the wait.
    if (c.ready) {
      EXPECT_EQ(ads->shown, 1);
      EXPECT_EQ(ads->lastPlacement, contracts::AdPlacement::Exterior_Upgrade_Speedup);
    }
  }
}

TEST_F(ExteriorBuyTest, TheFestivalSwitchInstallsTheBoughtRowAtOnce) {
  engine().SetService<contracts::Festival>(std::make_shared<FestivalSwitch>());
  // Ids that are not the rows' positions, so mixing up a row's index and a
  // record's id would show.
  Record(0).id = 1;
  // Selecting row 0 must still raise row 0, although the record with id 0 now sits in row 1.
  Record(1).id = 0;
  Wallet(1000, 10);
  Enter();
  Select(0);
  screen->OnClickBuyItem();
  EXPECT_EQ(Record(0).upgradeLevel, 1);
  EXPECT_FALSE(Record(0).isUpgradeStarted);
  EXPECT_EQ(Record(1).upgradeLevel, 1) << "the other row keeps its level";
  // The instant finish adds no spending entry of its own, whereas the install finished with gems
  // logs two.
  ASSERT_EQ(listeners->sunk.size(), 1u);
  EXPECT_EQ(listeners->sunk[0].name, std::optional<std::string>("Loc1_tables_Lev1"));
  Wait(5);
  EXPECT_EQ(Record(0).upgradeLevel, 1) << "no timer runs";
}

}  // namespace
}  // namespace exteriortest

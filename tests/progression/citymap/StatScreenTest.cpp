// The stat screen of a street: its level counts, the upgrade indicators, the
// help popup and the daily location bonus with its 24-hour countdown.

#include <gtest/gtest.h>

#include "CityMapTestSupport.h"
#include "content/bundles/Game.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/text/DateTime.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

class StatScreenTest : public CityMapTest {
 protected:
  // Steps the engine twice after the tap, so that the part of the opening that runs over later
  // frames is done before a test looks at the screen.
  void Open(int street) {
    map->SetStatScreen(street);
    Step(2);
  }
};

TEST_F(StatScreenTest, PastaStreetShowsItsLevelsByStars) {
  // Three levels with 3 stars, two with 2 and one with 1. The street has 40 levels, so 40 - 6 = 34
  // are left without a star, the two zeros given here among them.
  SetStars(0, {3, 3, 3, 2, 2, 1, 0, 0});
  BuildAndEnter();
  // Drops the sounds of the entry, so that the single tap counted below is the one made by opening
  // the street.
  ClearSounds();
  Open(0);

  const Stat& st = map->stats;
  EXPECT_TRUE(Shown(st.statScreen));
  EXPECT_FALSE(Shown(mapCanvas)) << "the screen takes the map's place";
  EXPECT_EQ(st.statsScreenHeading->text(), Localization::Get("pastaStreet"));
  EXPECT_TRUE(st.statsScreenHeading->gameObject()->activeSelf());
  EXPECT_EQ(st.levelCompletedWith3StarsText->text(), "3");
  EXPECT_EQ(st.levelCompletedWith2StarsText->text(), "2");
  EXPECT_EQ(st.levelCompletedWith1StarText->text(), "1");
  EXPECT_EQ(st.levelWithoutAnyStarText->text(), "34") << "unplayed levels count as none";
  EXPECT_FLOAT_EQ(st.levelCompletedWith3StarsBar->fillAmount(), 3.0f / 40.0f);
  // A level counts as completed from one star up: 3 + 2 + 1 = 6, which makes level 7 the latest
  // one unlocked.
  EXPECT_EQ(st.levelCompletedText->text(), "6/40");
  EXPECT_EQ(CitySelectionState::levelCompleted, 6);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 7);
  EXPECT_EQ(Global::levelNoForAnalytics(), 7);
  EXPECT_EQ(Taps(), 1);

  map->OnClickHideStatButton();
  EXPECT_FALSE(Shown(st.statScreen));
  EXPECT_TRUE(Shown(mapCanvas));
  EXPECT_EQ(Global::nextAction, std::optional<std::string>("GoBackToCitySelection"));
}

TEST_F(StatScreenTest, SpaceStreetWaitsForItsArtThenCountsThirtyLevels) {
  Unlock(14);
  // Stars are stored for 40 levels although this street counts only 30. The extra ten must not
  // show, or the text would read 40/30 and the bar would go past full.
  std::vector<int> all(40, 3);
  SetStars(14, all);
  BuildAndEnter();
  Open(14);
  EXPECT_FALSE(Shown(map->stats.statScreen)) << "the street's art is not loaded yet";

  // An empty bundle will do, because the wait looks only for a loaded bundle and not for what is
  // in it.
  engine::BundleWriter writer;
  Game::myBundle[14] = engine::AssetBundle::LoadFromMemory(writer.Build());
  ASSERT_NE(Game::myBundle[14], nullptr);
  // There is no second tap here: the opening begun above goes on by itself once the art is there.
  Step(2);
  EXPECT_TRUE(Shown(map->stats.statScreen));
  EXPECT_EQ(map->stats.levelCompletedText->text(), "30/30");
  EXPECT_FLOAT_EQ(map->stats.levelCompletedWith3StarsBar->fillAmount(), 1.0f);
}

// The wait for a street's art used to have no end: a download that never
// finished held the tapped street for good. After 30 real seconds the player
// is told and stays on the city map; art that comes later opens nothing.
TEST_F(StatScreenTest, StreetArtThatNeverArrivesTimesOutWithANotice) {
  Unlock(14);
  BuildAndEnter();
  // The street's fetch is under way and never brings anything.
  Game::isCoroutineRunning[14] = true;
  Open(14);
  // 112 steps of a quarter second make 28 seconds, just inside the limit of 30.
  Step(28 * 4, 0.25f);
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_FALSE(menu->notificationPopUp->activeSelf()) << "still within its time";
  // Twelve more steps bring the wait to about 31 seconds, past the limit.
  Step(3 * 4, 0.25f);
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_TRUE(menu->notificationPopUp->activeSelf());
  EXPECT_EQ(menu->notificationTitleText->text(), "Oops!");

  engine::BundleWriter writer;
  Game::myBundle[14] = engine::AssetBundle::LoadFromMemory(writer.Build());
  Step(2);
  EXPECT_FALSE(Shown(map->stats.statScreen)) << "the wait was given up";
}

TEST_F(StatScreenTest, LockedStreetOnlyPlaysTheRefusalSound) {
  BuildAndEnter();
  ClearSounds();
  // Street 3 has not been unlocked in this test.
  Open(3);
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_EQ(Refusals(), 1);
  // The refusal comes before the street is chosen, so the current street stays as it was.
  EXPECT_EQ(Global::cityID, 0);
}

TEST_F(StatScreenTest, OfflineChallengeStreetRefusesWithANotice) {
  BuildAndEnter();
  Global::isChallangeUnlocked[0] = true;
  Global::isChallengeEnabled[0] = true;
  // The connection is dropped only after the map is entered, so the refusal belongs to the tap on
  // the challenge street.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Open(0);
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_TRUE(CitySelectionState::challengeOfflinePopupActive);
  EXPECT_TRUE(menu->notificationPopUp->activeSelf());
  EXPECT_EQ(menu->notificationTitleText->text(), "Oops!");
}

TEST_F(StatScreenTest, HelpButtonOutsideTheTableKeepsThePreviousText) {
  BuildAndEnter();
  // A marker text: if it is still there after the next call, that call wrote nothing. The popup
  // opens all the same, so an index without a text costs only the text.
  map->stats.infoText->set_text("before");
  map->OnClickShowHelpPopUp(5);
  EXPECT_TRUE(map->stats.levelRewardPopUp->activeSelf());
  EXPECT_EQ(map->stats.infoText->text(), "before");
  map->OnClickShowHelpPopUp(1);
  EXPECT_EQ(map->stats.infoText->text(), Localization::Get("upgradeAdvantage"));
  map->OnClickCloseHelpPopUp();
  EXPECT_FALSE(map->stats.levelRewardPopUp->activeSelf());
}

// Still at the bottom level, with every price within the 1000 and 10 that the test puts in the
// wallet.
contracts::CityMapUpgradeItem Affordable() { return {0, 3, {0, 100, 200, 300}, {0, 1, 2, 3}}; }
// The same prices, but already at the top level, so there is nothing left to buy however full the
// wallet is.
contracts::CityMapUpgradeItem Maxed() { return {3, 3, {0, 100, 200, 300}, {0, 1, 2, 3}}; }

struct IndicatorRow {
  const char* name;
  int street;
  int latestLevel;
  bool tutorialDone;
  bool affordableLastIngredient;
  bool affordableProduct3;
  bool affordableAppliance;
  bool affordableExterior;
  bool foodLit;
  bool exteriorLit;
};

class IndicatorTest : public StatScreenTest, public kitchenkit::WithCase<IndicatorRow> {};

KITCHEN_TEST_P(IndicatorTest, IndicatorLightsForAnAffordableUpgrade) {
  const IndicatorRow& row = GetParam();
  auto upgrades = std::make_shared<FakeUpgrades>();
  // Every item that a row does not name is maxed, so a lit indicator can be traced to the one item
  // the row made affordable. Here that is the second of two, the last ingredient.
  upgrades->ingredients = {Maxed(), row.affordableLastIngredient ? Affordable() : Maxed()};
  // Index 3 falls within the products two to four that the pasta street leaves out.
  upgrades->products = {Maxed(), Maxed(), Maxed(), row.affordableProduct3 ? Affordable() : Maxed()};
  upgrades->appliances = {row.affordableAppliance ? Affordable() : Maxed()};
  upgrades->exterior = {row.affordableExterior ? Affordable() : Maxed()};
  Install<contracts::UpgradeCatalogue>(upgrades);
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(10);
  Global::set_isUpgradeScreenOnBoardingDone(row.tutorialDone);
  Unlock(row.street);
  BuildAndEnter();
  // Set by hand after the entry, because the indicators are asked for directly and the stat
  // screen, which would fill in these values, is never opened.
  Global::cityID = row.street;
  Global::latestLevelUnlocked[static_cast<size_t>(row.street)] = row.latestLevel;
  map->SetFoodUpgradeButtonIndicatorOnStatScreen();
  map->SetExteriorUpgradeButtonIndicatorOnStatScreen();
  EXPECT_EQ(map->stats.foodUpgradeIndicator->activeSelf(), row.foodLit);
  EXPECT_EQ(map->stats.exteriorUpgradeIndicator->activeSelf(), row.exteriorLit);
}

// The first four rows come in pairs with the same upgrades and a different street, which shows
// that the exception belongs to street 18 or street 0 and not to the item. The last three change
// only the level and the tutorial: at level 2 without it nothing lights, at level 3 the food side
// does, and with the tutorial done both do.
KITCHEN_CASES(
    Rows, IndicatorTest,
    kitchenkit::Cases(
        IndicatorRow{"BrazilLastIngredientDoesNotCount", 18, 5, true, true, false, false, false, false, false},
        IndicatorRow{"LastIngredientCountsElsewhere", 12, 5, true, true, false, false, false, true, false},
        IndicatorRow{"PastaProductsTwoToFourDoNotCount", 0, 5, true, false, true, false, false, false, false},
        IndicatorRow{"ProductCountsElsewhere", 12, 5, true, false, true, false, false, true, false},
        IndicatorRow{"BeforeTheTutorialAtLevelTwoBothWait", 12, 2, false, false, false, true, true, false, false},
        IndicatorRow{"AtLevelThreeKitchenLightsExteriorWaitsForTheTutorial", 12, 3, false, false, false, true, true,
                     true, false},
        IndicatorRow{"AfterTheTutorialBothLight", 12, 3, true, false, false, true, true, true, true}),
    [](const ::testing::TestParamInfo<IndicatorRow>& p) { return std::string(p.param.name); });

TEST_F(StatScreenTest, ClaimWithoutACloudRestorePaysTheStreetsBonusAndRestartsTheCountdown) {
  // The bonus was known only after a cloud restore, so a normal claim paid 0.
  BuildAndEnter();
  // The claim pays for the current street, which has to be set by hand as no stat screen was
  // opened.
  Global::cityID = 0;
  GameManagerWallet::set_TC(100);
  map->OnClickDailyBonusClaimButton();

  EXPECT_EQ(GameManagerWallet::TC(), 100 + citymap::kDefaultDailyBonusAmount[0]);
  EXPECT_EQ(analytics->Count(CitySelectionState::kCurrencySourcedEvent), 1);
  EXPECT_EQ(Global::gcSourced, std::to_string(citymap::kDefaultDailyBonusAmount[0]));
  EXPECT_EQ(analytics->SourcedName(), std::optional<std::string>("Pasta Street"));
  EXPECT_FALSE(Global::dailyBonusTimer[0].empty());
  EXPECT_EQ(engine::PlayerPrefs::GetString("dailyBonusTimer0"), Global::dailyBonusTimer[0]) << "the claim is saved";
  EXPECT_TRUE(map->isDailyBonustimerRunning[0]);

  // One second into 24 hours leaves 23:59:59.
  engine().StepSeconds(1.0f, 0.25f);
  EXPECT_EQ(map->stats.dailyBonusTimer->text(), "23:59:59");
}

TEST_F(StatScreenTest, ClaimPaysTheStreetsAmountForItsStarsAndTheCountdownEndsADayLater) {
  SetStars(5, {3, 3, 2, 1});
  // Loads the stars just stored, so that the amount worked out on the next line includes them.
  Global::LoadStarsAchievedPerLevel();
  const int amount = CitySelectionState::DailyBonusAmountFor(5);
  // Guards the test's own set-up: with the default amount the claim button would stay hidden at
  // the end, as the next test shows, and the last checks would fail for the wrong reason.
  ASSERT_GT(amount, citymap::kDefaultDailyBonusAmount[5]);
  BuildAndEnter();
  Global::cityID = 5;
  GameManagerWallet::set_TC(100);
  map->OnClickDailyBonusClaimButton();
  EXPECT_EQ(GameManagerWallet::TC(), 100 + amount);
  EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame(), amount);
  EXPECT_EQ(Global::TotalDailyCoinCollectInAsianStreat(), amount);
  EXPECT_FALSE(map->stats.dailyBonusClaimButton->activeSelf());

  // Runs two seconds past the full day in steps of a minute, so the countdown has to cope with a
  // step that jumps over its end.
  engine().StepSeconds(24 * 3600.0f + 2.0f, 60.0f);
  EXPECT_TRUE(map->isDailyBonustimerEnd[5]);
  EXPECT_FALSE(map->isDailyBonustimerRunning[5]);
  EXPECT_TRUE(map->stats.dailyBonusClaimButton->activeSelf());
  EXPECT_FALSE(map->stats.dailyBonusTimer->gameObject()->activeSelf());
}

TEST_F(StatScreenTest, DefaultAmountKeepsTheClaimButtonHidden) {
  BuildAndEnter();
  Global::cityID = 1;
  // Exactly the default amount, the one difference that keeps the button hidden and the countdown
  // going after a full day.
  Global::dailyBonusAmount[1] = citymap::kDefaultDailyBonusAmount[1];
  map->OnClickDailyBonusClaimButton();
  engine().StepSeconds(24 * 3600.0f + 2.0f, 60.0f);
  EXPECT_FALSE(map->stats.dailyBonusClaimButton->activeSelf());
  EXPECT_TRUE(map->isDailyBonustimerRunning[1]) << "the countdown keeps running";
}

TEST_F(StatScreenTest, DailyBonusAmountAddsTheStarBands) {
  SetStars(1, {1, 2, 3, 3, 0});
  Global::LoadStarsAchievedPerLevel();
  // A base of 50, then 60 for one star, 70 for two and 85 for each level with three; the level
  // without stars adds nothing. The sum is 350.
  EXPECT_EQ(CitySelectionState::DailyBonusAmountFor(1), 50 + 60 + 70 + 85 + 85);
  EXPECT_EQ(CitySelectionState::DailyBonusAmountFor(0), 50);
  // Ids without a bonus, one too high and one negative, give 0.
  EXPECT_EQ(CitySelectionState::DailyBonusAmountFor(24), 0);
  EXPECT_EQ(CitySelectionState::DailyBonusAmountFor(-1), 0);
}

TEST_F(StatScreenTest, ClaimTimeStoredInAnOlderFormStillCountsDown) {
  BuildAndEnter();
  Global::cityID = 2;
  Global::dailyBonusAmount[2] = 500;
  // Day first, as another culture wrote it, two hours ago.
  const engine::DateTime twoHoursAgo = engine::DateTime::Now() - engine::TimeSpan::FromHours(2);
  Global::dailyBonusTimer[2] = twoHoursAgo.ToString("dd.MM.yyyy HH:mm:ss");
  // The countdown is started directly and not by a claim, so the flag that marks it as running has
  // to be set here first.
  map->isDailyBonustimerRunning[2] = true;
  map->StartCoroutine(map->StartDailyBonusTimer(2));
  Step();
  // 24 hours less the two already gone. Reading day and month the wrong way round would not give
  // this value.
  EXPECT_EQ(map->stats.dailyBonusTimer->text(), "22:00:00");
}

}  // namespace
}  // namespace citymap_test

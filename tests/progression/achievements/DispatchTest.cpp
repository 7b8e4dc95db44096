// The one check the game calls after a counter changed: the counter cases
// as a table over ids, the computed cases over fixture tables (stars,
// upgrades, streets, play time, flags), the three-second burst and the demo
// level, which moves nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AchievementsTestSupport.h"
#include "engine/core/Time.h"

namespace achievementstest {
namespace {

// Fixture for the checks of the in-game records. It only changes the client's sign-in state, so
// what a test here sees comes from the counters and records, not from the store platform.
class DispatchTest : public AchievementsTest {
 protected:
  // The store-platform members the checks asked for, recorded through a
  // signed-out client (nothing is reported).
  void SetUp() override {
    // The base set-up runs first and the script after it, so every test here starts signed out
    // whatever state the base left the client in.
    AchievementsTest::SetUp();
    services->Script(platform::GameServicesScript::SignedOut);
  }
};

// One row of the counter table: the id to check and the write that moves its counter. `set` is a
// std::function so that the table can mix static setters with a lambda, which the dustbin counter
// needs because it is a plain variable.
struct CounterRow {
  ID id;
  std::function<void(int)> set;
  bool followsBelowTarget;
};

// Every counter case: below its target the progress follows the counter, at
// the target it unlocks with the target as progress, reported once.
TEST_F(DispatchTest, EveryCounterCaseFollowsItsCounterAndUnlocksAtItsTarget) {
  const std::vector<CounterRow> rows = {
      {ID::serveACustomers, &Global::set_totalNoOfCustomersServed, false},
      {ID::dontLoseASingleCustomerForAny7LevelsInARow, &Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutively,
       false},
      {ID::serve50CustomersWithSpectacles, &Global::set_noOfCustomerServedWearingGlasses, false},
      {ID::complete15LevelsInARowWithoutBurningDish, &Global::set_noOfLevelClearedWithoutBurningDishInARow, false},
      {ID::collectATotalOf100CoinsInTipsFromCustomers, &Global::set_totalTipsEarned, false},
      {ID::serve75CupsOfCoffee, &Global::set_totalNoOfCoffeeServed, false},
      {ID::earn500CoinsFromCompletedTasks, &Global::set_totalCoinsCollectedByCompletingTask, false},
      {ID::complete5LevelsWithoutLosingACustomer, &Global::set_noOfAnyLevelClearedWithoutLosingCustomer, false},
      {ID::lose50Customers, &Global::set_totalNoCustomersLost, false},
      {ID::spend10000CoinsOnUpgrades, &Global::set_totalCoinsSpent, false},
      {ID::burn100Dishes, &Global::set_totalNoOfDishesBurned, false},
      {ID::earn50000Coins, &Global::set_totalCoinsEarnedThroughoutTheGame, false},
      {ID::playTheGame10DaysInARow, &Global::set_noOfDaysPlayerPlayed, false},
      {ID::complete20LevelsInADay, &Global::set_noOfLevelCompletedInADay, false},
      {ID::spend20Gems, &Global::set_totalGemsSpent, false},
      {ID::discard10DishesIntoTheRecycleBinInOneLevel, [](int v) { Global::discardDishesIntoDustbinInALevel = v; },
       false},
      {ID::loseALevel3TimesInARow, &Global::set_totalNoOfTimesLevelFailed, false},
      {ID::get5000CoinsJustFromDailyReward, &Global::set_totalCoinsCollectedFromDailyReward, false},
      {ID::get10GemsJustFromDailyRewards, &Global::set_totalGemsCollectedFromDailReward, false},
      {ID::spent50000CoinsOnUpgrades, &Global::set_totalCoinsSpent, true},
      {ID::serve5000Customers, &Global::set_totalNoOfCustomersServed, true},
      {ID::serve3000Drinks, &Global::set_totalNoOfDrinksServed, true},
      {ID::buy6Speakers, &Global::set_totalNooFSpeakersOwned, true},
      {ID::earn1000000Coins, &Global::set_totalCoinsEarnedThroughoutTheGame, true},
      {ID::Spend2000diamonds, &Global::set_totalGemsSpent, true},
      {ID::Earn100000tips, &Global::set_totalTipsEarned, true},
      {ID::Earn10000CoinsForCompletedMissions, &Global::set_totalCoinsCollectedByCompletingTask, true},
  };
  // Installed without arguments, the ids in the table have a target of 10, not the number in their
  // names. That is why one pair of values, 7 and 12, serves every row as below and past the
  // target.
  Install();
  // Each row goes through four steps: 7 leaves the record locked with progress 7, 12 unlocks it
  // with progress held at 10, a further check at 12 changes nothing, and the counter goes back to
  // 0.
  for (const CounterRow& row : rows) {
    // The name is added to each expectation, since a failure inside the loop would otherwise not
    // tell which id it belongs to.
    const std::string name = "id " + std::to_string(static_cast<int>(row.id));
    achievements::CustomAchievements& r = Record(row.id);
    row.set(7);
    service->CheckAchievements(row.id);
    EXPECT_FALSE(r.isUnlocked) << name;
    EXPECT_EQ(r.currentProgress, 7) << name;
    row.set(12);
    // The recorder keeps counting across rows, so the number is taken just before the unlocking
    // check and compared as a difference. With three rows already done it would be 3 here and must
    // be 4 afterwards.
    const int reports = recorder->Event(contracts::AnalyticsEventName::achievement_cleared);
    service->CheckAchievements(row.id);
    EXPECT_TRUE(r.isUnlocked) << name;
    // The counter stands at 12 but the record stops at its target of 10, so a screen showing
    // progress over target never reads 12/10.
    EXPECT_EQ(r.currentProgress, 10) << name;
    EXPECT_EQ(Saved("isUnlocked", row.id), 1) << name;
    // The counter is still past the target, so this repeats the conditions that unlocked the
    // record. An already unlocked record must not send the cleared event again.
    service->CheckAchievements(row.id);
    EXPECT_EQ(recorder->Event(contracts::AnalyticsEventName::achievement_cleared), reports + 1) << name;
    // Rows share counters: spend10000CoinsOnUpgrades and spent50000CoinsOnUpgrades both read the
    // coins spent. Back at 0, a counter cannot carry 12 into a later row.
    row.set(0);
  }
  // The player level cases read the player's level.
  PlayerExperience::set_PL(12);
  // One level of 12 passes both ids, because both are compared with the installed target and not
  // with the 10 and 20 in their names.
  service->CheckAchievements(ID::reachExperienceLevel10);
  service->CheckAchievements(ID::reachExperienceLevel20);
  EXPECT_TRUE(service->isUnlocked(ID::reachExperienceLevel10));
  EXPECT_EQ(Record(ID::reachExperienceLevel20).currentProgress, 10);  // target 10 in the fixture
}

// Two ids read the same customer counter with different targets. Checking one must leave the
// other's record alone, so a caller has to check every id that depends on a counter it changed.
TEST_F(DispatchTest, SharedCountersMoveOnlyTheIdChecked) {
  // Targets given here replace the default one for these ids, which lets a single counter value of
  // 730 be past one target and short of the other.
  Install({{ID::serve700Customers, 700}, {ID::serve1500Customers, 1500}});
  Global::set_totalNoOfCustomersServed(730);
  service->CheckAchievements(ID::serve700Customers);
  EXPECT_TRUE(service->isUnlocked(ID::serve700Customers));
  // Progress is capped at the target: 730 customers served give 700 here, while the second id,
  // whose target is 1500, later shows the full 730.
  EXPECT_EQ(Record(ID::serve700Customers).currentProgress, 700);
  EXPECT_EQ(Global::achievementID, 11);
  // Still 0 although the shared counter is at 730, because only the other id has been checked so
  // far.
  EXPECT_EQ(Record(ID::serve1500Customers).currentProgress, 0);
  service->CheckAchievements(ID::serve1500Customers);
  EXPECT_EQ(Record(ID::serve1500Customers).currentProgress, 730);
}

// Covers progress that is higher than the counter. A streak falls back to 0 with its counter, one
// kind of case keeps the higher saved value, and another takes the lower counter.
TEST_F(DispatchTest, ProgressFollowsAStreakDownAndARaisedSavedProgressKeepsOrFollowsByTheRule) {
  Install({{ID::complete15LevelsInARowWithoutBurningDish, 15},
           {ID::serve75CupsOfCoffee, 50},
           {ID::serve5000Customers, 50}});
  // 12 is below the target of 15, so the record stays locked and can still follow the streak down.
  // An unlock would have ended that.
  Global::set_noOfLevelClearedWithoutBurningDishInARow(12);
  service->CheckAchievements(ID::complete15LevelsInARowWithoutBurningDish);
  Global::set_noOfLevelClearedWithoutBurningDishInARow(0);
  service->CheckAchievements(ID::complete15LevelsInARowWithoutBurningDish);
  EXPECT_EQ(Record(ID::complete15LevelsInARowWithoutBurningDish).currentProgress, 0);

  // The saved progress of 60 is even above the target of 50, but the record is locked and the
  // counter says 40. This case neither unlocks from the saved value nor lowers it.
  Record(ID::serve75CupsOfCoffee).currentProgress = 60;
  Global::set_totalNoOfCoffeeServed(40);
  service->CheckAchievements(ID::serve75CupsOfCoffee);
  EXPECT_EQ(Record(ID::serve75CupsOfCoffee).currentProgress, 60);
  // The same numbers as for the coffee case, with the other outcome: progress drops from 60 to 40.
  // The difference lies in the rule of the case, not in the values.
  Record(ID::serve5000Customers).currentProgress = 60;
  Global::set_totalNoOfCustomersServed(40);
  service->CheckAchievements(ID::serve5000Customers);
  EXPECT_EQ(Record(ID::serve5000Customers).currentProgress, 40);
}

// The demo level holds back both the single check and the sweep over locked records. Progress
// stays at 0 as well, so it is not only the unlock that waits.
TEST_F(DispatchTest, NothingMovesWhileTheDemoLevelIsPlayedAndTheFirstCheckAfterCatchesUp) {
  Install();
  Global::set_OpenDemoLevel(true);
  // The counter is put at its target while the demo is on and is not touched again. The unlock
  // after the demo therefore shows that the check reads the current counter and that nothing was
  // lost meanwhile.
  Global::discardDishesIntoDustbinInALevel = 10;
  service->CheckAchievements(ID::discard10DishesIntoTheRecycleBinInOneLevel);
  service->CheckLockedAchievements();
  EXPECT_FALSE(service->isUnlocked(ID::discard10DishesIntoTheRecycleBinInOneLevel));
  EXPECT_EQ(Record(ID::discard10DishesIntoTheRecycleBinInOneLevel).currentProgress, 0);
  Global::set_OpenDemoLevel(false);
  service->CheckAchievements(ID::discard10DishesIntoTheRecycleBinInOneLevel);
  EXPECT_TRUE(service->isUnlocked(ID::discard10DishesIntoTheRecycleBinInOneLevel));
}

// --- Computed cases ---

void ThreeStars(int street, int levels) {
  // The street's list gets one entry per level won. Callers must keep `levels` at 40 or less, or
  // the stars run into the next street's slots.
  Global::levelAllStars[street] = std::vector<std::string>(static_cast<size_t>(levels), "x");
  // The stars of all streets lie in one flat table with 40 slots per street, so level k of a
  // street is at street * 40 + k. Street 5 starts at slot 200.
  for (int k = 0; k < levels; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(street * 40 + k)] = 3;
}

// Three streets in three states: one complete, one half done, and one whose stars are there but
// whose list is not. Each check must look at its own street's slots only.
TEST_F(DispatchTest, ThreeStarStreetsUnlockOnTheirOwnSlotsOnly) {
  Install({{ID::completeEveryLevelInPastaStreetWith3Stars, 40},
           {ID::CompleteAllLevelsInAsianStreetWith3Stars, 40},
           {ID::completeAllLevelInPizzaStreetWith3Stars, 40}});
  // Street 0 gets all 40 levels and street 5 only 20, so a check that counted stars across
  // streets, 60 in all, would wrongly unlock the second id.
  ThreeStars(0, 40);
  ThreeStars(5, 20);
  service->CheckAchievements(ID::completeEveryLevelInPastaStreetWith3Stars);
  EXPECT_TRUE(service->isUnlocked(ID::completeEveryLevelInPastaStreetWith3Stars));
  EXPECT_EQ(Global::achievementID, 9);
  service->CheckAchievements(ID::CompleteAllLevelsInAsianStreetWith3Stars);
  EXPECT_FALSE(service->isUnlocked(ID::CompleteAllLevelsInAsianStreetWith3Stars));
  // Progress stays at 0 in spite of 20 levels with three stars, because this street's case shows
  // no partial progress.
  EXPECT_EQ(Record(ID::CompleteAllLevelsInAsianStreetWith3Stars).currentProgress, 0);
  // No list for the pizza street yet: the case waits.
  for (int k = 0; k < 40; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(40 + k)] = 3;
  // All 40 slots of street 1, from 40 to 79, hold three stars, yet the check leaves the record
  // locked while the street has no list.
  service->CheckAchievements(ID::completeAllLevelInPizzaStreetWith3Stars);
  EXPECT_FALSE(service->isUnlocked(ID::completeAllLevelInPizzaStreetWith3Stars));
  // A list with a single entry is enough to unlock. The case needs the list to be there, while the
  // count of 40 comes from the stars table.
  Global::levelAllStars[1] = {"x"};
  service->CheckAchievements(ID::completeAllLevelInPizzaStreetWith3Stars);
  EXPECT_TRUE(service->isUnlocked(ID::completeAllLevelInPizzaStreetWith3Stars));
}

// Each three-star street's case on a short star list: the pasta and the
// later streets show the stars won so far, the oriental street's shows none.
TEST_F(DispatchTest, EachThreeStarStreetShowsItsProgressItsOwnWay) {
  // Each row pairs the rule expected in the case table with the progress that rule leads to when 5
  // of 40 levels have three stars. The asian street is the one row whose progress remains 0.
  const struct {
    ID id;
    int street;
    achievements::ProgressRule rule;
    int progress;
  } rows[] = {
      {ID::completeEveryLevelInPastaStreetWith3Stars, 0, achievements::ProgressRule::Follow, 5},
      {ID::completeAllLevelInPizzaStreetWith3Stars, 1, achievements::ProgressRule::StreetStars, 5},
      {ID::CompleteAllLevelsInTexMexStreetWith3Stars, 2, achievements::ProgressRule::StreetStars, 5},
      {ID::CompleteAllLevelsInBakerStreetWith3Stars, 3, achievements::ProgressRule::StreetStars, 5},
      {ID::CompleteAllLevelsinSandwichStreetWith3Stars, 4, achievements::ProgressRule::StreetStars, 5},
      {ID::CompleteAllLevelsInAsianStreetWith3Stars, 5, achievements::ProgressRule::None, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("street " + std::to_string(row.street));
    // Without this flag an id missing from the case table would skip the comparison inside the
    // loop and pass unnoticed.
    bool listed = false;
    for (const achievements::AchievementCase& c : achievements::CustomAchievementsManager::Cases())
      if (c.id == row.id) {
        // The rule is compared in the table itself as well as through its effect, because two
        // different rules, Follow and StreetStars, give the same progress of 5 here.
        listed = true;
        EXPECT_EQ(c.progress, row.rule);
      }
    EXPECT_TRUE(listed);
    Install({{row.id, 40}});
    // Five levels against a target of 40 keep every row locked, so the rows can differ only in the
    // progress they show.
    ThreeStars(row.street, 5);
    service->CheckAchievements(row.id);
    EXPECT_FALSE(service->isUnlocked(row.id));
    EXPECT_EQ(Record(row.id).currentProgress, row.progress);
  }
}

// A street's four kinds of records: `full` says whether each kind is at its maximum.
void Street(int s, bool ingredients, bool products, bool appliances, bool exterior) {
  // An unfinished ingredient stands at 1 of 3 and the other kinds at 0, so a kind that was merely
  // started must not count as finished.
  IngredientUpgrade i;
  i.maxUpgradeLevel = 3;
  i.upgradeLevel = ingredients ? 3 : 1;
  // The assignment replaces the street's whole list. A test may therefore call this again for the
  // same street to take it from partly to fully upgraded.
  UpgradeManager::ingredientUpgardePerCity[static_cast<size_t>(s)].ingredientUpgrade =
      std::vector<IngredientUpgrade>{i};
  ProductUpgrade p;
  p.maxUpgradeLevel = 3;
  p.upgradeLevel = products ? 3 : 0;
  // This second product is never raised to its maximum of 3, not even when `products` is true. A
  // street can still count as fully upgraded, so the check has to leave this product out.
  ProductUpgrade skipped;
  skipped.productID = 9;
  skipped.maxUpgradeLevel = 3;
  UpgradeManager::productUpgradePerCity[static_cast<size_t>(s)].productUpgrade =
      std::vector<ProductUpgrade>{p, skipped};
  ApplianceUpgrade a;
  a.maxUpgradeLevel = 2;
  a.upgradeLevel = appliances ? 2 : 0;
  UpgradeManager::applianceUpgradePerCity[static_cast<size_t>(s)].applianceUpgrade = std::vector<ApplianceUpgrade>{a};
  InteriorUpgrade e;
  e.maxUpgradeLevel = 3;
  e.upgradeLevel = exterior ? 3 : 0;
  // The experience is listed by upgrade level: level 2 gives 200 and level 3 gives 600. Only the
  // last level passes the 500 that earn500XpFromSingleUpgrade asks for.
  e.xpRewarded = {0, 100, 200, 600};
  UpgradeManager::exteriorUpgradePerCity[static_cast<size_t>(s)].interiorUpgrade = std::vector<InteriorUpgrade>{e};
}

// Adds empty upgrade tables for streets 0 to 23 to the fixture, so a test starts with no street
// upgraded and fills in just the streets it needs.
class UpgradedStreetsTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // The tables must have their full size before a test runs, because the helper that fills a
    // street writes by index and does not grow them.
    UpgradeManager::ingredientUpgardePerCity.assign(24, {});
    UpgradeManager::productUpgradePerCity.assign(24, {});
    UpgradeManager::applianceUpgradePerCity.assign(24, {});
    UpgradeManager::exteriorUpgradePerCity.assign(24, {});
    Install({{ID::fullyUpgradeThreeRuvanes, 3}});
  }
};

// The four per-kind counts used to be enough, from different streets; and a
// street without records counted as fully upgraded.
TEST_F(UpgradedStreetsTest, ThreeRuvanesNeedThreeStreetsFullyUpgradedInEveryKind) {
  // Streets 0 to 2 finish two kinds and streets 3 to 5 the other two. Each kind is then complete
  // in three streets, but no street is complete in all four, so progress must be 0.
  for (int s = 0; s < 3; ++s) Street(s, true, true, false, false);
  for (int s = 3; s < 6; ++s) Street(s, false, false, true, true);
  service->CheckAchievements(ID::fullyUpgradeThreeRuvanes);
  EXPECT_FALSE(service->isUnlocked(ID::fullyUpgradeThreeRuvanes));
  EXPECT_EQ(Record(ID::fullyUpgradeThreeRuvanes).currentProgress, 0);
  // Streets 0 and 1 go from half to fully upgraded. With street 2 still half done the count is 2
  // of 3.
  Street(0, true, true, true, true);
  Street(1, true, true, true, true);
  service->CheckAchievements(ID::fullyUpgradeThreeRuvanes);
  EXPECT_EQ(Record(ID::fullyUpgradeThreeRuvanes).currentProgress, 2);
  // Street 20 is the highest implemented and is not counted.
  Street(20, true, true, true, true);
  // Counting street 20 would make this the third complete street and unlock the record. It stays
  // locked until street 2 is finished.
  service->CheckAchievements(ID::fullyUpgradeThreeRuvanes);
  EXPECT_FALSE(service->isUnlocked(ID::fullyUpgradeThreeRuvanes));
  Street(2, true, true, true, true);
  service->CheckAchievements(ID::fullyUpgradeThreeRuvanes);
  EXPECT_TRUE(service->isUnlocked(ID::fullyUpgradeThreeRuvanes));
}

// Both ids are tested on one street: the exterior is its last unfinished kind, and its final level
// is also the one that brings enough experience.
TEST_F(UpgradedStreetsTest, TheCurrentStreetAndTheFiveHundredExperienceLevel) {
  Global::cityID = 4;
  service->CheckAchievements(ID::fullyUpgradeYourRuvane);
  EXPECT_FALSE(service->isUnlocked(ID::fullyUpgradeYourRuvane)) << "a street without records is not upgraded";
  Street(4, true, true, true, false);
  // The exterior is at 2 of 3, one level short of its maximum, and its experience for that level
  // is 200. Both checks must stay locked.
  UpgradeManager::exteriorUpgradePerCity[4].interiorUpgrade->front().upgradeLevel = 2;
  service->CheckAchievements(ID::fullyUpgradeYourRuvane);
  service->CheckAchievements(ID::earn500XpFromSingleUpgrade);
  EXPECT_FALSE(service->isUnlocked(ID::fullyUpgradeYourRuvane));
  EXPECT_FALSE(service->isUnlocked(ID::earn500XpFromSingleUpgrade));
  // This single step completes the street and reaches the 600 experience of level 3, so both ids
  // unlock.
  UpgradeManager::exteriorUpgradePerCity[4].interiorUpgrade->front().upgradeLevel = 3;
  service->CheckAchievements(ID::fullyUpgradeYourRuvane);
  service->CheckAchievements(ID::earn500XpFromSingleUpgrade);
  EXPECT_TRUE(service->isUnlocked(ID::fullyUpgradeYourRuvane));
  EXPECT_TRUE(service->isUnlocked(ID::earn500XpFromSingleUpgrade));
}

TEST_F(DispatchTest, UnlockedStreetsLevelsWonPlayTimeAndTheLevelFlags) {
  // The target of 99 is out of reach on purpose. The unlock further down shows that this case goes
  // by its own count of six streets and not by the target.
  Install({{ID::Complete200Levels, 200}, {ID::unlock6AdditionalLocation, 99}});
  Global::citiesUnlocked[0] = true;
  Global::citiesUnlocked[1] = true;
  service->CheckAchievements(ID::unlock1AdditionalLocation);
  service->CheckAchievements(ID::unlock6AdditionalLocation);
  EXPECT_TRUE(service->isUnlocked(ID::unlock1AdditionalLocation));
  // Streets 0 and 1 are open but progress is 1, because street 0 is not an additional one.
  EXPECT_EQ(Record(ID::unlock6AdditionalLocation).currentProgress, 1);
  for (int s = 2; s <= 6; ++s) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
  service->CheckAchievements(ID::unlock6AdditionalLocation);
  EXPECT_TRUE(service->isUnlocked(ID::unlock6AdditionalLocation)) << "six besides street 0, whatever the target";

  // A level counts as won with any number of stars: the three groups use 1, 2 and 3 stars and all
  // add up.
  for (int k = 0; k < 150; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(k)] = 1;
  for (int k = 800; k < 840; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(k)] = 2;  // street 20
  service->CheckAchievements(ID::Complete200Levels);
  // 150 levels in the first streets and 40 in street 20 make 190. Street 20 counts here, although
  // the upgraded-streets check leaves it out.
  EXPECT_EQ(Record(ID::Complete200Levels).currentProgress, 190);
  for (int k = 150; k < 160; ++k) Global::starsAchievedPerLevel[static_cast<size_t>(k)] = 3;
  service->CheckAchievements(ID::Complete200Levels);
  EXPECT_TRUE(service->isUnlocked(ID::Complete200Levels));

  // 24 h 30 min of play is more than an hour (the hours of the day said 0).
  Global::set_gameStartTime(engine::Time::time() - 24.5f * 3600.0f);
  service->CheckAchievements(ID::playFor1HourStraight);
  EXPECT_TRUE(service->isUnlocked(ID::playFor1HourStraight));

  // With their flags off these three cases do not just stay locked, they also put a progress of 3
  // back to 0.
  for (ID id : {ID::earn200MoreCoinsThanTheTargetScore, ID::throwAwayFood, ID::leaveBurntMeal}) {
    Record(id).currentProgress = 3;
    service->CheckAchievements(id);
    EXPECT_FALSE(service->isUnlocked(id)) << static_cast<int>(id);
    EXPECT_EQ(Record(id).currentProgress, 0) << static_cast<int>(id);
  }
  Global::isEarningDifferenceFromTargetIs200 = true;
  Global::isDishDumpInDustbinWhileEarningZero = true;
  Global::leaveBurntMealMoreThanAMinute = true;
  for (ID id : {ID::earn200MoreCoinsThanTheTargetScore, ID::throwAwayFood, ID::leaveBurntMeal}) {
    service->CheckAchievements(id);
    EXPECT_TRUE(service->isUnlocked(id)) << static_cast<int>(id);
  }
}

// This id is in the hands of its own check, which uses up the burst counter. The general check
// must leave it alone.
TEST_F(DispatchTest, TheThreeSecondBurstUnlocksOnlyThroughItsOwnCheck) {
  Install({{ID::serve4CustomerIn3Secs, 4}});
  // 9 is well past the target of 4, so only the general check's refusal to handle this id can keep
  // it locked.
  Global::noOfCustomerServedIn3Seconds = 9;
  service->CheckAchievements(ID::serve4CustomerIn3Secs);
  EXPECT_FALSE(service->isUnlocked(ID::serve4CustomerIn3Secs));
  Global::noOfCustomerServedIn3Seconds = 2;
  Record(ID::serve4CustomerIn3Secs).currentProgress = 2;
  // The result is true although a burst of 2 unlocks nothing, so callers cannot read it as a sign
  // of an unlock. The check also clears the counter and the progress, and the next burst starts
  // from 0.
  EXPECT_TRUE(service->CheckCustomerServedIn3Sec());
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
  EXPECT_EQ(Record(ID::serve4CustomerIn3Secs).currentProgress, 0);
  // The counter was cleared by the check before, so 4 stands for a new burst that reaches the
  // target by itself.
  Global::noOfCustomerServedIn3Seconds = 4;
  Global::set_OpenDemoLevel(true);  // this check does not wait for the demo
  service->CheckCustomerServedIn3Sec();
  EXPECT_TRUE(service->isUnlocked(ID::serve4CustomerIn3Secs));
  EXPECT_EQ(Global::achievementID, 31);
  EXPECT_EQ(Saved("isUnlocked", ID::serve4CustomerIn3Secs), 1);
}

}  // namespace
}  // namespace achievementstest

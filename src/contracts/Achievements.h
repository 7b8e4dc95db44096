#pragma once
// The achievements: the in-game ones (CustomAchievementsManager), the
// store-platform ones (GPAchievementManager) and the missions, achievements
// and quests screen (AchievementsState).
//
// Without them nothing is unlocked, granted, checked or saved, and the
// screen is not there to refresh.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/RewardsGrant.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace contracts {

// The store-platform achievements, indexed as the platform's records.
enum class GPAchievementID {
  complete15LevelsWithoutBurningDishInARow = 0,
  loseTotal50Customers = 1,
  complete5LevelsWithoutBurningDishInARow = 2,
  earn1000CoinsInTips = 3,
  serve50CustomersWithSpectacles = 4,
  dontLoseAnyCustomerFor7LevelsInARow = 5,
  playFor1HourStraight = 6,
  discardAnyDishWhileYouHave0CoinsInALevel = 7,
  serveACustomers = 8,
  burn100Dishes = 9,
  earn3000CoinsInTips = 10,
  serve200CupsOfCoffee = 11,
  serve700Customers = 12,
  serve500CupsOfCoffee = 13,
  completeEveryLevelInPastaStreetWith3Stars = 14,
  serve1500Customers = 15,
  earn1000CoinsFromCompletedTasks = 16,
  spend50Gems = 17,
  spend10000CoinsOnUpgrades = 18,
  spend25000CoinsOnUpgrades = 19,
  reachExperienceLevel10 = 20,
  reachExperienceLevel20 = 21,
  reachExperienceLevel30 = 22,
  earn5000CoinsFromDailyReward = 23,
  complete21LevelsWithoutLosingACustomer = 24,
  playTheGame10DaysInARow = 25,
  complete20LevelsInADay = 26,
  Earn20000Coins = 27,
  earn200MoreCoinsThanTheTargetScore = 28,
  discard10DishesIntoTheRecycleBinInOneLevel = 29,
  serve4CustomerIn3Secs = 30,
  loseALevel3TimesInARow = 31,
  complete30LevelsWithoutBurningDishInARow = 32,
  collect10GemsFromDailyRewards = 33,
  completeWithoutMakingAnyOfMainDish = 34,
  spent50000CoinsOnUpgrades = 35,
  serve5000Customers = 36,
  serve3000Drinks = 37,
  completeAllLevelInPizzaStreetWith3Stars = 38,
  unlock1AdditionalLocation = 39,
  buy6Speakers = 40,
  throwAwayFood = 41,
  leaveBurntMeal = 42,
  spend200000CoinsOnUpgrades = 43,
  earn1000000Coins = 44,
  earn5000CoinsForCompletedMissions = 45,
  fullyUpgradeThreeRuvanes = 46,
  earn500XpFromSingleUpgrade = 47,
  Spend2000diamonds = 48,
  Earn100000tips = 49,
  CompleteAllLevelsInTexMexStreetWith3Stars = 50,
  CompleteAllLevelsInBakerStreetWith3Stars = 51,
  Complete200Levels = 52,
  Earn10000CoinsForCompletedMissions = 53,
  FullyUpgradeFiveRuvanes = 54,
  CompleteAllLevelsinSandwichStreetWith3Stars = 55,
  CompleteAllLevelsInAsianStreetWith3Stars = 56,
  Complete250LevelsWith3Stars = 57,
  fullyUpgradeSevenRuvanes = 58,
  unlock6AdditionalLocation = 59,
};

// The in-game achievements. An achievement of the same name as a
// store-platform one has, from unlock1AdditionalLocation on, a number one
// lower than the store-platform member.
enum class CustomAchievementsIDs {
  serveACustomers = 0,
  dontLoseASingleCustomerForAny7LevelsInARow = 1,
  serve50CustomersWithSpectacles = 2,
  complete15LevelsInARowWithoutBurningDish = 3,
  collectATotalOf100CoinsInTipsFromCustomers = 4,
  serve75CupsOfCoffee = 5,
  reachExperienceLevel10 = 6,
  complete30LevelsInARowWithoutBurningDish = 7,
  completeEveryLevelInPastaStreetWith3Stars = 8,
  earn500CoinsFromCompletedTasks = 9,
  serve700Customers = 10,
  reachExperienceLevel20 = 11,
  complete5LevelsWithoutLosingACustomer = 12,
  reachExperienceLevel30 = 13,
  serve1000CupsOfCoffee = 14,
  complete21LevelsWithoutLosingACustomer = 15,
  serve1500Customers = 16,
  lose50Customers = 17,
  spend10000CoinsOnUpgrades = 18,
  burn100Dishes = 19,
  earn50000Coins = 20,
  Earn10000CoinsInTips = 21,
  playTheGame10DaysInARow = 22,
  playFor1HourStraight = 23,
  complete20LevelsInADay = 24,
  fullyUpgradeYourRuvane = 25,
  earn200MoreCoinsThanTheTargetScore = 26,
  spend20Gems = 27,
  spend50Gems = 28,
  discard10DishesIntoTheRecycleBinInOneLevel = 29,
  serve4CustomerIn3Secs = 30,
  loseALevel3TimesInARow = 31,
  get5000CoinsJustFromDailyReward = 32,
  get10GemsJustFromDailyRewards = 33,
  spent50000CoinsOnUpgrades = 34,
  serve5000Customers = 35,
  serve3000Drinks = 36,
  completeAllLevelInPizzaStreetWith3Stars = 37,
  unlock1AdditionalLocation = 38,
  buy6Speakers = 39,
  throwAwayFood = 40,
  leaveBurntMeal = 41,
  spend200000CoinsOnUpgrades = 42,
  earn1000000Coins = 43,
  earn5000CoinsForCompletedMissions = 44,
  fullyUpgradeThreeRuvanes = 45,
  earn500XpFromSingleUpgrade = 46,
  Spend2000diamonds = 47,
  Earn100000tips = 48,
  CompleteAllLevelsInTexMexStreetWith3Stars = 49,
  CompleteAllLevelsInBakerStreetWith3Stars = 50,
  Complete200Levels = 51,
  Earn10000CoinsForCompletedMissions = 52,
  FullyUpgradeFiveRuvanes = 53,
  CompleteAllLevelsinSandwichStreetWith3Stars = 54,
  CompleteAllLevelsInAsianStreetWith3Stars = 55,
  Complete250LevelsWith3Stars = 56,
  fullyUpgradeSevenRuvanes = 57,
  unlock6AdditionalLocation = 58,
};

inline constexpr int kGPAchievementCount = 60;
inline constexpr int kCustomAchievementCount = 59;

// One in-game achievement as a list row shows it.
struct AchievementEntry {
  int id = 0;  // the achievement's index
  std::string title;
  std::string description;
  int currentProgress = 0;  // as the row shows it (the street-stars ones counted now)
  int targetProgress = 0;
  int coins = 0;
  int xp = 0;
  bool isUnlocked = false;  // complete, its reward may be claimed
  bool isClaimed = false;
};

class Achievements {
 public:
  virtual ~Achievements() = default;

  // --- The in-game achievements as rows ------------------------------------
  // Every achievement in index order; none without the achievements.
  virtual std::vector<AchievementEntry> achievementList() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // Claims achievement id: pays its coins and experience and saves it
  // claimed. False, nothing paid, when it is locked or claimed already (or a
  // level-up is pending).
  virtual bool ClaimAchievement(int id) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Raised when the achievements' or the current street's missions' rows
  // may read differently: after every achievement claim, whichever screen
  // made it, and whenever the achievements' views are asked to refresh (a
  // mission's claim, the level map's entry and the result screen ask so).
  // Null without the achievements.
  virtual engine::Event<>* rowsChanged() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Store-platform achievements ----------------------------------------
  // Compares the achievement's counter or flag with its target and reports it
  // once when reached.
  virtual void CheckGPAchievement(GPAchievementID id) { TARVELLO_DEFAULT_ANSWER(); }
  // gpAchievement[id].isUnlocked.
  virtual bool isGPAchievementUnlocked(GPAchievementID id) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- In-game achievements -----------------------------------------------
  // Loads the saved state once per run.
  virtual void LoadCustomAchievements() { TARVELLO_DEFAULT_ANSWER(); }
  // On the level map: every locked achievement checked, then saved; the
  // screen refreshed; AchievementsState.isQuestOpenedOnce / comefromLevelSelection.
  virtual void CheckLockedAchievements() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void UpdateAchievementsUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool isQuestOpenedOnce() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_comefromLevelSelection(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // AchievementsState.fromCitySelectionState: the screen was opened from the city map.
  virtual void set_fromCitySelectionState(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // Updates one achievement: unlocks it when its value meets the goal.
  virtual void CheckAchievements(CustomAchievementsIDs id) { TARVELLO_DEFAULT_ANSWER(); }
  // The three-second serve window of serve4CustomerIn3Secs is judged; false
  // when nobody judged it (the window then closes unjudged).
  virtual bool CheckCustomerServedIn3Sec() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // customAchievements[id].isUnlocked; false for an id outside the table.
  virtual bool isUnlocked(CustomAchievementsIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // customAchievements[id].isClaimed: its reward paid (here or in a restored
  // saved game); false for an id outside the table.
  virtual bool isClaimed(CustomAchievementsIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The achievements screen's tab (0 quests, 1 achievements, 2 missions).
  virtual void OnClickAchievementCategoryType(int category) { TARVELLO_DEFAULT_ANSWER(); }
  // Switches off the button on the first child of every row's claim button.
  virtual void SwitchOffClaimButtons() { TARVELLO_DEFAULT_ANSWER(); }
  // The claim button of the achievements tab's row (0 the first); null
  // without the screen or for a row it has not got.
  virtual engine::GameObject* achievementClaimButton(int row) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // What customAchievements[id] grants; nothing for an id outside the table.
  virtual std::optional<RewardsGrant> achievement(CustomAchievementsIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // achIDs: the table's ids in order.
  virtual std::vector<CustomAchievementsIDs> achIDs() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // customAchievements[id].title.
  virtual std::string title(CustomAchievementsIDs id) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual int noOfAchievements() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual float achievementCompletedProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return 0.0f;
  }
  virtual void SaveCustomAchievements() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isAchievementsLoaded(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // Every achievement's isUnlocked, isClaimed and currentProgress cleared.
  virtual void ClearAchievementProgress() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The missions, achievements and quests screen -----------------------
  virtual void UpdateUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetQuestUI() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_waitForInitialization(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The screen's static currentServerDateTimeForQuest.
  virtual void set_currentServerDateTimeForQuest(engine::DateTime localDate) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts

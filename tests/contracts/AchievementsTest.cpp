// The two achievement catalogues share names but not numbers: the
// store-platform records and the in-game table are indexed by their own ids,
// and a number taken from the wrong one checks another achievement.

#include <gtest/gtest.h>

#include "contracts/Achievements.h"

namespace {

using contracts::CustomAchievementsIDs;
using contracts::GPAchievementID;

// Pins the numbers by hand for names found in both catalogues, so an entry inserted or moved in
// either enum fails here instead of silently shifting ids.
TEST(AchievementIds, SharedNamesKeepEachCatalogueItsOwnNumber) {
  struct Case {
    const char* name;
    GPAchievementID store;
    int storeNumber;
    CustomAchievementsIDs inGame;
    int inGameNumber;
  };
  // No fixed offset turns one id into the other. Complete200Levels is 52 in the store and 51 in
  // the game, serve4CustomerIn3Secs is 30 in both, and burn100Dishes goes the other way, 9 against
  // 19. Number 51 alone names two achievements: Complete200Levels in the game,
  // CompleteAllLevelsInBakerStreetWith3Stars in the store.
  const Case cases[] = {
      {"Complete200Levels", GPAchievementID::Complete200Levels, 52, CustomAchievementsIDs::Complete200Levels, 51},
      {"CompleteAllLevelsInBakerStreetWith3Stars", GPAchievementID::CompleteAllLevelsInBakerStreetWith3Stars, 51,
       CustomAchievementsIDs::CompleteAllLevelsInBakerStreetWith3Stars, 50},
      {"completeAllLevelInPizzaStreetWith3Stars", GPAchievementID::completeAllLevelInPizzaStreetWith3Stars, 38,
       CustomAchievementsIDs::completeAllLevelInPizzaStreetWith3Stars, 37},
      {"unlock6AdditionalLocation", GPAchievementID::unlock6AdditionalLocation, 59,
       CustomAchievementsIDs::unlock6AdditionalLocation, 58},
      {"serve4CustomerIn3Secs", GPAchievementID::serve4CustomerIn3Secs, 30,
       CustomAchievementsIDs::serve4CustomerIn3Secs, 30},
      {"serveACustomers", GPAchievementID::serveACustomers, 8, CustomAchievementsIDs::serveACustomers, 0},
      {"reachExperienceLevel10", GPAchievementID::reachExperienceLevel10, 20,
       CustomAchievementsIDs::reachExperienceLevel10, 6},
      {"burn100Dishes", GPAchievementID::burn100Dishes, 9, CustomAchievementsIDs::burn100Dishes, 19},
      {"discard10DishesIntoTheRecycleBinInOneLevel", GPAchievementID::discard10DishesIntoTheRecycleBinInOneLevel, 29,
       CustomAchievementsIDs::discard10DishesIntoTheRecycleBinInOneLevel, 29},
  };
  for (const Case& c : cases) {
    // The row's name goes into the message because a mismatch does not end the loop, and several
    // rows can fail in one run.
    EXPECT_EQ(static_cast<int>(c.store), c.storeNumber) << c.name;
    EXPECT_EQ(static_cast<int>(c.inGame), c.inGameNumber) << c.name;
  }
}

// Ties each count constant to the ends of its enum: first id 0, last id count - 1. With
// unlock6AdditionalLocation at 59 and 58 in the table above, the counts have to be 60 and 59. An
// achievement appended after it needs the count and this test changed together.
TEST(AchievementIds, EachCatalogueRunsWithoutGaps) {
  EXPECT_EQ(static_cast<int>(GPAchievementID::complete15LevelsWithoutBurningDishInARow), 0);
  EXPECT_EQ(static_cast<int>(GPAchievementID::unlock6AdditionalLocation), contracts::kGPAchievementCount - 1);
  EXPECT_EQ(static_cast<int>(CustomAchievementsIDs::serveACustomers), 0);
  EXPECT_EQ(static_cast<int>(CustomAchievementsIDs::unlock6AdditionalLocation), contracts::kCustomAchievementCount - 1);
}

}  // namespace

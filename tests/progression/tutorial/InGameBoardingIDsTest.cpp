/*
 * Pins the tutorial steps' numbers and names through the ToString and Parse pair. One test
 * compares a sample of steps, from 0 to 464, with literal values; the other walks the whole range
 * and checks that names are filled, distinct and lead back to their number.
 */
#include <gtest/gtest.h>

#include <set>

#include "contracts/TutorialSteps.h"

// Screens and kitchens compare steps by number and some by name; both must
// stay what the saved tutorial flags and the step objects were made with.
TEST(InGameBoardingIDs, KnownStepsKeepTheirNumbersAndNames) {
  struct Case {
    InGameBoardingIDs id;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {InGameBoardingIDs::pastaWithRedSauceParent, 0, "pastaWithRedSauceParent"},
      {InGameBoardingIDs::dropPastaHereMsg, 9, "dropPastaHereMsg"},
      {InGameBoardingIDs::customerWantsCoffeeMsg, 12, "customerWantsCoffeeMsg"},
      {InGameBoardingIDs::collectAllCoins, 45, "collectAllCoins"},
      {InGameBoardingIDs::missionTapHereMsg1, 67, "missionTapHereMsg1"},
      {InGameBoardingIDs::pourWhiteSauceHere, 73, "pourWhiteSauceHere"},
      {InGameBoardingIDs::LevelResultHandOnBoarding, 260, "LevelResultHandOnBoarding"},
      {InGameBoardingIDs::defaultID, 464, "defaultID"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
    EXPECT_EQ(InGameBoarding::ToString(c.id), c.name);
    EXPECT_EQ(InGameBoarding::Parse(c.name), c.id);
  }
}

TEST(InGameBoardingIDs, EveryNumberHasOneNameAndOutsideNumbersHaveNone) {
  std::set<std::string> names;
  for (int i = 0; i < InGameBoarding::kCount; ++i) {
    const std::string name = InGameBoarding::ToString(static_cast<InGameBoardingIDs>(i));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(InGameBoarding::Parse(name), static_cast<InGameBoardingIDs>(i));
  }
  // Both neighbours of the range are tried: defaultID is 464, so 465 is the first number past it.
  // An unknown number gives an empty string but an unknown name gives an empty optional, so
  // callers check the two differently.
  EXPECT_EQ(InGameBoarding::ToString(static_cast<InGameBoardingIDs>(-1)), "");
  EXPECT_EQ(InGameBoarding::ToString(static_cast<InGameBoardingIDs>(465)), "");
  EXPECT_FALSE(InGameBoarding::Parse("noSuchStep").has_value());
}

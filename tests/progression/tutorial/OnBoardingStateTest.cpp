/*
 * Checks the tutorial's resting state and its life as the contracts::Tutorial service: one object
 * serves, a second one gives way, and destroying the first withdraws the contract. The last test
 * spot-checks the static step lists.
 */
#include <gtest/gtest.h>

#include "OnBoardingTestSupport.h"

namespace tutorial_test {
namespace {

TEST_F(OnBoardingTest, ANewTutorialStartsIdleAndAnswersTheContract) {
  EXPECT_EQ(OnBoarding::instance(), tutorial);
  contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
  // The cast makes both sides pointers to the contract base, so the test compares the identity of
  // the object and not just equal answers.
  EXPECT_EQ(&t, static_cast<contracts::Tutorial*>(tutorial));
  EXPECT_TRUE(t.Exists());
  EXPECT_EQ(t.currentBoardingID(), InGameBoardingIDs::defaultID);
  EXPECT_FALSE(t.onBoardingPlaying());
  EXPECT_FALSE(t.disableTimer());
  EXPECT_FALSE(t.onBoardingIsSkippable());
  EXPECT_EQ(tutorial->previousBoardingID(), InGameBoardingIDs::pastaWithRedSauceParent);
  EXPECT_EQ(tutorial->mergeOnboardingStates,
            (std::vector<StateID>{StateID::CitySelectionState, StateID::LevelSelectionState}));
}

TEST_F(OnBoardingTest, ASecondTutorialInTheSceneDestroysItselfAndTheFirstStaysServing) {
  engine::Ref<GameObject> other = GameObject::Create("OnBoarding2");
  other->AddComponent<OnBoarding>();
  // The duplicate is checked only after a frame has run. It is held in a Ref because that can
  // still be tested once its object is gone.
  Step();
  EXPECT_FALSE(other);
  EXPECT_EQ(OnBoarding::instance(), tutorial);
  EXPECT_EQ(&contracts::Get<contracts::Tutorial>(), static_cast<contracts::Tutorial*>(tutorial));
}

TEST_F(OnBoardingTest, DestroyingTheTutorialTakesItsContractOut) {
  engine::DestroyImmediate(root);
  EXPECT_EQ(OnBoarding::instance(), nullptr);
  // Get still returns an object to call after the tutorial is destroyed, so callers tell the two
  // cases apart by Exists().
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().Exists());
}

TEST_F(OnBoardingTest, TheTextRefreshListsHoldTheirStreetsSteps) {
  const auto& rows = OnBoarding::onboardingObjectNum;
  EXPECT_EQ(rows[0][0], 35);
  EXPECT_EQ(rows[0][8], 31);
  // Step 31 at index 8 is followed by 0.
  EXPECT_EQ(rows[0][9], 0);
  EXPECT_EQ(rows[7][3], 169);
  EXPECT_EQ(rows[7][30], 196);
  // Columns 31 to 36 of each row hold steps 197 to 202, whatever the street.
  for (const auto& row : rows)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(row[31 + k], 197 + k);
  EXPECT_EQ(OnBoarding::city11OnboardingObjectNum.back(), 232);
  EXPECT_EQ(OnBoarding::city12OnboardingObjectNum.back(), 238);
  EXPECT_EQ(OnBoarding::city13OnboardingObjectNum.back(), 258);
  EXPECT_EQ(OnBoarding::city13OnboardingObjectNum.front(), 45);
}

}  // namespace
}  // namespace tutorial_test

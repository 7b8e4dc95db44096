// The street's tutorial decision on entry: which level opens with a
// first-time step, and which steps the player's progress makes obsolete.

#include <gtest/gtest.h>

#include <functional>

#include "InGameTestSupport.h"
#include "engine/core/Log.h"

namespace ingame_test {
namespace {

// Table-driven checks of what entering a level does to the tutorial. Each test sets the street,
// level and saved progress first, then calls Enter(), and reads the outcome from
// tutorial->playing, the saved Global flags, the journal or the log. Most streets are decided from
// the level being played and the highest unlocked one, while street 24 takes its level and
// finished steps from the festival fake. The two table tests rebuild the fixture for each row, so
// no row depends on the one before it.
struct DecisionRow {
  const char* name;
  int street;
  int level;     // L
  int unlocked;  // U, the street's highest unlocked level
  // Runs after the street, level and unlocked level are set and before Enter(), so a row can add
  // to or override them. Null means the row needs nothing more.
  std::function<void(InGameTest&)> arrange;
  bool playing;
  std::function<void(InGameTest&)> check;
};

TEST_F(InGameTest, EachStreetDecidesItsOwnFirstTimeSteps) {
  const DecisionRow rows[] = {
      {"pasta: garlic bread at its unlock level", 0, 5, 5, [](InGameTest& t) { t.upgrades->productUnlock[1] = 5; },
       true, nullptr},
      {"pasta: a level later", 0, 6, 6, [](InGameTest& t) { t.upgrades->productUnlock[1] = 5; }, false, nullptr},
      {"pasta: the catalogue does not know the product", 0, 5, 5, nullptr, false, nullptr},
      {"bakery: first order on level 1", 3, 1, 1, nullptr, true, nullptr},
      {"bakery: past level 4 the first three steps are done", 3, 4, 5, nullptr, false,
       [](InGameTest&) {
         // Level 4 is replayed with level 5 unlocked, so entry itself marks these three steps
         // done. The meringue step stays open here and closes only in the next row, with level 7
         // played and 8 unlocked.
         EXPECT_TRUE(Global::isBakerFirstOrderOnBoardingDone());
         EXPECT_TRUE(Global::IsGlazeUnlockingOnBoardingDone());
         EXPECT_TRUE(Global::isBakerGlazeButterCakeOnBoardingDone());
         EXPECT_FALSE(Global::IsMeringueForGarnishingOnBoardingDone());
       }},
      {"bakery: past level 7 the meringue step is done too", 3, 7, 8, nullptr, false,
       [](InGameTest&) { EXPECT_TRUE(Global::IsMeringueForGarnishingOnBoardingDone()); }},
      {"barbecue: mac and cheese at ingredient 6's level", 6, 8, 8,
       [](InGameTest& t) { t.upgrades->ingredientUnlock[6] = 8; }, true, nullptr},
      {"waffle: level 15", 8, 15, 15, nullptr, true, nullptr},
      {"bubble tea: level 18 holds the clock", 10, 18, 18, nullptr, true,
       [](InGameTest& t) { EXPECT_TRUE(t.Journaled("disable timer true")); }},
      {"bubble tea: level 18 already passed", 10, 18, 19, nullptr, false,
       [](InGameTest&) { EXPECT_TRUE(Global::Islevel_18_BubbleteaOnboardingDone()); }},
      {"fish and chips: a replayed level 1 after level 2", 11, 1, 2, nullptr, false,
       [](InGameTest&) { EXPECT_TRUE(Global::Islevel_1_FishAndOnboardingDone()); }},
      {"alpine: rösti on level 12", 12, 12, 12, nullptr, true,
       [](InGameTest&) {
         // Starting the rösti step closes the bratwurst step before it, but a step that is merely
         // playing is not yet recorded as done.
         EXPECT_TRUE(Global::TeachBratwurstDone());
         EXPECT_FALSE(Global::TeachRostiDone());
       }},
      {"space street: level 1", 14, 1, 1, nullptr, true, nullptr},
      {"space street: any later level closes both steps", 14, 3, 3, nullptr, false,
       [](InGameTest&) {
         EXPECT_TRUE(Global::IsSpaceStreetGamePlayBoardingDone());
         EXPECT_TRUE(Global::IsSpaceStreetLevelResultBoardingDone());
       }},
      {"tandoor: the tandoor from level 9", 17, 11, 11, nullptr, true, nullptr},
      {"oriental: no rule", 5, 1, 1, nullptr, false, nullptr},
      {"any street: the first pasta and coffee tutorials are still ahead", 5, 1, 1,
       [](InGameTest&) { Global::set_isPastaOnBoardingDone(false); }, true, nullptr},
      {"super-chef mode decides nothing", 14, 1, 1, [](InGameTest&) { Global::isSuperChefGameMode = true; }, false,
       [](InGameTest& t) { EXPECT_FALSE(t.Journaled("missions UpdateUI")); }},
      {"Pelbin mode on the bakery: the heart-loss step", 3, 5, 9,
       [](InGameTest&) { Global::isPelbinEventGameMode = true; }, true, nullptr},
      {"Pelbin mode, its level 2: the second-order step", 3, 5, 9,
       [](InGameTest&) {
         Global::isPelbinEventGameMode = true;
         // With the heart-loss step still open, the row above starts a tutorial at once; marking
         // it done here leaves event level 2 as the reason to play. The row's own level stays 5.
         Global::set_PelbinEventHeartLossBoardingDone(true);
         Global::set_PelbinEventLevelNo(2);
       },
       true, nullptr},
  };
  for (const DecisionRow& row : rows) {
    SCOPED_TRACE(row.name);
    // GoogleTest sets the fixture up once per test, not per row. The first pass tears down that
    // initial setup, and the framework's final TearDown closes the last row.
    TearDown();
    SetUp();
    Global::cityID = row.street;
    Global::levelNumber = row.level;
    Global::latestLevelUnlocked[static_cast<size_t>(row.street)] = row.unlocked;
    // Calling an empty std::function throws, so rows with nullptr must be skipped here and at the
    // check below.
    if (row.arrange) row.arrange(*this);
    Enter();
    EXPECT_EQ(tutorial->playing, row.playing);
    if (row.check) row.check(*this);
  }
}

TEST_F(InGameTest, ReturningFromThePauseRepeatsTheDecision) {
  Global::cityID = 14;
  Global::levelNumber = 1;
  Enter();
  ASSERT_TRUE(tutorial->playing);
  // Cleared by hand so that a true value after the pause can only come from a second decision.
  tutorial->playing = false;
  host->changeState(StateID::PauseMenuState, true);
  host->changeState(StateID::InGameState, false);
  EXPECT_TRUE(tutorial->playing);
  // One update from Enter() and one from the return out of the pause.
  EXPECT_EQ(Count("missions UpdateUI"), 2);
}

TEST_F(InGameTest, TheFestivalFirstLevelShowsTheHeartTipAfterFiveAndAHalfSeconds) {
  Global::cityID = 24;
  festival->level = 1;
  Enter();
  EXPECT_FALSE(tutorial->playing);
  // A frame is 0.125 s, so 43 frames stop just short of 5.5 s and the 44th reaches it exactly.
  Step(43, kFrame);  // 5.375 s of game time
  EXPECT_FALSE(Journaled("show step 412"));
  Step(1, kFrame);
  EXPECT_TRUE(Journaled("show step 412"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(InGameTest, TheFestivalKitchenStepsFollowTheSavedProgress) {
  const struct {
    const char* name;
    int level;
    // The count decides level 2: one finished step still plays the tutorial, two do not.
    int kitchenSteps;
    std::function<void()> arrange;
    bool playing;
    std::function<void()> check;
  } rows[] = {
      {"level 1 with a kitchen step done closes the heart tip", 1, 1, nullptr, false,
       [] { EXPECT_TRUE(Global::CaribbeanInfoHeartCollectOnboardingDone()); }},
      {"level 1 after the heart tip", 1, 0, [] { Global::set_CaribbeanInfoHeartCollectOnboardingDone(true); }, true,
       nullptr},
      {"level 2 with one step done", 2, 1, nullptr, true, nullptr},
      {"level 2 with two steps done", 2, 2, nullptr, false, nullptr},
      {"level 4 is saved under the level-5 flag", 4, 3, [] { Global::set_CaribbeanLv5OnboardingDone(true); }, false,
       nullptr},
      {"level 4 with three steps done", 4, 3, nullptr, true, nullptr},
      {"level 5 never", 5, 0, nullptr, false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Global::cityID = 24;
    festival->level = row.level;
    festival->kitchenSteps = row.kitchenSteps;
    if (row.arrange) row.arrange();
    Enter();
    EXPECT_EQ(tutorial->playing, row.playing);
    if (row.check) row.check();
  }
}

TEST_F(InGameTest, TheFestivalsLaterLevelsRecordTheSpecialCustomerSteps) {
  Global::cityID = 24;
  festival->level = 6;
  festival->impatientDone = true;
  // Must exist before Enter(), or the warnings logged during entry would be missed.
  engine::LogCapture log;
  Enter();
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   "OB:: RvfDependencies.RvfManager.RVFUserData.CompletedRVFImpatientCustomerOnboarding > True"));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   "OB:: RvfDependencies.RvfManager.RVFUserData.CompletedRVFIndecisiveCusomerOnboarding > False"));
  EXPECT_TRUE(Global::CaribbeanImpatientCustomerOnboardingDone());
  EXPECT_FALSE(Global::CaribbeanIndecisiveCustomerOnboardingDone());
}

TEST_F(InGameTest, AFestivalTutorialAlreadyPlayingIsLeftAlone) {
  Global::cityID = 24;
  festival->level = 1;
  festival->kitchenSteps = 1;
  // Same level and kitchen step as the row that closes the heart tip; only the running tutorial
  // keeps the flag false.
  tutorial->playing = true;
  Enter();
  EXPECT_FALSE(Global::CaribbeanInfoHeartCollectOnboardingDone());
}

}  // namespace
}  // namespace ingame_test

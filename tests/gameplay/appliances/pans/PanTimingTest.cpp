// The slot's clock: whole-second ticks of the scaled game time, the cooking
// and waiting stages, carrying, the resets and the burnt-meal count. Run on
// the barbecue street, whose pork chops are recognised by name alone.

#include <gtest/gtest.h>

#include "PanTestFixture.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace pantest {
namespace {

// Drives one barbecue slot at a time through cooking, waiting and burning by stepping frames, then
// checks tick counts, item names, effects, sounds and global counters. SetUp fixes the street and
// the chop prices; a test then sets the preparation time with Cooks before StartChops puts the
// meat on. TicksUntilRenamed advances one-second frames, so its result reads as ticks and as game
// seconds at normal speed. The station member describes the slot made last, which matters wherever
// a test starts a second pan.
constexpr int kBarbecue = FryingPanDetails::kBarbecueStreet;

class PanTimingTest : public PanTest {
 protected:
  void SetUp() override {
    PanTest::SetUp();
    Global::cityID = kBarbecue;
    // The third argument is the bought level and picks the price from the list: level 1 of {5, 7,
    // 9, 11} gives the 7 expected below.
    upgrades->SetIngredient(kBarbecue, 0, 1, {5, 7, 9, 11});
  }
  void Cooks(int seconds) { upgrades->SetAppliance(kBarbecue, 0, 0, {seconds}); }
  // MakePan overwrites station, so after a second call ItemName, Details and the effect checks
  // refer to the new slot, while the earlier pan can be reached just through its own pointer.
  FryingPanDetails* StartChops() {
    FryingPanDetails* pan = MakePan();
    PutOn(pan, "PorkChops_Cooking");
    return pan;
  }
};

TEST_F(PanTimingTest, TheItemCooksOnTheTickThatReachesThePreparationTime) {
  const struct {
    int preparation;
    int ticks;
  } rows[] = {{3, 3}, {1, 1}, {0, 1}};  // a time of 0 still waits for the first tick
  for (const auto& row : rows) {
    SCOPED_TRACE(row.preparation);
    Cooks(row.preparation);
    FryingPanDetails* pan = StartChops();
    const float started = Now();
    EXPECT_EQ(TicksUntilRenamed(), row.ticks);
    EXPECT_GE(Now() - started, static_cast<float>(row.ticks));
    EXPECT_EQ(ItemName(), "PorkChops_Cooked");
    EXPECT_EQ(Details()->ID, Ingredients::Ingredient_BBQ_PorkChops);
    EXPECT_EQ(Details()->price, 7) << "the price at the bought level";
    EXPECT_FALSE(pan->init);
    // Cooking ends init but leaves updateNow set, because the same clock has to go on counting
    // towards the burn.
    EXPECT_TRUE(pan->updateNow);
    EXPECT_TRUE(Shown(station.fried->gameObject()));
    EXPECT_TRUE(station.animator->enabled());
    EXPECT_FALSE(Shown(station.frying->gameObject()));
    // The cooked pan is still enabled and ticking; left alive, it would run on through the next
    // row's frames.
    engine::DestroyImmediate(station.slot);
  }
  // The sound record is not cleared between rows, so three rows with one cooked item apiece add up
  // to 3.
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 3);
}

TEST_F(PanTimingTest, ALongFrameCountsOneTickAndAStoppedClockNone) {
  Cooks(2);
  FryingPanDetails* pan = StartChops();
  // Traced: the tick falls at 2.5 s and the next is due at 3.5 s. The 0.75 s frame reaches 3.25 s,
  // too early, and the 0.25 s frame reaches 3.5 s, which makes the second tick and cooks the
  // chops.
  Frame(2.5f);
  EXPECT_EQ(pan->counter, 1) << "2.5 s in one frame is one tick";
  EXPECT_EQ(ItemName(), "PorkChops_Cooking");
  Frame(0.75f);
  EXPECT_EQ(pan->counter, 1) << "the next tick is a second after the last, not at 3 s";
  Frame(0.25f);
  EXPECT_EQ(ItemName(), "PorkChops_Cooked");

  FryingPanDetails* paused = StartChops();
  SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  EXPECT_EQ(paused->counter, 0);
  SetTimeScale(2);
  Frame(0.5f);
  EXPECT_EQ(paused->counter, 1) << "half a real second is a game second at double speed";
}

TEST_F(PanTimingTest, ACookedItemLeftAloneBurnsAtTheBurnTimesTick) {
  Cooks(1);
  StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  // Cleared after cooking so that the recorded call checked below must come from the burn.
  calls.Clear();
  // The burn wait is counted from the tick that cooked the chops, so the preparation second is not
  // part of it.
  EXPECT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "PorkChops_Burnt");
  EXPECT_EQ(Details()->ID, -1);
  EXPECT_TRUE(Shown(station.burnt->gameObject()));
  EXPECT_TRUE(appliancekit::Playing(station.burnt));
  EXPECT_FALSE(Shown(station.fried->gameObject()));
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
  EXPECT_TRUE(Global::isDishBurned);
  EXPECT_TRUE(calls.Has("gp:9"));
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
}

TEST_F(PanTimingTest, NoTickWhileCarriedOrOffTheLevelScreenAndAWrongDropGoesOn) {
  Cooks(1);
  FryingPanDetails* pan = StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  Frame(1.0f);
  Frame(1.0f);
  // The counter starts again from zero when the item cooks: three frames have run since the start,
  // but it reads 2.
  ASSERT_EQ(pan->counter, 2);

  pan->isIngredientInHand = true;
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  EXPECT_EQ(pan->counter, 2);
  EXPECT_FALSE(Shown(station.fried->gameObject())) << "the fried effect pauses in the hand";
  EXPECT_TRUE(pan->resumeFriedParticle);

  pan->ResetAfterPuttingInWrongPlace();
  // A very short frame is enough here. Game time kept moving during the 20 carried seconds, so a
  // tick is already overdue, yet those seconds bring a single tick and the counter goes from 2 to
  // 3.
  Frame(appliancekit::kFrame);
  EXPECT_TRUE(Shown(station.fried->gameObject())) << "and runs again once back on the slot";
  EXPECT_TRUE(appliancekit::Playing(station.fried));
  EXPECT_EQ(pan->counter, 3) << "the second that was due while carried is counted at once";

  SetScreen(StateID::PauseMenuState);
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(pan->counter, 3) << "the pause screen holds the count";
  SetScreen(StateID::InGameState);
  // The count resumes from 3 after the pause; with a burn time of 10, say, 7 more ticks would be
  // needed.
  EXPECT_EQ(TicksUntilRenamed(), Global::dishBurnTime - 3);
}

TEST_F(PanTimingTest, ThePutAwayResetLeavesTheSlotIdleAndUnhooked) {
  Cooks(1);
  FryingPanDetails* pan = StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  pan->ResetAfterPuttingInRightPlace();
  EXPECT_TRUE(pan->IsEmpty());
  EXPECT_FALSE(pan->enabled());
  EXPECT_FALSE(pan->updateNow);
  EXPECT_FALSE(Shown(station.item));
  EXPECT_EQ(ItemName(), "Cooking Ingredient");
  EXPECT_EQ(ItemSprite(), nullptr);
  EXPECT_FALSE(Shown(station.fried->gameObject()));
  EXPECT_FALSE(station.animator->enabled());
  EXPECT_TRUE(station.collider->enabled()) << "the barbecue slot takes touches again";
  // The reset is not required to zero the counter, so the test keeps whatever value it left and
  // checks that it stays put.
  const int counted = pan->counter;
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  EXPECT_EQ(pan->counter, counted) << "no per-frame step once disabled";
}

TEST_F(PanTimingTest, TheTutorialPlateStepsKeepTheChopsFromBurning) {
  Cooks(1);
  StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  tutorial->Play(InGameBoardingIDs::tapOnPlate);
  for (int i = 0; i < 15; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "PorkChops_Cooked");
  tutorial->step = InGameBoardingIDs::defaultID;
  tutorial->playing = false;
  // The tutorial holds back the burn but does not restart the wait: the 15 seconds spent under it
  // have used up the burn time, so one more tick is enough.
  EXPECT_EQ(TicksUntilRenamed(), 1) << "they burn at the first tick after";
}

TEST_F(PanTimingTest, ABurntItemLeftAMinuteChecksItsAchievementOncePerRun) {
  Cooks(1);
  FryingPanDetails* pan = StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  // The boundary is exact: 59 seconds after burning leave the flag unset and the 60th sets it.
  for (int i = 0; i < 59; ++i) Frame(1.0f);
  EXPECT_FALSE(Global::leaveBurntMealMoreThanAMinute);
  Frame(1.0f);
  EXPECT_TRUE(Global::leaveBurntMealMoreThanAMinute);
  EXPECT_EQ(calls.Count("custom:41"), 1);

  // A second burnt item later in the run counts nothing.
  pan->ResetAfterPuttingInRightPlace();
  // The same pan and item are reused, so this also shows that a slot can cook and burn again after
  // the put-away reset. With the flag already set, 70 further seconds leave the burnt counter at
  // 0.
  PutOn(pan, "PorkChops_Cooking");
  ASSERT_EQ(TicksUntilRenamed(), 1);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  for (int i = 0; i < 70; ++i) Frame(1.0f);
  EXPECT_EQ(pan->burntTimeCounterInSec, 0);
  EXPECT_EQ(calls.Count("custom:41"), 1);
}

TEST_F(PanTimingTest, TheBurntMealCountWaitsWhileATutorialPlays) {
  Cooks(1);
  FryingPanDetails* pan = StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  tutorial->playing = true;
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_EQ(pan->burntTimeCounterInSec, 0);
  tutorial->playing = false;
  // Set before another frame runs, so no second passes with the tutorial over and the item still
  // on the slot.
  pan->isIngredientInHand = true;
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_EQ(pan->burntTimeCounterInSec, 0) << "nor while the burnt item is carried";
}

TEST_F(PanTimingTest, AnItemThatBurnsOutsidePlayCountsNothingButStillSounds) {
  Cooks(1);
  StartChops();
  ASSERT_EQ(TicksUntilRenamed(), 1);
  GameManager::canGoInside = false;
  // A value other than zero makes a wrongly reset streak visible. Play is closed just above, after
  // cooking, so the burn is the step under test.
  Global::set_noOfLevelClearedWithoutBurningDishInARow(4);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 0);
  EXPECT_FALSE(Global::isDishBurned);
  EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), 4);
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
}

TEST_F(PanTimingTest, StartingPlaysTheStreetsSizzleOnlyOnTheLevelScreen) {
  Cooks(3);
  StartChops();
  EXPECT_EQ(sound.Count(SoundState::SFX_BBQ_CHICKEN_GRILLING), 1);
  EXPECT_FALSE(station.collider->enabled()) << "the barbecue slot is out of reach while it grills";
  EXPECT_TRUE(appliancekit::Playing(station.frying));
  SetScreen(StateID::PauseMenuState);
  // A second slot is started on the pause screen; the count staying at 1 shows that its start
  // added no sizzle.
  StartChops();
  EXPECT_EQ(sound.Count(SoundState::SFX_BBQ_CHICKEN_GRILLING), 1);
}

}  // namespace
}  // namespace pantest

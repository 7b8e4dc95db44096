/*
 * Puts a fake merge module behind the tutorial's service lookup and checks when its icon step
 * starts, what the step holds while it is up, and what its end gives back. A test asks for a check
 * through the signal or CheckForOnboarding, lets frames pass with Wait, then reads the fake's
 * counters beside the tutorial's own state. OnScreenChanged is the way these tests end a step. The
 * back-key flag is static and outlives a fixture, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include "OnBoardingTestSupport.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/events/MergeEvent.h"

// The merge event's HUD-icon step: started by the module's signal on a quiet
// city map or level map, ended by the module's intro screen or download popup.
namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

// The plain fields are the test's controls and records: completed, hasStep, showHand and icon are
// what the tutorial is told, while shown, hidden and running record what it did in return.
struct FakeMergeFtue : contracts::MergeEvent {
  using RootFtueStep = contracts::RootFtueStep;
  int completed = 0;
  bool running = false;
  bool hasStep = true;
  bool showHand = false;
  int shown = 0;
  int hidden = 0;
  GameObject* icon = nullptr;
  // A request for a screen other than 20 gets null, so a test that expects the step to show also
  // pins the number the tutorial passes. showHand is copied into a fresh step at each request, so
  // a test must set it before the check runs.
  std::shared_ptr<RootFtueStep> GetRootFtueStep(int screen) override {
    if (!hasStep || screen != 20) return nullptr;
    auto step = std::make_shared<RootFtueStep>();
    step->showHand = showHand;
    return step;
  }
  void ShowFtue(const RootFtueStep&, GameObject* hudIcon) override {
    ++shown;
    // The icon handed back must be the one mergeEventIcon gave out; this is checked at each
    // showing, whichever test is running.
    EXPECT_EQ(hudIcon, icon);
  }
  void HideFtue() override { ++hidden; }
  GameObject* mergeEventIcon() override { return icon; }
  int completedFtueId() override { return completed; }
  void set_isFtueRunning(bool on) override { running = on; }
};

class OnBoardingMergeEventTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    host->set_enabled(false);
    // City selection is the starting state for the tests here; the level-screen test overwrites it
    // before asking for a check.
    host->currentStateID = StateID::CitySelectionState;
    merge->icon = GameObject::Create("MergeIcon");
    // The service and the fixture share one object, so what a test writes to merge later is what
    // the tutorial reads.
    engine().SetService<contracts::MergeEvent>(merge);
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    MenuSystem::ResetForTests();
    OnBoardingTest::TearDown();
  }
  // The product is cut to a whole number, and the added frame keeps a wait from ending short: 1.0
  // gives 61 frames, 0.3 gives 19.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 1); }

  MenuSystem* host = nullptr;
  std::shared_ptr<FakeMergeFtue> merge = std::make_shared<FakeMergeFtue>();
};

TEST_F(OnBoardingMergeEventTest, OnAQuietCityMapTheStepShowsAfterHalfASecond) {
  tutorial->MergeEventFtueSignalListener();
  Wait(0.3f);
  EXPECT_EQ(merge->shown, 0);
  // The two waits make 19 and then 25 frames. The first stays under the 30 frames of half a second
  // at sixty a second, and the sum of 44 is past it.
  Wait(0.4f);
  EXPECT_EQ(merge->shown, 1);
  EXPECT_TRUE(merge->running);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::mergeEventTapOnIcon);
  EXPECT_TRUE(tutorial->onBoardingPlaying());
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(Shown(Id::mergeEventTapOnIcon)) << "the module's own overlay draws the step";
}

TEST_F(OnBoardingMergeEventTest, OnTheLevelScreenTheCheckEndsAtOnce) {
  host->currentStateID = StateID::InGameState;
  tutorial->CheckForOnboarding();
  // Two seconds is well over the half-second delay, so a check that was still pending would have
  // shown the step by now.
  Wait(2.0f);
  EXPECT_EQ(merge->shown, 0);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
}

TEST_F(OnBoardingMergeEventTest, WhileAStepIsInProgressTheCheckWaits) {
  tutorial->set_onBoardingPlaying(true);
  tutorial->CheckForOnboarding();
  Wait(3.0f);
  EXPECT_EQ(merge->shown, 0);
  // No new check is asked for after the release, so the showing below has to come from the one
  // started above, which must have outlived the three seconds.
  tutorial->set_onBoardingPlaying(false);
  Wait(2.0f);
  EXPECT_EQ(merge->shown, 1);
}

TEST_F(OnBoardingMergeEventTest, AModuleWhoseOwnTutorialIsDoneShowsNothing) {
  merge->completed = 3;
  // Raised beforehand so that the false expected below proves the tutorial lowers the flag,
  // instead of just finding it at its initial value.
  merge->running = true;
  tutorial->CheckForOnboarding();
  Wait(1.0f);
  EXPECT_EQ(merge->shown, 0);
  EXPECT_FALSE(merge->running);
}

TEST_F(OnBoardingMergeEventTest, AModuleWithoutAStepForItsIconDoesNotHoldTheMap) {
  merge->hasStep = false;
  tutorial->CheckForOnboarding();
  Wait(1.0f);
  EXPECT_EQ(merge->shown, 0);
  EXPECT_FALSE(merge->running);
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(OnBoardingMergeEventTest, WithoutTheMergeModuleNothingShowsAndNothingIsHeld) {
  // The fixture's own pointer keeps the fake alive after its removal, so its counter can still be
  // read below.
  engine().RemoveService<contracts::MergeEvent>();
  tutorial->CheckForOnboarding();
  Wait(1.0f);
  EXPECT_EQ(merge->shown, 0);
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
}

TEST_F(OnBoardingMergeEventTest, TheModulesIntroScreenEndsTheStepForTheRestOfTheScene) {
  tutorial->CheckForOnboarding();
  Wait(1.0f);
  ASSERT_EQ(merge->shown, 1);
  // A change to screen 5 leaves the step up, while the change to 0 ends it. Checking both shows
  // that it is the screen number that decides, not the mere fact of a change.
  tutorial->OnScreenChanged(5);
  EXPECT_TRUE(tutorial->onBoardingPlaying());
  tutorial->OnScreenChanged(0);
  EXPECT_EQ(merge->hidden, 1);
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(tutorial->IsMergeEventOnboardingDone);

  // The done flag now stands, so a further check on the same quiet map must leave the count at 1.
  tutorial->CheckForOnboarding();
  Wait(1.0f);
  EXPECT_EQ(merge->shown, 1);
}

// The button shown again while its step is up (another screen change) starts
// a check that waits for the step to go; the intro ending the step ends that
// check too: the module's own tutorial flag, which the intro's step raised,
// is left alone.
TEST_F(OnBoardingMergeEventTest, TheIntroEndsAWaitingCheckWithTheStep) {
  tutorial->MergeEventFtueSignalListener();
  Wait(1.0f);
  ASSERT_EQ(merge->shown, 1);
  tutorial->MergeEventFtueSignalListener();
  Wait(1.0f);
  merge->completed = 1;
  tutorial->OnScreenChanged(0);
  // Raised after the step has ended, so a false reading at the end could come only from something
  // that ran during the wait, such as a check that was still alive.
  merge->running = true;
  Wait(4.0f);
  EXPECT_TRUE(merge->running);
  EXPECT_EQ(merge->shown, 1);
}

// The module's step asks for a hand or not: asked, the tutorial's tap hand
// points at the button while the step shows and goes with the step's end.
TEST_F(OnBoardingMergeEventTest, TheHandPointsAtTheButtonOnlyWhenTheModulesStepAsksForIt) {
  // Both answers run in one fixture, so state from the first pass must be undone by hand before
  // the second.
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked);
    merge->showHand = asked;
    hand->SetActive(false);
    // The first pass ends its step and thereby marks the lesson done; without this reset the
    // second pass would show nothing and stop at the assertion on the current step.
    tutorial->IsMergeEventOnboardingDone = false;
    tutorial->MergeEventFtueSignalListener();
    Wait(1.0f);
    ASSERT_EQ(tutorial->currentBoardingID(), Id::mergeEventTapOnIcon);
    EXPECT_EQ(hand->activeSelf(), asked);
    if (asked) {
      EXPECT_EQ(hand->transform()->parent(), merge->icon->transform());
    }
    tutorial->OnScreenChanged(0);
    EXPECT_FALSE(hand->activeSelf()) << "the step's end takes the hand away";
    EXPECT_FALSE(MenuSystem::isBackDisabled);
  }
}

}  // namespace
}  // namespace tutorial_test

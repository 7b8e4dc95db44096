#include <gtest/gtest.h>

#include "OnBoardingTestSupport.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Partners.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

// Lessons that cannot be shown: their message, their neighbour or the screen
// they point at is missing. None of them may crash or hold the player.
namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

class OnBoardingSkipTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    OnBoardingTest::TearDown();
  }
  // What a caller does before it shows the first step of a sequence.
  void CallerHolds() { tutorial->set_onBoardingPlaying(true); }
  void ExpectNothingHeld() {
    EXPECT_FALSE(tutorial->onBoardingPlaying());
    EXPECT_FALSE(MenuSystem::isBackDisabled);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
};

TEST_F(OnBoardingSkipTest, AStepWithoutItsMessageGoesOnWithoutHoldingThePlayer) {
  for (Id id : {Id::canAddCheese, Id::levelUpMsg1, Id::takeATripOnCruiseRoyaleMsg, Id::caribbeanFestivalBegins}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    engine::LogCapture log;
    Drop(id);
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, InGameBoarding::ToString(id) + " has no message object"));
    // The kitchens still wait for the step's own touch, and a timed step
    // still ends by time.
    EXPECT_EQ(tutorial->currentBoardingID(), id);
    ExpectNothingHeld();
    tutorial->HideInGameOnBoarding(id);
    ExpectNothingHeld();
  }
}

// The missions lesson's steps keep the tutorial playing every frame until a
// tap on what their message points at ends them: without the message that
// tap never comes, so they end at once instead of holding the screen.
TEST_F(OnBoardingSkipTest, AStepThatOnlyATapOnItsTargetEndsIsSkippedWithoutItsMessage) {
  engine().SetService<contracts::Achievements>(std::make_shared<contracts::Achievements>());
  for (Id id : {Id::missionTapHereMsg1, Id::missionTapHereMsg2}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    engine::LogCapture log;
    Drop(id);
    CallerHolds();
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "skipped"));
    EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
    Step(3, 0.1f);
    ExpectNothingHeld();
  }
}

TEST_F(OnBoardingSkipTest, AGroupWithoutItsObjectIsLeftOutAndTheStepStillShows) {
  Drop(Id::coffeeParent);
  tutorial->DisplayInGameOnBoarding(Id::customerWantsCoffeeMsg);
  EXPECT_TRUE(Shown(Id::customerWantsCoffeeMsg));
  tutorial->HideInGameOnBoarding(Id::dropCoffeeHereMsg);
  EXPECT_FALSE(Shown(Id::dropCoffeeHereMsg));
}

TEST_F(OnBoardingSkipTest, ALessonPointingAtAScreenThisBuildHasNotGotIsSkipped) {
  struct Case {
    Id id;
    const char* screen;
  };
  const Case cases[] = {
      {Id::achievementTapOnMissionBtn, "achievements"},
      {Id::missionTapHereMsg1, "achievements"},
      {Id::tapOnTheUpgradeBtn, "upgrade"},
      {Id::tapHereForUpgrade, "upgrade"},
      {Id::selectAnExteriorItem, "upgrade"},
      {Id::youCanServeCheeseCakeUI, "upgrade"},
      {Id::YouWillGet3QuestsEveryday, "quests"},
      {Id::dailyQuestEnable, "quests"},
      {Id::dailyQuestGrandRewardInstruction, "quests"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    engine::LogCapture log;
    CallerHolds();
    Global::isTapped = true;
    tutorial->DisplayInGameOnBoarding(c.id);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("the ") + c.screen + " screen"));
    EXPECT_FALSE(Shown(c.id));
    EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
    EXPECT_FALSE(Global::isTapped);
    ExpectNothingHeld();
  }
  // With the screen there the lesson shows.
  engine().SetService<contracts::Achievements>(std::make_shared<contracts::Achievements>());
  tutorial->DisplayInGameOnBoarding(Id::achievementTapOnMissionBtn);
  EXPECT_TRUE(Shown(Id::achievementTapOnMissionBtn));
}

// The claim step comes a moment after the achievements tab opens; a player
// who claimed within that moment has finished the lesson, and the step would
// point at a row with nothing left to claim.
TEST_F(OnBoardingSkipTest, TheAchievementClaimStepAfterTheClaimIsSkippedAndHoldsNothing) {
  engine().SetService<contracts::Achievements>(std::make_shared<contracts::Achievements>());
  for (bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "claimed within the wait" : "not claimed yet");
    Global::set_isAchievementOnBoardingDone(claimed);
    engine::LogCapture log;
    CallerHolds();
    tutorial->DisplayInGameOnBoarding(Id::achievementClaimBtn);
    EXPECT_EQ(Shown(Id::achievementClaimBtn), !claimed);
    if (claimed) {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, "skipped"));
      EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
      ExpectNothingHeld();
    }
    tutorial->HideInGameOnBoarding(Id::achievementClaimBtn);
  }
}

// A first achievement claimed before its lesson came (a saved game restored
// on a new device brings the claim, not the lesson's end): the claim step
// would point at a row with nothing to claim and hold the achievements
// screen; it is skipped and the lesson counts as done.
TEST_F(OnBoardingSkipTest, TheAchievementClaimStepForAFirstAchievementClaimedBeforeTheLessonIsSkippedAndEndsTheLesson) {
  struct Claimed : contracts::Achievements {
    bool isClaimed(contracts::CustomAchievementsIDs id) override {
      return id == contracts::CustomAchievementsIDs::serveACustomers;
    }
  };
  engine().SetService<contracts::Achievements>(std::make_shared<Claimed>());
  Global::set_isAchievementOnBoardingDone(false);
  engine::LogCapture log;
  CallerHolds();
  tutorial->DisplayInGameOnBoarding(Id::achievementClaimBtn);
  EXPECT_FALSE(Shown(Id::achievementClaimBtn));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "claimed before the lesson came"));
  EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
  EXPECT_TRUE(Global::isAchievementOnBoardingDone());
  ExpectNothingHeld();
}

TEST_F(OnBoardingSkipTest, AnIconStepWhoseIconIsMissingEndsAtOnceInsteadOfLockingInputAndTheBackKey) {
  for (Id id : {Id::streakEventTapOnIcon, Id::raceEventTapOnIcon, Id::mergeEventTapOnIcon, Id::ridoveHUDTap,
                Id::xsollaTapOnHud, Id::xsollaTapOnPack}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    engine::LogCapture log;
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "skipped"));
    EXPECT_FALSE(Shown(id));
    EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
    EXPECT_FALSE(Global::playSuperChefGirlAnimator);
    ExpectNothingHeld();
  }
}

using contracts::OnBoardingHudIcon;

struct FakeHudIcons : contracts::Partners {
  std::vector<OnBoardingHudIcon> lifted;
  bool AddCanvasObjToHudIcon(OnBoardingHudIcon icon) override {
    lifted.push_back(icon);
    return true;
  }
  void RemoveCanvasObjToHudIcon(OnBoardingHudIcon icon) override { std::erase(lifted, icon); }
};

TEST_F(OnBoardingSkipTest, WithItsIconThereAnIconStepHoldsTheGameUntilItsTap) {
  auto icons = std::make_shared<FakeHudIcons>();
  engine().SetService<contracts::Partners>(icons);
  tutorial->DisplayInGameOnBoarding(Id::xsollaTapOnHud);
  EXPECT_TRUE(Shown(Id::xsollaTapOnHud));
  EXPECT_TRUE(tutorial->onBoardingPlaying());
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_EQ(icons->lifted, std::vector<OnBoardingHudIcon>{OnBoardingHudIcon::xsollaHud});
  tutorial->HideInGameOnBoarding(Id::xsollaTapOnHud);
  EXPECT_TRUE(icons->lifted.empty());
  ExpectNothingHeld();

  GameObject* streak = GameObject::Create("StreakIcon");
  tutorial->streakEventIcon = streak;
  tutorial->DisplayInGameOnBoarding(Id::streakEventTapOnIcon);
  ASSERT_NE(streak->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(streak->GetComponent<engine::ui::Canvas>()->sortingOrder(), 100);
  EXPECT_NE(streak->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  tutorial->HideInGameOnBoarding(Id::streakEventTapOnIcon);
  EXPECT_EQ(streak->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(streak->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  ExpectNothingHeld();
}

}  // namespace
}  // namespace tutorial_test

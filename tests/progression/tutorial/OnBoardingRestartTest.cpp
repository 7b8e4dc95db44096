#include <gtest/gtest.h>

#include <vector>

#include "OnBoardingTestSupport.h"
#include "app/menusystem/MenuSystem.h"

// A level restarted, or its scene left, in the middle of a lesson: the lesson
// comes again from its start and no step is left holding the game.
namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

// The first pasta lesson in the order its callers show and end it.
const std::vector<Id> kPastaLesson = {Id::firstCustomerCameMsg,     Id::tapOnPastaMsg,       Id::tapOnRedSauceMsg,
                                      Id::sauceWillNeedSomeTimeMsg, Id::tapNPourRedSauceMsg, Id::pourRedSauceHereMsg,
                                      Id::pastaReadyToServeMsg,     Id::dropPastaHereMsg,    Id::firstEarningMsg};

class OnBoardingRestartTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    engine().SetService<contracts::Analytics>(analytics);
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    OnBoardingTest::TearDown();
  }

  // Shows the lesson up to (and including) step `until`, ending each step
  // before the next as the kitchen does.
  void PlayLessonUntil(Id until) {
    contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
    t.set_onBoardingPlaying(true);
    for (size_t i = 0; i < kPastaLesson.size(); ++i) {
      if (i > 0) t.HideInGameOnBoarding(kPastaLesson[i - 1]);
      t.DisplayInGameOnBoarding(kPastaLesson[i]);
      if (kPastaLesson[i] == until) return;
    }
  }
  void FinishLesson() {
    contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
    t.HideInGameOnBoarding(Id::firstEarningMsg);
    t.set_onBoardingPlaying(false);
  }
  // The pause screen's restart: the shown step is ended and the tutorial
  // released before the level starts again.
  void RestartFromThePauseScreen() {
    contracts::Tutorial& t = contracts::Get<contracts::Tutorial>();
    if (t.onBoardingPlaying()) {
      t.HideInGameOnBoarding(t.currentBoardingID());
      t.set_onBoardingPlaying(false);
    }
  }
  std::vector<int> ShownMessages() {
    std::vector<int> shown;
    for (int i = 0; i < InGameBoarding::kCount; ++i)
      if (Shown(static_cast<Id>(i))) shown.push_back(i);
    return shown;
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(OnBoardingRestartTest, ARestartAtAnyStepOfTheFirstLessonPlaysItAgainToItsEnd) {
  for (Id cut : kPastaLesson) {
    SCOPED_TRACE(InGameBoarding::ToString(cut));
    PlayLessonUntil(cut);
    RestartFromThePauseScreen();
    EXPECT_FALSE(Shown(cut));
    EXPECT_FALSE(tutorial->onBoardingPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(MenuSystem::isBackDisabled);

    PlayLessonUntil(Id::firstEarningMsg);
    EXPECT_EQ(tutorial->currentBoardingID(), Id::firstEarningMsg);
    EXPECT_TRUE(Shown(Id::firstEarningMsg));
    FinishLesson();
    EXPECT_EQ(ShownMessages(), std::vector<int>{}) << "nothing of the cut lesson is left on screen";
    EXPECT_FALSE(tutorial->onBoardingPlaying());
  }
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::ftue_l1_second_prompt), 1);
}

TEST_F(OnBoardingRestartTest, ARestartDuringTheCoinLessonStartsTheStoppedGameAgain) {
  tutorial->set_onBoardingPlaying(true);
  tutorial->DisplayInGameOnBoarding(Id::collectAllCoins);
  engine::Time::set_timeScale(0.0f);  // the kitchen stops the game for the coins
  RestartFromThePauseScreen();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(Id::collectAllCoins));
  EXPECT_FALSE(tutorial->onBoardingPlaying());
}

TEST_F(OnBoardingRestartTest, LeavingTheSceneInTheMiddleOfALessonLeavesNeitherTheGameStoppedNorTheBackKeyDead) {
  struct Case {
    Id id;
    bool stops;
    bool locksBack;
  };
  const Case cases[] = {
      {Id::canAddCheese, true, false},
      {Id::basilIntro, true, false},
      {Id::takeATripOnCruiseRoyaleMsg, false, true},
      {Id::LevelSelectionTapLevel1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    tutorial->DisplayInGameOnBoarding(c.id);
    ASSERT_EQ(engine::Time::timeScale() == 0.0f, c.stops);
    ASSERT_EQ(MenuSystem::isBackDisabled, c.locksBack);

    engine::DestroyImmediate(root);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(MenuSystem::isBackDisabled);

    // The next scene's tutorial starts idle, and the saved lessons decide
    // what comes again.
    Build();
    EXPECT_EQ(contracts::Get<contracts::Tutorial>().currentBoardingID(), Id::defaultID);
    EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  }
}

TEST_F(OnBoardingRestartTest, AfterASceneChangeTheLessonsSavedFlagsStillHoldTheirOneTimeEvents) {
  tutorial->DisplayInGameOnBoarding(Id::customerWantsCoffeeMsg);
  engine::DestroyImmediate(root);
  Build();
  tutorial->DisplayInGameOnBoarding(Id::customerWantsCoffeeMsg);
  EXPECT_TRUE(Shown(Id::customerWantsCoffeeMsg));
  EXPECT_EQ(analytics->Count(contracts::AnalyticsEventName::ftue_l1_coffee_prompt_shown), 1);
}

}  // namespace
}  // namespace tutorial_test

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TimedStepsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "state/wallet/GameManagerWallet.h"

// The per-frame check of the steps that end by themselves, driven frame by
// frame on the manual clock: the minimum wait and the time-out on each clock,
// the screen gate, a row firing once per showing, and what the rows that
// give the level back leave behind.

namespace timed_test {
namespace {

using onboarding::TimedOp;
using onboarding::TimedRule;

class TimedSteps : public Fixture {
 protected:
  int Hides(S id) const { return static_cast<int>(std::count(tutorial->hidden.begin(), tutorial->hidden.end(), id)); }
};

TEST_F(TimedSteps, ATapBeforeTheMinimumWaitEndsTheStepOnceTheWaitHasPassed) {
  ShowStep(S::firstCustomerCameMsg);
  Step(1, 0.25f);
  Global::isTapped = true;
  Step(3, 0.25f);  // 1.0 s: the wait must be passed, not reached
  EXPECT_TRUE(tutorial->hidden.empty());
  Step(1, 0.25f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::firstCustomerCameMsg});
  EXPECT_EQ(tutorial->ShownIds(), std::vector<S>{S::tapOnPastaMsg});
}

TEST_F(TimedSteps, WithoutATapTheStepEndsAfterItsLongestWaitButNotWhileThePauseScreenIsUp) {
  ShowStep(S::firstCustomerCameMsg);
  StepSeconds(5.0f);
  EXPECT_TRUE(tutorial->hidden.empty());
  menu->currentStateID = StateID::PauseMenuState;
  StepSeconds(2.0f);
  EXPECT_TRUE(tutorial->hidden.empty());
  menu->currentStateID = StateID::InGameState;
  Step(1, 0.25f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::firstCustomerCameMsg});
}

TEST_F(TimedSteps, OnlyTheScaledClockStandsStillWhileTheGameIsStopped) {
  struct Case {
    S id;
    bool endsWhileStopped;
  };
  const Case cases[] = {
      {S::firstCustomerCameMsg, false},  // scaled
      {S::levelUpMsg1, true},            // unscaled
      {S::dailyQuestScroller, true},     // real time
  };
  quests->screenExists = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    tutorial->hidden.clear();
    quests->clicks = 0;
    engine::Time::set_timeScale(0);
    ShowStep(c.id);
    StepSeconds(6.0f);
    const bool ended = !tutorial->hidden.empty() || quests->clicks > 0;
    EXPECT_EQ(ended, c.endsWhileStopped);
    engine::Time::set_timeScale(1);
    tutorial->currentBoardingID_ = S::defaultID;
  }
}

TEST_F(TimedSteps, StepsThatWaitForATapNeverEndWithoutOne) {
  tutorial->cookbookIconEnbled = true;
  for (S id : {S::superChefLikeGainFtue1, S::superChefHeartLossFtue1, S::pelbinHelloChef, S::PelbinWelcome2TRV,
               S::Pelbincookbook, S::PelbinReminder}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    tutorial->hidden.clear();
    Global::isTapped = false;
    ShowStep(id);
    StepSeconds(20.0f);
    EXPECT_TRUE(tutorial->hidden.empty());
    Global::isTapped = true;
    Step(1, 0.25f);
    EXPECT_EQ(Hides(id), 1);
  }
}

// The back key may stand in for a tap only where any tap ends the step: a step
// that waits for a tap on its target, for food or for a screen is not passed
// by one, and a press taken as a tap would leave the key dead for its length.
TEST_F(TimedSteps, OnlyStepsATapAnywhereEndsLetAPressStandInForTheTap) {
  const struct {
    S id;
    bool anyTap;
  } rows[] = {
      {S::welcomeToRuvaneStory, true},  // a wait, then any tap
      {S::ranOutOfCheeseCakes, true},   // any tap
      {S::ourFirstStop, false},         // a tap on the street it names
      {S::missionTapHereMsg1, false},   // ended by its screen
      {S::waitTillGarlicBreaReadyMsg, false},
      {S::defaultID, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(InGameBoarding::ToString(row.id));
    tutorial->set_currentBoardingID(row.id);
    EXPECT_EQ(tutorial->currentStepEndsOnAnyTap(), row.anyTap);
  }
}

TEST_F(TimedSteps, TheCookbookStepAlsoWaitsForItsIcon) {
  ShowStep(S::Pelbincookbook);
  Global::isTapped = true;
  StepSeconds(3.0f);
  EXPECT_TRUE(tutorial->hidden.empty());
  tutorial->cookbookIconEnbled = true;
  Step(1, 0.25f);
  EXPECT_EQ(tutorial->ShownIds(), std::vector<S>{S::PelbinTapOnMyIcon});
}

// Every row with its conditions met ends its step once, however many frames
// its step stays current afterwards: the game ran a row that leaves its step
// current (a plain hide, a handler) again in every frame.
TEST_F(TimedSteps, EveryRowFiresOncePerShowingOfItsStep) {
  Global::cityID = 24;  // the festival's rows act only on its street
  quests->screenExists = true;
  tutorial->ftueCoffeeFilled = true;
  tutorial->cookbookIconEnbled = true;
  for (const onboarding::TimedStep& row : onboarding::TimedSteps()) {
    if (row.rule == TimedRule::Waiting || row.rule == TimedRule::EveryFrame) continue;
    SCOPED_TRACE(InGameBoarding::ToString(row.id));
    tutorial->hidden.clear();
    tutorial->currentBoardingID_ = S::defaultID;
    quests->clicks = 0;
    menu->currentStateID =
        row.gate == onboarding::TimedGate::Exterior ? StateID::ExteriorUpgradeState : StateID::InGameState;
    ShowStep(row.id);
    Global::isTapped = true;
    StepSeconds(8.0f);
    const bool daily = row.effects.front().op == TimedOp::DailyQuestClick;
    if (daily)
      EXPECT_EQ(quests->clicks, 1);
    else
      EXPECT_EQ(Hides(row.id), 1);
    engine::Time::set_timeScale(1);
  }
}

TEST_F(TimedSteps, AStepShownAgainEndsAgain) {
  menu->currentStateID = StateID::ExteriorUpgradeState;
  ShowStep(S::buyExteriorUpgrades);
  StepSeconds(6.0f);
  ShowStep(S::buyExteriorUpgrades);
  StepSeconds(6.0f);
  EXPECT_EQ(Hides(S::buyExteriorUpgrades), 2);
}

TEST_F(TimedSteps, TheFestivalsStartingRewardsArePaidOnceWhenTheStepTimesOut) {
  Global::cityID = 24;
  festival->rewards = std::vector<contracts::RewardData>{{contracts::RewardDataType::Coins, "ftue", 100}};
  ShowStep(S::caribbeanRewardToGetStart);
  StepSeconds(10.0f);
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  // The overlay's button, tapped while the step was still going away.
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(festival->rewardScreens.size(), 1u);
  EXPECT_TRUE(Global::CaribbeanRewardToGetStartOnboardingDone());
}

TEST_F(TimedSteps, ADailyQuestStepWaitsForTheQuestsScreenThenMovesOnOnce) {
  ShowStep(S::dailyQuestScroller);
  StepSeconds(10.0f);
  EXPECT_EQ(quests->clicks, 0);
  quests->screenExists = true;
  Step(1, 0.25f);
  EXPECT_EQ(quests->clicks, 1);
  StepSeconds(2.0f);
  EXPECT_EQ(quests->clicks, 1);
}

TEST_F(TimedSteps, TheMeringueStepStaysInAPelbinLevel) {
  Global::isPelbinEventGameMode = true;
  ShowStep(S::WeCanAddMeringue);
  StepSeconds(10.0f);
  EXPECT_TRUE(tutorial->hidden.empty());
  EXPECT_FALSE(Global::IsMeringueForGarnishingOnBoardingDone());
  Global::isPelbinEventGameMode = false;
  Step(1, 0.25f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::WeCanAddMeringue});
  EXPECT_TRUE(Global::IsMeringueForGarnishingOnBoardingDone());
}

TEST_F(TimedSteps, RunningOutOfCheeseCakesGivesTheLevelClockAndTheGameBack) {
  StepSeconds(2.0f);
  // The kitchen stops the level at 2 s of game time, 1 s into the level.
  customers->startTime = 1.0f;
  tutorial->timeBeforeOnBoarding_ = engine::Time::time();
  tutorial->set_disableTimer(true);
  tutorial->set_onBoardingPlaying(true);
  engine::Time::set_timeScale(0);
  ShowStep(S::ranOutOfCheeseCakes);
  StepSeconds(3.0f);
  EXPECT_TRUE(tutorial->hidden.empty());
  Global::isTapped = true;
  Step(1, 0.25f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::ranOutOfCheeseCakes});
  // The level had played 1 s when it stopped, and still has.
  EXPECT_FLOAT_EQ(engine::Time::time() - customers->startTime, 1.0f);
  EXPECT_FALSE(tutorial->disableTimer());
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_TRUE(Global::isRanOutOfCheeseOnBoardingDone());
  EXPECT_EQ(tutorial->currentBoardingID(), S::defaultID);
}

// The game set the clock's start to the stop's length less 2 seconds, which
// moved the level's elapsed time to the session clock at the stop.
TEST_F(TimedSteps, TheBratwurstLessonCountsTwoSecondsOfItsStopAsPlayedAndOpensTheDustBin) {
  engine::GameObject* bin = engine::GameObject::Create("Dustbin");
  auto* box = bin->AddComponent<engine::BoxCollider>();
  box->set_enabled(false);
  kitchen->live = contracts::StreetKitchenId::AlpineKitchenManager;
  kitchen->bin = bin;
  StepSeconds(10.0f);
  customers->startTime = 9.0f;  // one second into the level
  tutorial->timeBeforeOnBoarding_ = engine::Time::time();
  tutorial->set_disableTimer(true);
  ShowStep(S::BratwurstIsReadyToServe);
  for (int frame = 0; frame < 40 && tutorial->hidden.empty(); ++frame) Step(1, 0.25f);
  ASSERT_EQ(tutorial->hidden, std::vector<S>{S::BratwurstIsReadyToServe});
  EXPECT_FLOAT_EQ(engine::Time::time() - customers->startTime, 3.0f);
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(tutorial->disableTimer());
  EXPECT_TRUE(Global::TeachBratwurstDone());
}

TEST_F(TimedSteps, OnlyTheNamedKitchensDustBinOpens) {
  engine::GameObject* bin = engine::GameObject::Create("Dustbin");
  auto* box = bin->AddComponent<engine::BoxCollider>();
  box->set_enabled(false);
  kitchen->live = contracts::StreetKitchenId::TacoKitchenManager;
  kitchen->bin = bin;
  ShowStep(S::DomePlate);  // the waffle street's
  StepSeconds(6.0f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::DomePlate});
  EXPECT_FALSE(box->enabled());
}

TEST_F(TimedSteps, ATapWhileFoodCooksShowsTheHourGlassInTheLevelOnly) {
  engine::GameObject* glass = engine::GameObject::Create("HourGlass");
  glass->SetActive(false);
  tutorial->hourGlassObject_ = glass;
  ShowStep(S::waitTillGarlicBreaReadyMsg);
  menu->currentStateID = StateID::PauseMenuState;
  Global::isTapped = true;
  StepSeconds(10.0f);
  EXPECT_FALSE(glass->activeSelf());
  menu->currentStateID = StateID::InGameState;
  Step(1, 0.25f);
  EXPECT_TRUE(glass->activeSelf());
  EXPECT_TRUE(tutorial->hidden.empty());
  EXPECT_EQ(tutorial->currentBoardingID(), S::waitTillGarlicBreaReadyMsg);
}

TEST_F(TimedSteps, CollectingTheCoinsRestartsTheStoppedGame) {
  StepSeconds(4.0f);
  customers->startTime = 1.0f;
  tutorial->timeBeforeOnBoarding_ = engine::Time::time();
  tutorial->set_disableTimer(true);
  tutorial->set_onBoardingPlaying(true);
  engine::Time::set_timeScale(0);
  ShowStep(S::collectAllCoins);
  StepSeconds(2.0f);
  Global::isTapped = true;
  Step(1, 0.25f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::time() - customers->startTime, 3.0f);
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::collectAllCoins});
  EXPECT_EQ(tutorial->currentBoardingID(), S::defaultID);
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(tutorial->disableTimer());
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_TRUE(Global::isCollectAllCoinsOnBoardingDone());
}

TEST_F(TimedSteps, TheShrimpStepLogsItsTimingEveryFrame) {
  engine::LogCapture log;
  ShowStep(S::brazilStreetDragShrimpToCustomer);
  Step(1, 0.25f);
  for (const char* label : {"Time.time - startTimer : 0.25", "onBoardingWaitTime : 1", "Global.isTapped : False",
                            "((Time.time - startTimer) > onBoardingWaitTime && Global.isTapped) : False",
                            "maxWaitTime : 5", "(Time.time - startTimer) > maxWaitTime) : False"})
    EXPECT_TRUE(log.Contains(label)) << label;
  EXPECT_EQ(log.Count(engine::LogType::Log), 6u);
}

TEST_F(TimedSteps, TheOverflowStepShowsTheMeltStepHalfASecondLater) {
  ShowStep(S::ShowIceCreamOverflowMsg);
  int frames = 0;
  while (tutorial->hidden.empty() && frames < 100) {
    Step(1, 0.125f);
    ++frames;
  }
  ASSERT_EQ(tutorial->hidden, std::vector<S>{S::ShowIceCreamOverflowMsg});
  const int hiddenAt = engine::Time::frameCount();
  engine::Time::set_timeScale(0);
  Step(3, 0.125f);
  ASSERT_EQ(tutorial->shown.size(), 1u);
  EXPECT_EQ(tutorial->shown[0].id, S::ShowIceCreamMeltMsg);
  EXPECT_EQ(tutorial->shown[0].frame, hiddenAt + 3);
}

}  // namespace
}  // namespace timed_test

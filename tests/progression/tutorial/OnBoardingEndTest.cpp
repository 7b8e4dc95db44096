/*
 * Ends tutorial steps through HideInGameOnBoarding and checks what the ending gives back: the
 * message, the time scale, the back key, the drag hint and the hold on the game. The table tests
 * first put the tutorial into a fully held state, so that anything an ending leaves alone is still
 * seen as held. Later tests display a step and then hide it, to follow chains, saved flags and the
 * customer clock. Much of the state lives in statics such as MenuSystem::isBackDisabled, Global
 * and engine::Time, so the order of setting, ending and resetting matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "OnBoardingTestSupport.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/events/Festival.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/tutorial/OnBoardingSteps.h"

namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;
using onboarding_steps::EndGroup;

class OnBoardingEndTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    engine().SetService<contracts::Analytics>(analytics);
    // This flag is a static and outlives a test. It is cleared before and after, because a step
    // left held by one test would otherwise make the back-key checks of the next read an old
    // value.
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    OnBoardingTest::TearDown();
  }

  // Everything a step may hold while it shows.
  void Hold(Id id) {
    SetShown(Msg(id), true);
    // Skippable starts as true, so a change here shows up just for messageNoSkip, whose endings
    // turn it off. The other values below start as held, and a change in them means that the
    // ending released them.
    tutorial->onBoardingIsSkippable_ = true;
    tutorial->set_onBoardingPlaying(true);
    dragHolder->SetActive(true);
    hand->SetActive(true);
    MenuSystem::isBackDisabled = true;
    Global::playSuperChefGirlAnimator = true;
    Global::isTapped = true;
    engine::Time::set_timeScale(0.0f);
  }

  // Made together with the fixture object and registered as the Analytics service in SetUp, so a
  // test can count here what the endings sent.
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// What ending a step of each group gives back.
TEST_F(OnBoardingEndTest, EveryStepOfAGroupEndsAsItsGroupSays) {
  // One row for a group: its size, and what an ending changes from the state Hold leaves. The
  // messageDrag row, for example, expects 36 steps that hide their message and the drag hint,
  // while the time scale stays 0, the back key stays off and the game stays held.
  struct Case {
    EndGroup group;
    int members;
    bool hidesMessage;
    bool skippableAfter;
    bool normalSpeed;
    bool dragHidden;
    bool backFreed;
    bool released;
    bool guideStops;
  };
  using G = EndGroup;
  // The message-only group includes the grated-potato cheese and the last
  // rosti steps, whose messages would otherwise stay up for good.
  const Case cases[] = {
      {G::message, 185, true, true, false, false, false, false, false},
      {G::messageNoSkip, 22, true, false, false, false, false, false, false},
      {G::messageNormalSpeed, 5, true, false, true, false, false, false, false},
      {G::messageDrag, 36, true, true, false, true, false, false, false},
      {G::messageHand, 28, true, true, false, false, false, false, false},
      {G::messageLog, 14, true, true, false, false, false, false, false},
      {G::dragRenewed, 13, true, true, false, true, false, false, false},
      {G::dragStopped, 11, true, true, false, true, false, false, false},
      {G::backFreed, 8, true, true, false, false, true, false, false},
      {G::pizzaHandParked, 3, true, true, false, false, false, false, false},
      {G::questExplained, 7, true, true, false, false, false, false, true},
      {G::noLongerRunning, 6, true, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    int members = 0;
    // Goes through the step numbers once for each group and counts the matches, so a step that
    // changes its group is noticed even if it ends correctly there: one moved from message to
    // messageDrag gives 184 and 37 instead of 185 and 36. The rows add up to 338 steps; a number
    // whose group has no row is skipped.
    for (int n = 0; n < InGameBoarding::kCount; ++n) {
      if (onboarding_steps::EndGroupOf(n) != c.group) continue;
      ++members;
      const auto id = static_cast<Id>(n);
      SCOPED_TRACE(InGameBoarding::ToString(id));
      // Needed before every ending, because the step before has already given back part of the
      // state, the tap flag at least.
      Hold(id);
      tutorial->HideInGameOnBoarding(id);
      EXPECT_EQ(!Shown(id), c.hidesMessage);
      EXPECT_EQ(tutorial->onBoardingIsSkippable(), c.skippableAfter);
      // The coin lesson's ending also starts the game its kitchen stopped.
      EXPECT_EQ(engine::Time::timeScale() == 1.0f, c.normalSpeed || id == Id::collectAllCoins);
      // A renewed drag hint is the drag animation's to show again.
      if (c.group != G::dragRenewed) {
        EXPECT_EQ(!dragHolder->activeSelf(), c.dragHidden);
      }
      EXPECT_EQ(!MenuSystem::isBackDisabled, c.backFreed);
      EXPECT_EQ(!tutorial->onBoardingPlaying(), c.released);
      // Steps 418 and 419 stop the guide's animation although the rows of their groups say
      // otherwise, so they are excepted by number. Giving one of them another number means
      // changing this line too.
      EXPECT_EQ(!Global::playSuperChefGirlAnimator, c.guideStops || n == 418 || n == 419);
      EXPECT_FALSE(Global::isTapped) << "the common ending";
    }
    EXPECT_EQ(members, c.members);
  }
}

// Hold switches on the object of each of these ids, and the ending must leave it on, along with
// the hold on the game; clearing isTapped is the part that still has to happen. A container goes
// away with the step that closes its lesson: coffeeParent, for instance, with dropCoffeeHereMsg in
// the next test.
TEST_F(OnBoardingEndTest, ContainersAndValuesWithoutHandlingRunOnlyTheCommonEnding) {
  for (Id id : {Id::pastaWithRedSauceParent, Id::coffeeParent, Id::letsStartCooking, Id::statsInteriorUpgradeInfo,
                Id::donutWaitTillDonutCooks, Id::defaultID}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    Hold(id);
    tutorial->HideInGameOnBoarding(id);
    EXPECT_TRUE(Shown(id));
    EXPECT_TRUE(tutorial->onBoardingIsSkippable());
    EXPECT_TRUE(tutorial->onBoardingPlaying());
    EXPECT_FALSE(Global::isTapped);
  }
}

TEST_F(OnBoardingEndTest, StepsThatCloseALessonHideTheirContainers) {
  struct Case {
    Id id;
    std::vector<Id> containers;
  };
  const Case cases[] = {
      {Id::pastaReadyToServeMsg, {Id::firstPastaOrderedParent}},
      {Id::firstEarningMsg, {Id::pastaWithRedSauceParent}},
      {Id::dropCoffeeHereMsg, {Id::coffeeParent}},
      {Id::dropSauceInDustbinMsg, {Id::sauceBurnedParent}},
      {Id::dropGarlicBreadMsg, {Id::garlicBreadParent}},
      {Id::dropLemonTeaHere, {Id::lemonIcedTeaParent}},
      {Id::youGotCheeseCakeFree, {Id::cheeseCakeParent}},
      {Id::youGotBruschettaFree, {Id::bruschettaParent}},
      {Id::tapOnTheUpgradeBtn, {Id::upgradeScreenParent}},
      {Id::roundPizzacollectMoneyMsg, {Id::roundPizzaFirstOrderParent, Id::roundPizzaParent}},
      {Id::chickenWingsCookingMsg, {Id::chickenWingsParent}},
      {Id::pizzaInAdvanceAnotherCustomerMsg, {Id::pizzaInAdvanceBakeParent}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    // The containers are switched on here and not by a display, so finding them off afterwards is
    // the work of the ending. A step may close more than one, as roundPizzacollectMoneyMsg does
    // with its two.
    for (Id container : c.containers) SetShown(Msg(container), true);
    SetShown(Msg(c.id), true);
    tutorial->HideInGameOnBoarding(c.id);
    EXPECT_FALSE(Shown(c.id));
    for (Id container : c.containers) EXPECT_FALSE(Shown(container)) << InGameBoarding::ToString(container);
  }
}

// The first coins end their step but not the lesson, which waits for the
// coffee customer it lets come: the coins' hand goes with the step, where it
// stayed pointing at the emptied counter until the coffee's step came.
TEST_F(OnBoardingEndTest, TheFirstEarningsEndTakesItsHandAlong) {
  SetShown(Msg(Id::firstEarningMsg), true);
  hand->SetActive(true);
  tutorial->HideInGameOnBoarding(Id::firstEarningMsg);
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(OnBoardingEndTest, ThreeStepsChainToTheNextOneBeforeTheCommonEnding) {
  tutorial->DisplayInGameOnBoarding(Id::welcomeToRuvaneStory);
  // Showing the first step has set the hold, so it is dropped before the ending. If it is on again
  // afterwards, that comes from the next step, which the ending itself displays. The tap flag is
  // checked as well, because the common ending must still run after the chained display.
  tutorial->set_onBoardingPlaying(false);
  tutorial->HideInGameOnBoarding(Id::welcomeToRuvaneStory);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::ourFirstStop);
  EXPECT_TRUE(Shown(Id::ourFirstStop));
  EXPECT_FALSE(Shown(Id::welcomeToRuvaneStory));
  EXPECT_TRUE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(Global::isTapped);

  engine().SetService<contracts::Achievements>(std::make_shared<contracts::Achievements>());
  tutorial->set_onBoardingPlaying(false);
  tutorial->HideInGameOnBoarding(Id::missionTapHereMsg1);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::missionTapHereMsg2);
  EXPECT_TRUE(Shown(Id::missionTapHereMsg2));
  EXPECT_TRUE(tutorial->onBoardingPlaying());
}

// A festival service under the test's control. goldenKey answers the question that picks the next
// step, triggers keeps the raised values in order, and throws makes the trigger with a value fail
// before it records anything. The trigger without a value leaves no trace.
struct FakeFestival : contracts::Festival {
  bool goldenKey = false;
  std::vector<int> triggers;
  bool throws = false;
  bool IsGoldenKeyPurchased() override { return goldenKey; }
  void RaiseEventTrigger() override {}
  void RaiseEventTriggerInt(int value) override {
    if (throws) throw std::runtime_error("the festival screen is gone");
    triggers.push_back(value);
  }
};

TEST_F(OnBoardingEndTest, TheFestivalsLastLevelStepChainsByTheGoldenKey) {
  auto festival = std::make_shared<FakeFestival>();
  engine().SetService<contracts::Festival>(festival);
  for (bool key : {false, true}) {
    festival->goldenKey = key;
    tutorial->DisplayInGameOnBoarding(Id::caribbeanAllLevelComplete);
    tutorial->HideInGameOnBoarding(Id::caribbeanAllLevelComplete);
    EXPECT_EQ(tutorial->currentBoardingID(), key ? Id::caribbeanRewardToGetStart : Id::caribbeanEarnKeyRewards);
    EXPECT_TRUE(tutorial->onBoardingPlaying()) << "the next step holds the game again";
  }
  // Each pass of the loop adds a 1 and then a 0, whichever step the key leads to, which makes four
  // entries for two passes.
  EXPECT_EQ(festival->triggers, (std::vector<int>{1, 0, 1, 0}));
}

// The festival's welcome holds the back key over the main screen only while
// it shows. Where the golden key's step after it has no message, nothing
// after it would end the lesson, and the welcome came back at every opening
// of the main screen.
TEST_F(OnBoardingEndTest, TheFestivalWelcomeFreesTheBackKeyItTookAndEndsTheLessonWhereNothingFollowsIt) {
  // The order of the two cases matters: Drop is called in the second one and nothing puts the
  // message back, so the case that needs it has to come first.
  for (bool goldenKeyStepHasAMessage : {true, false}) {
    SCOPED_TRACE(goldenKeyStepHasAMessage ? "the golden key's step follows" : "no golden key step");
    Global::set_CaribbeanWelcomeRuvaneOnboardingDone(false);
    if (!goldenKeyStepHasAMessage) Drop(Id::caribbeanGoldenKeyAndUnlockedFridge);
    MenuSystem::isBackDisabled = false;
    tutorial->DisplayInGameOnBoarding(Id::caribbeanWelcomeRuvane);
    ASSERT_TRUE(Shown(Id::caribbeanWelcomeRuvane));
    EXPECT_TRUE(MenuSystem::isBackDisabled) << "the welcome leaves the back key on while it shows";
    tutorial->HideInGameOnBoarding(Id::caribbeanWelcomeRuvane);
    EXPECT_FALSE(Shown(Id::caribbeanWelcomeRuvane));
    EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key stays off after the welcome";
    EXPECT_FALSE(tutorial->onBoardingPlaying());
    EXPECT_FALSE(Global::playSuperChefGirlAnimator);
    // The lesson is recorded as done at this point just when no golden key step can follow.
    // Otherwise the flag stays false here, and the tap on the play step records it later.
    EXPECT_EQ(Global::CaribbeanWelcomeRuvaneOnboardingDone(), !goldenKeyStepHasAMessage);
  }
}

TEST_F(OnBoardingEndTest, EndingsSaveTheirLessonsAndSendTheirEvents) {
  using E = contracts::AnalyticsEventName;
  Global::isTapped = true;
  // Endings are run twice to tell reports sent once from those sent each time: the second prompt
  // and the opened achievements count 1 after two endings, the sauce and the claimed reward count
  // 2. The tap flag is true for the first ending alone, since that ending clears it, and the
  // second one must not overwrite the transition type "Manual".
  tutorial->HideInGameOnBoarding(Id::firstCustomerCameMsg);
  tutorial->HideInGameOnBoarding(Id::firstCustomerCameMsg);
  EXPECT_EQ(analytics->Count(E::ftue_l1_second_prompt), 1);
  EXPECT_EQ(Global::transitionType, std::optional<std::string>("Manual"));
  EXPECT_TRUE(Global::IsFTUE008_SecondPrompt());

  tutorial->HideInGameOnBoarding(Id::tapOnRedSauceMsg);
  tutorial->HideInGameOnBoarding(Id::tapOnRedSauceMsg);
  EXPECT_EQ(analytics->Count(E::ftue_l1_sauce_placed), 2);

  tutorial->HideInGameOnBoarding(Id::achievementTapOnMissionBtn);
  tutorial->HideInGameOnBoarding(Id::achievementTapOnMissionBtn);
  tutorial->HideInGameOnBoarding(Id::achievementClaimBtn);
  tutorial->HideInGameOnBoarding(Id::achievementClaimBtn);
  EXPECT_EQ(analytics->Count(E::ftue_l1_achievements_opened), 1);
  EXPECT_EQ(analytics->Count(E::ftue_l1_achievement_reward_claimed), 2);

  tutorial->set_onBoardingPlaying(true);
  tutorial->levelUpFirstTime = true;
  tutorial->HideInGameOnBoarding(Id::levelUpMsg2);
  EXPECT_TRUE(Global::isLevelUpOnBoardingDone());
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(tutorial->levelUpFirstTime);

  // Pairs a step with the getter of the flag its ending must save. The getter is also read before
  // the ending, so a flag that was already set fails the test instead of passing unnoticed.
  struct Saved {
    Id id;
    bool (*flag)();
  };
  const Saved saved[] = {
      {Id::instantExteriorItemDelivery, &Global::isExteriorUpgradeOnBoardingDone},
      {Id::statsEarningInfo, &Global::isStatEarningInfoOnBoardingDone},
      {Id::takeATripOnCruiseRoyaleMsg2, &Global::isCruiseRoyaleOnBoardingDone},
      {Id::boildEggIntro, &Global::isGrilledCornOnBoardingDone},
      {Id::TapOnPretzelOven, &Global::Islevel_18_BubbleteaOnboardingDone},
      {Id::ServeNanToCustomer, &Global::TandoorStreetNaanOnboardingDone},
  };
  for (const Saved& s : saved) {
    SCOPED_TRACE(InGameBoarding::ToString(s.id));
    EXPECT_FALSE(s.flag());
    tutorial->HideInGameOnBoarding(s.id);
    EXPECT_TRUE(s.flag());
  }
}

TEST_F(OnBoardingEndTest, StepsThatCloseASequenceHandTheLevelBack) {
  GameObject* customers = GameObject::Create("CustomerHandler");
  GameObject* manager = GameObject::Create("GameManager");
  // Both objects start switched off, so their being active at the end shows that the ending handed
  // the level back. The step also has to leave no current step behind, which is why the id returns
  // to defaultID.
  customers->SetActive(false);
  manager->SetActive(false);
  tutorial->customerHandler = customers;
  tutorial->gameManager = manager;
  tutorial->DisplayInGameOnBoarding(Id::levelResultExplanation);
  tutorial->set_onBoardingPlaying(true);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  tutorial->HideInGameOnBoarding(Id::levelResultExplanation);
  EXPECT_TRUE(customers->activeSelf());
  EXPECT_TRUE(manager->activeSelf());
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
}

// The level screen's pause button, locked while a step shows.
TEST_F(OnBoardingEndTest, OnTheLevelScreenEveryEndingMakesThePauseButtonUsableAgain) {
  GameObject* hostObject = nullptr;
  InGameState* level = nullptr;
  {
    engine::ConstructionScope scope;
    hostObject = GameObject::Create("MenuSystem");
    // The two components are disabled as soon as they are added, because the test needs just the
    // values they hold: the current screen and the pause button. A disabled MenuSystem must still
    // be found through instance(), which is asserted below.
    hostObject->AddComponent<MenuSystem>()->set_enabled(false);
    level = hostObject->AddComponent<InGameState>();
    level->set_enabled(false);
    level->pauseBtn = GameObject::Create("PauseButton");
  }
  auto* pause = level->pauseBtn->AddComponent<engine::ui::Button>();
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  for (StateID screen : {StateID::InGameState, StateID::LevelResultState, StateID::LevelSelectionState}) {
    SCOPED_TRACE(StateIDName(screen));
    host->currentStateID = screen;
    // A container without handling, a step with a message and a festival step are tried on each
    // screen, which shows that the unlocking belongs to the common ending and not to one group.
    // Away from InGameState the button must stay locked, so the ending has to look at the current
    // screen first.
    for (Id id : {Id::coffeeParent, Id::tapOnPastaMsg, Id::caribbeanRewardToGetStart}) {
      pause->set_interactable(false);
      tutorial->HideInGameOnBoarding(id);
      EXPECT_EQ(pause->interactable(), screen == StateID::InGameState) << InGameBoarding::ToString(id);
    }
  }
  // Both classes keep static state, and MenuSystem::instance() would otherwise still lead a later
  // test to this test's host.
  InGameState::ResetForTests();
  MenuSystem::ResetForTests();
}

// The customer clock (time since the handler's start time) goes on from where
// a freezing step stopped it.
TEST_F(OnBoardingEndTest, StepsThatFrozeTheLevelGiveTheCustomerClockBackWithoutTheFrozenTime) {
  CustomerHandler* customers = GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
  customers->set_enabled(false);
  for (Id id : {Id::superChefHeartLossFtue1, Id::superChefHeartLossFtue2, Id::TapOnNanSlicer, Id::ServeNanToCustomer}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    // Worked example: at time 10 the start time is 6 and the stamp is 10. After two frozen seconds
    // it is 12, and the ending must move the start time to 8, so that the clock still reads 4.
    // Without the correction it would read 6, and customers would be charged for the frozen time.
    customers->startTime = engine::Time::time() - 4.0f;  // four seconds of level played
    tutorial->set_timeBeforeOnBoarding(engine::Time::time());
    tutorial->set_disableTimer(true);
    Step(120);  // two seconds frozen
    tutorial->HideInGameOnBoarding(id);
    EXPECT_FALSE(tutorial->disableTimer());
    EXPECT_NEAR(engine::Time::time() - customers->startTime, 4.0f, 1e-3f);
  }
  // The pretzel oven's step sets the clock to read the stamp an earlier step left.
  tutorial->set_timeBeforeOnBoarding(3.0f);
  // No time passes frozen here, and the stamp serves as a clock reading instead of a moment: the
  // clock read 4 after the loop above and must read 3 after this ending.
  tutorial->set_disableTimer(true);
  tutorial->HideInGameOnBoarding(Id::TapOnPretzelOven);
  EXPECT_NEAR(engine::Time::time() - customers->startTime, 3.0f, 1e-3f);
  EXPECT_FALSE(tutorial->disableTimer());
}

// --- Mends -------------------------------------------------------------------------------------

TEST_F(OnBoardingEndTest, EveryStepThatStopsTheGameStartsItAgainWhenItEnds) {
  for (Id id : {Id::canAddCheese, Id::youCanServeCheeseCake, Id::servingCheeseCakeIsOptional, Id::youGotCheeseCakeFree,
                Id::basilIntro, Id::WeCanAddMeringue, Id::TapOnMirrange}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    // The step is displayed for real because stopping the game is part of the display. The
    // assertion on the time scale makes sure there is something to give back before the ending is
    // judged.
    tutorial->DisplayInGameOnBoarding(id);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    tutorial->HideInGameOnBoarding(id);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(id));
    // For TapOnMirrange the object examined is the one of WeCanAddMeringue, so that message must
    // not stay switched on once the later step ends.
    EXPECT_FALSE(Msg(id == Id::TapOnMirrange ? Id::WeCanAddMeringue : id)->activeSelf());
  }
}

TEST_F(OnBoardingEndTest, TheCoinLessonsEndingStartsTheGameTheKitchenStopped) {
  tutorial->DisplayInGameOnBoarding(Id::collectAllCoins);
  engine::Time::set_timeScale(0.0f);  // the kitchen stops the game a moment after the step shows
  tutorial->HideInGameOnBoarding(Id::collectAllCoins);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(OnBoardingEndTest, EndingAStepThatDidNotStopTheGameLeavesTheTimeScaleAlone) {
  engine::Time::set_timeScale(0.0f);  // the pause screen, say
  tutorial->HideInGameOnBoarding(Id::tapOnPastaMsg);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Time::set_timeScale(1.0f);
}

TEST_F(OnBoardingEndTest, TheFestivalRewardStepWithoutItsMessageStillRunsTheCommonEnding) {
  engine::LogCapture log;
  Drop(Id::caribbeanRewardToGetStart);
  // Cutting the list to the step's own number leaves that number as the first index out of range.
  // The ending must notice this, log it and go on to the common part without reading the list
  // there.
  tutorial->inGameOnBoardingObjs_.resize(N(Id::caribbeanRewardToGetStart));
  tutorial->DisplayInGameOnBoarding(Id::caribbeanRewardToGetStart);
  Global::isTapped = true;
  tutorial->HideInGameOnBoarding(Id::caribbeanRewardToGetStart);
  EXPECT_TRUE(log.Contains("Something is wrong with the caribbeanReward distribution 0 424 424"));
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(OnBoardingEndTest, AnEndingThatFailsHalfwayStillRunsTheCommonEnding) {
  auto festival = std::make_shared<FakeFestival>();
  festival->throws = true;
  engine().SetService<contracts::Festival>(festival);
  Global::isTapped = true;
  // The exception has to reach the caller, yet the tap flag must be cleared. The common ending
  // therefore has to run on the way out of an exception too; placed simply after the step's own
  // handling, it would be skipped and the old tap would count for the next step.
  EXPECT_THROW(tutorial->HideInGameOnBoarding(Id::caribbeanAllLevelComplete), std::runtime_error);
  EXPECT_FALSE(Global::isTapped);
}

}  // namespace
}  // namespace tutorial_test

/*
 * Shows tutorial steps one at a time and checks what each showing changes: time scale, level
 * timer, skip, tap and back-key state, start time, messages, analytics and icon canvases. Some
 * tests list chosen steps in a table, and two sweep the ids from 0 up to InGameBoarding::kCount.
 * One tutorial and several globals serve all passes of a loop, so a pass first resets what it will
 * measure. Start values are picked so that a changed value can be told from one left alone, which
 * is also why the fixture drives the clocks apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "OnBoardingTestSupport.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Partners.h"
#include "contracts/events/MergeEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "progression/tutorial/OnBoardingTimedSteps.h"

namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

// What a step's showing leaves behind, for the table of cases below.
struct ShowCase {
  Id id;
  // True means the time scale is exactly zero after the showing.
  bool pauses;
  // Whether the showing itself raises onBoardingPlaying. False does not say that nobody holds the
  // game, as a caller may raise the flag on its own.
  bool plays;
  // The level timer's own switch, separate from the time scale: canAddCheese pauses without
  // freezing, and makeGarlicBreadMsg freezes without pausing.
  bool freezes;
  std::optional<bool> skippable;  // none: left as it was (false here)
  bool backOff;
  std::optional<bool> tapped;  // none: left as it was (true here)
  // The clock whose present value goes into startTimer; none means that startTimer keeps the value
  // it had.
  enum Clock { none, game, unscaled, real } clock;
};

// The quests with their screen, for the quests lessons.
class QuestsScreen : public contracts::Quests {
 public:
  bool hasQuestsScreen() override { return true; }
};

class OnBoardingShowTest : public OnBoardingTest {
 protected:
  void SetUp() override {
    OnBoardingTest::SetUp();
    engine().SetService<contracts::Analytics>(analytics);
    // The screens that some lessons point at are there unless a test says otherwise.
    engine().SetService<contracts::Achievements>(std::make_shared<contracts::Achievements>());
    engine().SetService<contracts::UpgradeScreens>(std::make_shared<contracts::UpgradeScreens>());
    engine().SetService<contracts::Quests>(std::make_shared<QuestsScreen>());
    // Game time and unscaled time apart, so a step's clock can be told.
    engine::Time::set_timeScale(0.5f);
    // Sixty frames of a sixtieth at half scale take unscaled time about one second on and game
    // time about half a second, so a start time taken on one cannot pass for the other.
    Step(60, 1.0f / 60.0f);
    // Back to full speed, because the tests read a scale of 1 as a game that no step has paused.
    engine::Time::set_timeScale(1.0f);
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    OnBoardingTest::TearDown();
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// Each row is a full before-and-after of one call. For canAddCheese the scale drops to 0, the step
// becomes skippable, the tap is cleared and startTimer takes unscaled time. The rows that pause
// use the unscaled clock or none, since game time stands still at a scale of 0 and a wait measured
// on it would not end.
TEST_F(OnBoardingShowTest, EachStepSetsItsTimeScaleFlagsAndClock) {
  using C = ShowCase;
  const ShowCase cases[] = {
      {Id::firstCustomerCameMsg, false, false, false, true, false, false, C::game},
      {Id::tapOnPastaMsg, false, false, false, std::nullopt, false, std::nullopt, C::none},
      {Id::levelUpMsg1, false, true, false, std::nullopt, false, false, C::unscaled},
      {Id::makeGarlicBreadMsg, false, false, true, std::nullopt, false, std::nullopt, C::none},
      {Id::canAddCheese, true, false, false, true, false, false, C::unscaled},
      {Id::canAddOlives, false, false, false, true, false, false, C::unscaled},
      {Id::youCanServeCheeseCake, true, false, false, true, false, false, C::unscaled},
      {Id::youGotCheeseCakeFree, true, false, false, true, false, false, C::unscaled},
      {Id::peachTeaUnlocked, false, false, false, true, false, false, C::game},
      {Id::collectAllCoins, false, false, false, true, false, false, C::none},
      {Id::basilIntro, true, false, false, true, false, false, C::unscaled},
      {Id::selectAnExteriorItem, false, true, false, std::nullopt, false, false, C::none},
      {Id::waitForExteriorItemDelivery, false, true, false, true, false, false, C::game},
      {Id::takeATripOnCruiseRoyaleMsg, false, false, false, std::nullopt, true, std::nullopt, C::none},
      {Id::DomePlate, false, false, true, true, false, false, C::game},
      {Id::WelcomeToTheFloatingIslands, false, false, true, true, false, false, C::game},
      {Id::WeWillNeedToPrepareSausage, false, false, false, false, false, std::nullopt, C::none},
      {Id::LevelSelectionTapLevel1, false, false, false, true, true, false, C::game},
      {Id::dailyQuestScroller, false, false, false, true, false, true, C::real},
      {Id::superChefLikeGainFtue1, false, true, true, true, false, false, C::unscaled},
      {Id::superChefVedazaPastryIntro, false, true, false, false, false, false, C::none},
      {Id::PelbinWelcome2TRV, false, true, false, true, false, false, C::unscaled},
      {Id::caribbeanFestivalBegins, false, true, false, true, true, false, C::unscaled},
      // No timed row measures these, so they take no start time.
      {Id::donutCanAddMarshmallow, false, false, true, std::nullopt, false, false, C::none},
      {Id::WeCanAddMeringue, true, false, false, true, false, false, C::unscaled},
      {Id::TapOnMirrange, true, false, false, true, false, false, C::none},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    // A row may leave the game stopped: canAddCheese sets the scale to 0, and canAddOlives right
    // after it expects a running game.
    engine::Time::set_timeScale(1.0f);
    tutorial->set_onBoardingPlaying(false);
    tutorial->set_disableTimer(false);
    tutorial->onBoardingIsSkippable_ = false;
    // Minus one marks an untouched start time, which is what the rows with no clock expect to find
    // again.
    tutorial->startTimer = -1.0f;
    MenuSystem::isBackDisabled = false;
    // Starts true, so a row that expects false proves that the showing cleared the tap. Rows with
    // no value expect this true to survive.
    Global::isTapped = true;

    tutorial->DisplayInGameOnBoarding(c.id);

    EXPECT_EQ(tutorial->currentBoardingID(), c.id);
    EXPECT_EQ(engine::Time::timeScale() == 0.0f, c.pauses);
    EXPECT_EQ(tutorial->onBoardingPlaying(), c.plays);
    EXPECT_EQ(tutorial->disableTimer(), c.freezes);
    EXPECT_EQ(tutorial->onBoardingIsSkippable(), c.skippable.value_or(false));
    EXPECT_EQ(MenuSystem::isBackDisabled, c.backOff);
    EXPECT_EQ(Global::isTapped, c.tapped.value_or(true));
    // The comparisons are exact because no frame is stepped between the showing and the reading,
    // so game and unscaled time have not moved since the step took them.
    switch (c.clock) {
      case C::none:
        EXPECT_EQ(tutorial->startTimer, -1.0f);
        break;
      case C::game:
        EXPECT_EQ(tutorial->startTimer, engine::Time::time());
        break;
      case C::unscaled:
        EXPECT_EQ(tutorial->startTimer, engine::Time::unscaledTime());
        break;
      case C::real:
        EXPECT_EQ(tutorial->startTimer, engine::Time::realtimeSinceStartup());
        break;
    }
  }
}

// The start time a step takes and the clock its timed row measures it on
// come from one place: over every step id, showing it records the row's clock
// (none where no row measures it, or where the row measures from the step
// before), so a step can never be timed on a clock it did not start.
TEST_F(OnBoardingShowTest, OverEveryStepTheStartTimeIsTakenOnTheClockItsTimedRowMeasures) {
  engine::Time::set_timeScale(0.5f);
  Step(30, 1.0f / 60.0f);
  engine::Time::set_timeScale(1.0f);
  // If two clocks happened to agree, a start time taken on the wrong one would go unnoticed, so
  // the sweep does not begin until all three pairs differ.
  ASSERT_NE(engine::Time::time(), engine::Time::unscaledTime());
  ASSERT_NE(engine::Time::unscaledTime(), engine::Time::realtimeSinceStartup());
  ASSERT_NE(engine::Time::time(), engine::Time::realtimeSinceStartup());
  int measured = 0;
  for (int n = 0; n < InGameBoarding::kCount; ++n) {
    const auto id = static_cast<Id>(n);
    SCOPED_TRACE(InGameBoarding::ToString(id));
    engine::Time::set_timeScale(1.0f);
    // The event mode changes how the meringue step behaves, so the sweep is pinned to the ordinary
    // mode.
    Global::isPelbinEventGameMode = false;
    tutorial->startTimer = -1.0f;
    tutorial->DisplayInGameOnBoarding(id);
    const onboarding::TimedClock clock = onboarding::StartTimerClock(id);
    const onboarding::TimedStep* row = onboarding::FindTimedStep(id);
    // This comes before the row is looked at because no clock does not imply no row: a row may
    // measure from the step before, and then startTimer must stay at -1.
    if (clock == onboarding::TimedClock::None) {
      EXPECT_EQ(tutorial->startTimer, -1.0f);
      continue;
    }
    ++measured;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(clock, row->clock);
    EXPECT_EQ(tutorial->startTimer, onboarding::ClockNow(row->clock));
  }
  // Guards the sweep itself: were StartTimerClock to answer None for all ids, each pass would
  // leave early and the clock comparisons would not run at all.
  EXPECT_GT(measured, 100);
}

struct AllHudIcons : contracts::Partners {
  bool AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon) override { return true; }
};
// Offers a step for whichever screen is asked about, so the merge icon's step has something to
// show during the sweep.
struct MergeWithAStep : contracts::MergeEvent {
  std::shared_ptr<contracts::RootFtueStep> GetRootFtueStep(int) override {
    return std::make_shared<contracts::RootFtueStep>();
  }
};

// Over every step id: which ones stop the game, freeze the level clock, hold
// the game themselves, switch the back key off or make the step not skippable.
TEST_F(OnBoardingShowTest, OverEveryStepOnlyTheirOwnStepsStopFreezeHoldLockTheBackKeyOrForbidTheSkip) {
  // The partners, the merge module and the two icons are supplied so that steps that depend on
  // them are measured as shown. The merge step, for one, holds nothing when its module is missing.
  engine().SetService<contracts::Partners>(std::make_shared<AllHudIcons>());
  engine().SetService<contracts::MergeEvent>(std::make_shared<MergeWithAStep>());
  tutorial->streakEventIcon = GameObject::Create("StreakIcon");
  tutorial->raceEventIcon = GameObject::Create("RaceIcon");
  // Takes the set by value and returns it with first to last added, both ends included, so calls
  // can be nested to collect several runs: range({20}, 348, 351) gives 20, 348, 349, 350 and 351.
  const auto range = [](std::set<int> ids, int first, int last) {
    for (int i = first; i <= last; ++i) ids.insert(i);
    return ids;
  };
  // The sets hold step numbers and are checked both ways: a listed id must have the effect and an
  // unlisted one must not. If steps are renumbered, these sets have to follow.
  const std::set<int> pauses{24, 32, 33, 34, 77, 167, 357};
  const std::set<int> freezes = range(range({20,  184, 204, 218, 224, 233, 239, 252, 370, 379, 384, 388, 394,
                                             398, 399, 402, 406, 413, 414, 416, 425, 431, 434, 435, 447, 455},
                                            348, 351),
                                      458, 460);
  // The sets overlap on purpose, as one step can have several effects: 348 and 349 are in both the
  // playing and the freezing runs, and 443 to 446 both hold the game and lock the back key.
  const std::set<int> plays =
      range(range(range(range(range(range({18, 358, 359, 462, 463}, 81, 84), 344, 349), 352, 356), 412, 415), 417, 424),
            443, 446);
  // The runs and single ids together cover 259 to 272 except 262, which must leave the back key
  // working.
  const std::set<int> backOff =
      range(range(range({121, 263, 264, 288, 418, 421, 422, 462, 463}, 259, 261), 265, 272), 443, 446);
  const std::set<int> noSkip{240, 253, 346};
  for (int n = 0; n < InGameBoarding::kCount; ++n) {
    const auto id = static_cast<Id>(n);
    SCOPED_TRACE(InGameBoarding::ToString(id));
    engine::Time::set_timeScale(1.0f);
    tutorial->set_onBoardingPlaying(false);
    tutorial->set_disableTimer(false);
    // Starts true here, while the table test starts from false, so an id in noSkip passes only if
    // its showing really clears the flag.
    tutorial->onBoardingIsSkippable_ = true;
    MenuSystem::isBackDisabled = false;
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_EQ(engine::Time::timeScale() == 0.0f, pauses.count(n) == 1);
    EXPECT_EQ(tutorial->disableTimer(), freezes.count(n) == 1);
    EXPECT_EQ(tutorial->onBoardingPlaying(), plays.count(n) == 1);
    EXPECT_EQ(MenuSystem::isBackDisabled, backOff.count(n) == 1);
    EXPECT_EQ(!tutorial->onBoardingIsSkippable(), noSkip.count(n) == 1);
  }
}

// Groups are addressed by ids of their own, so one call can make several ids count as shown: the
// first customer's message brings two parents with it.
TEST_F(OnBoardingShowTest, AStepShowsItsMessageWithItsGroupsAndTheParentWhereItNeedsIt) {
  tutorial->DisplayInGameOnBoarding(Id::firstCustomerCameMsg);
  EXPECT_TRUE(Shown(Id::firstCustomerCameMsg));
  EXPECT_TRUE(Shown(Id::pastaWithRedSauceParent));
  EXPECT_TRUE(Shown(Id::firstPastaOrderedParent));

  // Switched off by hand, since the showing above may already have left it on and the check below
  // would then prove nothing.
  messages->SetActive(false);
  tutorial->DisplayInGameOnBoarding(Id::youCanServeWhiteSaucePasta);
  EXPECT_TRUE(Shown(Id::youCanServeWhiteSaucePasta));
  EXPECT_TRUE(messages->activeSelf()) << "the message's parent is shown with it";

  tutorial->DisplayInGameOnBoarding(Id::roundPizzatapOnTheBaseMsg);
  EXPECT_TRUE(Shown(Id::roundPizzaParent));
  EXPECT_TRUE(Shown(Id::roundPizzaFirstOrderParent));
}

// Two ids share one message: TapOnMirrange stays the current step, but the object made visible is
// the one of WeCanAddMeringue.
TEST_F(OnBoardingShowTest, TheMeringueStepShowsTheMeringueMessageAndPausesOnlyOutsideThePelbinEvent) {
  tutorial->DisplayInGameOnBoarding(Id::TapOnMirrange);
  EXPECT_EQ(tutorial->currentBoardingID(), Id::TapOnMirrange);
  EXPECT_TRUE(Shown(Id::WeCanAddMeringue));
  EXPECT_FALSE(Shown(Id::TapOnMirrange));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // The first showing left the scale at 0, so it must be put back before the event-mode showing
  // can be seen to leave it alone.
  engine::Time::set_timeScale(1.0f);
  Global::isPelbinEventGameMode = true;
  // Cleared first because outside the event this step makes itself skippable; in event mode the
  // flag has to stay down.
  tutorial->onBoardingIsSkippable_ = false;
  tutorial->DisplayInGameOnBoarding(Id::WeCanAddMeringue);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(tutorial->onBoardingIsSkippable());
  Global::isPelbinEventGameMode = false;
}

// The recorder counts over the whole test, so each event name may stand in one row only, or the
// counts of two rows would add up.
TEST_F(OnBoardingShowTest, GuardedEventsGoOutOnceAndTheOthersEveryTime) {
  struct Case {
    Id id;
    contracts::AnalyticsEventName event;
    int afterTwoShowings;
  };
  using E = contracts::AnalyticsEventName;
  const Case cases[] = {
      {Id::firstCustomerCameMsg, E::ftue_l1_first_prompt, 2},
      {Id::customerWantsCoffeeMsg, E::ftue_l1_coffee_prompt_shown, 1},
      {Id::tapOnTheUpgradeBtn, E::ftue_l1_first_upgrade_prompt1, 1},
      {Id::youCanServeWhiteSaucePasta, E::ftue_l1_white_sauce_pasta_prompt, 1},
      {Id::dailyQuestEnable, E::quest_ftue_introduction, 2},
      {Id::dailyQuestClaim, E::quest_ftue_first_quest_completed, 2},
      {Id::dailyQuestProgressRewardClaim, E::quest_ftue_weekly_reward_qualified, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.id));
    tutorial->DisplayInGameOnBoarding(c.id);
    tutorial->DisplayInGameOnBoarding(c.id);
    EXPECT_EQ(analytics->Count(c.event), c.afterTwoShowings);
  }
  // Three rows expect a single event from two showings, and three saved flags must be up once the
  // loop is over.
  EXPECT_TRUE(Global::IsFTUE015());
  EXPECT_TRUE(Global::IsFTUE022());
  EXPECT_TRUE(Global::IsFTUE027_WhiteSaucePastaFTUEPrompt());
}

// The first step is shown outside the loop because each pass checks that its predecessor has gone.
// A single call both ends the old step and shows the new one.
TEST_F(OnBoardingShowTest, TheDailyQuestWalkEndsTheStepBeforeAndLetsTheTimedAdvanceMoveOn) {
  tutorial->DisplayInGameOnBoarding(Id::dailyQuestEnable);
  ASSERT_TRUE(Shown(Id::dailyQuestEnable));
  for (Id next :
       {Id::dailyQuestScroller, Id::dailyQuestRewardSection, Id::dailyQuestGrandRewardSection, Id::dailyQuestTimer}) {
    // Relies on the five ids being consecutive and in this order. A step inserted between them
    // would make this point at the wrong predecessor.
    const auto before = static_cast<Id>(N(next) - 1);
    tutorial->DisplayInGameOnBoarding(next);
    EXPECT_FALSE(Shown(before)) << InGameBoarding::ToString(before);
    EXPECT_TRUE(Shown(next));
    EXPECT_TRUE(Global::isTapped) << "the ending of the step before must not take the tap back";
    EXPECT_EQ(tutorial->startTimer, engine::Time::realtimeSinceStartup());
  }
}

// Each half switches the hint on first, so off the first street its absence is the showing's
// doing, and on the first street its presence means it was left alone. Going from street 1 to
// street 0 also leaves the city at 0 after each pass.
TEST_F(OnBoardingShowTest, TheDragHintHidesOffTheFirstStreetForTheCoffeeAndGarlicSteps) {
  for (Id id : {Id::coffeeReadyTapAndHandOverMsg, Id::dropCoffeeHereMsg, Id::dropGarlicBreadMsg}) {
    SCOPED_TRACE(InGameBoarding::ToString(id));
    dragHolder->SetActive(true);
    Global::cityID = 1;
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_FALSE(dragHolder->activeSelf());
    dragHolder->SetActive(true);
    Global::cityID = 0;
    tutorial->DisplayInGameOnBoarding(id);
    EXPECT_TRUE(dragHolder->activeSelf()) << "on the first street the hint is the drag animation's to decide";
  }
}

TEST_F(OnBoardingShowTest, AValueWithoutARowOnlyBecomesTheCurrentStep) {
  for (int id : {N(Id::coffeeParent), N(Id::donutWaitTillDonutCooks), N(Id::defaultID)}) {
    SCOPED_TRACE(id);
    // Many ordinary steps clear the tap when shown, so finding it still true below shows that
    // nothing beyond the current id was touched.
    Global::isTapped = true;
    tutorial->DisplayInGameOnBoarding(static_cast<Id>(id));
    EXPECT_EQ(N(tutorial->currentBoardingID()), id);
    EXPECT_FALSE(Shown(static_cast<Id>(id)));
    EXPECT_TRUE(Global::isTapped);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
  // Even a bare number cast to the id type is stored as it is and comes back unchanged.
  tutorial->DisplayInGameOnBoarding(static_cast<Id>(999));
  EXPECT_EQ(N(tutorial->currentBoardingID()), 999);
}

// The event icons' lessons lift the icon over the HUD it stands in while
// they point at it, but under every popup (a popup opened over the map
// while the lesson runs covers it), and leave it in the HUD's order when
// they end.
TEST_F(OnBoardingShowTest, AnEventIconsLessonLiftsItOverItsHudButUnderThePopupsAndPutsItBack) {
  struct Case {
    Id step;
    // A pointer to member lets both cases share the body: the same assignment fills
    // superChefIconObject in one pass and pelbinEventIconObject in the other.
    engine::Ref<GameObject> OnBoarding::*icon;
  };
  for (const Case& c : {Case{Id::superChefIntro, &OnBoarding::superChefIconObject},
                        Case{Id::PelbinTapOnMyIcon, &OnBoarding::pelbinEventIconObject}}) {
    SCOPED_TRACE(N(c.step));
    GameObject* hud = GameObject::Create("Canvas_MenuHUD");
    // The HUD at 10 and the popups at 40 set the bounds: the lifted icon must sort strictly
    // between them, so staying at 10 would fail as surely as reaching 40.
    hud->AddComponent<engine::ui::Canvas>()->set_sortingOrder(10);
    GameObject* column = GameObject::Create("LeftHUD", hud->transform());
    GameObject* icon = GameObject::Create("EventIcon", column->transform());
    GameObject* popups = GameObject::Create("Canvas_Popups");
    popups->AddComponent<engine::ui::Canvas>()->set_sortingOrder(40);
    auto* popupCanvas = popups->GetComponent<engine::ui::Canvas>();

    (tutorial->*c.icon) = icon;
    tutorial->DisplayInGameOnBoarding(c.step);
    // The icon was created without a canvas, so finding one here means the lesson added it.
    auto* canvas = icon->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "CanvasLayer");
    EXPECT_GT(canvas->effectiveSortingOrder(), 10) << "the lifted icon is drawn under its HUD";
    EXPECT_LT(canvas->effectiveSortingOrder(), popupCanvas->effectiveSortingOrder())
        << "the lifted icon is drawn over a popup";
    if (c.step == Id::superChefIntro) {
      EXPECT_NE(icon->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
      EXPECT_EQ(hand->transform()->parent(), icon->transform()) << "the hand points at the icon";
      EXPECT_NE(hand->GetComponent<engine::ui::Canvas>(), nullptr) << "the hand draws above the message";
    }

    tutorial->HideInGameOnBoarding(c.step);
    // The pointer taken before the hiding is read again, so the canvas has to outlive the lesson.
    // With its override off, the icon's effective order falls back to the HUD's 10.
    EXPECT_FALSE(canvas->overrideSorting()) << "the icon sorts on its own after its lesson";
    EXPECT_EQ(canvas->effectiveSortingOrder(), 10);
    EXPECT_FALSE(tutorial->onBoardingPlaying());
    if (c.step == Id::superChefIntro) {
      EXPECT_EQ(hand->GetComponent<engine::ui::Canvas>(), nullptr);
    }
    // The hand may still hang under the icon. It is moved to the root before the HUD is destroyed,
    // or it would go with it and the next pass would use a dead object.
    hand->transform()->SetParent(root->transform(), false);
    engine::DestroyImmediate(hud);
    engine::DestroyImmediate(popups);
  }
}

TEST_F(OnBoardingShowTest, TheBurntSauceLessonRemembersThePanOutsideTheSuperChefMode) {
  tutorial->DisplayBurntSauceTutorial(2);
  EXPECT_EQ(tutorial->fryingPanID, 2);
  EXPECT_TRUE(Shown(Id::sauceBurnedMsg));
  EXPECT_TRUE(Shown(Id::sauceBurnedParent));

  // Message and current step are both put back, so the second call can be seen to change neither.
  Msg(Id::sauceBurnedMsg)->SetActive(false);
  tutorial->set_currentBoardingID(Id::defaultID);
  Global::isSuperChefGameMode = true;
  tutorial->DisplayBurntSauceTutorial(3);
  // Still 2 after a call with 3: in this mode the call leaves the remembered pan alone as well as
  // the message and the current step.
  EXPECT_EQ(tutorial->fryingPanID, 2);
  EXPECT_FALSE(Shown(Id::sauceBurnedMsg));
  EXPECT_EQ(tutorial->currentBoardingID(), Id::defaultID);
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace tutorial_test

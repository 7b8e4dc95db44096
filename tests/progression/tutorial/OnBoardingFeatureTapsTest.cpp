/*
 * Calls the tap handlers directly, without a screen, and checks which step each hides, which it
 * shows, what it records and whether it lets the game go. The tutorial used here notes hides and
 * shows in lists instead of carrying them out, so effects that belong to a step's real ending do
 * not appear. A table covers the common pattern, and single tests cover the services behind the
 * handlers: partner wallet, festival, analytics and the payment of starting rewards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TimedStepsFixture.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/core/Event.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/sidehud/SideHudSignals.h"

// The handlers the event and feature screens call when the player taps what
// their step points at: which step each ends, which it shows next, what it
// records as done and whether it lets the game go.

namespace timed_test {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using contracts::AnalyticsEventName;
using contracts::RewardData;
using contracts::RewardDataType;

// Adds a recording partner wallet to the common fixture and puts the player on the festival's
// street. The starting rewards depend on that city: with cityID 0 their handler does nothing,
// which a test below checks.
class FeatureTaps : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    wallet = std::make_shared<RecordingWallet>();
    engine().SetService<contracts::Partners>(wallet);
    Global::cityID = 24;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    // The signal hub is a singleton. A test may subscribe a lambda that refers to its own local
    // counter, and that subscription must not be left for a later test to trigger.
    Hub::ResetForTests();
    Fixture::TearDown();
  }

  // Reads a saved flag through its name in the Global properties. The name has to belong to a bool
  // property: the result of the lookup is used at once, and std::get throws if the value has
  // another type.
  bool Flag(const char* name) { return std::get<bool>(Global::FindProperty(name)->get()); }
  void SetFlag(const char* name) { Global::FindProperty(name)->set(GlobalValue(true)); }

  std::shared_ptr<RecordingWallet> wallet;
};

// One handler call with its expected results. hides and shows are compared as whole lists, so an
// empty list means that nothing may be hidden or shown. Of the saved flags just the listed ones
// are read, and a flag set in addition goes unnoticed.
struct TapCase {
  const char* name;
  void (OnBoarding::*handler)();
  std::vector<S> hides;
  std::vector<S> shows;
  std::vector<const char*> flags;
  // Whether the game is let go; nothing: the handler leaves it as it was.
  std::optional<bool> playing;
  // Set before the call, to reach the branch where the following step is already done. With
  // SuperChefTicketPressDone set, for example, the super chef no-burn handler shows nothing;
  // without it, it shows superChefTicketpress.
  std::vector<const char*> flagsBefore = {};
};

const TapCase kTaps[] = {
    {"pelbin icon",
     &OnBoarding::TappedOnPelbinEventButtonForOnBoarding,
     {S::PelbinTapOnMyIcon},
     {},
     {"PelbinEventBoardingDone"},
     false},
    // Hiding the no-burn step lets the game go itself.
    {"pelbin no-burn, tickets not yet",
     &OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding,
     {S::pelbinNoBurnIntro},
     {S::pelbinPickALevel2Begin},
     {"PelbinEventNoBurnOnBoardingDone"},
     std::nullopt},
    {"pelbin no-burn, tickets done",
     &OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding,
     {S::pelbinNoBurnIntro},
     {},
     {"PelbinEventNoBurnOnBoardingDone"},
     std::nullopt,
     {"PelbinEventTicketPressDone"}},
    {"pelbin level to play",
     &OnBoarding::TappedOnPelbinEventevelToPlayButtonForOnBoarding,
     {S::pelbinPickALevel2Begin},
     {},
     {"PelbinEventTicketPressDone"},
     false},
    {"super chef icon",
     &OnBoarding::TappedOnSuperChefButtonForOnBoarding,
     {S::superChefIntro},
     {},
     {"SuperChefBoardingDone"},
     false},
    {"super chef no-burn, ticket not yet",
     &OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding,
     {S::superChefTapTap},
     {S::superChefTicketpress},
     {"SuperChefNoBurnOnBoardingDone"},
     false},
    {"super chef no-burn, ticket done",
     &OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding,
     {S::superChefTapTap},
     {},
     {"SuperChefNoBurnOnBoardingDone"},
     false,
     {"SuperChefTicketPressDone"}},
    {"super chef ticket",
     &OnBoarding::TappedOnSuperChefTicketPressForOnBoarding,
     {S::superChefTicketpress},
     {},
     {"SuperChefTicketPressDone"},
     false},
    {"streak icon", &OnBoarding::TappedOnStreakEventForOnBoarding, {S::streakEventTapOnIcon}, {}, {}, false},
    {"race icon", &OnBoarding::TappedOnRaceEventForOnBoarding, {S::raceEventTapOnIcon}, {}, {}, false},
    {"partner wallet icon", &OnBoarding::TappedOnRidoveForOnBoarding, {S::ridoveHUDTap}, {}, {}, false},
    {"web shop icon", &OnBoarding::TappedOnXsollaHudIconFtue, {S::xsollaTapOnHud}, {}, {}, false},
    {"web shop pack", &OnBoarding::TappedOnXsollaPackIconFtue, {S::xsollaTapOnPack}, {}, {}, false},
    {"collect hearts",
     &OnBoarding::TappedOnCollectHeartBlackScreen,
     {S::caribbeanCollectHearts},
     {},
     {"CaribbeanInfoHeartCollectOnboardingDone"},
     std::nullopt},
    {"festival no-burn",
     &OnBoarding::TappedOnNoBurnBlackScreen,
     {S::caribbeanNoBurn},
     {},
     {"CaribbeanNoBurnOnboardingDone"},
     false},
    {"welcome",
     &OnBoarding::TappedOnWelcomeRuvaneBlackScreen,
     {S::caribbeanWelcomeRuvane},
     {S::caribbeanGoldenKeyAndUnlockedFridge},
     {},
     false},
    {"golden key",
     &OnBoarding::TappedOnGoldenKeyBlackScreen,
     {S::caribbeanGoldenKeyAndUnlockedFridge},
     {S::caribbeanTapOnPlay},
     {},
     false},
    {"golden key purchase",
     &OnBoarding::TappedOnGoldenKeyPurchaseBtn,
     {S::caribbeanGoldenKeyAndUnlockedFridge},
     {},
     {},
     false},
    {"play",
     &OnBoarding::TappedOnPlayBtn,
     {S::caribbeanTapOnPlay},
     {},
     {"CaribbeanWelcomeRuvaneOnboardingDone"},
     false},
    {"festival begins",
     &OnBoarding::TappedOnFestivalBeginsBlackScreen,
     {S::caribbeanFestivalBegins},
     {S::caribbeanAllLevelComplete},
     {},
     false},
    // The hide chooses the next step by the golden key.
    {"all levels complete",
     &OnBoarding::TappedOnCompleteAllLevelBlackScreen,
     {S::caribbeanAllLevelComplete},
     {},
     {},
     false},
    {"earn key rewards",
     &OnBoarding::TappedOnEarnKeyRewardsBlackScreen,
     {S::caribbeanEarnKeyRewards},
     {},
     {"CaribbeanFestivalBeginOnboardingDone"},
     false},
    {"reward to get started",
     &OnBoarding::TappedOnRewardToGetStartedBlackScreen,
     {S::caribbeanRewardToGetStart},
     {},
     {"CaribbeanRewardToGetStartOnboardingDone"},
     false},
    {"level failed",
     &OnBoarding::TappedOnLevelFailedBlackScreen,
     {S::caribbeanLevelFailed},
     {},
     {"CaribbeanLevelFailedOnboardingDone"},
     false},
};

TEST_F(FeatureTaps, EachHandlerEndsItsStepRecordsItAndShowsWhatFollows) {
  for (const TapCase& c : kTaps) {
    SCOPED_TRACE(c.name);
    // Flags saved by one row would steer the next. The row with the tickets done leaves
    // PelbinEventTicketPressDone set, and the row after it checks that its own handler sets that
    // same flag.
    store->DeleteAll();
    for (const char* flag : c.flagsBefore) SetFlag(flag);
    tutorial->hidden.clear();
    tutorial->shown.clear();
    tutorial->set_onBoardingPlaying(true);
    OnBoarding& handlers = *tutorial;
    std::invoke(c.handler, handlers);
    EXPECT_EQ(tutorial->hidden, c.hides);
    EXPECT_EQ(tutorial->ShownIds(), c.shows);
    for (const char* flag : c.flags) EXPECT_TRUE(Flag(flag)) << flag;
    // A row without a value expects true, the state set before the call. The pelbin no-burn rows
    // rely on this: the release belongs to the real hide, which is just noted here.
    EXPECT_EQ(tutorial->onBoardingPlaying(), c.playing.value_or(true));
  }
}

// These marks live in the services of the features and not in the Global flags. The table rows for
// the streak, the race and the web shop list no flag, so this test is where their record is
// checked.
TEST_F(FeatureTaps, TheFeaturesOwnRecordsAreWrittenBack) {
  tutorial->TappedOnStreakEventForOnBoarding();
  tutorial->TappedOnRaceEventForOnBoarding();
  tutorial->TappedOnXsollaHudIconFtue();
  tutorial->TappedOnXsollaPackIconFtue();
  tutorial->TappedOnLevelFailedBlackScreen();
  EXPECT_TRUE(streak->tutorialDone);
  EXPECT_TRUE(race->tutorialDone);
  EXPECT_TRUE(shop->hudIntroDone);
  EXPECT_TRUE(shop->packIntroDone);
  EXPECT_TRUE(festival->levelFailedOnboarding);
}

TEST_F(FeatureTaps, ThePartnerWalletRecordsItsIntroductionWithTheCloudCopyAndTheTapEndsTheStepWithoutOne) {
  tutorial->TappedOnRidoveForOnBoarding();
  EXPECT_TRUE(wallet->introDone);
  EXPECT_EQ(wallet->saves, (std::vector<bool>{true}));
  engine().RemoveService<contracts::Partners>();
  // The first tap has released the game, so the hold is set again to make the second release
  // visible. Without the service nothing more is saved and the list keeps its single entry, but
  // the player must not stay stuck in the step.
  tutorial->set_onBoardingPlaying(true);
  tutorial->TappedOnRidoveForOnBoarding();
  EXPECT_EQ(wallet->saves, (std::vector<bool>{true}));
  EXPECT_FALSE(tutorial->onBoardingPlaying());
}

TEST_F(FeatureTaps, TheSuperChefIconEndsTheHudIconsTutorial) {
  int ended = 0;
  Hub::Me().SubscribeSignal<HudFtueEndedTriggeredSignal>(engine::Delegate<>([&] { ++ended; }));
  tutorial->TappedOnSuperChefButtonForOnBoarding();
  EXPECT_EQ(ended, 1);
}

TEST_F(FeatureTaps, TheLastPelbinTapGivesTheBackKeyBack) {
  MenuSystem::isBackDisabled = true;
  tutorial->TappedOnPelbinEventevelToPlayButtonForOnBoarding();
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(FeatureTaps, TheFestivalsStepsReportTheirEnd) {
  tutorial->TappedOnNoBurnBlackScreen();
  tutorial->TappedOnEarnKeyRewardsBlackScreen();
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  // The reports must come in the order of the taps with none in between. The last one is sent
  // although this test sets no starting rewards.
  EXPECT_EQ(festival->ftues, (std::vector<AnalyticsEventName>{AnalyticsEventName::rvf_ftue_booster,
                                                              AnalyticsEventName::rvf_ftue_level_selection,
                                                              AnalyticsEventName::rvf_ftue_main}));
}

TEST_F(FeatureTaps, TheCollectHeartsStepRestartsTheGame) {
  // The table row for this handler expects the hold to be left as it was; what the handler itself
  // gives back is the clock.
  engine::Time::set_timeScale(0);
  tutorial->TappedOnCollectHeartBlackScreen();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FeatureTaps, TheGoldenKeyOpensOnlyWhileTheFestivalLasts) {
  tutorial->OpenGoldenKeyDuringOnboarding();
  festival->state = contracts::FestivalEventState::Ended;
  tutorial->OpenGoldenKeyDuringOnboarding();
  EXPECT_EQ(festival->goldenKeyPopups, 1);
}

TEST_F(FeatureTaps, StartingRewardsAwayFromTheFestivalStreetChangeNothing) {
  Global::cityID = 0;
  festival->rewards = std::vector<RewardData>{{RewardDataType::Coins, "ftue", 100}};
  tutorial->set_onBoardingPlaying(true);
  // Set directly, so that a handler that went on to end the step would show up as a changed id.
  // The refusal has to come before the first effect: no hide, no flag, no coins and no report.
  tutorial->currentBoardingID_ = S::caribbeanRewardToGetStart;
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_TRUE(tutorial->hidden.empty());
  EXPECT_EQ(tutorial->currentBoardingID(), S::caribbeanRewardToGetStart);
  EXPECT_TRUE(tutorial->onBoardingPlaying());
  EXPECT_FALSE(Global::CaribbeanRewardToGetStartOnboardingDone());
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_TRUE(festival->ftues.empty());
  EXPECT_FALSE(festival->eventOnboarding);
}

TEST_F(FeatureTaps, StartingRewardsArePaidShownAndReported) {
  // The balances start above zero to tell adding from overwriting: 50 and 100 coins make 150, 3
  // and 5 gems make 8.
  GameManagerWallet::set_TC(50);
  GameManagerWallet::set_TG(3);
  festival->rewards = std::vector<RewardData>{
      {RewardDataType::Coins, "ftue", 100}, {RewardDataType::Gems, "ftue", 5}, {RewardDataType::JukeBox, "ftue", 2}};
  // The phase counts from zero in the festival and from one in the reports, so 1 becomes 2. The
  // three completed levels are passed on unchanged as the milestone.
  festival->phase = 1;
  festival->completedLevels = 3;
  festival->eventId = 17;
  festival->golden = true;
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_EQ(GameManagerWallet::TC(), 150);
  EXPECT_EQ(GameManagerWallet::TG(), 8);
  ASSERT_EQ(festival->boosters.size(), 1u);
  EXPECT_EQ(festival->boosters[0], std::make_pair(contracts::BoosterType::Jukebox, 2));
  EXPECT_EQ(festival->rewardScreens, std::vector<size_t>{3});
  // Coins and gems go out together in a single report with both amounts, while the juke box is
  // reported separately as a booster.
  ASSERT_EQ(analytics->sourced.size(), 1u);
  EXPECT_EQ(analytics->sourced[0].coins, 100);
  EXPECT_EQ(analytics->sourced[0].gems, 5);
  EXPECT_EQ(Global::milestoneNum, 3);
  EXPECT_EQ(Global::phaseNum, 2);
  EXPECT_EQ(analytics->sourced[0].type, "rvf_ftue_reward");
  EXPECT_EQ(analytics->sourced[0].name, "");
  EXPECT_EQ(Global::pitchID, "17");
  EXPECT_EQ(Global::offerID, "golden");
  EXPECT_EQ(analytics->amazon, std::vector<AnalyticsEventName>{AnalyticsEventName::currency_sourced});
  // One report, for the juke box: the rewards hold no no-burn booster.
  ASSERT_EQ(festival->boosterReports.size(), 1u);
  const BoosterReport& r = festival->boosterReports[0];
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.levelNum, 3);
  EXPECT_EQ(r.phaseNum, 2);
  EXPECT_TRUE(r.golden);
  EXPECT_EQ(r.name, "Jukebox");
  EXPECT_EQ(r.playerType, "golden");
  EXPECT_TRUE(festival->eventOnboarding);
}

TEST_F(FeatureTaps, StartingRewardsCountAtLeastTheFirstLevel) {
  festival->rewards = std::vector<RewardData>{{RewardDataType::NoBurn, "ftue", 1}};
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  // The test sets no completed levels, and the milestone is still 1, the lower limit. The currency
  // report is sent even with 0 coins and 0 gems, since the only reward is a booster.
  EXPECT_EQ(Global::milestoneNum, 1);
  ASSERT_EQ(analytics->sourced.size(), 1u);
  EXPECT_EQ(analytics->sourced[0].coins, 0);
  EXPECT_EQ(analytics->sourced[0].gems, 0);
  EXPECT_EQ(Global::offerID, "free");
  ASSERT_EQ(festival->boosterReports.size(), 1u);
  EXPECT_EQ(festival->boosterReports[0].name, "No Burn");
}

TEST_F(FeatureTaps, WithoutStartingRewardsTheStepStillEndsAndIsRecorded) {
  // With nothing to pay, just the paying part falls away: no reward screen and no currency event.
  // The hide, the festival's own mark and the closing report must remain, or the step would come
  // back.
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_EQ(tutorial->hidden, std::vector<S>{S::caribbeanRewardToGetStart});
  EXPECT_TRUE(festival->rewardScreens.empty());
  EXPECT_TRUE(analytics->amazon.empty());
  EXPECT_TRUE(festival->eventOnboarding);
  EXPECT_EQ(festival->ftues, std::vector<AnalyticsEventName>{AnalyticsEventName::rvf_ftue_main});
}

// The button and the step's time-out both end here, and a profile that
// has had them keeps its balance when the step comes again.
TEST_F(FeatureTaps, StartingRewardsArePaidOncePerPlayer) {
  festival->rewards =
      std::vector<RewardData>{{RewardDataType::Coins, "ftue", 100}, {RewardDataType::NoBurn, "ftue", 1}};
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  // The second call must pay nothing, so there are 100 coins and not 200, one booster and one
  // reward screen. The guard covers the payment alone: the step is hidden both times, since it has
  // to end whenever it is shown.
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(festival->boosters.size(), 1u);
  EXPECT_EQ(festival->rewardScreens.size(), 1u);
  EXPECT_EQ(analytics->amazon.size(), 1u);
  EXPECT_EQ(tutorial->hidden.size(), 2u);
}

TEST_F(FeatureTaps, ANegativeStartingRewardIsRefusedWithAnError) {
  engine::LogCapture log;
  // Rewards are judged one by one. The coins stay at 10 instead of falling to -30, one error is
  // logged, and the gems after the refused entry are still paid.
  festival->rewards = std::vector<RewardData>{{RewardDataType::Coins, "ftue", -40}, {RewardDataType::Gems, "ftue", 5}};
  GameManagerWallet::set_TC(10);
  tutorial->TappedOnRewardToGetStartedBlackScreen();
  EXPECT_EQ(GameManagerWallet::TC(), 10);
  EXPECT_EQ(GameManagerWallet::TG(), 5);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace timed_test

// The checks of the city map's entry and its own reward popups: the
// welcome-back reward over the time between two entries, the launch reports,
// the fresh-user and data-loss rewards, the party-bus banner, the streak's
// restore, the festival's and level replay's queue flags, the casino venue's
// converter compensation, and bad saved values that leave the map usable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityMapTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/events/Festival.h"
#include "contracts/events/StreakEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "progression/citymap/WelcomeBackRewardDescription.h"
#include "services/session/SessionHandler.h"
#include "state/global/GlobalLinks.h"
#include "support/CaseTables.h"

namespace citymap_test {
namespace {

// The fixture keeps a pointer to this object, and the record is read at each call, so a test can
// swap it between two showings of the popup. An empty optional stands for having no record at all.
struct WelcomeBackConfig : contracts::RemoteConfig {
  std::optional<WelcomeBackData> record;
  std::optional<WelcomeBackData> WelcomeBackFirebaseData() override { return record; }
};

// Counts the pushes instead of making them, which lets a test put a limit on how many a claim may
// cause.
struct CountingCloud : contracts::CloudSave {
  int snapshots = 0;
  int saves = 0;
  void SavePBGameDataToCloud() override { ++snapshots; }
  void SaveAllDataToCloud() override { ++saves; }
};

class PopupChecksTest : public CityMapTest {
 protected:
  // The base set-up has to run first, and both doubles have to be installed before a test builds
  // the map, because the checks made on entry already ask them.
  void SetUp() override {
    CityMapTest::SetUp();
    remote = std::make_shared<WelcomeBackConfig>();
    Install<contracts::RemoteConfig>(remote);
    cloud = std::make_shared<CountingCloud>();
    Install<contracts::CloudSave>(cloud);
    // Both flags are static and outlive a map, so a value left by an earlier test in the same
    // process would make the next one look like a later entry of the same run. Clearing them
    // starts each test as a fresh run.
    CitySelectionState::isFifteenDayRewardChecked = false;
    CitySelectionState::isAppLaunchCalled = false;
  }

  // A popup of the map under its own parent, hidden.
  static engine::Ref<GameObject> PopupUnder(const std::string& name) {
    // Only the parent is switched off. The popup's own active flag stays on, so activating the
    // parent is enough to bring it up, and that is how the tests below open one by hand.
    GameObject* parent = GameObject::Create(name + "Parent");
    GameObject* popup = GameObject::Create(name, parent->transform());
    parent->SetActive(false);
    return engine::Ref<GameObject>(popup);
  }

  // In seconds, which is why the tests go back in time by multiples of 86400.
  static int64_t Now() { return Global::ConvertDatetimeToTimestamp(engine::DateTime::Now()); }

  // The same objects that were installed as contracts: a change made through these pointers is
  // seen by the map, and what the map does can be read back from them.
  std::shared_ptr<WelcomeBackConfig> remote;
  std::shared_ptr<CountingCloud> cloud;
};

// --- Welcome back -----------------------------------------------------------------------------------------------

struct WelcomeRow {
  std::string name;
  // May be a fraction, to land just short of the limit, or negative, to put the stamp ahead of the
  // clock.
  double daysAway;
  // Copied into the record, where true holds the popup back however long the absence was.
  bool killSwitch;
  bool shows;
};

class WelcomeBackTest : public PopupChecksTest, public kitchenkit::WithCase<WelcomeRow> {};

KITCHEN_TEST_P(WelcomeBackTest, ThePopupShowsAfterTheInactiveDaysUnlessSwitchedOffAndTheClaimStampsTheEntry) {
  const WelcomeRow& row = GetParam();
  // The record reads as kill switch, gems, inactive days: here 25 gems after 3 days away.
  remote->record = contracts::RemoteConfig::WelcomeBackData{row.killSwitch, 25, 3};
  // With 2.9 days the stamp lies 250560 seconds back, short of the 259200 that make three days.
  // With -5.0 it lies 432000 seconds ahead of now.
  const int before = static_cast<int>(Now() - static_cast<int64_t>(row.daysAway * 86400));
  SessionHandler::set_previousSessionInTimeStamp(before);
  // Building without entering leaves a gap in which the popup can be handed to the map. The state
  // change that follows runs the entry checks, so the stamp, the record and the popup must all be
  // in place by then.
  Build();
  map->welcomeBackRewardPopUp = PopupUnder("WelcomeBack");
  host->changeState(StateID::CitySelectionState, false);
  EXPECT_EQ(Shown(map->welcomeBackRewardPopUp), row.shows);
  EXPECT_EQ(Shown(mapCanvas), !row.shows) << "the map hides under the popup";
  if (row.shows) {
    // A game killed with the gift on screen must offer it again: only the claim moves the stamp.
    EXPECT_EQ(SessionHandler::previousSessionInTimeStamp(), before) << "the unclaimed gift keeps its absence";
    // The wallet has no set starting amount in this test, so the payment is measured as a
    // difference.
    const int gems = GameManagerWallet::TG();
    map->OnClickClaimWelcomeBackReward();
    EXPECT_EQ(GameManagerWallet::TG(), gems + 25);
  }
  // Holds on both paths: with no popup the entry itself moves the stamp, with a popup the claim
  // has just done so. A stamp from the future is pulled back to the present as well. The 2 seconds
  // allow for the clock moving on while the test runs.
  EXPECT_NEAR(SessionHandler::previousSessionInTimeStamp(), Now(), 2) << "this entry is the next one's start";
}

// Exactly three days counts as long enough, so the limit is inclusive. The kill-switch row uses
// ten days to show that the switch wins over an absence that would otherwise qualify.
KITCHEN_CASES(Rows, WelcomeBackTest,
              kitchenkit::Cases(WelcomeRow{"ThreeDaysAway", 3.0, false, true},
                                WelcomeRow{"JustUnderThreeDays", 2.9, false, false},
                                WelcomeRow{"KillSwitchOn", 10.0, true, false},
                                // A stamp from the future (a clock set back) is no absence.
                                WelcomeRow{"StampInTheFuture", -5.0, false, false}),
              [](const auto& row) { return row.param.name; });

// The popup's text names the record's gems wherever the text has a "#", each
// time the popup is shown.
TEST_F(PopupChecksTest, TheWelcomeBackTextNamesTheRecordsGemsEachTimeItIsShown) {
  // Loading a small table here keeps the expected strings independent of the game's own texts. The
  // gift text holds two "#" so that replacing just the first one would fail.
  ASSERT_TRUE(Localization::LoadCsv("KEY,English\nwelcomeBackGemGift,Welcome back: # gems (#)\nplain,No gems here\n"));
  engine::Ref<GameObject> popup = PopupUnder("WelcomeBack");
  GameObject* textObject = GameObject::Create("Text", popup->transform());
  auto* text = textObject->AddComponent<engine::ui::Text>();
  // Added under an inactive parent, so it has nothing to fill in until a row below sets its key
  // and shows the popup.
  auto* description = textObject->AddComponent<WelcomeBackRewardDescription>();
  // The order of the rows matters, as they share one text object. After the first row the text
  // reads "8 gems (8)" and has no "#" left, so the 25 of the second row can only appear if the
  // text is rebuilt from the localised template. The third row shows that without a record the "#"
  // stays as it is.
  const struct {
    const char* name;
    std::optional<contracts::RemoteConfig::WelcomeBackData> record;
    const char* key;
    std::string shown;
  } cases[] = {
      {"eight gems", contracts::RemoteConfig::WelcomeBackData{false, 8, 17}, "welcomeBackGemGift",
       "Welcome back: 8 gems (8)"},
      {"the record changed", contracts::RemoteConfig::WelcomeBackData{false, 25, 17}, "welcomeBackGemGift",
       "Welcome back: 25 gems (25)"},
      {"no record", std::nullopt, "welcomeBackGemGift", "Welcome back: # gems (#)"},
      {"a text without #", contracts::RemoteConfig::WelcomeBackData{false, 8, 17}, "plain", "No gems here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Record and key are changed while the popup is hidden, because the text is worked out at the
    // moment it is shown.
    remote->record = c.record;
    description->descKey = c.key;
    popup->transform()->parent()->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), c.shown);
    // Hiding it makes the next row's activation count as a new showing.
    popup->transform()->parent()->gameObject()->SetActive(false);
  }
}

TEST_F(PopupChecksTest, TheWelcomeBackRewardIsPaidOnceByItsButtonAndShowsOncePerRun) {
  remote->record = contracts::RemoteConfig::WelcomeBackData{false, 25, 3};
  // Four days away against the three that the record asks for.
  SessionHandler::set_previousSessionInTimeStamp(static_cast<int>(Now() - 4 * 86400));
  // A known start makes the result exact: 10 + 25 = 35, and a second payment would give 60.
  GameManagerWallet::set_TG(10);
  Build();
  map->welcomeBackRewardPopUp = PopupUnder("WelcomeBack");
  host->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(Shown(map->welcomeBackRewardPopUp));
  map->OnClickClaimWelcomeBackReward();
  EXPECT_EQ(GameManagerWallet::TG(), 35);
  EXPECT_FALSE(Shown(map->welcomeBackRewardPopUp));
  EXPECT_TRUE(Shown(mapCanvas));
  EXPECT_EQ(analytics->SourcedType(), std::optional<std::string>("Welcome Back Reward"));
  // The reward is made of gems alone, so the gems are reported as "25" and the other currency as
  // "0". Both are kept as text.
  EXPECT_EQ(Global::pcSourced, "25");
  EXPECT_EQ(Global::gcSourced, "0");
  EXPECT_EQ(analytics->Count(CitySelectionState::kCurrencySourcedEvent), 1);

  // Later in the same run, even after a long absence, no second popup.
  SessionHandler::set_previousSessionInTimeStamp(static_cast<int>(Now() - 9 * 86400));
  // Leaving and coming back runs the entry checks again. Nine days would pass the three-day limit,
  // so what keeps the popup away is that this run has already made its check.
  host->changeState(StateID::LevelSelectionState, true);
  host->changeState(StateID::CitySelectionState, true);
  EXPECT_FALSE(Shown(map->welcomeBackRewardPopUp));
}

// --- Launch reports ---------------------------------------------------------------------------------------------

struct LaunchRow {
  std::string name;
  // Whole days between the install and this launch.
  int ageDays;
  // The day reports expected before the first-launch event; empty when the install is too old for
  // one.
  std::vector<contracts::AnalyticsEventName> sent;
};

class LaunchReportTest : public PopupChecksTest, public kitchenkit::WithCase<LaunchRow> {};

KITCHEN_TEST_P(LaunchReportTest, TheDayReportGoesForTheFirstThreeDaysAndTheFirstLaunchOncePerInstall) {
  const LaunchRow& row = GetParam();
  // The install date is moved back before the map is entered, because the day number is worked out
  // from it on entry.
  Global::set_FirstLaunchTimestamp(static_cast<int32_t>(
      Global::ConvertToTimestamp(engine::DateTime::Now() - engine::TimeSpan::FromDays(row.ageDays))));
  BuildAndEnter();
  // The analytics double records events as plain integers. Whole lists are compared, so the order
  // counts too: the day report first, then the first launch.
  std::vector<int> expected;
  for (auto e : row.sent) expected.push_back(static_cast<int>(e));
  expected.push_back(static_cast<int>(contracts::AnalyticsEventName::first_launch));
  EXPECT_EQ(analytics->firebase, expected);
  // This mark is kept in the player prefs and not in a static flag, so it can outlast the run.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CitySelectionState::kFirstLaunchTrackedKey, 0), 1);

  // A new run: the day report may go again, the first launch never.
  analytics->firebase.clear();
  // Clearing the static flag stands for a restart of the game, while the saved mark stays. That is
  // the difference between a report made once per run and one made once per install.
  CitySelectionState::isAppLaunchCalled = false;
  map->CheckAndSendFirebaseEvents();
  // Takes the first-launch event off the end and leaves the day report, or nothing at all for an
  // install three days old.
  expected.pop_back();
  EXPECT_EQ(analytics->firebase, expected);
}

// The rows cover the first and last day that have a report, 0 and 2, and the first day without
// one.
KITCHEN_CASES(Rows, LaunchReportTest,
              kitchenkit::Cases(LaunchRow{"DayZero", 0, {contracts::AnalyticsEventName::d0_app_launch}},
                                LaunchRow{"DayTwo", 2, {contracts::AnalyticsEventName::d2_app_launch}},
                                LaunchRow{"DayThreeSendsNoDayReport", 3, {}}),
              [](const auto& row) { return row.param.name; });

// --- Customer support ---------------------------------------------------------------------------------------------

TEST_F(PopupChecksTest, TheQueuesCustomerSupportStepOpensTheMapsPopupAndItsCloseClearsTheQueueFlag) {
  BuildAndEnter();
  map->customerSupportPopup = PopupUnder("CustomerSupport");
  PopUpManager::set_IsCustomerSupportEnabledForUser(true);
  // The popup is opened through the contract and not through the map pointer, which also proves
  // that the entered map is registered under it. The lookup can give null, hence the assertion
  // before its use.
  auto* queueLink = engine::FindCurrentService<contracts::CityMapLive>();
  ASSERT_NE(queueLink, nullptr);
  queueLink->EnableCustomerSupportPopup();
  EXPECT_TRUE(Shown(map->customerSupportPopup));
  EXPECT_FALSE(Shown(mapCanvas));
  // Closing has to undo the whole step: hide the popup, bring the map back and clear the flag that
  // asked for the popup.
  map->DisableCustomerSupportPopup();
  EXPECT_FALSE(Shown(map->customerSupportPopup));
  EXPECT_TRUE(Shown(mapCanvas));
  EXPECT_FALSE(PopUpManager::IsCustomerSupportEnabledForUser());
}

// --- Fresh user and data loss -----------------------------------------------------------------------------------

TEST_F(PopupChecksTest, TheFreshUserRewardOpensForAFreshPlayerAndPaysOnceEvenWhenTappedTwice) {
  BuildAndEnter();
  map->freshUserGemRewardPopup = PopupUnder("FreshUser");
  // Asked for once before the player is marked as fresh, to show that the call checks for itself
  // and does not rely on its caller.
  map->EnableFreshUserRewardPopup();
  EXPECT_FALSE(Shown(map->freshUserGemRewardPopup)) << "not a fresh player";

  // The player's state, the feature switch and the amount are all set before the second try, which
  // is expected to open the popup.
  Global::set_isFreshUser(true);
  Global::isFreshUserRewardSwitchOn = true;
  Global::gemValueForFreshUserReward = 10;
  GameManagerWallet::set_TG(5);
  map->EnableFreshUserRewardPopup();
  ASSERT_TRUE(Shown(map->freshUserGemRewardPopup));
  EXPECT_FALSE(Shown(mapCanvas));
  map->OnClickClaimForFreshUserRewardPopup();
  // The second tap falls in the short time in which the popup is still on screen. Paying again
  // would make it 25 instead of 5 + 10 = 15.
  map->OnClickClaimForFreshUserRewardPopup();
  EXPECT_EQ(GameManagerWallet::TG(), 15);
  EXPECT_TRUE(Global::isFreshUserAwardedWithGems());
  EXPECT_EQ(analytics->SourcedType(), std::optional<std::string>("Fresh User Reward"));
  EXPECT_TRUE(Shown(map->freshUserGemRewardPopup)) << "it closes 0.2 s later";
  // Six steps of 0.05 seconds, enough to get past the delayed close.
  engine().StepSeconds(0.3f, 0.05f);
  EXPECT_FALSE(Shown(map->freshUserGemRewardPopup));
  EXPECT_TRUE(Shown(mapCanvas));
  // The test has not taken the fresh-player mark away, so the reward already given is what must
  // keep the popup shut.
  map->EnableFreshUserRewardPopup();
  EXPECT_FALSE(Shown(map->freshUserGemRewardPopup)) << "never twice";
}

TEST_F(PopupChecksTest, TheDataLossRewardPaysOnceLeavesTheProgressForTheCloudAndCloses) {
  BuildAndEnter();
  map->dataLossRewardPopUp = PopupUnder("DataLoss");
  // Opened by hand, since this test is about the claim and the close and not about the conditions
  // for showing the popup.
  map->dataLossRewardPopUp->transform()->parent()->gameObject()->SetActive(true);
  Global::gemValueForDataLossReward = 15;
  // The claim turns this flag on, so it has to start as false for the first tap to pay. The second
  // tap then finds it set and the wallet stays at 15, not 30.
  Global::set_isRewardGivenForDataLoss(false);
  GameManagerWallet::set_TG(0);
  map->OnClickClaimForDataLossRewardPopup();
  map->OnClickClaimForDataLossRewardPopup();
  EXPECT_EQ(GameManagerWallet::TG(), 15);
  EXPECT_TRUE(Global::isRewardGivenForDataLoss());
  EXPECT_EQ(analytics->SourcedType(), std::optional<std::string>("Data Loss Reward"));
  // The progress waits once in the cloud list (the wallet's write already put it there), pushed at most once.
  EXPECT_LE(cloud->saves, 1);
  // The entries are counted and not just looked up, because a second -1 would queue the same
  // progress twice.
  EXPECT_EQ(std::count(Global::listOfKeysToBePushedtoCloud.begin(), Global::listOfKeysToBePushedtoCloud.end(), -1), 1);
  engine().StepSeconds(0.3f, 0.05f);
  EXPECT_FALSE(Shown(map->dataLossRewardPopUp));
}

// --- The party-bus banner -----------------------------------------------------------------------------------

struct Converter : contracts::Offers {
  // Both times are in ticks and stay empty until a test sets them.
  std::optional<std::int64_t> sent, ends;
  // Written by the map through the setter below, so the test can see the map record that the
  // banner was shown.
  bool seenBanner = false;
  bool owes = false;
  int settled = 0;
  std::optional<std::int64_t> ConverterTimerStaredTime() override { return sent; }
  std::optional<std::int64_t> ConverterTimerEndTime() override { return ends; }
  bool SeenBanner() override { return seenBanner; }
  void set_SeenBanner(bool value) override { seenBanner = value; }
  bool ConverterOwesVariantReward() override { return owes; }
  void SettleVariantReward() override {
    // Settling clears the debt, as a real claim would have to, so a later entry finds nothing
    // owed.
    owes = false;
    ++settled;
  }
};

TEST_F(PopupChecksTest, ThePartyBusBannerShowsOnceWhenTheConverterIsDoneAndNeverBesideTheCasino) {
  // Time moves only when the test adds to the clock, which makes "before the end" and "after the
  // end" exact.
  auto clock = std::make_shared<FixedClock>();
  Install<contracts::Session>(clock);
  auto converter = std::make_shared<Converter>();
  Install<contracts::Offers>(converter);
  BuildAndEnter();
  map->partyBusBanner = GameObject::Create("PartyBusBanner");
  map->partyBusBanner->AddComponent<engine::AudioSource>();
  map->partyBusRewardCameRefTruckImg = Add<ui::Image>("Truck", map->partyBusBanner.get());
  // One sprite for each bus level: level 1, set below, has to pick the second one.
  map->cityMapTruckSprite = {engine::Sprites::Get("Truck0"), engine::Sprites::Get("Truck1")};
  Global::set_partyBusLevel(1);

  // Sent two hours ago with one minute left, so having been sent is not enough to bring up the
  // banner.
  converter->sent = (clock->now - engine::TimeSpan::FromHours(2)).Ticks();
  converter->ends = (clock->now + engine::TimeSpan::FromMinutes(1)).Ticks();
  map->CheckForConverterTimerEnd();
  EXPECT_FALSE(map->partyBusBanner->activeSelf()) << "the converter still runs";

  // The end now lies one minute in the past. The converter is done, so in the next check the
  // casino flag alone holds the banner back.
  clock->now += engine::TimeSpan::FromMinutes(2);
  Global::set_TRV_Feature_Enabled(1);
  map->CheckForConverterTimerEnd();
  EXPECT_FALSE(map->partyBusBanner->activeSelf()) << "the casino has the bus's place";

  // The converter's timer reaches the map through the map's contract.
  Global::set_TRV_Feature_Enabled(0);
  contracts::Get<contracts::CityMapLive>().CheckForConverterTimerEnd();
  EXPECT_TRUE(map->partyBusBanner->activeSelf());
  EXPECT_EQ(map->partyBusRewardCameRefTruckImg->sprite(), map->cityMapTruckSprite[1]);
  EXPECT_TRUE(converter->seenBanner);
  // The banner is still up from the check before, so this call has to take it down as well as
  // refrain from showing it again.
  map->CheckForConverterTimerEnd();
  EXPECT_FALSE(map->partyBusBanner->activeSelf()) << "seen once";
}

TEST_F(PopupChecksTest, TheCasinoVenuePaysTheConvertersRewardOnce) {
  auto converter = std::make_shared<Converter>();
  // The debt must exist before the map is entered, because the entry is what pays it.
  converter->owes = true;
  Install<contracts::Offers>(converter);
  Global::set_TRV_Feature_Enabled(1);
  GameManagerWallet::set_TG(3);
  Build();
  map->partyBus_MainObject = GameObject::Create("PartyBus");
  map->casino_MainObject = GameObject::Create("Casino");
  map->casinoPlayButton = GameObject::Create("CasinoPlay");
  map->casinoLockButton = GameObject::Create("CasinoLock");
  host->changeState(StateID::CitySelectionState, false);
  // The compensation is 2 gems on top of the 3 in the wallet.
  EXPECT_EQ(GameManagerWallet::TG(), 5);
  EXPECT_EQ(converter->settled, 1);
  EXPECT_FALSE(map->partyBus_MainObject->activeSelf());
  EXPECT_TRUE(map->casino_MainObject->activeSelf());
  EXPECT_FALSE(map->casinoPlayButton->activeSelf()) << "locked before its level and its tour";
  EXPECT_TRUE(map->casinoLockButton->activeSelf());
  // A second entry finds the debt settled; paying without asking again would bring the wallet to
  // 7.
  host->changeState(StateID::LevelSelectionState, true);
  host->changeState(StateID::CitySelectionState, true);
  EXPECT_EQ(GameManagerWallet::TG(), 5);
}

// --- The streak, the festival, level replay ----------------------------------------------------------------------

struct StreakToRestore : contracts::StreakEvent {
  // The setter below writes to this same field, so after the entry it holds what the map decided.
  contracts::StreakStatus status = contracts::StreakStatus::Restore;
  int milestone = 4;
  // Starts at a value other than the milestone, so a 4 here can only have come from the map.
  int previous = 0;
  int saved = 0;
  contracts::StreakStatus streakStatus() override { return status; }
  int milestoneNum() override { return milestone; }
  void set_prevMilestoneNum(int v) override { previous = v; }
  void set_streakStatus(contracts::StreakStatus s) override { status = s; }
  void SaveProgressData() override { ++saved; }
};

TEST_F(PopupChecksTest, AStreakLeftToRestoreBecomesNoneAndKeepsItsMilestoneAsThePreviousOne) {
  auto streak = std::make_shared<StreakToRestore>();
  Install<contracts::StreakEvent>(streak);
  BuildAndEnter();
  EXPECT_EQ(streak->status, contracts::StreakStatus::None);
  EXPECT_EQ(streak->previous, 4);
  // Both changes go into a single save.
  EXPECT_EQ(streak->saved, 1);
}

// Everything is on by default, so turning off one answer shows the effect of that answer alone.
struct FestivalRewards : contracts::Festival {
  bool enabled = true;
  bool ended = true;
  bool unclaimed = true;
  bool golden = true;
  int endChecks = 0;
  bool IsRVFEnabled() override { return enabled; }
  bool IsEventEnded() override { return ended; }
  bool HasUnclaimedRewards() override { return unclaimed; }
  bool ShouldGoldenRewardAutoPopup() override { return golden; }
  void CheckForEventEnd() override { ++endChecks; }
};

TEST_F(PopupChecksTest, TheFestivalsRewardsAreQueuedWhileItIsOnAndAPopupStateChangeAsksAgain) {
  auto festival = std::make_shared<FestivalRewards>();
  festival->enabled = false;
  Install<contracts::Festival>(festival);
  // Has to exist before the map is entered, because the message is written during the entry.
  engine::LogCapture log;
  BuildAndEnter();
  EXPECT_TRUE(log.Contains("RVF: Feature is disabled"));
  EXPECT_FALSE(PopUpManager::IsRvfUnclaimedRewardEnabledForUser());

  festival->enabled = true;
  // The change is announced without leaving the map, so the flags below come from the map's
  // listener and not from a new entry.
  PopUpManager::onPopupStateChanged.Invoke();
  EXPECT_TRUE(PopUpManager::IsRvfUnclaimedRewardEnabledForUser());
  EXPECT_TRUE(PopUpManager::IsRvfGoldenFridgeRewardsEnabledForUser());
  // One and not two: the entry with the festival off never got as far as the end check.
  EXPECT_EQ(festival->endChecks, 1);

  // Off the map the map no longer listens.
  host->changeState(StateID::LevelSelectionState, true);
  // The festival is still on, so a map that kept its listener would raise the count to 2.
  PopUpManager::onPopupStateChanged.Invoke();
  EXPECT_EQ(festival->endChecks, 1);
}

struct Postcards : contracts::LevelReplay {
  std::optional<int> unclaimed;
  // The event belongs to this object and the map gets only a pointer to it, so the object has to
  // stay alive while the map listens.
  engine::Event<> collected;
  std::optional<int> GetUnclaimedPostCardInAllCities() override { return unclaimed; }
  engine::Event<>* postCardCollected() override { return &collected; }
};

TEST_F(PopupChecksTest, ACollectedPostcardQueuesItsPopupWhileTheMapIsShown) {
  auto replay = std::make_shared<Postcards>();
  Install<contracts::LevelReplay>(replay);
  BuildAndEnter();
  EXPECT_FALSE(PopUpManager::IsPostCardPieceEarnEnabledForUser());
  // Set before the event fires, because the map asks for the unclaimed card when it is told of
  // one. Changing the value alone queues nothing.
  replay->unclaimed = 3;
  replay->collected.Invoke();
  EXPECT_TRUE(PopUpManager::IsPostCardPieceEarnEnabledForUser());
}

// --- Bad saved values ----------------------------------------------------------------------------------------------

TEST_F(PopupChecksTest, ABadCarnivalStreetOnTheWayBackFromALeaguePickIsLoggedAndTheMapStaysUsable) {
  struct Returning : contracts::Leagues {
    // Starts as true to make the entry take the way back from a league pick; the map can clear it
    // through the setter.
    bool back = true;
    bool ComingFromLevelSelection() override { return back; }
    void set_ComingFromLevelSelection(bool v) override { back = v; }
    bool IsForCarnival() override { return true; }
  };
  Install<contracts::Leagues>(std::make_shared<Returning>());
  // No carnival street has this id. It is set before the entry, which is when the saved value is
  // read.
  Global::set_cityIDForEnableChallenge(57);
  engine::LogCapture log;
  BuildAndEnter();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No carnival street"));
  // Opening an ordinary street afterwards shows that the bad id costs the player only the return
  // to the carnival street.
  map->SetStatScreen(0);
  Step(2);
  EXPECT_TRUE(Shown(map->stats.statScreen)) << "the map still works";
}

}  // namespace
}  // namespace citymap_test

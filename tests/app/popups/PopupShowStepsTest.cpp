// The show step of every popup kind: the feature call it makes when it is due,
// what it records (the opened mark, the day stamp) and which flag it leaves;
// then the steps' own conditions and edge cases.

#include <gtest/gtest.h>

#include <set>

#include "PopupTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/VoredEvent.h"

namespace popups_test {
namespace {

using K = PopupItemList;
using L = PopupLocation;
using S = PopupState;

// One row describes one popup kind and what a single due turn of it must leave behind. The
// parameterised test further down feeds every row through the same bench, so a new kind needs only
// a new row here.
struct StepCase {
  K kind;
  // An empty list means that the turn reaches no recording feature at all. That is so for the
  // views the queue shows itself, such as StarHaulMilestoneReward, and for kinds without a step.
  std::vector<std::string> calls;  // the feature calls of the turn, in order
  bool marks;                      // shownAtlestOnePopup afterwards
  // For a kind without a saved flag this value is not compared, and the same goes for Velmora,
  // which the test leaves out of the flag check.
  bool flagAfter;                  // the kind's saved flag afterwards (kinds with one)
  // Runs after the move to the city map and before the details are added, so a row can change the
  // street or a recorder's answers. A row that leaves it null runs on the bench's defaults.
  std::function<void(PopupTest&)> setUp = nullptr;
};

// Found by the test framework when it prints a parameter, so a failing row is reported by its
// kind's name instead of by its raw bytes.
std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << ToString(c.kind); }

// The numbers inside the call texts are the arguments as the recorders write them, with enum
// values cast to int. Some of them match a recorder's default answer: the 5 in the postcard row is
// ReplayRec::unclaimedStreet, and the 2 in the phase-over row equals RvfRec::phase. Changing such
// a default in the support header changes what is expected here.
const StepCase kSteps[] = {
    {K::CustomerService, {"city.EnableCustomerSupportPopup"}, true, false},
    {K::DailyRewards, {"dailyReward.ShowDailyRewardPopup"}, true, true},
    {K::LeaderboardRewardPopup, {"lb.ShowLLStatus"}, true, false},
    {K::LeaderboardStartPopup, {"lb.OpenMainScreenPopup", "lb.set_displayOvertakeAnim(false)"}, true, false},
    {K::LeaderboardEntryPopup, {"lb.OpenEntryscreenPopup", "lb.set_autoTriggerEntryQuestPopup(false)"}, true, false},
    {K::CarnivalChallenge, {"city.CarnivalShortcut"}, true, false},
    {K::CarnivalChallengeEnd, {"city.ChallengeTimerEnd"}, true, false},
    {K::StarHaul, {"starCollect.AssignValuesAsPerDataDownloaded"}, true, false},
    {K::StarHaulMilestoneReward, {}, true, false},
    {K::StarHaulEnd, {"starCollect.OpenEventEndPopup"}, true, false},
    {K::SuperChef, {"superChefUI.TapOnGetStart"}, true, false},
    {K::SuperChefEnd, {"superChef.ShowSuperChefEventEndPopUp"}, true, false},
    {K::StarterPack, {}, true, false},
    {K::PiggyBank, {"piggy.ShowPiggyBankAutoPopUp"}, true, false},
    {K::QuestPopup, {"quests.OnClickShowUIButton"}, true, false},
    {K::FriendRefer, {"friendShare.OpenPopUp"}, true, false},
    {K::PartyBus, {"city.OnClickCloseCruiseRoyale"}, true, false},
    {K::EarlyUnlock, {}, true, false},
    {K::Velmora, {}, true, true},
    {K::LocationComplete, {"city.ShowAllLevelsCompletedPopup(true)"}, false, false},
    {K::ItemDelivery, {"upgrade.OpenItemDeliveryPopup"}, true, false},
    {K::PushPermission, {}, true, false},
    {K::FriendReferReward, {"friendRefer.DisplayRewardPopup"}, true, true},
    {K::IapOffer, {"ltd.OpenOfferPopup"}, true, true},
    {K::RVFRewards, {"rvf.DisplayRewardScreen"}, false, true},
    {K::RVFGoldenFridgeRewards, {"rvf.OpenGoldenFridgeRewardScreen"}, false, true},
    {K::RVFEventCompleted,
     {"rvf.MarkPhaseCompletedShown", "rvf.OpenEventCompletedScreen"},
     false,
     false,
     [](PopupTest&) { Global::cityID = 24; }},
    {K::RVFEventEnded, {"rvf.MarkEventEndedShown", "rvf.OpenEventEndScreenPopup"}, false, false},
    {K::RVFMainMenu, {"rvf.OpenMainScreen"}, true, true},
    {K::RVFUnclaimedRewards, {"rvf.DisplayUnclaimedRewardScreen"}, false, true},
    {K::RVFPhaseOver, {"rvf.OpenEventOverScreen(2)"}, false, true, [](PopupTest&) { Global::cityID = 24; }},
    {K::LevelReplayComingSoon, {"replay.OpenComingSoonAnnouncementScreen"}, false, false},
    {K::LevelReplayAnnouncement, {"replay.OpenStarLevelAnnouncementScreen"}, false, false},
    {K::PostCardPieceEarn, {"replay.OpenPostCardEarnScreen(5)"}, false, false},
    {K::GPPAnnouncement, {"gpp.OpenGooglePlayPointsAnnouncementScreen"}, false, false},
    {K::ZadudUvAruziraAnnouncement, {"tower.OpenAnnouncmentPopupScreen"}, false, false},
    {K::ZadudUvAruziraEntry, {"tower.OpenEntryPopupScreen"}, false, false},
    {K::GenericRewardPopup, {"generic.DisplayRewardPopup"}, false, false},
    {K::StreakEventMainMenu, {"streak.ShowPopup(0)"}, false, false},
    {K::RaceEventMainScreen, {"race.ShowPopup(0)"}, false, false},
    {K::RaceEventAnnouncement, {"race.ShowPopup(2)"}, false, false},
    {K::RaceEventLost, {"race.ShowPopup(4)"}, false, false},
    {K::RaceEventOver, {"race.ShowPopup(6)"}, false, false},
    {K::MergeEventExpireFlow, {"merge.ShowPopup"}, false, false},
    {K::ZuzePopupIntro, {"zuze.EnableZuzePopup"}, false, false},
    {K::DiscordPopupIntro, {"discordView.EnableDiscordPopup", "discord.SetLastShownPopup"}, false, false},
    {K::DiscordRewardIntro, {"discordView.EnableRewardPopup"}, false, false},
    {K::VoredEventAnnouncement, {"vored.ShowPopup(2)"}, false, false},
    {K::CvLoginReward, {"cv.ShowPopup(8)"}, false, false},
    {K::StreetAnnouncementPopup, {"announcement.EnablePopup"}, false, false},
    {K::PlayerProfileSelection, {"profile.ShowPopup(0)", "profile.SetAutoPopupShown(true)"}, false, false},
    {K::RollingOffersEventPopup, {"rolling.ShowPopup(0)", "rolling.MarkAutoPopupShownOnEventStart"}, false, false},
    // The reward view clears its flag itself.
    {K::XsollaRewardScreen, {"xsolla.ShowPopup(0)"}, false, true},
    {K::DailyChallengeAnnouncementPopup,
     {"challenge.ShowPopup(0)", "challenge.MarkMonthlyAnnouncementShown"},
     false,
     false},
    {K::NoAdsPopup, {"noAds.ShowPopup(0)", "noAds.set_isAutoPopupShownForSession(true)"}, false, false},
    // The campaign's own popup opens only when its gate allows it.
    {K::KinoaOneCTA, {"campaigns.ShowQueuedPopup(0)"}, true, false},
    {K::kinoaMilestoneProgression, {"campaigns.ShowQueuedPopup(1)"}, true, false},
    {K::kinoaTwoCTA, {"campaigns.ShowQueuedPopup(2)"}, true, false},
    // Kinds without a step: the turn only removes them.
    {K::LevelUp, {}, false, false},
    {K::ZadudUvAruziraGameplay, {}, false, false},
};

// Joins the bench with one table row per test, so each kind gets its own SetUp and TearDown and no
// row sees the flags, stamps or queue of another.
class PopupStepTest : public PopupTest, public testing::WithParamInterface<StepCase> {};

// On the city map at launch, a consecutive entry of the kind whose location
// always allows it, with its flag raised and every feature ready.
TEST_P(PopupStepTest, TurnCallsTheFeatureAndRecordsTheTurn) {
  const StepCase& c = GetParam();
  // The screen is set before the row's own set-up, so that the set-up has the last word on the
  // street and the features.
  GoTo(StateID::CitySelectionState);
  if (c.setUp) c.setUp(*this);
  Details(c.kind, L::ButtonClick, 1, true);
  // The view must exist before the set-up below runs, and the details for the same kind have to be
  // there too, since the test gives the manager no other source for either.
  PopUp* e = Entry(c.kind);
  PopUpManager::SetEnabledForUser(c.kind, true);
  // The journal is emptied after the scene set-up and before the timed frames, so the comparison
  // below sees the calls of the turn and not the preloading.
  InitAndSettle();

  // Whole lists are compared, so a call too many, a missing one or a swapped order fails.
  // LeaderboardStartPopup, for example, must open its screen first and drop the overtake mark
  // second.
  EXPECT_EQ(journal.calls, c.calls);
  EXPECT_EQ(manager->shownAtlestOnePopup, c.marks);
  if (PopUpManager::HasEnabledFlag(c.kind) && c.kind != K::Velmora) {
    EXPECT_EQ(PopUpManager::IsEnabledForUser(c.kind), c.flagAfter);
  }
  // The entry has to leave the queue even where the row expects no call, as with LevelUp, or it
  // would stand in front of later popups.
  EXPECT_TRUE(Queue().empty());
  // The daily kinds and those that close with a stamp have it written with
  // the session time; the other kinds' stamps are left alone.
  static const std::set<K> kStamped = {K::DailyRewards,
                                       K::LeaderboardStartPopup,
                                       K::LeaderboardEntryPopup,
                                       K::CarnivalChallenge,
                                       K::CarnivalChallengeEnd,
                                       K::StarHaul,
                                       K::StarHaulMilestoneReward,
                                       K::SuperChef,
                                       K::SuperChefEnd,
                                       K::StarterPack,
                                       K::PiggyBank,
                                       K::QuestPopup,
                                       K::FriendRefer,
                                       K::PartyBus,
                                       K::EarlyUnlock,
                                       K::Velmora,
                                       K::PushPermission,
                                       K::RVFMainMenu};
  // Kinds without a stamp are skipped here. For the others the expected text is built from the
  // same fixed clock that the session recorder serves, so it matches to the last character. An
  // unstamped kind must still read as the empty text left by the reset in SetUp.
  if (auto stamp = PopUpManager::DayStamp(c.kind)) {
    EXPECT_EQ(*stamp, kStamped.count(c.kind) ? PopUpManager::StampText(sessionClock->now) : "");
  }
  (void)e;
}

// The kind's name becomes the test's name. The framework accepts only letters, digits and
// underscores there and refuses duplicates, so a second row for the same kind would need another
// way of naming.
INSTANTIATE_TEST_SUITE_P(EveryKind, PopupStepTest, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& param) { return ToString(param.param.kind); });

// --- Views the queue opens itself --------------------------------------------------------------------

TEST_F(PopupTest, OwnViewStepsShowTheEntryWithItsParent) {
  GoTo(StateID::CitySelectionState);
  // These are kinds whose view lives in the scene as a queue entry. The journal says little about
  // them, so the test looks at the objects instead.
  for (K k : {K::StarHaul, K::StarHaulMilestoneReward, K::EarlyUnlock}) {
    SCOPED_TRACE(ToString(k));
    // The list is replaced, not extended, so each round has the details of one kind only.
    manager->detailsHandler->popup = {Popup{k, L::ButtonClick, 1, true}};
    PopUp* e = Entry(k);
    // Entry leaves the panel shown, so it is hidden here by hand. A step that activated only the
    // view itself would then fail the activeInHierarchy check below, which needs every parent to
    // be active too.
    e->gameObject()->parentObject()->SetActive(false);
    PopUpManager::SetEnabledForUser(k, true);
    InitAndSettle();
    // Three things must agree after the turn: the object is visible, the entry counts itself as
    // open, and the manager knows that some popup is open.
    EXPECT_TRUE(e->gameObject()->activeInHierarchy());
    EXPECT_TRUE(e->IsActive);
    EXPECT_TRUE(manager->isAnyPopupActive);
    // The popup is closed before its object goes, so that the next round does not begin with this
    // one still open.
    e->ClosePopup();
    // Destroying the panel takes the view and its entry along. It happens at once and not at the
    // end of a frame, because the next round gathers straight away.
    engine::DestroyImmediate(e->gameObject()->parentObject());
  }
}

TEST_F(PopupTest, CarnivalEndShowsTheFinishPopupAndPushPermissionOpensThePermissionPopup) {
  GoTo(StateID::CitySelectionState);
  // Both the panel and the popup in it start hidden, so the check on activeInHierarchy passes only
  // if the step shows the two of them.
  auto* finishParent = engine::GameObject::Create("FinishPanel");
  auto* finish = engine::GameObject::Create("Finish", finishParent->transform());
  finish->SetActive(false);
  finishParent->SetActive(false);
  // This is the object that the city map recorder hands out when the queue asks for the finish
  // popup. It is null unless a test sets it.
  city->finishPopup = finish;
  auto* permissionObject = engine::GameObject::Create("PNPermission");
  auto* permission = permissionObject->AddComponent<PNPermissionManager>();
  PopUp* permissionEntry = Entry(K::PushPermission);
  // The permission manager and the queue entry share one view, so the entry's own object shows
  // whether the manager opened it.
  permission->pnPermissionPopup = permissionEntry->gameObject();
  Details(K::CarnivalChallengeEnd, L::ButtonClick, 1, true);
  // The two kinds have priorities 1 and 2 and both are consecutive, so one settling period is
  // expected to serve both of them.
  Details(K::PushPermission, L::ButtonClick, 2, true);
  Entry(K::CarnivalChallengeEnd);
  PopUpManager::set_IsCarnivalChallangeEndedForUser(true);
  PopUpManager::set_IsPushPermisssionEnabledForUser(true);
  InitAndSettle();
  EXPECT_TRUE(finish->activeInHierarchy());
  EXPECT_TRUE(permissionEntry->gameObject()->activeSelf());
  // Besides opening the view, the step has to leave the static mark that the permission popup was
  // shown. SetUp clears that mark, so it can only come from this turn.
  EXPECT_TRUE(PNPermissionManager::IsPnPermissionPopupShownOnce());
}

// --- Conditions of the steps -----------------------------------------------------------------------------

struct ConditionCase {
  // Doubles as the name of the generated test, so it must be unique within the table and made of
  // letters, digits and underscores only.
  const char* title;
  K kind;
  std::function<void(PopupTest&)> setUp;
  // True means that the refused turn leaves the flag raised, so the kind can be gathered again
  // later. False means that the flag is used up although nothing opened.
  bool flagAfter;  // the kind's flag afterwards
};

// Prints the title and not the kind, because several rows share one kind, such as the three for
// IapOffer.
std::ostream& operator<<(std::ostream& os, const ConditionCase& c) { return os << c.title; }

// Each feature is not ready: the step opens nothing and the entry still leaves.
const ConditionCase kNotDue[] = {
    {"DailyRewardOffline", K::DailyRewards,
     [](PopupTest&) { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); },
     true},  // its flag stays, so it is queued again at the next gathering
    {"CarnivalSwitchedOff", K::CarnivalChallenge, [](PopupTest& t) { t.carnival->record->enableFeature = false; },
     false},
    {"CarnivalWithoutConfiguration", K::CarnivalChallengeEnd, [](PopupTest& t) { t.carnival->record.reset(); }, false},
    {"StarHaulSwitchedOff", K::StarHaul, [](PopupTest& t) { t.starHaulConfig->enabled = false; }, false},
    {"StarHaulEndSuppressed", K::StarHaulEnd, [](PopupTest&) { PopUpManager::StarHaulEndTimePps = true; }, false},
    {"QuestOnFestivalStreet", K::QuestPopup, [](PopupTest&) { Global::cityID = 24; }, false},
    {"ItemDeliveryWithoutUpgradeScreen", K::ItemDelivery, [](PopupTest& t) { t.Remove<contracts::UpgradeScreens>(); },
     false},
    {"LtdOfferInactive", K::IapOffer, [](PopupTest& t) { t.ltdOffer->active = false; }, true},
    {"LtdWithoutRemoteData", K::IapOffer, [](PopupTest& t) { t.ltdOffer->data = false; }, true},
    {"LtdOffline", K::IapOffer,
     [](PopupTest&) { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); },
     true},
    {"FestivalCompletedOffFestivalStreet", K::RVFEventCompleted, [](PopupTest&) { Global::cityID = 3; }, true},
    {"FestivalPhaseOverOffFestivalStreet", K::RVFPhaseOver, [](PopupTest&) { Global::cityID = 23; }, true},
    {"LevelReplaySwitchedOff", K::LevelReplayComingSoon, [](PopupTest& t) { t.replay->enabled = false; }, true},
    {"PostcardAssetsMissing", K::PostCardPieceEarn, [](PopupTest& t) { t.replay->eventAssets = false; }, true},
    {"NoUnclaimedPostcard", K::PostCardPieceEarn, [](PopupTest& t) { t.replay->unclaimedStreet.reset(); }, true},
    {"StreakNotRunning", K::StreakEventMainMenu,
     [](PopupTest& t) { t.streak->state = contracts::StreakEventState::CoolDown; }, true},
    {"StreakNotLoaded", K::StreakEventMainMenu, [](PopupTest& t) { t.streak->loaded = false; }, true},
    {"StreakOffTheMaps", K::StreakEventMainMenu, [](PopupTest& t) { t.host->currentStateID = StateID::StoreMenuState; },
     true},
    {"RaceNotStarted", K::RaceEventMainScreen, [](PopupTest& t) { t.race->started = false; }, true},
    {"RaceLostNotLoaded", K::RaceEventLost, [](PopupTest& t) { t.race->activeLoaded = false; }, true},
    {"RaceOverNotLoaded", K::RaceEventOver, [](PopupTest& t) { t.race->loaded = false; }, true},
    // The announcement and the community popup clear their flag either way.
    {"RaceAnnouncementNotLoaded", K::RaceEventAnnouncement, [](PopupTest& t) { t.race->activeLoaded = false; }, false},
    {"DiscordNotDue", K::DiscordPopupIntro, [](PopupTest& t) { t.discord->canShow = false; }, false},
};

// Kept apart from PopupStepTest because the framework ties one table and one parameter type to a
// suite.
class PopupNotDueTest : public PopupTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(PopupNotDueTest, StepOpensNothingAndTheEntryLeaves) {
  const ConditionCase& c = GetParam();
  GoTo(StateID::CitySelectionState);
  // Runs after the screen change on purpose. StreakOffTheMaps writes the host's screen id directly
  // without telling the queue, so the queue still holds the city map state while the host already
  // reports the store menu.
  if (c.setUp) c.setUp(*this);
  Details(c.kind, L::ButtonClick, 1, true);
  Entry(c.kind);
  // The flag is raised as for a due popup, so when nothing opens the cause is the condition set by
  // the row and not a missing flag.
  PopUpManager::SetEnabledForUser(c.kind, true);
  InitAndSettle();
  // With an empty journal the loop checks nothing and passes. The test on position 0 means "starts
  // with": a call such as lb.set_displayOvertakeAnim(false) is let through, while
  // lb.OpenMainScreenPopup would fail and be printed.
  for (const std::string& call : journal.calls) {
    // Only bookkeeping calls may remain.
    EXPECT_TRUE(call.rfind("lb.set_", 0) == 0) << call;
  }
  // A refused turn must not count as a popup shown, or it would look as if the player had already
  // seen one.
  EXPECT_FALSE(manager->shownAtlestOnePopup);
  EXPECT_EQ(PopUpManager::IsEnabledForUser(c.kind), c.flagAfter);
  EXPECT_TRUE(Queue().empty());
}

// The title serves as the name here, where the kind would clash as soon as two rows test the same
// one.
INSTANTIATE_TEST_SUITE_P(FeatureNotReady, PopupNotDueTest, testing::ValuesIn(kNotDue),
                         [](const testing::TestParamInfo<ConditionCase>& param) { return param.param.title; });

TEST_F(PopupTest, MissingFeaturesAreSkippedButTheStepsStillClearAndRecord) {
  GoTo(StateID::CitySelectionState);
  // Taking a service away differs from switching its feature off: the queue finds no object to
  // call, so its steps have to do their own clearing and stamping without it.
  Remove<contracts::VoredEvent>();
  Remove<contracts::ZuzePopup>();
  Remove<contracts::MergeEvent>();
  Remove<contracts::Offers>();
  // The community popup's manager is there, its view is not.
  struct ManagerWithoutView : contracts::Social, Rec {
    // Only these two calls are overridden. The view's calls fall back to the contract's own
    // defaults and leave no trace in the journal, which is how the missing view shows up.
    bool CanShowAutoPopup() override { return true; }
    void SetLastShownPopup() override { Add("discord.SetLastShownPopup"); }
  };
  std::shared_ptr<ManagerWithoutView> managerOnly;
  // Replaces the full social recorder as the served object. The journal is wired in because the
  // struct derives from Rec.
  Install<contracts::Social>(managerOnly);

  // All four share priority 1. Their order does not matter, because only one of them can still
  // write to the journal.
  for (K k : {K::ZuzePopupIntro, K::MergeEventExpireFlow, K::PiggyBank, K::DiscordPopupIntro}) {
    Details(k, L::ButtonClick, 1, true);
    Entry(k);
    PopUpManager::SetEnabledForUser(k, true);
  }
  InitAndSettle();
  // Adds 16 frames of 1/8 s, which is 2 s, to the 1 s already run, so that four turns have time to
  // finish.
  Settle(16);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"discord.SetLastShownPopup"});
  for (K k : {K::ZuzePopupIntro, K::MergeEventExpireFlow, K::PiggyBank, K::DiscordPopupIntro})
    EXPECT_FALSE(PopUpManager::IsEnabledForUser(k)) << ToString(k);
  // The stamp is written although the offers service is gone, so the day's turn counts as used.
  EXPECT_NE(PopUpManager::PiggyBankTime(), "");
  // In the step table PiggyBank is the only one of these four kinds that sets this mark, so here
  // it comes from a turn whose feature was missing.
  EXPECT_TRUE(manager->shownAtlestOnePopup);
  EXPECT_TRUE(Queue().empty());
}

// The customer-service notice raised once is shown at the next gathering and
// not again at every gathering after it.
TEST_F(PopupTest, TheCustomerServiceNoticeTakesOneTurnNotOneEveryGathering) {
  GoTo(StateID::CitySelectionState);
  Details(K::CustomerService, L::ButtonClick, 1, true);
  Entry(K::CustomerService);
  PopUpManager::SetEnabledForUser(K::CustomerService, true);
  InitAndSettle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"city.EnableCustomerSupportPopup"});
  // The flag is not raised again between the gatherings. The journal is not cleared either, so a
  // second showing would appear as a second element in the list compared below.
  for (int gathering = 0; gathering < 2; ++gathering) {
    manager->GetDetailsFromObject();
    Settle();
  }
  EXPECT_EQ(journal.calls, std::vector<std::string>{"city.EnableCustomerSupportPopup"});
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(K::CustomerService));
}

TEST_F(PopupTest, FailingFeatureDoesNotHoldUpTheQueue) {
  // Overrides the call to throw and writes nothing to the journal, so the failure can be seen only
  // in the captured log.
  struct Throwing : contracts::ZuzePopup {
    void EnableZuzePopup() override { throw std::runtime_error("view missing"); }
  };
  engine().SetService<contracts::ZuzePopup>(std::make_shared<Throwing>());
  // Must exist before the turns run, since it is to catch the message that is logged when the step
  // throws.
  engine::LogCapture log;
  GoTo(StateID::CitySelectionState);
  // The failing kind has priority 1 and the working one priority 2, so the second can open only if
  // the queue carries on after the exception.
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Details(K::DiscordRewardIntro, L::ButtonClick, 2, true);
  Entry(K::ZuzePopupIntro);
  Entry(K::DiscordRewardIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  PopUpManager::set_IsDiscordRewardEnableForUser(true);
  InitAndSettle();
  // The exception has to be reported and not swallowed, with its own text kept in the log entry.
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "view missing"));
  EXPECT_EQ(journal.calls, std::vector<std::string>{"discordView.EnableRewardPopup"});
  EXPECT_TRUE(Queue().empty());
}

// --- Edge cases of particular kinds ---------------------------------------------------------------------------

TEST_F(PopupTest, LeaderboardStartOpensAgainForTheOvertakeAfterAResult) {
  // Two moves are needed because the popup state depends on where the player comes from: the first
  // one makes the level result the previous screen.
  GoTo(StateID::LevelResultState);
  GoTo(StateID::CitySelectionState);  // city map coming from a level result
  // The stamp lies earlier on the clock's own day, at 9:00 against 18:00. By day alone the popup
  // has had its turn, and the different hour lets the test see that the stamp is written anew.
  const std::string earlier = PopUpManager::StampText(engine::DateTime(2026, 3, 10, 9, 0, 0));
  PopUpManager::set_LeaderboardStartPopupTime(earlier);
  // The overtake is what makes the popup due a second time on the same day.
  leaderboard->overtake = true;
  Details(K::LeaderboardStartPopup, L::CityMapFromAnywhere, 1, true);
  Entry(K::LeaderboardStartPopup);
  PopUpManager::set_IsLeaderboardStartForUser(true);
  InitAndSettle();
  // The setter in the recorder stores the value as well as noting the call, so after this turn the
  // overtake is really off and the second half of the test starts without it.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"lb.OpenMainScreenPopup", "lb.set_displayOvertakeAnim(false)"}));
  EXPECT_EQ(PopUpManager::LeaderboardStartPopupTime(), PopUpManager::StampText(sessionClock->now));

  // Already seen today and no overtake: nothing opens, the flag still drops.
  journal.calls.clear();
  PopUpManager::set_IsLeaderboardStartForUser(true);
  // Gathers again from the same details and entry. Only the raised flag and the stamp of today are
  // left to decide.
  manager->ReadDetailsForcefully();
  Settle();
  // The bookkeeping call still comes, but the opening call is missing, which is how a refused turn
  // looks for this kind.
  EXPECT_EQ(journal.calls, std::vector<std::string>{"lb.set_displayOvertakeAnim(false)"});
}

TEST_F(PopupTest, LeaderboardEntryOpensWhenTriggeredDespiteItsSuppression) {
  GoTo(StateID::CitySelectionState);
  // Sets the suppression by hand, so that the trigger below is what gets the popup opened.
  PopUpManager::LeaderboardEntryPopupTimePps = true;
  leaderboard->autoTrigger = true;
  // The entry is not consecutive here, unlike in the step table, so it opens as the first popup of
  // its gathering.
  Details(K::LeaderboardEntryPopup, L::ButtonClick, 1, false);
  Entry(K::LeaderboardEntryPopup);
  PopUpManager::set_IsLeaderboardEntryEnabledForUser(true);
  InitAndSettle();
  // The trigger is taken back in the same turn. The recorder stores false, so one trigger gives
  // one opening.
  EXPECT_EQ(journal.calls,
            (std::vector<std::string>{"lb.OpenEntryscreenPopup", "lb.set_autoTriggerEntryQuestPopup(false)"}));
  EXPECT_EQ(PopUpManager::LeaderboardEntryPopupTime(), PopUpManager::StampText(sessionClock->now));
}

TEST_F(PopupTest, StarterPackSecondPathAfterLevelsPlayed) {
  GoTo(StateID::CitySelectionState);
  Details(K::StarterPack, L::ButtonClick, 1, true);
  // With today's stamp in place the first path is closed, and whatever opens below does so through
  // levels played or lost.
  PopUpManager::set_StarterPackTime(PopUpManager::StampText(sessionClock->now));  // first path used today
  // Either condition alone is enough: 20 levels played without a loss is due, and so is no level
  // played with two losses. Neither of them, or only 15 levels, is not due.
  struct Case {
    int played;
    bool lostTwice;
    bool due;
  } cases[] = {{20, false, true}, {0, true, true}, {0, false, false}, {15, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.played) + (c.lostTwice ? " lost twice" : ""));
    journal.calls.clear();
    // The mark would otherwise survive from the row before and make the check in the due branch
    // pass without a turn.
    manager->shownAtlestOnePopup = false;
    starterPack->played = c.played;
    // Has to be set for each row, because a due turn resets it through the recorder's setter.
    starterPack->lostTwice = c.lostTwice;
    PopUp* e = Entry(K::StarterPack);
    // The test never runs the scene set-up, so the manager's list is filled by hand. Replacing it
    // also drops the destroyed entry of the previous row.
    manager->popUpList = {e};
    PopUpManager::set_IsStarterPackEnabledForUser(true);
    manager->ReadDetailsForcefully();
    Settle();
    if (c.due) {
      // A due turn starts the count afresh: the last lost level goes to -1 and the mark for two
      // losses to false, in that order.
      EXPECT_EQ(journal.calls,
                (std::vector<std::string>{"pack.set_LastLostLevel(-1)", "pack.set_IsLevelLostTwoTimes(false)"}));
      EXPECT_TRUE(manager->shownAtlestOnePopup);
    } else {
      EXPECT_TRUE(journal.calls.empty());
    }
    // The flag falls in both branches, so a row that is not due does not come back at the next
    // gathering.
    EXPECT_FALSE(PopUpManager::IsStarterPackEnabledForUser());
    engine::DestroyImmediate(e->gameObject());
  }
}

TEST_F(PopupTest, FestivalMainScreenForcedAfterTheCompletedScreen) {
  GoTo(StateID::CitySelectionState);
  // The completed screen opens on this street only. In the refusal table the same kind on street 3
  // opens nothing.
  Global::cityID = 24;
  Details(K::RVFEventCompleted, L::ButtonClick, 1, true);
  Details(K::RVFMainMenu, L::CityMapFromAnywhere, 2, true);
  Entry(K::RVFEventCompleted);
  Entry(K::RVFMainMenu);
  // Today's stamp keeps the main screen from being due by day, so the later opening can come only
  // from the forced path.
  PopUpManager::set_RVFStartTime(PopUpManager::StampText(sessionClock->now));  // not due by day
  // Only the completed screen's flag is raised. The main screen's flag must come from the callback
  // below.
  PopUpManager::set_IsRvfEventCompletedEnabledForUser(true);
  InitAndSettle();
  // A hard check, because the stored callback is called next and an empty std::function would
  // throw.
  ASSERT_TRUE(journal.Has("rvf.OpenEventCompletedScreen"));
  EXPECT_FALSE(journal.Has("rvf.OpenMainScreen"));

  // The completed screen closes: festival return A.
  journal.calls.clear();
  // Plays the part of the player closing the screen. The recorder kept the callback and does not
  // call it by itself.
  rvf->lastCompletion();
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForcefully);
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser());
  EXPECT_TRUE(Global::loadCitySelectionState);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"curtain.CloudStateTransition(0)"});

  journal.calls.clear();
  // The forced mark alone opens nothing. It takes effect at the next gathering, which the test
  // starts itself.
  manager->ReadDetailsForcefully();
  Settle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"rvf.OpenMainScreen"});
  // Forcing is good for one opening. If the mark stayed, the stamp of the day would no longer hold
  // the main screen back.
  EXPECT_FALSE(PopUpManager::IsRvfMainMenuEnabledForcefully);
  EXPECT_TRUE(manager->shownAtlestOnePopup);
}

TEST_F(PopupTest, FestivalCompletionsOfTheOtherScreens) {
  // The phase-over screen returns without forcing the main screen; the
  // reward and end screens hand back to the festival's timing check.
  rvf->lastCompletion = nullptr;
  GoTo(StateID::CitySelectionState);
  Global::cityID = 24;
  // The three kinds cover both ways back: the phase-over screen goes through the curtain, the
  // other two through the timing check.
  for (K k : {K::RVFPhaseOver, K::RVFGoldenFridgeRewards, K::RVFEventEnded}) {
    // Details pile up over the rounds, but the entry list is replaced each time, so only the
    // current kind has a view to open.
    Details(k, L::ButtonClick, 1, true);
    PopUp* e = Entry(k);
    PopUpManager::SetEnabledForUser(k, true);
    manager->popUpList = {e};
    manager->ReadDetailsForcefully();
    Settle();
    ASSERT_TRUE(rvf->lastCompletion) << ToString(k);
    // Drops the opening call, so that the comparison sees what the completion does and nothing
    // else.
    journal.calls.clear();
    rvf->lastCompletion();
    if (k == K::RVFPhaseOver) {
      EXPECT_FALSE(PopUpManager::IsRvfMainMenuEnabledForcefully);
      // The main screen is offered again but not forced, so its usual conditions still decide
      // whether it opens.
      EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser());
      EXPECT_EQ(journal.calls, std::vector<std::string>{"curtain.CloudStateTransition(0)"});
    } else {
      EXPECT_EQ(journal.calls, std::vector<std::string>{"rvf.CheckEventTimings"}) << ToString(k);
    }
    // Without this the check for a stored callback would pass in the next round on the callback of
    // this one.
    rvf->lastCompletion = nullptr;
  }
}

TEST_F(PopupTest, PostcardPieceFollowsThePopupState) {
  Details(K::PostCardPieceEarn, L::ButtonClick, 1, true);
  // The screen decides which street is passed on, and the third screen refuses the popup without
  // using up its flag.
  struct Case {
    StateID screen;
    std::vector<std::string> calls;
    bool flagAfter;
  } cases[] = {
      {StateID::LevelSelectionState, {"replay.OpenPostCardEarnScreen(7)"}, false},  // the current street
      {StateID::CitySelectionState, {"replay.OpenPostCardEarnScreen(5)"}, false},   // the first street with one
      {StateID::ExteriorUpgradeState, {}, true},
  };
  // Differs from the recorder's 5 on purpose, so the number in the call tells which source was
  // asked: 7 is the current street, 5 the search over all streets.
  Global::cityID = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(StateIDName(c.screen));
    journal.calls.clear();
    GoTo(c.screen);
    PopUp* e = Entry(K::PostCardPieceEarn);
    manager->popUpList = {e};
    // Clears what the last round may have queued, since that round's view has been destroyed.
    manager->autoPopupList.clear();
    PopUpManager::set_IsPostCardPieceEarnEnabledForUser(true);
    manager->ReadDetailsForcefully();
    Settle();
    EXPECT_EQ(journal.calls, c.calls);
    EXPECT_EQ(PopUpManager::IsPostCardPieceEarnEnabledForUser(), c.flagAfter);
    engine::DestroyImmediate(e->gameObject());
  }
}

TEST_F(PopupTest, LevelReplayAnnouncementOffTheCityMapNeedsTheStreetsPostcards) {
  GoTo(StateID::CitySelectionState);
  GoTo(StateID::LevelSelectionState);
  // The event itself stays enabled with its assets loaded, so the missing postcard assets alone
  // are the reason for the refusal.
  replay->postcardAssets = false;
  Details(K::LevelReplayAnnouncement, L::ButtonClick, 1, true);
  Entry(K::LevelReplayAnnouncement);
  PopUpManager::set_IsLevelReplayAnnouncementEnabledForUser(true);
  InitAndSettle();
  EXPECT_TRUE(journal.calls.empty());
  // The flag stays up, so the announcement can still come once the assets are there.
  EXPECT_TRUE(PopUpManager::IsLevelReplayAnnouncementEnabledForUser());
}

TEST_F(PopupTest, LocationCompleteIgnoresItsLocation) {
  GoTo(StateID::CitySelectionState);
  // The entry is not consecutive either, so neither the location nor the follow-on rule can be
  // what lets it open.
  Details(K::LocationComplete, L::InGameScreen, 1, false);  // a location that never allows
  Entry(K::LocationComplete);
  PopUpManager::set_IsLocationCompleteEnabledUser(true);
  InitAndSettle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"city.ShowAllLevelsCompletedPopup(true)"});
}

TEST_F(PopupTest, FriendReferRewardForTheReceiver) {
  GoTo(StateID::CitySelectionState);
  // The step table covers the default answer, false, which leads to DisplayRewardPopup. This is
  // the other branch.
  friendRefer->forReceiver = true;
  Details(K::FriendReferReward, L::ButtonClick, 1, true);
  Entry(K::FriendReferReward);
  PopUpManager::set_IsFriendReferRewardPopupEnabledForUser(true);
  InitAndSettle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"friendRefer.OpenFriendReferReceiverRewardPopup"});
}

TEST_F(PopupTest, RaceAnnouncementLogsItsFlag) {
  // Created before the turn, because the line is written while the step runs. It is logged as an
  // error although the popup opens normally.
  engine::LogCapture log;
  GoTo(StateID::CitySelectionState);
  Details(K::RaceEventAnnouncement, L::ButtonClick, 1, true);
  Entry(K::RaceEventAnnouncement);
  PopUpManager::set_IsRaceEventAnnouncementEnableForUser(true);
  InitAndSettle();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RACEEVENT: PopupItemList.RaceEventAnnouncement True"));
}

// The race's main screen once its round has moved on refuses its turn; the
// popups behind it still open, also while the race keeps gathering the queue
// (as its timers do), and the refused screen keeps its flag for its next
// chance.
TEST_F(PopupTest, ARefusedEntryAheadDoesNotHoldUpThePopupsBehindIt) {
  GoTo(StateID::CitySelectionState);
  // The flag stays raised while the race answers that it has not started, so the entry is gathered
  // and then refused.
  race->started = false;
  Details(K::RaceEventMainScreen, L::ButtonClick, 1, true);
  Details(K::ZuzePopupIntro, L::ButtonClick, 2, true);
  Entry(K::RaceEventMainScreen);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(true);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  Init();
  // Gathers in each of 32 frames, 4 s in all, so the refused entry keeps returning at the head of
  // the queue while the second one waits for its turn.
  for (int frame = 0; frame < 32; ++frame) {
    manager->ReadDetailsForcefully();
    Step(1, 0.125f);
  }
  // Exactly one call in spite of 32 gatherings, because the popup's flag is used up by its first
  // turn.
  EXPECT_EQ(journal.calls, std::vector<std::string>{"zuze.EnableZuzePopup"});
  EXPECT_TRUE(PopUpManager::IsRaceEventMainScreenEnableForUser());

  // Its round started again: the next gathering opens it.
  race->started = true;
  manager->ReadDetailsForcefully();
  Settle();
  // The number is taken from the enum and not written out, so the check follows the enum if its
  // values move. On failure the whole journal is printed.
  EXPECT_TRUE(
      journal.Has("race.ShowPopup(" + std::to_string(static_cast<int>(contracts::RaceEventPopup::mainScreen)) + ")"))
      << ::testing::PrintToString(journal.calls);
}

TEST_F(PopupTest, SuperChefClosingGivesTheQueueItsNextTurn) {
  GoTo(StateID::CitySelectionState);
  // A Normal entry without details of its own, so the queue does not gather it and it can be
  // opened only by a direct call.
  PopUp* superChefView = Entry(K::SuperChef, PopUpType::Normal);
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Entry(K::ZuzePopupIntro);
  Init();
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  // Holds the queue's turns back while entries can still be gathered, which makes room to open
  // another popup in between.
  MenuSystem::isBackDisabled = true;
  manager->ReadDetailsForcefully();
  Settle(16);                           // the turns wait behind the curtain
  // Opened past the queue, as a button would do it, while a gathered entry is still waiting.
  manager->DisplayPopup(K::SuperChef);  // opened from its own button meanwhile
  MenuSystem::isBackDisabled = false;
  Settle(16);  // every pending turn finds it open and ends
  EXPECT_TRUE(journal.calls.empty());
  // The waiting entry must survive the turns that ended early. If they had removed it, closing the
  // view would have nothing left to show.
  EXPECT_EQ(Queue(), std::vector<K>{K::ZuzePopupIntro});

  // No new gathering is started after this, so the call expected below can come only from the turn
  // that the closing sets off.
  superChefView->ClosePopup();  // its closing starts one more turn
  Settle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"zuze.EnableZuzePopup"});
}

}  // namespace
}  // namespace popups_test

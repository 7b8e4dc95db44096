// The automatic popup queue: who joins it, in which order, when a turn is
// taken (curtain, open popups, tutorial, levels), the location and daily
// rules, the popup states, the settings screen and the per-scene set-up.

#include <gtest/gtest.h>

#include <set>

#include "PopupTestSupport.h"
#include "app/popups/PopUpsService.h"
#include "contracts/PopUps.h"
#include "contracts/events/VoredEvent.h"

namespace popups_test {
namespace {

using K = PopupItemList;
using L = PopupLocation;
using S = PopupState;

// --- Ordering ---------------------------------------------------------------------------------------

TEST_F(PopupTest, QueueOrdersConsecutiveFirstThenByPriorityKeepingTheOrderOfJoining) {
  // Kinds without a saved flag: their entries' own availability counts.
  Details(K::LevelUp, L::ButtonClick, 5, false);
  // Shares priority 9 and the consecutive flag with LevelFailed below, so only the order of
  // joining can part the two.
  Details(K::LevelUpCityUnlock, L::ButtonClick, 9, true);
  Details(K::IapStore, L::ButtonClick, 1, false);
  Details(K::LevelComplete, L::ButtonClick, 5, false);
  Details(K::LevelFailed, L::ButtonClick, 9, true);
  for (K k : {K::LevelUp, K::LevelUpCityUnlock, K::IapStore, K::LevelComplete, K::LevelFailed})
    manager->popUpList.emplace_back(Entry(k));

  // Consecutive entries come first whatever their priority, then the lower number goes ahead, and
  // ties keep the order of joining. So the two consecutive 9s lead, IapStore with 1 follows, and
  // the two 5s close the queue.
  manager->GetDetailsFromObject();
  EXPECT_EQ(Queue(), (std::vector<K>{K::LevelUpCityUnlock, K::LevelFailed, K::IapStore, K::LevelUp, K::LevelComplete}));

  // Entries that join later stand behind queued ones of the same rank, even
  // when they come first in the list of known entries.
  Details(K::LevelPause, L::ButtonClick, 1, false);
  Details(K::ExteriorUpdate, L::ButtonClick, 1, false);
  // Put at the very front of the known entries. Had the queue been rebuilt from that list,
  // LevelPause would stand before IapStore, which has the same priority 1.
  manager->popUpList.insert(manager->popUpList.begin(), Entry(K::LevelPause));
  manager->popUpList.emplace_back(Entry(K::ExteriorUpdate));
  manager->GetDetailsFromObject();
  EXPECT_EQ(Queue(), (std::vector<K>{K::LevelUpCityUnlock, K::LevelFailed, K::IapStore, K::LevelPause,
                                     K::ExteriorUpdate, K::LevelUp, K::LevelComplete}));
}

// The entries are not put on popUpList by the test; the manager's own set-up finds them. Zuze has
// the worse number, 9 against 1, but is consecutive and so opens first. The second Settle gives
// the remaining entry time for its turn.
TEST_F(PopupTest, ConsecutiveEntryOpensBeforeAHigherPriorityOne) {
  Details(K::DiscordRewardIntro, L::ButtonClick, 1, false);
  Details(K::ZuzePopupIntro, L::ButtonClick, 9, true);
  Entry(K::DiscordRewardIntro);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsDiscordRewardEnableForUser(true);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  InitAndSettle();
  Settle();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"zuze.EnableZuzePopup", "discordView.EnableRewardPopup"}));
  EXPECT_TRUE(manager->autoPopupList.empty());
}

// --- Who joins --------------------------------------------------------------------------------------

TEST_F(PopupTest, AvailabilityFollowsFlagsForcedKindsAndEntries) {
  // Each row pairs the saved flag with the entry's own availability. Rows where the two disagree
  // show which of them decides for that kind.
  struct Case {
    K kind;
    bool flag;            // the saved flag (where the kind has one)
    bool entryAvailable;  // the entry's own availability
    bool queued;
  } cases[] = {
      // Retired kinds never join, whatever flag or entry say.
      {K::ForceUpdate, true, true, false},
      {K::IdfaPopup, true, true, false},
      {K::RuvaneRushEnd, true, true, false},
      {K::OTD, true, true, false},
      {K::MiniStore, true, true, false},
      {K::LocationPurchase, true, true, false},
      // A saved flag decides alone.
      {K::PiggyBank, true, false, true},
      {K::PiggyBank, false, true, false},
      {K::kinoaTwoCTA, true, false, true},
      // Velmora has a flag, but the entry decides.
      {K::Velmora, false, true, true},
      {K::Velmora, true, false, false},
      // No flag: the entry decides.
      {K::LeaderboardEndPopup, false, true, true},
      {K::ZadudUvAruziraGameplay, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind) + (c.flag ? " flag on" : " flag off"));
    manager->detailsHandler->popup = {Popup{c.kind, L::ButtonClick, 1, false}};
    manager->popUpList.clear();
    // Queued entries stay queued even when they become unavailable, so without this an entry of an
    // earlier row would be counted again.
    manager->autoPopupList.clear();
    PopUpManager::SetEnabledForUser(c.kind, c.flag);
    manager->popUpList.emplace_back(Entry(c.kind, PopUpType::Autopopup, c.entryAvailable));
    manager->GetDetailsFromObject();
    EXPECT_EQ(Queue().size(), c.queued ? 1u : 0u);
  }
}

// Flag and availability play no part for this retired kind. Each gathering asks about the entry
// anew, so two gatherings give exactly two messages.
TEST_F(PopupTest, LocationPurchaseLogsEachTimeItIsTurnedAway) {
  engine::LogCapture log;
  Details(K::LocationPurchase, L::ButtonClick, 1, false);
  manager->popUpList.emplace_back(Entry(K::LocationPurchase));
  manager->GetDetailsFromObject();
  manager->GetDetailsFromObject();
  size_t count = 0;
  for (const auto& m : log.messages())
    if (m.text.find("[OldLTD-Restaurant] EnablePopupForUser(LocationPurchase): forcing isActive=false") !=
        std::string::npos)
      ++count;
  EXPECT_EQ(count, 2u);
}

// One gathering meets all the reasons to refuse. The on-demand entry has the wrong type, the
// second LevelUp finds its kind already queued, and IapStore has no record. That leaves the first
// LevelUp with priority 1 and then both starter packs with priority 2.
TEST_F(PopupTest, OnlyAutomaticHiddenRecordedEntriesJoinOncePerKindExceptStarterPacks) {
  Details(K::LevelUp, L::ButtonClick, 1, false);
  Details(K::StarterPack, L::ButtonClick, 2, false);
  PopUpManager::set_IsStarterPackEnabledForUser(true);
  PopUp* first = Entry(K::LevelUp);
  PopUp* second = Entry(K::LevelUp);
  PopUp* onDemand = Entry(K::LevelUp, PopUpType::Normal);
  PopUp* pack1 = Entry(K::StarterPack);
  PopUp* pack2 = Entry(K::StarterPack);
  PopUp* noRecord = Entry(K::IapStore);
  for (PopUp* e : {onDemand, first, second, pack1, pack2, noRecord}) manager->popUpList.emplace_back(e);

  manager->GetDetailsFromObject();
  ASSERT_EQ(manager->autoPopupList.size(), 3u);
  EXPECT_EQ(manager->autoPopupList[0].get(), first);
  EXPECT_EQ(manager->autoPopupList[1].get(), pack1);
  EXPECT_EQ(manager->autoPopupList[2].get(), pack2);

  // A shown view is not queued; a queued entry stays even once unavailable.
  manager->autoPopupList.clear();
  // With the first view shown, the second entry of the kind gets the place that the one-per-kind
  // rule denied it before.
  first->gameObject()->SetActive(true);
  manager->GetDetailsFromObject();
  EXPECT_EQ(manager->autoPopupList[0].get(), second);
  second->IsavailableForUser = false;
  manager->GetDetailsFromObject();
  EXPECT_EQ(manager->autoPopupList[0].get(), second);
}

// Both entries are automatic, hidden and flagged. Once the handler reports offers that are
// eligible at the start, only the entries it names may join, so the other pack stays out.
TEST_F(PopupTest, StarterPackEntriesMustBeEligibleAtGameStartWhenTheHandlerHasSuchOffers) {
  Details(K::StarterPack, L::ButtonClick, 1, false);
  PopUpManager::set_IsStarterPackEnabledForUser(true);
  PopUp* eligible = Entry(K::StarterPack);
  PopUp* other = Entry(K::StarterPack);
  manager->popUpList = {eligible, other};
  starterPackPopups->eligibleAtStart = true;
  starterPackPopups->eligible = {eligible};
  manager->GetDetailsFromObject();
  ASSERT_EQ(manager->autoPopupList.size(), 1u);
  EXPECT_EQ(manager->autoPopupList[0].get(), eligible);
}

// --- When a turn is taken -----------------------------------------------------------------------------

TEST_F(PopupTest, TurnWaitsWhileAPopupIsOpenAndWhileTheCurtainIsClosed) {
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Details(K::LevelUp, L::ButtonClick, 1, false);
  Entry(K::ZuzePopupIntro);
  // A Normal entry never joins the queue by itself, but once shown it counts as an open popup and
  // blocks the turn.
  PopUp* open = Entry(K::LevelUp, PopUpType::Normal);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  open->ShowPopup();  // another popup is open
  EXPECT_TRUE(manager->isAnyPopupActive);
  Init();
  // A longer wait than usual, so that a turn which is merely late would still show up in the
  // journal.
  Settle(16);
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(Queue(), std::vector<K>{K::ZuzePopupIntro});

  // The curtain closes before the popup does, so there is no moment at which both obstacles are
  // gone and the turn could slip through.
  MenuSystem::isBackDisabled = true;  // the cloud curtain closes
  open->ClosePopup();
  EXPECT_FALSE(manager->isAnyPopupActive);
  Settle(16);
  EXPECT_TRUE(journal.calls.empty());

  MenuSystem::isBackDisabled = false;
  // Nothing gathers again here: the entry waited in the queue and takes its turn by itself once
  // the curtain is open.
  Settle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"zuze.EnableZuzePopup"});
  EXPECT_TRUE(Queue().empty());
}

// An event's screen is no popup of the queue's, yet the queue's turn waits
// while it shows: the Zuze introduction opened over the streak's ladder and
// took the back key from it.
TEST_F(PopupTest, TurnWaitsWhileAnEventScreenShows) {
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  engine::GameObject* screen = engine::GameObject::Create("EventScreen");
  screen->SetActive(false);
  // Added while the screen is hidden, so the hold begins with the activation on the next line and
  // ends when the screen is hidden again.
  screen->AddComponent<QueueHold>();
  screen->SetActive(true);
  InitAndSettle();
  EXPECT_FALSE(manager->isAnyPopupActive) << "the screen is no popup of the queue's";
  EXPECT_TRUE(journal.calls.empty()) << "a popup opened over the event's screen";
  EXPECT_EQ(Queue(), std::vector<K>{K::ZuzePopupIntro});

  screen->SetActive(false);
  Settle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"zuze.EnableZuzePopup"});
  EXPECT_TRUE(Queue().empty());
  EXPECT_FALSE(QueueHold::AnyShown());
}

// Without the menu object there is no screen to judge the location by. The turn waits instead of
// refusing, so the entry keeps its place.
TEST_F(PopupTest, TurnWaitsForAScreenHost) {
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  engine::DestroyImmediate(hostObject);
  InitAndSettle();
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(Queue(), std::vector<K>{K::ZuzePopupIntro});
}

// A tutorial step or a running level ends the turn without opening or dropping the head. The entry
// stays in the queue, and a later gathering starts the next attempt.
TEST_F(PopupTest, TutorialStepOrLevelKeepsTheEntryQueuedForALaterGathering) {
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);

  tutorial->playing = true;
  InitAndSettle();
  EXPECT_TRUE(journal.calls.empty());
  tutorial->playing = false;
  host->currentStateID = StateID::InGameState;
  // The tutorial is over by now, so the level is the only obstacle left. The forced gathering must
  // not add the entry a second time, which the single item in the queue confirms.
  manager->ReadDetailsForcefully();
  Settle();
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_EQ(Queue(), std::vector<K>{K::ZuzePopupIntro});

  GoTo(StateID::CitySelectionState);
  Settle();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"zuze.EnableZuzePopup"});
}

// First a turn with nothing queued, then one whose head was destroyed after it had joined. In the
// second case the dead entry must be dropped, or it would block all those behind it.
TEST_F(PopupTest, TurnOnAnEmptyQueueOrADestroyedHeadDoesNothing) {
  manager->ShowAutoPopUp();
  Settle();
  EXPECT_TRUE(journal.calls.empty());

  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  PopUp* gone = Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  manager->popUpList = {gone};
  manager->GetDetailsFromObject();
  engine::DestroyImmediate(gone->gameObject());
  Settle();
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_TRUE(Queue().empty());
}

// Both entries are Normal, so only DisplayPopup can open them. The opening itself raises the open
// mark, fires the event and writes the piggy bank's stamp, and no queue turn is involved.
TEST_F(PopupTest, AnOpeningViewMarksAPopupOpenAndWritesItsDayStamp) {
  PopUp* piggy = Entry(K::PiggyBank, PopUpType::Normal);
  PopUp* daily = Entry(K::DailyRewards, PopUpType::Normal);
  Init();
  std::vector<K> opened, closed;
  PopUp::popupOpened.Add([&](K k) { opened.push_back(k); });
  PopUp::popupClosed.Add([&](K k) { closed.push_back(k); });

  manager->DisplayPopup(K::PiggyBank);
  EXPECT_TRUE(piggy->IsActive);
  EXPECT_TRUE(manager->isAnyPopupActive);
  EXPECT_EQ(PopUpManager::PiggyBankTime(), PopUpManager::StampText(sessionClock->now));
  // The daily reward's stamp belongs to its claim.
  daily->gameObject()->parentObject()->SetActive(false);  // its panel is hidden too
  manager->DisplayPopup(K::DailyRewards);
  EXPECT_TRUE(daily->IsActive);
  EXPECT_EQ(PopUpManager::DailyRewardsTime(), "");

  piggy->ClosePopup();
  // The mark depends on whether some popup is still open, not on the last event. Closing the piggy
  // bank first leaves it raised until the daily reward closes too.
  EXPECT_TRUE(manager->isAnyPopupActive);  // the daily reward is still open
  daily->ClosePopup();
  EXPECT_FALSE(manager->isAnyPopupActive);
  EXPECT_EQ(opened, (std::vector<K>{K::PiggyBank, K::DailyRewards}));
  EXPECT_EQ(closed, (std::vector<K>{K::PiggyBank, K::DailyRewards}));
  // Closing the daily reward lets the city map look for the next carnival.
  EXPECT_TRUE(journal.Has("city.CheckNextCarnivalOnSameSession"));
  EXPECT_TRUE(daily->gameObject()->parentObject()->activeSelf());
}

// --- Location rules -------------------------------------------------------------------------------------

TEST(PopupLocation, EachLocationAllowsItsScreens) {
  // A location is judged by the pair of states, the current one and the one before it. The city
  // map after Splash passes CityMapOnLaunch, while the same map after Settings does not.
  // ButtonClick is the location the queue tests use when the place should not matter.
  struct Case {
    L location;
    S current, previous;
    bool allowed;
  } cases[] = {
      {L::GameLaunch, S::LevelResult, S::Splash, true},
      {L::GameLaunch, S::CitySelection, S::LevelResult, false},
      {L::CityMapOnLaunch, S::CitySelection, S::Splash, true},
      {L::CityMapOnLaunch, S::LevelSelection, S::Splash, false},
      {L::CityMapOnLaunch, S::CitySelection, S::Settings, false},
      {L::LevelSelectionScreenFromCityMap, S::LevelSelection, S::CitySelection, true},
      {L::LevelSelectionScreenFromCityMap, S::LevelSelection, S::LevelResult, false},
      {L::InGameScreen, S::CitySelection, S::Splash, false},
      {L::LevelSelectionFromResultScreen, S::LevelSelection, S::LevelResult, true},
      {L::LevelSelectionFromResultScreen, S::CitySelection, S::LevelResult, false},
      {L::CityMapfromResultOrSettings, S::CitySelection, S::Settings, true},
      {L::CityMapfromResultOrSettings, S::CitySelection, S::LevelResult, true},
      {L::CityMapfromResultOrSettings, S::CitySelection, S::Splash, false},
      {L::ButtonClick, S::ExteriorUpgradeState, S::Settings, true},
      {L::CityMapOnLaunchAndSettingsAndResult, S::CitySelection, S::Splash, true},
      {L::CityMapOnLaunchAndSettingsAndResult, S::CitySelection, S::LevelSelection, false},
      {L::CityMapOrLevelSelectionFromResult, S::LevelSelection, S::LevelResult, true},
      {L::CityMapOrLevelSelectionFromResult, S::CitySelection, S::LevelResult, true},
      {L::CityMapOrLevelSelectionFromResult, S::LevelResult, S::LevelResult, false},
      {L::LevelSelectionFromCityMapOrResult, S::LevelSelection, S::CitySelection, true},
      {L::LevelSelectionFromCityMapOrResult, S::Settings, S::LevelResult, true},  // any screen after a result
      {L::LevelSelectionFromCityMapOrResult, S::CitySelection, S::LevelSelection, false},
      {L::CityMapOnLaunchOrLevelSelectionFromResult, S::CitySelection, S::Splash, true},
      {L::CityMapOnLaunchOrLevelSelectionFromResult, S::LevelSelection, S::LevelResult, true},
      {L::CityMapOnLaunchOrLevelSelectionFromResult, S::CitySelection, S::LevelResult, false},
      {L::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult, S::CitySelection, S::LevelResult, true},
      {L::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult, S::LevelSelection, S::LevelResult, true},
      {L::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult, S::LevelSelection, S::Splash, false},
      {L::RVFGoldenFridgeRewardLocation, S::CitySelection, S::LevelSelection, true},
      {L::RVFGoldenFridgeRewardLocation, S::CitySelection, S::ExteriorUpgradeState, false},
      {L::CityMapOnLaunchOrFromLevelSelection, S::CitySelection, S::LevelSelection, true},
      {L::CityMapOnLaunchOrFromLevelSelection, S::CitySelection, S::LevelResult, false},
      {L::LevelSelectionFromCityMapOrFromResult, S::LevelSelection, S::LevelResult, true},
      {L::LevelSelectionFromCityMapOrFromResult, S::LevelSelection, S::Settings, false},
      {L::ShowPopupCityMapOrLevelMap, S::LevelSelection, S::Settings, true},
      {L::ShowPopupCityMapOrLevelMap, S::ExteriorUpgradeState, S::CitySelection, false},
      {L::CityMapFromAnywhere, S::CitySelection, S::ExteriorUpgradeState, true},
      {L::CityMapFromAnywhere, S::LevelSelection, S::Splash, false},
      {L::CitySelectionAndLevelSelectionAndExteriorUpgrade, S::ExteriorUpgradeState, S::Splash, true},
      {L::CitySelectionAndLevelSelectionAndExteriorUpgrade, S::LevelResult, S::Splash, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.location) + " " + ToString(c.current) + " after " + ToString(c.previous));
    // The rule is a plain function of its three arguments, so this test needs neither a manager
    // nor an engine.
    EXPECT_EQ(LocationAllows(c.location, c.current, c.previous), c.allowed);
  }
}

TEST_F(PopupTest, AfterOnePopupOpenedOnlyConsecutiveEntriesPassAndSuppressedKindsStayRefused) {
  GoTo(StateID::CitySelectionState);  // city map at launch
  Details(K::PiggyBank, L::CityMapOnLaunch, 1, false);
  PopUp* piggyEntry = Entry(K::PiggyBank);
  PopUp* consecutive = Entry(K::LevelUp);
  // Location and consecutive flag are written straight into the entry, since
  // CheckProperSceneToDisplay reads them there and no record exists for this kind.
  consecutive->popupLocation = L::CityMapOnLaunch;
  consecutive->IsShowConsecutive = true;
  PopUp* refusedWhere = Entry(K::LevelUpCityUnlock);
  refusedWhere->popupLocation = L::LevelSelectionFromResultScreen;
  Init();
  // Set after Init, because the set-up of a scene clears it. It now says that this scene has
  // already had its popup.
  manager->shownAtlestOnePopup = true;

  EXPECT_TRUE(consecutive->CheckProperSceneToDisplay());
  EXPECT_TRUE(consecutive->itCanShow);
  // Refused by the place: this location wants the level map after a result, and the screen is the
  // city map at launch.
  EXPECT_FALSE(refusedWhere->CheckProperSceneToDisplay());
  EXPECT_FALSE(refusedWhere->itCanShow);

  PopUpManager::set_IsPiggyBankEnabledForUser(true);
  manager->ReadDetailsForcefully();
  Settle();
  // The piggy bank is not consecutive and the scene has had its popup, so the turn refuses it. The
  // refusal lowers the saved flag and raises PiggyBankTimePps, but writes no day stamp because
  // nothing was opened.
  EXPECT_FALSE(journal.Has("piggy.ShowPiggyBankAutoPopUp"));
  EXPECT_TRUE(PopUpManager::PiggyBankTimePps);
  EXPECT_FALSE(PopUpManager::IsPiggyBankEnabledForUser());  // its flag goes with the turn
  EXPECT_EQ(PopUpManager::PiggyBankTime(), "");

  // A new scene lets one popup open again, but the piggy bank stays refused
  // for the rest of the run.
  PopUpManager::set_IsPiggyBankEnabledForUser(true);
  // The set-up clears the mark of the scene, but PiggyBankTimePps is a static and survives. With
  // the saved flag raised again, the entry is still turned away and leaves the queue.
  InitAndSettle();
  EXPECT_FALSE(manager->shownAtlestOnePopup);
  EXPECT_FALSE(journal.Has("piggy.ShowPiggyBankAutoPopUp"));
  EXPECT_TRUE(manager->autoPopupList.empty());
  (void)piggyEntry;
}

// Some locations allow one popup per run, remembered in a static of PopUp that a new scene does
// not clear. The quest popup uses up this one, so SuperChef is dropped in the next scene although
// its flag, record and screens all fit.
TEST_F(PopupTest, OncePerSessionLocationsDropLaterEntries) {
  GoTo(StateID::CitySelectionState);
  GoTo(StateID::LevelSelectionState);  // level map from the city map
  Details(K::QuestPopup, L::LevelSelectionScreenFromCityMap, 1, false);
  Details(K::SuperChef, L::LevelSelectionScreenFromCityMap, 2, false);
  Entry(K::QuestPopup);
  PopUpManager::set_IsDailyQuestEnabledForUser(true);
  InitAndSettle();
  ASSERT_TRUE(journal.Has("quests.OnClickShowUIButton"));
  EXPECT_TRUE(PopUp::levelSelectionFromCityMapDisplayedPopup);

  // Next scene, same screens: another such entry is dropped unopened.
  Entry(K::SuperChef);
  PopUpManager::set_IsSuperChefEnabledForUser(true);
  InitAndSettle();
  EXPECT_FALSE(journal.Has("superChefUI.TapOnGetStart"));
  EXPECT_TRUE(Queue().empty());
  // The empty stamp shows that a dropped entry does not use up its day.
  EXPECT_EQ(PopUpManager::SuperChefTime(), "");
}

// A kind whose flag goes with its turn keeps it while its location turns the
// entry away, and comes on a later visit there; the turn that opens it, or a
// refusal for another reason, takes the flag.
TEST_F(PopupTest, AnEntryTurnedAwayByItsLocationKeepsItsFlagForAVisitThere) {
  // The rows share one manager and run in order, so each sets every mark it depends on. Where the
  // place refuses, the flag stays; where the popup opens, or another one was first, the flag goes.
  // In all five the entry leaves the queue.
  struct Case {
    const char* title;
    std::vector<StateID> screens;  // the screens before this one
    bool locationUsedThisRun;      // its location's one popup already shown
    bool anotherOpenedHere;        // another popup already opened in this scene
    bool opens;
    bool flagAfter;
  } cases[] = {
      {"city map at launch", {StateID::CitySelectionState}, false, false, false, true},
      {"city map from a level map",
       {StateID::LevelSelectionState, StateID::CitySelectionState},
       false,
       false,
       false,
       true},
      {"city map from a result", {StateID::LevelResultState, StateID::CitySelectionState}, false, false, true, false},
      {"its location's popup of the run already shown",
       {StateID::LevelResultState, StateID::CitySelectionState},
       true,
       false,
       false,
       true},
      {"another popup opened first",
       {StateID::LevelResultState, StateID::CitySelectionState},
       false,
       true,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    journal.calls.clear();
    // Only the last two screens count for the location. A level result and then the city map fit
    // CityMapfromResultOrSettings; a level map and then the city map do not.
    for (StateID id : c.screens) GoTo(id);
    PopUp::cityMapFromResultOrSettingsDisplayed = c.locationUsedThisRun;
    manager->detailsHandler->popup = {Popup{K::FriendRefer, L::CityMapfromResultOrSettings, 1, false}};
    PopUp* e = Entry(K::FriendRefer);
    manager->popUpList = {e};
    manager->autoPopupList.clear();
    manager->shownAtlestOnePopup = c.anotherOpenedHere;
    PopUpManager::SetEnabledForUser(K::FriendRefer, true);
    // An empty stamp means never opened, so the daily rule cannot be what refuses the entry in a
    // later row.
    engine::PlayerPrefs::SetString("FriendReferTime", "");

    manager->GetDetailsFromObject();
    Settle();
    EXPECT_EQ(journal.Has("friendShare.OpenPopUp"), c.opens);
    EXPECT_EQ(PopUpManager::IsEnabledForUser(K::FriendRefer), c.flagAfter);
    EXPECT_TRUE(Queue().empty());
    // The entry goes before the next row makes its own, so a gathering never meets two of the same
    // kind.
    engine::DestroyImmediate(e->gameObject());
  }
  // Kept at launch, it opens once the player comes to the map from a result
  // (in a run where no other popup took its day).
  if (bool* suppressed = PopUpManager::SuppressionFlag(K::FriendRefer)) *suppressed = false;
  PopUp::cityMapFromResultOrSettingsDisplayed = false;
  GoTo(StateID::LevelSelectionState);
  GoTo(StateID::CitySelectionState);
  PopUp* e = Entry(K::FriendRefer);
  manager->popUpList = {e};
  manager->shownAtlestOnePopup = false;
  PopUpManager::SetEnabledForUser(K::FriendRefer, true);
  engine::PlayerPrefs::SetString("FriendReferTime", "");
  journal.calls.clear();
  manager->GetDetailsFromObject();
  Settle();
  // The city map was reached from the level map, so the place refuses the entry and its flag stays
  // raised.
  ASSERT_FALSE(journal.Has("friendShare.OpenPopUp"));
  // From here on nothing is set by hand. The switch to the city map gathers the entry again
  // because its flag was kept, and now the state before is a result, so the popup opens.
  GoTo(StateID::LevelResultState);
  GoTo(StateID::CitySelectionState);
  Settle();
  EXPECT_TRUE(journal.Has("friendShare.OpenPopUp"));
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(K::FriendRefer));
}

// ButtonClick passes on any screen, so it is the scene itself that refuses here. The entry leaves
// the queue unopened, but its saved flag remains for another scene.
TEST_F(PopupTest, MergeGameSceneRefusesEveryLocation) {
  engine::SceneManager::RegisterScene("MergeGame", [] {});
  engine::SceneManager::LoadScene("MergeGame");
  Step();
  // The scene's builder makes nothing, and without a screen host the turn would wait instead of
  // refusing.
  engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  Details(K::ZuzePopupIntro, L::ButtonClick, 1, true);
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  InitAndSettle();
  EXPECT_FALSE(journal.Has("zuze.EnableZuzePopup"));
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(PopUpManager::IsZuzePopupEnableForUser());
}

// --- Daily rule -------------------------------------------------------------------------------------------

TEST_F(PopupTest, DailyKindsOpenOncePerCalendarDayOfTheSessionClock) {
  const engine::DateTime now = sessionClock->now;  // 2026-03-10 18:00
  // The two stamps lie close together on purpose. Half past midnight today is 17.5 hours before
  // the clock's 18:00, and 23:59 yesterday is 18 hours and a minute before it. Only a comparison
  // of calendar days, not of elapsed hours, treats them differently.
  const std::string today = PopUpManager::StampText(engine::DateTime(2026, 3, 10, 0, 30, 0));
  const std::string yesterday = PopUpManager::StampText(engine::DateTime(2026, 3, 9, 23, 59, 0));
  struct Case {
    K kind;
    const char* title;
    std::string stamp;
    bool opens;
    std::string stampAfter;
    bool flagAfter;
  } cases[] = {
      {K::FriendRefer, "never opened", "", true, PopUpManager::StampText(now), false},
      {K::FriendRefer, "opened earlier today", today, false, today, false},
      {K::FriendRefer, "opened yesterday", yesterday, true, PopUpManager::StampText(now), false},
      {K::FriendRefer, "unreadable stamp", "soon", true, PopUpManager::StampText(now), false},
      {K::DailyRewards, "never opened", "", true, PopUpManager::StampText(now), true},
      // The claim writes the daily reward's stamp, not the turn; its flag stays.
      {K::DailyRewards, "opened yesterday", yesterday, true, yesterday, true},
      {K::DailyRewards, "opened earlier today", today, false, today, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind) + ": " + c.title);
    journal.calls.clear();
    // Marked consecutive, so that a popup opened by an earlier row does not make the one-per-scene
    // rule refuse this one.
    manager->detailsHandler->popup = {Popup{c.kind, L::ButtonClick, 1, true}};
    PopUp* e = Entry(c.kind);
    manager->popUpList = {e};
    manager->autoPopupList.clear();
    PopUpManager::SetEnabledForUser(c.kind, true);
    engine::PlayerPrefs::SetString(c.kind == K::FriendRefer ? "FriendReferTime" : "DailyRewardsTime", c.stamp);

    manager->GetDetailsFromObject();
    Settle();
    // Either feature call counts as opening; the journal was cleared for this row and only one
    // kind is queued.
    const bool opened = journal.Has("friendShare.OpenPopUp") || journal.Has("dailyReward.ShowDailyRewardPopup");
    EXPECT_EQ(opened, c.opens);
    // The daily reward has two outcomes when it opens: an empty stamp holds the current time
    // afterwards, while yesterday's stamp is left as it was. A refused entry keeps its stamp in
    // every row.
    EXPECT_EQ(PopUpManager::DayStamp(c.kind).value_or("?"), c.stampAfter);
    EXPECT_EQ(PopUpManager::IsEnabledForUser(c.kind), c.flagAfter);
    EXPECT_TRUE(Queue().empty());
    engine::DestroyImmediate(e->gameObject());
  }
}

// One day is 24 x 60 x 60 x 1000 = 86400000 milliseconds, and the text reads back to the same
// moment.
TEST(PopupStamp, StampsAreMillisecondsSince1970OnTheSessionClock) {
  EXPECT_EQ(PopUpManager::StampText(engine::DateTime(1970, 1, 2)), "86400000");
  ASSERT_TRUE(PopUpManager::ReadStamp("86400000").has_value());
  EXPECT_EQ(*PopUpManager::ReadStamp("86400000"), engine::DateTime(1970, 1, 2));
  // The whole text must be a number that fits. The twenty nines exceed 64 bits, and the leading
  // space would pass a lenient parser. A stamp that does not read gives no value, which the daily
  // rule treats as never opened.
  for (const char* bad : {"", "12ab", "-", "99999999999999999999", "1.5", " 12"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(PopUpManager::ReadStamp(bad).has_value());
  }
}

// --- Removal ------------------------------------------------------------------------------------------------

TEST_F(PopupTest, RemovalClearsTheFlagOnlyOfTheListedKinds) {
  // These are the numeric values of the kinds, so adding a kind in the middle of the enumeration
  // shifts them and this list has to follow.
  const std::set<int> cleared = {6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 22, 25, 26, 27, 28, 29, 30, 32, 45, 46};
  int withFlag = 0;
  for (int k = 0; k < kPopupKindCount; ++k) {
    const K kind = static_cast<K>(k);
    // Kinds without a saved flag have nothing to clear and are left out, which is why the others
    // are counted.
    if (!PopUpManager::HasEnabledFlag(kind)) continue;
    ++withFlag;
    SCOPED_TRACE(ToString(kind));
    PopUpManager::SetEnabledForUser(kind, true);
    manager->RemoveFromAutoPopup(kind);  // nothing queued: only the flag
    EXPECT_EQ(PopUpManager::IsEnabledForUser(kind), cleared.count(k) == 0);
  }
  // Pins the number of kinds with a flag. Without it the loop would also pass if HasEnabledFlag
  // wrongly skipped kinds.
  EXPECT_EQ(withFlag, 59);
}

// The keys follow no common pattern, so each is spelled out. They name values saved on the
// player's device: with a key renamed, a flag saved earlier would no longer be found.
TEST_F(PopupTest, SavedFlagsUseTheirOwnKeysAndReadSetOnlyForOne) {
  struct Case {
    K kind;
    const char* key;
  } cases[] = {
      {K::CustomerService, "PopupIsCustomerSupportEnabledForUser"},
      {K::PushPermission, "PopupIsPushPermisssionEnabledForUser"},
      {K::FriendReferReward, "IsFriendReferRewardPopupEnabledForUser"},
      {K::RVFMainMenu, "IsRvfMainMenuEnabledForUser"},
      {K::GenericRewardPopup, "GenericRewardPopupEnableForUser"},
      {K::RaceEventOver, "RaceEventEventOverEnableForUser"},
      {K::CvLoginReward, "CVRewardPopupEnableForUserPp"},
      {K::StreetAnnouncementPopup, "AnnouncementPopupEnabledForuser"},
      {K::kinoaMilestoneProgression, "KinoaOneProgression"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PopUpManager::SetEnabledForUser(c.kind, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1);
    engine::PlayerPrefs::SetInt(c.key, 2);  // only 1 means set
    EXPECT_FALSE(PopUpManager::IsEnabledForUser(c.kind));
  }
  engine::LogCapture log;
  PopUpManager::set_IsStreakEventPopupEnableForUser(true);
  EXPECT_TRUE(log.Contains("Milestone progress -> 7. Streak autopopup set to True"));
  // An empty stamp and no stamp are different answers. RVFMainMenu has a day stamp that was never
  // written, so it gives an empty text, while LevelUp has none at all and gives no value.
  EXPECT_EQ(PopUpManager::DayStamp(K::RVFMainMenu), std::optional<std::string>(""));
  engine::PlayerPrefs::SetString("RuvaneFestivalStartTimePp", "5");
  EXPECT_EQ(PopUpManager::RVFStartTime(), "5");
  EXPECT_FALSE(PopUpManager::DayStamp(K::LevelUp).has_value());
}

// --- Popup states ---------------------------------------------------------------------------------------------

TEST_F(PopupTest, ScreenSwitchesMoveThePopupStates) {
  std::vector<std::string> seen;
  // The event fires before the new values are set, so the listener reads the state that is about
  // to be left. That is why the first text is Splash after Splash although the switch leads to the
  // city map.
  PopUpManager::onPopupStateChanged.Add(
      [&] { seen.push_back(ToString(PopUpManager::CurrentState()) + "<-" + ToString(PopUpManager::PreviousState())); });
  // Inside this test the name hides the fixture's Step function, so the frames are left to GoTo.
  struct Step {
    StateID screen;
    S current, previous;
  } steps[] = {
      {StateID::MainMenuState, S::Splash, S::Splash},
      {StateID::CitySelectionState, S::CitySelection, S::Splash},
      {StateID::LevelSelectionState, S::LevelSelection, S::CitySelection},
      {StateID::InGameState, S::LevelSelection, S::CitySelection},  // a level changes nothing
      {StateID::PauseMenuState, S::LevelSelection, S::CitySelection},
      {StateID::LevelResultState, S::LevelResult, S::LevelSelection},
      {StateID::LevelSelectionState, S::LevelSelection, S::LevelResult},
      {StateID::LevelSelectionState, S::LevelSelection, S::LevelResult},  // same state: no event
      {StateID::ExteriorUpgradeState, S::ExteriorUpgradeState, S::LevelSelection},
      {StateID::UpgradeMenuState, S::ExteriorUpgradeState, S::LevelSelection},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(StateIDName(s.screen));
    GoTo(s.screen);
    EXPECT_EQ(PopUpManager::CurrentState(), s.current);
    EXPECT_EQ(PopUpManager::PreviousState(), s.previous);
  }
  // The listener saw the old values each time.
  EXPECT_EQ(seen, (std::vector<std::string>{"Splash<-Splash", "CitySelection<-Splash", "LevelSelection<-CitySelection",
                                            "LevelResult<-LevelSelection", "LevelSelection<-LevelResult"}));
}

// The contract object holds no state of its own: it passes calls on to the live manager and must
// cope when there is none.
TEST_F(PopupTest, ScreenHostReachesTheQueueThroughTheContract) {
  InstallPopUpsForRun(engine());
  contracts::PopUps& queue = contracts::Get<contracts::PopUps>();
  // Only the host's field changes here. The popup state follows when UpdatePopupState is called
  // through the contract and reads the host.
  host->currentStateID = StateID::CitySelectionState;
  queue.UpdatePopupState();
  EXPECT_EQ(queue.CurrentStateName(), "CitySelection");
  EXPECT_EQ(queue.PreviousStateName(), "Splash");

  // A second manager removes itself; the first stays the contract's target.
  auto* second = engine::GameObject::Create("Second");
  engine::Ref<engine::GameObject> secondRef = second;
  second->AddComponent<PopUpManager>();
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(PopUpManager::Instance(), manager);
  engine::Destroy(managerObject);
  Step();
  EXPECT_EQ(PopUpManager::Instance(), nullptr);
  host->currentStateID = StateID::LevelSelectionState;
  queue.UpdatePopupState();
  // The state itself is a static and keeps its last value without a manager, while the contract
  // answers with empty names because it asks the manager.
  EXPECT_EQ(PopUpManager::CurrentState(), PopupState::CitySelection) << "no manager, no view of the screen";
  EXPECT_EQ(queue.CurrentStateName(), "");
  EXPECT_EQ(queue.PreviousStateName(), "");
}

// The saved flags are the queue's statics: the contract keeps them with or
// without a manager, and the queue's operations wait for one.
TEST_F(PopupTest, TheContractsFlagsHoldWithoutAManager) {
  InstallPopUpsForRun(engine());
  contracts::PopUps& queue = contracts::Get<contracts::PopUps>();
  engine::DestroyImmediate(managerObject);
  ASSERT_EQ(PopUpManager::Instance(), nullptr);
  // Both values are written, so a setter that does nothing cannot pass because the flag happened
  // to hold the right value already.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    queue.set_IsGPPAnnouncementEnabledForUser(on);
    EXPECT_EQ(queue.IsGPPAnnouncementEnabledForUser(), on);
    EXPECT_EQ(PopUpManager::IsGPPAnnouncementEnabledForUser(), on);
    queue.set_IsGenericRewardPopupEnableForUser(on);
    EXPECT_EQ(PopUpManager::IsGenericRewardPopupEnableForUser(), on);
    queue.set_IsZuzePopupEnableForUser(on);
    EXPECT_EQ(PopUpManager::IsZuzePopupEnableForUser(), on);
    queue.set_IsStreakEventPopupEnableForUser(on);
    EXPECT_EQ(PopUpManager::IsStreakEventPopupEnableForUser(), on);
    queue.set_IsPostCardPieceEarnEnabledForUser(on);
    EXPECT_EQ(PopUpManager::IsPostCardPieceEarnEnabledForUser(), on);
  }
  // With no manager alive these calls must simply return; getting past them is the whole check.
  queue.ReadDetailsForcefully();
  queue.DisplayPopup(contracts::PopUps::GenericRewardPopup);
}

TEST_F(PopupTest, SettingsScreenHoldsTheStateAndClosingItGathersForTheCityMap) {
  GoTo(StateID::CitySelectionState);
  Details(K::PiggyBank, L::CityMapfromResultOrSettings, 1, false);
  PopUp* settings = Entry(K::SettingsScreen, PopUpType::Normal);
  Entry(K::PiggyBank);
  Init();
  // Set by hand after Init, so that the clearing done by the settings screen can be seen.
  manager->shownAtlestOnePopup = true;

  manager->DisplayPopup(K::SettingsScreen);
  EXPECT_TRUE(manager->IsSettingsScreenOpen());
  EXPECT_EQ(PopUpManager::CurrentState(), S::Settings);
  // The first opening in a run lets one more popup open in the scene.
  EXPECT_FALSE(manager->shownAtlestOnePopup);
  EXPECT_FALSE(manager->hasSettingsScreenOpenedFirstTime);
  // While it is open, screen switches gather nothing.
  PopUpManager::set_IsPiggyBankEnabledForUser(true);
  // A switch to the city map would normally gather the piggy bank, as its flag is raised. While
  // the settings screen is open the state stays Settings and the queue stays empty.
  GoTo(StateID::CitySelectionState);
  EXPECT_EQ(PopUpManager::CurrentState(), S::Settings);
  EXPECT_TRUE(manager->autoPopupList.empty());

  // Closing restores the state from the host's screen and makes Settings the previous one. That
  // pair is what CityMapfromResultOrSettings asks for, so the piggy bank may now open.
  settings->ClosePopup();
  EXPECT_FALSE(manager->IsSettingsScreenOpen());
  EXPECT_EQ(PopUpManager::CurrentState(), S::CitySelection);
  EXPECT_EQ(PopUpManager::PreviousState(), S::Settings);
  // The five features check their own conditions during the closing itself, in this order and
  // before any popup opens. The comparison is exact, so it has to come before Settle.
  EXPECT_EQ(journal.calls,
            (std::vector<std::string>{"starCollect.CheckTriggerCondition", "city.ConditionCheck",
                                      "restaurant.CheckRestUnlockCondition", "city.CheckForCarnivalStartCondition",
                                      "superChef.CheckForSuperChefEvent"}));
  Settle();
  EXPECT_TRUE(journal.Has("piggy.ShowPiggyBankAutoPopUp"));
  EXPECT_TRUE(PopUp::cityMapFromResultOrSettingsDisplayed);

  // Only the first opening ever clears the mark.
  manager->shownAtlestOnePopup = true;
  manager->DisplayPopup(K::SettingsScreen);
  EXPECT_TRUE(manager->shownAtlestOnePopup);
}

// --- Scene set-up -----------------------------------------------------------------------------------------------

TEST_F(PopupTest, SceneSetUpLoadsTheFeaturesOfItsSceneAndCollectsEveryEntry) {
  // The scene's name decides which features load. The main menu loads them all, a city leaves out
  // rvf, and an RVF scene leaves out tower, replay and race. Any other scene, such as Loading,
  // gets only the generic and Xsolla popups.
  struct Case {
    const char* scene;
    std::vector<std::string> loads;
  } cases[] = {
      {"MainMenu",
       {"rvf.Load", "gpp.Load", "tower.Load", "generic.PreloadUiPopup", "generic.PreloadRewardPopup",
        "replay.LoadLevelReplayabilityAutoPopPrefabsToScene", "race.PreLoadAutoPopups", "xsolla.PreLoadAutoPopup"}},
      {"City7",
       {"gpp.Load", "tower.Load", "generic.PreloadUiPopup", "generic.PreloadRewardPopup",
        "replay.LoadLevelReplayabilityAutoPopPrefabsToScene", "race.PreLoadAutoPopups", "xsolla.PreLoadAutoPopup"}},
      {"RVF1",
       {"rvf.Load", "gpp.Load", "generic.PreloadUiPopup", "generic.PreloadRewardPopup", "xsolla.PreLoadAutoPopup"}},
      {"Loading", {"generic.PreloadUiPopup", "generic.PreloadRewardPopup", "xsolla.PreLoadAutoPopup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // An empty builder is enough, since the set-up goes by the scene's name and not by its
    // contents.
    engine::SceneManager::RegisterScene(c.scene, [] {});
    journal.calls.clear();
    engine::SceneManager::LoadScene(c.scene);
    Step();  // the scene load runs the set-up
    EXPECT_EQ(journal.calls, c.loads);
  }
}

// Entries arrive in three ways: found in the scene by the set-up, handed over by the features at
// once, and handed over by the starter pack handler after a delay.
TEST_F(PopupTest, SceneSetUpTakesFeatureEntriesAndStarterPacksLater) {
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  PopUp* hidden = Entry(K::LevelUp);
  PopUp* replayScreen = Entry(K::LevelReplayComingSoon);
  PopUp* raceScreen = Entry(K::RaceEventMainScreen);
  PopUp* xsollaScreen = Entry(K::XsollaRewardScreen);
  PopUp* pack = Entry(K::StarterPack);
  replay->screens = {replayScreen};
  // The null entry must be skipped, or the count below would be one higher.
  race->entries = {raceScreen, nullptr};
  xsolla->entries = {xsollaScreen};
  starterPackPopups->entries = {pack};
  Init();
  // The replay screens are appended as they come (here a second time); the
  // other features' entries only when not yet known.
  ASSERT_EQ(manager->popUpList.size(), 6u);
  EXPECT_EQ(manager->popUpList.back().get(), replayScreen);
  EXPECT_EQ(manager->popUpList[0].get(), hidden);

  // The starter packs come half a second later, and then the queue gathers.
  // (A tutorial step keeps the turns from taking the entries meanwhile.)
  tutorial->playing = true;
  Details(K::StarterPack, L::ButtonClick, 1, false);
  PopUpManager::set_IsStarterPackEnabledForUser(true);
  // A new pack, made after the set-up looked through the scene, so only the delayed hand-over can
  // bring it in.
  starterPackPopups->entries = {Entry(K::StarterPack)};
  // Three steps of 0.125 reach 0.375 seconds, short of the half second; two more reach 0.625 and
  // pass it. These fractions are exact in binary, so rounding cannot move the border.
  Step(3, 0.125f);
  EXPECT_EQ(manager->popUpList.size(), 6u);
  Step(2, 0.125f);
  EXPECT_EQ(manager->popUpList.size(), 7u);
  EXPECT_EQ(Queue(), (std::vector<K>{K::StarterPack, K::StarterPack}));
}

// The features answer in three ways: a view with an entry, a view without one, and no view at all.
// Only the first adds to the list, and asking for the announcement again does not add it twice.
TEST_F(PopupTest, AddingOperationsTakeSingleViewsAndSkipMissingOnes) {
  engine::GameObject* bare = engine::GameObject::Create("NoEntry");
  PopUp* announcementEntry = Entry(K::StreetAnnouncementPopup);
  announcement->view = announcementEntry->gameObject();
  challenge->view = bare;
  noAds->view = nullptr;
  manager->AddAnnouncementPopupToList();
  manager->AddDailyChallengePopupToList();
  manager->AddNoAdsPopupToList();
  manager->AddAnnouncementPopupToList();
  ASSERT_EQ(manager->popUpList.size(), 1u);
  EXPECT_EQ(manager->popUpList[0].get(), announcementEntry);

  // With the service itself removed, the adding operations must find nobody to ask and leave the
  // list as it was.
  Remove<contracts::VoredEvent>();
  manager->AddVoredEventPopupToList();
  Remove<contracts::Offers>();
  manager->AddStarterPackOfferPopupsToList();
  EXPECT_EQ(manager->popUpList.size(), 1u);
}

// The entry is there and its flag is raised, so the missing record is the only reason left for
// keeping it out.
TEST_F(PopupTest, MissingDetailsKeepEveryKindOutOfTheQueue) {
  engine::LogCapture log;
  manager->detailsHandler = std::make_shared<PopupDetailsHandler>(PopupDetailsHandler::Parse("{not json"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "do not read as JSON"));
  Entry(K::ZuzePopupIntro);
  PopUpManager::set_IsZuzePopupEnableForUser(true);
  InitAndSettle();
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(journal.calls.empty());
}

// --- Views made when first needed ---------------------------------------------------------------

TEST_F(PopupTest, AHeldViewIsMadeOnceWithItsEntryWhenItsKindIsDueOrItsFeatureAsks) {
  int made = 0;
  for (const char* prefab : {"HeldStart", "HeldEntry", "HeldReward"})
    engine::RegisterPrefab(prefab, [&made, prefab] {
      // Counts how often a view is really built, which tells a view that was made from one that
      // was merely registered.
      ++made;
      return engine::GameObject::Create(prefab);
    });
  // The holder gets pairs of kind and prefab name and builds nothing yet. A view is made when its
  // kind's flag is raised at a gathering, or when a feature calls Make.
  PopUpWhenDue::Place("Held", {{K::LeaderboardStartPopup, "HeldStart"},
                               {K::LeaderboardEntryPopup, "HeldEntry"},
                               {K::LeaderboardRewardPopup, "HeldReward"}});
  for (K k : {K::LeaderboardStartPopup, K::LeaderboardEntryPopup, K::LeaderboardRewardPopup})
    Details(k, L::ButtonClick, 1, false);
  // The true includes inactive objects; the views are made hidden and would otherwise not be
  // found.
  auto entries = [] { return engine::FindObjectsOfType<PopUp>(true); };

  // No kind due: the scene's set-up and its gathering make nothing.
  InitAndSettle();
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(entries().empty());

  // A saved flag raised before the scene starts: the set-up makes that view.
  PopUpManager::set_IsLeaderboardRewardForUser(true);
  tutorial->playing = true;  // keeps the turns from taking the entries
  // Only the reward's flag is raised, so only that view is made although the holder waits for
  // three.
  Init();
  ASSERT_EQ(entries().size(), 1u);
  PopUp* reward = entries()[0];
  EXPECT_EQ(reward->popUpName, K::LeaderboardRewardPopup);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_EQ(manager->popUpList.size(), 1u);

  // A flag raised later: the next gathering makes and queues it.
  PopUpManager::set_IsLeaderboardStartForUser(true);
  // The reward view joined at the set-up and both records have priority 1, so the start view lands
  // behind it. Two views exist by now, and the entry view still waits.
  manager->GetDetailsFromObject();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(Queue(), (std::vector<K>{K::LeaderboardRewardPopup, K::LeaderboardStartPopup}));

  // The feature asks for a view not due yet: made hidden, with its entry
  // listed; asked again, or due later, it is not made twice.
  engine::GameObject* asked = PopUpWhenDue::Make(K::LeaderboardEntryPopup);
  ASSERT_NE(asked, nullptr);
  EXPECT_FALSE(asked->activeSelf());
  ASSERT_NE(asked->GetComponent<PopUp>(), nullptr);
  EXPECT_EQ(asked->GetComponent<PopUp>()->popUpName, K::LeaderboardEntryPopup);
  EXPECT_EQ(manager->popUpList.size(), 3u);
  // Null here means that nothing was left to make: this view was made by the call above and the
  // next one by the gathering.
  EXPECT_EQ(PopUpWhenDue::Make(K::LeaderboardEntryPopup), nullptr);
  EXPECT_EQ(PopUpWhenDue::Make(K::LeaderboardStartPopup), nullptr);
  PopUpManager::set_IsLeaderboardEntryEnabledForUser(true);
  // The kind is due now, but its view exists already, so the count of built views stays at three.
  manager->GetDetailsFromObject();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(entries().size(), 3u);
  // A kind no holder waits for.
  EXPECT_EQ(PopUpWhenDue::Make(K::ZuzePopupIntro), nullptr);
}

// The holder is placed by the scene's builder and so belongs to that scene. Leaving for City7
// takes it away, and no view can be made from it there.
TEST_F(PopupTest, AHeldViewGoesWithItsScene) {
  engine::RegisterPrefab("HeldBoard", [] { return engine::GameObject::Create("HeldBoard"); });
  engine::SceneManager::RegisterScene("MainMenu", [] {
    PopUpWhenDue::Place("Held", {{K::LeaderboardStartPopup, "HeldBoard"}});
  });
  engine::SceneManager::RegisterScene("City7", [] {});
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  engine::SceneManager::LoadScene("City7");
  Step();
  EXPECT_EQ(PopUpWhenDue::Make(K::LeaderboardStartPopup), nullptr);
  // Built again with the scene, the holder waits again.
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  engine::GameObject* board = PopUpWhenDue::Make(K::LeaderboardStartPopup);
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->scene(), nullptr);
  // The view is made in the scene of its holder, so it also goes when that scene is left.
  EXPECT_EQ(board->scene()->name(), "MainMenu");
}

}  // namespace
}  // namespace popups_test

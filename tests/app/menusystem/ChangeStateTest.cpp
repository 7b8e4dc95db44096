/*
 * Checks how the menu host switches screens: changeState looks up an id in the host's list, runs
 * the exit of the current screen and the enter of the new one, and then reports through
 * OnStateChanged. Recording screens write "exit N", "enter N" and "back N" into one journal, N
 * being the number of the screen's id, so comparing the whole journal checks both the calls and
 * their order. The previous screen is kept in static state, while the way back is stored in the
 * opened screen itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "MenuSystemTestSupport.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/PopUps.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Log.h"

using menusystem_test::Journal;
using menusystem_test::MenuSystemTest;
using menusystem_test::RecordingScreen;
using S = StateID;

namespace {

struct Transition {
  const char* name;
  S from;  // NullStateID: no switch before this one
  S to;
  bool fromback;
  Journal expected;
  // The previous id is reset to NullStateID before the measured switch, so a null here means that
  // the switch did not write it.
  S previousAfter;
  // Stays null for a switch without fromback. With fromback it names the left screen, even the
  // main menu, which never becomes the previous id.
  S targetBackAfter;
};

}  // namespace

TEST_F(MenuSystemTest, ChangeStateRunsExitThenEnterAndKeepsPreviousAndBack) {
  const Transition table[] = {
      {"first switch exits nothing",
       S::NullStateID,
       S::MainMenuState,
       false,
       {"enter 1"},
       S::NullStateID,
       S::NullStateID},
      {"leaving the main menu keeps previous",
       S::MainMenuState,
       S::CitySelectionState,
       false,
       {"exit 1", "enter 2"},
       S::NullStateID,
       S::NullStateID},
      {"leaving another screen sets previous",
       S::CitySelectionState,
       S::LevelSelectionState,
       false,
       {"exit 2", "enter 3"},
       S::CitySelectionState,
       S::NullStateID},
      {"fromback records the left screen",
       S::CitySelectionState,
       S::StoreMenuState,
       true,
       {"exit 2", "enter 8"},
       S::CitySelectionState,
       S::CitySelectionState},
      {"fromback from the main menu",
       S::MainMenuState,
       S::StoreMenuState,
       true,
       {"exit 1", "enter 8"},
       S::NullStateID,
       S::MainMenuState},
      {"same screen exits and enters again",
       S::InGameState,
       S::InGameState,
       false,
       {"exit 4", "enter 4"},
       S::InGameState,
       S::NullStateID},
      {"unknown id changes nothing", S::CitySelectionState, S::CasinoState, false, {}, S::NullStateID, S::NullStateID},
  };
  for (const Transition& t : table) {
    SCOPED_TRACE(t.name);
    // gtest sets the fixture up once per test, not once per row. Rebuilding it by hand keeps the
    // current screen and the back ids of one row out of the next.
    TearDown();
    SetUp();
    Screens({S::MainMenuState, S::CitySelectionState, S::LevelSelectionState, S::InGameState, S::StoreMenuState});
    if (t.from != S::NullStateID) host->changeState(t.from, false);
    // Clears whatever the setup switch left, so the value checked below can only come from the
    // measured switch.
    MenuSystem::set_PreviousStateID(S::NullStateID);
    journal.clear();

    host->changeState(t.to, t.fromback);

    EXPECT_EQ(journal, t.expected);
    EXPECT_EQ(MenuSystem::PreviousStateID(), t.previousAfter);
    // An empty journal marks the row with the unknown id, where the host has to stay on the screen
    // it had.
    const S current = t.expected.empty() ? t.from : t.to;
    EXPECT_EQ(host->CurrentStateID(), current);
    // CasinoState is not among the screens made above, so that row has no target whose back id
    // could be checked.
    if (MenuState* target = Screen(t.to)) {
      EXPECT_EQ(target->backID, t.targetBackAfter);
    }
  }
}

TEST_F(MenuSystemTest, FirstMatchingEntryWinsAndPreviousLogsAWarning) {
  Screens({S::CitySelectionState, S::CitySelectionState, S::LevelSelectionState});
  host->changeState(S::CitySelectionState, false);
  // Two entries share this id. The search starts at the front, so the second is not reached while
  // the first is in the list.
  EXPECT_EQ(host->CurrentState(), host->states[0]);

  engine::LogCapture log;
  host->changeState(S::LevelSelectionState, false);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Setting previous state  : CitySelectionState"));
}

TEST_F(MenuSystemTest, BackReturnsToTheScreenOpenedFrom) {
  Screens({S::MainMenuState, S::CitySelectionState, S::StoreMenuState, S::UpgradeMenuState});
  for (S over : {S::StoreMenuState, S::UpgradeMenuState}) {
    auto* screen = Screen(over);
    // Leaving is the screen's own job: the host only passes the click on, and the screen switches
    // to the backID that the fromback switch stored in it.
    screen->onBack = [this, screen] { host->changeState(screen->backID, false); };
  }
  host->changeState(S::CitySelectionState, false);
  host->changeState(S::StoreMenuState, true);
  journal.clear();

  host->onBackClicked();
  // The store (8) gets the click first. Its handler then runs an ordinary switch to the city
  // screen (2).
  EXPECT_EQ(journal, (Journal{"back 8", "exit 8", "enter 2"}));
  EXPECT_EQ(host->CurrentStateID(), S::CitySelectionState);

  // From the main menu the upgrade screen returns to the main menu.
  host->changeState(S::MainMenuState, false);
  host->changeState(S::UpgradeMenuState, true);
  journal.clear();
  host->onBackClicked();
  EXPECT_EQ(journal, (Journal{"back 7", "exit 7", "enter 1"}));
}

namespace {
// A screen that keeps the base's empty back, as the main menu does.
class PlainScreen : public MenuState {
  TRV_COMPONENT(PlainScreen, "PlainScreen")
};
}  // namespace

TEST_F(MenuSystemTest, BackOnMainMenuOrWithoutScreenDoesNothing) {
  std::vector<S> changes;
  MenuSystem::OnStateChanged += [&changes](S id) { changes.push_back(id); };
  host->onBackClicked();  // no current screen yet

  auto* menu = hostObject->AddComponent<PlainScreen>();
  menu->stateID = S::MainMenuState;
  host->states.push_back(menu);
  host->changeState(S::MainMenuState, false);
  host->onBackClicked();
  // Only the explicit switch is reported. Neither the click without a screen nor the click on the
  // main menu adds an entry.
  EXPECT_EQ(changes, (std::vector<S>{S::MainMenuState}));
  EXPECT_EQ(host->CurrentStateID(), S::MainMenuState);
}

TEST_F(MenuSystemTest, BackWithoutBackTargetReportsTheUnchangedScreen) {
  // A screen entered without fromback has no back target: its back switch
  // finds no screen, exits and enters nothing and reports the current id.
  Screens({S::CitySelectionState, S::StoreMenuState});
  auto* store = Screen(S::StoreMenuState);
  store->onBack = [this, store] { host->changeState(store->backID, false); };
  host->changeState(S::StoreMenuState, false);
  std::vector<S> changes;
  MenuSystem::OnStateChanged += [&changes](S id) { changes.push_back(id); };
  journal.clear();

  host->onBackClicked();
  EXPECT_EQ(journal, (Journal{"back 8"}));
  // The store's id is reported although nothing was switched, so a listener cannot take a call as
  // proof that the screen changed.
  EXPECT_EQ(changes, (std::vector<S>{S::StoreMenuState}));
}

TEST_F(MenuSystemTest, OnStateChangedGetsTheNewIdAfterEnter) {
  Screens({S::MainMenuState, S::CitySelectionState, S::LevelSelectionState});
  std::vector<std::string> seen;
  MenuSystem::OnStateChanged += [&](S id) { seen.push_back("changed " + std::to_string(static_cast<int>(id))); };
  // The listener shares the journal so the order against OnEnter shows.
  MenuSystem::OnStateChanged += [&](S id) { journal.push_back("changed " + std::to_string(static_cast<int>(id))); };

  host->changeState(S::CitySelectionState, false);
  // Listeners run after enter, so they find the new screen already entered.
  EXPECT_EQ(journal, (Journal{"enter 2", "changed 2"}));

  // A screen that switches again from its OnEnter: the inner switch finishes
  // first, and the outer one then reports the id that is current by then.
  Screen(S::LevelSelectionState)->onEnter = [this] { host->changeState(S::MainMenuState, false); };
  journal.clear();
  host->changeState(S::LevelSelectionState, false);
  EXPECT_EQ(journal, (Journal{"exit 2", "enter 3", "exit 3", "enter 1", "changed 1", "changed 1"}));
  // The outer switch first stored the city screen here. The inner one then left the level screen
  // and overwrote it.
  EXPECT_EQ(MenuSystem::PreviousStateID(), S::LevelSelectionState);
}

TEST_F(MenuSystemTest, FailureInEnterStopsTheSwitchBeforeItIsReported) {
  Screens({S::CitySelectionState, S::InGameState});
  Screen(S::InGameState)->onEnter = [] { throw std::runtime_error("broken screen"); };
  int changes = 0;
  MenuSystem::OnStateChanged += [&changes](S) { ++changes; };

  // The exception passes through changeState to the caller. The host does not return to an earlier
  // screen, and listeners hear nothing.
  EXPECT_THROW(host->changeState(S::InGameState, false), std::runtime_error);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(host->CurrentStateID(), S::InGameState);  // set before OnEnter ran
}

TEST_F(MenuSystemTest, SwitchMarksCloudRecordsUnlessAResetIsRunning) {
  Screens({S::CitySelectionState, S::LevelSelectionState});
  Global::cityID = 3;
  host->changeState(S::CitySelectionState, false);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());  // nothing was exited

  host->changeState(S::LevelSelectionState, false);
  host->changeState(S::CitySelectionState, false);
  // Two screens have been left by now, yet the list holds -1 and the current cityID, 3, only once
  // each.
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 3}));

  Global::listOfKeysToBePushedtoCloud.clear();
  // While this is set, a switch still leaves one screen and enters the next but adds nothing to
  // the list.
  Global::skipSaveWhenReset = true;
  host->changeState(S::LevelSelectionState, false);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
}

TEST_F(MenuSystemTest, AnalyticsScreenNameOnlyForNamedScreens) {
  Screens({S::CitySelectionState, S::StoreMenuState});
  host->changeState(S::CitySelectionState, false);
  EXPECT_EQ(Global::invokedFromState, "CitySelectionScreen");
  host->changeState(S::StoreMenuState, false);
  // The store has no analytics name, so the last name stays and is not emptied.
  EXPECT_EQ(Global::invokedFromState, "CitySelectionScreen");
  host->changeState(S::LevelResultState, false);  // not in this scene: still named
  EXPECT_EQ(Global::invokedFromState, "GameOverScreen");
}

namespace {

// One object answers for four contracts, so their calls land in one journal and can be compared in
// order. The journal and host pointers are borrowed and used without a check, so both have to be
// set before the first switch.
struct RecordingLinks : contracts::Offers, contracts::StarCollectEvent, contracts::Ads, contracts::PopUps {
  Journal* journal = nullptr;
  // Stays true throughout the test, so when "ltd off" is absent the reason is the target screen
  // and not a popup that was already closed.
  bool ltdShown = true;
  MenuSystem* host = nullptr;
  bool IsLTDPopupShown() override { return ltdShown; }
  void DisableLTDPopup() override { journal->push_back("ltd off"); }
  void CheckStateForButtonDisplay() override {
    // Records the id that is current at the time of the call. "stars 8" standing before "enter 8"
    // shows that the host changes its current screen before it calls enter.
    journal->push_back("stars " + std::to_string(static_cast<int>(host->CurrentStateID())));
  }
  void RefreshCappedTVAdState() override { journal->push_back("ads"); }
  bool isAdShownOnResultScreen() override { return false; }
  int itemSelectedForExterior() override { return -1; }
  engine::GameObject* adEnabledButtton() override { return nullptr; }
  bool IsAdOrOfferWallInFlight() override { return false; }
  void UpdatePopupState() override { journal->push_back("popups"); }
  std::string PreviousStateName() override { return "Splash"; }
  std::string CurrentStateName() override { return "CitySelection"; }
};

}  // namespace

TEST_F(MenuSystemTest, FeatureLinksAreCalledInSwitchOrder) {
  Screens({S::CitySelectionState, S::LevelSelectionState, S::StoreMenuState});
  auto links = std::make_shared<RecordingLinks>();
  links->journal = &journal;
  links->host = host;
  Provide<contracts::Offers, contracts::StarCollectEvent, contracts::Ads, contracts::PopUps>(links);
  MenuSystem::OnStateChanged += [this](S) { journal.push_back("changed"); };

  host->changeState(S::CitySelectionState, false);
  journal.clear();
  engine::LogCapture log;
  host->changeState(S::StoreMenuState, false);
  // The order is the contract. The deal popup and the star display are handled between exit and
  // enter, the ads after enter, then the listeners, and the popup state last.
  EXPECT_EQ(journal, (Journal{"exit 2", "ltd off", "stars 8", "enter 8", "ads", "changed", "popups"}));
  EXPECT_TRUE(log.Contains(">>>>> PopUpManager.PreviousState  : Splash <<<<<"));
  EXPECT_TRUE(log.Contains(">>>>> PopUpManager.CurrentState  : CitySelection <<<<<"));

  // The deal popup is closed only on the way into the store.
  journal.clear();
  host->changeState(S::LevelSelectionState, false);
  EXPECT_EQ(journal, (Journal{"exit 8", "stars 3", "enter 3", "ads", "changed", "popups"}));
}

TEST_F(MenuSystemTest, LeavingAScreenHidesAShownStarterPack) {
  Screens({S::CitySelectionState, S::LevelSelectionState});
  auto* packParent = Object("StarterPackRoot");
  host->starterPack = Object("StarterPack", packParent);
  host->changeState(S::CitySelectionState, false);
  host->EnableStarterPack();
  // The pack's countdown is the only routine running, so a count of 0 after the switch can only
  // mean that it was stopped.
  EXPECT_EQ(engine().runningRoutineCount(), 1u);

  host->changeState(S::LevelSelectionState, false);
  EXPECT_FALSE(host->starterPack->activeSelf());
  // The pack's parent has to be hidden as well; switching off the pack object alone is not enough.
  EXPECT_FALSE(packParent->activeSelf());
  EXPECT_EQ(engine().runningRoutineCount(), 0u);  // the countdown stopped with it
}

TEST_F(MenuSystemTest, RewardPreviewTakesTheArabicColumnExceptTheCoinIcon) {
  Screens({S::CitySelectionState});
  // The names, the objects and the two arrays of x positions share one index. Entries 0 to 2 are
  // texts placed at nextRewardTextY, entries 3 and 4 are icons placed at nextRewardLineY.
  const char* names[] = {"text", "coinText", "gemText", "gem", "coin"};
  engine::GameObject* objects[5];
  for (int i = 0; i < 5; ++i) objects[i] = Object(names[i]);
  host->nextRewardTextPosition = objects[0];
  host->nextRewardCoinTextPosition = objects[1];
  host->nextRewardGemTextPosition = objects[2];
  host->nextRewardGemPosition = objects[3];
  host->nextRewardCoinPosition = objects[4];

  const float latin[] = {-11.4f, 51.0f, 81.7f, 69.0f, 32.2f};
  const float arabic[] = {45.7f, 13.0f, -14.4f, -6.2f, 32.2f};
  for (bool isArabic : {false, true}) {
    SCOPED_TRACE(isArabic ? "Arabic" : "English");
    Global::set_oldLanguageSelected(isArabic ? "Arabic" : "English");
    // Switching to the screen that is already shown runs the full switch, so the second pass lays
    // the preview out again for the other language.
    host->changeState(S::CitySelectionState, false);
    for (int i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ(objects[i]->transform()->localPosition().x, isArabic ? arabic[i] : latin[i]) << names[i];
      EXPECT_FLOAT_EQ(objects[i]->transform()->localPosition().y,
                      i < 3 ? MenuSystem::nextRewardTextY : MenuSystem::nextRewardLineY)
          << names[i];
    }
  }
}

TEST_F(MenuSystemTest, AddAndDeleteStates) {
  // Makes a screen on the host's object without listing it. Only AddState puts it into the host's
  // list.
  auto make = [this](S id) {
    auto* s = hostObject->AddComponent<RecordingScreen>();
    s->stateID = id;
    return s;
  };
  auto* city = make(S::CitySelectionState);
  host->AddState(nullptr);
  host->AddState(city);
  // The first screen added becomes the current one without a switch.
  EXPECT_EQ(host->CurrentState(), city);
  host->AddState(make(S::CitySelectionState));
  host->AddState(make(S::StoreMenuState));
  // Four calls leave two entries, because the null and the second screen with the city id are
  // ignored.
  ASSERT_EQ(host->states.size(), 2u);

  engine::LogCapture log;
  host->DeleteState(S::NullStateID);
  // Deleting NullStateID is ignored silently, while an id that is merely absent from the list is
  // logged as an error.
  EXPECT_EQ(log.messages().size(), 0u);
  host->DeleteState(S::CasinoState);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "FSM ERROR: Impossible to delete state CasinoState. It was not on the list of states"));
  // Only the list entry goes. The component stays on its object, so the host's pointer to the
  // current screen remains usable.
  host->DeleteState(S::CitySelectionState);
  EXPECT_EQ(host->states.size(), 1u);
  EXPECT_EQ(host->CurrentState(), city);  // the current screen stays
}

// A screen whose objects are made when it is first opened: they are made
// once, after the left screen's exit and before the screen's first enter,
// and never for a screen nobody opens.
TEST_F(MenuSystemTest, AScreenMadeWhenFirstOpenedIsMadeOnceJustBeforeItsFirstEnter) {
  Screens({S::InGameState, S::UpgradeMenuState, S::AchievementState});
  // InGameState gets no builder, so its switches show no build entry. AchievementState gets one
  // but is never opened, which shows that handing over a builder does not run it.
  for (S id : {S::UpgradeMenuState, S::AchievementState})
    Screen(id)->BuildWhenFirstOpened([this, id] {
      journal.push_back("build " + std::to_string(static_cast<int>(id)));
      EXPECT_TRUE(Screen(id)->built()) << "asked from the build, the screen counts as made";
    });
  host->changeState(S::InGameState, false);
  EXPECT_FALSE(Screen(S::UpgradeMenuState)->built());
  journal.clear();

  host->changeState(S::UpgradeMenuState, true);
  host->changeState(S::InGameState, false);
  host->changeState(S::UpgradeMenuState, true);
  // Screen 7 is entered twice but built before the first enter only, so leaving it for screen 4
  // did not discard what was made.
  EXPECT_EQ(journal, (Journal{"exit 4", "build 7", "enter 7", "exit 7", "enter 4", "exit 4", "enter 7"}));
  EXPECT_TRUE(Screen(S::UpgradeMenuState)->built());
  EXPECT_FALSE(Screen(S::AchievementState)->built()) << "never opened, never made";
}

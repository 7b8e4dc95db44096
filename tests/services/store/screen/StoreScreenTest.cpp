// The store screen's state on a small screen host: the level it opens over
// stops and runs again whichever way the store is left, the background it
// arranges by the screen it came from, the back key's return; and a store
// view's sections: what each fill shows, the pools that grow only as far as
// a fill needs, and the slot a bought pack's trail starts from.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Boosters.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/screen/StoreScreen.h"
#include "services/store/screen/StoreUIHandler.h"
#include "services/store/slots/PackSlots.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using store::catalogue::BundleData;
using store::catalogue::ComboBundleData;
using store::screen::StoreMenuState;
using store::screen::StoreUIHandler;

// A screen that records nothing: the screens the store opens over.
class PlainScreen : public MenuState {
  TRV_COMPONENT(PlainScreen, "Test.PlainScreen")
};

// Every reward id starting with "R" gives a reward: coins, and with "RB"
// coins and a festival booster too.
class Rewards : public contracts::Rewards {
 public:
  // The id prefix picks the answer, so a test can shape a pack by its reward id alone. "none"
  // gives an empty list, "R1" gives one reward of 100, and "RB1" gives two: that same 100 and a
  // NoBurn reward of 10.
  std::vector<contracts::RewardsData> GetRewardData(const std::string& rewardId) override {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test. An "RB" id passes it too, which is why the "RB" check has to come afterwards.
    if (rewardId.rfind("R", 0) != 0) return {};
    contracts::RewardsData r;
    r.rewardID = rewardId;
    r.rewardValue = 100;
    if (rewardId.rfind("RB", 0) != 0) return {r};
    contracts::RewardsData booster = r;
    booster.rewardType = contracts::RewardDataType::NoBurn;
    booster.rewardValue = 10;
    return {r, booster};
  }
};

// The state is a plain public field, so a test can start or stop the festival between two fills of
// the same view. It stays Locked until a test changes it.
class Festival : public contracts::Festival {
 public:
  contracts::FestivalEventState eventState() override { return state; }
  contracts::FestivalEventState state = contracts::FestivalEventState::Locked;
};

// Counts how often the starter pack is asked for its data. The handler is reported as present
// every time, so a count of zero means the store did not ask, not that there was nobody to ask.
class Offers : public contracts::Offers {
 public:
  bool HasStarterPackOfferHandler() override { return true; }
  void ProcessStarterPackData() override { ++starterAsked; }
  int starterAsked = 0;
};

// Hands out whatever popup the test has set, or null when it has set none. The pointer is not
// owned here, so a test that destroys its popup clears this field first.
class Boosters : public contracts::Boosters {
 public:
  engine::GameObject* BoostPopUp() override { return popup; }
  engine::GameObject* popup = nullptr;
};

// A lesson that is playing one step; ending the step ends the lesson.
class Tutorial : public contracts::Tutorial {
 public:
  bool onBoardingPlaying() override { return playing; }
  InGameBoardingIDs currentBoardingID() override { return step; }
  // Hiding a step other than the current one changes nothing. The lesson ends only when the store
  // hides exactly the step that is playing.
  void HideInGameOnBoarding(InGameBoardingIDs id) override {
    if (id == step) playing = false;
  }
  bool playing = false;
  InGameBoardingIDs step = InGameBoardingIDs::defaultID;
};

// Keeps the event names in the order they were sent and drops their data and the flag, so the
// tests check that an event was reported and not what it carried.
class Analytics : public contracts::Analytics {
 public:
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>&, bool) override {
    events.push_back(eventName);
  }
  std::vector<std::string> events;
};

class StoreScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each test gets a new in-memory preference store, put in before the statics are reset, so no
    // preference written by one test reaches the next.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    engine().SetService<contracts::Rewards>(rewards);
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::Offers>(offers);
    engine().SetService<contracts::Boosters>(boosters);
    engine().SetService<contracts::Tutorial>(tutorial);
    engine().SetService<contracts::Analytics>(analytics);
    // The time scale belongs to the whole engine and not to a scene. The tests here stop it, so it
    // is set to 1 on the way in and again on the way out.
    engine::Time::set_timeScale(1);
  }
  // The statics are cleared before the base class tears down. MainMenuState is reset here although
  // SetUp leaves it alone, because one of the tests builds a main menu of its own.
  void TearDown() override {
    engine::Time::set_timeScale(1);
    MainMenuState::ResetForTests();
    MenuSystem::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // A host with the screens the store is opened from and the store itself.
  void MakeHost() {
    // The scope lasts to the end of the function, so the host's list of screens and the store's
    // panel and play area are all assigned before it closes.
    engine::ConstructionScope scope;
    hostObject = engine::GameObject::Create("Host");
    host = hostObject->AddComponent<MenuSystem>();
    host->set_enabled(false);  // the host's own start-up is not under test
    for (StateID id :
         {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::InGameState, StateID::PauseMenuState,
          StateID::LevelResultState, StateID::UpgradeMenuState, StateID::ExteriorUpgradeState}) {
      // These screens differ in nothing but their id. The host and the Screen helper tell them
      // apart by stateID, so each id is added once.
      auto* s = hostObject->AddComponent<PlainScreen>();
      s->stateID = id;
      host->states.emplace_back(s);
    }
    // The store goes into the host's list last. The test of a scene without a store depends on
    // this, as it removes the store by popping the last entry.
    store = hostObject->AddComponent<StoreMenuState>();
    host->states.emplace_back(store);
    // The panel and the play area have no parent, so destroying the host object does not take them
    // along. The panel starts hidden, so finding it active later proves that the store showed it.
    panel = engine::GameObject::Create("StoreScreen");
    panel->SetActive(false);
    store->iapScreen = panel;
    gamePlay = engine::GameObject::Create("GamePlay");
    store->gamePlay = gamePlay;
  }
  // Makes the given screen current first, because the store takes the screen it was opened over as
  // the one to go back to. Needs MakeHost to have run.
  void Open(StateID from) {
    host->changeState(from, false);
    host->changeState(StateID::StoreMenuState, true);
  }
  // Returns the first screen with this id, or null when the host has none. Callers here use the
  // result without a check, so they pass ids that MakeHost adds.
  MenuState* Screen(StateID id) {
    for (const engine::Ref<MenuState>& s : host->states)
      if (s->stateID == id) return s.get();
    return nullptr;
  }

  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Festival> festival = std::make_shared<Festival>();
  std::shared_ptr<Offers> offers = std::make_shared<Offers>();
  std::shared_ptr<Boosters> boosters = std::make_shared<Boosters>();
  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  StoreMenuState* store = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* gamePlay = nullptr;
};

// The level's speed goes from 1 to 0 and back to 1 when the store itself stopped it. Where a
// booster offer or the pause screen had already stopped the level, it goes from 0 to 0 and must
// stay 0 after the store is left, or the level would run behind that popup or screen.
TEST_F(StoreScreenTest, ALevelStopsUnderTheStoreAndRunsAgainWhicheverWayTheStoreIsLeft) {
  struct Case {
    const char* what;
    StateID from;
    float speedBefore;
    bool boosterOffer;
    std::function<void()> open;
    std::function<void()> leave;
    StateID after;
    float speedAfter;
  };
  // The two ways in are tested separately: the plus goes through the store's own click function,
  // while a shortage switches the host's screen directly. The level has to stop on both. The
  // lambdas capture the fixture and not the host or the store, so they use the objects MakeHost
  // builds later for each case.
  auto plus = [] { store::screen::OnClickStoreState(); };
  auto switched = [this] { host->changeState(StateID::StoreMenuState, true); };
  auto close = [this] { store->OnStoreClose(); };
  auto back = [this] { store->OnBack(); };
  const std::vector<Case> cases = {
      {"the plus, then the close button", StateID::InGameState, 1, false, plus, close, StateID::InGameState, 1},
      {"a shortage's switch, then the back key", StateID::InGameState, 1, false, switched, back, StateID::InGameState,
       1},
      {"the level ends under the store", StateID::InGameState, 1, false, plus,
       [this] { host->changeState(StateID::LevelResultState, false); }, StateID::LevelResultState, 1},
      {"the booster offer keeps its own pause", StateID::InGameState, 0, true, switched, close, StateID::InGameState,
       0},
      {"the pause screen keeps the level stopped", StateID::PauseMenuState, 0, false, plus, close,
       StateID::PauseMenuState, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeHost();
    engine::GameObject* offer = engine::GameObject::Create("BoostPopUp");
    offer->SetActive(c.boosterOffer);
    boosters->popup = offer;
    host->changeState(c.from, false);
    // The speed is set after the change to the starting screen, so whatever that change does to
    // the clock cannot disturb the value the store finds when it opens.
    engine::Time::set_timeScale(c.speedBefore);
    c.open();
    ASSERT_EQ(host->currentStateID, StateID::StoreMenuState);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs behind the store";
    EXPECT_TRUE(store->enabled());
    EXPECT_TRUE(panel->activeSelf());
    c.leave();
    EXPECT_EQ(host->currentStateID, c.after);
    EXPECT_EQ(engine::Time::timeScale(), c.speedAfter);
    EXPECT_FALSE(store->enabled());
    EXPECT_FALSE(panel->activeSelf()) << "the panel stays over the screen the store went back to";
    // The service still points at the offer, so the pointer is cleared before the object is
    // destroyed a few lines further on.
    boosters->popup = nullptr;
    engine::DestroyImmediate(hostObject);
    engine::DestroyImmediate(offer);
  }
}

// A scene without a screen host shows the store as a dialog: the close
// button and the back key hand it back to that host, unless one of the
// host's popups over the store takes the key first.
TEST_F(StoreScreenTest, AStoreShownAsADialogGoesBackToItsHostByTheCloseAndTheBackKey) {
  struct Case {
    const char* what;
    bool popupOver;
    std::function<void(StoreMenuState&)> leave;
    int closes;
    int popupsClosed;
  };
  const std::vector<Case> cases = {
      {"the close button", false, [](StoreMenuState& s) { s.OnStoreClose(); }, 1, 0},
      {"the back key", false, [](StoreMenuState& s) { s.OnBack(); }, 1, 0},
      {"the back key under the host's popup", true, [](StoreMenuState& s) { s.OnBack(); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* sceneObject = engine::GameObject::Create("DialogHost");
    auto* dialog = sceneObject->AddComponent<StoreMenuState>();
    engine::GameObject* shown = engine::GameObject::Create("StoreScreen");
    dialog->iapScreen = shown;
    int closes = 0, popupsClosed = 0;
    bool popupOver = c.popupOver;
    // Plays the host's part in closing the dialog. The store only asks to be closed; it is the
    // OnExit call made here that disables it and hides its panel, which the checks below rely on.
    dialog->closeDialog = [&] {
      ++closes;
      dialog->OnExit();
    };
    // Returning true tells the store that the key has been used. With a popup over the store, one
    // press gives popupsClosed 1 and closes 0, and the store stays. With no popup it returns false
    // and the store goes on to ask for its own closing.
    dialog->dialogBackFirst = [&] {
      if (!popupOver) return false;
      popupOver = false;
      ++popupsClosed;
      return true;
    };
    // No screen host exists in this scene to enter the store, so the test enters it directly.
    dialog->OnEnter();
    ASSERT_TRUE(dialog->enabled());
    c.leave(*dialog);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(popupsClosed, c.popupsClosed);
    EXPECT_EQ(dialog->enabled(), c.closes == 0) << "the store stays exactly while nothing closed it";
    EXPECT_EQ(shown->activeSelf(), c.closes == 0);
    engine::DestroyImmediate(sceneObject);
    engine::DestroyImmediate(shown);
  }
}

// The store is never closed here; its host object is simply destroyed while the level is stopped.
// The time scale outlives the scene, so unless the store restores it on the way out, the next
// scene would start frozen at 0.
TEST_F(StoreScreenTest, AStreetSceneThatGoesWhileTheStoreStoppedItsLevelLeavesTheGameRunning) {
  MakeHost();
  host->changeState(StateID::InGameState, false);
  store::screen::OnClickStoreState();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::DestroyImmediate(hostObject);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The store component still exists, but the host no longer lists it, so the switch finds no store
// to show. The level must not be stopped in that case, since no closing store would ever start it
// again.
TEST_F(StoreScreenTest, ASceneWithoutTheStoreLeavesItsLevelRunningOnThePlus) {
  MakeHost();
  host->changeState(StateID::InGameState, false);
  host->states.pop_back();  // the store
  store::screen::OnClickStoreState();
  EXPECT_EQ(host->currentStateID, StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Opening and reporting are separate columns because they do not go together in every row. On the
// result screen another lesson step keeps the store shut, yet the event is still expected; on the
// map and in a level the same step suppresses both.
TEST_F(StoreScreenTest, ALessonKeepsTheStoreShutExceptTheWebShopStepWhichTheTapEnds) {
  struct Case {
    const char* what;
    bool playing;
    InGameBoardingIDs step;
    StateID from;
    bool opens;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"no lesson", false, InGameBoardingIDs::defaultID, StateID::CitySelectionState, true, true},
      {"the web shop's HUD step", true, InGameBoardingIDs::xsollaTapOnHud, StateID::CitySelectionState, true, true},
      {"another step on the map", true, InGameBoardingIDs::levelUpMsg1, StateID::CitySelectionState, false, false},
      {"another step in a level", true, InGameBoardingIDs::levelUpMsg1, StateID::InGameState, false, false},
      {"another step on the result", true, InGameBoardingIDs::levelUpMsg1, StateID::LevelResultState, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeHost();
    host->changeState(c.from, false);
    tutorial->playing = c.playing;
    tutorial->step = c.step;
    // The analytics double lives through all the cases, so it is emptied just before the tap. Each
    // case then compares against the events of its own tap alone.
    analytics->events.clear();
    store::screen::OnClickStoreState();
    EXPECT_EQ(host->currentStateID == StateID::StoreMenuState, c.opens);
    EXPECT_EQ(analytics->events,
              c.reported ? std::vector<std::string>{"iap_store_screen_shown"} : std::vector<std::string>{});
    // A store that stays shut leaves the level running.
    if (!c.opens) {
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(store->isHudTapped, c.opens);
    engine::DestroyImmediate(hostObject);
  }
}

// Screens of a level show the play area and the other listed ones hide it. City selection depends
// on the street: on street 6 a shown area is hidden, while on street 7 it is left alone. Street 7
// therefore has two rows, one starting shown and one hidden, as a single row could not tell "left
// alone" from "set to that value".
TEST_F(StoreScreenTest, ThePlayAreaBehindTheStoreFollowsTheScreenItCameFrom) {
  struct Case {
    StateID from;
    int city;
    bool shownBefore;
    bool shownAfter;
  };
  const std::vector<Case> cases = {
      {StateID::InGameState, 1, false, true},
      {StateID::PauseMenuState, 1, false, true},
      {StateID::LevelResultState, 1, false, true},
      {StateID::LevelSelectionState, 1, true, false},
      {StateID::ExteriorUpgradeState, 1, true, false},
      {StateID::CitySelectionState, 6, true, false},
      // A later street's map keeps its play area as it is.
      {StateID::CitySelectionState, 7, true, true},
      {StateID::CitySelectionState, 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StateIDName(c.from) + " on street " + std::to_string(c.city));
    MakeHost();
    Global::cityID = c.city;
    host->changeState(c.from, false);
    // Set after the starting screen is entered, so that the store's opening is the only step left
    // that can change it.
    gamePlay->SetActive(c.shownBefore);
    host->changeState(StateID::StoreMenuState, true);
    EXPECT_EQ(store->backID, c.from);
    EXPECT_EQ(gamePlay->activeSelf(), c.shownAfter);
    store->OnStoreClose();
    engine::DestroyImmediate(hostObject);
    // The play area is not a child of the host, so it has to be destroyed separately before the
    // next case makes another.
    engine::DestroyImmediate(gamePlay);
  }
  // Any other screen is named for the analytics of what follows.
  MakeHost();
  Open(StateID::UpgradeMenuState);
  EXPECT_EQ(Global::invokedFromState, "UpgradeMenuState");
}

TEST_F(StoreScreenTest, TheBackKeyReturnsToTheScreenItCameFromAndOnlyTheUpgradeScreenRemembersTheStore) {
  for (StateID from : {StateID::UpgradeMenuState, StateID::CitySelectionState, StateID::LevelSelectionState}) {
    SCOPED_TRACE(StateIDName(from));
    MakeHost();
    Open(from);
    // Clears the link before the back key is pressed, so the check below sees what OnBack wrote
    // and not something left from opening. For the upgrade screen the link becomes the store; for
    // the other two it must stay NullStateID.
    Screen(from)->backID = StateID::NullStateID;
    store->OnBack();
    EXPECT_EQ(host->currentStateID, from);
    EXPECT_EQ(Global::dismissType, "device_back");
    EXPECT_EQ(Screen(from)->backID, from == StateID::UpgradeMenuState ? StateID::StoreMenuState : StateID::NullStateID);
    engine::DestroyImmediate(hostObject);
  }
  // While the host is busy the key does nothing.
  MakeHost();
  Open(StateID::CitySelectionState);
  // The flag is static and belongs to no particular host, so the test puts it back itself once the
  // check is done.
  MenuSystem::isBackDisabled = true;
  store->OnBack();
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  MenuSystem::isBackDisabled = false;
}

TEST_F(StoreScreenTest, TheBackKeyClosesAShownMenuPopupAloneAndKeepsTheStoreOpen) {
  MakeHost();
  engine::GameObject* menuObject = engine::GameObject::Create("MainMenu");
  // The menu object is inactive while the component is added and its two popups are assigned. It
  // is switched on only when both are in place, so the menu never becomes active without them.
  menuObject->SetActive(false);
  auto* menu = menuObject->AddComponent<MainMenuState>();
  engine::GameObject* notification = engine::GameObject::Create("NotificationPopUp");
  engine::GameObject* text = engine::GameObject::Create("TextPopUp");
  menu->notificationPopUp = notification;
  menu->textPopUp = text;
  menuObject->SetActive(true);
  Open(StateID::CitySelectionState);
  // Both shown: the notification goes first, then the text popup, then the store.
  notification->SetActive(true);
  text->SetActive(true);
  // Each press of the back key may close one layer and no more. The first takes the notification,
  // the second the text popup, and only the third leaves the store.
  store->OnBack();
  EXPECT_FALSE(notification->activeSelf());
  EXPECT_TRUE(text->activeSelf());
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  store->OnBack();
  EXPECT_FALSE(text->activeSelf());
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  store->OnBack();
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
}

TEST_F(StoreScreenTest, WhileOpenOverAStoppedLevelThePauseClockTicksEachRealSecondAndTheDeviceKeyLeaves) {
  MakeHost();
  host->changeState(StateID::InGameState, false);
  store::screen::OnClickStoreState();
  ASSERT_EQ(host->currentStateID, StateID::StoreMenuState);
  // The counter is compared by its difference, so the test does not depend on the value it had
  // when the store opened.
  const int before = store->tick;
  // 150 frames of 1/60 s make 2.5 s, which holds two whole seconds. The spare half second keeps
  // rounding in the frame times from tipping the count to 1 or 3. The time scale is 0 here, so a
  // clock that followed it would not tick at all.
  Step(150, 1.0f / 60.0f);  // 2.5 s of the real clock
  EXPECT_EQ(store->tick - before, 2);
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  // The fed key is read by the store during a frame, so one frame has to run before the screen can
  // change.
  Step(1);
  EXPECT_EQ(host->currentStateID, StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Closed, the store no longer counts.
  Step(150, 1.0f / 60.0f);
  EXPECT_EQ(store->tick - before, 2);
}

TEST_F(StoreScreenTest, ClosingNamesNoOfferAndTheStoreIsOpenExactlyWhileItIsTheCurrentScreen) {
  MakeHost();
  EXPECT_FALSE(store->enabled()) << "the store counts as open before it was";
  // Both values are filled beforehand so that the check after closing proves they were
  // overwritten. What closing leaves is the text "null", not an empty string.
  Global::offerID = "offer_7";
  Global::pitchResult = "shown";
  Open(StateID::CitySelectionState);
  EXPECT_TRUE(store->enabled());
  store->OnStoreClose();
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
  EXPECT_EQ(Global::offerID, "null");
  EXPECT_EQ(Global::pitchResult, "null");
  EXPECT_FALSE(store->enabled());
}

// A purchase the wallet could not pay opens the store headed by what is
// short; the store's next opening of its own is headed by its name again,
// where a shortage sent the player to a store that said nothing of why.
TEST_F(StoreScreenTest, AShortagesHeadingLastsUntilTheStoreCloses) {
  MakeHost();
  engine::GameObject* title = engine::GameObject::Create("Title");
  // The title sits under the store's panel, so it is shown and hidden with it.
  title->transform()->SetParent(panel->transform(), false);
  auto* label = title->AddComponent<engine::ui::Text>();
  auto* localize = title->AddComponent<UiLocalize>();
  localize->key = StoreMenuState::kHeadingKey;
  store->heading = localize;

  Open(StateID::ExteriorUpgradeState);
  store->HeadWith("notEnoughCoins");
  // Compared through the localisation lookup and not with a fixed text, so the test holds whatever
  // wording the key has.
  EXPECT_EQ(label->text(), Localization::Get("notEnoughCoins"));
  store->OnStoreClose();
  // Opened again without a HeadWith call, so the store's own name can only come back if the
  // closing or the new opening dropped the shortage's heading.
  Open(StateID::ExteriorUpgradeState);
  EXPECT_EQ(label->text(), Localization::Get("store"));
}

// --- A store view's sections ------------------------------------------------------------

BundleData Pack(const std::string& sku, const std::string& type, const std::string& reward = "R1") {
  // The pack type decides which section a pack goes to, and the reward id decides whether it is
  // worth showing. The default "R1" gives a single reward of 100; passing "none" makes a pack
  // without rewards.
  BundleData p;
  p.skuId = sku;
  p.packType = type;
  p.rewardId = reward;
  return p;
}
ComboBundleData Combo(const std::string& sku, const std::string& reward = "R1") {
  ComboBundleData p;
  p.skuId = sku;
  p.packType = "Combo";
  p.rewardId = reward;
  return p;
}

// Adds a store view with its four sections to the services of the screen tests. No screen host is
// made, so these tests fill the view directly.
class StoreViewTest : public StoreScreenTest {
 protected:
  void SetUp() override {
    StoreScreenTest::SetUp();
    engine::ConstructionScope scope;
    view = engine::GameObject::Create("View")->AddComponent<StoreUIHandler>();
    // Only the combo row gets a trailing element, which lets a test check that slots added later
    // are placed before it.
    Section(view->comboSlotHandler, "Combo", true);
    Section(view->coinSlotHandler, "Coins", false);
    Section(view->gemsSlotHandler, "Gems", false);
    Section(view->boostersSlotHandler, "Boosters", false);
    note = engine::GameObject::Create("Note", view->transform());
    view->RvfBoosterNoteText = note;
    extra = engine::GameObject::Create("Extra", view->transform());
    extra->SetActive(false);
    view->slotsToEnableAtEnd.emplace_back(extra);
  }
  // Builds one section for either kind of slot, taking the slot type from the handler's own
  // template field. The row serves as both container and section root, so hiding the section hides
  // its slots too. The template slot starts inactive, as it is there to be copied and not shown.
  template <typename Handler>
  void Section(Handler& handler, const std::string& name, bool trailing) {
    using Slot = std::remove_pointer_t<decltype(handler.slotObj.get())>;
    engine::GameObject* row = engine::GameObject::Create(name, view->transform());
    engine::GameObject* slot = engine::GameObject::Create(name + "Slot", row->transform());
    // The content must be the slot's first child, because the tests look it up as child 0 when
    // they check whether a slot has been revealed.
    engine::GameObject::Create("Content", slot->transform())->SetActive(false);
    slot->SetActive(false);
    handler.slotObj = slot->AddComponent<Slot>();
    handler.iapStoreContainer = row;
    handler.sectionRoot = row;
    if (trailing) engine::GameObject::Create("Trailing", row->transform());
  }
  // Lists the SKUs of the active slots in pool order, so a comparison with the expected list
  // checks the order as well as the choice. Inactive slots are left over from larger fills and are
  // skipped.
  template <typename Handler>
  static std::vector<std::string> Shown(const Handler& handler) {
    std::vector<std::string> skus;
    for (const auto& s : handler.slotObjPool)
      if (s->gameObject()->activeSelf()) skus.push_back(SkuOf(*s));
    return skus;
  }
  // Two overloads, because pack slots and combo slots are separate types. Both read the bundle
  // without a check, so they are meant for slots that a fill has already given one.
  static std::string SkuOf(const store::slots::IAPSlotData& s) { return s.bundleData()->GetSkuID(); }
  static std::string SkuOf(const store::slots::IAPComboSlotData& s) { return s.bundleData()->GetSkuID(); }

  StoreUIHandler* view = nullptr;
  engine::GameObject* note = nullptr;
  engine::GameObject* extra = nullptr;
};

using Skus = std::vector<std::string>;

// Takes the addresses of the slots so that two fills can be compared by identity: equal lists mean
// the same objects were reused in the same order. The addresses are compared and never followed.
template <typename Slot>
std::vector<const void*> Pointers(const std::vector<engine::Ref<Slot>>& pool) {
  std::vector<const void*> out;
  for (const auto& s : pool) out.push_back(s.get());
  return out;
}

TEST_F(StoreViewTest, EachFillShowsTheSectionsItsListsAndTheFestivalAllow) {
  // Two of the four coin packs must be dropped, one for having no rewards and one for having no
  // SKU, which leaves coin1 and coin2 in every case. The booster pack appears only while the
  // festival runs.
  const std::vector<BundleData> packs = {
      Pack("coin1", "CoinsPack"), Pack("gem1", "GemsPack"),   Pack("coin.noreward", "CoinsPack", "none"),
      Pack("", "CoinsPack"),      Pack("coin2", "CoinsPack"), Pack("boost1", "BoostersPack")};
  struct Case {
    const char* what;
    std::vector<ComboBundleData> combos;
    bool shortView;
    bool festival;
    Skus combo, coins, gems, boosters;
  };
  // A bad combo is treated more strictly than a bad pack: one combo without a SKU or rewards
  // empties the whole combo section, while such a pack only drops out itself. A combo that also
  // gives boosters is merely left out, so combo1 and combo2 remain around it.
  const std::vector<Case> cases = {
      {"the full view",
       {Combo("combo1"), Combo("combo2")},
       false,
       false,
       {"combo1", "combo2"},
       {"coin1", "coin2"},
       {"gem1"},
       {}},
      {"an empty combo list", {}, false, false, {}, {"coin1", "coin2"}, {"gem1"}, {}},
      {"a combo that gives boosters too is not on the coin-and-gem card",
       {Combo("combo1"), Combo("boostcombo", "RB1"), Combo("combo2")},
       false,
       false,
       {"combo1", "combo2"},
       {"coin1", "coin2"},
       {"gem1"},
       {}},
      {"a combo without its SKU empties the combo section",
       {Combo("combo1"), Combo("")},
       false,
       false,
       {},
       {"coin1", "coin2"},
       {"gem1"},
       {}},
      {"a combo without rewards empties it too",
       {Combo("combo1", "none")},
       true,
       false,
       {},
       {"coin1", "coin2"},
       {"gem1"},
       {}},
      {"the short view during the festival",
       {Combo("combo1")},
       true,
       true,
       {"combo1"},
       {"coin1", "coin2"},
       {"gem1"},
       {"boost1"}},
  };
  // The same view is filled for every case, so each fill must also undo the one before. The combo
  // section, for example, hides for the empty list and has to come back for the case after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    festival->state = c.festival ? contracts::FestivalEventState::Running : contracts::FestivalEventState::Locked;
    offers->starterAsked = 0;
    view->FillStore(packs, c.combos, c.shortView);
    EXPECT_EQ(Shown(view->comboSlotHandler), c.combo);
    EXPECT_EQ(Shown(view->coinSlotHandler), c.coins);
    EXPECT_EQ(Shown(view->gemsSlotHandler), c.gems);
    EXPECT_EQ(Shown(view->boostersSlotHandler), c.boosters);
    EXPECT_EQ(note->activeSelf(), c.festival) << "the booster note";
    // A section without a slot hides with its title.
    EXPECT_EQ(view->comboSlotHandler.sectionRoot->activeSelf(), !c.combo.empty());
    EXPECT_EQ(view->boostersSlotHandler.sectionRoot->activeSelf(), !c.boosters.empty());
    EXPECT_TRUE(view->coinSlotHandler.sectionRoot->activeSelf());
    EXPECT_TRUE(extra->activeSelf()) << "the extra slots";
    // The extra slots must end up as the view's last child, after every section.
    EXPECT_EQ(extra->transform()->GetSiblingIndex(), view->transform()->childCount() - 1);
    // Only the full view asks the starter pack for its offers.
    EXPECT_EQ(offers->starterAsked, c.shortView ? 0 : 1);
    for (const auto& s : view->coinSlotHandler.slotObjPool)
      if (s->gameObject()->activeSelf()) {
        EXPECT_FALSE(s->transform()->GetChild(0)->gameObject()->activeSelf()) << "a slot's content waits for its turn";
        EXPECT_EQ(s->iapPurchaseSource, "main_store");
      }
    // Thirty frames are enough for the delayed reveal to reach every slot, so the content found
    // hidden just above must be visible now.
    Step(30);
    for (const auto& s : view->coinSlotHandler.slotObjPool) {
      if (!s->gameObject()->activeSelf()) continue;
      EXPECT_TRUE(s->transform()->GetChild(0)->gameObject()->activeSelf()) << "a shown slot's content stays hidden";
    }
  }
}

// The store's packs appear one after another once it is filled: each slot's
// content waits, in the order the sections fill (combo, coins, gems, then the
// extra slots), a little after the one before, in real time, so a store
// opened over a paused level reveals them as well; a fill while the reveal
// runs starts it over, and every pack ends up shown.
TEST_F(StoreViewTest, TheFilledPacksAppearOneAfterAnotherAlsoWhileTheGameIsPaused) {
  // The extra slot gets a content child of its own here so that its turn in the reveal can be
  // seen.
  engine::GameObject* extraContent = engine::GameObject::Create("Content", extra->transform());
  const std::vector<BundleData> packs = {Pack("coin1", "CoinsPack"), Pack("coin2", "CoinsPack"),
                                         Pack("gem1", "GemsPack")};
  const std::vector<ComboBundleData> combos = {Combo("combo1")};
  auto content = [](const auto& pool, size_t i) { return pool[i]->transform()->GetChild(0)->gameObject(); };
  // Looks the slots up afresh on each call, in the order the reveal should follow. It indexes
  // straight into the pools, so it must not be called before the first fill has created the slots.
  auto order = [&] {
    return std::vector<engine::GameObject*>{
        content(view->comboSlotHandler.slotObjPool, 0), content(view->coinSlotHandler.slotObjPool, 0),
        content(view->coinSlotHandler.slotObjPool, 1), content(view->gemsSlotHandler.slotObjPool, 0), extraContent};
  };
  auto shown = [&] {
    int n = 0;
    for (engine::GameObject* go : order()) n += go->activeSelf() ? 1 : 0;
    return n;
  };
  engine::Time::set_timeScale(0);
  view->FillStore(packs, combos, false);
  EXPECT_EQ(shown(), 0) << "every pack waits for its turn";
  // Each frame of 1/60 s reveals at most the next one, always in fill order.
  int last = 0;
  // Runs until all five are shown, or gives up after 30 frames so a stuck reveal fails instead of
  // looping. In each frame the shown ones must be an unbroken run from the start: with 2 shown,
  // packs 0 and 1 are active and 2, 3 and 4 are not.
  for (int frame = 0; frame < 30 && last < 5; ++frame) {
    Step();
    const int now = shown();
    EXPECT_LE(now, last + 1) << "frame " << frame;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(order()[static_cast<size_t>(i)]->activeSelf(), i < now) << "pack " << i;
    last = now;
  }
  EXPECT_EQ(last, 5) << "the reveal did not run while the game was paused";

  // Filled again half-way through a reveal: the new reveal shows them all.
  view->FillStore(packs, combos, false);
  // At most one pack appears per frame, so after two frames no more than two of the five are
  // visible and the reveal is still under way when the next fill interrupts it.
  Step(2);
  view->FillStore(packs, combos, false);
  EXPECT_EQ(shown(), 0);
  Step(30);
  EXPECT_EQ(shown(), 5);
}

TEST_F(StoreViewTest, PoolsGrowOnlyToTheLargestFillAndOpeningsReuseTheSameSlots) {
  const std::vector<BundleData> three = {Pack("c1", "CoinsPack"), Pack("c2", "CoinsPack"), Pack("c3", "CoinsPack")};
  const std::vector<BundleData> one = {Pack("c9", "CoinsPack")};
  view->FillStore(three, {Combo("k1"), Combo("k2")}, false);
  const std::vector<const void*> first = Pointers(view->coinSlotHandler.slotObjPool);
  // This is a copy of the pool, taken after the first fill. It is used again at the end to check
  // the order of those same slots after several more fills.
  const auto combos = view->comboSlotHandler.slotObjPool;
  const std::vector<const void*> comboSlots = Pointers(combos);
  ASSERT_EQ(first.size(), 3u);
  view->FillStore(three, {Combo("k1"), Combo("k2")}, false);
  EXPECT_EQ(Pointers(view->coinSlotHandler.slotObjPool), first) << "a second opening made new slots";
  EXPECT_EQ(Pointers(view->comboSlotHandler.slotObjPool), comboSlots);
  // Going from three packs to one must not shrink the pool: all three slots stay, and only the
  // first is shown. The later fill with three packs can then use them again.
  view->FillStore(one, {}, false);
  EXPECT_EQ(Shown(view->coinSlotHandler), Skus{"c9"});
  EXPECT_EQ(Pointers(view->coinSlotHandler.slotObjPool), first);
  EXPECT_TRUE(view->coinSlotHandler.slotObjPool[0]->gameObject()->activeSelf()) << "not the first free slot";
  // The template is not one of the pool's slots, so it has to stay hidden however many packs are
  // shown.
  EXPECT_FALSE(view->coinSlotHandler.slotObj->gameObject()->activeSelf()) << "the template shows";
  // The combo slots keep list order ahead of the row's trailing element.
  view->FillStore(three, {Combo("k1"), Combo("k2")}, false);
  engine::Transform* row = view->comboSlotHandler.iapStoreContainer->transform();
  EXPECT_EQ(row->GetChild(row->childCount() - 1)->gameObject()->name(), "Trailing");
  EXPECT_LT(combos[0]->transform()->GetSiblingIndex(), combos[1]->transform()->GetSiblingIndex());
  // A disabled view hides every slot.
  view->gameObject()->SetActive(false);
  EXPECT_EQ(view->coinSlotHandler.ShownCount() + view->comboSlotHandler.ShownCount(), 0);
  EXPECT_FALSE(extra->activeSelf());
}

// The SKU "both" is sold as a combo and as a coin pack, so two shown slots match it and the combo
// slot must win. "gem1" has no combo and falls through to its slot in the gems section.
TEST_F(StoreViewTest, ABoughtPacksTrailStartsFromItsComboSlotBeforeItsPackSlot) {
  view->FillStore({Pack("both", "CoinsPack"), Pack("gem1", "GemsPack")}, {Combo("both")}, false);
  const engine::Behaviour* combo = view->comboSlotHandler.ShownSlotFor("both");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(view->TrailSlotFor("both"), combo);
  EXPECT_EQ(view->TrailSlotFor("gem1"), view->gemsSlotHandler.ShownSlotFor("gem1"));
  EXPECT_EQ(view->TrailSlotFor("unknown"), nullptr);
  EXPECT_EQ(view->TrailSlotFor(""), nullptr);
  // A pack no longer shown starts no trail.
  view->FillStore({Pack("gem2", "GemsPack")}, {}, false);
  // Slots are reused between fills, so the slot that held "gem1" may now hold "gem2". The lookup
  // has to go by what a shown slot currently holds, or a trail would start from another pack's
  // slot.
  EXPECT_EQ(view->TrailSlotFor("both"), nullptr);
  EXPECT_EQ(view->TrailSlotFor("gem1"), nullptr);
}

}  // namespace

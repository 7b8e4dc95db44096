// The first screen a scene opens, the curtain it starts behind, and the links
// the host serves to other layers.

#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "contracts/CityMapStatics.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/ScreenHost.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "state/wallet/GameManagerWallet.h"

using namespace menusystem_test;
using S = StateID;

namespace {

// A curtain as the scenes lay it out: a parent, the curtain with its animator
// (the three triggers, no states) and the fully closed picture.
struct Curtain {
  engine::GameObject* parent = nullptr;
  engine::GameObject* cloud = nullptr;
  engine::GameObject* closed = nullptr;
  engine::Animator* animator = nullptr;

  // The host is handed the cloud but not its parent, so it has to reach the parent through the
  // cloud's transform.
  static Curtain Build(MenuSystem* host) {
    Curtain c;
    c.parent = engine::GameObject::Create("CloudParent");
    c.cloud = engine::GameObject::Create("Cloud", c.parent->transform());
    c.closed = engine::GameObject::Create("ClosedCloud", c.cloud->transform());
    auto controller = std::make_shared<engine::AnimatorController>();
    // With no states there is no transition to use up a trigger, so one that was set can still be
    // read with GetBool frames later.
    for (const char* trigger : {"CloudClose", "CloudOpen", "CloudZoomOpen"})
      controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    c.animator = c.cloud->AddComponent<engine::Animator>();
    c.animator->set_runtimeAnimatorController(controller);
    host->cloudObject = c.cloud;
    host->closedCloudObject = c.closed;
    host->cloudAnimator = c.animator;
    return c;
  }
  // Switches off each object on its own, so ShownClosed() turns true only if the host has switched
  // on all three.
  void Hide() {
    parent->SetActive(false);
    cloud->SetActive(false);
    closed->SetActive(false);
  }
  bool ShownClosed() const { return parent->activeSelf() && cloud->activeSelf() && closed->activeSelf(); }
};

}  // namespace

// The load flags are tried in a fixed order and only the one that decides the screen is cleared.
// With the level map and city map flags both set, the level map opens and the city map flag stays
// set.
TEST_F(MenuSystemTest, FirstLoadFlagSetChoosesTheScreenAndTheLaterFlagsStay) {
  struct Case {
    const char* name;
    // Pointers to the static flags let a case name which ones to set, and let the check below find
    // them again by address.
    std::vector<bool*> set;
    S screen;
    std::vector<bool*> stillSet;
  };
  const Case cases[] = {
      {"both upgrade flags open the kitchen upgrade and keep the exterior flag",
       {&Global::loadInteriorUpgradeScreen, &Global::loadExteriorUpgradeScreen},
       S::UpgradeMenuState,
       {&Global::loadExteriorUpgradeScreen}},
      {"exterior upgrade", {&Global::loadExteriorUpgradeScreen}, S::ExteriorUpgradeState, {}},
      {"level map before city map",
       {&Global::loadLevelSelectionScreen, &Global::loadCitySelectionState},
       S::LevelSelectionState,
       {&Global::loadCitySelectionState}},
      {"city map", {&Global::loadCitySelectionState}, S::CitySelectionState, {}},
      {"city map from a level", {&Global::loadCitySelectionStateFromIngame}, S::CitySelectionState, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A host picks its first screen once, when it starts, so each case needs a new one.
    TearDown();
    SetUp();
    // The main menu comes first and no case expects it, so a host that merely took the first entry
    // would fail.
    Screens({S::MainMenuState, S::CitySelectionState, S::LevelSelectionState, S::UpgradeMenuState,
             S::ExteriorUpgradeState});
    Curtain curtain = Curtain::Build(host);
    curtain.Hide();
    for (bool* flag : c.set) *flag = true;
    // Imitates arriving from a paused scene; the host's start has to bring the scale back to 1.
    engine::Time::set_timeScale(0.0f);

    Step();
    EXPECT_EQ(host->CurrentStateID(), c.screen);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(curtain.ShownClosed());
    for (bool* flag :
         {&Global::loadInteriorUpgradeScreen, &Global::loadExteriorUpgradeScreen, &Global::loadLevelSelectionScreen,
          &Global::loadCitySelectionState, &Global::loadCitySelectionStateFromIngame}) {
      // A flag may remain set only if the case lists it in stillSet; the deciding flag and those
      // never set must read false.
      const bool expected = std::find(c.stillSet.begin(), c.stillSet.end(), flag) != c.stillSet.end();
      EXPECT_EQ(*flag, expected);
    }

    // The curtain opens half a second later.
    Step(1, 0.25f);
    // Only 0.25 s has passed since the start, short of the half second; the two steps after it
    // bring the total to 0.75 s.
    EXPECT_FALSE(curtain.animator->GetBool("CloudOpen"));
    Step(2, 0.25f);
    EXPECT_TRUE(curtain.animator->GetBool("CloudOpen"));
    EXPECT_FALSE(curtain.closed->activeSelf());
    // Asking for the open does not free the taps: they are still blocked at this point.
    EXPECT_TRUE(MenuSystem::isBackDisabled);
  }
}

// This flag shows the closed curtain and opens it again, but leaves the screens alone: no enter or
// exit is journaled and the current id stays NullStateID.
TEST_F(MenuSystemTest, ResetScreenFlagOpensTheCurtainWithoutEnteringAScreen) {
  Screens({S::MainMenuState, S::CitySelectionState});
  Curtain curtain = Curtain::Build(host);
  curtain.Hide();
  Global::loadLevelResetScreen = true;
  // Emptied just before the start, so that anything the host does to a screen would show up.
  journal.clear();

  Step();
  EXPECT_FALSE(Global::loadLevelResetScreen);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(host->CurrentStateID(), S::NullStateID);
  EXPECT_EQ(host->CurrentState(), Screen(S::MainMenuState));  // the first entry, not entered
  EXPECT_TRUE(curtain.ShownClosed());
  Step(3, 0.25f);
  EXPECT_TRUE(curtain.animator->GetBool("CloudOpen"));
}

TEST_F(MenuSystemTest, WithoutFlagsTheMainMenuOpensWithoutTheCurtain) {
  // The main menu is second on purpose: the host must look it up by its id instead of taking the
  // first entry.
  Screens({S::CitySelectionState, S::MainMenuState});
  Curtain curtain = Curtain::Build(host);
  curtain.Hide();
  // Switched off so that the check further down proves the host's start switches it on.
  engine::Input::set_multiTouchEnabled(false);

  Step();
  EXPECT_EQ(host->CurrentStateID(), S::MainMenuState);
  // The scene's first screen counts as current until the first switch, so it
  // is exited (its views hidden) though it was never entered.
  EXPECT_EQ(journal, (Journal{"exit 2", "enter 1"}));
  EXPECT_FALSE(curtain.cloud->activeSelf());
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
  // One second is well past the half-second delay, so an opening that was merely postponed would
  // be caught here.
  Step(4, 0.25f);
  EXPECT_FALSE(curtain.animator->GetBool("CloudOpen"));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// The demo preference outranks the stored progress: wallet, experience and onboarding marks are
// reset before the first level is selected and entered.
TEST_F(MenuSystemTest, DemoLevelStartsAFreshPlayerInTheFirstLevel) {
  Screens({S::LevelSelectionState, S::InGameState});
  Curtain curtain = Curtain::Build(host);
  curtain.Hide();
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  auto tutorial = Provide<contracts::Tutorial>(std::make_shared<FakeTutorial>());
  auto cityMap = Provide<contracts::CityMapStatics>(std::make_shared<FakeCityStatics>());
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  // These values all differ from the expected ones, so each check below proves a reset and not a
  // default.
  GameManagerWallet::set_TC(500);
  GameManagerWallet::set_TG(20);
  PlayerExperience::set_PX(40);
  PlayerExperience::set_PL(3);
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(true);
  Global::cityID = 5;
  Global::isGamePlayState = true;
  clock().Advance(10.0);
  Step();  // nothing started yet: the host starts in this frame

  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(PlayerExperience::PX(), 0);
  // The player level starts again at 1, while the other counters go to 0.
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_TRUE(curtain.ShownClosed());
  EXPECT_TRUE(cityMap->playButtonClicked);
  EXPECT_FALSE(Global::isPastaOnBoardingDone());
  EXPECT_FALSE(Global::isCoffeeOnBoardingDone());
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_TRUE(tutorial->playing);
  // The level is selected before the screen switch. The numbers after exit and enter are state
  // ids: 3 is the level map, first in the list and so current without having been entered, and 4
  // is the level.
  EXPECT_EQ(journal, (Journal{"level SelectLevel 0", "exit 3", "enter 4"}));
  EXPECT_EQ(host->CurrentStateID(), S::InGameState);
}

TEST_F(MenuSystemTest, ChefModesSelectTheirLevelAndClearTheTapGuard) {
  struct Case {
    const char* name;
    bool superChef;
    bool pelbin;
    const char* selected;
  };
  const Case cases[] = {
      {"super chef", true, false, "level SelectLevel 7"},
      {"chef event", false, true, "level SelectLevel 9"},
      {"super chef wins when both are set", true, true, "level SelectLevel 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    journal.clear();
    Screens({S::InGameState});
    auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
    levelMap->journal = &journal;
    // One fake serves both contracts, so the tap guard of either mode is the same field.
    auto popups = Provide<contracts::SuperChef, contracts::PelbinEvent>(std::make_shared<FakeLevelPopups>());
    // Different numbers for the two modes show which one made the selection: 7 is the super
    // chef's, 9 the chef event's.
    Global::set_superChefLevelNo(7);
    Global::set_PelbinEventLevelNo(9);
    Global::isSuperChefGameMode = c.superChef;
    Global::isPelbinEventGameMode = c.pelbin;
    Global::isGamePlayState = true;
    Step();
    EXPECT_FALSE(popups->tapped);
    // The only screen is both the one current by default and the one to open, so it is exited and
    // then entered under the same id, after the level has been selected.
    EXPECT_EQ(journal, (Journal{c.selected, "exit 4", "enter 4"}));
  }
}

TEST_F(MenuSystemTest, LevelSceneReachedThroughTheCurtainShowsTheRightTruck) {
  struct Case {
    bool participated;
    int city;
    bool seasonal;
  };
  // The festive truck needs both conditions: taking part and city 1. Taking part in city 2, or
  // city 1 without taking part, gives the plain one.
  const Case cases[] = {{true, 1, true}, {true, 2, false}, {false, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "participated " << c.participated << " city " << c.city);
    TearDown();
    SetUp();
    Screens({S::InGameState});
    auto seasonal = Provide<contracts::SeasonalEvent>(std::make_shared<FakeSeasonal>());
    seasonal->participated = c.participated;
    auto plain = engine::Sprites::Get("truck");
    auto festive = engine::Sprites::Get("seasonalTruck");
    auto* truck = Object("Truck")->AddComponent<engine::ui::Image>();
    Curtain curtain = Curtain::Build(host);
    curtain.Hide();
    host->loadingTruckImage = truck;
    host->truckImages = plain;
    host->SeasonaltruckImages = festive;
    Global::cityID = c.city;
    Global::isGamePlayState = true;
    // Closing the curtain sets this static flag, which outlives the scene that set it; setting it
    // here imitates a level scene reached that way.
    MenuSystem::isBackDisabled = true;
    Step();
    EXPECT_EQ(truck->sprite(), c.seasonal ? festive : plain);
    EXPECT_TRUE(curtain.ShownClosed());
    EXPECT_EQ(host->CurrentStateID(), S::InGameState);
  }
}

// One field carries two meanings in turn: the moment the load began, then the time it took. Here
// 0.75 s minus the stored 0.25 s gives 0.5 s.
TEST_F(MenuSystemTest, LevelStartTurnsTheStoredLoadStartIntoTheLoadTime) {
  Screens({S::InGameState});
  Global::isGamePlayState = true;
  Global::loadDelay = 0.25f;  // the level map stored when the load began
  Step(1, 0.75f);             // the host starts at 0.75 s of real time
  EXPECT_FLOAT_EQ(Global::loadDelay, 0.5f);
}

// Drives the host through the contract alone and checks each call on the real host, its curtain or
// its static fields, so a link wired to the wrong member shows up.
TEST_F(MenuSystemTest, HostServesTheScreenHostContractWhileRegistered) {
  Screens({S::CitySelectionState});
  Curtain curtain = Curtain::Build(host);
  host->changeState(S::CitySelectionState, false);

  auto* served = engine::FindCurrentService<contracts::ScreenHost>();
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(&contracts::Get<contracts::ScreenHost>(), served);

  // The contract hands out the state id as a plain int; 2 is the city map.
  EXPECT_EQ(served->currentStateID(), 2);
  served->set_switchingMaps(true);
  EXPECT_TRUE(host->switchingMaps);
  served->set_switchingMaps(false);
  EXPECT_FALSE(host->switchingMaps);
  served->CloudStateTransition(0);
  EXPECT_TRUE(curtain.animator->GetBool("CloudClose"));
  EXPECT_TRUE(served->isBackDisabled());
  // The preference is read at each call, so the answer changes as soon as it is written.
  EXPECT_FALSE(served->OpenDemoLevel());
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  EXPECT_TRUE(served->OpenDemoLevel());
  served->SetCloudTrigger("CloudZoomOpen");
  EXPECT_TRUE(curtain.animator->GetBool("CloudZoomOpen"));
  served->HideCloud();
  EXPECT_FALSE(curtain.cloud->activeSelf());
  // Hiding the cloud switches off its parent as well.
  EXPECT_FALSE(curtain.parent->activeSelf());
  const size_t routines = engine().runningRoutineCount();
  served->StartStateTransition();
  // Without a step in between, the transition is still waiting and is counted as one more running
  // routine.
  EXPECT_EQ(engine().runningRoutineCount(), routines + 1);
  served->set_gameTimer(12.5f);
  EXPECT_EQ(MenuSystem::gameTimer, 12.5f);
  MenuSystem::isOnlinePlayer = false;
  EXPECT_FALSE(served->isOnlinePlayer());
  EXPECT_TRUE(served->CheckInternetConnection());
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->hud = Object("LevelMapHUD");
  served->EnableMainMenuHud(false);
  // The HUD is hidden through its scale, so code that looks for it by its active flag would not
  // notice.
  EXPECT_EQ(levelMap->hud->transform()->localScale(), engine::Vector3(0, 0.01f, 0));

  // A second host does not take it over; the registered one removes it when it goes.
  engine::GameObject::Create("Second")->AddComponent<MenuSystem>();
  Step();
  EXPECT_EQ(engine::FindCurrentService<contracts::ScreenHost>(), served);
  engine::Destroy(hostObject);
  // Destroy takes effect only when a frame runs, so the step is needed before the registration is
  // gone.
  Step();
  EXPECT_EQ(engine::FindCurrentService<contracts::ScreenHost>(), nullptr);
  // The two lookups differ once the host is gone: FindCurrentService gives null, while Get still
  // returns an object whose defaults answer 0.
  EXPECT_EQ(contracts::Get<contracts::ScreenHost>().currentStateID(), 0) << "no host, no screen";
}

// The one rule: the host serves over a stand-in while it lives and hands the
// calls back to it when it goes; a service installed after the host serves
// over the host, and the host's going leaves it in place.
TEST_F(MenuSystemTest, TheHostServesOverAStandInAndUnderALaterService) {
  // Overriding this one method is enough to create the struct; the contract's other methods have
  // default bodies.
  struct Other : contracts::ScreenHost {
    void EnableMainMenuHud(bool) override {}
  };
  auto standIn = std::make_shared<Other>();
  engine().SetStandIn<contracts::ScreenHost>(standIn);
  RebuildHost(nullptr);
  // This local hides the fixture's member of the same name and has the contract's type.
  contracts::ScreenHost* host = engine::FindCurrentService<contracts::ScreenHost>();
  EXPECT_NE(host, standIn.get());
  EXPECT_NE(host, nullptr);
  // DestroyImmediate removes the host within the call, so the lookup right after it needs no step.
  engine::DestroyImmediate(hostObject);
  EXPECT_EQ(engine::FindCurrentService<contracts::ScreenHost>(), standIn.get());

  // The first host is gone, so the second half needs a new one, this time with a service installed
  // after it.
  RebuildHost(nullptr);
  auto later = std::make_shared<Other>();
  engine().SetService<contracts::ScreenHost>(later);
  engine::DestroyImmediate(hostObject);
  // On its way out the host may withdraw only its own registration; clearing whatever is current
  // would remove the later service.
  EXPECT_EQ(engine::FindCurrentService<contracts::ScreenHost>(), later.get());
}

// Entering the kitchen screen from each screen, its tabs, the back key and
// the back, next and store buttons, the first street's first-visit lesson
// (shown through the tutorial, skipped with a log line where the scene's
// tutorial has no step for it), and the one upgrade-screens service that
// asks each screen what it owns.

#include "KitchenScreenTestSupport.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "progression/upgrades/UpgradeScreensService.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "scenes/exterior/ExteriorUpgradeView.h"

namespace kitchentest {
namespace {

using contracts::AnalyticsEventName;
using Hub = Vessik::Core::SignalSystem::SignalManager;

// Drives the kitchen screen through the host's state changes and the screen's own click handlers,
// then checks the state reached, the tab, the wallet and which objects are shown. Popups and
// checks owned by other features are reached through services, which the tests replace with
// recorders registered before the screen is entered. A lesson is steered through the tutorial
// double: a step object lets it start, and its playing flag holds the buttons. Global and the
// wallet carry state from one visit to the next, so the order of settings before Enter decides
// what a visit does.
class NavigationTest : public KitchenScreenTest {};

// The later features whose popups the back key closes, each popup an object
// that is shown or not, and the checks entering the screen makes.
class LaterFeatures : public contracts::Social, public contracts::StarCollectEvent, public contracts::Offers {
 public:
  bool RateUsOnBack() override { return Close(rateUs); }
  // These getters hand out the objects themselves, so hiding the info, event and end screens is
  // left to the kitchen screen; the other popups are closed by this class on request.
  engine::GameObject* rewardScreen() override { return reward; }
  engine::GameObject* infoScreen() override { return info; }
  engine::GameObject* starCollectScreen() override { return event; }
  engine::GameObject* eventEndScreen() override { return eventEnd; }
  void ClaimMileStoneReward() override { Close(reward); }
  void CheckTriggerCondition() override { ++starTriggerChecks; }
  bool StarterPackOnBack() override { return Close(starterPack); }
  void CheckPersistentOfferTrigger(float delay) override { persistentChecks.push_back(delay); }
  void SavePlayerLostData() override { ++lostDataSaves; }
  bool IsThanksGivingPopUpShown() override { return engine::ShownInHierarchy(thanksgiving); }
  void DisableThanksGivingPopUp() override { Close(thanksgiving); }
  bool IsCyberMondayPopUpShown() override { return engine::ShownInHierarchy(cyberMonday); }
  void DisableCyberMondayPopUp() override { Close(cyberMonday); }

  // The result tells the caller whether this press closed something. A popup under a hidden parent
  // counts as not shown, so it is left untouched and the result is false.
  static bool Close(engine::GameObject* popup) {
    if (!engine::ShownInHierarchy(popup)) return false;
    popup->SetActive(false);
    return true;
  }
  engine::GameObject* rateUs = nullptr;
  engine::GameObject* reward = nullptr;
  engine::GameObject* info = nullptr;
  engine::GameObject* event = nullptr;
  engine::GameObject* eventEnd = nullptr;
  engine::GameObject* starterPack = nullptr;
  engine::GameObject* thanksgiving = nullptr;
  engine::GameObject* cyberMonday = nullptr;
  int starTriggerChecks = 0;
  int lostDataSaves = 0;
  // Keeps each delay asked for, so a test can check both the number of calls and their values.
  std::vector<float> persistentChecks;
};

TEST_F(NavigationTest, EachWayInIsNamedForAnalytics) {
  struct Case {
    // The screen learns where the player came from through backID, which is therefore set before
    // the state change. Only the way in from city selection raises the stat screen event.
    StateID from;
    const char* invokedFrom;
    int statScreenEvents;
  };
  const Case cases[] = {
      {StateID::LevelSelectionState, "LevelSelectionScreen", 0},
      {StateID::CitySelectionState, "LocationStatScreen", 1},
      {StateID::ExteriorUpgradeState, "ExteriorUpgradeScreen", 0},
      {StateID::StoreMenuState, "StoreScreen", 0},
      {StateID::LevelResultState, "KitchenUpgradeScreen", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invokedFrom);
    // Each case gets a fresh screen and fresh listeners, so the event count starts over. The calls
    // stay balanced: the framework's own SetUp is undone by the first TearDown here, and its final
    // TearDown undoes the last SetUp. The screen pointer is used only after the rebuild.
    TearDown();
    SetUp();
    Global::cityID = 0;
    screen->backID = c.from;
    host->changeState(StateID::UpgradeMenuState, false);
    EXPECT_EQ(Global::invokedFromState, c.invokedFrom);
    EXPECT_EQ(listeners->Event(AnalyticsEventName::location_stat_screen_shown), c.statScreenEvents);
    EXPECT_TRUE(Shown(screen->upgradeScreen));
    EXPECT_TRUE(screen->enabled());
    EXPECT_EQ(UpgradeMenuState::categoryID, 0) << "every way in starts on the equipment tab";
    EXPECT_TRUE(Shown(screen->upgradeCategory[0]));
    EXPECT_FALSE(Shown(screen->upgradeCategory[1]));
  }
}

TEST_F(NavigationTest, TheTabsSwitchUnlessALessonOrALevelUpHoldsThem) {
  Enter();
  screen->OnClickUpgradeType(1);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1);
  EXPECT_TRUE(Shown(screen->upgradeCategory[1]));
  // The chosen tab shows its enabled button and the tab that was left shows its disabled one.
  EXPECT_TRUE(Self(screen->enableButtons[1]));
  EXPECT_TRUE(Self(screen->disableButtons[0]));
  EXPECT_EQ(Global::newScreenTab.value_or(""), "IngredientsTab");
  // A click on the other tab is dropped while the lesson plays, so the category stays 1.
  tutorial->playing = true;
  screen->OnClickUpgradeType(0);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1);
  tutorial->playing = false;
  // A level-up owed holds them where the main menu's level-up screen can
  // show it and be collected.
  Global::set_isPlayerLevelUp(true);
  // The owed level-up holds the tabs only when a main menu with a level-up screen exists, so both
  // are created here. The next test shows the same flag holding nothing without them.
  auto* menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
  menu->playerLevelUpScreen = engine::GameObject::Create("PlayerLevelUpScreen");
  screen->OnClickUpgradeType(0);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1);
  Global::set_isPlayerLevelUp(false);
  // The same click works once the flag is cleared, which shows that the level-up was what held it.
  screen->OnClickUpgradeType(0);
  EXPECT_EQ(UpgradeMenuState::categoryID, 0);
}

// A street's own scene has no main menu and so no level-up screen: a
// level-up the lesson's purchase brought waits there for the level map,
// which shows it, and holds neither the tabs nor the way out.
TEST_F(NavigationTest, ALevelUpOwedInAStreetsSceneHoldsNoButton) {
  Enter();
  // A main menu left from elsewhere would hold the tabs and make the rest of the test meaningless,
  // so its absence is asserted first.
  ASSERT_EQ(MainMenuState::instance(), nullptr);
  Global::set_isPlayerLevelUp(true);
  screen->OnClickUpgradeType(1);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1);
  screen->OnClickNextButton();
  EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState);
  EXPECT_TRUE(Global::isPlayerLevelUp()) << "the level-up is still owed to the level map";
}

TEST_F(NavigationTest, TheEquipmentGridIsAsWideAsItsShownRows) {
  // The pasta street shows 7 of the 12 equipment rows; the grid's 13th
  // child, the auto-cooker's card, is hidden until its offer opens.
  Enter();
  auto* grid = engine::ui::RectTransform::Of(screen->appliancesGrid.get());
  // The shift checked below is worked out from the number of children, so the count is fixed
  // first. With 7 of 13 shown, the width is 7 * 210 = 1470 and the grid moves left by 6 * 105 =
  // 630, half a row's width for each hidden child.
  ASSERT_EQ(screen->appliancesGrid->transform()->childCount(), 13);
  EXPECT_FLOAT_EQ(grid->sizeDelta().x, 7 * 210.0f);
  EXPECT_FLOAT_EQ(screen->appliancesGrid->transform()->localPosition().x,
                  screen->appliancesGridPos.x - (13 - 7) * 105.0f);
}

TEST_F(NavigationTest, BackAndNextLeadToTheLevelMapAndCloseTheScreen) {
  // The three ways out must end alike, and each pass enters again because the previous one left
  // the screen.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    Enter();
    ASSERT_EQ(host->currentStateID, StateID::UpgradeMenuState);
    if (way == 0) screen->OnBack();
    if (way == 1) screen->OnClickBackButton();
    if (way == 2) screen->OnClickNextButton();
    EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState);
    EXPECT_FALSE(Shown(screen->upgradeScreen));
    EXPECT_FALSE(screen->enabled());
  }
  // While a lesson plays the back key only counts as a tap on it.
  Enter();
  tutorial->playing = true;
  screen->OnBack();
  EXPECT_TRUE(Global::isTapped);
  // Next and the back button are ignored during a lesson too, so the state remains the upgrade
  // menu.
  screen->OnClickNextButton();
  screen->OnClickBackButton();
  EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
  // A step that waits for its target (the buy button) is no tap, and the
  // screen is not left under it.
  Global::isTapped = false;
  // With this false, the same back press that counted as a tap above must leave isTapped clear.
  tutorial->endsOnAnyTap = false;
  screen->OnBack();
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
}

TEST_F(NavigationTest, TheBackKeyClosesTheOpenPopupsOneAtATimeThenLeavesForTheLevelMap) {
  auto later = std::make_shared<LaterFeatures>();
  // One object serves all three contracts, and the test keeps its own pointer to it to reach the
  // popups.
  engine().SetService<contracts::Social>(later);
  engine().SetService<contracts::StarCollectEvent>(later);
  engine().SetService<contracts::Offers>(later);
  auto popup = [](const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  };
  later->rateUs = popup("RateUs");
  later->reward = popup("StarReward");
  // Info and event share this parent. Closing the info must leave the parent shown so the event is
  // visible again; the next press then hides the parent and the event with it.
  engine::GameObject* starScreens = popup("StarCollectParent");
  later->info = popup("StarInfo", starScreens);
  later->event = popup("StarCollectScreen", starScreens);
  engine::GameObject* endParent = popup("StarEndParent");
  later->eventEnd = popup("StarEventEnd", endParent);
  later->starterPack = popup("StarterPack");
  later->thanksgiving = popup("Thanksgiving");
  later->cyberMonday = popup("CyberMonday");
  // The pasta street's auto-cooker offer is open, its information popup up.
  Global::set_isAutoCookerUnlockedForPasta(true);
  // The pasta flag is set before entering, so the offer is already open when its popup is raised
  // below.
  Enter();
  AutoCookerOffers* offers = hostObject->GetComponent<AutoCookerOffers>();
  engine::GameObject* cookerPopup = offers->rows[0].autoCookerUnlockInfoPopup.get();
  cookerPopup->SetActive(true);

  struct Press {
    const char* what;
    engine::GameObject* goes;
  };
  // The order is the order in which the back key must take them. All nine are open at the start,
  // and the tenth press, with nothing left, leaves for the level map.
  const Press presses[] = {
      {"the rate-us popup", later->rateUs},
      {"the star event's reward, claimed", later->reward},
      {"the star event's info, back to the event", later->info},
      {"the star event with its parent", starScreens},
      {"the star event's end with its parent", endParent},
      {"the starter pack", later->starterPack},
      {"the auto-cooker's information popup", cookerPopup},
      {"the Thanksgiving offer", later->thanksgiving},
      {"the Cyber Monday offer", later->cyberMonday},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.what);
    // Each popup must still be up when its turn comes. Had an earlier press closed two at once,
    // the second one would fail here.
    ASSERT_TRUE(Shown(press.goes));
    screen->OnBack();
    EXPECT_FALSE(Shown(press.goes));
    EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
  }
  // The parent itself has to be inactive, not merely hidden by something above it, or the event
  // could not be said to have gone with its parent.
  EXPECT_TRUE(Shown(starScreens) == false && engine::ShownSelf(starScreens) == false);
  screen->OnBack();
  EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState) << "nothing left open";
}

TEST_F(NavigationTest, EnteringAsksTheOffersAndTheStarEventUnlessALessonPlays) {
  auto later = std::make_shared<LaterFeatures>();
  engine().SetService<contracts::StarCollectEvent>(later);
  engine().SetService<contracts::Offers>(later);
  Enter();
  // A single entry proves one call, made with a delay of one second.
  EXPECT_EQ(later->persistentChecks, std::vector<float>{1.0f});
  EXPECT_EQ(later->starTriggerChecks, 1);
  screen->OnClickNextButton();
  // The lesson needs both a step object and the onboarding flag cleared. The counts checked after
  // this second visit are still 1, so a visit with a lesson asks neither the offers nor the star
  // event.
  tutorial->stepObject = engine::GameObject::Create("tapOnTheUpgradeBtn");
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Enter();
  EXPECT_TRUE(tutorial->playing);
  EXPECT_EQ(later->persistentChecks.size(), 1u);
  EXPECT_EQ(later->starTriggerChecks, 1);
}

TEST_F(NavigationTest, EnteringRestartsTheNetworkCheckAndKeepsThePlayersDataForSupport) {
  auto later = std::make_shared<LaterFeatures>();
  engine().SetService<contracts::Social>(later);
  std::vector<bool> networkPauses;
  // The handler writes into the local vector by reference, so the hub is reset below while the
  // vector still exists.
  auto onPause = [&networkPauses](const OnPauseNetworkCheckSignal& s) { networkPauses.push_back(s.isPaused); };
  Hub::Me().SubscribeSignal<OnPauseNetworkCheckSignal>(engine::Delegate<const OnPauseNetworkCheckSignal&>(onPause));
  for (const StateID from : {StateID::LevelSelectionState, StateID::StoreMenuState}) {
    screen->backID = from;
    // The second argument is true from the level map and false from the store, so both values are
    // tried and each must lead to one resume signal and one save.
    host->changeState(StateID::UpgradeMenuState, from == StateID::LevelSelectionState);
    screen->OnClickNextButton();
  }
  Vessik::Core::Singleton::Singleton<Hub>::ResetForTests();
  EXPECT_EQ(networkPauses, (std::vector<bool>{false, false})) << "every way in, the store's too";
  EXPECT_EQ(later->lostDataSaves, 2);
}

TEST_F(NavigationTest, TheFirstVisitLessonLeadsToTheCoffeeMachine) {
  engine::GameObject* step = engine::GameObject::Create("tapOnTheUpgradeBtn");
  // Without a step object the tutorial would have nothing to show and the lesson would be skipped.
  tutorial->stepObject = step;
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Wallet(1000, 0);
  Enter();
  ASSERT_EQ(tutorial->shownAfter.size(), 1u);
  EXPECT_EQ(tutorial->shownAfter[0].first, InGameBoardingIDs::tapOnTheUpgradeBtn);
  EXPECT_FLOAT_EQ(tutorial->shownAfter[0].second, 1.0f);
  EXPECT_TRUE(tutorial->playing);
  // The hint that led the player here is hidden first; the lesson's own step is hidden last, after
  // the purchase.
  EXPECT_EQ(tutorial->hidden.front(), InGameBoardingIDs::tapHereForUpgrade);
  // The lesson's panel: the coffee machine's first level, coins only.
  const TutorialForUpgrade& panel = screen->tutorialForUpgrade;
  EXPECT_EQ(panel.coinText->text(), "250");
  // The first level costs no gems, so the gem part is hidden and the coin part moves to the
  // middle, at x = 0.
  EXPECT_FALSE(engine::ShownSelf(panel.gemText->gameObject()->parentObject()));
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(panel.coinText->gameObject()->parentObject())->anchoredPosition().x,
                  0.0f);
  EXPECT_EQ(panel.xpText->text(), "+12");
  // Only the coffee machine can be bought while it plays.
  screen->OnApplianceBuyClick(1);
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  // Buying the coffee machine, row 2, takes 250 of the 1000 coins, ends the lesson and marks the
  // onboarding done, which is why the next visit starts none.
  screen->OnApplianceBuyClick(2);
  EXPECT_EQ(GameManagerWallet::TC(), 750);
  EXPECT_EQ(UpgradeManager::Appliance(0, 2)->upgradeLevel, 1);
  EXPECT_FALSE(tutorial->playing);
  EXPECT_EQ(tutorial->hidden.back(), InGameBoardingIDs::tapOnTheUpgradeBtn);
  EXPECT_TRUE(Global::isUpgradeScreenOnBoardingDone());
  // The next visit plays no lesson.
  screen->OnClickNextButton();
  Enter();
  EXPECT_EQ(tutorial->shownAfter.size(), 1u);
}

TEST_F(NavigationTest, ALessonWithoutItsStepIsSkippedWithALogLine) {
  // The capture has to exist before the screen is entered, because the warning is written on the
  // way in.
  engine::LogCapture log;
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Wallet(1000, 0);
  Enter();
  EXPECT_TRUE(tutorial->shownAfter.empty());
  EXPECT_FALSE(tutorial->playing) << "nothing holds the screen's buttons";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "tapOnTheUpgradeBtn"));
  screen->OnClickUpgradeType(1);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1);
  // Row 1, refused during a lesson, is sold here: 1000 - 250 leaves 750.
  screen->OnApplianceBuyClick(1);
  EXPECT_EQ(GameManagerWallet::TC(), 750) << "any row may be bought";
}

TEST_F(NavigationTest, TheLessonRunsOnTheFirstStreetOnly) {
  // The step object and the cleared flag are both in place, so the street alone explains why no
  // lesson starts.
  tutorial->stepObject = engine::GameObject::Create("tapOnTheUpgradeBtn");
  Global::set_isUpgradeScreenOnBoardingDone(false);
  FixtureStreet(3, 4);
  Enter(3);
  EXPECT_TRUE(tutorial->shownAfter.empty());
  EXPECT_FALSE(tutorial->playing);
}

TEST_F(NavigationTest, TheStoreButtonOpensTheStorePageThePurchaseNeeded) {
  // Records the calls, so the test can tell opening the store from choosing a page in it.
  struct StoreRecorder : contracts::Store {
    void OnClickStoreState() override { ++opened; }
    void OnClickChooseInApp(int page) override { pages.push_back(page); }
    int opened = 0;
    std::vector<int> pages;
  };
  auto storeRec = std::make_shared<StoreRecorder>();
  engine().SetService<contracts::Store>(storeRec);
  Wallet(1000, 0);
  UpgradeManager::Ingredient(0, 0)->upgradeLevel = 1;  // 400 coins and 2 gems
  Enter();
  // The 1000 coins cover the 400 asked, but the wallet holds none of the 2 gems, so the purchase
  // fails and the store button appears.
  screen->OnIngredientsBuyClick(0);
  ASSERT_TRUE(Self(screen->storeOkButton));
  screen->OnStoreClick();
  EXPECT_EQ(storeRec->opened, 1);
  ASSERT_EQ(storeRec->pages.size(), 1u);
  // Using the button also hides it, so it does not outlast the failed purchase it was shown for.
  EXPECT_FALSE(Self(screen->storeOkButton));
}

TEST_F(NavigationTest, TheUpgradeScreensServiceAsksEachScreenWhatItOwns) {
  hostObject->AddComponent<UpgradeScreensService>();
  ExteriorUpgradeState* exterior = exteriorscene::AddExteriorUpgradeScreen(hostObject);
  contracts::UpgradeScreens& screens = contracts::Get<contracts::UpgradeScreens>();
  ASSERT_TRUE(contracts::Served<contracts::UpgradeScreens>());
  // Both store buttons, whichever screen shows or none.
  EXPECT_EQ(screens.kitchenStoreOkButton(), screen->storeOkButton.get());
  EXPECT_EQ(screens.exteriorStoreOkButton(), exterior->storeOkButton.get());
  // The exterior screen is switched on and off again to show that its passing through does not
  // change which button the kitchen answers with.
  exterior->OnEnable();
  exterior->OnDisable();
  EXPECT_EQ(screens.kitchenStoreOkButton(), screen->storeOkButton.get());
  // The level map's refresh reaches the hidden kitchen screen.
  Global::cityID = 0;
  Wallet(1000, 0);
  // Street and wallet are set first because the marks count what the player can buy there: 3
  // kitchen items with 1000 coins.
  screens.RefreshUpgradeScreenMarks();
  EXPECT_EQ(UpgradeMenuState::availableKitchenItems, 3);
  // The delivery popup the kitchen screen's builder made takes the queue's
  // turn, and the result's check reaches the auto-cooker offers.
  EXPECT_TRUE(screens.OpenItemDeliveryPopup());
  // Two stars on each of the first 17 levels, 34 in all, are enough for the check to open the
  // pasta street's auto-cooker.
  for (int i = 0; i < 17; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  screens.CheckForAutoMachineUnlocked(0);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  // Gone with the host.
  engine::DestroyImmediate(hostObject);
  EXPECT_FALSE(contracts::Served<contracts::UpgradeScreens>());
}

}  // namespace
}  // namespace kitchentest

// The pasta street as the program plays it: the registration list and the
// scenes registered as Run does, the headless back ends installed, level 1
// chosen as the level map chooses it and "City1" loaded. Each test checks a
// call between two built parts of the game that reaches the part that answers
// it there, not only a recorder in that part's own tests.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "autoplay/LessonHint.h"
#include "autoplay/LevelRun.h"
#include "contracts/Appliances.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/GenericUi.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/PauseScreen.h"
#include "contracts/PopUps.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Sound.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/kitchens/PastaKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerService.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/level/boosters/BoostUIHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/session/SessionHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "ui/genericui/GenericUi.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace {

using engine::GameObject;

// The level runs in frames of 1/8 s, as the street's own scene tests do.
using programtest::kFrame;

class StreetWiringTest : public programtest::ProgramInProcessTest {
 protected:
  StreetWiringTest() : ProgramInProcessTest("street-wiring", "StreetWiringPassword#1") {}

  // Level 1 of the pasta street, opened as from the level map, until play
  // has started (the goal popup came and went).
  void StartLevel() {
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on City1";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  template <class T>
  static T* OnHost() {
    MenuSystem* host = MenuSystem::instance();
    return host ? host->gameObject()->GetComponent<T>() : nullptr;
  }
};

// What the level's callers look up once play runs, and who must answer: an
// installed service (not a stand-in), of the answering part's own type.
TEST_F(StreetWiringTest, EveryBuiltPartOfTheLevelAnswersItsLinks) {
  StartLevel();
  struct Row {
    const char* link;
    bool served;
  };
  auto served = [this]<class T>(const char* name) { return Row{name, engine_.FindService<T>() != nullptr}; };
  const std::vector<Row> rows = {
      // the kitchen and its stations
      served.operator()<contracts::StreetKitchen>("contracts::StreetKitchen"),
      served.operator()<contracts::PastaKitchen>("contracts::PastaKitchen"),
      served.operator()<contracts::Beverages>("contracts::Beverages"),
      // the session, the level screen, the result and the pause screen
      served.operator()<contracts::LevelSession>("contracts::LevelSession"),
      served.operator()<contracts::PauseScreen>("contracts::PauseScreen"),
      served.operator()<contracts::KitchenHelpers>("contracts::KitchenHelpers"),
      served.operator()<contracts::LevelScreen>("contracts::LevelScreen"),
      served.operator()<contracts::LevelHandOver>("contracts::LevelHandOver"),
      served.operator()<contracts::LevelResult>("contracts::LevelResult"),
      served.operator()<contracts::Customers>("contracts::Customers"),
      // the level-end offers
      served.operator()<contracts::ExtraTimeBooster>("contracts::ExtraTimeBooster"),
      served.operator()<contracts::Boosters>("contracts::Boosters"),
      // the upgrade catalogue, the popup queue, the session service, the sound manager
      served.operator()<contracts::UpgradeCatalogue>("contracts::UpgradeCatalogue"),
      served.operator()<contracts::UpgradeRefills>("contracts::UpgradeRefills"),
      served.operator()<contracts::PopUps>("contracts::PopUps"),
      served.operator()<contracts::Session>("contracts::Session"),
      served.operator()<contracts::Sound>("contracts::Sound"),
      served.operator()<contracts::ScreenHost>("contracts::ScreenHost"),
  };
  std::vector<std::string> missing;
  for (const Row& row : rows)
    if (!row.served) missing.push_back(row.link);
  EXPECT_TRUE(missing.empty()) << "nobody answers: " << ::testing::PrintToString(missing);

  // The street's kitchen is the live pasta kitchen, not a stand-in: its own
  // dust bin and its selection come back.
  KitchenManager* kitchen = KitchenManager::instance();
  ASSERT_NE(kitchen, nullptr);
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  ASSERT_NE(kitchen->dustbin.get(), nullptr);
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::KitchenManager), kitchen->dustbin.get());
  GameObject* pick = GameObject::Create("Pick");
  kitchen->itemSelected = pick;
  EXPECT_EQ(street.itemSelected(), pick);
  kitchen->itemSelected = nullptr;
  // The pans and the auto-cooker draw their sauces from the live kitchen's
  // own tables, not from a stand-in's empty answer.
  contracts::PastaKitchen& pasta = contracts::Get<contracts::PastaKitchen>();
  EXPECT_EQ(pasta.sauceArt(contracts::PastaSauceArt::WhitePan), &kitchen->whiteSaucePan);
  EXPECT_EQ(pasta.sauceArt(contracts::PastaSauceArt::RedBurnt), &kitchen->redSauceBurnt);

  // The customer handler orders from the street's order builder.
  ASSERT_NE(CustomerHandler::instance(), nullptr);
  EXPECT_NE(CustomerHandler::instance()->OrderBuilder(), nullptr) << "the street builds no orders";

  // The kitchens and the level's end reach a character's dessert through the
  // customers' own answer, and the street's characters are the customers'.
  EXPECT_NE(dynamic_cast<CustomerService*>(&contracts::Get<contracts::Customers>()), nullptr);
  ASSERT_FALSE(CustomerHandler::instance()->Customers.empty());
  engine::GameObject* character = CustomerHandler::instance()->Customers[0].get();
  ASSERT_NE(character, nullptr);
  EXPECT_NE(character->GetComponent<MoveCustomer>(), nullptr);
}

// The 00:10 notice: the session's clock reaches ten seconds left and the
// street's notice shows, then hides again three seconds later.
TEST_F(StreetWiringTest, TheTimeLeftNoticeShowsAtTenSecondsLeft) {
  StartLevel();
  auto* notice = engine::FindObjectOfType<TimeRemainingNotification>();
  ASSERT_NE(notice, nullptr) << "the street has no time-left notice";
  ASSERT_TRUE(notice->timeAlert);
  EXPECT_FALSE(notice->timeAlert->activeSelf());

  // Ten and a half seconds of level time left from now.
  LevelData::levelTimer = contracts::Get<contracts::Customers>().time() + 10.5f;
  Frames(2);
  EXPECT_TRUE(notice->timeAlert->activeSelf()) << "the notice did not show at 00:10";
  Frames(static_cast<int>(TimeRemainingNotification::kShownSeconds / kFrame) + 2);
  EXPECT_FALSE(notice->timeAlert->activeSelf());
}

// The popup queue's calls reach the generic popups through the program's
// wiring: its preloading builds them from the program's templates, and its
// reward turn puts the waiting reward on the reward popup.
TEST_F(StreetWiringTest, TheGenericPopupsArePreloadedAndTakeTheirRewardTurn) {
  // The start-up scenes' session registers the generic popups; this level is
  // entered without them, so it registers them as the session does.
  Corvane::Tarvello::Generi::Ui::GenericUiDependencies::Initialize();
  StartLevel();
  auto popups = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  ASSERT_NE(popups, nullptr);
  ASSERT_TRUE(contracts::Served<contracts::GenericUi>()) << "the popup queue cannot reach the generic popups";
  contracts::GenericUi& queue = contracts::Get<contracts::GenericUi>();
  queue.PreloadUiPopup();
  queue.PreloadRewardPopup();
  ASSERT_NE(popups->popup.get(), nullptr) << "no message popup in the street";
  ASSERT_NE(popups->rewardPopup.get(), nullptr) << "no reward popup in the street";
  EXPECT_FALSE(popups->rewardPopup->gameObject()->activeSelf());

  popups->ShowPopup("Saved", true, nullptr);
  EXPECT_TRUE(popups->popup->gameObject()->activeSelf());
  EXPECT_EQ(popups->popup->txtDescription->text(), "Saved");

  popups->SetRewardPopup("Ten coins", nullptr);
  queue.DisplayRewardPopup();
  EXPECT_EQ(popups->rewardPopup->txtDescription->text(), "Ten coins");
  EXPECT_EQ(popups->pendingRewardCount(), 0u);
}

// "Next" after a won level runs the kitchen's unlock of the items that come
// with the next level: the garlic bread with its level.
TEST_F(StreetWiringTest, NextAfterAWonLevelUnlocksTheKitchensNextItems) {
  StartLevel();
  const ProductUpgrade* garlicBread = UpgradeManager::Product(0, 1);
  ASSERT_NE(garlicBread, nullptr);
  ASSERT_GT(garlicBread->unlockLevel, 1);
  ASSERT_FALSE(Global::isAppetizerUnlocked());

  auto* result = OnHost<LevelResultState>();
  ASSERT_NE(result, nullptr);
  Global::levelNumber = garlicBread->unlockLevel - 1;
  result->isLevelFailed = false;
  result->ExitInGame();
  EXPECT_TRUE(Global::isAppetizerUnlocked());
}

// "Next" after a new player's won level opens the street's kitchen upgrades
// when the lesson's first upgrade is affordable, on the street's own host;
// the upgrade screens' service answers from the real screen. The lesson
// holds the screen (next does nothing) until the row it points at is
// bought; then the player is free to leave, even with the level-up the
// purchase brought still to be shown.
TEST_F(StreetWiringTest, NextAfterANewPlayersWonLevelOpensTheKitchenUpgrades) {
  StartLevel();
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Global::latestLevelUnlocked[0] = 2;
  GameManagerWallet::set_TC(1000);
  auto* result = OnHost<LevelResultState>();
  ASSERT_NE(result, nullptr);
  result->isLevelFailed = false;
  result->ExitInGame();
  Frames(12);
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(contracts::Served<contracts::UpgradeScreens>());
  EXPECT_EQ(contracts::Get<contracts::UpgradeScreens>().kitchenStoreOkButton(), screen->storeOkButton.get());
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  EXPECT_TRUE(tutorial.onBoardingPlaying());
  EXPECT_EQ(tutorial.currentBoardingID(), InGameBoardingIDs::tapOnTheUpgradeBtn);
  EXPECT_TRUE(tutorial.IsStepObjectShown(InGameBoardingIDs::tapOnTheUpgradeBtn));
  // Its hand's finger tip rests on the buy button of the row it teaches.
  const std::optional<engine::Vector2> finger = autoplay::ShownFingerTip();
  ASSERT_TRUE(finger.has_value()) << "the lesson shows no hand";
  GameObject* buy = screen->kitchenUpgradeDetails.at(2).itemInfo->transform()->GetChild(0)->gameObject();
  const engine::Rect button =
      engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(buy), nullptr);
  EXPECT_TRUE(button.Contains(*finger)) << "the hand points at " << finger->x << ", " << finger->y
                                        << ", not at row 2's buy button";
  screen->OnClickNextButton();
  Frames(4);
  EXPECT_EQ(host->currentStateID, StateID::UpgradeMenuState) << "next left the screen while the lesson held it";

  // The lesson's purchase brings the player's next level; the street's
  // scene has no level-up screen, so it waits for the level map.
  PlayerExperience::set_PX(100000);
  const int spent = Global::totalCoinsSpent();
  screen->OnApplianceBuyClick(2);
  EXPECT_TRUE(Global::isPlayerLevelUp());
  EXPECT_EQ(Global::totalCoinsSpent(), spent + UpgradeManager::Appliance(0, 2)->upgradeCostCoins[1]);
  EXPECT_EQ(UpgradeManager::Appliance(0, 2)->upgradeLevel, 1);
  EXPECT_FALSE(screen->storeOkButton->activeSelf()) << "the lesson's buy was refused";
  EXPECT_TRUE(Global::isUpgradeScreenOnBoardingDone());
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_FALSE(tutorial.IsStepObjectShown(InGameBoardingIDs::tapOnTheUpgradeBtn));
  Frames(2);
  screen->OnClickNextButton();
  EXPECT_TRUE(Global::loadLevelSelectionScreen) << "next did not lead on to the level map";
}

// The upgrade screens' service answers the popup queue's delivery turn and
// the result's auto-cooker check from the street's own kitchen screen: its
// delivery popup and its auto-cooker offers.
TEST_F(StreetWiringTest, TheDeliveryTurnAndTheAutoCookerCheckReachTheKitchenScreensFeatures) {
  StartLevel();
  contracts::UpgradeScreens& screens = contracts::Get<contracts::UpgradeScreens>();
  // The popup comes with the kitchen screen's objects, still to be made: the
  // turn makes them.
  ASSERT_NE(UpgradeMenuState::instance(), nullptr);
  EXPECT_FALSE(UpgradeMenuState::instance()->built());
  EXPECT_TRUE(screens.OpenItemDeliveryPopup()) << "the street has no delivery popup";
  ASSERT_NE(UpgradeItemDeliveryPopUp::instance(), nullptr);
  const int levels = Global::totalLevelsPerCity[0];
  ASSERT_GE(levels, 17);
  for (int i = 0; i < 17; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta());
  screens.CheckForAutoMachineUnlocked(0);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta()) << "the check did not reach the auto-cooker offers";
}

// A player with the street's seventeen levels won meets the auto-cooker's
// offer on the kitchen screen, buys it from the offer's popup for its 15 gems,
// and the street's next level is cooked by the machine in place of the pans.
TEST_F(StreetWiringTest, ThePastaAutoCookerIsBoughtOnTheKitchenScreenAndCooksTheNextLevel) {
  StartLevel();
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  for (int i = 0; i < 17; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  GameManagerWallet::set_TG(15);
  const int spent = Global::totalGemsSpent();
  analytics::AnalyticsManager* front = analytics::AnalyticsManager::instance();
  ASSERT_NE(front, nullptr) << "the program installed no analytics manager";
  auto outlets = std::make_shared<analyticstest::RecordingOutlets>();
  front->set_outlets(outlets);
  host->changeState(StateID::UpgradeMenuState, true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("AutoCookerUnlockInfoPopup"); }, 40, kFrame, false))
      << "the offer did not open over the kitchen screen";
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  // An earlier spend named its own item and level.
  GameManagerWallet::ReportSpent(300, 0, {"Equipment_Upgrade", "an earlier item"}, 4);
  outlets->gameStateLabs.clear();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AutoCookerUnlockInfoPopup/Panel/UnlockButton"));
  Frames(1);
  EXPECT_TRUE(Global::isAutoCookerPurchased());
  EXPECT_TRUE(Global::isAutoCookerEnabledForPasta());
  EXPECT_EQ(Global::totalGemsSpent(), spent + 15) << "the machine's price";
  std::vector<std::string> sunk;
  for (const analyticstest::SentEvent& sent : outlets->gameStateLabs)
    if (sent.name == "currency_sunk" && sent.Value("upgrade_Name"))
      sunk.push_back(analytics::ValueText(*sent.Value("upgrade_Name")));
  EXPECT_EQ(sunk, std::vector<std::string>{"Loc1_AutoCooker"}) << "the purchase names its own machine";
  Frames(6);
  EXPECT_FALSE(programtest::Shown("AutoCookerUnlockInfoPopup")) << "the popup closes after the purchase";
  EXPECT_TRUE(programtest::Shown("AutoCooker/ToggleButton")) << "the card carries the switch";

  const KitchenManager* before = KitchenManager::instance();
  autoplay::PrepareLevel({false, 2});
  engine::SceneManager::LoadScene("City1");
  auto newKitchen = [before] { return KitchenManager::instance() && KitchenManager::instance() != before; };
  ASSERT_TRUE(StepUntil(newKitchen, 40, kFrame, false)) << "the next level's kitchen";
  KitchenManager* kitchen = KitchenManager::instance();
  ASSERT_TRUE(kitchen->autoCooker);
  EXPECT_TRUE(kitchen->autoCooker->activeSelf()) << "the machine stands in the kitchen";
  ASSERT_TRUE(kitchen->fryingPanParentObj);
  EXPECT_FALSE(kitchen->fryingPanParentObj->gameObject()->activeSelf()) << "the pans it works are gone";
}

// With the timer flag on, the street's kitchen screen buys through its
// install timers: paid at once, the level when the minute is up.
TEST_F(StreetWiringTest, WithTheTimerFlagTheKitchenScreensBuyWaitsForItsInstallTimer) {
  StartLevel();
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->timers(), nullptr) << "the screen's object carries no install timers";
  Global::set_isUpgradeTimerEnabled(true);
  IngredientUpgrade* pasta = UpgradeManager::Ingredient(0, 0);
  ASSERT_NE(pasta, nullptr);
  pasta->installTime = {1, 1, 1, 1};
  GameManagerWallet::set_TC(100000);
  GameManagerWallet::set_TG(1000);
  host->changeState(StateID::UpgradeMenuState, true);
  const int level = pasta->upgradeLevel;
  const int coins = GameManagerWallet::TC();
  screen->OnIngredientsBuyClick(0);
  EXPECT_LT(GameManagerWallet::TC(), coins) << "the price is paid at the start";
  EXPECT_EQ(pasta->upgradeLevel, level);
  EXPECT_NE(UpgradeManager::ingredientUpgradeStartime[0], 0);
  EXPECT_TRUE(screen->ingredientUpgradeDetails[0].upgradeMenuTimer->gameObject()->activeSelf());
  engine_.Step(61.0f);
  Frames(4);
  EXPECT_EQ(pasta->upgradeLevel, level + 1);
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], 0);
  EXPECT_FALSE(screen->ingredientUpgradeDetails[0].upgradeMenuTimer->gameObject()->activeSelf());
}

// The special row's refill button on the street's kitchen screen refills the
// cheesecake tray at the special items' price.
TEST_F(StreetWiringTest, TheKitchenScreensRefillButtonRefillsTheCheesecake) {
  StartLevel();
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  Global::set_IsSpecialItem_2_Unlocked(1);
  Global::set_SI_2_Count(0);
  Global::set_isRanOutOfCheeseOnBoardingDone(true);
  GameManagerWallet::set_TG(50);
  screen->BuildIfStillToBuild();
  const std::optional<int> price = SpecialItems::RefillPrice(0);
  ASSERT_TRUE(price.has_value());
  UpgradeDetailsForProduct& row = screen->productUpgradeDetails[5];
  auto* refill = row.gemForRefill->gameObject()->parentObject()->GetComponent<engine::ui::Button>();
  ASSERT_NE(refill, nullptr);
  refill->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 50 - *price);
  EXPECT_EQ(Global::SI_2_Count(), SpecialItemLimits::maxSI2);
}

// Quit from the pause screen: the customers' list is cleared, the HUD reset,
// and the session knows the level was left from the pause screen.
TEST_F(StreetWiringTest, QuitFromThePauseScreenClearsTheLevelAndTellsTheSession) {
  StartLevel();
  GameManager* session = GameManager::instance();
  auto* pause = OnHost<PauseMenuState>();
  ASSERT_NE(pause, nullptr);
  auto* left = engine::FindCurrentService<contracts::PauseScreen>();
  ASSERT_NE(left, nullptr) << "the session cannot ask the pause screen";
  EXPECT_FALSE(left->isMenuButtonClicked());

  session->currentCustomerDetails = {0, 1};
  session->currentEarnLabel->set_text("42");
  pause->OnClickPauseScreenEvents(3);  // quit to the level map
  EXPECT_TRUE(left->isMenuButtonClicked());
  EXPECT_TRUE(session->currentCustomerDetails.empty());
  EXPECT_EQ(session->currentEarnLabel->text(), "0");
}

// While the booster offer's popup is up the customers stand still.
TEST_F(StreetWiringTest, CustomersWaitWhileTheBoosterPopupIsUp) {
  StartLevel();
  // The street's own booster offer and its popup.
  BoostUIHandler* booster = BoostUIHandler::instance();
  ASSERT_NE(booster, nullptr) << "the street has no booster offer";
  GameObject* popup = booster->BoostPopUp.get();
  ASSERT_NE(popup, nullptr);

  // Frames until a customer walks in.
  MoveCustomer* walker = nullptr;
  for (int i = 0; i < 400 && !walker; ++i) {
    Frames(1);
    for (const auto& c : CustomerHandler::instance()->Customers) {
      auto* m = c ? c->GetComponent<MoveCustomer>() : nullptr;
      if (m && c->activeInHierarchy() && m->isComing) walker = m;
    }
  }
  ASSERT_NE(walker, nullptr) << "no customer came";
  popup->SetActive(true);
  const engine::Vector3 held = walker->transform()->position();
  Frames(4);
  EXPECT_EQ(walker->transform()->position().x, held.x);
  EXPECT_EQ(walker->transform()->position().y, held.y);
  popup->SetActive(false);
  Frames(4);
  EXPECT_NE(walker->transform()->position().x, held.x);
}

// The result screen's reads and writes and the other calls between built
// parts, each answered by its part in the running level.
TEST_F(StreetWiringTest, TheResultsCataloguePopupSessionAndSoundCallsArrive) {
  StartLevel();

  // The catalogue's product records, as stored (not "every product at its top").
  auto* upgrades = engine::FindCurrentService<contracts::UpgradeCatalogue>();
  ASSERT_NE(upgrades, nullptr);
  const std::vector<ProductUpgrade>* rows = UpgradeManager::Products(0);
  ASSERT_NE(rows, nullptr);
  bool anyBelowTop = false;
  for (size_t i = 0; i < rows->size(); ++i) {
    const ProductUpgrade* product = upgrades->productUpgrade(0, static_cast<int>(i));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->productID, (*rows)[i].productID);
    EXPECT_EQ(product->upgradeLevel, (*rows)[i].upgradeLevel);
    EXPECT_EQ(product->maxUpgradeLevel, (*rows)[i].maxUpgradeLevel);
    anyBelowTop = anyBelowTop || product->upgradeLevel < product->maxUpgradeLevel;
  }
  EXPECT_EQ(upgrades->productUpgrade(0, static_cast<int>(rows->size())), nullptr) << "no record past the last";
  EXPECT_TRUE(anyBelowTop) << "a new player's products are not all at their top";

  // The cheesecake refill's price by its level, from the refills of the
  // level screen's popup.
  auto* refill = engine::FindCurrentService<contracts::UpgradeRefills>();
  ASSERT_NE(refill, nullptr);
  ProductUpgrade& cheesecake = (*UpgradeManager::Products(0))[5];
  const int bought = cheesecake.upgradeLevel;
  EXPECT_EQ(refill->RefillPrice(0), 1);
  cheesecake.upgradeLevel = 3;
  EXPECT_EQ(refill->RefillPrice(0), 3);
  cheesecake.upgradeLevel = 4;
  EXPECT_EQ(refill->RefillPrice(0), std::nullopt);
  cheesecake.upgradeLevel = bought;
  // The donut street's full tray is the special items' own limit.
  EXPECT_EQ(refill->maxCountCheeseCake(), SpecialItemLimits::maxCountCheeseCake);

  // The result's popup switches reach the popup queue's saved flags.
  auto* switches = engine::FindCurrentService<contracts::PopUps>();
  ASSERT_NE(switches, nullptr);
  switches->set_IsPostCardPieceEarnEnabledForUser(true);
  EXPECT_TRUE(PopUpManager::IsPostCardPieceEarnEnabledForUser());
  switches->set_IsStreakEventPopupEnableForUser(false);
  EXPECT_FALSE(PopUpManager::IsStreakEventPopupEnableForUser());
  switches->set_IsStreakEventPopupEnableForUser(true);
  EXPECT_TRUE(PopUpManager::IsStreakEventPopupEnableForUser());

  // The main menu reads the session's mini-store variant.
  auto* session = engine::FindCurrentService<contracts::Session>();
  ASSERT_NE(session, nullptr);
  for (bool on : {true, false}) {
    SessionHandler::isMiniStoreEnabled = on;
    EXPECT_EQ(session->isMiniStoreEnabled(), on);
  }

  // The island screens' sounds play on the street's sound manager.
  auto* sound = engine::FindCurrentService<contracts::Sound>();
  ASSERT_NE(sound, nullptr);
  const size_t before = audio_->Count(engine::NullAudioBackend::Op::Play);
  sound->PlaySFX(contracts::Sound::SFX_BUTTON_TAP, false);
  EXPECT_GT(audio_->Count(engine::NullAudioBackend::Op::Play), before) << "the tap did not play";

  // The tutorial's first coffee order starts the street's coffee machine.
  auto* drinks = engine::FindCurrentService<contracts::Beverages>();
  ASSERT_NE(drinks, nullptr);
  BeverageManager* coffee = BeverageManager::instance();
  ASSERT_NE(coffee, nullptr);
  ASSERT_FALSE(coffee->productDetails.empty());
  ASSERT_TRUE(coffee->productDetails[0]);
  coffee->productDetails[0]->ID = 4;  // a full cup
  drinks->StartNow(0);
  EXPECT_EQ(coffee->productDetails[0]->ID, -1) << "the cup was not started";

  // The chef modes' coin booking tells the street's reward flights which HUD to
  // pulse: the street has the one instance it calls.
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  ASSERT_NE(flights, nullptr) << "the street has no reward flights";
}

}  // namespace

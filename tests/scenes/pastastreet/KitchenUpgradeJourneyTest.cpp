// A new player's first kitchen upgrade, as a player makes it: a pasta level
// ends, the result's next opens the kitchen upgrade screen with its lesson,
// a tap buys the coffee machine the lesson points at (and the coffee after
// it), next leads on to the level map, and the next level's coffee sells at
// the upgraded price. And the screen's look on the pasta street and on a
// fixture street (written as PNGs into the test's folder, or
// $TARVELLO_SCREENSHOT_DIR).

#include <optional>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/handover/LevelResultHandOver.h"
#include "progression/results/LevelResultState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "state/wallet/GameManagerWallet.h"

namespace pastastreettest {
namespace {

class KitchenUpgradeJourneyTest : public PastaStreetTest {
 protected:
  void SetUp() override {
    PastaStreetTest::SetUp();
    // The real catalogue answers the kitchen and the result, as in the
    // running game; it comes after the tables the street tests use, so it serves.
    InstallUpgradeManagerForRun();
    Step(1, kFrame);
    ASSERT_NE(UpgradeManager::instance(), nullptr);
  }
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    UpgradeManager::ResetForTests();
    UpgradeMenuState::ResetForTests();
    LevelResultHandOver::ResetForTests();
  }

  StateID Current() const { return street.host->currentStateID; }

  // A finger's tap on the middle of the object, through the event system.
  void Tap(GameObject* go) {
    ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "nothing");
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f})) << go->name();
    Step(1, kFrame);
  }
  static GameObject* BuyButton(const UpgradeDetailsRow& row) {
    return row.itemInfo->transform()->GetChild(0)->gameObject();
  }

  // A level 1 whose only customer soon leaves, won at any takings.
  void PlayALevelToItsResult() {
    ServerDataHandler::set_OpenDemoLevel(false);
    WriteLevel(1, 90, 0, {"0,1,2,0,0"});
    Build(pastastreet::Options{.withTutorial = true});
    PlayUntilStarted();
    for (int i = 0; i < 400 && Current() != StateID::LevelResultState; ++i) Step(1, kFrame);
    ASSERT_EQ(Current(), StateID::LevelResultState);
    Step(24, kFrame);
  }
};

TEST_F(KitchenUpgradeJourneyTest, ANewPlayerBuysTheLessonsCoffeeMachineAndTheNextLevelsCoffeeSellsDearer) {
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Global::latestLevelUnlocked[0] = 2;
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(0);
  PlayALevelToItsResult();
  const int coins = GameManagerWallet::TC();
  ASSERT_GE(coins, 400);

  // The result's next leads to the kitchen upgrades while the first one is affordable.
  Tap(street.levelResult->resultScreenNextButton->gameObject());
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->upgradeScreen->activeInHierarchy());
  // The lesson comes a second later and points at the coffee machine.
  Step(12, kFrame);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  GameObject* lesson = tutorial.inGameOnBoardingObj(InGameBoardingIDs::tapOnTheUpgradeBtn);
  ASSERT_NE(lesson, nullptr);
  EXPECT_TRUE(lesson->activeInHierarchy());
  EXPECT_TRUE(tutorial.onBoardingPlaying());
  EXPECT_EQ(screen->tutorialForUpgrade.coinText->text(), "250");
  // Its finger taps the buy button beside the price, which stays in sight:
  // on the button's middle it hid the price's middle digit.
  Step(2, kFrame);
  GameObject* ripple = GameObject::Find("Tapping_Hand/Corrected Tapping Palm/Tap With Ripple");
  ASSERT_TRUE(ripple && ripple->activeInHierarchy());
  GameObject* lessonBuy = BuyButton(screen->kitchenUpgradeDetails[2]);
  const std::optional<engine::Rect> tip = engine::ui::ScreenRectOf(ripple), buy = engine::ui::ScreenRectOf(lessonBuy);
  ASSERT_TRUE(tip && buy);
  EXPECT_TRUE(buy->Contains(tip->center()));
  int prices = 0;
  for (const engine::ui::Text* price : lessonBuy->GetComponentsInChildren<engine::ui::Text>()) {
    if (price->text().empty()) continue;
    ++prices;
    std::vector<const GameObject*> parts{price->gameObject()};
    for (const auto& icon : price->transform()->childObjects()) parts.push_back(icon.get());
    for (const GameObject* part : parts) {
      const std::optional<engine::Rect> drawn = engine::ui::ScreenRectOf(part);
      if (drawn) {
        EXPECT_FALSE(tip->Overlaps(*drawn)) << part->name() << " \"" << price->text() << "\"";
      }
    }
  }
  EXPECT_GT(prices, 0);

  // The other machines wait; the coffee machine is bought.
  Tap(BuyButton(screen->kitchenUpgradeDetails[1]));
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  Tap(BuyButton(screen->kitchenUpgradeDetails[2]));
  EXPECT_EQ(GameManagerWallet::TC(), coins - 250);
  EXPECT_EQ(UpgradeManager::Appliance(0, 2)->upgradeLevel, 1);
  EXPECT_TRUE(Global::isUpgradeScreenOnBoardingDone());
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  Step(2, kFrame);
  EXPECT_FALSE(lesson->activeInHierarchy());

  // Then the coffee itself, on the ingredients tab.
  Tap(screen->enableButtons[1]->parentObject());
  ASSERT_TRUE(screen->upgradeCategory[1]->activeInHierarchy());
  // The products follow the ingredients: a swipe brings the coffee in.
  ASSERT_TRUE(engine::ui::UiDriver::Drag({1100, 360}, {300, 360}, 8));
  Step(2, kFrame);
  Tap(BuyButton(screen->productUpgradeDetails[0]));
  EXPECT_EQ(GameManagerWallet::TC(), coins - 250 - 150);
  EXPECT_EQ(UpgradeManager::Product(0, 0)->upgradeLevel, 1);

  // Next: on to the level map, through the curtain.
  GameObject* next = screen->upgradeScreen->transform()->Find("NextButton")->gameObject();
  Tap(next);
  EXPECT_TRUE(Global::loadLevelSelectionScreen);

  // The next level: its coffee machines fill two cups, sold at the coffee's level-1 price.
  engine::SceneManager::RegisterScene("City1", [this] { Build(); });
  Global::loadLevelSelectionScreen = false;
  WriteLevel(2, 90, 0, {"0,1,90,2,0"});
  engine::SceneManager::LoadScene("City1");
  Step(1, kFrame);
  const ProductUpgrade& coffee = *UpgradeManager::Product(0, 0);
  ASSERT_GT(coffee.price.at(1), coffee.price.at(0));
  PlayUntilStarted();
  GameObject* cup = street.coffeeCups[0];
  ASSERT_TRUE(PlayUntil([&] { return cup->activeInHierarchy() && cup->name() == "Main Beverage"; }));
  ASSERT_TRUE(PlayUntil([&] { return cup->GetComponent<ProductDetails>()->ID >= 0; }));
  EXPECT_EQ(cup->GetComponent<ProductDetails>()->price, coffee.price.at(1));
  EXPECT_TRUE(street.coffeeCups[1]->transform()->parent()->gameObject()->activeSelf()) << "the second machine";
}

// A fixture street's kitchen: five appliances (the last two still locked),
// four ingredients and three products, with the bakery's lock table.
void BakeryFixture() {
  std::vector<ApplianceUpgrade> appliances;
  std::vector<IngredientUpgrade> ingredients;
  std::vector<ProductUpgrade> products;
  const char* machines[] = {"Oven", "Mixer", "Glazer", "Fridge", "Display"};
  for (int i = 0; i < 5; ++i) {
    ApplianceUpgrade a;
    a.applianceName = machines[i];
    a.applianceID = i;
    a.upgradeLevel = i % 3;
    a.maxUpgradeLevel = 3;
    a.unlockLevel = 1 + 4 * i;
    a.upgradeCostCoins = {0, 200, 600, 1500};
    a.upgradeCostGolds = {0, 0, 4, 8};
    a.xpRewarded = {0, 10, 20, 30};
    appliances.push_back(a);
  }
  const char* foods[] = {"Sponge", "Cream", "Glaze", "Strawberry"};
  for (int i = 0; i < 4; ++i) {
    IngredientUpgrade g;
    g.ingredientName = foods[i];
    g.ingredientID = i;
    g.maxUpgradeLevel = 3;
    g.upgradeLevel = i == 0 ? 3 : 0;
    g.unlockLevel = 1 + 3 * i;
    g.upgradeCostCoins = {0, 150, 450, 1100};
    g.upgradeCostGolds = {0, 0, 2, 5};
    g.xpRewarded = {0, 8, 20, 35};
    ingredients.push_back(g);
  }
  const char* cakes[] = {"Square Cake", "Round Cake", "Donuts"};
  for (int i = 0; i < 3; ++i) {
    ProductUpgrade p;
    p.productName = cakes[i];
    p.productID = i;
    p.maxUpgradeLevel = 3;
    p.unlockLevel = 1 + 5 * i;
    p.upgradeCostCoins = {0, 300, 800, 1800};
    p.upgradeCostGolds = {6, 0, 4, 8};
    p.xpRewarded = {0, 10, 25, 40};
    p.price = {5, 6, 7, 8};
    products.push_back(p);
  }
  UpgradeManager::applianceUpgradePerCity.at(3).applianceUpgrade = appliances;
  UpgradeManager::ingredientUpgardePerCity.at(3).ingredientUpgrade = ingredients;
  UpgradeManager::productUpgradePerCity.at(3).productUpgrade = products;
  for (int i = 0; i < 5; ++i) UpgradeManager::newCitiesApplianceUpgradeLevel[2][static_cast<size_t>(i)] = i % 3;
  UpgradeManager::newCitiesIngredientUpgradeLevel[2][0] = 3;
}

TEST_F(KitchenUpgradeJourneyTest, TheScreenOfThePastaStreetAndOfAFixtureStreet) {
  GameManagerWallet::set_TC(700);
  GameManagerWallet::set_TG(5);
  Global::latestLevelUnlocked[0] = 6;
  Global::set_isAppetizerUnlocked(true);
  Build();
  Step(2, kFrame);
  street.host->changeState(StateID::UpgradeMenuState, true);
  Step(4, kFrame);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->upgradeScreen->activeInHierarchy());
  EXPECT_EQ(screen->kitchenUpgradeDetails[0].nameText->text().empty(), false);
  const engine::Image pasta = Shoot("kitchen_upgrade_pasta_street");
  ASSERT_EQ(pasta.width(), 1280);
  ASSERT_EQ(pasta.height(), 720);

  // The bakery's rows, from a fixture: the glazer level 2, the fridge and
  // the display locked behind the round cake base.
  BakeryFixture();
  Global::latestLevelUnlocked[3] = 6;
  Global::set_BakeryRoundCakeBaseUnlocked(0);
  street.host->changeState(StateID::InGameState, false);
  Global::cityID = 3;
  street.host->changeState(StateID::UpgradeMenuState, true);
  Step(4, kFrame);
  EXPECT_TRUE(screen->kitchenUpgradeDetails[1].lockImgObj->activeInHierarchy()) << "the mixer needs the round cake";
  EXPECT_TRUE(screen->kitchenUpgradeDetails[4].itemTransform->activeInHierarchy());
  EXPECT_FALSE(screen->kitchenUpgradeDetails[5].itemTransform->activeInHierarchy()) << "the bakery has five";
  const engine::Image bakery = Shoot("kitchen_upgrade_fixture_street");
  ASSERT_EQ(bakery.width(), 1280);
  // The two streets' grids differ.
  int differing = 0;
  for (int x = 0; x < 1280; x += 4) differing += Distance(pasta.at(x, 360), bakery.at(x, 360)) > 60;
  EXPECT_GT(differing, 10);
}

// With the timer flag on, a bought ingredient's row shows its install
// countdown; an item delivered meanwhile comes in the delivery popup.
TEST_F(KitchenUpgradeJourneyTest, ARunningInstallTimerAndTheDeliveryPopup) {
  GameManagerWallet::set_TC(5000);
  GameManagerWallet::set_TG(50);
  Global::latestLevelUnlocked[0] = 6;
  Global::set_isUpgradeTimerEnabled(true);
  // A returning player: the first-visit lesson is behind them.
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Build();
  Step(2, kFrame);
  UpgradeManager::Ingredient(0, 0)->installTime = {90, 90, 90, 90};
  street.host->changeState(StateID::UpgradeMenuState, true);
  Step(2, kFrame);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  screen->OnClickUpgradeType(1);
  Step(2, kFrame);
  const engine::Image before = Shoot("kitchen_upgrade_before_timer");
  UpgradeDetailsRow& pasta = screen->ingredientUpgradeDetails[0];
  screen->OnIngredientsBuyClick(0);
  Step(4, kFrame);
  ASSERT_TRUE(pasta.upgradeMenuTimer->gameObject()->activeInHierarchy());
  EXPECT_EQ(pasta.upgradeMenuTimer->timerText->text().substr(0, 3), "01h");
  const engine::Image running = Shoot("kitchen_upgrade_running_timer");
  // The countdown covers the row's info panel.
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(
      engine::ui::RectTransform::Of(pasta.upgradeMenuTimer->gameObject()), nullptr);
  int changed = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
      const int row = running.height() - 1 - y;
      if (x >= 0 && row >= 0 && x < running.width() && row < running.height())
        changed += Distance(before.at(x, row), running.at(x, row)) > 60;
    }
  EXPECT_GT(changed, 100) << "no countdown drawn over the row";

  // A delivered item, as the timers hand it over on a level map.
  street.host->changeState(StateID::InGameState, false);
  UpgradeItemDeliveryPopUp* popup = UpgradeItemDeliveryPopUp::instance();
  ASSERT_NE(popup, nullptr);
  popup->images.push_back({pasta.itemSprite.empty() ? nullptr : pasta.itemSprite[0], 1, pasta.upgradeEffect});
  popup->DelivaryItems();
  Step(10, kFrame);
  ASSERT_EQ(popup->delieveredItems.size(), 1u);
  EXPECT_TRUE(UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup());
  Step(10, kFrame);
  ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
  const engine::Image delivered = Shoot("kitchen_upgrade_delivery_popup");
  int differing = 0;
  for (int x = 0; x < 1280; x += 4) differing += Distance(running.at(x, 360), delivered.at(x, 360)) > 60;
  EXPECT_GT(differing, 10) << "the popup is not drawn";
  popup->ClosePopup();
  Step(2, kFrame);
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
}

}  // namespace
}  // namespace pastastreettest

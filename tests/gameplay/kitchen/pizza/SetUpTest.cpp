// The pizza kitchen's set-up: unlocking by level, the stations and layer
// pictures for the bought levels (and level 3 in super-chef levels), the
// oven lights, the held item's drag offset, the coin lesson, the timed
// mission checks by name, the reset after a level and the links through
// which the ovens, the tutorial and the result screen reach it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenStations.h"
#include "gameplay/kitchen/pizza/PizzaKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace pizzatest {
namespace {

using engine::GameObject;

class SetUpTest : public PizzaKitchenTest {};

bool Shown(GameObject* go) { return go && go->activeSelf(); }

// --- Unlocking ------------------------------------------------------------------------------

struct UnlockCase {
  int levelNo;
  bool wings, triangle, square, olive, jalapeno, pepperoni, truffle;
  int itemsAdded;
};

class UnlockTest : public PizzaKitchenTest, public kitchenkit::WithCase<UnlockCase> {};

// Unlock levels: wings 3, triangle 5, square 7, olive 9, jalapeno 11,
// pepperoni 13, truffle 15.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsLevelOnceAndCountsItsItems) {
  const UnlockCase& c = GetParam();
  ProductRow(1).unlockLevel = 3;
  IngredientRow(2).unlockLevel = 5;
  IngredientRow(1).unlockLevel = 7;
  IngredientRow(4).unlockLevel = 9;
  IngredientRow(6).unlockLevel = 11;
  IngredientRow(5).unlockLevel = 13;
  ProductRow(2).unlockLevel = 15;
  BuildKitchen();
  Global::set_totalNumberOfItemsUnlocked(10);

  kitchen->CheckForItemUnlocking(c.levelNo);
  EXPECT_EQ(Global::isChickenWingsUnlockedPizzaStreet(), c.wings);
  EXPECT_EQ(Global::PizzaBaseTriangleUnlocked(), c.triangle ? 1 : 0);
  EXPECT_EQ(Global::PizzaBaseSquareUnlocked(), c.square ? 1 : 0);
  EXPECT_EQ(Global::PizzaOliveUnlocked(), c.olive ? 1 : 0);
  EXPECT_EQ(Global::PizzaJalapenoUnlocked(), c.jalapeno ? 1 : 0);
  EXPECT_EQ(Global::PizzaPepperoniUnlocked(), c.pepperoni ? 1 : 0);
  EXPECT_EQ(Global::ChocolateTruffleUnlocked(), c.truffle ? 1 : 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 10 + c.itemsAdded);

  // Nothing is counted twice.
  kitchen->CheckForItemUnlocking(c.levelNo);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 10 + c.itemsAdded);
}

KITCHEN_CASES(Levels, UnlockTest,
              kitchenkit::Cases(UnlockCase{2, false, false, false, false, false, false, false, 0},
                                UnlockCase{3, true, false, false, false, false, false, false, 2},
                                UnlockCase{7, true, true, true, false, false, false, false, 4},
                                UnlockCase{12, true, true, true, true, true, false, false, 6},
                                // Far beyond every unlock: all in one call, 2 for the wings and 1 for each other item.
                                UnlockCase{40, true, true, true, true, true, true, true, 8}));

TEST_F(SetUpTest, AnItemWithoutACatalogueRowStaysLockedAndIsReportedOnce) {
  upgrades->products.erase({PizzaKitchenManager::kStreet, 2});
  BuildKitchen();
  kitchen->CheckForItemUnlocking(40);
  kitchen->CheckForItemUnlocking(40);
  EXPECT_EQ(Global::ChocolateTruffleUnlocked(), 0);
  int reports = 0;
  for (const auto& m : log->messages())
    if (m.text.find("product 2 for street 1; the item stays locked") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

TEST_F(SetUpTest, TheOliveLessonHoldsTheLevelOnlyOnTheLevelScreen) {
  IngredientRow(4).unlockLevel = 4;
  BuildKitchen();
  screenHost->currentStateID = StateID::MainMenuState;
  kitchen->CheckForItemUnlocking(4);
  EXPECT_FALSE(onBoarding->playing);

  screenHost->currentStateID = StateID::InGameState;
  kitchen->CheckForItemUnlocking(4);
  EXPECT_TRUE(onBoarding->playing);

  onBoarding->playing = false;
  Global::set_isPizzaBakeWithOliveOnBoardingDone(true);
  kitchen->CheckForItemUnlocking(4);
  EXPECT_FALSE(onBoarding->playing);
}

// --- Stations for the bought levels -------------------------------------------------------------

struct StationLevelCase {
  const char* name;
  bool superChef;
  int level;           // every ingredient, product and appliance row at this level
  int expectedLevel;   // the level the stations show
  int ovensOpen;       // slots opened
  int platesUnlocked;  // plate capacity at the level
};

class StationsTest : public PizzaKitchenTest, public kitchenkit::WithCase<StationLevelCase> {};

KITCHEN_TEST_P(StationsTest, StationsShowTheLevelPlayed) {
  const StationLevelCase& c = GetParam();
  for (int e = 0; e <= 6; ++e) IngredientRow(e).upgradeLevel = c.level;
  for (int e = 0; e <= 2; ++e) ProductRow(e).upgradeLevel = c.level;
  for (int e = 0; e <= 3; ++e) ApplianceRow(e).upgradeLevel = c.level;
  ApplianceRow(0).capacity = {1, 2, 3, 4};
  ApplianceRow(1).capacity = {1, 1, 2, 3};
  Global::set_PizzaBaseTriangleUnlocked(1);
  Global::set_PizzaBaseSquareUnlocked(1);
  Global::set_PizzaOliveUnlocked(1);
  Global::set_PizzaJalapenoUnlocked(1);
  Global::set_PizzaPepperoniUnlocked(1);
  Global::set_isChickenWingsUnlockedPizzaStreet(true);
  std::optional<kitchenkit::SuperChefLevel> superChef;
  if (c.superChef) superChef.emplace();
  Open();
  GameObject* stand = TruffleTray(8, 8);
  kitchen->StartGameplay();

  const size_t L = static_cast<size_t>(c.expectedLevel);
  for (size_t level = 0; level < 4; ++level) {
    const bool expected = level == L;
    EXPECT_EQ(Shown(kitchen->roundPizzaBase[level].get()), expected) << "round base " << level;
    EXPECT_EQ(Shown(kitchen->suqarePizzaBase[level].get()), expected) << "square base " << level;
    EXPECT_EQ(Shown(kitchen->trianglePizzaBase[level].get()), expected) << "triangle base " << level;
    EXPECT_EQ(Shown(kitchen->pizzaCheese[level].get()), expected) << "cheese " << level;
    EXPECT_EQ(Shown(kitchen->appetizerRaw[level].get()), expected) << "wings " << level;
    for (const auto* chunks : {&kitchen->pizzaCheeseChunk[level].obj, &kitchen->pizzaOliveChunk[level].obj,
                               &kitchen->pizzaJalapenoChunk[level].obj, &kitchen->pizzaPepperoniChunk[level].obj})
      for (const auto& piece : *chunks) EXPECT_EQ(Shown(piece.get()), expected) << "topping pieces " << level;
  }
  for (int slot = 0; slot < 4; ++slot) {
    const bool open = slot < c.ovensOpen;
    EXPECT_EQ(Shown(Child(OvenObject(slot), "OpenDoor")), open) << "oven " << slot;
    EXPECT_EQ(Shown(Child(OvenObject(slot), "Locked")), !open) << "oven " << slot;
    EXPECT_EQ(OvenObject(slot)->GetComponent<engine::BoxCollider>()->enabled(), open) << "oven " << slot;
  }
  for (int plate = 0; plate < 4; ++plate)
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(plate)].get()), plate >= c.platesUnlocked) << plate;
  EXPECT_EQ(stand->activeSelf(), !c.superChef) << "no truffles are sold in super-chef levels";
  // The layer pictures follow the same level.
  EXPECT_EQ(SpriteNameOf(Layer(1, 0, 10)), "roundCheese_" + std::to_string(c.expectedLevel));
}

KITCHEN_CASES(Levels, StationsTest,
              kitchenkit::Cases(StationLevelCase{"Bought0", false, 0, 0, 1, 1},
                                StationLevelCase{"Bought2", false, 2, 2, 3, 3},
                                StationLevelCase{"SuperChef", true, 0, 3, 4, 4}),
              [](const auto& param) { return std::string(param.param.name); });

TEST_F(SetUpTest, OnlyTheUsableWingsPlatesLoseTheirLock) {
  Global::set_isChickenWingsUnlockedPizzaStreet(true);
  ApplianceRow(1).capacity = {2, 2, 2, 2};
  Open();
  for (int i = 0; i < 3; ++i) {
    GameObject* plate = kitchen->appetizerPlates[static_cast<size_t>(i)].get();
    EXPECT_TRUE(plate->activeSelf());
    const bool usable = i < 2;
    EXPECT_EQ(Shown(Child(plate, "Lock")), !usable) << i;
    EXPECT_FLOAT_EQ(plate->GetComponent<engine::SpriteRenderer>()->color().a, usable ? 1.0f : 100.0f / 255.0f) << i;
  }
}

TEST_F(SetUpTest, SquarePizzasOnPlatesZeroAndThreeUseTheFrontPictures) {
  IngredientRow(1).upgradeLevel = 1;  // square base
  IngredientRow(3).upgradeLevel = 2;  // cheese
  BuildKitchen();                     // the pictures are set when the kitchen is created
  const std::vector<std::string> base{"squareBase_1", "squareBaseLeft_1", "squareBaseLeft_1", "squareBase_1"};
  const std::vector<std::string> cheese{"squareCheese_2", "squareCheeseLeft_2", "squareCheeseLeft_2", "squareCheese_2"};
  for (int plate = 0; plate < 4; ++plate) {
    EXPECT_EQ(SpriteNameOf(Layer(plate, 1, 8)), base[static_cast<size_t>(plate)]) << plate;
    EXPECT_EQ(SpriteNameOf(Layer(plate, 1, 10)), cheese[static_cast<size_t>(plate)]) << plate;
    // A base in a group not its own keeps its picture.
    EXPECT_EQ(SpriteNameOf(Layer(plate, 0, 7)), "roundBase_0") << plate;
  }
}

TEST_F(SetUpTest, UnlockingAndLayoutWaitForTheLevelScreen) {
  ProductRow(1).unlockLevel = 1;
  Global::levelNumber = 4;
  screenHost->currentStateID = StateID::MainMenuState;
  Open();
  EXPECT_FALSE(Global::isChickenWingsUnlockedPizzaStreet());
  EXPECT_FALSE(Shown(kitchen->roundPizzaBase[0].get()));
}

struct OffsetCase {
  int height;
  bool tablet;
  float offsetY;
};

class DragOffsetTest : public PizzaKitchenTest, public kitchenkit::WithCase<OffsetCase> {};

KITCHEN_TEST_P(DragOffsetTest, TheHeldItemRidesAWholeNumberOfPixelsAboveTheFinger) {
  const OffsetCase& c = GetParam();
  engine::Screen::SetSize(1080, c.height);
  Global::isTablet = c.tablet;
  Open();
  EXPECT_FLOAT_EQ(kitchen->offsetY, c.offsetY);
}

KITCHEN_CASES(Screens, DragOffsetTest,
              kitchenkit::Cases(OffsetCase{1920, false, 134.0f}, OffsetCase{1536, true, 53.0f}));

// --- Life cycle and links --------------------------------------------------------------------

TEST_F(SetUpTest, TheLiveKitchenTakesTheStreetsTouchesAndLinksAndGivesThemUpWhenGone) {
  Open();
  EXPECT_EQ(TouchKitchens::Find(PizzaKitchenManager::kStreet), kitchen);
  EXPECT_EQ(PizzaKitchenManager::instance(), kitchen);
  EXPECT_EQ(contracts::Get<contracts::PizzaKitchen>().kitchenObject(), kitchen->gameObject());
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().dustbin(contracts::StreetKitchenId::PizzaKitchenManager),
            kitchen->dustbin.get());
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().dustbin(contracts::StreetKitchenId::KitchenManager), nullptr);

  engine::DestroyImmediate(kitchen->gameObject());
  kitchen = nullptr;
  EXPECT_EQ(TouchKitchens::Find(PizzaKitchenManager::kStreet), nullptr);
  EXPECT_EQ(PizzaKitchenManager::instance(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::PizzaKitchen>().kitchenObject(), nullptr);
  EXPECT_EQ(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
}

TEST_F(SetUpTest, TheResultScreenUnlocksTheNextLevelsItemsThroughTheKitchen) {
  ProductRow(1).unlockLevel = 6;
  Open();
  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(6);
  EXPECT_TRUE(Global::isChickenWingsUnlockedPizzaStreet());
}

TEST_F(SetUpTest, ABakingOvenShowsTheRedLightAndAReadyOneTheGreen) {
  Open();
  PizzaOven* oven = Oven(0);
  oven->isUnlocked = true;
  GameObject* light = oven->ovenLight.get();
  kitchenkit::StartBaking(*oven, "7,10,");
  EXPECT_EQ(SpriteNameOf(light), "redLight") << "the oven reached the kitchen's red light";
  ASSERT_TRUE(RunUntil(kitchenkit::OvenReady(*oven), 60 * 60));
  EXPECT_EQ(SpriteNameOf(light), "greenLight");

  // Every baking, unlocked slot gets the green light at the start; a locked one does not.
  Oven(1)->isBaking = true;
  Oven(1)->isUnlocked = false;
  Oven(2)->isBaking = true;
  Oven(2)->isUnlocked = true;
  kitchen->SetPizzaOvenOnOffLight();
  EXPECT_EQ(SpriteNameOf(Oven(1)->ovenLight.get()), "light");
  EXPECT_EQ(SpriteNameOf(Oven(2)->ovenLight.get()), "greenLight");
  kitchen->SetPizzaOvenOnOffLight(nullptr);  // nothing to light
}

TEST_F(SetUpTest, TheCompositionMapsNameEveryPlateSpelling) {
  BuildKitchen();
  EXPECT_EQ(kitchen->productIDsDictionary.size(), 48u);
  EXPECT_EQ(kitchen->productIDsDictionary.at("7,"), 0);
  EXPECT_EQ(kitchen->productIDsDictionary.at("7,11,12,13,"), 15);
  EXPECT_EQ(kitchen->productIDsDictionary.at("8,"), 16);
  EXPECT_EQ(kitchen->productIDsDictionary.at("9,11,12,13,"), 47);
  EXPECT_EQ(kitchen->productIDsDictionaryDelivery.size(), 24u);
  EXPECT_EQ(kitchen->productIDsDictionaryDelivery.at("7,10,"), 0);
  EXPECT_EQ(kitchen->productIDsDictionaryDelivery.at("8,10,"), 8);
  EXPECT_EQ(kitchen->productIDsDictionaryDelivery.at("9,10,11,12,13,"), 23);
  EXPECT_EQ(kitchen->productIDsDictionaryDelivery.count("7,11,"), 0u) << "cheese only";
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public PizzaKitchenTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterStartTheLesson) {
  const int coins = GetParam();
  Open();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 4; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    coin->AddComponent<CoinValue>()->placeID = i;
    coin->SetActive(i < coins);
    spawner->coinObj.push_back(coin);
  }
  kitchen->CheckAllCoinsCollected();
  Step(30);
  const bool starts = coins == 3;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(2, 3, 4));

// --- Timed mission windows, checked by name ------------------------------------------------------

struct WindowCase {
  const char* method;
  float seconds;
  int& (*counter)();
  const char* judge;
};

int& Pizza5() { return Global::noOfPizzaServedIn5Seconds; }
int& Pizza10() { return Global::noOfPizzaServedIn10Seconds; }
int& Tea7() { return Global::noOfLemonIcedTeaServedIn7Seconds; }
int& Wings8() { return Global::noOfChickenWingsServedIn8Seconds; }
int& Customers3() { return Global::noOfCustomerServedIn3Seconds; }

class WindowTest : public PizzaKitchenTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(WindowTest, AScheduledCheckRunsByNameAfterItsWindowAndHandsTheCounterToItsJudge) {
  const WindowCase& c = GetParam();
  Open();
  c.counter() = 2;
  kitchen->Invoke(c.method, c.seconds);
  RunGameSeconds(c.seconds - 0.1f);
  EXPECT_FALSE(calls.Has(c.judge)) << "not before its time";
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_TRUE(calls.Has(c.judge));
}

KITCHEN_CASES(
    Windows, WindowTest,
    kitchenkit::Cases(
        WindowCase{"ChecknoOfPizzaServedIn5Seconds", 5, &Pizza5, "Missions.ChecknoOfPizzaServedIn5Seconds"},
        WindowCase{"CheckNoOfPizzaServedIn10Seconds", 10, &Pizza10, "Missions.CheckNoOfPizzaServedIn10Seconds"},
        WindowCase{"ChecknoOfLemonIcedTeaServedIn7Seconds", 7, &Tea7, "Missions.ChecknoOfLemonIcedTeaServedIn7Seconds"},
        WindowCase{"ChecknoOfChickenWingsServedIn8Seconds", 8, &Wings8,
                   "Missions.ChecknoOfChickenWingsServedIn8Seconds"},
        WindowCase{"CheckNoOfCustomerServedIn3Secs", 3, &Customers3, "Achievements.CheckCustomerServedIn3Sec"}),
    [](const auto& param) { return std::string(param.param.method); });

TEST_F(SetUpTest, WithoutItsJudgeAWindowClosesAndTheNextServeOpensANewOne) {
  Open();
  engine().RemoveService<contracts::Missions>();
  Global::noOfPizzaServedIn5Seconds = 3;
  ASSERT_TRUE(engine::MethodRegistry::Call(kitchen, "ChecknoOfPizzaServedIn5Seconds"));
  EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 0);
}

// --- The reset after a level -----------------------------------------------------------------------

TEST_F(SetUpTest, ResetProgressEmptiesPlatesOvensHandCustomersOrdersAndDrinks) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("baked"));
  ProductManager* ovenRecord = Oven(1)->item->GetComponent<ProductManager>();
  ovenRecord->productID = kSquareCheese;
  ovenRecord->isItemPrepared = true;
  ovenRecord->spriteName = "8,10,";
  Guest g = Seat(0, {kRoundCheese});
  PizzaKitchenManager::selectedSlab = 2;
  GameObject* copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({3, 3, 1});
  kitchen->selectedObject = copy;
  kitchen->scaleX = 1.5f;
  kitchen->scaleY = 1.25f;
  kitchen->doScale = false;
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  kitchen->plateParticleObject[0]->SetActive(true);
  engine::Ref<GameObject> held(copy);

  kitchen->ResetProgress();
  EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 1.5f) << "the copy's scale is put back before it goes";
  Step();
  EXPECT_FALSE(held) << "the held copy is destroyed";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(PizzaKitchenManager::selectedSlab, -1);
  EXPECT_FALSE(kitchen->isItemSelected);
  for (ProductManager* record : {PlateRecord(0), ovenRecord}) {
    EXPECT_EQ(record->productID, -1);
    EXPECT_FALSE(record->isItemPrepared);
    EXPECT_TRUE(record->spriteName.empty());
  }
  EXPECT_EQ(PlateItem(0)->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_FLOAT_EQ(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
  EXPECT_FALSE(PlateItem(0)->activeSelf());
  EXPECT_FALSE(g.figure->activeSelf());
  EXPECT_FALSE(kitchen->plateParticleObject[0]->activeSelf());
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

TEST_F(SetUpTest, ResetProgressShowsTheWingsStationOnlyOnceTheStreetHasIt) {
  Open();
  kitchen->ResetProgress();
  EXPECT_FALSE(Shown(kitchen->appetizerRaw[0].get())) << "locked wings stay out of sight";

  Global::set_isChickenWingsUnlockedPizzaStreet(true);
  GameObject* portion = Child(kitchen->appetizerPlates[0].get(), "Portion");
  kitchen->ResetProgress();
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0].get()));
  EXPECT_EQ(portion->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

TEST_F(SetUpTest, TheResultScreensResetReachesTheKitchen) {
  Open();
  Seat(0, {kRoundCheese});
  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_TRUE(handler->customerDetails.empty());
}

}  // namespace
}  // namespace pizzatest

// Serving on the tex-mex street: matching against the callouts, the bill,
// patience, tip and counters of each product, the churros' own serve, the
// walk out or the wait for churros, and the callout sizes under a held item.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Customers.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/maxicon/MaxiconSetUpFixture.h"

namespace maxicontest {
namespace {

using engine::GameObject;
using KitchenQuestCounter = contracts::KitchenQuestCounter;

std::string QuestEvent(contracts::e_QUEST_TYPE type, int value) {
  return "Quests.OnEventForQuest:" + kitchenkit::Args(static_cast<int>(type), 0, value, -1);
}
std::string Increment(KitchenQuestCounter counter) {
  return "Quests.Increment:" + std::to_string(static_cast<int>(counter));
}
const std::string kSpecialItemSold = "Analytics.SendAnalyticsEvent:" +
                                     std::to_string(static_cast<int>(contracts::AnalyticsEventName::special_item_sold));

// What the customers' special items do when a serve asks: place the
// churros callout, or take it away.
struct SpecialRecorder : contracts::Customers {
  int shown = 0;
  int removed = 0;
  bool InstantiateSpecialItem(engine::GameObject&) override {
    ++shown;
    return true;
  }
  void DestroySpecialItem(engine::GameObject&) override { ++removed; }
};

class ServeTest : public MaxiconSetUpTest {
 protected:
  void ServePlate(kitchenkit::Guest& g, int plate) {
    kitchen->CheckProduct(g.figure->transform(), Holder(plate)->transform());
  }
  void ServeItem(kitchenkit::Guest& g, GameObject* item) {
    kitchen->CheckProduct(g.figure->transform(), item->transform());
  }
  GameObject* Smoothie() { return Item("Main Beverage", kSmoothie, 7, 2); }
  GameObject* Corn() { return Item("Appetizer", kCorn, 6, 1); }
};

// --- Patience, bill and tip ----------------------------------------------------------------------------------

TEST_F(ServeTest, APartServeGivesPatienceBackUpToTheFullAndTheLastServeDecidesTheTip) {
  Open();
  Finished(0, kQuesadillaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate, kSmoothie}, 20.0f, 30.0f);

  ServeItem(g, Smoothie());
  EXPECT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 30.0f) << "20 + 10, not above the full 30";
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(g.live->billAmount, 7);
  EXPECT_EQ(g.total->xp, 2);
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);

  g.live->waitingTime = 12.0f;
  ServePlate(g, 0);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.total->isServed);
  EXPECT_EQ(g.live->tipAmount, 0) << "12 is not above half of 30";
  EXPECT_EQ(g.total->billAmount, 27);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::dishServed, 2);
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 18.0f);
}

struct PatienceCase {
  int orderLength;
  std::vector<float> gains;  // patience gained by each serve but the last
};

class PatienceTest : public ServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, EachServeGivesThePatienceOfTheItemsStillOpen) {
  const PatienceCase& c = GetParam();
  Open();
  std::vector<int> order(static_cast<size_t>(c.orderLength), kCorn);
  kitchenkit::Guest g = Seated(0, order, 1.0f, 1000.0f);
  for (float gain : c.gains) {
    const float before = g.live->waitingTime;
    ServeItem(g, Corn());
    EXPECT_FLOAT_EQ(g.live->waitingTime - before, gain);
    EXPECT_FLOAT_EQ(g.move->increaseBy, gain * g.move->decreamentAmount) << "the bar refills as much";
  }
}

KITCHEN_CASES(Orders, PatienceTest,
              // An order longer than the patience table gets its last entry.
              kitchenkit::Cases(PatienceCase{2, {10.0f}}, PatienceCase{3, {15.0f, 10.0f}},
                                PatienceCase{5, {15.0f, 15.0f, 15.0f, 10.0f}}));

struct TipCase {
  float left;
  float bar;  // the patience bar's height, which does not count on this street
  int tip;
};

class TipTest : public ServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, TheTipNeedsMoreThanHalfThePatienceLeft) {
  const TipCase& c = GetParam();
  Open();
  Finished(0, kQuesadillaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate}, c.left, 30.0f);
  g.move->waitingBar = scene.Object("Bar", {}, g.figure)->transform();
  g.move->waitingBar->set_localScale({1, c.bar, 1});
  ServePlate(g, 0);
  EXPECT_EQ(g.live->tipAmount, c.tip);
  EXPECT_EQ(g.total->tipAmount, c.tip);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
  EXPECT_EQ(Global::totalTipRecievedInALevel, c.tip);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::tipAmount, c.tip);
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, c.tip)));
}

KITCHEN_CASES(Patience, TipTest,
              kitchenkit::Cases(TipCase{16.0f, 0.5f, 4}, TipCase{15.0f, 0.5f, 0}, TipCase{15.0f, 1.0f, 0}));

TEST_F(ServeTest, TheTipOfEveryCustomerOfTheLevelSetsItsMissionOnce) {
  Open();
  kitchenkit::Guest a = Seated(0, {kCorn}, 39.0f, 40.0f);
  kitchenkit::Guest b = Seated(1, {kCorn}, 39.0f, 40.0f);
  ServeItem(a, Corn());
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInMexican);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 0);
  ServeItem(b, Corn());
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInMexican);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 2);
}

TEST_F(ServeTest, SuperChefServesEarnNothingButStillCount) {
  kitchenkit::SuperChefLevel superChef;
  Open();
  Finished(0, kChimichangaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kChimichangaPlate, kSmoothie}, 39.0f, 40.0f);
  ServePlate(g, 0);
  ServeItem(g, Smoothie());
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  EXPECT_EQ(g.total->billAmount, 0);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, CustomerHandler::kTipCoins);
  EXPECT_EQ(Global::NoOfMainDishesServedInTexMex(), 1);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 1);
}

// --- What each product counts -----------------------------------------------------------------------------

struct ProductCase {
  const char* name;
  int product;
  SoundState sound;
  std::string itemServed;
  std::vector<const char*> windows;  // checks scheduled by the serve
  int mainDishes, corn, drinks;
  contracts::e_QUEST_TYPE quest;
  bool quickServeQuest;
  int coinsFromServing;  // a dish's price counts into the serving coins counter
};

class ProductCountersTest : public ServeTest, public kitchenkit::WithCase<ProductCase> {};

KITCHEN_TEST_P(ProductCountersTest, AServeMovesItsProductsCountersWindowsAndSound) {
  const ProductCase& c = GetParam();
  Global::set_levelCompletedForQuest(6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  sinks.quests->eligible = true;
  Open();
  Global::itemServed = "unchanged";
  kitchenkit::Guest g = Seated(0, {c.product}, 39.0f, 40.0f);
  if (c.product < kSmoothie) {
    Finished(0, c.product, 20, 3);
    ServePlate(g, 0);
    EXPECT_TRUE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty) << "the plate is free again";
    EXPECT_EQ(Dish(0)->productID, -1);
  } else {
    ServeItem(g, c.product == kCorn ? Corn() : Smoothie());
  }
  EXPECT_TRUE(kitchen->matched);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  std::vector<std::string> scheduled;
  for (const char* method : {"CheckNoOfQuesadillServedIn4Seconds", "CheckNoOfQuesadillServedIn10Seconds",
                             "CheckNoOfChimichangaServedIn6Seconds", "CheckNoOfSmoothiesServedIn7Seconds"})
    if (InvokePending(kitchen, method)) scheduled.push_back(method);
  EXPECT_EQ(scheduled, std::vector<std::string>(c.windows.begin(), c.windows.end()));
  EXPECT_EQ(Global::NoOfMainDishesServedInTexMex(), c.mainDishes);
  EXPECT_EQ(Global::NoOfCornDishesServed(), c.corn);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest, -1)));
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::totalDrinksServed)), c.drinks > 0);
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::servedWithin3Sec)), c.quickServeQuest);
  EXPECT_TRUE(calls.Has(Increment(KitchenQuestCounter::totalCustServed)));
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.coinsFromServing);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs")) << "the customer left";
}

using Quest = contracts::e_QUEST_TYPE;
KITCHEN_CASES(Products, ProductCountersTest,
              kitchenkit::Cases(
                  ProductCase{"Quesadilla",
                              kQuesadillaSaladPlate,
                              SoundState::SFX_FOOD_DELIVERY,
                              "unchanged",
                              {"CheckNoOfQuesadillServedIn4Seconds", "CheckNoOfQuesadillServedIn10Seconds"},
                              1,
                              0,
                              0,
                              Quest::Dishes,
                              true,
                              20},
                  ProductCase{"ChickenSteak",
                              kChickenSteakPlate,
                              SoundState::SFX_FOOD_DELIVERY,
                              "unchanged",
                              {},
                              1,
                              0,
                              0,
                              Quest::Dishes,
                              true,
                              20},
                  ProductCase{"Chimichanga",
                              kChimichangaRicePlate,
                              SoundState::SFX_FOOD_DELIVERY,
                              "unchanged",
                              {"CheckNoOfChimichangaServedIn6Seconds"},
                              1,
                              0,
                              0,
                              Quest::Dishes,
                              true,
                              20},
                  ProductCase{
                      "Corn", kCorn, SoundState::SFX_SELECT_APPETIZER, "corn", {}, 0, 1, 0, Quest::Dishes, false, 0},
                  ProductCase{"Smoothie",
                              kSmoothie,
                              SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                              "strawberry_smoothie",
                              {"CheckNoOfSmoothiesServedIn7Seconds"},
                              0,
                              0,
                              1,
                              Quest::Beverages,
                              true,
                              0}),
              [](const auto& param) { return std::string(param.param.name); });

TEST_F(ServeTest, OnlyTheFirstQuesadillaOfAWindowSchedulesItsChecksAndEveryOneCounts) {
  Open();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate, kQuesadillaPlate, kQuesadillaPlate}, 39.0f, 40.0f);
  for (int i = 0; i < 2; ++i) {
    Finished(i, kQuesadillaPlate, 20, 3);
    ServePlate(g, i);
  }
  EXPECT_EQ(Global::noOfQuesadillaServedIn4Seconds, 2);
  EXPECT_EQ(Global::noOfQuesadillaServedIn10Seconds, 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfQuesadillServedIn4Seconds"));
  EXPECT_EQ(calls.Count("Missions.ChecknoOfQuesadillaServedIn4Seconds"), 1);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfQuesadillServedIn4Seconds"));
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfQuesadillServedIn10Seconds")) << "the longer window is still open";
}

// --- Matching ---------------------------------------------------------------------------------------------

TEST_F(ServeTest, APlateServesOneOfTwoCalloutsOfItsDishAndAWrongDishMatchesNothing) {
  Open();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate, kQuesadillaPlate});
  Finished(0, kQuesadillaPlate, 20, 3, {"Q"});
  ServePlate(g, 0);
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(g.live->billAmount, 20);
  EXPECT_FALSE(Child(Holder(0), "Q")->activeSelf()) << "the plate's pieces are put away";
  Step();
  EXPECT_EQ(g.figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount + 1);

  kitchen->matched = false;
  Finished(1, kChickenSteakPlate, 25, 4);
  ServePlate(g, 1);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 20);
  EXPECT_EQ(Dish(1)->productID, kChickenSteakPlate) << "the dish stays on its plate";
}

TEST_F(ServeTest, OneGlassServesOneSmoothieOfTwo) {
  Open();
  kitchenkit::Guest g = Seated(0, {kSmoothie, kSmoothie, kQuesadillaPlate});
  ServeItem(g, Smoothie());
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 7);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
  Step();
  EXPECT_EQ(g.figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount + 2);
}

TEST_F(ServeTest, ACalloutTheOrderDoesNotListIsNoServeAndTheOrderKeepsItsCount) {
  Open();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate});
  AddCallout(g.figure, kChickenSteakPlate);  // shown, but the order lists only the quesadilla
  Finished(0, kChickenSteakPlate, 25, 4);
  ServePlate(g, 0);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::NoOfMainDishesServedInTexMex(), 0);
  EXPECT_EQ(Dish(0)->productID, kChickenSteakPlate);
}

TEST_F(ServeTest, ACustomerWithoutARecordIdIsNotServed) {
  Open();
  kitchenkit::Guest g = Seated(0, {kCorn});
  engine::DestroyImmediate(g.figure->GetComponent<CustomerID>());
  ServeItem(g, Corn());
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
}

TEST_F(ServeTest, AServedItemFreesItsSourceAndTheHeldCopyIsUsedUp) {
  Open();
  kitchenkit::Guest g = Seated(0, {kCorn});
  GameObject* station = scene.Object("CornStation");
  GameObject* plate = scene.Object("CornPlate", {}, station);
  auto* plateSprite = Drawn(plate);
  plateSprite->set_enabled(false);
  GameObject* portion = Item("Appetizer", kCorn, 6, 1, plate);
  GameObject* copy = scene.Object("Appetizer(Clone)");
  copy->transform()->set_localScale({2, 2, 1});
  kitchen->selectedObject = copy;
  kitchen->scaleX = 1.0f;
  kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = portion;
  kitchen->isItemSelected = true;
  engine::Ref<GameObject> held(copy);

  ServeItem(g, portion);
  EXPECT_TRUE(kitchen->matched);
  EXPECT_FALSE(portion->activeSelf()) << "the portion leaves its plate";
  EXPECT_TRUE(plateSprite->enabled());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  Step();
  EXPECT_FALSE(held);
}

// --- Churros ------------------------------------------------------------------------------------------

TEST_F(ServeTest, ChurrosServeAnOpenChurrosOrderAndLeaveTheTray) {
  auto special = kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<SpecialRecorder>());
  Open();
  ChurrosStand(8, 3);
  Step();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate});
  g.live->isServed = true;  // its order is done; it waits for its churros
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;
  OrderChurros(g);
  GameObject* piece = tray->transform()->GetChild(5)->gameObject();
  auto* priced = piece->GetComponent<ProductDetails>();  // the tray priced it when it filled
  priced->price = 9;
  priced->XP = 2;
  kitchen->itemSelected = piece;
  tray->selectedPeace = piece;
  ServeItem(g, piece);
  EXPECT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.move->customerOrderedSpecialItem->front().isServed);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(g.total->isServedSpecialItem);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(g.total->xp, 2);
  EXPECT_EQ(Global::ChurrosCount(), 2);
  EXPECT_EQ(Global::NoOfChurrosServed(), 1);
  EXPECT_EQ(Global::itemServed, "churros");
  EXPECT_EQ(special->removed, 1) << "the churros callout goes and the customer may leave";
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1) << "it leaves now";
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_TRUE(calls.Has(kSpecialItemSold));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems, -1)));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 0)));
}

struct ClosedChurrosCase {
  const char* name;
  bool isOrdered;
  bool isTimeOver;
};

class ClosedChurrosTest : public ServeTest, public kitchenkit::WithCase<ClosedChurrosCase> {};

KITCHEN_TEST_P(ClosedChurrosTest, ChurrosForAClosedOrderAreRefusedAndStayOnTheTray) {
  const ClosedChurrosCase& c = GetParam();
  Open();
  ChurrosStand(8, 3);
  Step();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate});
  OrderChurros(g, c.isOrdered, c.isTimeOver);
  if (!c.isOrdered) AddCallout(g.figure, kChurros);  // a churros callout that no open order stands behind
  GameObject* piece = tray->transform()->GetChild(5)->gameObject();
  kitchen->itemSelected = piece;
  tray->selectedPeace = piece;
  ServeItem(g, piece);
  EXPECT_FALSE(kitchen->matched) << "the piece goes back";
  EXPECT_EQ(Global::ChurrosCount(), 3);
  EXPECT_EQ(Global::NoOfChurrosServed(), 0);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(kitchen->itemSelected.get(), piece);
  EXPECT_TRUE(piece->activeSelf());
  EXPECT_FALSE(calls.Has(kSpecialItemSold));
}

KITCHEN_CASES(Orders, ClosedChurrosTest,
              kitchenkit::Cases(ClosedChurrosCase{"NotYetOrdered", false, false},
                                ClosedChurrosCase{"TimedOut", true, true}),
              [](const auto& param) { return std::string(param.param.name); });

// --- Leaving or waiting ------------------------------------------------------------------------------------

TEST_F(ServeTest, ACustomerWaitingForChurrosStaysGetsItsCalloutAndCountsItsGlassesOnlyWhenItLeaves) {
  auto special = kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<SpecialRecorder>());
  Open();
  Finished(0, kQuesadillaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate});
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;
  OrderChurros(g, /*isOrdered*/ false);
  ServePlate(g, 0);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(special->shown, 1);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 0) << "it has not left yet";
}

TEST_F(ServeTest, ACustomerWearingGlassesCountsOnceWhenItLeaves) {
  Open();
  Finished(0, kQuesadillaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate});
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;
  ServePlate(g, 0);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
  ASSERT_TRUE(g.move->target);
  EXPECT_TRUE(g.move->target.get() == g.move->customerGoingTarget[0].get() ||
              g.move->target.get() == g.move->customerGoingTarget[1].get());
}

// --- Callout sizes under a held item --------------------------------------------------------------------------

TEST_F(ServeTest, AHeldPlateEnlargesEveryMatchingCalloutWithinItsBoundAndNamesTheFirstOne) {
  Open();
  Finished(0, kQuesadillaPlate, 20, 3);
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate, kQuesadillaPlate, kSmoothie});
  const float e0 = RestScale(0);
  ScaledDeliveryItems record;
  for (int i = 0; i < 3; ++i) record = kitchen->CheckProductDelivery(g.figure, Holder(0));
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, e0 * kitchen->scaleOnDrag);
  EXPECT_FLOAT_EQ(Callout(g.figure, 1)->transform()->localScale().y, e0 * kitchen->scaleOnDrag);
  EXPECT_FLOAT_EQ(Callout(g.figure, 2)->transform()->localScale().x, RestScale(1)) << "the smoothie's stays";
  EXPECT_EQ(record.objTransform.get(), Callout(g.figure, 0)->transform());
  EXPECT_TRUE(record.isScaleCustomer);
  EXPECT_FLOAT_EQ(record.originalScale, e0);

  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, e0);
}

TEST_F(ServeTest, AChurrosCalloutLetsTheOtherCalloutsGrowLessFromThenOn) {
  Open();
  kitchenkit::Guest g = Seated(0, {kCorn, kChurros});
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.15f);
  GameObject* corn = Corn();
  for (int i = 0; i < 20; ++i) kitchen->CheckProductDelivery(g.figure, corn);
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f);
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, RestScale(2) + 0.12f);
  EXPECT_FLOAT_EQ(Callout(g.figure, 1)->transform()->localScale().x, RestScale(3)) << "corn does not grow churros";
}

TEST_F(ServeTest, ANothingMatchingItemNamesNoCallout) {
  Open();
  kitchenkit::Guest g = Seated(0, {kCorn});
  const ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, Smoothie());
  EXPECT_EQ(record.objTransform.get(), nullptr);
  EXPECT_FALSE(record.isScaleCustomer);
}

TEST_F(ServeTest, TheResetPutsEachCalloutBackToItsRestSizeByName) {
  Open();
  kitchenkit::Guest g = Seated(0, {kQuesadillaPlate, kSmoothie, kCorn, kChurros});
  auto* waiting = scene.Object("SpecialItem2", {}, g.figure);
  waiting->AddComponent<ProductDetails>()->ID = kChurros;
  for (int i = 0; i < 5; ++i) Callout(g.figure, i)->transform()->set_localScale({3, 3, 1});
  kitchen->ResetCustomerOrderScale(0);
  const float expected[] = {RestScale(0), RestScale(1), RestScale(2), 0.9f, 3.0f};
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(Callout(g.figure, i)->transform()->localScale().x, expected[i]) << Callout(g.figure, i)->name();
}

}  // namespace
}  // namespace maxicontest

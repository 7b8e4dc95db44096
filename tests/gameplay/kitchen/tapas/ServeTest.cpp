// Serving a tapas customer: the bill and experience (nothing in super-chef
// levels), patience won back (the table's last entry for longer orders), the
// tip by the order's size and the item that completed it, the counters by
// kind (other streets' among them), the quests behind their gates, the
// every-customer-tipped mission, the three timed windows by name, the cake's
// payment and the customer staying for it, the callouts' rest sizes, the
// coin lesson and the reset; and our guards: a cake whose order is not open
// stays the player's, and a window that cannot finish closes with its
// counter set back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/tapas/TapasKitchenFixture.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;

// Ids as they stand in orders: 593 and 640 are plate dishes, 643 and 646 Frescas. Ready chooses
// from the id how to lay an item out.
constexpr int kCalamari = 593;
constexpr int kChorizoAll = 640;
constexpr int kCroquette = K::kCroquetteDishId;
constexpr int kCroquetteBechamel = K::kCroquetteBechamelDishId;
constexpr int kCucumber = 643;
constexpr int kWatermelon = 646;
constexpr int kCake = K::kTresLechesCakeId;

// Calls are recorded as text, so the counter is turned into its numeric value here to match a
// recorded increment.
std::string Increment(contracts::KitchenQuestCounter counter) {
  return "Quests.Increment:" + kitchenkit::Args(static_cast<int>(counter));
}

class TapasServeTest : public TapasKitchenTest {
 protected:
  void SetUp() override {
    TapasKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    UnlockEverything();
    Global::levelNumber = 20;
    // Start comes last, so the kitchen starts with the unlocks and level 20 already in place.
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plate on slab
  // `place` worth 12 and 3 xp, the croquettes of plate `place` worth 4 and
  // 2 xp, the cup of its Fresca worth 3 and 1 xp, or the first cake piece
  // worth 9 and 2 xp.
  engine::Transform* Ready(int product, int place = 0) {
    // A product that is neither a Fresca, a croquette nor the cake falls through to the last
    // branch and becomes a plate dish. That is how product 700, which no plate of the street is,
    // gets into the hand further down.
    engine::GameObject* item = nullptr;
    if (K::IsFresca(product)) {
      item = FrescaCup(product - K::kFirstFrescaId);
      // A cup that has been served carries id -1, so the id is written again each time.
      item->GetComponent<ProductDetails>()->ID = product;
    } else if (K::IsCroquette(product)) {
      // The remainder lets a test pass a running index as the place and wrap round when it has
      // more servings than plates. A wrapped index reuses a plate, so the earlier portion must
      // have been served by then.
      item = Croquettes(place % kCroquettePlates);
      // Serving hides the portion, so a plate used again needs it shown first.
      item->SetActive(true);
      auto* record = item->GetComponent<ProductManager>();
      record->productID = product;
      record->productPrice = 4;
      record->XP = 2;
    } else if (product == kCake) {
      item = CakePiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 9;
      record->XP = 2;
    } else {
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // Child 0 of a croquette plate is the portion that gets served. Child 1 is the overlay with the
  // portion picture, which the reset test looks at.
  engine::GameObject* Croquettes(int plate) const {
    return CroquettePlate(plate)->transform()->GetChild(0)->gameObject();
  }
  // Lets the shared patience checks ask for a kind of item without knowing this kitchen's ids: the
  // plate dish maps to 593, the drink to 643 and any other kind to the croquette without bechamel.
  // The second function then lays that product out.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kCalamari : item == Serving::kDrink ? kCucumber : kCroquette;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // Describes the cake to the shared special-item checks. The price of 9 and the 2 xp have to
  // agree with what Ready writes on the piece. The lambdas hold this fixture's pointer, so the
  // returned value must not outlive the test.
  kitchenkit::SpecialItemSale Sale() {
    return {kCake,
            9,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) {
              SpecialOrder(g, kCake, isOrdered, isTimeOver);
            },
            [](int left) { Global::set_TapasTresLechesCakeCount(left); },
            [] { return Global::TapasTresLechesCakeCount(); },
            nullptr,
            "tresLechesCake",
            [this] { return Ready(kCake); }};
  }
  // The customer wears glasses.
  static void WearsGlasses(const kitchenkit::Guest& g) {
    // An existing component is reused, since adding another would leave it open which of the two a
    // lookup finds.
    auto* person = g.figure->GetComponent<CustomerCharacterstics>();
    if (person == nullptr) person = g.figure->AddComponent<CustomerCharacterstics>();
    person->isWearingGlasses = true;
  }
};

// --- The bill and the tip ---------------------------------------------------------------------

struct BillCase {
  const char* what;
  int product;
  bool superChef;
  int price;
  int xp;
  int tip;  // a one-item order with 30 of 40 seconds left
};

class BillTest : public TapasServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheItemIsBilledOnBothRecordsAndTheTipIsPaidInEveryMode) {
  const BillCase& c = GetParam();
  Global::isSuperChefGameMode = c.superChef;
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The customer has two records, live and total, and a sale that reached only one of them would
  // leave them disagreeing.
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, c.tip);
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), K::IsMainDish(c.product) ? c.price : 0)
      << "only a plate's price counts as coins from serving";
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(CalloutsFor(g, c.product), 0);
  EXPECT_EQ(Global::dishServed, 1);
}

// Super-chef levels drop the price and the xp to 0, but the tip remains 12 for a plate or a
// croquette and 15 for a Fresca. The other prices and xp repeat the figures set in Ready, so the
// two places have to change together.
KITCHEN_CASES(Item, BillTest,
              kitchenkit::Cases(BillCase{"Plate", kCalamari, false, 12, 3, 12},
                                BillCase{"Croquette", kCroquetteBechamel, false, 4, 2, 12},
                                BillCase{"Fresca", kWatermelon, false, 3, 1, 15},
                                BillCase{"PlateInSuperChef", kChorizoAll, true, 0, 0, 12},
                                BillCase{"CroquetteInSuperChef", kCroquette, true, 0, 0, 12},
                                BillCase{"FrescaInSuperChef", kCucumber, true, 0, 0, 15}),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

class PatienceTest : public TapasServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The table holds three entries; a longer order is given the last one.
TEST_F(TapasServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  // One second of 100 is left, far below the full patience, so the cap cannot hide what is given
  // back: 1 + 15 = 16.
  kitchenkit::Guest g = Order(0, {kCalamari, kCucumber, kCroquette, kChorizoAll}, 1, 100);
  Serve(g, Ready(kCalamari, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16.0f) << "three items left: 15 seconds";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
}

struct TipCase {
  const char* what;
  int product;  // every item of the order
  int items;
  float left;
  int tip;
  int tippers;  // noOfCustomersGaveTipInALevel afterwards
};

class TipTest : public TapasServeTest, public kitchenkit::WithCase<TipCase> {};

// A Fresca tips items * (16 - items), a plate or a croquette items * (13 -
// items), while more than half the patience is left; a croquette counts its
// tipping customer once, the others twice.
KITCHEN_TEST_P(TipTest, TheTipGrowsWithTheOrderAndIsPaidAboveHalfThePatience) {
  const TipCase& c = GetParam();
  kitchenkit::Guest g = Order(0, std::vector<int>(static_cast<size_t>(c.items), c.product), c.left, 40);
  for (int i = 0; i < c.items; ++i) {
    g.live->waitingTime = c.left;  // the patience given back aside
    Serve(g, Ready(c.product, i));
  }
  ASSERT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, c.tip);
  // The tip is booked on both records and in three sums. This is the only tip of the test, so each
  // of them has to equal it.
  EXPECT_EQ(g.total->tipAmount, c.tip);
  EXPECT_EQ(Global::tipAmount, c.tip);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  EXPECT_EQ(Global::totalTipRecievedInALevel, c.tip);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, c.tippers);
  // The quest hears of the tip even when there is none: at exactly half the patience it is told 0.
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, c.tip)));
}

KITCHEN_CASES(Order, TipTest,
              kitchenkit::Cases(
                  TipCase{"OnePlate", kCalamari, 1, 30, 12, 2}, TipCase{"TwoPlates", kCalamari, 2, 30, 22, 2},
                  TipCase{"ThreePlates", kChorizoAll, 3, 30, 30, 2}, TipCase{"TwoCroquettes", kCroquette, 2, 30, 22, 1},
                  TipCase{"OneFresca", kCucumber, 1, 30, 15, 2}, TipCase{"TwoFrescas", kCucumber, 2, 30, 28, 2},
                  TipCase{"ThreeFrescas", kWatermelon, 3, 30, 39, 2},
                  TipCase{"PlateAtHalfPatience", kCalamari, 1, 20, 0, 0},
                  TipCase{"PlateAHairAboveHalf", kCalamari, 1, 20.01f, 12, 2},
                  TipCase{"FrescaAHairAboveHalf", kCucumber, 1, 20.01f, 15, 2}),
              [](const testing::TestParamInfo<TipCase>& p) { return std::string(p.param.what); });

struct EveryTipCase {
  const char* what;
  int product;
  int tippingCustomers;  // of four, when the mission is told
};

class EveryCustomerTippedTest : public TapasServeTest, public kitchenkit::WithCase<EveryTipCase> {};

KITCHEN_TEST_P(EveryCustomerTippedTest, EveryCustomerTippedIsToldOnceTheTipsCountReachesTheLevelsCustomers) {
  const EveryTipCase& c = GetParam();
  std::vector<kitchenkit::Guest> guests;
  // All four customers are seated before the first serve, so the number to be reached is 4 from
  // the start.
  for (int place = 0; place < 4; ++place) guests.push_back(Order(place, {c.product}));
  for (int i = 0; i < c.tippingCustomers; ++i) {
    SCOPED_TRACE(i);
    // The flag is looked at before each serve, so it may turn true only with the last one.
    EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInTapas);
    Serve(guests[static_cast<size_t>(i)], Ready(c.product, i));
  }
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInTapas);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
}

// The mission goes by the tips count and not by heads. A plate or a Fresca adds 2, so two
// customers reach the level's 4; a croquette adds 1, so all four are needed.
KITCHEN_CASES(Item, EveryCustomerTippedTest,
              kitchenkit::Cases(EveryTipCase{"Plates", kCalamari, 2}, EveryTipCase{"Frescas", kCucumber, 2},
                                EveryTipCase{"Croquettes", kCroquette, 4}),
              [](const testing::TestParamInfo<EveryTipCase>& p) { return std::string(p.param.what); });

// --- Counters by kind -------------------------------------------------------------------------

struct KindCase {
  const char* what;
  int product;
  SoundState sound;
  contracts::e_QUEST_TYPE quest;
  const char* servedName;  // Global::itemServed afterwards ("" unchanged)
  int drinks;              // totalNoOfDrinksServed
  int cucumbers;           // NoOfCucumberFrescaServed
  int glasses;             // noOfCustomerServedWearingGlasses
  int leftIn3Seconds;      // noOfCustomerServedIn3Seconds
};

class KindTest : public TapasServeTest, public kitchenkit::WithCase<KindCase> {};

KITCHEN_TEST_P(KindTest, ACompletedOrderFeedsTheCountersOfTheItemThatCompletedIt) {
  const KindCase& c = GetParam();
  Global::itemServed = "";
  kitchenkit::Guest g = Order(0, {c.product});
  // Glasses are worn in every case, so the 0 in the croquette rows means that a croquette is not
  // counted here, not that the customer had none.
  WearsGlasses(g);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_EQ(Global::itemServed, c.servedName);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::NoOfCucumberFrescaServed(), c.cucumbers);
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), c.glasses);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, c.leftIn3Seconds);
  // Unlike the three-second count, the eight-second count goes up for each kind of item in the
  // table.
  EXPECT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 1);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// Croquettes go their own way: they skip the glasses counter and are the only rows that raise the
// three-second count. Both Frescas count as drinks, and the cucumber one is counted a second time
// under its own counter. A plate leaves itemServed as the test set it.
KITCHEN_CASES(Item, KindTest,
              kitchenkit::Cases(KindCase{"Plate", kCalamari, SoundState::SFX_FOOD_DELIVERY,
                                         contracts::e_QUEST_TYPE::Dishes, "", 0, 0, 1, 0},
                                KindCase{"Croquette", kCroquette, SoundState::SFX_SELECT_APPETIZER,
                                         contracts::e_QUEST_TYPE::Dishes, "croquette", 0, 0, 0, 1},
                                KindCase{"CroquetteWithBechamel", kCroquetteBechamel, SoundState::SFX_SELECT_APPETIZER,
                                         contracts::e_QUEST_TYPE::Dishes, "croquette_bechamelsauce", 0, 0, 0, 1},
                                KindCase{"CucumberFresca", kCucumber, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                         contracts::e_QUEST_TYPE::Beverages, "cucumber_fresca", 1, 1, 1, 0},
                                KindCase{"WatermelonFresca", kWatermelon, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                         contracts::e_QUEST_TYPE::Beverages, "watermelon_fresca", 1, 0, 1, 0}),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.what); });

TEST_F(TapasServeTest, AServedPlateEmptiesItsSlab) {
  kitchenkit::Guest g = Order(0, {kCalamari});
  Serve(g, Ready(kCalamari, 1));
  // Serving clears the slab's whole state: the flag, the product id, the ingredient list and the
  // picture. A leftover in one of them would show up in the next dish laid there.
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_FALSE(Shown(Layer(1, "Calamari")));
}

TEST_F(TapasServeTest, AServedCroquettePortionLeavesItsPlate) {
  // A second item is ordered to keep the customer at the counter after the croquette.
  kitchenkit::Guest g = Order(0, {kCroquette, kCucumber});
  engine::Transform* portion = Ready(kCroquette, 2);
  Serve(g, portion);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(portion->gameObject())) << "the portion leaves its plate";
  EXPECT_TRUE(CroquettePlate(2)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(g.move->isGoing) << "the Fresca is still to come";
}

// The level session starts the bought auto-fryer through the street-kitchen
// link; a served croquette starts its next run.
TEST_F(TapasServeTest, TheBoughtAutoFryerRunsWhenTheLevelStartsAndAfterEveryServedCroquette) {
  Global::set_isAutoCookerEnabledForTapas(true);
  // The run is obtained here but not stepped. The fryer is therefore still idle below, and the
  // true seen at the end comes from the serve.
  engine::Routine run = contracts::Get<contracts::StreetKitchen>().PrepareAppetizerAuto();
  EXPECT_TRUE(run.valid()) << "the fryer's run";
  kitchenkit::Guest g = Order(0, {kCroquette, kCucumber});
  EXPECT_FALSE(fryer->isPreparingAuto);
  Serve(g, Ready(kCroquette));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(fryer->isPreparingAuto) << "the next croquettes fry at once";
}

TEST_F(TapasServeTest, AServedFrescaCupGoesBackToItsDispenser) {
  kitchenkit::Guest g = Order(0, {kWatermelon});
  engine::Transform* cup = Ready(kWatermelon);
  Serve(g, cup);
  ASSERT_TRUE(kitchen->matched);
  // Unlike a croquette portion, the cup stays visible; what is cleared is its id.
  EXPECT_TRUE(Shown(cup->gameObject()));
  EXPECT_EQ(cup->GetComponent<ProductDetails>()->ID, -1) << "the dispenser fills it again";
  EXPECT_FALSE(kitchen->itemSelected);
}

// A plate record whose product no plate of this street is: the daily quest
// hears of the dish, nothing is served.
TEST_F(TapasServeTest, AMatchedDishOutsideTheStreetsPlatesOnlyTellsTheDailyQuest) {
  // The customer does order 700, so the failure is no mismatch of ids. The bill stays at 0 and the
  // callout stays open.
  kitchenkit::Guest g = Order(0, {700});
  Serve(g, Ready(700));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::Dishes)));
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(CalloutsFor(g, 700), 1);
}

// --- Quests -----------------------------------------------------------------------------------

TEST_F(TapasServeTest, QuestCountersMoveOnlyBehindTheirGate) {
  using contracts::KitchenQuestCounter;
  // This customer is served in full with the gate shut, so the counter would have moved if the
  // gate were not looked at.
  kitchenkit::Guest closed = Order(0, {kCalamari, kCucumber}, 39.5f, 40);
  Serve(closed, Ready(kCalamari, 0));
  // A partial serve gives patience back, so the time left is set again to half a second short of
  // the full 40.
  closed.live->waitingTime = 39.5f;
  Serve(closed, Ready(kCucumber, 0));
  EXPECT_FALSE(calls.Has(Increment(KitchenQuestCounter::totalCustServed))) << "the gate is closed";

  OpenQuestGate();
  kitchenkit::Guest g = Order(1, {kCalamari, kCucumber}, 39.5f, 40);
  Serve(g, Ready(kCalamari, 1));
  g.live->waitingTime = 39.5f;  // served within three seconds
  // Clearing here leaves only the calls of the serve that completes the order.
  calls.Clear();
  Serve(g, Ready(kCucumber, 1));
  // Four counters, each with its InLoc twin. The order is built to move them all in one serve: it
  // has two items, it is finished with half a second of patience used, and its last item is a
  // drink.
  for (auto counter : {KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc,
                       KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc,
                       KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc,
                       KitchenQuestCounter::totalDrinksServed, KitchenQuestCounter::totalDrinksServedInLoc})
    EXPECT_TRUE(calls.Has(Increment(counter))) << static_cast<int>(counter);
}

TEST_F(TapasServeTest, ACroquetteThatCompletesAnOrderIsNoQuickServe) {
  using contracts::KitchenQuestCounter;
  OpenQuestGate();
  // Half a second has passed, as in the test above, so time cannot be the reason why the
  // quick-serve counter stays still.
  kitchenkit::Guest g = Order(0, {kCroquette}, 39.5f, 40);
  Serve(g, Ready(kCroquette));
  ASSERT_TRUE(g.live->isServed);
  EXPECT_TRUE(calls.Has(Increment(KitchenQuestCounter::totalCustServed)));
  EXPECT_FALSE(calls.Has(Increment(KitchenQuestCounter::servedWithin3Sec)));
}

// --- Timed windows ----------------------------------------------------------------------------

struct WindowCase {
  // The field method is the name under which the kitchen schedules the check, judge the name of
  // the Missions call it leads to. Both are matched as text, so renaming either function means
  // changing its row.
  const char* method;
  const char* judge;
  int product;
  float seconds;
  int (*counter)();
  void (*setCounter)(const int&);
};

class WindowTest : public TapasServeTest, public kitchenkit::WithCase<WindowCase> {};

// The first serve opens the window, the next inside it only counts, the
// judge runs by name at its end, once; an unjudged window closes, so the next
// serve opens a new one.
KITCHEN_TEST_P(WindowTest, TheFirstServeOpensTheWindowAndItsJudgeRunsByNameAtItsEnd) {
  const WindowCase& c = GetParam();
  std::vector<kitchenkit::Guest> guests;
  // One customer opens the window, one is served inside it and the third comes after it has ended.
  for (int place = 0; place < 3; ++place) guests.push_back(Order(place, {c.product}));
  Serve(guests[0], Ready(c.product, 0));
  EXPECT_EQ(c.counter(), 1);
  ASSERT_TRUE(InvokePending(kitchen, c.method));
  // For the 8-second window this stops at 7.5, and the 0.4 further on reach 7.9, a tenth before
  // the judgement. The serve in between must not restart the clock.
  RunGameSeconds(c.seconds - 0.5f);
  Serve(guests[1], Ready(c.product, 1));
  EXPECT_EQ(c.counter(), 2) << "a serve inside the window only counts";
  RunGameSeconds(0.4f);
  const std::string judge = std::string("Missions.") + c.judge;
  EXPECT_FALSE(calls.Has(judge)) << "not before its time";
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_EQ(calls.Count(judge), 1) << "one window, one judgement";
  EXPECT_EQ(c.counter(), 2) << "the judge keeps what it judged";

  // A judged window keeps its count, and a count above 0 opens no new window. Setting it back to 0
  // is what lets the third serve open one, this time with the judge answering false.
  missions->judged = false;
  c.setCounter(0);
  Serve(guests[2], Ready(c.product, 2));
  ASSERT_TRUE(RunUntilInvoked(kitchen, c.method));
  EXPECT_EQ(c.counter(), 0) << "an unjudged window closes, so the next serve opens a new one";
}

// The rows count different things, the first completed customers and the second bechamel
// croquettes. With one-item orders each serve adds one to either.
KITCHEN_CASES(Window, WindowTest,
              kitchenkit::Cases(WindowCase{"CheckNoOfCustomerServedIn8Seconds", "Serve4CustomerIn8SecondsTapas",
                                           kCalamari, 8.0f, &Global::noOfCustomerServerdInTapasIn8Secs,
                                           &Global::set_noOfCustomerServerdInTapasIn8Secs},
                                WindowCase{"CheckOnOfCroquetteServedWithBechamelSauceIn5Secs",
                                           "Server4CroquetteWithBechamelSauceIn5Secs", kCroquetteBechamel, 5.0f,
                                           &Global::noOfCroquetteServerdWithBechamelSauce,
                                           &Global::set_noOfCroquetteServerdWithBechamelSauce}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.method); });

// A croquette that sends its customer away counts in the 3-second window,
// whose check runs the street's missions and opens the next window.
TEST_F(TapasServeTest, ACroquetteCompletingAnOrderOpensTheThreeSecondWindow) {
  kitchenkit::Guest g = Order(0, {kCroquette});
  Serve(g, Ready(kCroquette));
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 1);
  ASSERT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
  // With the counter back at 0, the next such croquette can open a window again.
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
}

// A bechamel croquette counts whether or not it completes its order.
TEST_F(TapasServeTest, EveryBechamelCroquetteDeliveredCountsInItsWindow) {
  // The Fresca is never served, so the order stays open while both croquettes count.
  kitchenkit::Guest g = Order(0, {kCroquetteBechamel, kCroquetteBechamel, kCucumber});
  Serve(g, Ready(kCroquetteBechamel, 0));
  Serve(g, Ready(kCroquetteBechamel, 1));
  EXPECT_EQ(Global::noOfCroquetteServerdWithBechamelSauce(), 2);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 0) << "the customer is not complete yet";
}

// The scene closes inside a window: its check can never run, so the saved
// counter would stay above 0 and no later serve would open a window again.
enum class Closing { kLevelReset, kKitchenDisabled, kKitchenDestroyed };

class ClosedWindowTest : public TapasServeTest, public kitchenkit::WithCase<Closing> {};

KITCHEN_TEST_P(ClosedWindowTest, AWindowThatCannotFinishIsClosedWithItsCounterSetBack) {
  // One bechamel croquette that completes an order starts all three windows at once, so a single
  // serve is enough to see each counter return to 0.
  kitchenkit::Guest g = Order(0, {kCroquetteBechamel});
  Serve(g, Ready(kCroquetteBechamel));
  ASSERT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 1);
  ASSERT_EQ(Global::noOfCroquetteServerdWithBechamelSauce(), 1);
  ASSERT_EQ(Global::noOfCustomerServedIn3Seconds, 1);
  switch (GetParam()) {
    case Closing::kLevelReset:
      kitchen->ResetProgress();
      break;
    case Closing::kKitchenDisabled:
      kitchen->set_enabled(false);
      break;
    case Closing::kKitchenDestroyed:
      engine::Destroy(kitchen->gameObject());
      // The fixture's pointer is dropped because its object is going away, and the step lets the
      // destruction take place before the counters are read.
      kitchen = nullptr;
      Step();
      break;
  }
  EXPECT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 0);
  EXPECT_EQ(Global::noOfCroquetteServerdWithBechamelSauce(), 0);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
  // Nine seconds is past the longest window of 8, so a check that was still scheduled would have
  // run by now.
  RunGameSeconds(9.0f);
  EXPECT_FALSE(calls.Has("Missions.Serve4CustomerIn8SecondsTapas")) << "the cancelled check never judges";
}

// Test names within a suite must differ. A further Closing value needs its own case here, or the
// default would give it the name KitchenDestroyed a second time.
std::string ClosingName(const testing::TestParamInfo<Closing>& p) {
  switch (p.param) {
    case Closing::kLevelReset:
      return "LevelReset";
    case Closing::kKitchenDisabled:
      return "KitchenDisabled";
    default:
      return "KitchenDestroyed";
  }
}

KITCHEN_CASES(Close, ClosedWindowTest,
              kitchenkit::Cases(Closing::kLevelReset, Closing::kKitchenDisabled, Closing::kKitchenDestroyed),
              ClosingName);

TEST_F(TapasServeTest, AJudgedWindowKeepsItsCountThroughTheReset) {
  kitchenkit::Guest g = Order(0, {kCalamari});
  Serve(g, Ready(kCalamari));
  // The window has to end before the reset. With the check still pending, the same reset would set
  // the counter to 0, as ClosedWindowTest shows.
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn8Seconds"));
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfCustomerServerdInTapasIn8Secs(), 1) << "the mission judged it; nothing was pending";
}

// --- The cake ---------------------------------------------------------------------------------

TEST_F(TapasServeTest, TheCakeIsPaidOnTheCustomersOpenCakeOrder) {
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kCalamari);
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 0)));
}

class ClosedCakeTest : public TapasServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A cake whose order is not open is not eaten unpaid: it stays the player's
// and goes back to the tray.
KITCHEN_TEST_P(ClosedCakeTest, ACakeWhoseOrderIsNotOpenStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kCalamari, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedCakeTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

TEST_F(TapasServeTest, ACustomerWithACakeToAskForStaysAfterTheLastItem) {
  kitchenkit::Guest g = Order(0, {kCalamari});
  // The cake is not ordered yet, so the customer has received the whole order but still has
  // something to ask for.
  SpecialOrder(g, kCake, /*isOrdered=*/false);
  Serve(g, Ready(kCalamari));
  ASSERT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:" + kitchenkit::Args(g.move->customerID)));
}

// --- Callouts, lesson and reset ---------------------------------------------------------------

TEST_F(TapasServeTest, EveryCalloutGoesBackToTheRestSizeOfItsKind) {
  kitchenkit::Guest g = Order(0, {kCalamari, kCroquette, kWatermelon});
  // Callouts are recognised by their name, which is the product id as text. "Other" is no id, so
  // the reset has to pass it by.
  auto* cake = scene.Object(std::to_string(kCake), At(g.figure), g.figure);
  auto* other = scene.Object("Other", At(g.figure), g.figure);
  // The figure's own children come first and are skipped. What was added after them, the two
  // objects above included, is scaled to 2.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kCalamari)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kWatermelon)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kCroquette)->transform()->localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(cake->transform()->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 2.0f) << "a child that is no callout stays";
}

class CoinLessonTest : public TapasServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, TheCollectAllCoinsLessonStartsAtExactlyThreeCoins) {
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kCalamari});
    Serve(g, Ready(kCalamari));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

// The level session's and the result screen's reset reaches the kitchen
// through the street-kitchen link.
TEST_F(TapasServeTest, TheResetEmptiesTheKitchenAndTheCustomerLists) {
  // The lines up to the reset leave traces on the slabs, a pan, a dispenser, a croquette plate and
  // in the hand, so that the checks afterwards see something that was really cleared.
  kitchenkit::Guest g = Order(0, {kCalamari, kCucumber});
  DishOnPlate(1, kChorizoAll);
  PlateRecord(1)->ingredientIDs = {K::kChorizoId, K::kLemonSliceId, K::kChilliAioliId};
  Item(kitchen->fryingPan[0])->SetActive(true);
  FrescaCup(2)->SetActive(true);
  frescas[2]->colaDrop[0]->gameObject()->SetActive(true);
  Croquettes(0)->SetActive(true);
  engine::GameObject* overlay = CroquettePlate(0)->transform()->GetChild(1)->gameObject();
  Drawn(overlay, "portionPicture");
  engine::Transform* held = Ready(kCalamari, 0);
  // This is a static member and outlives a single kitchen object, so without the reset a stale
  // slab would still be selected in the next level.
  K::selectedSlab = 2;

  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_FLOAT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(g.figure));
  EXPECT_FALSE(Shown(Item(kitchen->fryingPan[0])));
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
  EXPECT_EQ(SpriteNameOf(overlay), "") << "the first plates' portion pictures cleared";
  EXPECT_FALSE(Shown(FrescaCup(2)));
  EXPECT_FALSE(Shown(frescas[2]->colaDrop[0]->gameObject()));
  // Both customer lists are emptied together; entries left in one would carry old customers into
  // the next level.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  (void)held;
}

}  // namespace
}  // namespace tapastest

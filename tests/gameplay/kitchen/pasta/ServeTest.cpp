// Serving a customer on the pasta street: the match, the bill, experience,
// tip and counters per kind of product, the patience given back, the timed
// serve checks, the coins lesson, the tutorial's serve steps and the reset.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Missions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pasta/ServeFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace pastatest {
namespace {

// Adds nothing to the fixture; it gives the single tests a suite name of their own, apart from the
// table-driven suites below that build on the same fixture.
class ServeTest : public ServeFixture {};

// --- One serve of each kind, dragged from its station to the customer -------------------

class ServeKindTest;

// One row of the serve table. The two functions take the test itself, because stations can be
// built and counters read only once the fixture is running, long after the table was made.
struct ServeCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only characters
  // GoogleTest accepts there.
  std::string name;
  // The id the seated customer orders; it must match the item the station builds, or the drag
  // would end as a wrong delivery.
  int product;
  int price;
  int xp;
  // Builds the station with a ready item; returns where to touch it.
  std::function<engine::Vector3(ServeKindTest&)> station;
  // The sound that must be heard during the drag; it differs by kind: the pastas share one, and
  // coffee and garlic bread have their own.
  SoundState sound;
  std::string itemServed;
  // The kind's own counters after one serve.
  std::function<void(ServeKindTest&)> counters;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ServeCase.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const ServeCase& c, std::ostream* out) { *out << c.name; }

class ServeKindTest : public ServeFixture, public kitchenkit::WithCase<ServeCase> {
 public:
  static std::vector<ServeCase> Cases();
};

std::vector<ServeCase> ServeKindTest::Cases() {
  // Builds the dish on the given slot and returns that plate's position as the start of the drag.
  // The inner lambda copies the numbers, because it runs after Cases() has returned.
  auto plate = [](int slot, int product, int price, int xp) {
    return [=](ServeKindTest& f) {
      f.Dish(slot, product, price, xp);
      return f.PlateObject(slot)->transform()->position();
    };
  };
  // Expected pasta totals after one serve. A cheese pasta counts as a red one too, so its row
  // expects red 1 and cheese 1, while the overall pasta count is still 1. The coins equal the
  // dish's price.
  auto pastaCounters = [](int red, int cheese, int white, int coins) {
    return [=](ServeKindTest&) {
      EXPECT_EQ(Global::totalNoOfRedPastaServed(), red);
      EXPECT_EQ(Global::totalNoOfCheesePastaServed(), cheese);
      EXPECT_EQ(Global::totalNoOfWhitePastaServed(), white);
      EXPECT_EQ(Global::noOfPastaServedInALevel, 1);
      EXPECT_EQ(Global::totalNoOfPastaServed(), 1);
      EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), coins);
    };
  };
  // Price and experience appear twice in a row, once for the expected result and once for the
  // station, and must agree. The prices all differ, so a bill taken from the wrong item would show
  // up.
  return {
      {"RedPasta", 0, 20, 3, plate(0, 0, 20, 3), SoundState::SFX_PLATE_PUT_DOWN, "pasta_redsauce",
       pastaCounters(1, 0, 0, 20)},
      {"CheesePasta", 1, 24, 4, plate(1, 1, 24, 4), SoundState::SFX_PLATE_PUT_DOWN, "pasta_redsauce_cheese",
       pastaCounters(1, 1, 0, 24)},
      {"WhitePasta", 5, 30, 5, plate(3, 5, 30, 5), SoundState::SFX_PLATE_PUT_DOWN, "", pastaCounters(0, 0, 1, 30)},
      {"Coffee", 4, 6, 2, [](ServeKindTest& f) { return f.Coffee(6, 2)->transform()->position(); },
       SoundState::SFX_MAIN_BEVERAGE_DELIVERY, "expresso_coffee",
       [](ServeKindTest& f) {
         EXPECT_EQ(Global::totalNoOfCoffeeServed(), 1);
         EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
         EXPECT_EQ(Global::totalNoOfPastaServed(), 0);
         // An ID of -1 marks a cup or portion that holds no product, here because the serve has
         // just taken it.
         EXPECT_EQ(f.drinks->productDetails[0]->ID, -1) << "the dispenser starts its next fill";
         EXPECT_TRUE(Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered());
       }},
      {"GarlicBread", 7, 9, 2, [](ServeKindTest& f) { return f.GarlicBread(9, 2)->transform()->position(); },
       SoundState::SFX_PLATE_ON_WOOD, "garlic_bread",
       [](ServeKindTest& f) {
         EXPECT_EQ(Global::totalNoOfGarlicBreadServed(), 1);
         EXPECT_EQ(Global::noOfGarlicBreadServedInALevel, 1);
         EXPECT_EQ(Global::totalNoOfPastaServed(), 0);
         // Index 0 relies on GarlicBread having listed a portion for this machine, which the
         // station function did earlier in the same test.
         engine::GameObject* portion = f.links->machines[f.breadMachine][0];
         EXPECT_FALSE(portion->activeSelf()) << "the served portion leaves the machine";
         EXPECT_EQ(portion->GetComponent<ProductDetails>()->ID, -1);
       }},
  };
}

// Runs the whole path by touch, from pressing on the station to dropping on the customer, where
// many later tests call CheckProduct directly. With a single item ordered, that serve also
// completes the order, so bill, tip and departure can be checked together.
KITCHEN_TEST_P(ServeKindTest, BooksBillTipAndCountersAndSendsTheCustomerAway) {
  const ServeCase& c = GetParam();
  Open();
  const engine::Vector3 from = c.station(*this);
  Step();
  // The last two numbers are the patience left and the full patience, in seconds.
  Guest g = Seat(0, {c.product}, 30.0f, 40.0f);
  engine::Ref<engine::GameObject> callout = Callout(g.figure, 0);
  // Clears sounds made while setting up, so that the one found below must come from the drag.
  sound.Clear();

  DragServe(from, g.figure->transform()->position());

  // A customer has two records, live and total, and the bill, experience, served flag and tip must
  // reach both. Checking only one would miss a serve that left them out of step.
  EXPECT_EQ(g.live->billAmount, c.price);
  EXPECT_EQ(g.total->billAmount, c.price);
  EXPECT_EQ(g.live->xp, c.xp);
  EXPECT_EQ(g.total->xp, c.xp);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.total->isServed);
  // 30 of 40 s left: more than half, so the full tip.
  EXPECT_EQ(g.live->tipAmount, 4);
  // The tip is 4 in every row although the prices run from 6 to 30, so here it follows the
  // patience left and not the bill.
  EXPECT_EQ(g.total->tipAmount, 4);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::totalTipsEarned(), 4);
  EXPECT_EQ(Global::totalTipRecievedInALevel, 4);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 1);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::tipAmount, 4);
  // The delay is the patience used up: 40 - 30 = 10 s.
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 10.0f);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
  EXPECT_TRUE(g.move->isGoing);
  // Either of the two ways out is a valid choice, so the test must not depend on which one is
  // taken.
  EXPECT_TRUE(g.move->target == g.move->customerGoingTarget[0] || g.move->target == g.move->customerGoingTarget[1]);
  // The drag may have run enough frames for the object to be gone already, so an empty reference
  // counts as well as one waiting to be destroyed.
  EXPECT_TRUE(!callout || callout->pendingDestroy()) << "the served callout goes";
  EXPECT_TRUE(sound.Heard(c.sound));
  // The hand must be empty and the wrong-delivery mark clear, or the next touch would start from
  // the state of this one.
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(Count("GP.Check:8"), 1);
  // The third number is the tip, so this also proves that the event is sent after the tip has been
  // worked out.
  EXPECT_EQ(Count("DailyQuest.OnEventForQuest:7,0,4,-1"), 1);
  c.counters(*this);
}

KITCHEN_CASES(Kinds, ServeKindTest, kitchenkit::CasesIn(ServeKindTest::Cases()),
              [](const testing::TestParamInfo<ServeCase>& p) { return p.param.name; });

TEST_F(ServeTest, PlateDishServeEmptiesThePlate) {
  Open();
  Dish(0, 0, 20, 3);
  Guest g = Seat(0, {0});
  DragServe(PlateObject(0), g.figure);

  ProductManager* record = PlateRecord(0);
  // A product id of -1 with no ingredients is what an empty plate looks like; both have to be
  // cleared, or the next dish would start with leftovers.
  EXPECT_EQ(record->productID, -1);
  EXPECT_TRUE(record->ingredientIDs.empty());
  EXPECT_TRUE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty);
  // A serve leaves the holder active, whereas ResetProgress switches it off. Keep the two apart
  // when changing how a plate is cleared.
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the plate's dish holder is back for the next dish";
  EXPECT_TRUE(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Global::IsFTUECustomer01CookedPastaDragSuccessEventRegistered());
  EXPECT_EQ(Count("DailyQuest.OnEventForQuest:1,0,-1,-1"), 1);
}

// A dessert is kept apart from the main order, with its own record and its own served flag. The
// customer here wants both, which shows that serving one does not complete the other.
TEST_F(ServeTest, CheeseCakeServesTheDessertOrderAndTakesOnePieceOffTheStock) {
  Open();
  engine::GameObject* trayObject = CheeseCakeTray(3);
  Step();  // the tray fills
  Guest g = Seat(0, {0});
  OrderDessert(g);
  sound.Clear();

  DragServe(trayObject->transform()->position(), g.figure->transform()->position());

  // Product entry 5 at level 0 costs 5 in the fixture's tables.
  EXPECT_EQ(g.live->billAmount, 5);
  EXPECT_EQ(g.total->billAmount, 5);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(g.total->isServedSpecialItem);
  EXPECT_TRUE(g.move->customerOrderedSpecialItem->front().isServed);
  // The dessert is no part of the order: the pasta is still wanted.
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, 0);
  // The tray was stocked with 3, and one serve leaves 3 - 1 = 2 in the saved count.
  EXPECT_EQ(Global::SI_2_Count(), 2);
  EXPECT_EQ(Global::totalNoOfCheeseCakeServed(), 1);
  EXPECT_EQ(Global::noOfCheeseCakeServedInALevel, 1);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingCheeseCake(), 5);
  EXPECT_EQ(Global::itemServed, "cheese_cake");
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  EXPECT_EQ(Count("Special.DestroySpecialItem:0"), 1);
  EXPECT_EQ(Count("Analytics:153"), 1);
  EXPECT_EQ(Count("DailyQuest.OnEventForQuest:3,0,-1,-1"), 1);
}

// A cheesecake for a customer whose dessert order is not open is no serve:
// the saved stock keeps the piece and nothing is booked.
struct ClosedDessert {
  std::string name;
  // When this is false the two flags below are not used, because the test then creates no dessert
  // record to put them in.
  bool hasOrder;
  bool isOrdered;
  bool isTimeOver;
};

void PrintTo(const ClosedDessert& c, std::ostream* out) { *out << c.name; }

class ClosedDessertTest : public ServeFixture, public kitchenkit::WithCase<ClosedDessert> {};

// Goes through the same drag as a valid dessert serve, so the only difference is the state of the
// order. The stock must still be 3 afterwards, with no bill, counter, event or removed callout.
KITCHEN_TEST_P(ClosedDessertTest, KeepsTheStockAndBooksNothing) {
  const ClosedDessert& c = GetParam();
  Open();
  engine::GameObject* trayObject = CheeseCakeTray(3);
  Step();
  Guest g = Seat(0, {0});
  // The first branch makes a dessert record with the row's flags. The second makes only the
  // callout object, so the serve finds something that looks like a dessert order but no record
  // behind it.
  if (c.hasOrder) {
    OrderDessert(g, c.isOrdered, c.isTimeOver);
  } else {
    // A dessert callout over a customer with no dessert record at all.
    scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure)->AddComponent<ProductDetails>()->ID = 11;
  }

  DragServe(trayObject->transform()->position(), g.figure->transform()->position());
  RunGameSeconds(2.0f);  // the piece flies home

  EXPECT_EQ(Global::SI_2_Count(), 3);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_FALSE(g.live->isServedSpecialItem);
  EXPECT_EQ(Global::totalNoOfCheeseCakeServed(), 0);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_EQ(Count("Analytics:153"), 0);
  EXPECT_EQ(Count("Special.DestroySpecialItem:0"), 0);
  EXPECT_FALSE(kitchen->selectedObject);
}

// Each row closes the order in a different way: no record, a record not yet ordered, and one that
// was ordered but whose time has run out.
KITCHEN_CASES(Orders, ClosedDessertTest,
              kitchenkit::Cases(ClosedDessert{"NoDessertRecord", false, false, false},
                                ClosedDessert{"NotYetOrdered", true, false, false},
                                ClosedDessert{"TimedOut", true, true, true}),
              [](const testing::TestParamInfo<ClosedDessert>& p) { return p.param.name; });

// --- Matching ----------------------------------------------------------------------------

TEST_F(ServeTest, WrongProductMatchesNothingAndTheDishGoesBack) {
  Open();
  Dish(0, 0, 20, 3);
  // The plate holds product 0 and the customer wants only 4, so no callout can match.
  Guest g = Seat(0, {4});
  sound.Clear();
  DragServe(PlateObject(0), g.figure);
  // The customer shakes the wrong dish off, and it is heard.
  EXPECT_EQ(sound.Count(SoundState::SFX_WRONG_DELIVERY), 1);
  // Gives the dish time to return before the plate and the hand are checked; until then it may
  // still be on its way.
  RunGameSeconds(2.0f);

  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  // Nothing was served, so the customer's own callout must survive for a later, correct delivery.
  EXPECT_FALSE(Callout(g.figure, 0)->pendingDestroy());
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(PlateRecord(0)->productID, 0) << "the dish is still on its plate";
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(ServeTest, NoMatchLeavesMatchedClear) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {7});
  // Calls the match directly, without touch or flight. The last argument is a reserved product id,
  // and -1 means there is none, so the item itself decides what is matched.
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(drinks->productDetails[0]->ID, 4) << "the cup is not emptied";
}

// The flag is set by hand before a call that matches nothing. Counting a serve from matched alone
// would book a dish here, so the count has to depend on a match made in this very call.
TEST_F(ServeTest, AMatchLeftOverFromAnEarlierTouchCountsNoServe) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {7});
  kitchen->matched = true;
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_EQ(Global::dishServed, 0);
}

// Both callouts fit the coffee. The later one, index 1, must go and index 0 must stay, so the
// search order matters when two entries are equal.
TEST_F(ServeTest, TheLastOfTwoSameCalloutsIsServedFirst) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4, 4});
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_FALSE(Callout(g.figure, 0)->pendingDestroy());
  EXPECT_TRUE(Callout(g.figure, 1)->pendingDestroy());
}

// No frame runs between the two calls, so the first served callout still exists and is only marked
// for destruction. The second call must pass over it and take the other one, giving a bill of 6 +
// 6 = 12.
TEST_F(ServeTest, ACalloutServedEarlierInTheFrameIsNotServedAgain) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4, 4});
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  // A serve leaves matched set, so a test that calls CheckProduct twice clears it in between, and
  // refills the cup that the first serve emptied.
  kitchen->matched = false;
  Refill(cup);
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_TRUE(Callout(g.figure, 0)->pendingDestroy());
  EXPECT_EQ(g.live->numberOfItemOrdered, 0);
  EXPECT_EQ(g.live->billAmount, 12);
}

TEST_F(ServeTest, AReservationServesTheReservedProductAtTheCalloutPrice) {
  Open();
  Dish(0, 2, 20, 3);  // the plate holds olive pasta
  Guest g = Seat(0, {0});
  auto* calloutRecord = Callout(g.figure, 0)->GetComponent<ProductDetails>();
  // These differ from the plate's 20 and 3 on purpose, so that the bill shows which of the two the
  // values were taken from.
  calloutRecord->price = 15;
  calloutRecord->XP = 1;

  // The 0 reserves product 0. The plate's own product 2 is ignored: the customer gets 15 coins and
  // 1 experience from the callout, and the red pasta counter moves.
  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), 0);

  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 15);
  EXPECT_EQ(g.live->xp, 1);
  EXPECT_EQ(Global::totalNoOfRedPastaServed(), 1);
  EXPECT_EQ(Global::itemServed, "pasta_redsauce");
}

// The callout shows product 0 while the order list holds only 4. The callout alone would match, so
// this proves the order list is checked as well before anything is booked or the plate is emptied.
TEST_F(ServeTest, ADishTheOrderDoesNotHoldIsRefusedWithTheDesyncWarning) {
  Open();
  Dish(0, 0, 20, 3);
  Guest g = Seat(0, {0});
  g.live->itemID = std::vector<int>{4};  // the list lost the pasta...
  handler->Customers.clear();            // ...and the figure cannot repair it
  // The capture has to exist before the call, since it is there to collect the warning that the
  // call writes.
  engine::LogCapture log;

  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), -1);

  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   "[KitchenManager] Delivery aborted: product 0 not on customer 0 order (callout/order desync)."));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(PlateRecord(0)->productID, 0);
  EXPECT_FALSE(Callout(g.figure, 0)->pendingDestroy());
}

TEST_F(ServeTest, SuperChefServesEarnNothingButStillCount) {
  // Set before Open so that the mode already holds while the street is being built.
  Global::isSuperChefGameMode = true;
  Open();
  Dish(0, 0, 20, 3);
  Guest g = Seat(0, {0});
  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), -1);

  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  // Only the bill and the experience drop out in this mode; the tip is still worked out from
  // patience, and the product and customer counters still move.
  EXPECT_EQ(g.live->tipAmount, 4);
  EXPECT_EQ(Global::totalNoOfRedPastaServed(), 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
}

// --- Patience given back ------------------------------------------------------------------

struct PatienceCase {
  int itemsLeft;
  // The seconds expected to be added to the patience left, before any cap applies.
  float seconds;
};

void PrintTo(const PatienceCase& c, std::ostream* out) { *out << c.itemsLeft << " items left"; }

class PatienceTest : public ServeFixture, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, GrowsByTheTableEntryForTheItemsLeft) {
  const PatienceCase& c = GetParam();
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  // Orders one coffee more than should remain, since a single one is served. For itemsLeft 1 that
  // is two coffees, and the patience goes from 5 to 5 + 10 = 15. A full patience of 100 keeps the
  // cap out of the way.
  Guest g = Seat(0, std::vector<int>(static_cast<size_t>(c.itemsLeft) + 1, 4), 5.0f, 100.0f);

  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);

  EXPECT_EQ(g.live->numberOfItemOrdered, c.itemsLeft);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 5.0f + c.seconds);
  EXPECT_FLOAT_EQ(g.total->waitingTime, 100.0f);
  // The customer's own step is the added seconds times its decrease amount, so it is compared
  // through that amount and not with a fixed number.
  EXPECT_FLOAT_EQ(g.move->increaseBy, c.seconds * g.move->decreamentAmount);
  // Items left: no tip and no served customer yet.
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_FALSE(g.move->isGoing);
}

// The table has entries for 0 to 2 items left; longer orders get its last one.
KITCHEN_CASES(ItemsLeft, PatienceTest,
              kitchenkit::Cases(PatienceCase{1, 10.0f}, PatienceCase{2, 15.0f}, PatienceCase{3, 15.0f},
                                PatienceCase{5, 15.0f}));

// One item is left, which is worth 10 s: 35 + 10 = 45 would pass the full 40, so the result must
// stop at 40.
TEST_F(ServeTest, PatienceNeverGrowsPastTheFullPatience) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {0, 4}, 35.0f, 40.0f);
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40.0f);
}

// Spreads one order over two stations. The bill grows with each item, 20 and then 20 + 6 = 26, but
// the served flag, the tip and the departure wait for the last one.
TEST_F(ServeTest, TheSecondItemCompletesTheOrderWithItsTip) {
  Open();
  Dish(0, 0, 20, 3);
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {0, 4}, 30.0f, 40.0f);

  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), -1);
  EXPECT_EQ(g.live->billAmount, 20);
  EXPECT_FALSE(g.live->isServed);
  // Both items count as ordered from the first serve on, while the served count moves one at a
  // time.
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);

  kitchen->matched = false;
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_EQ(g.live->billAmount, 26);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, 4);
  EXPECT_EQ(Global::totalItemsServed, 2);
  EXPECT_TRUE(g.move->isGoing);
}

// 10 of 40 s is a quarter, below the half that the full tip needs. The order still completes and
// the event is still sent, with 0 as its value, so listeners hear of untipped customers too.
TEST_F(ServeTest, LittlePatienceLeftPaysNoTip) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4}, 10.0f, 40.0f);
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, 0);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 0);
  EXPECT_EQ(Count("DailyQuest.OnEventForQuest:7,0,0,-1"), 1);
}

// --- Leaving or staying -------------------------------------------------------------------------

TEST_F(ServeTest, ACustomerWithAPendingDessertStaysAndGetsItsDessertCallout) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4});
  // Adds a dessert, item 11, that has not been ordered or served yet. Serving the coffee then
  // finishes the main order while this one is still open.
  g.move->customerOrderedSpecialItem =
      std::vector<SpecialItemDetail>{SpecialItemDetail(0, 11, 0, 0.0f, false, 8.0f, false, false)};
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;

  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);

  EXPECT_EQ(Count("Special.InstantiateSpecialItem:11"), 1);
  EXPECT_FALSE(g.move->isGoing);
  // The three-second customer window is opened by a customer leaving, so one who stays for dessert
  // must not start it. The glasses counter below moves all the same, because the main order is
  // complete.
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
}

TEST_F(ServeTest, TheLeavingCustomersSpritesGoBackToTheirLayer) {
  // Created before Open so that the session object is already there when the kitchen starts.
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  Open();
  auto* body = scene.Object("Body")->AddComponent<engine::SpriteRenderer>();
  body->set_sortingLayerName("CharacterFrontLayer");
  // Sprites are looked up by customer number. Customer 1 needs index 1, hence two entries, and its
  // default layer is entry 1 as well.
  session->customerSpriteHandler.resize(2);
  session->customerSpriteHandler[1].sprites = {body};
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(1, {4});

  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);

  EXPECT_EQ(body->sortingLayerName(), Global::defaultCharacterLayer[1]);
}

// --- Quests ------------------------------------------------------------------------------------------

TEST_F(ServeTest, QuestCountersMoveOnlyForAnEligiblePlayer) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  // 1.5 of the 40 s are used, inside the 3 s limit for a quick serve. Two coffees are ordered so
  // that the first can be served while the player is not eligible and the second once the player
  // is.
  Guest first = Seat(0, {4, 4}, 38.5f, 40.0f);
  kitchen->CheckProduct(first.figure->transform(), cup->transform(), -1);
  EXPECT_TRUE(links->questCounters.empty()) << "not eligible: nothing counted";

  // Eligibility, the saved level, the finished quest introduction and a network connection are all
  // set before the second serve.
  links->eligible = true;
  engine::PlayerPrefs::SetInt("levelCompletedForQuest", 6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  kitchen->matched = false;
  Refill(cup);
  kitchen->CheckProduct(first.figure->transform(), cup->transform(), -1);

  // A two-item order, served within 3 s of patience, with a tip, on the quest street.
  for (const char* counter : {"totalDrinksServed", "totalDrinksServedInLoc", "totalCustServed", "totalCustServedInLoc",
                              "served2orMoreOrder", "served2orMoreOrderInLoc", "servedWithin3Sec",
                              "servedWithin3SecInLoc", "noOfCustGaveTips", "noOfCustGaveTipsInLoc"}) {
    // A counter that was never incremented reads as 0 through [], so a missing one fails here with
    // its name.
    EXPECT_EQ(links->questCounters[counter], 1) << counter;
  }
  EXPECT_EQ(links->questCounters["totalNoOfAngryCustServed"], 0);
}

TEST_F(ServeTest, InLocCountersWaitForTheQuestStreet) {
  Open();
  links->eligible = true;
  // Location 3 is not the street being played, so the general counters must move while those tied
  // to the quest's location stay at 0.
  links->questLocations = {3};
  engine::PlayerPrefs::SetInt("levelCompletedForQuest", 6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4});
  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);
  EXPECT_EQ(links->questCounters["totalCustServed"], 1);
  EXPECT_EQ(links->questCounters["totalCustServedInLoc"], 0);
  EXPECT_EQ(links->questCounters["noOfCustGaveTipsInLoc"], 0);
}

// --- The timed checks, by name on the game clock -------------------------------------------------------

TEST_F(ServeTest, TheFirstCoffeeOpensBothWindowsAndLaterOnesOnlyCount) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  // Three coffees for one customer keep the order open for the first two serves, so the customer
  // stays in place.
  Guest a = Seat(0, {4, 4, 4});
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  EXPECT_TRUE(InvokePending(kitchen, "ChecknoOfCoffeeServedIn3Seconds"));
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCoffeeServedIn5Seconds"));

  RunGameSeconds(1.0f);
  kitchen->matched = false;
  Refill(cup);
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 2);
  EXPECT_EQ(Global::noOfCoffeeServedIn5Seconds, 2);

  RunGameSeconds(2.1f);  // 3.1 s after the first
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn3Seconds:2"), 1);
  // The 5 s check must not have run yet; closing the short window may not close or clear the long
  // one.
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn5Seconds:2"), 0);
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 0);

  // A coffee now opens a new 3 s window; the 5 s one is still open.
  kitchen->matched = false;
  Refill(cup);
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  RunGameSeconds(2.0f);  // 5.1 s after the first
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn5Seconds:3"), 1);
  // 6.1 s after the first coffee and 3 s after the third, so the second short window closes with
  // only its own coffee in it.
  RunGameSeconds(1.0f);
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn3Seconds:1"), 1);
}

TEST_F(ServeTest, AWindowWaitsWhileTheGameIsPaused) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest a = Seat(0, {4, 4});
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  SetTimeScale(0.0f);
  // 600 steps of 1/60 s make 10 s of frames, far more than the window. None of it counts, because
  // the window runs on scaled time, and the full 3 s still have to pass afterwards.
  Step(600, 1.0f / 60.0f);
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn3Seconds:1"), 0);
  SetTimeScale(1.0f);
  RunGameSeconds(3.1f);
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn3Seconds:1"), 1);
}

// The second customer leaves while the first one's window is open, so both fall into one check and
// it must report 2, not 1 twice.
TEST_F(ServeTest, EachCustomerLeavingCountsIntoTheThreeSecondWindow) {
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest a = Seat(0, {4});
  Guest b = Seat(1, {4});
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  kitchen->matched = false;
  Refill(cup);
  kitchen->CheckProduct(b.figure->transform(), cup->transform(), -1);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 2);
  RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn3Secs");
  EXPECT_EQ(Count("Achievements.CheckCustomerServedIn3Sec:2"), 1);
}

TEST_F(ServeTest, WithoutMissionsOrAchievementsAWindowClosesUnjudged) {
  engine().RemoveService<contracts::Missions>();
  engine().RemoveService<contracts::Achievements>();
  Open();
  engine::GameObject* cup = Coffee(6, 2);
  Guest a = Seat(0, {4});
  kitchen->CheckProduct(a.figure->transform(), cup->transform(), -1);
  RunGameSeconds(5.1f);
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 0);
  EXPECT_EQ(Global::noOfCoffeeServedIn5Seconds, 0);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
}

// Invoke finds a method by its text, so the exact spelling is part of the behaviour, including the
// small "n" in ChecknoOfCoffeeServedIn3Seconds. Renaming a method without its registered name
// would fail only at run time.
TEST_F(ServeTest, TheChecksRunByNameOnTheKitchen) {
  Open();
  Global::noOfCoffeeServedIn3Seconds = 4;
  Global::noOfCustomerServedIn3Seconds = 2;
  kitchen->Invoke("ChecknoOfCoffeeServedIn3Seconds", 0.5f);
  kitchen->Invoke("CheckNoOfCustomerServedIn3Secs", 0.5f);
  RunGameSeconds(0.6f);
  EXPECT_EQ(Count("Missions.ChecknoOfCoffeeServedIn3Seconds:4"), 1);
  EXPECT_EQ(Count("Achievements.CheckCustomerServedIn3Sec:2"), 1);
}

// --- The coins lesson --------------------------------------------------------------------------------------

struct CoinsCase {
  int coinsOnCounter;
  bool lessonStarts;
};

void PrintTo(const CoinsCase& c, std::ostream* out) { *out << c.coinsOnCounter << " coin stacks"; }

class CoinsLessonTest : public ServeFixture, public kitchenkit::WithCase<CoinsCase> {};

// The lesson starts at exactly three stacks, so two and four are the neighbours on either side
// that must leave it and the clock alone.
KITCHEN_TEST_P(CoinsLessonTest, StartsForExactlyThreeCoinStacks) {
  const CoinsCase& c = GetParam();
  Open();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 4; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    auto* value = coin->AddComponent<CoinValue>();
    value->placeID = i;
    // All four stacks are in the list and only the first coinsOnCounter are active, so an inactive
    // stack has to be left out of the count.
    coin->SetActive(i < c.coinsOnCounter);
    spawner->coinObj.push_back(coin);
  }
  // A stack that belongs to no place never counts.
  auto* stray = scene.Object("Coin_Gold_stray");
  // This one is active and tells a wrong count apart in two rows: counted in, two stacks would
  // become three and start the lesson, and three would become four and prevent it.
  stray->AddComponent<CoinValue>()->placeID = -1;
  spawner->coinObj.push_back(stray);
  // Taken before the call, because the lesson saves the time at which it began and the steps below
  // move the clock on.
  const float now = engine::Time::time();

  kitchen->CheckAllCoinsCollected();
  Step(30);  // half a second; the lesson stops the game clock after a quarter

  EXPECT_EQ(onBoarding->playing, c.lessonStarts);
  EXPECT_EQ(onBoarding->timerDisabled, c.lessonStarts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), c.lessonStarts ? 1 : 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.lessonStarts ? 0.0f : 1.0f);
  if (c.lessonStarts) {
    EXPECT_FLOAT_EQ(onBoarding->timeBefore, now);
  }
}

KITCHEN_CASES(Counter, CoinsLessonTest,
              kitchenkit::Cases(CoinsCase{2, false}, CoinsCase{3, true}, CoinsCase{4, false}));

// Uses the same three stacks that would start the lesson, so only the saved "done" flag can be
// what holds it back.
TEST_F(ServeTest, TheCoinsLessonRunsOnce) {
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  Open();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 3; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    coin->AddComponent<CoinValue>()->placeID = i;
    spawner->coinObj.push_back(coin);
  }
  kitchen->CheckAllCoinsCollected();
  EXPECT_FALSE(onBoarding->playing);
}

// --- The tutorial's serve steps -------------------------------------------------------------------------------

TEST_F(ServeTest, TheFirstPastaServeMovesTheLessonToTheEarnings) {
  Open();
  onBoarding->playing = true;
  onBoarding->pastaFirstTime = true;
  Dish(0, 0, 20, 3);
  Guest g = Seat(0, {0});
  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), -1);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropPastaHereMsg));
  EXPECT_TRUE(onBoarding->WasDisplayed(InGameBoardingIDs::firstEarningMsg));
  EXPECT_EQ(onBoarding->dragToggles, 1);
  EXPECT_FALSE(onBoarding->pastaFirstTime);
}

TEST_F(ServeTest, TheFirstCoffeeServeEndsTheLessonAndGivesTheClockItsTimeBack) {
  Open();
  // Moves the clock well past the saved timeBefore of 4 s, so that the start time worked out below
  // differs clearly from the current time.
  RunGameSeconds(10.0f);
  onBoarding->playing = true;
  onBoarding->coffeeFirstTime = true;
  onBoarding->timerDisabled = true;
  onBoarding->secondCustomer = true;
  onBoarding->timeBefore = 4.0f;
  // Switched off first, so that finding the collider enabled at the end proves the lesson's end
  // turned it back on.
  kitchen->DisableDustBinCollider();
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {4});

  kitchen->CheckProduct(g.figure->transform(), cup->transform(), -1);

  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropCoffeeHereMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->coffeeFirstTime);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_FALSE(onBoarding->secondCustomer);
  EXPECT_TRUE(Global::isCoffeeOnBoardingDone());
  EXPECT_TRUE(Global::isPastaOnBoardingDone());
  // The level's start is moved so that the lesson costs no time: at 10 s, with 4 s played before
  // it, the start becomes 10 - 4 - 2 = 4 s.
  EXPECT_FLOAT_EQ(handler->startTime, engine::Time::time() - 4.0f - 2.0f);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::Collider>()->enabled());
}

TEST_F(ServeTest, TheFirstGarlicBreadServeEndsItsLesson) {
  Open();
  onBoarding->playing = true;
  onBoarding->garlicBreadFirstTime = true;
  onBoarding->timerDisabled = true;
  engine::GameObject* portion = GarlicBread(9, 2);
  Guest g = Seat(0, {7});
  kitchen->CheckProduct(g.figure->transform(), portion->transform(), -1);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::garlicBreadReadyMsg));
  // Both garlic bread messages have to go, the one for the ready bread and the one for the drop,
  // whichever of them was on screen.
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropGarlicBreadMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(Global::isGarlicBreadOnBoardingDone());
}

// A lesson customer who wants more than the lesson's item: the pasta lesson
// starts the next plate from the tray (its coins come with the whole order),
// the coffee and garlic-bread lessons end with their item. Each drop step
// used to stay on screen, taking no other item: the game was held for good.
TEST_F(ServeTest, APartServedLessonOrderLeavesNoDropStepOnScreen) {
  Open();
  onBoarding->playing = true;
  onBoarding->pastaFirstTime = true;
  Dish(0, 0, 20, 3);
  // Two pastas, so the first serve leaves the order open and must not show the earnings message
  // yet.
  Guest g = Seat(0, {0, 0});
  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), -1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropPastaHereMsg));
  EXPECT_TRUE(onBoarding->WasDisplayed(InGameBoardingIDs::tapOnPastaMsg));
  EXPECT_FALSE(onBoarding->WasDisplayed(InGameBoardingIDs::firstEarningMsg));
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->pastaFirstTime) << "the lesson goes on to the order's end";
}

TEST_F(ServeTest, APartServedCoffeeOrGarlicBreadLessonOrderEndsTheLesson) {
  Open();
  onBoarding->playing = true;
  onBoarding->coffeeFirstTime = true;
  engine::GameObject* cup = Coffee(6, 2);
  Guest coffee = Seat(0, {4, 0});
  kitchen->CheckProduct(coffee.figure->transform(), cup->transform(), -1);
  EXPECT_FALSE(coffee.live->isServed);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropCoffeeHereMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(Global::isCoffeeOnBoardingDone());

  // The coffee part has ended the lesson, so it is switched on again for the bread. The second
  // customer sits in another place, because the first still waits for its pasta.
  onBoarding->playing = true;
  onBoarding->garlicBreadFirstTime = true;
  kitchen->matched = false;
  engine::GameObject* portion = GarlicBread(9, 2);
  Guest bread = Seat(1, {7, 4});
  kitchen->CheckProduct(bread.figure->transform(), portion->transform(), -1);
  EXPECT_FALSE(bread.live->isServed);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::dropGarlicBreadMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(Global::isGarlicBreadOnBoardingDone());
}

// --- The reset for a retry or an exit ------------------------------------------------------------------------------

TEST_F(ServeTest, ResetProgressEmptiesPlatesHandCustomersAndStations) {
  Global::set_isAppetizerUnlocked(true);
  Open();
  Dish(0, 0, 20, 3);
  Dish(3, 5, 30, 5);
  engine::GameObject* cup = Coffee(6, 2);
  Guest g = Seat(0, {0});
  for (int i = 0; i < 3; ++i)
    scene.Object("Bread", {}, kitchen->appetizerPlates[static_cast<size_t>(i)].get())
        ->AddComponent<engine::SpriteRenderer>()
        ->set_sprite(Sprite("bread"));
  // A half-faded plate, as an example of a look that must not carry over; the reset has to bring
  // its alpha back to 1.
  PlateObject(1)->GetComponent<engine::SpriteRenderer>()->set_color({1, 1, 1, 0.4f});
  // Pressed but never released, so the reset happens in the middle of a drag.
  touch.DownWorld(PlateObject(0)->transform()->position());  // a dish in the hand
  ASSERT_TRUE(kitchen->selectedObject);

  kitchen->ResetProgress();

  // Goes over all the plates, not just the two that were filled, so the reset must also leave
  // unused plates in the same empty state.
  for (int plate = 0; plate < static_cast<int>(kitchen->slab.size()); ++plate) {
    ProductManager* record = PlateRecord(plate);
    EXPECT_EQ(record->productID, -1) << plate;
    EXPECT_EQ(record->productPrice, 0) << plate;
    EXPECT_EQ(record->XP, 0) << plate;
    EXPECT_EQ(record->spriteName, "") << plate;
    EXPECT_TRUE(record->ingredientIDs.empty()) << plate;
    EXPECT_FALSE(record->ingredientContains) << plate;
    EXPECT_EQ(SpriteOf(PlateItem(plate)), nullptr) << plate;
    EXPECT_FALSE(PlateItem(plate)->activeSelf()) << plate;
  }
  EXPECT_EQ(PlateObject(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FALSE(g.figure->activeSelf());
  EXPECT_FALSE(cup->activeSelf());
  EXPECT_FALSE(drinks->colaDrop[0]->gameObject()->activeSelf());
  EXPECT_TRUE(kitchen->appetizerRaw[0]->activeSelf());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(SpriteOf(kitchen->appetizerPlates[static_cast<size_t>(i)]->transform()->GetChild(1)->gameObject()),
              nullptr);
  // Both customer lists must be emptied together, since each customer has an entry of its own in
  // the live and the total one.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// --- On the pasta street's own scene ----------------------------------------------------------------------------

TEST_F(ServeTest, FullSceneCoffeeGoesFromItsDispenserToACustomer) {
  OpenFullScene();
  engine::GameObject* cup = street.coffeeCups.at(0);
  street.beverages->StartNow(0);
  // Waits for the dispenser's own fill to finish, which shows in the cup's name. The step limit
  // turns a dispenser that never finishes into a failure instead of an endless run.
  ASSERT_TRUE(RunUntil([&] { return cup->name() == "Main Beverage"; }, 3000));
  // The scene sets this price, not the test, so it is read from the cup, and before the serve
  // empties it.
  const int price = cup->GetComponent<ProductDetails>()->price;
  Guest g = SeatInScene(0, 0, {4});
  Step();

  DragServe(cup->transform()->position(), g.figure->transform()->position());

  EXPECT_EQ(g.live->billAmount, price);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, 4);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::totalNoOfCoffeeServed(), 1);
  // The name is the sign of a full cup, so a different one means the dispenser has started over.
  EXPECT_NE(cup->name(), "Main Beverage") << "the cup fills again";
  EXPECT_TRUE(InvokePending(kitchen, "ChecknoOfCoffeeServedIn3Seconds"));
  EXPECT_FALSE(kitchen->selectedObject);
}

// Repeats the partial serve and the patience cap with the street's own objects: 35 + 10 would be
// 45 and stops at 40. The customer stays for its coffee while the plate is already free again.
TEST_F(ServeTest, FullScenePastaGoesFromItsPlateToACustomerWhoWaitsForItsCoffee) {
  OpenFullScene();
  Dish(0, 0, 20, 3);
  Guest g = SeatInScene(1, 1, {0, 4}, 35.0f, 40.0f);
  Step();

  DragServe(PlateObject(0), g.figure);

  EXPECT_EQ(g.live->billAmount, 20);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40.0f) << "10 s back, capped at the full patience";
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(street.plateRecords[0]->productID, -1);
  EXPECT_EQ(Global::totalNoOfRedPastaServed(), 1);
}

}  // namespace
}  // namespace pastatest

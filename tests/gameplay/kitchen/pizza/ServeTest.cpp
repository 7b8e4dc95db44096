// Serving on the pizza street: matching against the callouts, the bill,
// patience, tip and counters of each product, the truffle's own serve, the
// walk out, the lessons a serve ends, and the callout sizes under a held item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Customers.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pizza/PizzaKitchenFixture.h"

namespace pizzatest {
namespace {

using engine::GameObject;
using KitchenQuestCounter = contracts::KitchenQuestCounter;

// Checks what a customer's order, bill, patience, tip and the level's counters do when a product
// reaches the customer. The tests seat a Guest, prepare a pizza or item, and call
// kitchen->CheckProduct directly, so no drag or flight is involved. The outcome is read from
// kitchen->matched, from the guest's live and total records, and from the recorded calls and
// sounds. matched stays as the last serve left it, so a test that expects a later refusal sets it
// to false first. The last tests use CheckProductDelivery instead, which only resizes callouts.
class ServeTest : public PizzaKitchenTest {
 protected:
  // Serves plate `plate`'s pizza by touch.
  void ServePlate(Guest& g, int plate) {
    // With -1 no product is reserved: the item is matched by what it is and billed at its own
    // price. A flight passes the product's ID here instead and is billed at the callout's price.
    kitchen->CheckProduct(g.figure->transform(), PlateItem(plate)->transform(), -1);
  }
  void ServeItem(Guest& g, GameObject* item) { kitchen->CheckProduct(g.figure->transform(), item->transform(), -1); }
};

// --- Patience, bill and tip ----------------------------------------------------------------------------------

TEST_F(ServeTest, TwoItemOrderGainsTenSecondsThenCompletesWithItsTip) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Pizza(1, kSquareCheese, 25, 4, "8,10,");
  // 28 of 40 seconds are left, so the gain of 10 ends at 38, below the full patience, and can be
  // seen unclipped.
  Guest g = Seat(0, {kRoundCheese, kSquareCheese}, 28.0f, 40.0f);

  ServePlate(g, 0);
  EXPECT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 38.0f);
  // One of the two items is still open, so the order is not finished and the tip is not due yet.
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(g.live->billAmount, 20);
  EXPECT_EQ(g.total->xp, 3);

  ServePlate(g, 1);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, CustomerHandler::kTipCoins);
  // 20 + 25 = 45: the tip is kept out of the bill and has its own fields.
  EXPECT_EQ(g.total->billAmount, 45);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, CustomerHandler::kTipCoins);
  // Customers and dishes are counted separately: one customer here, two dishes below.
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::dishServed, 2);
}

TEST_F(ServeTest, PatienceNeverGrowsPastTheFullPatience) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  // The tea is never served, so the order stays open and the pizza earns patience. 35 + 10 would
  // be 45, and the full patience of 40 cuts it off.
  Guest g = Seat(0, {kRoundCheese, kPeachIcedTea}, 35.0f, 40.0f);
  ServePlate(g, 0);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40.0f);
}

struct PatienceCase {
  int orderLength;
  std::vector<float> gains;  // patience gained by each serve but the last
};

class PatienceTest : public ServeTest, public kitchenkit::WithCase<PatienceCase> {};

// The gain depends on how many items are still open after the serve: 10 with one left, 15 with
// more. In the order of five, the first four serves leave 4, 3, 2 and 1 open and so give 15, 15,
// 15 and 10.
KITCHEN_TEST_P(PatienceTest, EachServeGivesThePatienceOfTheItemsStillOpen) {
  const PatienceCase& c = GetParam();
  Open();
  std::vector<int> order(static_cast<size_t>(c.orderLength), kChickenWings);
  // The full patience of 1000 is far above what the gains add up to, so the cap cannot distort
  // them.
  Guest g = Seat(0, order, 1.0f, 1000.0f);
  for (float gain : c.gains) {
    GameObject* wings = Item("Appetizer", kChickenWings, 6, 1);
    // Taken anew before each serve, so each gain is checked by itself and not as a running sum.
    const float before = g.live->waitingTime;
    ServeItem(g, wings);
    EXPECT_FLOAT_EQ(g.live->waitingTime - before, gain);
  }
}

// An order longer than the patience table gets its last entry.
KITCHEN_CASES(Orders, PatienceTest,
              kitchenkit::Cases(PatienceCase{2, {10.0f}}, PatienceCase{3, {15.0f, 10.0f}},
                                PatienceCase{5, {15.0f, 15.0f, 15.0f, 10.0f}}));

// The full patience is 100, so left and bar describe the same share. The rows sit on either side
// of the point where a tip starts, which lies above 0.4 and at or below 0.55.
struct TipCase {
  float left;
  float bar;  // the patience bar's height
  int tip;
};

class TipTest : public ServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, TheTipFollowsThePatienceLeft) {
  const TipCase& c = GetParam();
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese}, c.left, 100.0f);
  // The bar is made and sized by hand before the serve, so that its height agrees with the waiting
  // time given to Seat.
  g.move->waitingBar = scene.Object("Bar", {}, g.figure)->transform();
  g.move->waitingBar->set_localScale({1, c.bar, 1});
  ServePlate(g, 0);
  EXPECT_EQ(g.live->tipAmount, c.tip);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  // A customer who leaves no tip must not be counted among those who paid one.
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.tip > 0 ? 1 : 0);
}

KITCHEN_CASES(Patience, TipTest, kitchenkit::Cases(TipCase{55.0f, 0.55f, 4}, TipCase{40.0f, 0.4f, 0}));

TEST_F(ServeTest, SuperChefServesEarnNothingButStillCount) {
  // Declared before Open so the kitchen opens in super-chef mode, and kept alive to the end of the
  // test.
  kitchenkit::SuperChefLevel superChef;
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese, kPeachIcedTea}, 39.0f, 40.0f);
  ServePlate(g, 0);
  ServeItem(g, Item("Main Beverage", kPeachIcedTea, 7, 2));
  // Outside this mode the two items would bill 20 + 7 = 27. Here money and XP stay at zero, while
  // the tip and the counters below still move.
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, CustomerHandler::kTipCoins);
  EXPECT_EQ(Global::TotalNoOfPeachIcedTeaServed(), 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
}

// --- What each product counts -----------------------------------------------------------------------------

struct ProductCase {
  // Becomes part of the test's name through the function given to KITCHEN_CASES, so it must be
  // unique and hold only letters, digits or underscores.
  const char* name;
  int product;  // what is served (a plate pizza or an item)
  SoundState sound;
  // "unchanged" means that the serve must not write Global::itemServed at all.
  std::string itemServed;
  std::vector<const char*> windows;  // checks scheduled by the serve
  int drinks, peach, wings;
  bool quickServeQuest;
  int coinsFromServing;  // the pizza's price counts into the pasta coins counter
};

class ProductCountersTest : public ServeTest, public kitchenkit::WithCase<ProductCase> {};

KITCHEN_TEST_P(ProductCountersTest, AServeMovesItsProductsCountersWindowsAndSound) {
  const ProductCase& c = GetParam();
  // Two of the rows expect a quest increment, so quests are made active and eligible before the
  // kitchen opens.
  Global::set_levelCompletedForQuest(6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  sinks.quests->eligible = true;
  Open();
  // A marker value: the pizza row expects to find it again, which shows that a pizza serve leaves
  // the field alone.
  Global::itemServed = "unchanged";
  // An order of one item, so a single serve completes it and the customer leaves. The customer
  // count and the three-second check at the end rely on that.
  Guest g = Seat(0, {c.product}, 39.0f, 40.0f);
  if (c.product == kRoundCheese) {
    Pizza(0, kRoundCheese, 20, 3);
    ServePlate(g, 0);
  } else {
    ServeItem(g, Item(c.product == kPeachIcedTea ? "Main Beverage" : "Appetizer", c.product, 7, 2));
  }
  EXPECT_TRUE(kitchen->matched);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  // Scheduled checks are looked up by method name, so renaming one in the kitchen means changing
  // the strings in the table too.
  for (const char* method : c.windows) EXPECT_TRUE(InvokePending(kitchen, method)) << method;
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::TotalNoOfPeachIcedTeaServed(), c.peach);
  EXPECT_EQ(Global::totalNoOfChickenWingsServed(), c.wings);
  // The call log writes the counter as a number, so the text is built from the enum and follows it
  // if its values move.
  const std::string quick =
      "Quests.Increment:" + std::to_string(static_cast<int>(KitchenQuestCounter::servedWithin3Sec));
  // Compared in both directions: the wings row fails if the quest does move.
  EXPECT_EQ(calls.Has(quick), c.quickServeQuest);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.coinsFromServing);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs")) << "the customer left";
}

KITCHEN_CASES(Products, ProductCountersTest,
              kitchenkit::Cases(ProductCase{"Pizza",
                                            kRoundCheese,
                                            SoundState::SFX_FOOD_DELIVERY,
                                            "unchanged",
                                            {"ChecknoOfPizzaServedIn5Seconds", "CheckNoOfPizzaServedIn10Seconds"},
                                            0,
                                            0,
                                            0,
                                            true,
                                            20},
                                ProductCase{"ChickenWings",
                                            kChickenWings,
                                            SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                            "garlic_bread",
                                            {"ChecknoOfChickenWingsServedIn8Seconds"},
                                            0,
                                            0,
                                            1,
                                            false,
                                            0},
                                ProductCase{"PeachIcedTea",
                                            kPeachIcedTea,
                                            SoundState::SFX_SIDE_BEVERAGE_SELECT,
                                            "lemon_iced_tea",
                                            {"ChecknoOfLemonIcedTeaServedIn7Seconds"},
                                            1,
                                            1,
                                            0,
                                            true,
                                            0}),
              [](const auto& param) { return std::string(param.param.name); });

TEST_F(ServeTest, OnlyTheFirstPizzaOfAWindowSchedulesItsChecksAndEveryPizzaCounts) {
  Open();
  // Three pizzas are ordered and two are served, so the customer is still there and nothing that
  // belongs to leaving mixes in.
  Guest g = Seat(0, {kRoundCheese, kRoundCheese, kRoundCheese}, 39.0f, 40.0f);
  for (int i = 0; i < 2; ++i) {
    Pizza(i, kRoundCheese, 20, 3);
    ServePlate(g, i);
  }
  // Both pizzas fall inside both windows, so each counter reads 2 even though the second serve
  // schedules nothing new.
  EXPECT_EQ(Global::noOfPizzaServedIn5Seconds, 2);
  EXPECT_EQ(Global::noOfPizzaServedIn10Seconds, 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "ChecknoOfPizzaServedIn5Seconds"));
  // One mission check for two pizzas; the next line makes sure that no second one is still
  // waiting.
  EXPECT_EQ(calls.Count("Missions.ChecknoOfPizzaServedIn5Seconds"), 1);
  EXPECT_FALSE(InvokePending(kitchen, "ChecknoOfPizzaServedIn5Seconds"));
}

// --- Matching ---------------------------------------------------------------------------------------------

TEST_F(ServeTest, TheTeaServesOnlyTheTeaAndAWrongPizzaMatchesNothing) {
  Open();
  Guest g = Seat(0, {kRoundCheese, kPeachIcedTea});
  ServeItem(g, Item("Main Beverage", kPeachIcedTea, 7, 2));
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  // A frame passes before the children are counted, so the served callout has gone: the figure's
  // default children and the pizza's callout remain.
  Step();
  EXPECT_EQ(g.figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount + 1);

  // The tea left this true, and the check after the wrong pizza would otherwise read the old
  // result.
  kitchen->matched = false;
  Pizza(0, kSquareCheese, 25, 4, "8,10,");
  ServePlate(g, 0);
  EXPECT_FALSE(kitchen->matched);
  // Only the tea's 7 is billed; the square pizza's 25 is not added.
  EXPECT_EQ(g.live->billAmount, 7);
  EXPECT_EQ(PlateRecord(0)->productID, kSquareCheese) << "the pizza stays on its plate";
}

TEST_F(ServeTest, AnUnbakedPizzaIsNoServe) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  // Product and order agree, so the unprepared state is the only reason left to refuse the pizza.
  PlateRecord(0)->isItemPrepared = false;
  Guest g = Seat(0, {kRoundCheese});
  ServePlate(g, 0);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
}

TEST_F(ServeTest, ACalloutServedEarlierInTheFrameIsNotServedAgain) {
  Open();
  Guest g = Seat(0, {kChickenWings});
  g.live->itemID = {kChickenWings, kChickenWings};  // the order asks twice; the callout shows once
  g.live->numberOfItemOrdered = 2;
  // No frame is run between the two serves, so the second one meets the callout in the same frame
  // in which it was used.
  ServeItem(g, Item("Appetizer", kChickenWings, 6, 1));
  kitchen->matched = false;
  ServeItem(g, Item("Appetizer", kChickenWings, 6, 1));
  EXPECT_FALSE(kitchen->matched);
  // One serve of 6, not 12, although the order record still asks for a second plate of wings.
  EXPECT_EQ(g.live->billAmount, 6);
}

TEST_F(ServeTest, AFlightServesTheReservedPizzaAtTheCalloutsPrice) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  auto* callout = Callout(g.figure, 0)->GetComponent<ProductDetails>();
  // Price and XP are made to differ from the pizza's own 20 and 3, so the bill shows which of the
  // two was used.
  callout->price = 33;
  callout->XP = 5;
  kitchen->CheckProduct(g.figure->transform(), PlateItem(0)->transform(), kRoundCheese);
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 33);
  EXPECT_EQ(g.live->xp, 5);
}

TEST_F(ServeTest, ACustomerWhoseOrderRecordIsGoneIsNotServed) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  GameObject* wings = Item("Appetizer", kChickenWings, 6, 1);
  Guest g = Seat(0, {kRoundCheese, kChickenWings});
  // Only the handler's entry is cleared. The figure stays in place with its callouts, so both
  // products reach a customer who has no order record.
  handler->customerDetails[0] = nullptr;
  ServePlate(g, 0);
  ServeItem(g, wings);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.total->billAmount, 0);
  // A refused serve must not use anything up: the pizza keeps its plate and the wings stay
  // visible.
  EXPECT_EQ(PlateRecord(0)->productID, kRoundCheese);
  EXPECT_TRUE(wings->activeSelf());
}

// --- The truffle ------------------------------------------------------------------------------------------

TEST_F(ServeTest, TheTruffleServesAnOpenTruffleOrderAndLeavesTheTray) {
  Open();
  // The second number is the stock of truffles: it starts at 3 here, and the serve must bring it
  // down to 2.
  TruffleTray(8, 3);
  Step();
  Guest g = Seat(0, {kRoundCheese});
  OrderTruffle(g);
  GameObject* piece = tray->transform()->GetChild(5)->gameObject();
  piece->GetComponent<ProductDetails>()->price = 9;  // the tray priced it when it filled
  // No touch picks the piece up, so both the kitchen's and the tray's idea of the held piece are
  // set by hand.
  kitchen->itemSelected = piece;
  tray->selectedPeace = piece;
  ServeItem(g, piece);
  EXPECT_TRUE(kitchen->matched);
  // The customers' own dessert orders (the handler's answer) take the served order away.
  EXPECT_FALSE(g.move->customerOrderedSpecialItem.has_value()) << "the served truffle's order goes";
  // The truffle has its own served flag; the pizza in the same order is still open.
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(Global::ChocolateTruffleCount(), 2);
  EXPECT_EQ(Global::totalNoOfChocolateTruffleServed(), 1);
  EXPECT_EQ(Global::itemServed, "chocolate_truffle");
  EXPECT_FALSE(piece->activeSelf());
  // The serve has to let go of the piece as well as hide it, or the hand would still point at a
  // used truffle.
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_TRUE(calls.Has("Analytics.SendAnalyticsEvent:" +
                        std::to_string(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
}

// The two ways an order can be closed to a truffle: the customer has not asked for it yet, or its
// time has run out.
struct ClosedTruffleCase {
  const char* name;
  bool isOrdered;
  bool isTimeOver;
};

class ClosedTruffleTest : public ServeTest, public kitchenkit::WithCase<ClosedTruffleCase> {};

KITCHEN_TEST_P(ClosedTruffleTest, ATruffleForAClosedOrderIsRefusedAndStaysOnTheTray) {
  const ClosedTruffleCase& c = GetParam();
  Open();
  TruffleTray(8, 3);
  Step();
  Guest g = Seat(0, {kRoundCheese});
  OrderTruffle(g, c.isOrdered, c.isTimeOver);
  GameObject* piece = tray->transform()->GetChild(5)->gameObject();
  kitchen->itemSelected = piece;
  tray->selectedPeace = piece;
  ServeItem(g, piece);
  EXPECT_FALSE(kitchen->matched) << "the piece goes back";
  // Stock, bill and held piece must all be as they were before the attempt, so that the piece can
  // go back to the tray.
  EXPECT_EQ(Global::ChocolateTruffleCount(), 3);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(kitchen->itemSelected.get(), piece);
  EXPECT_FALSE(calls.Has("Analytics.SendAnalyticsEvent:" +
                         std::to_string(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
}

KITCHEN_CASES(Orders, ClosedTruffleTest,
              kitchenkit::Cases(ClosedTruffleCase{"NotYetOrdered", false, false},
                                ClosedTruffleCase{"TimedOut", true, true}),
              [](const auto& param) { return std::string(param.param.name); });

// --- Leaving ----------------------------------------------------------------------------------------------

struct SpecialRecorder : contracts::Customers {
  int shown = 0;
  // Only counts the request and answers true, so the test sees that the kitchen asked without a
  // callout being built.
  bool InstantiateSpecialItem(engine::GameObject&) override {
    ++shown;
    return true;
  }
};

TEST_F(ServeTest, ACustomerWaitingForItsTruffleStaysAndGetsItsCallout) {
  // Installed before Open, so the kitchen already has the recorder when the serve asks for the
  // callout.
  auto special = kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<SpecialRecorder>());
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{
      SpecialItemDetail(0, kChocolateTruffle, 0, 0.0f, /*isOrdered*/ false, 8.0f, false, false)};
  ServePlate(g, 0);
  // The regular order is complete, yet the customer must not walk off: the truffle entry is not
  // ordered yet and so is still to come.
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(special->shown, 1);
  EXPECT_FALSE(g.move->isGoing);
}

TEST_F(ServeTest, ACustomerWearingGlassesCountsOnceWhenItLeaves) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;
  ServePlate(g, 0);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
}

TEST_F(ServeTest, ALeavingCustomerHeadsForOneOfItsExits) {
  Open();
  // The exit is picked at random. The seed makes the run repeatable, while the check accepts
  // either exit and does not depend on the number chosen.
  kitchenkit::SeedLevelRandom(11);
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  ServePlate(g, 0);
  // Stops here if no exit was set, so that the comparison below works on a real target.
  ASSERT_TRUE(g.move->target);
  EXPECT_TRUE(g.move->target.get() == g.move->customerGoingTarget[0].get() ||
              g.move->target.get() == g.move->customerGoingTarget[1].get());
}

// --- The lessons a serve ends --------------------------------------------------------------------------------

TEST_F(ServeTest, TheFirstPizzaServeMovesTheLessonToCollectingTheMoney) {
  Open();
  onBoarding->playing = true;
  onBoarding->pizzaFirstTime = true;
  // The lesson stands at the message for a finished pizza; the serve has to hide that one and show
  // the collect-money message in its place.
  onBoarding->current = InGameBoardingIDs::roundPizzaIsDoneBakingMsg;
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  ServePlate(g, 0);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::roundPizzaIsDoneBakingMsg));
  EXPECT_TRUE(onBoarding->WasDisplayed(InGameBoardingIDs::roundPizzacollectMoneyMsg));
  EXPECT_EQ(onBoarding->dragToggles, 1);
  EXPECT_TRUE(Global::IsFTUE035_L2_FTUEPizzaServeToCustomer_Done());
}

TEST_F(ServeTest, TheSecondLessonPizzaEndsTheFirstOrderLessonAndGivesTheClockBack) {
  Open();
  // Lets the game clock run to about 10 seconds first, so the start time worked out at the end
  // lies after zero.
  RunGameSeconds(10.0f);
  onBoarding->playing = true;
  onBoarding->pizzaFirstTime = true;
  // The lesson has stopped the level clock with 4 seconds played; the serve must start it again
  // from there.
  onBoarding->timerDisabled = true;
  onBoarding->timeBefore = 4.0f;
  onBoarding->previous = InGameBoardingIDs::pizzaInAdvancePlaceItOnTheTableTopMsg;
  // The bin is switched off first, so finding its collider enabled below proves that the serve
  // turned it back on.
  kitchen->DisableDustBinCollider();
  Pizza(0, kRoundCheese, 20, 3);
  Guest g = Seat(0, {kRoundCheese});
  ServePlate(g, 0);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::pizzaInAdvanceAnotherCustomerMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_FALSE(onBoarding->pizzaFirstTime);
  EXPECT_EQ(onBoarding->previous, InGameBoardingIDs::defaultID);
  EXPECT_TRUE(Global::isPizzaFirstOrderOnBoardingDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // The start is moved back by the 4 seconds already played and 2 more: with the clock near 10 it
  // lands near 4.
  EXPECT_NEAR(handler->startTime, engine::Time::time() - 4.0f - 2.0f, 1e-3);
}

TEST_F(ServeTest, TheOlivePizzaServeEndsTheOliveLesson) {
  Open();
  onBoarding->playing = true;
  onBoarding->oliveLesson = true;
  onBoarding->current = InGameBoardingIDs::tomatoSaucePizzaServeToTheCustomerMsg;
  // The ingredient list is round base 7, cheese 10 and olive 11, the olive being what sets this
  // pizza apart from the plain cheese one.
  Pizza(0, kRoundOlive, 22, 3, "7,10,11,");
  Guest g = Seat(0, {kRoundOlive});
  ServePlate(g, 0);
  EXPECT_TRUE(PizzaKitchenManager::isPizzaWithOliveServedToCustomer);
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::tomatoSaucePizzaServeToTheCustomerMsg));
  EXPECT_FALSE(onBoarding->oliveLesson);
  // The olive lesson and the onboarding as a whole must both end; the lines around this check them
  // separately.
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_TRUE(Global::isPizzaBakeWithOliveOnBoardingDone());
  EXPECT_TRUE(Global::ftue_temp_container[3]);
}

// --- Callout sizes under a held item --------------------------------------------------------------------------

TEST_F(ServeTest, AHeldPizzaEnlargesEveryMatchingCalloutAndNamesTheFirstOne) {
  Open();
  Pizza(0, kRoundCheese, 20, 3);
  // Two callouts match the held pizza and the tea does not, so the test can tell growing all
  // matches from growing only the first.
  Guest g = Seat(0, {kRoundCheese, kRoundCheese, kPeachIcedTea});
  const ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, PlateItem(0));
  const float e0 = kCalloutScales[0];
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, e0 * kitchen->scaleOnDrag);
  EXPECT_FLOAT_EQ(Callout(g.figure, 1)->transform()->localScale().x, e0 * kitchen->scaleOnDrag);
  EXPECT_FLOAT_EQ(Callout(g.figure, 2)->transform()->localScale().x, kCalloutScales[1]) << "the tea's stays";
  // Both pizza callouts grew, but the returned record points at the first one and carries its size
  // from before the growth.
  EXPECT_EQ(record.objTransform.get(), Callout(g.figure, 0)->transform());
  EXPECT_TRUE(record.isScaleCustomer);
  EXPECT_FLOAT_EQ(record.originalScale, e0);

  // Growing again stays within the bound; the reset puts every callout back.
  kitchen->CheckProductDelivery(g.figure, PlateItem(0));
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, e0 * kitchen->scaleOnDrag);
  // Two growth calls came before this, so the reset has to return to the remembered rest size and
  // not merely undo the last step.
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, e0);
}

TEST_F(ServeTest, ATruffleCalloutLetsDrinkCalloutsGrowFurther) {
  Open();
  Guest g = Seat(0, {kPeachIcedTea, kChocolateTruffle});
  // Seating a guest with a truffle callout does not raise the bound yet; it is still 0.5 until a
  // held item is checked against the callouts.
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.5f);
  GameObject* tea = Item("Main Beverage", kPeachIcedTea, 7, 2);
  // Repeated often enough for the tea's callout to reach its limit, so the next checks read the
  // bound and not a step on the way.
  for (int i = 0; i < 20; ++i) kitchen->CheckProductDelivery(g.figure, tea);
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.63f);
  // The bound is added to the rest size, not multiplied with it: the callout stops at its own
  // scale plus 0.63.
  EXPECT_FLOAT_EQ(Callout(g.figure, 0)->transform()->localScale().x, kCalloutScales[1] + 0.63f);
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(Callout(g.figure, 1)->transform()->localScale().x, 0.9f) << "the truffle's rest size";
}

}  // namespace
}  // namespace pizzatest

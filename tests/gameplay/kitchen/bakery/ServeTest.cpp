// Serving a bakery customer: the bill and experience (nothing in the chef
// event), patience won back, the tip, the counters, sounds, daily quests and
// timed windows of each product, the customer leaving or staying for a
// donut, the donut's payment, the stations freed, the callout sizes, the
// glazed-cake lesson, and our guards: an item the order does not hold, a
// donut whose order is not open, glasses counted once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/bakery/BakeryKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace bakerytest {
namespace {

// Hands a ready item straight to the kitchen's delivery code, with no touch involved, and checks
// the customer's records, the global counters, the logged calls and the station the item came
// from. Ready and PickedDonut play the release's part by leaving the held source in itemSelected;
// Serve then clears matched, so that the flag speaks for that one delivery. An order has a live
// and a total record, and a serve must write bill, tip and served state to both. The callout size
// tests go through CheckProductDelivery instead, which enlarges callouts but bills nothing.
constexpr int kSquareButterCream = 66;   // SBc
constexpr int kSquareOrangeCherry = 81;  // SBcPCh
constexpr int kRoundGlazeGems = 105;     // RBcGK
constexpr int kRoundCherryGems = 112;    // RBcChK
constexpr int kWaffle = 131;
constexpr int kDonut = 132;

// Builds the log line of a quest call, whose arguments are the type, 0, the value and -1. A tip of
// 4 goes in as the value; events without a value use the default -1.
std::string QuestEvent(contracts::e_QUEST_TYPE type, int value = -1) {
  return "Quests.OnEventForQuest:" + kitchenkit::Args(static_cast<int>(type), 0, value, -1);
}

class BakeryServeTest : public BakeryKitchenTest {
 protected:
  void SetUp() override {
    BakeryKitchenTest::SetUp();
    // Seeded before Start, so that whatever draws on the level's random gives the same result on
    // every run.
    kitchenkit::SeedLevelRandom(3);
    Start();
  }

  // The item of `kind` ready to serve, as the release hands it over (the
  // held source in itemSelected); worth price 12 and xp 3 as a cake.
  engine::Transform* Ready(int product, int worktop = 0) {
    // The cup and the waffle are served from their own station objects, so the worktop argument
    // has no effect for them.
    if (product == kHotChocolate || product == kWaffle) {
      engine::GameObject* item = product == kHotChocolate ? cup : waffle;
      // Written here so that the bill tests can expect 2 experience points for either item.
      item->GetComponent<ProductDetails>()->XP = 2;
      kitchen->itemSelected = item;
      kitchen->isItemSelected = true;
      return item->transform();
    }
    BakedCakeOnWorktop(worktop, product);
    // The held source is the worktop's item, which is also the object handed over; the kitchen
    // needs it to know which worktop to free.
    kitchen->itemSelected = WorktopItem(worktop);
    kitchen->isItemSelected = true;
    return WorktopItem(worktop)->transform();
  }
  void Serve(const OrderingGuest& g, engine::Transform* item) {
    // A true left from an earlier serve would make a refusal look like a delivery.
    kitchen->matched = false;
    kitchen->CheckProduct(g.figure->transform(), item);
  }
  // The donut tray's first piece picked up.
  engine::Transform* PickedDonut() {
    // Takes the tray's child 0 without looking whether it still shows, so the tests pick one donut
    // per kitchen.
    engine::GameObject* piece = donutTray->transform()->GetChild(0)->gameObject();
    kitchen->itemSelected = piece;
    kitchen->isItemSelected = true;
    return piece->transform();
  }
};

// --- The bill ---------------------------------------------------------------------------------

struct BillCase {
  const char* what;
  int product;
  bool chefEvent;
  int price;
  int xp;
};

class BillTest : public BakeryServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndTheTipStillApplies) {
  const BillCase& c = GetParam();
  // Held in an optional because only some rows want the event. It is created before the order and
  // lives to the end of the test, so both the order and the serve happen inside the event.
  std::optional<kitchenkit::ChefEventLevel> event;
  if (c.chefEvent) event.emplace(1);
  OrderingGuest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    // The tip does not depend on the bill: the event rows bill 0 and still get 4.
    EXPECT_EQ(record->tipAmount, 4) << "30 of 40 seconds left";
    EXPECT_TRUE(record->isServed);
  }
  // The tip is written on two records but earned once, so the level's total is 4 and not 8.
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
}

// The cake's 12 and 3 are the worth of the cake that Ready makes. In the chef event price and
// experience both drop to 0, for each of the three kinds.
KITCHEN_CASES(Item, BillTest,
              kitchenkit::Cases(BillCase{"Cake", kSquareButterCream, false, 12, 3},
                                BillCase{"Waffle", kWaffle, false, 6, 2},
                                BillCase{"HotChocolate", kHotChocolate, false, 7, 2},
                                BillCase{"CakeInTheChefEvent", kSquareButterCream, true, 0, 0},
                                BillCase{"WaffleInTheChefEvent", kWaffle, true, 0, 0},
                                BillCase{"HotChocolateInTheChefEvent", kHotChocolate, true, 0, 0}),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// --- Patience and tip -------------------------------------------------------------------------

struct PatienceCase {
  std::vector<int> order;
  float left;
  std::vector<float> after;  // patience left after each serve but the last
};

class PatienceTest : public BakeryServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  const PatienceCase& c = GetParam();
  OrderingGuest g = Order(0, c.order, c.left, 40);
  // Stops before the last item, because the last serve closes the order and gives no patience back
  // to check.
  for (size_t i = 0; i + 1 < c.order.size(); ++i) {
    SCOPED_TRACE(i);
    // Each item gets its own worktop index, so a cake never lands where an earlier one was served
    // from.
    Serve(g, Ready(c.order[i], static_cast<int>(i)));
    ASSERT_TRUE(kitchen->matched);
    EXPECT_FLOAT_EQ(g.live->waitingTime, c.after[i]);
    // The field counts what is still owed: of three items, two are left after the first serve and
    // one after the second.
    EXPECT_EQ(g.live->numberOfItemOrdered, static_cast<int>(c.order.size() - i - 1));
    EXPECT_FALSE(g.move->isGoing) << "the customer waits for the rest";
    EXPECT_FALSE(g.live->isServed);
  }
  // Worktop 5 is not used by the loop above, which gets no further than worktop 1 in these rows.
  Serve(g, Ready(c.order.back(), 5));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.move->isGoing);
}

// With one item still open the customer wins back 10 seconds: 12 becomes 22, while 35 would become
// 45 and is capped at the full 40. With two open the gain is 15, so the three-item order goes from
// 5 to 20 and then, with one left, to 30.
KITCHEN_CASES(Order, PatienceTest,
              kitchenkit::Cases(PatienceCase{{kSquareButterCream, kHotChocolate}, 12, {22}},
                                PatienceCase{{kSquareButterCream, kHotChocolate}, 35, {40}},
                                PatienceCase{{kSquareButterCream, kWaffle, kHotChocolate}, 5, {20, 30}}));

struct TipCase {
  float left;
  int tip;
};

class TipTest : public BakeryServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsTheTip) {
  OrderingGuest g = Order(0, {kSquareButterCream}, GetParam().left, 40);
  Serve(g, Ready(kSquareButterCream));
  EXPECT_EQ(g.live->tipAmount, GetParam().tip);
  EXPECT_EQ(g.total->tipAmount, GetParam().tip);
  EXPECT_EQ(Global::tipAmount, GetParam().tip);
  // The delay is the patience used up: with 20.5 of 40 seconds left it is 19.5.
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 40 - GetParam().left);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, GetParam().tip > 0 ? 1 : 0);
  // The quest event is sent without a tip too, with the value 0.
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, GetParam().tip)));
}

KITCHEN_CASES(Left, TipTest, kitchenkit::Cases(TipCase{20, 0}, TipCase{20.5f, 4}, TipCase{5, 0}));

// --- Counters, sounds, quests and windows by product ------------------------------------------

struct CountersCase {
  const char* what;
  int product;
  contracts::e_QUEST_TYPE quest;
  SoundState sound;
  const char* itemServed;
  std::vector<const char*> windows;  // checks pending after the serve (besides the customers' one)
};

class CountersTest : public BakeryServeTest, public kitchenkit::WithCase<CountersCase> {};

KITCHEN_TEST_P(CountersTest, EachProductMovesItsOwnCounters) {
  const CountersCase& c = GetParam();
  // A marker value, since a cake must leave this field as it is; an empty text could not tell "not
  // written" from "cleared".
  Global::itemServed = "unchanged";
  // The extra cake keeps the order open, so what is counted below belongs to one delivery: two
  // items ordered, one served.
  OrderingGuest g = Order(0, {c.product, kSquareButterCream});
  // Cleared after the order is set up, so that only the serve's own sounds are heard.
  sound.Clear();
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::totalNoOfWaffleServed(), c.product == kWaffle ? 1 : 0);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.product == kHotChocolate ? 1 : 0);
  // A cake counts in the 5 second and the 8 second window at once; a hot chocolate has a window of
  // its own.
  EXPECT_EQ(Global::noOfCakeServedIn5Seconds, c.product == kSquareOrangeCherry ? 1 : 0);
  EXPECT_EQ(Global::TotalNoOfCakesServedIn8Sec, c.product == kSquareOrangeCherry ? 1 : 0);
  EXPECT_EQ(Global::noOfHotCholteServedIn5sec, c.product == kHotChocolate ? 1 : 0);
  for (const char* window :
       {"ChecknoOfCakeServedIn5Seconds", "ChecknoOfCakeServedIn8Seconds", "ChecknoOfHotChocolateIn5seconds"}) {
    // Compared as strings, because comparing two character pointers would compare addresses.
    // Windows missing from the row are checked as well and must not be pending.
    const bool expected = std::find_if(c.windows.begin(), c.windows.end(),
                                       [&](const char* w) { return std::string(w) == window; }) != c.windows.end();
    EXPECT_EQ(InvokePending(kitchen, window), expected) << window;
  }
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
}

KITCHEN_CASES(Product, CountersTest,
              kitchenkit::Cases(CountersCase{"Cake",
                                             kSquareOrangeCherry,
                                             contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY,
                                             "unchanged",
                                             {"ChecknoOfCakeServedIn5Seconds", "ChecknoOfCakeServedIn8Seconds"}},
                                CountersCase{"Waffle",
                                             kWaffle,
                                             contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                             "waffle",
                                             {}},
                                CountersCase{"HotChocolate",
                                             kHotChocolate,
                                             contracts::e_QUEST_TYPE::Beverages,
                                             SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                             "hot_chocolate",
                                             {"ChecknoOfHotChocolateIn5seconds"}}),
              [](const testing::TestParamInfo<CountersCase>& p) { return std::string(p.param.what); });

struct CherryCase {
  int cake;
  bool cherry;
};

class CherryTest : public BakeryServeTest, public kitchenkit::WithCase<CherryCase> {};

KITCHEN_TEST_P(CherryTest, CakesWithCherryCountForTheCherryMission) {
  OrderingGuest g = Order(0, {GetParam().cake});
  calls.Clear();
  // The cake is described by its product id alone, with no list of layers given, so the rows show
  // which ids count as having cherry.
  Serve(g, Ready(GetParam().cake));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::noOfCakeServedWithCherry(), GetParam().cherry ? 1 : 0);
}

KITCHEN_CASES(Cake, CherryTest,
              kitchenkit::Cases(CherryCase{kRoundCherryGems, true}, CherryCase{kRoundGlazeGems, false},
                                CherryCase{kSquareOrangeCherry, true}, CherryCase{kSquareButterCream, false},
                                CherryCase{70, true}, CherryCase{129, true}, CherryCase{97, true}));

TEST_F(BakeryServeTest, TwoCakesWithinTheWindowOpenItOnceAndCountTwice) {
  OrderingGuest g = Order(0, {kSquareButterCream, kSquareButterCream});
  Serve(g, Ready(kSquareButterCream, 0));
  // One second lies well inside both windows, so the second cake must join them instead of opening
  // new ones.
  RunGameSeconds(1.0f);
  Serve(g, Ready(kSquareButterCream, 1));
  EXPECT_EQ(Global::noOfCakeServedIn5Seconds, 2);
  EXPECT_EQ(Global::TotalNoOfCakesServedIn8Sec, 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "ChecknoOfCakeServedIn5Seconds"));
  // Two cakes lead to one mission check: the second serve must not schedule another.
  EXPECT_EQ(calls.Count("Missions.Serve2CakesIn5Seconds"), 1);
  // Both windows open with the first cake, so the longer one is still waiting when the shorter one
  // has closed.
  EXPECT_TRUE(InvokePending(kitchen, "ChecknoOfCakeServedIn8Seconds"));
}

TEST_F(BakeryServeTest, TheCustomerSetsOffByAnExitAndOpensTheQuickServeWindow) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  Serve(g, Ready(kSquareButterCream));
  EXPECT_TRUE(g.move->isGoing);
  // Asserted, not just expected, because the next line reads the target's name and would fail on a
  // null target.
  ASSERT_TRUE(g.move->target);
  EXPECT_NE(g.move->target->gameObject()->name().find("Exit0_"), std::string::npos);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), 12) << "a cake's price";
  EXPECT_TRUE(calls.Has("Achievements.CheckGPAchievement:49")) << "Earn100000tips";
}

// --- Stations freed and the hand let go -------------------------------------------------------

TEST_F(BakeryServeTest, ACakeFromAWorktopFreesTheWorktopAndHidesItsLayers) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  engine::Transform* item = Ready(kSquareButterCream, 2);
  // Switched on by hand, so that there is a layer for the serve to hide.
  Child(WorktopItem(2), "SquareCakeBase")->SetActive(true);
  // Stands in for the copy under the finger; the serve has to let go of it and destroy it.
  auto* copy = scene.Object("Item(Clone)");
  kitchen->selectedObject = copy;
  Serve(g, item);
  EXPECT_TRUE(Details(2)->isEmpty);
  EXPECT_EQ(WorktopRecord(2)->productID, -1) << "a served cake cannot serve again";
  EXPECT_FALSE(Child(WorktopItem(2), "SquareCakeBase")->activeSelf());
  EXPECT_FALSE(kitchen->selectedObject);
  // The destruction is only marked at this point and carried out later, so the pointer can still
  // be asked.
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_TRUE(CalloutFor(g, kSquareButterCream) == nullptr) << "the callout goes";
}

TEST_F(BakeryServeTest, ACakeFromAnOvenFreesTheOven) {
  OrderingGuest g = Order(0, {kRoundGlazeGems});
  BakedCakeInOven(1, kRoundGlazeGems, kRoundBaseId);
  // Puts the oven in the state that lifting its cake leaves, so that the serve has a mark to
  // clear.
  Oven(1)->isInHand = true;
  Serve(g, OvenItem(1)->transform());
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Oven(1)->isEmpty);
  EXPECT_FALSE(Oven(1)->isInHand);
}

TEST_F(BakeryServeTest, AnUnbakedCakeIsNeverServed) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  engine::Transform* item = Ready(kSquareButterCream);
  // Switched off after Ready, so the product and the callout still match and only the missing bake
  // can be the reason for the refusal.
  WorktopRecord(0)->isItemPrepared = false;
  Serve(g, item);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(g.live->billAmount, 0);
}

TEST_F(BakeryServeTest, AServedWaffleLeavesItsPlateShowingAndTheHand) {
  OrderingGuest g = Order(0, {kWaffle});
  engine::GameObject* plate = waffle->transform()->parent()->gameObject();
  // Hidden first, so that seeing the plate drawn afterwards proves that the serve brought it back.
  plate->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  Serve(g, Ready(kWaffle));
  EXPECT_FALSE(waffle->activeSelf()) << "the waffle left its plate";
  EXPECT_TRUE(SpriteOn(plate));
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- Our guard: an item the order does not hold -----------------------------------------------

TEST_F(BakeryServeTest, AnItemMissingFromTheOrderServesNothing) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  // Only the list goes: the callout and the count of one remain, so the refusal must come from the
  // list itself.
  g.live->itemID.reset();  // the order's list is gone
  const int before = g.live->numberOfItemOrdered;
  Serve(g, Ready(kSquareButterCream));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, before) << "the count falls only with a match";
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(Global::dishServed, 0);
  // The record must survive a refusal; clearing it would lose a finished cake that nobody paid
  // for.
  EXPECT_EQ(WorktopRecord(0)->productID, kSquareButterCream) << "the cake stays for another customer";
  EXPECT_TRUE(log->Contains("[BakeryKitchenManager] Delivery refused"));
}

TEST_F(BakeryServeTest, AStaleCalloutDoesNotCloseAnOrderThatStillOwesAnItem) {
  // The list owes one hot chocolate; a cake callout still shows beside it.
  OrderingGuest g = Order(0, {kSquareButterCream, kHotChocolate});
  g.live->itemID = std::vector<int>{kHotChocolate};
  // List and count are changed together, so that the order owes exactly the hot chocolate and only
  // the cake's callout is out of step.
  g.live->numberOfItemOrdered = 1;
  Serve(g, Ready(kSquareButterCream));
  ASSERT_TRUE(kitchen->matched) << "the callout shows the cake";
  // The cake is not in the list, so it may not lower the count. Had it done so, the count would be
  // 0 and the customer would leave without the drink.
  EXPECT_EQ(g.live->numberOfItemOrdered, 1) << "the hot chocolate is still owed";
  EXPECT_FALSE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  Serve(g, Ready(kHotChocolate));
  EXPECT_TRUE(g.live->isServed);
}

// --- Leaving, waiting for a donut, glasses and kids -------------------------------------------

TEST_F(BakeryServeTest, ACustomerWithADonutToAskForStaysAndAsksForIt) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  // A donut not yet asked for, with its time not over, is what keeps the customer in the seat
  // after the last item.
  DonutOrder(g, /*isOrdered=*/false, /*isTimeOver=*/false, /*callout=*/false);
  Serve(g, Ready(kSquareButterCream));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
  // This counter moves when a customer sets off, and this one has not.
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
}

struct LooksCase {
  const char* what;
  bool glasses;
  bool kid;
  bool donut;  // stays for a donut
};

class LooksTest : public BakeryServeTest, public kitchenkit::WithCase<LooksCase> {};

KITCHEN_TEST_P(LooksTest, GlassesAndKidsCountOnceForEachCustomer) {
  const LooksCase& c = GetParam();
  // Two items on purpose: a count made at every delivery would read 2 by the end.
  OrderingGuest g = Order(0, {kSquareButterCream, kHotChocolate});
  g.looks->isWearingGlasses = c.glasses;
  g.looks->isKid = c.kid;
  if (c.donut) DonutOrder(g, false, false, false);
  Serve(g, Ready(kSquareButterCream));
  Serve(g, Ready(kHotChocolate));
  // The customer is counted when the regular order is complete, even if staying on for a donut.
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), c.glasses ? 1 : 0);
  EXPECT_EQ(Global::noOfKidServedInALevel, c.kid ? 1 : 0);
  if (c.donut) {
    // The donut asked for and served: the customer is done, counted already.
    g.move->customerOrderedSpecialItem->front().isOrdered = true;
    // DonutOrder was told to make no callout, so one is built here under the customer's figure,
    // with the donut's id for the delivery to match.
    auto* callout = scene.Object("SpecialItem2", {}, g.figure);
    callout->AddComponent<ProductDetails>()->ID = kDonut;
    Serve(g, PickedDonut());
    ASSERT_TRUE(kitchen->matched);
    // The donut is a third delivery to the same customer, so both counts must stand as they were.
    EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), c.glasses ? 1 : 0);
    EXPECT_EQ(Global::noOfKidServedInALevel, c.kid ? 1 : 0);
  }
}

KITCHEN_CASES(Customer, LooksTest,
              kitchenkit::Cases(LooksCase{"GlassesLeaving", true, false, false},
                                LooksCase{"KidLeaving", false, true, false},
                                LooksCase{"GlassesStayingForADonut", true, false, true},
                                LooksCase{"KidWithGlassesStayingForADonut", true, true, true}),
              [](const testing::TestParamInfo<LooksCase>& p) { return std::string(p.param.what); });

// --- The donut --------------------------------------------------------------------------------

TEST_F(BakeryServeTest, AnOpenDonutOrderIsPaidAndTheDonutLeavesTheTray) {
  ProductRow(2).unlockLevel = 0;
  // No regular items, so the 9 billed below is the donut's price alone.
  OrderingGuest g = Order(0, {});
  DonutOrder(g, /*isOrdered=*/true);
  sound.Clear();
  engine::Transform* piece = PickedDonut();
  Serve(g, piece);
  ASSERT_TRUE(kitchen->matched);
  // The delivery is marked in three places: on the donut order itself and on both of the
  // customer's records.
  EXPECT_TRUE(g.move->customerOrderedSpecialItem->front().isServed);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(g.total->isServedSpecialItem);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(g.total->billAmount, 9);
  EXPECT_EQ(Global::itemServed, "donut");
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
  // A donut brings no tip, but the tip event is still sent, with 0.
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 0)));
  EXPECT_TRUE(calls.Has("Analytics.SendAnalyticsEvent:" +
                        kitchenkit::Args(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
  // The piece is switched off, not destroyed, so the tray keeps its child.
  EXPECT_FALSE(piece->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(BakeryServeTest, AChefEventDonutIsFree) {
  // Created before the order, which is as open as in the test above; the event alone makes the
  // bill 0.
  kitchenkit::ChefEventLevel event(1);
  OrderingGuest g = Order(0, {});
  DonutOrder(g, true);
  Serve(g, PickedDonut());
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
}

struct ClosedDonutCase {
  const char* what;
  bool isOrdered;
  bool isTimeOver;
  bool isServed;
};

class ClosedDonutTest : public BakeryServeTest, public kitchenkit::WithCase<ClosedDonutCase> {};

KITCHEN_TEST_P(ClosedDonutTest, ADonutForAClosedOrderIsRefusedAndStaysInTheHand) {
  const ClosedDonutCase& c = GetParam();
  OrderingGuest g = Order(0, {});
  DonutOrder(g, c.isOrdered, c.isTimeOver);
  // Set after DonutOrder has made the entry, which takes only the ordered and the time-over flags
  // here.
  g.move->customerOrderedSpecialItem->front().isServed = c.isServed;
  calls.Clear();
  engine::Transform* piece = PickedDonut();
  Serve(g, piece);
  EXPECT_FALSE(kitchen->matched) << "the release sends it home";
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_FALSE(g.live->isServedSpecialItem);
  EXPECT_TRUE(piece->gameObject()->activeSelf()) << "still the tray's";
  // The held piece stays selected, because the flight home still needs to know where it came from.
  EXPECT_EQ(kitchen->itemSelected.get(), piece->gameObject());
  EXPECT_FALSE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
}

// Each row closes the order in one way only: never asked for, asked for but out of time, or asked
// for and already served. A donut is accepted only when it is ordered, in time and not yet served.
KITCHEN_CASES(Order, ClosedDonutTest,
              kitchenkit::Cases(ClosedDonutCase{"NotAskedFor", false, false, false},
                                ClosedDonutCase{"TimedOut", true, true, false},
                                ClosedDonutCase{"AlreadyServed", true, false, true}),
              [](const testing::TestParamInfo<ClosedDonutCase>& p) { return std::string(p.param.what); });

// --- The callouts' sizes ----------------------------------------------------------------------

TEST_F(BakeryServeTest, ACakeOverItsCalloutGrowsItUpToItsCap) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  // The returned transform is not needed; the call is made to put a baked cake on worktop 0.
  Ready(kSquareButterCream);
  engine::GameObject* callout = CalloutFor(g, kSquareButterCream);
  ScaledDeliveryItems r = kitchen->CheckProductDelivery(g.figure, WorktopItem(0));
  EXPECT_EQ(r.objTransform.get(), callout->transform());
  EXPECT_TRUE(r.isScaleCustomer);
  EXPECT_FLOAT_EQ(r.originalScale, 0.5f);
  // The cap is 15 percent over the rest size, 0.5 to 0.575, and the first call already reaches it.
  // The repeat below stands for a cake held over the customer for several frames.
  EXPECT_FLOAT_EQ(callout->transform()->localScale().x, 0.5f * 1.15f);
  kitchen->CheckProductDelivery(g.figure, WorktopItem(0));
  EXPECT_FLOAT_EQ(callout->transform()->localScale().x, 0.5f * 1.15f) << "capped";
  // The growth lasts until it is reset, so the rest size has to be restored by this call.
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(callout->transform()->localScale().x, 0.5f);
}

TEST_F(BakeryServeTest, ACakeOverADifferentRoundCakeEnlargesNothingButCarriesTheRoundRest) {
  OrderingGuest g = Order(0, {kRoundCherryGems});
  Ready(kSquareButterCream);
  ScaledDeliveryItems r = kitchen->CheckProductDelivery(g.figure, WorktopItem(0));
  EXPECT_FALSE(r.objTransform);
  EXPECT_FALSE(r.isScaleCustomer);
  // Nothing was enlarged, yet the result carries the rest size of the round callout it looked at,
  // 0.55 and not the square cake's 0.5.
  EXPECT_FLOAT_EQ(r.originalScale, 0.55f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kRoundCherryGems)->transform()->localScale().x, 0.55f);
}

TEST_F(BakeryServeTest, ADonutCalloutLowersTheHotChocolatesGrowthForTheRestOfTheScene) {
  OrderingGuest g = Order(0, {kHotChocolate});
  DonutOrder(g, true);
  engine::GameObject* cupCallout = CalloutFor(g, kHotChocolate);
  // The waffle matches nothing on this customer; looking through the callouts is enough to meet
  // the donut's and lower the limit.
  kitchen->CheckProductDelivery(g.figure, waffle);
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.1f);
  // Repeated so that the growth runs into its limit. That limit is added to the rest size, 0.6
  // plus 0.1, where the cake's cap multiplies it.
  for (int i = 0; i < 4; ++i) kitchen->CheckProductDelivery(g.figure, cup);
  EXPECT_FLOAT_EQ(cupCallout->transform()->localScale().x, 0.6f + 0.1f);
}

TEST_F(BakeryServeTest, WafflesAndDonutsTakeAFixedSizeOverTheirCallouts) {
  OrderingGuest g = Order(0, {kWaffle});
  DonutOrder(g, true);
  ScaledDeliveryItems r = kitchen->CheckProductDelivery(g.figure, waffle);
  // Set in one call, with no step by step growth: the waffle goes from 0.45 to 0.65, and the donut
  // below from 0.7 to 0.8.
  EXPECT_FLOAT_EQ(CalloutFor(g, kWaffle)->transform()->localScale().x, 0.65f);
  EXPECT_FLOAT_EQ(r.originalScale, 0.45f);
  r = kitchen->CheckProductDelivery(g.figure, PickedDonut()->gameObject());
  EXPECT_FLOAT_EQ(CalloutFor(g, kDonut)->transform()->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(r.originalScale, 0.7f);
}

TEST_F(BakeryServeTest, TheRestScalesAreByProductAndLeaveOtherChildrenAlone) {
  OrderingGuest g = Order(0, {kSquareButterCream, kRoundGlazeGems, kHotChocolate});
  auto* other = scene.Object("Bubble", {}, g.figure);
  // A child that is no product callout, given an unusual size so that any reset reaching it would
  // show.
  other->transform()->set_localScale({3, 3, 3});
  // None of the rest sizes is 2, so each callout has to be written to pass.
  for (int id : {kSquareButterCream, kRoundGlazeGems, kHotChocolate})
    CalloutFor(g, id)->transform()->set_localScale({2, 2, 2});
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(CalloutFor(g, kSquareButterCream)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kRoundGlazeGems)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kHotChocolate)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 3.0f);
}

// --- The cake lessons -------------------------------------------------------------------------

TEST_F(BakeryServeTest, TheFirstCakeLessonMovesOnToTheWaffle) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  AtStep(InGameBoardingIDs::DragCakeToCustomer, /*squareCake=*/true);
  Serve(g, Ready(kSquareButterCream));
  // The finished step must be hidden and the next one shown; the lesson goes on without another
  // touch.
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::DragCakeToCustomer));
  EXPECT_TRUE(onBoarding->WasDisplayed(InGameBoardingIDs::TapHereToMakeWaffels));
}

TEST_F(BakeryServeTest, TheGlazedCakeLessonEndsAndGivesTheClockBack) {
  OrderingGuest g = Order(0, {kSquareButterCream});
  AtStep(InGameBoardingIDs::DragCakeToCustomerAgain, false, /*glazedCake=*/true);
  onBoarding->timerDisabled = true;
  // The level time that had passed when the lesson stopped the clock; the start time checked at
  // the end is worked out from it.
  onBoarding->timeBefore = 1.0f;
  // The lesson runs with the bin out of reach, and ending it must give the bin back.
  kitchen->DisableDustBinCollider();
  // Lets time pass during the lesson, so that a start time left as it was would be clearly off.
  RunGameSeconds(5.0f);
  Serve(g, Ready(kSquareButterCream));
  EXPECT_TRUE(onBoarding->WasHidden(InGameBoardingIDs::DragCakeToCustomerAgain));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_FALSE(onBoarding->glazedCake);
  EXPECT_TRUE(Global::isBakerGlazeButterCakeOnBoardingDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // The start is moved so that the lesson's duration does not count: it lies the earlier 1 second
  // plus 2 more before now. If the serve happens at 10, the level counts as started at 7.
  EXPECT_NEAR(handler->startTime, engine::Time::time() - 1.0f - 2.0f, 1e-3);
}

}  // namespace
}  // namespace bakerytest

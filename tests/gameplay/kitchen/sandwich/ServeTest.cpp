// Serving a sandwich-street customer: what is served (only a grilled
// sandwich, by its product id), the bill and experience (nothing in
// super-chef mode), patience won back, the tip, the counters, sounds and
// daily quests of each product, the timed windows, the customer leaving or
// staying for a cookie, the cookie's payment, the stations freed, the
// callout sizes under a dragged item and at rest, the coin lesson, and our
// guards: one item serves one callout, a cookie whose order is not open is
// no serve, an item the order no longer lists, a finished customer who can
// neither ask for nor wait on a cookie.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace sandwichtest {
namespace {

// Product ids of sandwiches. Pairing 133 with 134 gives a held sandwich that differs from the
// ordered one, and 148 with 141 gives one sandwich that raises the cheese counter and one that
// must not.
constexpr int kBC = 133;    // bread and cheese
constexpr int kBT = 134;    // bread and tomato
constexpr int kBHO = 141;   // ham and onion, no cheese
constexpr int kBCHT = 148;  // with cheese
constexpr int kBCHTAOL = 185;

// Builds the text under which a quest event is looked up in the recorded calls. Every argument is
// part of that text, so a different second or last argument in the event would make the lookups
// miss.
std::string QuestEvent(contracts::e_QUEST_TYPE type, int value = -1) {
  return "Quests.OnEventForQuest:" + kitchenkit::Args(static_cast<int>(type), 0, value, -1);
}

// Shared steps of the serving tests. Order from the base fixture creates a Guest, Ready puts an
// item in the kitchen's hand, and Serve runs CheckProduct on the two. The tests then read the
// result from kitchen->matched, the guest's two records (live and total), the Global counters and
// the recorded calls.
class SandwichServeTest : public SandwichKitchenTest {
 protected:
  // The base SetUp and Open come first, because the three builders below add their objects to the
  // scene that they prepare.
  void SetUp() override {
    SandwichKitchenTest::SetUp();
    Open();
    cola = ColaCup();
    soup = SoupBowl();
    tray = CookieTray();
  }

  // A cola cup on a dispenser "ColaMachine" under the drinks' manager.
  engine::GameObject* ColaCup() {
    // The chain is Drinks, then ColaMachine, then the cup. The dispenser test climbs two parents
    // from the cup to reach Drinks, so an extra level in between would break it.
    auto* drinks = scene.Object("Drinks");
    auto* machine = scene.Object("ColaMachine", {2, 0, 0}, drinks);
    // The 7 and 2 are the price and experience that BillTest expects for a cola. The soup below
    // carries 6 and 2 in the same places.
    auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", {2, 0, 0}, K::kColaId, 7, 2, machine);
    return cup;
  }
  // A soup portion in a bowl of the soup station.
  engine::GameObject* SoupBowl() {
    auto* station = scene.Object("SoupStation");
    auto* bowl = scene.Object("Bowl", {4, 0, 0}, station);
    // The bowl's own picture starts switched off, so the soup test can tell that the serve
    // switched it on.
    Drawn(bowl, "bowl")->set_enabled(false);
    return kitchenkit::ProductItem(scene, "Appetizer", {4, 0, 0}, K::kSoupId, 6, 2, bowl);
  }
  // The cookie tray with two pieces and three cookies in stock, cookies unlocked.
  SpecialItem2* CookieTray() {
    // These stock values are global state that the cookie tests count from: a paid cookie takes
    // the 3 down to 2, and a refused one leaves it at 3.
    Global::set_CookiesUnlocked(1);
    Global::set_CookiesCount(3);
    engine::ConstructionScope scope;
    auto* trayObject = scene.Touchable("SpecialItem Parent", {7.0f, -2.4f, 0});
    // Only two pieces lie on the tray although three cookies are in stock, so the number of
    // children and CookiesCount are different figures. Ready hands over the first piece.
    for (int i = 0; i < 2; ++i)
      kitchenkit::ProductItem(scene, "Cookie" + std::to_string(i), {7, -2.4f, 0}, K::kCookiesId, 9, 1, trayObject);
    auto* t = trayObject->AddComponent<SpecialItem2>();
    // One shadow for each of the two pieces on the tray.
    for (int i = 0; i < 2; ++i) t->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i)));
    return t;
  }

  // The item ready to serve as the release hands it over (the held source
  // in itemSelected).
  engine::Transform* Ready(int product, engine::GameObject* sandwichItem = nullptr) {
    // Sides come from the single item built in SetUp, and sandwichItem is ignored for them. Any
    // other id counts as a sandwich and is grilled on the given item, or on plate 0 when none is
    // given. Calling this again for the same side puts the same object back in the hand, which
    // lets one cup serve an order of several colas.
    engine::GameObject* item = nullptr;
    if (product == K::kColaId)
      item = cola;
    else if (product == K::kSoupId)
      item = soup;
    else if (product == K::kCookiesId)
      item = tray->transform()->GetChild(0)->gameObject();
    else
      item = Grilled(sandwichItem ? sandwichItem : PlateItem(0), product);
    // The source and the flag are set together, as a pair describing one held item. Tests of a
    // finished serve expect them to be cleared again, while a refused cookie must still be in
    // itemSelected.
    kitchen->itemSelected = item;
    kitchen->isItemSelected = true;
    return item->transform();
  }
  void Serve(const Guest& g, engine::Transform* item) {
    // Cleared before the call so that a true left by an earlier serve in the same test can't pass
    // for a success of this one.
    kitchen->matched = false;
    kitchen->CheckProduct(g.figure->transform(), item);
  }
  // A dragged copy held by the kitchen.
  engine::GameObject* Copy(const std::string& name) {
    auto* copy = scene.Object(name);
    // The copy is at 0.5 while the kitchen's stored scale is 0.4 and doScale is off, which is the
    // state in the middle of a drag. A serve has to drop selectedObject and turn doScale back on.
    copy->transform()->set_localScale({0.5f, 0.5f, 1});
    kitchen->selectedObject = copy;
    kitchen->scaleX = kitchen->scaleY = 0.4f;
    kitchen->doScale = false;
    return copy;
  }

  engine::GameObject* cola = nullptr;
  engine::GameObject* soup = nullptr;
  SpecialItem2* tray = nullptr;
};

// --- What is served ---------------------------------------------------------------------------

struct MatchCase {
  // One callout against one held item. Both callout and held are product ids, and served is the
  // expected outcome.
  const char* what;
  int callout;
  int held;
  bool prepared;  // a sandwich grilled (not raw, not burnt)
  bool served;
};

// WithCase supplies GetParam, and the serving fixture supplies the scene. The other table-driven
// tests below are built the same way.
class MatchTest : public SandwichServeTest, public kitchenkit::WithCase<MatchCase> {};

KITCHEN_TEST_P(MatchTest, OnlyAGrilledSandwichOfTheOrderedIdOrTheOrderedSideIsServed) {
  const MatchCase& c = GetParam();
  Guest g = Order(0, {c.callout});
  engine::Transform* item = Ready(c.held);
  // Set after Ready, so the row's value is the one CheckProduct sees. Items without a
  // ProductManager skip this, and their rows leave prepared at true.
  if (auto* sandwich = item->GetComponent<ProductManager>()) sandwich->isItemPrepared = c.prepared;
  Serve(g, item);
  EXPECT_EQ(kitchen->matched, c.served);
  // The order has a single item, so a match must both remove its callout and complete the
  // customer. A refusal must do neither.
  EXPECT_EQ(CalloutFor(g, c.callout) == nullptr, c.served);
  EXPECT_EQ(g.live->isServed, c.served);
  // A refused item must leave no trace: nothing billed, one item still open and no dish counted.
  if (!c.served) {
    EXPECT_EQ(g.live->billAmount, 0);
    EXPECT_EQ(g.live->numberOfItemOrdered, 1);
    EXPECT_EQ(Global::dishServed, 0);
  }
}

// The first two rows differ only in prepared, so the refusal in the second can come from nothing
// but the grilling state. The last two rows hold a good item that belongs to another order.
KITCHEN_CASES(Item, MatchTest,
              kitchenkit::Cases(MatchCase{"GrilledSandwich", kBC, kBC, true, true},
                                MatchCase{"RawOrBurntSandwich", kBC, kBC, false, false},
                                MatchCase{"OtherSandwich", kBC, kBT, true, false},
                                MatchCase{"Cola", K::kColaId, K::kColaId, true, true},
                                MatchCase{"Soup", K::kSoupId, K::kSoupId, true, true},
                                MatchCase{"ColaOnASoupOrder", K::kSoupId, K::kColaId, true, false},
                                MatchCase{"SandwichOnAColaOrder", K::kColaId, kBC, true, false}),
              [](const testing::TestParamInfo<MatchCase>& p) { return std::string(p.param.what); });

// --- The bill ---------------------------------------------------------------------------------

struct BillCase {
  // The price and xp expected on each record after one serve. They are zero in super-chef mode,
  // whatever the item carries.
  const char* what;
  int product;
  bool superChef;
  int price;
  int xp;
};

class BillTest : public SandwichServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndTheTipStillApplies) {
  const BillCase& c = GetParam();
  // The optional keeps the super-chef level alive until the test body ends, so the mode covers
  // both the order and the serve. Rows without it never construct one.
  std::optional<kitchenkit::SuperChefLevel> superChef;
  if (c.superChef) superChef.emplace();
  Guest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The customer has two records, and a serve must write the same amounts to both. The tip is 4 in
  // the super-chef rows too, since 30 seconds left is more than half of 40 and only price and
  // experience drop to zero.
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, 4) << "30 of 40 seconds left";
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::totalTipsEarned(), 4);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInSandwichStreet(), 1);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(calls.Has("Quests.iCurrentCustomerServed:-1") ||
              !calls.WithPrefix("Quests.iCurrentCustomerServed").empty());
}

KITCHEN_CASES(Item, BillTest,
              kitchenkit::Cases(BillCase{"Sandwich", kBC, false, 12, 3}, BillCase{"Cola", K::kColaId, false, 7, 2},
                                BillCase{"Soup", K::kSoupId, false, 6, 2},
                                BillCase{"SandwichInSuperChef", kBC, true, 0, 0},
                                BillCase{"ColaInSuperChef", K::kColaId, true, 0, 0},
                                BillCase{"SoupInSuperChef", K::kSoupId, true, 0, 0}),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// --- Patience and tip -------------------------------------------------------------------------

struct PatienceCase {
  // The list after is one shorter than order: entry i is the patience after serve i, and the last
  // serve completes the customer instead of giving patience back.
  const char* what;
  std::vector<int> order;
  float left;
  std::vector<float> after;  // patience left after each serve but the last
};

class PatienceTest : public SandwichServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsOpenCappedAtTheFull) {
  const PatienceCase& c = GetParam();
  Guest g = Order(0, c.order, c.left, 40);
  // No frame is stepped between the serves, so the changes in waitingTime come from the serves
  // alone.
  for (size_t i = 0; i < c.order.size(); ++i) {
    Serve(g, Ready(c.order[i]));
    // A fatal check, because the expected patience of later serves builds on this one having
    // matched.
    ASSERT_TRUE(kitchen->matched) << "serve " << i;
    if (i + 1 < c.order.size()) {
      EXPECT_FLOAT_EQ(g.live->waitingTime, c.after[i]) << "after serve " << i;
      EXPECT_FALSE(g.live->isServed);
      // Counts down with each serve. With three items it is 2 after the first serve and 1 after
      // the second.
      EXPECT_EQ(g.live->numberOfItemOrdered, static_cast<int>(c.order.size() - i - 1));
    }
  }
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1) << "completed once";
}

// The gain depends on the items open before the serve. With three open it is 15, so 10 becomes 25,
// and with two open it is 10, so 25 becomes 35. In the second row 35 plus 10 would be 45 and is
// capped at 40. In the third, five and four open items both give 15: 1, 16, 31, then 46 capped at
// 40.
KITCHEN_CASES(Order, PatienceTest,
              kitchenkit::Cases(PatienceCase{"ThreeItems", {K::kColaId, K::kSoupId, K::kColaId}, 10, {25, 35}},
                                PatienceCase{"TwoItemsCapped", {K::kSoupId, K::kColaId}, 35, {40}},
                                // Orders longer than the patience table take its last entry.
                                PatienceCase{"FiveItems",
                                             {K::kColaId, K::kColaId, K::kColaId, K::kSoupId, K::kSoupId},
                                             1,
                                             {16, 31, 40, 40}}),
              [](const testing::TestParamInfo<PatienceCase>& p) { return std::string(p.param.what); });

// left is the patience remaining out of 40 seconds when the cola is served, and tip is the coins
// expected.
struct TipCase {
  float left;
  int tip;
};

class TipTest : public SandwichServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, FourCoinsOnlyWhileMoreThanHalfThePatienceIsLeft) {
  Guest g = Order(0, {K::kColaId}, GetParam().left, 40);
  Serve(g, Ready(K::kColaId));
  EXPECT_EQ(g.live->tipAmount, GetParam().tip);
  EXPECT_EQ(g.total->tipAmount, GetParam().tip);
  // The tip is mirrored in several places, and all must agree. The number of tipping customers
  // rises only when the tip is above zero, so a customer who pays nothing isn't counted as a
  // payer.
  EXPECT_EQ(Global::totalTipRecievedInALevel, GetParam().tip);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, GetParam().tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::tipAmount, GetParam().tip);
  // The delay is the patience already used: with 20.5 of 40 left it is 19.5.
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 40 - GetParam().left);
}

// Exactly half, 20 of 40, pays nothing because the comparison is strict. At 20.5 the tip is the
// full 4, with no amount in between.
KITCHEN_CASES(Left, TipTest, kitchenkit::Cases(TipCase{20.0f, 0}, TipCase{20.5f, 4}, TipCase{5.0f, 0}));

// --- Counters, sounds and quests --------------------------------------------------------------

TEST_F(SandwichServeTest, ASandwichCountsAsAMainDishWithCheeseByItsNameAndOpensTheSandwichWindow) {
  // Two sandwiches for one customer, taken from two plates because a serve empties the plate it
  // came from. Both raise the main dish counter, but only 148 raises the cheese counter.
  Guest g = Order(0, {kBCHT, kBHO});
  Serve(g, Ready(kBCHT, PlateItem(0)));
  Serve(g, Ready(kBHO, PlateItem(1)));
  EXPECT_EQ(Global::NoOfMainDishesServedInSandwichStreet(), 2);
  EXPECT_EQ(Global::NoOfSandwichWithCheesServedInSandwichStreet(), 1) << "ham and onion has no cheese";
  EXPECT_EQ(Global::TotalNoOfSandWichServedIn3Sec, 2);
  // The serve leaves a delayed check pending. It has to run before the mission call is looked for,
  // so the test first waits for it below.
  EXPECT_TRUE(InvokePending(kitchen, "ChecknoOfSandwichIn3Seconds"));
  EXPECT_EQ(calls.Count(QuestEvent(contracts::e_QUEST_TYPE::Dishes)), 2);
  EXPECT_EQ(sound.Count(SoundState::SFX_FOOD_DELIVERY), 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "ChecknoOfSandwichIn3Seconds"));
  EXPECT_TRUE(calls.Has("Missions.Serve4SandwichIn3Seconds"));
}

TEST_F(SandwichServeTest, EverySandwichWithCheeseCountsAsOne) {
  int withCheese = 0;
  // Walks the whole id range, so an id added to or dropped from it changes the totals expected
  // below. Customers and plates take turns over the positions 0 to 2.
  for (int id = K::kFirstSandwich; id <= K::kLastSandwich; ++id) {
    Guest g = Order(id % 3, {id});
    Serve(g, Ready(id, PlateItem(id % 3)));
    ASSERT_TRUE(kitchen->matched) << id;
    withCheese = Global::NoOfSandwichWithCheesServedInSandwichStreet();
    // The customer is destroyed and a frame is stepped before the next round, so old figures don't
    // pile up when the same position comes round again.
    engine::Destroy(g.figure);
    Step();
  }
  // Out of 53 sandwiches served, 32 count as having cheese, which leaves 21 that must not touch
  // the cheese counter.
  EXPECT_EQ(withCheese, 32);
  EXPECT_EQ(Global::NoOfMainDishesServedInSandwichStreet(), 53);
  (void)kBCHTAOL;
}

TEST_F(SandwichServeTest, AColaCountsAsADrinkForTheStreetTheGameAndTheOpenQuest) {
  // The quest conditions are set before the serve, so they already hold when the cola is counted.
  sinks.quests->eligible = true;
  Global::set_IsQuestActivatedOnBoardingDone(true);
  Global::set_levelCompletedForQuest(6);
  Guest g = Order(0, {K::kColaId});
  Serve(g, Ready(K::kColaId));
  // One cola raises two counters, the street's own and the one for the whole game.
  EXPECT_EQ(Global::totalNoOfDrinksServedInSandwichStreet(), 1);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::Beverages)));
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_EQ(Global::itemServed, "Cola");
  // The order statistics are written by the serve as well: one item ordered, one served, and the
  // order's text in orderedItemsList.
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
}

// counts tells whether a fast serve of this product must raise the quest counter for serves within
// three seconds.
struct QuickServeCase {
  const char* what;
  int product;
  bool counts;
};

class QuickServeTest : public SandwichServeTest, public kitchenkit::WithCase<QuickServeCase> {};

KITCHEN_TEST_P(QuickServeTest, AServeWithinThreeSecondsCountsForTheQuestExceptASoup) {
  // The same quest conditions hold for all rows, so the missing count for a soup is due to the
  // product and not to a closed quest.
  sinks.quests->eligible = true;
  Global::set_IsQuestActivatedOnBoardingDone(true);
  Global::set_levelCompletedForQuest(6);
  // With 38 of 40 seconds left the customer has waited 2 seconds, inside the three second limit.
  Guest g = Order(0, {GetParam().product}, 38, 40);
  Serve(g, Ready(GetParam().product));
  ASSERT_TRUE(kitchen->matched);
  // Matches on the counter's number alone, by prefix, so whatever follows it in the recorded call
  // doesn't matter.
  const bool counted =
      !calls
           .WithPrefix("Quests.Increment:" +
                       kitchenkit::Args(static_cast<int>(contracts::KitchenQuestCounter::servedWithin3Sec)))
           .empty();
  EXPECT_EQ(counted, GetParam().counts);
}

KITCHEN_CASES(Item, QuickServeTest,
              kitchenkit::Cases(QuickServeCase{"Sandwich", kBC, true}, QuickServeCase{"Cola", K::kColaId, true},
                                QuickServeCase{"Soup", K::kSoupId, false}),
              [](const testing::TestParamInfo<QuickServeCase>& p) { return std::string(p.param.what); });

TEST_F(SandwichServeTest, AFinishedCustomerLeavesByAnExitOpensTheClientWindowAndCountsGlassesAndKids) {
  Guest g = Order(0, {kBC});
  auto* looks = g.figure->GetComponent<CustomerCharacterstics>();
  // Both traits are set before the serve, since they are read while the customer is being
  // completed.
  looks->isWearingGlasses = true;
  looks->isKid = true;
  Serve(g, Ready(kBC));
  EXPECT_TRUE(g.move->isGoing);
  // Either exit is accepted, so the test doesn't depend on which of the two is chosen.
  EXPECT_TRUE(g.move->target == g.move->customerGoingTarget[0] || g.move->target == g.move->customerGoingTarget[1]);
  // The client count goes up at once, while the mission call is looked for after the delayed check
  // has run.
  EXPECT_EQ(Global::totalNoOfClientsServedIn3SecondsInSandwich, 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0) << "the street keeps its own window";
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
  EXPECT_EQ(Global::noOfKidServedInSandwichStreetALevel, 1);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
  EXPECT_FALSE(kitchen->wrongDelivery);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn3Secs"));
  EXPECT_TRUE(calls.Has("Missions.Serve4ClientsIn3SecondsInSandwich"));
}

// --- Stations freed and the hand --------------------------------------------------------------

TEST_F(SandwichServeTest, ASandwichFromAPlateFreesThePlateAndEmptiesTheItem) {
  // The cola in the order keeps the customer from being finished, so the test sees the effect of a
  // partial serve on the plate and the hand.
  Guest g = Order(0, {kBC, K::kColaId});
  Copy("Item(Clone)");
  Serve(g, Ready(kBC, PlateItem(1)));
  EXPECT_TRUE(PlateObject(1)->GetComponent<PlateDetails>()->isEmpty);
  // A product id of -1 marks an item with no sandwich on it. The item object itself stays shown
  // and just its layers are hidden, which leaves it ready for the next sandwich.
  EXPECT_EQ(PlateSandwich(1)->productID, -1);
  EXPECT_FALSE(PlateSandwich(1)->isItemPrepared);
  EXPECT_TRUE(Shown(PlateItem(1)));
  for (const char* layer : {"Bread", "Cheese", "DownBread"}) EXPECT_FALSE(Shown(LayerOf(PlateItem(1), layer)));
  // The dragged copy is let go and scaling is allowed again, undoing what Copy set up.
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(SandwichServeTest, ASandwichStraightFromTheGrillFreesTheGrillSlotNotAPlate) {
  Guest g = Order(0, {kBC});
  // Plate 0 is marked occupied beforehand. Otherwise it could already be empty, and a serve that
  // freed it by mistake would go unnoticed.
  PlateObject(0)->GetComponent<PlateDetails>()->isEmpty = false;
  Serve(g, Ready(kBC, GrillItem(2)));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(GrillSlot(2)->GetComponent<FryingPanDetails>()->isEmpty);
  EXPECT_FALSE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(GrillSandwich(2)->productID, -1);
}

TEST_F(SandwichServeTest, TwoIdenticalSandwichesNeedTwoDeliveries) {
  // Each delivery removes one of the two equal callouts and lowers the open count by one. The
  // customer is done only after the second, which comes from another plate.
  Guest g = Order(0, {kBC, kBC});
  Serve(g, Ready(kBC, PlateItem(0)));
  EXPECT_EQ(CalloutsFor(g, kBC), 1);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  Serve(g, Ready(kBC, PlateItem(1)));
  EXPECT_EQ(CalloutsFor(g, kBC), 0);
  EXPECT_TRUE(g.live->isServed);
}

// The sides of the one item, one callout rule. Sandwiches are covered by the test above.
struct OneServeCase {
  const char* what;
  int product;
};

class OneItemOneCalloutTest : public SandwichServeTest, public kitchenkit::WithCase<OneServeCase> {};

KITCHEN_TEST_P(OneItemOneCalloutTest, OneCarriedItemServesOneOfTwoMatchingCallouts) {
  const int id = GetParam().product;
  // Both callouts match the held item, so a loop over them that didn't stop at the first match
  // would serve twice and bill a cola at 14 instead of 7.
  Guest g = Order(0, {id, id});
  Serve(g, Ready(id));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(CalloutsFor(g, id), 1);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(g.live->billAmount, id == K::kColaId ? 7 : 6) << "billed once";
  EXPECT_FALSE(g.live->isServed);
}

KITCHEN_CASES(Item, OneItemOneCalloutTest,
              kitchenkit::Cases(OneServeCase{"Cola", K::kColaId}, OneServeCase{"Soup", K::kSoupId}),
              [](const testing::TestParamInfo<OneServeCase>& p) { return std::string(p.param.what); });

TEST_F(SandwichServeTest, ACalloutTheOrderNoLongerListsIsNoServe) {
  Guest g = Order(0, {kBC});
  // Puts the callout and the order at odds: the callout still shows 133 while the live record now
  // lists only 134. A serve needs both to agree, and a refusal must leave the sandwich on its
  // plate.
  g.live->itemID = std::vector<int>{kBT};
  Serve(g, Ready(kBC));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0);
  EXPECT_EQ(PlateSandwich(0)->productID, kBC) << "the sandwich stays for another customer";
}

TEST_F(SandwichServeTest, AColaGivesItsCupBackToItsDispenser) {
  auto* machine = cola->transform()->parent()->gameObject();
  // Gives the cup a dispenser and its grandparent the drinks' manager. The plain cup from SetUp
  // has neither, and this test is about the cup returning to its machine.
  cola->AddComponent<BeverageDispenser>()->ID = 0;
  auto* drinks = machine->transform()->parent()->gameObject()->AddComponent<BeverageManager>();
  (void)drinks;
  Guest g = Order(0, {K::kColaId});
  // Hidden before the serve, so the enabled picture checked below must have been switched on by
  // it.
  cola->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  Serve(g, Ready(K::kColaId));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(cola));
  EXPECT_TRUE(cola->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

TEST_F(SandwichServeTest, ASoupHidesItsBowlsPortionAndSwitchesTheBowlOn) {
  Guest g = Order(0, {K::kSoupId});
  Serve(g, Ready(K::kSoupId));
  ASSERT_TRUE(kitchen->matched);
  // Portion and bowl change in opposite ways: the portion just served disappears, and the bowl's
  // picture, off since SetUp, comes on.
  EXPECT_FALSE(Shown(soup));
  EXPECT_TRUE(soup->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(Global::itemServed, "soup");
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER), 1);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

// --- Cookies ----------------------------------------------------------------------------------

TEST_F(SandwichServeTest, AnOpenCookieOrderIsPaidCountedAndTakesACookieOffTheTray) {
  Guest g = Order(0, {kBC});
  // Sets the main order to finished by hand, which leaves the customer waiting for nothing but the
  // cookie.
  g.live->numberOfItemOrdered = 0;
  CookieOrder(g, /*isOrdered=*/true);
  Serve(g, Ready(K::kCookiesId));
  ASSERT_TRUE(kitchen->matched);
  // The serve is marked on the cookie order itself and on both customer records. If one were
  // missed, the places that read it would still take the cookie as owed.
  EXPECT_TRUE(g.move->customerOrderedSpecialItem->front().isServed);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(g.total->isServedSpecialItem);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(Global::noOfCookiesServed(), 1);
  EXPECT_EQ(Global::CookiesCount(), 2);
  EXPECT_EQ(Global::itemServed, "cookies");
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0"));
  EXPECT_EQ(g.live->numberOfItemOrdered, 0) << "the cookie never changes the order";
  // A cookie doesn't count as completing a customer, so this stays 0 here, where no main dish was
  // served.
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0);
}

// The two ways a cookie order is closed: it was never opened, or it was opened and its time ran
// out.
struct ClosedCookieCase {
  const char* what;
  bool isOrdered;
  bool isTimeOver;
};

class ClosedCookieTest : public SandwichServeTest, public kitchenkit::WithCase<ClosedCookieCase> {};

KITCHEN_TEST_P(ClosedCookieTest, ACookieOnAClosedOrderIsNoServeAndStaysOnTheTray) {
  Guest g = Order(0, {kBC});
  CookieOrder(g, GetParam().isOrdered, GetParam().isTimeOver);
  Serve(g, Ready(K::kCookiesId));
  EXPECT_FALSE(kitchen->matched) << "the touch handling sends the cookie back";
  EXPECT_EQ(Global::CookiesCount(), 3);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::noOfCookiesServed(), 0);
  // The cookie must stay in the hand after a refusal, because a cleared itemSelected would leave
  // nothing to send back to the tray.
  EXPECT_NE(kitchen->itemSelected.get(), nullptr);
}

KITCHEN_CASES(Order, ClosedCookieTest,
              kitchenkit::Cases(ClosedCookieCase{"NotOrdered", false, false}, ClosedCookieCase{"TimedOut", true, true}),
              [](const testing::TestParamInfo<ClosedCookieCase>& p) { return std::string(p.param.what); });

// State of the cookie order when the main order is finished, with the expected reaction. When
// hasList is false the customer has no cookie order and the three flags after it aren't used. No
// row has both asks and leaves true.
struct StayCase {
  const char* what;
  bool hasList;
  bool isOrdered;
  bool isTimeOver;
  bool isServed;
  bool asks;  // the cookie callout is asked for
  bool leaves;
};

class StayForCookieTest : public SandwichServeTest, public kitchenkit::WithCase<StayCase> {};

KITCHEN_TEST_P(StayForCookieTest, AFinishedCustomerAsksForItsCookieWaitsOnAnOpenOneOrSetsOff) {
  const StayCase& c = GetParam();
  Guest g = Order(0, {kBC});
  // The cookie order is added without a callout, so a request for one can be seen in the recorded
  // calls.
  if (c.hasList) CookieOrder(g, c.isOrdered, c.isTimeOver, c.isServed, /*callout=*/false);
  Serve(g, Ready(kBC));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(calls.Has("Customer.InstantiateSpecialItem:0"), c.asks);
  EXPECT_EQ(g.move->isGoing, c.leaves);
  // The client window counts customers who set off, so one who stays for a cookie isn't counted
  // yet.
  EXPECT_EQ(Global::totalNoOfClientsServedIn3SecondsInSandwich, c.leaves ? 1 : 0);
}

// A cookie not yet asked for is asked for even when its time is over, since isTimeOver alone
// doesn't decide. With an open order the customer neither asks again nor leaves. Once the cookie
// is served the customer sets off, whatever the other two flags say.
KITCHEN_CASES(List, StayForCookieTest,
              kitchenkit::Cases(StayCase{"NoList", false, false, false, false, false, true},
                                StayCase{"NotYetAsked", true, false, false, false, true, false},
                                StayCase{"NotYetAskedTimedOut", true, false, true, false, true, false},
                                StayCase{"OpenOrder", true, true, false, false, false, false},
                                // Nothing else would send these away.
                                StayCase{"AlreadyServed", true, true, false, true, false, true},
                                StayCase{"TimedOutAndServed", true, false, true, true, false, true}),
              [](const testing::TestParamInfo<StayCase>& p) { return std::string(p.param.what); });

// --- Callout sizes ----------------------------------------------------------------------------

TEST_F(SandwichServeTest, AGrilledSandwichOverItsCustomerGrowsEveryMatchingCalloutAndNamesTheLowest) {
  Guest g = Order(0, {kBC, K::kColaId, kBC});
  engine::GameObject* copy = Copy("Item(Clone)");
  // The kitchen judges the dragged copy, so the copy needs its own record with the id and the
  // grilled flag.
  auto* record = copy->AddComponent<ProductManager>();
  record->productID = kBC;
  record->isItemPrepared = true;
  const ScaledDeliveryItems r = kitchen->CheckProductDelivery(g.figure, copy);
  // Callouts follow the figure's fixed children in the order of the items, so the two sandwiches
  // are at first and first + 2, with the cola between them.
  const int first = CustomerHandler::customerDefaultChildCount;
  engine::Transform* lower = g.figure->transform()->GetChild(first);
  engine::Transform* upper = g.figure->transform()->GetChild(first + 2);
  EXPECT_NEAR(lower->localScale().x, 0.5f * 1.15f, 1e-5f);
  EXPECT_NEAR(upper->localScale().y, 0.5f * 1.15f, 1e-5f);
  EXPECT_NEAR(g.figure->transform()->GetChild(first + 1)->localScale().x, 0.6f, 1e-5f) << "the cola stays";
  EXPECT_EQ(r.objTransform.get(), lower);
  EXPECT_TRUE(r.isScaleCustomer);
  EXPECT_FLOAT_EQ(r.originalScale, 0.5f);
  // The check runs repeatedly during a drag. A second call must leave the callout at 0.5 times
  // 1.15, which is 0.575, and not multiply it again to about 0.66.
  kitchen->CheckProductDelivery(g.figure, copy);
  EXPECT_NEAR(lower->localScale().x, 0.5f * 1.15f, 1e-5f) << "never above the rest scale times the growth";

  record->isItemPrepared = false;
  // Puts the callouts back to rest first, so that a scale of 0.5 at the end shows that the raw
  // sandwich enlarged nothing.
  kitchen->ResetCustomerOrderScale();
  const ScaledDeliveryItems raw = kitchen->CheckProductDelivery(g.figure, copy);
  EXPECT_EQ(raw.objTransform.get(), nullptr) << "a sandwich not grilled enlarges nothing";
  EXPECT_NEAR(lower->localScale().x, 0.5f, 1e-5f);
}

// rest is the size that growth is measured from. For the cola it depends on the upgrade: 0.6 as a
// cup and 0.8 as a bottle.
struct SideGrowCase {
  const char* what;
  int product;
  bool bottle;
  float rest;
};

class SideGrowTest : public SandwichServeTest, public kitchenkit::WithCase<SideGrowCase> {};

KITCHEN_TEST_P(SideGrowTest, ASideOverItsCalloutGrowsAtMostTheLimitAboveItsRestAndRestsByName) {
  const SideGrowCase& c = GetParam();
  // The bottle needs the level to equal the maximum. The other rows raise only the maximum, and
  // the cola there is expected at the size of the cup.
  if (c.bottle) {
    ProductRow(K::kColaEntry).upgradeLevel = 3;
    ProductRow(K::kColaEntry).maxUpgradeLevel = 3;
  } else {
    ProductRow(K::kColaEntry).maxUpgradeLevel = 3;
  }
  Guest g = Order(0, {c.product});
  engine::Transform* callout = g.figure->transform()->GetChild(CustomerHandler::customerDefaultChildCount);
  // Starts just below the limit, so one step would overshoot without a cap. A cola cup at rest 0.6
  // starts at 0.7 and must stop at 0.75.
  callout->set_localScale({c.rest + 0.1f, c.rest + 0.1f, 1});
  auto* copy = Copy("Copy");
  // A side is recognised by the ID in ProductDetails, where a sandwich is recognised by its
  // ProductManager.
  copy->AddComponent<ProductDetails>()->ID = c.product;
  const ScaledDeliveryItems r = kitchen->CheckProductDelivery(g.figure, copy);
  EXPECT_NEAR(callout->localScale().x, c.rest + 0.15f, 1e-5f);
  EXPECT_FLOAT_EQ(r.originalScale, c.rest);

  kitchen->ResetCustomerOrderScale(0);
  // The cookie is the exception: its growth is measured from 0.7, but a reset puts it at 0.9. The
  // other sides return to the same size their growth started from.
  EXPECT_NEAR(callout->localScale().x, c.product == K::kCookiesId ? 0.9f : c.rest, 1e-5f);
}

KITCHEN_CASES(Item, SideGrowTest,
              kitchenkit::Cases(SideGrowCase{"Cola", K::kColaId, false, 0.6f},
                                SideGrowCase{"ColaBottle", K::kColaId, true, 0.8f},
                                SideGrowCase{"Soup", K::kSoupId, false, 0.45f},
                                SideGrowCase{"Cookie", K::kCookiesId, false, 0.7f}),
              [](const testing::TestParamInfo<SideGrowCase>& p) { return std::string(p.param.what); });

TEST_F(SandwichServeTest, TheColaBottleScaleFollowsTheCataloguesLevelAlsoInSuperChefMode) {
  // The cola is at level 1 of 3 before super-chef mode begins. The mode must not make it count as
  // fully upgraded, which would give 0.8 instead of 0.6.
  ProductRow(K::kColaEntry).upgradeLevel = 1;
  ProductRow(K::kColaEntry).maxUpgradeLevel = 3;
  kitchenkit::SuperChefLevel superChef;
  Guest g = Order(0, {K::kColaId});
  engine::Transform* callout = g.figure->transform()->GetChild(CustomerHandler::customerDefaultChildCount);
  callout->set_localScale({2, 2, 2});
  kitchen->ResetCustomerOrderScale();
  EXPECT_NEAR(callout->localScale().x, 0.6f, 1e-5f) << "the cup, not the bottle";
}

TEST_F(SandwichServeTest, ACustomerWithoutAnOrderKeepsItsCalloutsAndPlatesRestByPosition) {
  Guest g = Order(0, {kBC});
  // With no order record there is nothing to derive a rest size from, so the reset has to skip
  // this customer without failing and leave the callout at 2.
  g.move->customerDetail.clear();
  engine::Transform* callout = g.figure->transform()->GetChild(CustomerHandler::customerDefaultChildCount);
  callout->set_localScale({2, 2, 2});
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(callout->localScale().x, 2.0f);

  // Two rest sizes for the plates: the first three use 1.0 and the rest 0.9. The z of 3 must
  // survive, since a reset changes the plate's size in the plane only.
  kitchen->platesOrignalScale = 1.0f;
  kitchen->platesOrignalScale1 = 0.9f;
  for (int i = 0; i < kPlates; ++i) kitchen->slab[static_cast<size_t>(i)]->set_localScale({2, 2, 3});
  kitchen->ResetPlateScale();
  for (int i = 0; i < kPlates; ++i) {
    const engine::Vector3 s = kitchen->slab[static_cast<size_t>(i)]->localScale();
    EXPECT_FLOAT_EQ(s.x, i < 3 ? 1.0f : 0.9f);
    EXPECT_FLOAT_EQ(s.z, 3.0f);
  }
}

TEST_F(SandwichServeTest, AServeRestoresTheCustomerFiguresAndTheirCallouts) {
  Guest g = Order(0, {kBC, K::kColaId});
  // Enlarges the customer as a drag over them would, and blows up the cola's callout too. The
  // sandwich is then served, and both the figure and the callout that remains must return to rest.
  g.figure->transform()->set_localScale({1.3f, 1.3f, 1});
  kitchen->customerScaledObj = g.figure->transform();
  g.figure->transform()->GetChild(CustomerHandler::customerDefaultChildCount + 1)->set_localScale({3, 3, 3});
  Serve(g, Ready(kBC));
  EXPECT_FLOAT_EQ(g.figure->transform()->localScale().x, 1.0f);
  EXPECT_EQ(kitchen->customerScaledObj.get(), nullptr);
  // Looked up by product and not by child index, because the served sandwich's callout stood
  // before it.
  EXPECT_NEAR(CalloutFor(g, K::kColaId)->transform()->localScale().x, 0.6f, 1e-5f);
}

// --- The coin lesson --------------------------------------------------------------------------

struct CoinLessonCase {
  int coins;
  bool starts;
};

class CoinLessonTest : public SandwichServeTest, public kitchenkit::WithCase<CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, ExactlyThreeCoinsOnTheCounterStopThePlayForTheLesson) {
  auto* spawner = scene.Object("Spawner")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 4; ++i) {
    auto* coin = scene.Object("Coin_Gold");
    // A placeID of -1 means the coin isn't on the counter. With coins at 2 the places are 0, 1, -1
    // and -1, so the list always holds four objects and a check of its length would give the wrong
    // answer.
    coin->AddComponent<CoinValue>()->placeID = i < GetParam().coins ? i : -1;
    spawner->coinObj.push_back(coin);
  }
  Guest g = Order(0, {kBC});
  Serve(g, Ready(kBC));
  EXPECT_EQ(onBoarding->playing, GetParam().starts);
  EXPECT_EQ(onBoarding->timerDisabled, GetParam().starts);
  if (GetParam().starts) {
    // The lesson is flagged during the serve, but time stops later, so the test waits for it. In
    // the other rows half a second of play must pass with time still running at normal speed.
    EXPECT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0.0f; }, 60)) << "play stops a moment later";
  } else {
    RunGameSeconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

// Two and four surround the one number that starts the lesson, so a test for at least three would
// fail on the last row.
KITCHEN_CASES(Coins, CoinLessonTest,
              kitchenkit::Cases(CoinLessonCase{2, false}, CoinLessonCase{3, true}, CoinLessonCase{4, false}));

TEST_F(SandwichServeTest, TheCoinLessonOnceDoneNeverStartsAgain) {
  // The three coins below are the very setup that starts the lesson in the previous test, so the
  // flag alone must hold it back.
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  auto* spawner = scene.Object("Spawner")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 3; ++i) {
    auto* coin = scene.Object("Coin_Gold");
    coin->AddComponent<CoinValue>()->placeID = i;
    spawner->coinObj.push_back(coin);
  }
  Guest g = Order(0, {kBC});
  Serve(g, Ready(kBC));
  EXPECT_FALSE(onBoarding->playing);
}

}  // namespace
}  // namespace sandwichtest

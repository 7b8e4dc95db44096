// Serving an alpine customer: the bill, experience and tip of each kind of
// item (nothing billed in super-chef levels), patience won back on longer
// orders (the last entry of the table for orders longer than it), the
// street's counters, the potato and seven-second mission windows, the cake
// asked for after the order and its payment, the collect-all-coins lesson,
// and our guard: a cake whose order is not open stays the player's.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlpineKitchenFixture.h"
#include "contracts/Quests.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace alpinetest {
namespace {

// Plate dishes, though rosti and potato part in the counters: serving kPotato raises the potato
// count to 1, while kRosti leaves it at 0. That is why the window tests further down serve kPotato
// to drive the potato mission.
constexpr int kRosti = 550;
constexpr int kPretzelKetchup = 567;
constexpr int kPotato = 582;
using K = AlpineKitchenManager;

// Brings every test to a started kitchen with all items unlocked. A test opens an order, gets a
// carried transform from Dish, Product or Ready, and passes it to Serve. The expected prices are
// those of level 0, so a test that raises an upgrade level needs its own numbers.
class AlpineServeTest : public AlpineKitchenTest {
 protected:
  // Unlocking has to come before Start, because the kitchen lays out its stations from the unlocks
  // it finds then; a Schorle or fondue still locked at that point stays hidden. The fixed seed
  // keeps the level's random draws the same from run to run.
  void SetUp() override {
    AlpineKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    UnlockEverything();
    Start();
  }
  // The dish `id` on counter place `place`, handed over.
  engine::Transform* Dish(int id, int place = 0) {
    // The dish must lie on the plate before the plate's item is handed over. Tests that serve
    // several dishes pass a different place each time, so one serve does not depend on how the
    // last one left its plate.
    DishOnPlate(place, id);
    return HandOver(PlateItem(place));
  }
  // Schorle and fondue come from the first entry of their chunks, the one for level 0. Any other
  // id falls through to the first cake piece, so a mistyped id still yields an object and shows up
  // later as a failed match.
  engine::Transform* Product(int id) {
    engine::GameObject* item = id == K::kSchorleId  ? kitchen->schorleChunk[0].get()
                               : id == K::kFondueId ? kitchen->chocolateFondueChunk[0].get()
                                                    : CakePiece(0);
    return HandOver(item);
  }
  // Asks the kitchen's own predicates which route an id takes, so the case tables can mix dishes
  // and products freely. `place` matters for dishes; a product ignores it.
  engine::Transform* Ready(int id, int place = 0) {
    return K::IsPlateDish(id) || K::IsPotatoDish(id) ? Dish(id, place) : Product(id);
  }
};

// --- Each kind of item ------------------------------------------------------------------------

// The set-up prices Schorle and fondue by the catalogue (5 and 6 at level 0)
// and gives them their experience (20 each).
struct KindCase {
  const char* name;
  int product;
  // Expected with more than half the patience left, as the test arranges; at half or less the tip
  // would be 0.
  int price, xp, tip;
  // Moves by the price for dishes (12) and stays 0 for Schorle and fondue, although those are
  // billed 5 and 6.
  int coinsFromServing;
  int potatoes;
  // Written for Schorle and fondue; a dish leaves it as the test set it.
  const char* servedName;
  contracts::e_QUEST_TYPE quest;
};

class KindTest : public AlpineServeTest, public kitchenkit::WithCase<KindCase> {};

// An order of one item is completed by its first serve, so billing, tip, counters and the
// customer's leaving can all be checked after a single call. The 30 of 40 seconds left are above
// half, so the tip is due in each case.
KITCHEN_TEST_P(KindTest, EachKindIsBilledTippedAndCounted) {
  const KindCase& c = GetParam();
  auto g = Order(0, {c.product}, 30, 40);
  // Reset before the serve, so the check below sees what this serve wrote and not a name from
  // before.
  Global::itemServed = "";
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The bill is kept in two records, the live one and the total one; a serve that updated just one
  // of them fails here.
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, c.tip);
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.coinsFromServing);
  EXPECT_EQ(Global::NoOfPotSServed(), c.potatoes);
  EXPECT_EQ(Global::itemServed, c.servedName);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsAlpine(), 1) << "the customer left";
  EXPECT_TRUE(calls.Has(kitchenkit::QuestEvent(c.quest)));
  // The served item's callout is gone from the customer, so looking it up by product id gives
  // null.
  EXPECT_EQ(CalloutFor(g, c.product), nullptr);
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Kinds, KindTest,
              kitchenkit::Cases(KindCase{"Rosti", kRosti, 12, 3, 4, 12, 0, "", contracts::e_QUEST_TYPE::Dishes},
                                KindCase{"Potato", kPotato, 12, 3, 4, 12, 1, "", contracts::e_QUEST_TYPE::Dishes},
                                KindCase{"Schorle", K::kSchorleId, 5, 20, 10, 0, 0, "Schorle",
                                         contracts::e_QUEST_TYPE::Beverages},
                                KindCase{"Fondue", K::kFondueId, 6, 20, 10, 0, 0, "ChocolateFondue",
                                         contracts::e_QUEST_TYPE::Dishes}),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST_F(AlpineServeTest, ADishEmptiesItsPlate) {
  auto g = Order(0, {kPretzelKetchup});
  // Place 1 rather than the default 0, so clearing the wrong plate would be noticed.
  Serve(g, Dish(kPretzelKetchup, 1));
  ASSERT_TRUE(kitchen->matched);
  // A productID of -1 with no ingredient ids is how a plate record says that it holds no dish;
  // isEmpty on the place has to agree with it.
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Shown(PlateItem(1)));
}

TEST_F(AlpineServeTest, TheFondueStationKeepsItsPictureAndASchorleIsSpent) {
  // Two items are ordered so that one is left after the fondue. That keeps the order open and
  // makes the patience gain visible: 10 + 10 = 20, well under the full 40.
  auto g = Order(0, {K::kFondueId, K::kSchorleId}, 10, 40);
  Serve(g, Product(K::kFondueId));
  ASSERT_TRUE(kitchen->matched);
  // A frame runs before the children are counted, so a picture marked for destruction during the
  // serve would be gone by then.
  Step();
  EXPECT_EQ(kitchen->chocolateFondueChunk[0]->transform()->childCount(), 1) << "its picture stays";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 20.0f) << "ten seconds back with one item left";
}

TEST_F(AlpineServeTest, SuperChefLevelsBillNothingButTipAndCount) {
  // Set after the kitchen has started, so the mode must be read at the moment of serving. The tip
  // is the same 4 as in a normal level; bill and experience drop to 0.
  Global::isSuperChefGameMode = true;
  auto g = Order(0, {kRosti});
  Serve(g, Dish(kRosti));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  EXPECT_EQ(g.live->tipAmount, 4);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
}

TEST_F(AlpineServeTest, AnItemNotOrderedIsNoServe) {
  auto g = Order(0, {kRosti});
  // A potato is a dish this kitchen serves, so the refusal comes from the order not holding it and
  // not from an unknown id.
  Serve(g, Dish(kPotato));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the copy stays in the hand to fly back";
}

// --- Patience and tips ------------------------------------------------------------------------

struct PatienceCase {
  const char* name;
  int items;
  // Patience just before the serve, out of a full 40.
  float left;
  float after;  // patience after the first serve
};
class PatienceTest : public AlpineServeTest, public kitchenkit::WithCase<PatienceCase> {};

// The gain depends on the size of the order: 10 seconds for two items, 15 for three or more, never
// past the full patience. So 12 + 10 = 22, 35 + 10 = 45 is cut to 40, and both the three-item and
// the five-item order go from 5 to 20.
KITCHEN_TEST_P(PatienceTest, AnItemOfALongerOrderWinsPatienceBack) {
  const PatienceCase& c = GetParam();
  // The order repeats the same dish, which also shows that one serve takes off a single copy and
  // not every matching one.
  auto g = Order(0, std::vector<int>(static_cast<size_t>(c.items), kRosti), c.left, 40);
  Serve(g, Dish(kRosti));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, c.after);
  // Counts down the items still owed. With at least one left the customer must not start to leave,
  // and the bill holds the one dish served so far.
  EXPECT_EQ(g.live->numberOfItemOrdered, c.items - 1);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(g.live->billAmount, 12);
}

KITCHEN_CASES(Orders, PatienceTest,
              kitchenkit::Cases(PatienceCase{"TwoItems", 2, 12, 22}, PatienceCase{"Capped", 2, 35, 40},
                                PatienceCase{"ThreeItems", 3, 5, 20},
                                // Longer than the table: its last entry.
                                PatienceCase{"FiveItems", 5, 5, 20}),
              [](const testing::TestParamInfo<PatienceCase>& p) { return std::string(p.param.name); });

struct TipCase {
  const char* name;
  int product;
  float left;
  int tip;
};
class TipTest : public AlpineServeTest, public kitchenkit::WithCase<TipCase> {};

// The limit is strict: with 40 as full patience, 21 left pays the tip and exactly 20 pays nothing.
// The order is completed in both cases; a missing tip does not hold it open.
KITCHEN_TEST_P(TipTest, TheTipIsPaidForMoreThanHalfThePatienceLeft) {
  const TipCase& c = GetParam();
  auto g = Order(0, {c.product}, c.left, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->tipAmount, c.tip);
  EXPECT_TRUE(g.live->isServed) << "the order is complete either way";
  // The two level counters rise together with a tip and stay at 0 without one. The flag for a tip
  // from every customer can follow from this single serve because the level has had just this
  // customer.
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, c.tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::isCollectTipFromEveryCustomerInAlpine, c.tip > 0) << "the only customer of the level tipped";
}

KITCHEN_CASES(Patience, TipTest,
              kitchenkit::Cases(TipCase{"DishMoreThanHalf", kRosti, 21, 4}, TipCase{"DishHalf", kRosti, 20, 0},
                                TipCase{"SchorleMoreThanHalf", K::kSchorleId, 21, 10},
                                TipCase{"FondueHalf", K::kFondueId, 20, 0}),
              [](const testing::TestParamInfo<TipCase>& p) { return std::string(p.param.name); });

// --- Quest counters of a completed order ----------------------------------------------------

std::string Increment(contracts::KitchenQuestCounter counter) {
  // Builds the text under which the quests sink records an increment; the counter appears as its
  // enum number, so a failing check prints a number rather than a name.
  return "Quests.Increment:" + kitchenkit::Args(static_cast<int>(counter));
}

struct QuestCase {
  const char* name;
  int last;  // the item that completes a two-item order
  // True for potatoes as well: they count as a dish here, unlike Schorle and fondue.
  bool plateDish;
};
class QuestCountersTest : public AlpineServeTest, public kitchenkit::WithCase<QuestCase> {};

// What completes the order decides. The first item is a rosti in every case, yet the quick-serve
// and angry-customer counters move just when the second item is a dish too; the four counters of
// customers served and of larger orders move whatever comes last.
KITCHEN_TEST_P(QuestCountersTest, AQuickServeAndAnAngryCustomerCountOnlyWhenAPlateDishCompletesTheOrder) {
  using contracts::KitchenQuestCounter;
  const QuestCase& c = GetParam();
  // The quest set-up must stand before the serves. Index 0 points at the sole entry of
  // questStreets, this kitchen's street, so the counters bound to a location apply as well.
  Global::set_levelCompletedForQuest(6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  sinks.quests->eligible = true;
  sinks.quests->questStreets = {kStreet};
  Global::specificQuestLocationIndex = 0;
  // 39.5 of 40 seconds left means half a second waited, inside the three-second limit and far
  // above the half needed for a tip.
  kitchenkit::Guest g = Order(0, {kRosti, c.last}, 39.5f, 40);
  // The customer is angry.
  kitchenkit::MakeAngry(scene, g);
  Step();
  Serve(g, Ready(kRosti, 1));
  g.live->waitingTime = 39.5f;  // no patience given back: served within three seconds
  // Forgets the calls of the first serve, so the checks below see what the completing serve sent.
  calls.Clear();
  Serve(g, Ready(c.last, 2));
  ASSERT_TRUE(g.live->isServed);
  for (auto counter : {KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc,
                       KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc})
    EXPECT_TRUE(calls.Has(Increment(counter))) << static_cast<int>(counter);
  for (auto counter :
       {KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc,
        KitchenQuestCounter::totalNoOfAngryCustServed, KitchenQuestCounter::totalNoOfAngryCustServedInLoc})
    EXPECT_EQ(calls.Has(Increment(counter)), c.plateDish) << static_cast<int>(counter);
  // One tip for the whole order, not one for each of its two items.
  EXPECT_EQ(sinks.quests->tips, 1);
  EXPECT_EQ(sinks.quests->tipsInLoc, 1);
}

KITCHEN_CASES(Item, QuestCountersTest,
              kitchenkit::Cases(QuestCase{"Potato", kPotato, true}, QuestCase{"Schorle", K::kSchorleId, false},
                                QuestCase{"Fondue", K::kFondueId, false}),
              [](const testing::TestParamInfo<QuestCase>& p) { return std::string(p.param.name); });

// --- The cake ---------------------------------------------------------------------------------

TEST_F(AlpineServeTest, ACustomerWithACakeToAskForStaysAfterTheLastDish) {
  auto g = Order(0, {kRosti});
  // The cake belongs to the order but has not been asked for yet. Completing the dishes is what
  // makes the customer ask, exactly once, and keeps it at the counter although isServed is already
  // true.
  SpecialOrder(g, K::kBlackForestId, /*isOrdered=*/false);
  Serve(g, Dish(kRosti));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing) << "it waits for its cake";
  EXPECT_EQ(calls.WithPrefix("Customer.InstantiateSpecialItem:").size(), 1u);
}

struct CakeServeCase {
  const char* name;
  bool booster;
};
class CakeTest : public AlpineServeTest, public kitchenkit::WithCase<CakeServeCase> {};

// The two cases differ in what becomes of the tray: without the booster the piece is hidden once
// paid for, with it the piece stays shown. Bill, counters and the emptied hand are the same.
KITCHEN_TEST_P(CakeTest, ACakeAskedForIsPaidAndLeavesTheTrayUnlessTheBoosterRuns) {
  // Assigned in both cases, so the plain one does not lean on whatever value the flag had before.
  Global::isUnlimitedSpecialItemPowerUpActivated = GetParam().booster;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = -1;
  // No ordinary items are ordered, so the bill of 9 can come from the cake alone.
  auto g = Order(0, {});
  SpecialOrder(g, K::kBlackForestId, /*isOrdered=*/true);
  // Looked up before the serve, so the same object can be checked afterwards whether it was hidden
  // or not.
  engine::GameObject* piece = CakePiece(0);
  Serve(g, Product(K::kBlackForestId));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_EQ(Global::NoOfBlackForestCakeServed(), 1);
  EXPECT_EQ(Global::itemServed, "Blackforest");
  EXPECT_FALSE(g.move->isGoing) << "the cake does not send the customer away";
  EXPECT_EQ(Shown(piece), GetParam().booster);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->selectedObject);
}

KITCHEN_CASES(Booster, CakeTest, kitchenkit::Cases(CakeServeCase{"Plain", false}, CakeServeCase{"Booster", true}),
              [](const testing::TestParamInfo<CakeServeCase>& p) { return std::string(p.param.name); });

// A cake order is open while it has been asked for and its time is not over; each case breaks one
// of these two conditions.
struct ClosedCase {
  const char* name;
  bool isOrdered;
  bool isTimeOver;
};
class ClosedCakeOrderTest : public AlpineServeTest, public kitchenkit::WithCase<ClosedCase> {};

// The counterpart of the paid cake: nothing is billed or counted, and both itemSelected and
// selectedObject are still set after the refused serve. Clearing either would leave the release
// with no piece to hand back.
KITCHEN_TEST_P(ClosedCakeOrderTest, ACakeForAnOrderNotOpenStaysThePlayers) {
  auto g = Order(0, {});
  SpecialOrder(g, K::kBlackForestId, GetParam().isOrdered, GetParam().isTimeOver);
  engine::GameObject* piece = CakePiece(0);
  Serve(g, Product(K::kBlackForestId));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::NoOfBlackForestCakeServed(), 0);
  EXPECT_TRUE(Shown(piece)) << "the piece stays on the tray";
  EXPECT_EQ(kitchen->itemSelected.get(), piece) << "and is handed back by the release";
  EXPECT_TRUE(kitchen->selectedObject);
}

KITCHEN_CASES(Orders, ClosedCakeOrderTest,
              kitchenkit::Cases(ClosedCase{"NotAskedFor", false, false}, ClosedCase{"TimedOut", true, true}),
              [](const testing::TestParamInfo<ClosedCase>& p) { return std::string(p.param.name); });

// --- Mission windows --------------------------------------------------------------------------

TEST_F(AlpineServeTest, ThreePotatoesWithinFiveSecondsRunTheMissionAtOnce) {
  // Three customers, each with an own plate and order. The first potato schedules the check that
  // ends the window; the third does not wait for it but runs the mission, sets the count to 0 and
  // cancels the check, so the mission cannot run twice.
  for (int place = 0; place < 3; ++place) {
    auto g = Order(place, {kPotato});
    Serve(g, Dish(kPotato, place));
    ASSERT_TRUE(kitchen->matched);
    if (place == 0) {
      EXPECT_TRUE(InvokePending(kitchen, "CheckServe3PotSIn5Seconds"));
    }
  }
  EXPECT_EQ(calls.Count("Missions.Serve3PotSIn5Seconds"), 1);
  EXPECT_EQ(kitchen->currentServePotSIn5Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckServe3PotSIn5Seconds")) << "the window is closed";
}

TEST_F(AlpineServeTest, TwoPotatoesAndAPauseCloseTheWindowWithoutTheMission) {
  for (int place = 0; place < 2; ++place) {
    auto g = Order(place, {kPotato});
    Serve(g, Dish(kPotato, place));
  }
  // Lets game time pass until the scheduled check fires. With two potatoes, one short of three, it
  // sets the count back to 0 and leaves the mission alone.
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckServe3PotSIn5Seconds"));
  EXPECT_FALSE(calls.Has("Missions.Serve3PotSIn5Seconds"));
  EXPECT_EQ(kitchen->currentServePotSIn5Seconds, 0);
}

TEST_F(AlpineServeTest, CustomersSentAwayOpenTheSevenSecondWindow) {
  AlpineMissions& judge = *missions;
  // An ASSERT inside a lambda ends the lambda and not the test, so after a failed match the lines
  // following the call still run and may report further failures.
  auto serve = [this](int place) {
    auto g = Order(place, {kRosti});
    Serve(g, Dish(kRosti, place));
    ASSERT_TRUE(kitchen->matched);
  };
  serve(0);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsAlpine(), 1);
  ASSERT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn7Secs"));
  // Six seconds keep the second customer inside the window of seven. The window runs from the
  // first customer and is not extended by the second.
  RunGameSeconds(6.0f);
  serve(1);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsAlpine(), 2) << "a customer inside the window only counts";
  EXPECT_FALSE(calls.Has("Missions.Serve4ClientsIn7SecondsInAlpine")) << "not before its time";
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn7Secs"));
  // The mission is run once, by the check at the end of the window, and not at the serves.
  EXPECT_EQ(calls.Count("Missions.Serve4ClientsIn7SecondsInAlpine"), 1);

  // An unjudged window closes, so the next customer opens a new one.
  judge.judged = false;
  // Set to 0 by hand so that the third customer counts as the first of a new window, whatever the
  // judged one left behind. The last check then shows the count going back to 0 without help.
  Global::set_NoOfCustomersServedIn7SecondsAlpine(0);
  serve(2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn7Secs"));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsAlpine(), 0);
}

// --- Callout sizes under a dragged item ------------------------------------------------------

struct GrowCase {
  const char* name;
  int carried;
  int callout;  // the callout that grows
  // Upper bound of the callout's x scale. A dish is held to 0.5 * 1.07 = 0.535, while Schorle goes
  // to 0.7 + 0.15 = 0.85, fondue to 0.8 + 0.15 = 0.95 and the cake to 0.9 + 0.05 = 0.95.
  float largest;
};
class CalloutGrowTest : public AlpineServeTest, public kitchenkit::WithCase<GrowCase> {};

// The customer orders one of each kind plus the cake, so the carried item has to pick its own
// callout out of five. The others must stay at rest.
KITCHEN_TEST_P(CalloutGrowTest, TheCalloutTheCarriedItemWouldServeGrowsWithinItsBoundsAndGoesBack) {
  const GrowCase& c = GetParam();
  auto g = Order(0, {kRosti, kPotato, K::kSchorleId, K::kFondueId});
  SpecialOrder(g, K::kBlackForestId, /*isOrdered=*/true);
  // Gives the cake's callout a rest size of its own, distinct from the other kinds, before any
  // scaling starts.
  CalloutFor(g, K::kBlackForestId)->transform()->set_localScale({0.9f, 0.9f, 1});
  engine::Transform* carried = Ready(c.carried, 1);
  ScaledDeliveryItems grown;
  // Repeats the check as a drag over the customer would, frame after frame. Ten rounds are enough
  // to reach the bound, and the rounds after that must not push past it.
  for (int step = 0; step < 10; ++step) grown = kitchen->CheckProductDelivery(g.figure->transform(), carried);
  engine::GameObject* target = CalloutFor(g, c.callout);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(grown.objTransform.get(), target->transform());
  EXPECT_TRUE(grown.isScaleCustomer);
  EXPECT_FLOAT_EQ(target->transform()->localScale().x, c.largest);
  for (int other : {kRosti, kPotato, K::kSchorleId, K::kFondueId, K::kBlackForestId}) {
    if (other == c.callout) continue;
    EXPECT_FLOAT_EQ(CalloutFor(g, other)->transform()->localScale().x, RestOf(other)) << other;
  }

  // Takes the customer's index, 0 here as in the order, and brings the grown callout back to its
  // rest size.
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(target->transform()->localScale().x, RestOf(c.callout)) << "back at rest";
}

// Rest sizes 0.5 dishes, 0.6 potatoes, 0.7 Schorle, 0.8 fondue, 0.9 the cake.
KITCHEN_CASES(Items, CalloutGrowTest,
              kitchenkit::Cases(GrowCase{"Dish", kRosti, kRosti, 0.5f * 1.07f},
                                GrowCase{"Potato", kPotato, kPotato, 0.5f * 1.07f},
                                GrowCase{"Schorle", K::kSchorleId, K::kSchorleId, 0.7f + 0.15f},
                                GrowCase{"Fondue", K::kFondueId, K::kFondueId, 0.8f + 0.15f},
                                GrowCase{"Cake", K::kBlackForestId, K::kBlackForestId, 0.9f + 0.05f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.name); });

// --- The collect-all-coins lesson -------------------------------------------------------------

class CoinLessonTest : public AlpineServeTest, public kitchenkit::WithCase<int> {};

// The number has to be exactly three: two coins are too few and four no longer count, so a
// comparison with "at least three" would fail the last case. The coins lie on the counter before
// the serve, since it is the serve that sets off the check.
KITCHEN_TEST_P(CoinLessonTest, ExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  const int coins = GetParam();
  kitchenkit::LayCoinsOnCounter(scene, coins);
  auto g = Order(0, {kRosti});
  Serve(g, Dish(kRosti));
  ASSERT_TRUE(kitchen->matched);
  // Gives the kitchen thirty frames to start the lesson, and the cases without one as much time to
  // go wrong.
  Step(30);
  const bool starts = coins == 3;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // The lesson stops game time while it plays; without it time keeps running at normal speed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(2, 3, 4));

}  // namespace
}  // namespace alpinetest

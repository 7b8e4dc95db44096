// Serving a waffle customer: the bill and experience (nothing in super-chef
// levels), patience won back, the tip (the milkshakes' own), the street's
// counters by the item that completed the order, the quest counters, the
// timed windows, the serving lessons, the customer leaving or staying for a
// cupcake, the cupcake's payment, the callout sizes and the coin lesson, and
// our guards: one item serves one callout, a cupcake whose order is not open
// stays the player's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace waffletest {
namespace {

using K = WaffleKitchenManager;
using Counter = contracts::KitchenQuestCounter;
using Step = InGameBoardingIDs;

// The dish ids are written out here because the manager offers no names for them in these tests.
// The drinks and the cupcake below take theirs from the manager, so they follow a change made
// there.
constexpr int kWaffleChocolate = 272;      // WChs
constexpr int kWaffleMapleBanana = 289;    // WMsB
constexpr int kIceCreamBlueberry = 312;    // IBs
constexpr int kWaffleIceCreamStraw = 360;  // WISs
constexpr int kWaffleAllFruit = 279;       // WChsBStrBb
constexpr int kHotChocolate = K::kRedVelvetHotChocolateId;
constexpr int kVanilla = K::kVanillaShakeId;
constexpr int kChocolateShake = K::kChocolateShakeId;
constexpr int kCupCake = K::kCupCakeId;

// Gives the text the call log is searched for. The counter goes in as its number, through the same
// Args helper as other logged calls, so a test can count one counter without knowing its value.
std::string Increment(Counter counter) { return "Quests.Increment:" + kitchenkit::Args(static_cast<int>(counter)); }

// The tests share one sequence: Order puts a guest with callouts in front of the kitchen, Ready
// puts an item in the player's hand, and Serve drops it on the guest. The results are then read
// from the guest's records, the manager's fields, the Global counters and the call log.
class WaffleServeTest : public WaffleKitchenTest {
 protected:
  // The base set-up runs first because the rest works on what it builds. The level's random source
  // gets a fixed seed before Start, so anything drawn from it during the start repeats from run to
  // run.
  void SetUp() override {
    WaffleKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plated dish on
  // place `place` (price 12, xp 3), the cup of dispenser `place`, the shake
  // glass of the level bought or a cupcake of the tray.
  engine::Transform* Ready(int product, int place = 0) {
    // The place wraps round to fit the kind of item: Ready(kHotChocolate, 3) takes dispenser 3 % 3
    // = 0. Shakes and the cupcake ignore the place and use their first object.
    engine::GameObject* item = nullptr;
    if (product == kHotChocolate) {
      Machine(place % 3)->SetActive(true);
      item = Cup(place % 3);
    } else if (product == kVanilla) {
      item = kitchen->vanilaMilkShake[0].get();
    } else if (product == kChocolateShake) {
      item = kitchen->chocolateMilkShake[0].get();
    } else if (product == kCupCake) {
      item = CupCake(0);
    } else {
      DishOnPlate(place % kPlaces, product);
      item = PlateDish(place % kPlaces);
    }
    // The manager holds two objects during a drag: itemSelected is the source on the counter and
    // selectedObject is the copy that moves. A serve has to settle both, so both are set here.
    kitchen->itemSelected = item;
    kitchen->isItemSelected = true;
    copy = scene.Object(item->name() + "(Clone)");
    copy->transform()->set_localScale({1.5f, 1.5f, 1});
    kitchen->selectedObject = copy.get();
    kitchen->scaleX = kitchen->scaleY = 1.0f;
    // Starts as false so that a true after the serve can only have been set by the serve.
    kitchen->doScale = false;
    // Returns the source's transform, not the copy's, because CheckProduct and
    // CheckProductDelivery are given the source.
    return item->transform();
  }
  // Clears matched before the call because CheckProduct leaves an old true in place when nothing
  // fits. Without this, a refused item would look served after an earlier success.
  void Serve(const kitchenkit::Guest& g, engine::Transform* item) {
    kitchen->matched = false;
    kitchen->CheckProduct(g.figure->transform(), item);
  }
  // Opens the quest with a list of one street, so index 0 picks the street passed in. A test
  // passes the kitchen's own street to see the street counters move, or another one to see them
  // stay at 0.
  void QuestsOpenAt(int street) {
    sinks.quests->eligible = true;
    sinks.quests->questStreets = {street};
    Global::specificQuestLocationIndex = 0;
    Global::set_IsQuestActivatedOnBoardingDone(true);
    Global::set_levelCompletedForQuest(6);
  }

  // Kept by the fixture so a test can still ask about the copy after the manager has let go of it.
  engine::Ref<engine::GameObject> copy;
};

// --- The bill and the street's counters -------------------------------------------------------

struct BillCase {
  // One row is a single-item order with all the figures expected after it. Comparing the rows
  // shows what depends on the item: a shake moves the asia counter and tips 10, while a dish or
  // hot chocolate moves the texMex counter and tips 4.
  const char* what;
  int product;
  bool superChef;
  int price;
  int xp;
  int tip;          // 30 of 40 seconds left
  int texMex;       // Global::NoOfCustomersServedInTexMex
  int asia;         // Global::NoOfCustomersServedInAsiaStreat
  int quickWindow;  // Global::noOfBreakfastCustomerServeIn1Seconds
  // The serve's sound; none for the shakes' (a sound without a clip of its own).
  std::optional<SoundState> sound;
};

class BillTest : public WaffleServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheServedItemIsBilledTippedAndCountedOnItsStreetCounter) {
  const BillCase& c = GetParam();
  // With this flag the bill and the experience drop to 0, but the tip and the customer counters
  // stay as in a normal level. The two super-chef rows pin down that split.
  Global::isSuperChefGameMode = c.superChef;
  kitchenkit::Guest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The guest has two records, live and total, and the serve must write the same figures to both.
  // Checking one alone would miss a record left behind.
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, c.tip);
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), c.texMex);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.asia);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, c.quickWindow);
  EXPECT_EQ(Global::dishServed, 1);
  // Rows without a sound skip the check altogether, so they do not claim that the serve was
  // silent.
  if (c.sound) {
    EXPECT_EQ(sound.Count(*c.sound), 1);
  }
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  // Destruction may be carried out at once or put off, so an empty reference and a copy waiting to
  // be destroyed both count as used up.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// The vanilla shake of the level bought costs that level's product price (5)
// and earns the shake's experience.
KITCHEN_CASES(Item, BillTest,
              kitchenkit::Cases(
                  BillCase{"Dish", kWaffleChocolate, false, 12, 3, 4, 1, 0, 1, SoundState::SFX_FOOD_DELIVERY},
                  BillCase{"HotChocolate", kHotChocolate, false, 3, 1, 4, 1, 0, 0,
                           SoundState::SFX_MAIN_BEVERAGE_DELIVERY},
                  BillCase{"VanillaShake", kVanilla, false, 5, 10, 10, 0, 1, 0, std::nullopt},
                  BillCase{"DishInSuperChef", kWaffleChocolate, true, 0, 0, 4, 1, 0, 1, SoundState::SFX_FOOD_DELIVERY},
                  BillCase{"ChocolateShakeInSuperChef", kChocolateShake, true, 0, 0, 10, 0, 1, 0, std::nullopt}),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// Uses place 1 instead of the default 0, so a serve that always cleared the first plate would fail
// here.
TEST_F(WaffleServeTest, AServedDishFreesItsPlateAndEmptiesIt) {
  kitchenkit::Guest g = Order(0, {kWaffleMapleBanana});
  engine::Transform* dish = Ready(kWaffleMapleBanana, 1);
  // The layer is switched on by hand first, so finding it hidden afterwards proves that the serve
  // hid it.
  LayerOf(PlateDish(1), "W")->SetActive(true);
  Serve(g, dish);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateDish(1)), "") << "the plate is served with its dish";
  // A product id of -1 marks the plate's record as holding no dish. The plate's object stays
  // active, as checked below: emptying means clearing the sprite, the layers and the id, not
  // hiding the object.
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_FALSE(Shown(LayerOf(PlateDish(1), "W")));
  EXPECT_TRUE(Shown(PlateDish(1)));
  EXPECT_EQ(CalloutFor(g, kWaffleMapleBanana), nullptr) << "the callout is gone";
}

// The drinks differ in what they leave behind, but both source objects must still be visible after
// the serve. Both also count as drinks, which makes the total 2, while the vanilla counter stays
// at 1.
TEST_F(WaffleServeTest, AServedHotChocolateRefillsItsDispenserAndAShakeStaysOnTheCounter) {
  kitchenkit::Guest a = Order(0, {kHotChocolate});
  kitchenkit::Guest b = Order(1, {kVanilla});
  Serve(a, Ready(kHotChocolate, 1));
  EXPECT_TRUE(Shown(Cup(1)));
  EXPECT_EQ(Global::itemServed, "redvelvet_chocllate");
  Serve(b, Ready(kVanilla));
  EXPECT_TRUE(Shown(kitchen->vanilaMilkShake[0]));
  EXPECT_EQ(Global::itemServed, "VanilaMilkShake");
  EXPECT_EQ(Global::NoOfVanillaShakesServed(), 1);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 2);
}

// --- Patience and tip -------------------------------------------------------------------------

struct PatienceCase {
  // An order of n items needs n - 1 values in after, because the last serve completes the order
  // and gives no patience to check.
  std::vector<int> order;
  float left;
  std::vector<float> after;  // patience left after each serve but the last
};

class PatienceTest : public WaffleServeTest, public kitchenkit::WithCase<PatienceCase> {};

// With one item still open a serve gives 10 seconds back: 12 becomes 22. With two open it gives
// 15, so the three-item order goes from 5 to 20 and then, with one open, to 30. The cap shows in
// the second row, where 35 + 10 would be 45 but stops at the full 40.
KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  const PatienceCase& c = GetParam();
  kitchenkit::Guest g = Order(0, c.order, c.left, 40);
  // Stops before the last item. The loop's index doubles as the place, so dishes served one after
  // another come from different plates.
  for (size_t i = 0; i + 1 < c.order.size(); ++i) {
    SCOPED_TRACE(i);
    Serve(g, Ready(c.order[i], static_cast<int>(i)));
    ASSERT_TRUE(kitchen->matched);
    EXPECT_FLOAT_EQ(g.live->waitingTime, c.after[i]);
    EXPECT_FALSE(g.move->isGoing) << "the customer waits for the rest";
    EXPECT_FALSE(g.live->isServed);
  }
  // The last item comes from place 3, which the loop has not used for a dish. A hot chocolate
  // wraps round to dispenser 0.
  Serve(g, Ready(c.order.back(), 3));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.move->isGoing);
}

KITCHEN_CASES(Order, PatienceTest,
              kitchenkit::Cases(PatienceCase{{kWaffleChocolate, kHotChocolate}, 12, {22}},
                                PatienceCase{{kHotChocolate, kWaffleChocolate}, 35, {40}},
                                PatienceCase{{kVanilla, kHotChocolate, kIceCreamBlueberry}, 5, {20, 30}}));

struct TipCase {
  int product;
  float left;  // of 30
  int tip;
};

class TipTest : public WaffleServeTest, public kitchenkit::WithCase<TipCase> {};

// The limit is strict: 15 of 30 seconds is exactly half and earns nothing, while 15.1 earns 4 for
// a dish or hot chocolate and 10 for a shake. A tip of 0 must also leave both tipping-customer
// counters at 0.
KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsTheTipAShakeItsOwn) {
  kitchenkit::Guest g = Order(0, {GetParam().product}, GetParam().left, 30);
  Serve(g, Ready(GetParam().product));
  EXPECT_EQ(g.live->tipAmount, GetParam().tip);
  EXPECT_EQ(Global::tipAmount, GetParam().tip);
  EXPECT_EQ(Global::totalTipsEarned(), GetParam().tip);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, GetParam().tip > 0 ? 1 : 0);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, GetParam().tip > 0 ? 1 : 0);
  // The delay is the patience used up, for example 30 - 15.1 = 14.9, and is recorded whether or
  // not a tip was earned.
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 30 - GetParam().left);
}

KITCHEN_CASES(Left, TipTest,
              kitchenkit::Cases(TipCase{kWaffleChocolate, 15.0f, 0}, TipCase{kWaffleChocolate, 15.1f, 4},
                                TipCase{kHotChocolate, 15.1f, 4}, TipCase{kVanilla, 15.1f, 10},
                                TipCase{kChocolateShake, 15.0f, 0}));

// The amount 7 differs from both 4 and 10 seen in the other cases, so it can only come from the
// field set here.
TEST_F(WaffleServeTest, AShakesTipFollowsTheKitchensMerchandiseAmount) {
  kitchen->merchandiseTipAmount = 7;
  kitchenkit::Guest g = Order(0, {kChocolateShake}, 29, 30);
  Serve(g, Ready(kChocolateShake));
  EXPECT_EQ(g.live->tipAmount, 7);
}

// --- Quests -----------------------------------------------------------------------------------

struct QuestCase {
  // The order's first item is the same dish in all rows, so a difference in the result comes from
  // the item that completes the order.
  const char* what;
  int last;    // the item completing a two-item order, after a dish
  bool quick;  // counts as served within 3 seconds
};

class QuestTest : public WaffleServeTest, public kitchenkit::WithCase<QuestCase> {};

// Every completion counts for the quest everywhere and, on the quest's
// street, for the street too: a hot chocolate no longer leaves the
// everywhere counter behind.
KITCHEN_TEST_P(QuestTest, ACompletionCountsForTheQuestAndItsStreet) {
  QuestsOpenAt(kStreet);
  // Patience is full at 40 of 40, so the time taken does not decide the quick counters. What sets
  // the rows apart is the last item.
  kitchenkit::Guest g = Order(0, {kWaffleChocolate, GetParam().last}, 40, 40);
  Serve(g, Ready(kWaffleChocolate));
  Serve(g, Ready(GetParam().last, 1));
  ASSERT_TRUE(g.live->isServed);
  // Two serves must add up to one count on each of these counters: they count completed customers,
  // not items. The first dish must therefore leave them alone.
  for (Counter c : {Counter::totalCustServed, Counter::totalCustServedInLoc, Counter::served2orMoreOrder,
                    Counter::served2orMoreOrderInLoc})
    EXPECT_EQ(calls.Count(Increment(c)), 1) << static_cast<int>(c);
  // A shake as the last item gives 0 here although a quick dish came before it, so the completing
  // item decides and the earlier one does not.
  EXPECT_EQ(calls.Count(Increment(Counter::servedWithin3Sec)), GetParam().quick ? 1 : 0);
  EXPECT_EQ(calls.Count(Increment(Counter::servedWithin3SecInLoc)), GetParam().quick ? 1 : 0);
}

KITCHEN_CASES(Item, QuestTest,
              kitchenkit::Cases(QuestCase{"Dish", kIceCreamBlueberry, true},
                                QuestCase{"HotChocolate", kHotChocolate, true}, QuestCase{"Shake", kVanilla, false}),
              [](const testing::TestParamInfo<QuestCase>& p) { return std::string(p.param.what); });

// The quest's street is 3, not the kitchen's own. The customer and drink counters split the same
// way: the general one moves and the street's one stays at 0.
TEST_F(WaffleServeTest, ElsewhereTheQuestCountsOnlyEverywhere) {
  QuestsOpenAt(3);
  kitchenkit::Guest g = Order(0, {kHotChocolate});
  Serve(g, Ready(kHotChocolate));
  EXPECT_EQ(calls.Count(Increment(Counter::totalCustServed)), 1);
  EXPECT_EQ(calls.Count(Increment(Counter::totalCustServedInLoc)), 0);
  EXPECT_EQ(calls.Count(Increment(Counter::totalDrinksServed)), 1);
  EXPECT_EQ(calls.Count(Increment(Counter::totalDrinksServedInLoc)), 0);
}

// --- Timed windows ----------------------------------------------------------------------------

TEST_F(WaffleServeTest, ThreeWaffleDishesFallIntoOneWindowAndIceCreamDishesStayOut) {
  // The middle dish combines waffle and ice cream and still counts, since having a waffle is what
  // matters. Each dish goes to a different customer, so the window spans customers.
  for (int i = 0; i < 3; ++i) {
    kitchenkit::Guest g = Order(i, {i == 1 ? kWaffleIceCreamStraw : kWaffleChocolate});
    Serve(g, Ready(i == 1 ? kWaffleIceCreamStraw : kWaffleChocolate, i));
  }
  // A fourth dish without a waffle leaves the count at 3, which shows that it neither adds to the
  // window nor resets it.
  kitchenkit::Guest iceCream = Order(3, {kIceCreamBlueberry});
  Serve(iceCream, Ready(kIceCreamBlueberry, 3));
  EXPECT_EQ(Global::noOfWaffleStreetWaffleServe3In3Seconds, 3);
  ASSERT_TRUE(InvokePending(kitchen, "CheckServe3WafflesIn3Seconds"));
  // Makes the mission answer that it was not reached. The count must then go back to 0 once the
  // check has run, or old dishes would carry over into the next window.
  missions->judged = false;
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckServe3WafflesIn3Seconds"));
  EXPECT_EQ(calls.Count("Missions.Serve3WafflesIn3Seconds"), 1);
  EXPECT_EQ(Global::noOfWaffleStreetWaffleServe3In3Seconds, 0) << "not reached: a new window opens next time";
  EXPECT_EQ(Global::noOfRedVelvetHotChocolateServe3In3Seconds, 0);
}

TEST_F(WaffleServeTest, AHotChocolateOpensItsOwnWindowWhichAReachedMissionKeeps) {
  // One customer orders both drinks, yet the count reaches 2: the window counts items served, not
  // customers completed.
  kitchenkit::Guest g = Order(0, {kHotChocolate, kHotChocolate});
  Serve(g, Ready(kHotChocolate, 0));
  Serve(g, Ready(kHotChocolate, 1));
  EXPECT_EQ(Global::noOfRedVelvetHotChocolateServe3In3Seconds, 2);
  // Waffles and hot chocolates keep separate counts and separate delayed checks, so serving drinks
  // must not schedule the waffle check.
  EXPECT_FALSE(InvokePending(kitchen, "CheckServe3WafflesIn3Seconds"));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckServe3RedVelvetHotChocolateIn3Seconds"));
  EXPECT_GE(engine::Time::time(), 3.0f);
  EXPECT_EQ(calls.Count("Missions.Serve3RedVelvetHotChocolateIn3Seconds"), 1);
  // The mission's answer is left as the fixture sets it, and the count survives the check. This is
  // the counterpart of the reset to 0 in the test above.
  EXPECT_EQ(Global::noOfRedVelvetHotChocolateServe3In3Seconds, 2);
}

// --- Serving lessons --------------------------------------------------------------------------

struct LessonCase {
  // A lesson ends when both the dish and the level fit the step. The last two rows break one
  // condition each: another dish at level 1, and the right dish at level 2.
  const char* what;
  int dish;
  Step step;
  int level;
  // Points to the Global getter for that level's finished flag, so one test body can check three
  // different flags.
  bool (*done)();
  bool ends;
};

class ServingLessonTest : public WaffleServeTest, public kitchenkit::WithCase<LessonCase> {};

KITCHEN_TEST_P(ServingLessonTest, TheLessonsDishAtItsLevelEndsTheStepAndOpensTheDustBin) {
  const LessonCase& c = GetParam();
  Global::levelNumber = c.level;
  onBoarding->playing = true;
  onBoarding->current = c.step;
  onBoarding->timerDisabled = true;
  // The bin starts closed, so finding its collider enabled at the end shows that ending the lesson
  // opened it.
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {c.dish});
  Serve(g, Ready(c.dish));
  // Holds for the rows that do not end the lesson too: the customer still takes the dish, and only
  // the lesson carries on.
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(onBoarding->WasHidden(c.step), c.ends);
  EXPECT_EQ(onBoarding->playing, !c.ends);
  EXPECT_EQ(onBoarding->timerDisabled, !c.ends);
  EXPECT_EQ(c.done(), c.ends);
  EXPECT_EQ(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled(), c.ends);
}

KITCHEN_CASES(Step, ServingLessonTest,
              kitchenkit::Cases(LessonCase{"Level1", kWaffleChocolate, Step::ServeWaffleToCustomer, 1,
                                           &Global::isLevel_1_OnboardingInWaffleStreetDone, true},
                                LessonCase{"Level15", kWaffleIceCreamStraw, Step::ServeWaffleToCustomer_level15, 15,
                                           &Global::isLevel_15_OnboardingInWaffleStreetDone, true},
                                LessonCase{"Level25", kIceCreamBlueberry, Step::DragIceCreamDishToCustomer, 25,
                                           &Global::isLevel_25_OnboardingInWaffleStreetDone, true},
                                LessonCase{"OtherDish", kWaffleMapleBanana, Step::ServeWaffleToCustomer, 1,
                                           &Global::isLevel_1_OnboardingInWaffleStreetDone, false},
                                LessonCase{"OtherLevel", kWaffleChocolate, Step::ServeWaffleToCustomer, 2,
                                           &Global::isLevel_1_OnboardingInWaffleStreetDone, false}),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.what); });

// --- One item, one callout --------------------------------------------------------------------

TEST_F(WaffleServeTest, AShakeStillMarkedSelectedServesOneOfTwoShakeCallouts) {
  kitchenkit::Guest g = Order(0, {kVanilla, kVanilla}, 10, 40);
  Ready(kVanilla);
  // Ready left itemSelected set, so the same shake could be matched once as the selected item and
  // once as the one offered. This is the state in which a single touch might answer both callouts.
  kitchen->selectedObject = nullptr;  // its copy is gone; the touch-down offers the shake itself
  Serve(g, kitchen->vanilaMilkShake[0]->transform());
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_NE(CalloutFor(g, kVanilla), nullptr) << "one callout stays";
  // The price of one shake. Serving both callouts would have made it 10.
  EXPECT_EQ(g.live->billAmount, 5);
}

// Dishes of every base, syrup and fruit mix: each served dish frees its
// plate for the next (a plate kept would stay taken, empty, for the rest of
// the level), and only those with a waffle count towards the waffle window.
struct FreedPlateCase {
  const char* what;
  int product;
  bool waffle;
};

class FreedPlateTest : public WaffleServeTest, public kitchenkit::WithCase<FreedPlateCase> {};

// Served from place 2, with ids from different mixes. The plate must come free for each of them,
// while the waffle count moves only for rows marked as waffle.
KITCHEN_TEST_P(FreedPlateTest, AServedDishOfAnyMixFreesItsPlate) {
  const FreedPlateCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product, 2));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "the plate stays taken";
  EXPECT_EQ(SpriteNameOf(PlateDish(2)), "") << "the plate is served with its dish";
  EXPECT_EQ(Global::noOfWaffleStreetWaffleServe3In3Seconds, c.waffle ? 1 : 0);
  // Expected for the ice cream rows as well: this count takes in dishes of any base, unlike the
  // waffle count above.
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 1);
}

KITCHEN_CASES(Dish, FreedPlateTest,
              kitchenkit::Cases(FreedPlateCase{"WaffleAllThreeFruits", kWaffleAllFruit, true},
                                FreedPlateCase{"WaffleBlueberryTwoFruits", 286, true},
                                FreedPlateCase{"IceCreamChocolate", 304, false},
                                FreedPlateCase{"IceCreamBlueberryAllThreeFruits", 319, false},
                                FreedPlateCase{"WaffleIceCreamLastOfTheStreet", 367, true}),
              [](const testing::TestParamInfo<FreedPlateCase>& p) { return std::string(p.param.what); });

TEST_F(WaffleServeTest, AnItemNoCalloutAsksForIsNoServe) {
  kitchenkit::Guest g = Order(0, {kHotChocolate});
  // Calls CheckProduct directly, because Serve would clear the flag first and hide that a refused
  // item leaves it as it was.
  kitchen->matched = true;  // left from an earlier touch: the caller's to clear
  kitchen->CheckProduct(g.figure->transform(), Ready(kWaffleChocolate));
  EXPECT_TRUE(kitchen->matched);
  Serve(g, Ready(kVanilla));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_TRUE(kitchen->selectedObject) << "the copy stays in the hand to fly back";
}

// --- The cupcake ------------------------------------------------------------------------------

TEST_F(WaffleServeTest, ACompletedCustomerWithACupCakeToOrderAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kWaffleChocolate});
  // The cupcake is part of this customer's order but has not been asked for yet. Finishing the
  // dish is what brings up its callout, and the customer must not walk off as one without a
  // cupcake does.
  CupCakeOrder(g, false);
  Serve(g, Ready(kWaffleChocolate));
  ASSERT_TRUE(g.live->isServed);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
  EXPECT_FALSE(g.move->isGoing);
}

TEST_F(WaffleServeTest, AnOpenCupCakeOrderIsPaidOffTheTrayWithoutAnotherCustomer) {
  kitchenkit::Guest g = Order(0, {kWaffleChocolate});
  // Both records are marked served, as after a finished dish order, so the cupcake is the one
  // thing left to pay for.
  g.live->isServed = g.total->isServed = true;
  CupCakeOrder(g, true);
  const int stock = Global::CupCakeCount();
  Serve(g, Ready(kCupCake));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0"));
  EXPECT_EQ(Global::NoOfCupCakesServed(), 1);
  EXPECT_EQ(Global::CupCakeCount(), stock - 1);
  EXPECT_EQ(Global::itemServed, "cup_cake");
  // The cupcake belongs to a customer whose order is already complete, so paying for it must not
  // count that customer again.
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// A customer whose cupcake order timed out (or was never asked for) takes no
// cupcake: it stays on the tray and flies back, and nothing is counted.
TEST_F(WaffleServeTest, ACupCakeWhoseOrderIsNotOpenStaysThePlayers) {
  // The set-up matches the test above except for the order having run out of time, so the refusal
  // can be put down to that flag alone.
  kitchenkit::Guest g = Order(0, {kWaffleChocolate});
  g.live->isServed = g.total->isServed = true;
  CupCakeOrder(g, true, /*isTimeOver=*/true);
  const int stock = Global::CupCakeCount();
  Serve(g, Ready(kCupCake));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(Global::CupCakeCount(), stock);
  EXPECT_EQ(Global::NoOfCupCakesServed(), 0);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_TRUE(kitchen->selectedObject);
}

// --- Callout sizes ----------------------------------------------------------------------------

struct GrowCase {
  // A step multiplies the size by 1.15 until the bound is reached. The hot chocolate goes from 0.6
  // to 0.69, and the next step would give 0.7935 but stops at 0.75. The dish is at its largest,
  // 0.575, after one step.
  const char* what;
  int product;
  float rest;
  float oneStep;
  float largest;
};

class GrowTest : public WaffleServeTest, public kitchenkit::WithCase<GrowCase> {};

KITCHEN_TEST_P(GrowTest, TheMatchingCalloutGrowsByTheDragFactorUpToItsBound) {
  const GrowCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product == kCupCake ? kWaffleChocolate : c.product});
  if (c.product == kCupCake) CupCakeOrder(g, true);
  // The cupcake's callout is a fixed child of the figure, found by its name, while the others are
  // found by their product.
  engine::GameObject* callout =
      c.product == kCupCake ? g.figure->transform()->Find("SpecialItem2")->gameObject() : CalloutFor(g, c.product);
  // Sets the resting size by hand, so the growth is measured from a known start.
  callout->transform()->set_localScale({c.rest, c.rest, 1});
  engine::Transform* item = Ready(c.product);
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure->transform(), item);
  EXPECT_NEAR(callout->transform()->localScale().x, c.oneStep, 1e-5f);
  // The record names the callout that grew and its size before growing, which is what a caller
  // needs to put it back.
  EXPECT_TRUE(record.isScaleCustomer);
  EXPECT_EQ(record.objTransform.get(), callout->transform());
  EXPECT_FLOAT_EQ(record.originalScale, c.rest);
  // Five further steps would carry an unbounded callout to more than twice its resting size, so
  // all rows reach their bound here.
  for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure->transform(), item);
  EXPECT_NEAR(callout->transform()->localScale().x, c.largest, 1e-5f);
}

KITCHEN_CASES(Item, GrowTest,
              kitchenkit::Cases(GrowCase{"Dish", kWaffleChocolate, 0.5f, 0.575f, 0.575f},
                                GrowCase{"HotChocolate", kHotChocolate, 0.6f, 0.69f, 0.75f},
                                GrowCase{"Shake", kChocolateShake, 0.55f, 0.6325f, 0.7f},
                                GrowCase{"CupCake", kCupCake, 0.7f, 0.805f, 0.82f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.what); });

TEST_F(WaffleServeTest, OnceACupCakeCalloutWasMetEveryLaterDrinkGrowsLess) {
  kitchenkit::Guest withCupCake = Order(0, {kWaffleChocolate});
  CupCakeOrder(withCupCake, true);
  engine::Transform* drink = Ready(kHotChocolate);
  // The drink fits nothing this customer wants. Passing the cupcake's callout during the search is
  // enough to lower the growth limit to 0.12, and the manager keeps that value for later
  // customers.
  kitchen->CheckProductDelivery(withCupCake.figure->transform(), drink);
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f);
  kitchenkit::Guest g = Order(1, {kHotChocolate});
  for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure->transform(), drink);
  // The resting 0.6 plus the lowered limit of 0.12 gives 0.72, where a fresh kitchen allows 0.75.
  EXPECT_NEAR(CalloutFor(g, kHotChocolate)->transform()->localScale().x, 0.72f, 1e-5f);
}

TEST_F(WaffleServeTest, CalloutsRestByTheirKindAndTheCupCakeCalloutIsLeftAlone) {
  kitchenkit::Guest g = Order(0, {kWaffleChocolate, kHotChocolate, kVanilla});
  CupCakeOrder(g, true);
  // A callout with the cupcake's product id but a different name. It is reset to 0.9, whereas
  // SpecialItem2 keeps its size, so the name and not the id decides which callout is left alone.
  auto* named = scene.Object("371", g.figure->transform()->position(), g.figure);
  named->AddComponent<ProductDetails>()->ID = kCupCake;
  // Children before customerDefaultChildCount belong to the figure itself and are skipped. Those
  // after it are blown up to 2, a size none of them rests at, so a reset cannot be missed.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kWaffleChocolate)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kHotChocolate)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kVanilla)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(named->transform()->localScale().x, 0.9f) << "a fixed rest, whatever the table says";
  EXPECT_FLOAT_EQ(g.figure->transform()->Find("SpecialItem2")->localScale().x, 2.0f);
}

TEST_F(WaffleServeTest, OneCustomersCalloutsRestWithoutTouchingTheOthers) {
  kitchenkit::Guest g = Order(0, {kWaffleChocolate});
  kitchenkit::Guest other = Order(1, {kHotChocolate});
  CalloutFor(g, kWaffleChocolate)->transform()->set_localScale({2, 2, 1});
  CalloutFor(other, kHotChocolate)->transform()->set_localScale({2, 2, 1});
  // The argument picks the customer at place 1. The callout of the customer at place 0 stays at 2,
  // while the call without an argument resets customers generally.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(other, kHotChocolate)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kWaffleChocolate)->transform()->localScale().x, 2.0f);
}

// --- The coin lesson --------------------------------------------------------------------------

struct CoinLessonCase {
  // The number of visible stacks that lie on a place. The stray stack made in the test comes on
  // top and is not included.
  int coins;
  bool done;
};

class CoinLessonTest : public WaffleServeTest, public kitchenkit::WithCase<CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyTwoCoinStacksAfterAServeStartTheLesson) {
  const int coins = GetParam().coins;
  Global::set_isCollectAllCoinsOnBoardingDone(GetParam().done);
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 4; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    // The fourth coin is always visible but has place -1 and must not count. With coins at 1 there
    // are two visible stacks and still no lesson; with coins at 2 there are three and the lesson
    // starts.
    coin->AddComponent<CoinValue>()->placeID = i == 3 ? -1 : i;  // the last lies on no place
    coin->SetActive(i < coins || i == 3);
    spawner->coinObj.push_back(coin);
  }
  kitchenkit::Guest g = Order(0, {kHotChocolate});
  Serve(g, Ready(kHotChocolate));
  ASSERT_TRUE(kitchen->matched);
  Step(30);
  // One stack is too few, three are too many, and a lesson already done does not come back even
  // with two.
  const bool starts = coins == 2 && !GetParam().done;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // The game's time stands still once the lesson has started and runs at normal speed otherwise.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, CoinLessonTest,
              kitchenkit::Cases(CoinLessonCase{1, false}, CoinLessonCase{2, false}, CoinLessonCase{3, false},
                                CoinLessonCase{2, true}));

}  // namespace
}  // namespace waffletest

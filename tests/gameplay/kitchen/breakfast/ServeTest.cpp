// Serving a breakfast customer: the bill and experience (nothing in
// super-chef levels), patience won back, the tip, the street's counters by
// the item that completed the order, sounds, daily quests and timed windows
// of each item, the customer leaving or staying for a danish pastry, the
// pastry's payment, the stations freed, the callout sizes, the coin window
// and the coin lesson, and our guards: one item serves one callout, a
// pastry whose order is not open stays the player's, an item the order does
// not list is no serve.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/core/Time.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/CoinPieces.h"

namespace breakfasttest {
namespace {

// These are product ids, the numbers that orders and plates use. K::kEgg, K::kBacon and
// K::kSausage are something else: they pick ingredient rows, so the two sets must not be mixed.
constexpr int kEgg = 245;
constexpr int kBacon = 246;
constexpr int kSausage = 247;
// The trailing names follow the plate's layers: a dish of egg and toast shows the layers "E" and
// "Tt".
constexpr int kEggToast = 251;         // ETt
constexpr int kBaconBeans = 259;       // BBn
constexpr int kSausageTomatoes = 264;  // SsFt
constexpr int kJuice = 248;
constexpr int kPancake = 249;
constexpr int kPastry = 271;

using kitchenkit::BillCase;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;

// Starts where the release ends: Ready() puts an item in the hand and Serve() gives it to a guest,
// without any touch. Steps() and Sale() wrap the same helpers for the checks shared through the
// kit, so one set of expectations can run with this street's products.
class BreakfastServeTest : public BreakfastKitchenTest {
 protected:
  void SetUp() override {
    BreakfastKitchenTest::SetUp();
    // A fixed seed, set before the kitchen starts, makes random choices repeat from run to run.
    kitchenkit::SeedLevelRandom(3);
    Start();
    station = scene.Object("PancakeStation")->AddComponent<PotatoWedgesManager>();
    auto* plate = scene.Object("PancakePlate", {}, station->gameObject());
    Drawn(plate, "pancakePlate")->set_enabled(false);
    // Costs 4 coins, the amount that the single-billing test expects for a pancake.
    pancake = kitchenkit::ProductItem(scene, "Appetizer", {5, -2.5f, 0}, kPancake, 4, 2, plate);
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plate dish on
  // place `place`, worth price 12 and xp 3, or the cup of dispenser `place`.
  engine::Transform* Ready(int product, int place = 0) {
    // The place picks the source, so two serves in one test can use different cups or plates. It
    // wraps around, so place 3 means cup 0 again. The pancake and the pastry have one source here
    // and ignore it.
    engine::GameObject* item = nullptr;
    if (product == kJuice)
      item = Cup(place % 3);
    else if (product == kPancake)
      item = pancake;
    else if (product == kPastry)
      item = PastryPiece(0);
    else {
      // The plate is filled at this point, not in SetUp, so calling Ready() again for the same
      // place puts a fresh dish on it.
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases.
  kitchenkit::ServeSteps Steps() {
    // The first function turns the kit's kind of item into this street's product, for example a
    // drink into 248. The second holds on to the fixture, so the result must not outlive the test.
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kEgg : item == Serving::kDrink ? kJuice : kPancake;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The danish pastry as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    // The 9 is the pastry's price, the same amount the dust bin charges for one. The functions
    // read and write the real tray count, so a shared check can see whether a piece was used up.
    return {kPastry,
            9,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { PastryOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              // The count is set together with the unlock, so the pastry is available whenever a
              // case asks for some number to be left.
              Global::set_BreakfastDanishPastryUnlock(1);
              Global::set_BreakfastDanishPastryCount(left);
            },
            [] { return Global::BreakfastDanishPastryCount(); },
            nullptr,
            "danish_pastry",
            [this] { return Ready(kPastry); }};
  }

  PotatoWedgesManager* station = nullptr;
  engine::GameObject* pancake = nullptr;
};

// --- The bill and the street's counters -------------------------------------------------------

class BillTest : public BreakfastServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndCountedOnItsStreetCounter) {
  const BillCase& c = GetParam();
  // The shared check makes the order, serves it and compares the bill. The lines after it add what
  // belongs to this street alone: one customer completed, counted once in total and once for
  // breakfast.
  ExpectBilled(c, Steps());
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  // Each completed customer counts on the breakfast street's counter, and
  // never on the tex-mex street's, whose mission "serve 500 customers" it
  // used to advance.
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 0);
  EXPECT_EQ(Global::NoOfCustomersServedInBreakfast(), 1);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(kitchenkit::BillCases()),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// --- Patience and tip -------------------------------------------------------------------------

class PatienceTest : public BreakfastServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

TEST_F(BreakfastServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  // The guest starts with a patience of 1 out of 100. One of four items is served, three stay
  // open, and the table gives 15, so the result is 1 + 15 = 16. The high limit keeps the cap from
  // hiding the value.
  kitchenkit::Guest g = Order(0, {kEgg, kBacon, kSausage, kJuice}, 1, 100);
  Serve(g, Ready(kEgg, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
}

class TipTest : public BreakfastServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

struct TipAllCase {
  const char* what;
  int product;
  // Whether the serve also asks the missions to look at their state. A pancake raises the tip flag
  // like the others but does not make this call.
  bool missions;
};

class TipFromEveryoneTest : public BreakfastServeTest, public kitchenkit::WithCase<TipAllCase> {};

KITCHEN_TEST_P(TipFromEveryoneTest, TheFirstTipOfALevelWithOneOrderRowRaisesTheFlag) {
  // A patience of 30 out of 40 is more than half, so the serve earns a tip. With a single order
  // row, the first tip is also a tip from everyone.
  kitchenkit::Guest g = Order(0, {GetParam().product}, 30, 40);
  calls.Clear();
  Serve(g, Ready(GetParam().product));
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomer);
  EXPECT_EQ(calls.Has("Missions.CheckMissions"), GetParam().missions);
}

KITCHEN_CASES(Item, TipFromEveryoneTest,
              kitchenkit::Cases(TipAllCase{"PlateDish", kEgg, true}, TipAllCase{"OrangeJuice", kJuice, true},
                                TipAllCase{"Pancake", kPancake, false}),
              [](const testing::TestParamInfo<TipAllCase>& p) { return std::string(p.param.what); });

TEST_F(BreakfastServeTest, ATipFromOneOfTwoOrderRowsLeavesTheFlagDown) {
  kitchenkit::Guest first = Order(0, {kEgg}, 30, 40);
  // The second guest has the same patience but is not served, so one of the two rows is still
  // without a tip.
  Order(1, {kJuice}, 30, 40);
  Serve(first, Ready(kEgg));
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomer);
}

// --- Counters, sounds, quests and windows by item ---------------------------------------------

struct CountersCase {
  const char* what;
  int product;
  contracts::e_QUEST_TYPE quest;
  SoundState sound;
  // Holds "unchanged" for plate dishes, which leave Global::itemServed alone. The test writes that
  // word beforehand, so an untouched value can be told from an empty one.
  const char* itemServed;
  int pancakes, drinks;
  // Each number is the counter's value after one serve, and also says whether the timer belonging
  // to it must be running: above 0 it is pending, at 0 it is not.
  int eggWindow, sausageWindow, pancakeWindow, juiceWindow;
};

class CountersTest : public BreakfastServeTest, public kitchenkit::WithCase<CountersCase> {};

KITCHEN_TEST_P(CountersTest, EachItemMovesItsOwnCounters) {
  const CountersCase& c = GetParam();
  Global::itemServed = "unchanged";
  // The second dish keeps the order open, so the customer does not leave and the counters show the
  // effect of the item alone. It is also why two items are counted as ordered and one as served.
  kitchenkit::Guest g = Order(0, {c.product, kBaconBeans});
  sound.Clear();
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::NoOfBreakfastPanCakeServed(), c.pancakes);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::noOfBreakfast2EggsServeIn3Seconds, c.eggWindow);
  EXPECT_EQ(Global::noOfBreakfast4SausageServeIn6Seconds, c.sausageWindow);
  EXPECT_EQ(Global::noOfBreakfast2PancakeServeIn7Seconds, c.pancakeWindow);
  EXPECT_EQ(Global::noOfBreakfast2JuiceServeIn2Seconds, c.juiceWindow);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfBreakfastServe2EggIn3Seconds"), c.eggWindow > 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfBreakfastServe4SausageIn6Seconds"), c.sausageWindow > 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfBreakfastServe2PancakeIn7Seconds"), c.pancakeWindow > 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfBreakfastServe2JuiceIn2Seconds"), c.juiceWindow > 0);
  EXPECT_TRUE(calls.Has("Quests.iCurrentCustomerServed:-1"));
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
}

// The mixed dishes show that a window follows the main item: egg with toast moves the egg counter,
// and sausage with tomatoes the sausage counter. Bacon has no window and leaves the four at 0.
KITCHEN_CASES(Item, CountersTest,
              kitchenkit::Cases(CountersCase{"EggToast", kEggToast, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 0, 0, 1, 0, 0, 0},
                                CountersCase{"SausageTomatoes", kSausageTomatoes, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 0, 0, 0, 1, 0, 0},
                                CountersCase{"BaconAlone", kBacon, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 0, 0, 0, 0, 0, 0},
                                CountersCase{"OrangeJuice", kJuice, contracts::e_QUEST_TYPE::Beverages,
                                             SoundState::SFX_MAIN_BEVERAGE_DELIVERY, "orange_juice", 0, 1, 0, 0, 0, 1},
                                CountersCase{"Pancake", kPancake, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_SELECT_APPETIZER, "pancake", 1, 0, 0, 0, 1, 0}),
              [](const testing::TestParamInfo<CountersCase>& p) { return std::string(p.param.what); });

TEST_F(BreakfastServeTest, ACustomerWearingGlassesIsCounted) {
  kitchenkit::Guest g = Order(0, {kEgg});
  auto* person = g.figure->GetComponent<CustomerCharacterstics>();
  // The component is added only when the figure has none, so the flag is set on the one that
  // GetComponent finds and not on a second copy.
  if (!person) person = g.figure->AddComponent<CustomerCharacterstics>();
  person->isWearingGlasses = true;
  Serve(g, Ready(kEgg));
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
}

// --- Timed mission windows by name ------------------------------------------------------------

using kitchenkit::WindowCase;

class WindowTest : public BreakfastServeTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(WindowTest, TheFirstServeOpensTheWindowTheNextOnlyCountAndTheJudgeRunsByNameAtItsEnd) {
  const WindowCase& c = GetParam();
  // Each call gets a new guest at its own place with one dish left open, so repeated serves count
  // for the item's window and no customer is completed. An assertion that fails inside the
  // function ends that call, not the whole test.
  ExpectTimedWindow(c, missions->judged, [&](int place) {
    kitchenkit::Guest g = Order(place, {c.product, kBaconBeans});
    Serve(g, Ready(c.product, place));
    ASSERT_TRUE(kitchen->matched);
  });
}

// The counters are passed as functions returning a reference, so the shared check works on the
// live static and not on a value copied when the cases were built. The method name also serves as
// the name of the test.
KITCHEN_CASES(Window, WindowTest,
              kitchenkit::Cases(WindowCase{"CheckNoOfBreakfastServe2EggIn3Seconds", kEgg, 4,
                                           []() -> int& { return Global::noOfBreakfast2EggsServeIn3Seconds; }},
                                WindowCase{"CheckNoOfBreakfastServe4SausageIn6Seconds", kSausage, 6,
                                           []() -> int& { return Global::noOfBreakfast4SausageServeIn6Seconds; }},
                                WindowCase{"CheckNoOfBreakfastServe2PancakeIn7Seconds", kPancake, 7,
                                           []() -> int& { return Global::noOfBreakfast2PancakeServeIn7Seconds; }},
                                WindowCase{"CheckNoOfBreakfastServe2JuiceIn2Seconds", kJuice, 2,
                                           []() -> int& { return Global::noOfBreakfast2JuiceServeIn2Seconds; }}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.method); });

TEST_F(BreakfastServeTest, ACustomerWhoLeavesOpensTheTwoSecondCustomerWindow) {
  // The name says one second, but the window lasts two. The checks below go by the real length.
  const char* method = "CheckNoOfBreakfastCustomerServeIn1Seconds";
  kitchenkit::Guest first = Order(0, {kEgg});
  Serve(first, Ready(kEgg, 0));
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 1);
  ASSERT_TRUE(InvokePending(kitchen, method));
  RunGameSeconds(1.5f);
  kitchenkit::Guest second = Order(1, {kJuice});
  Serve(second, Ready(kJuice, 1));
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 2);
  // 1.5 + 0.4 = 1.9 seconds have passed since the first serve, just short of the end, so nothing
  // may be judged yet. The second serve at 1.5 seconds raised the count without starting the time
  // again.
  RunGameSeconds(0.4f);
  EXPECT_FALSE(calls.Has(std::string("Missions.") + method));
  ASSERT_TRUE(RunUntilInvoked(kitchen, method));
  // Two customers were served within the window, yet the missions are asked once.
  EXPECT_EQ(calls.Count(std::string("Missions.") + method), 1);
}

struct CoinWindowCase {
  int coinIndex;
  bool judged;
  // One more than the index when the window is judged, because the index counts from 0: an index
  // of 4 means 5 coins.
  int counter;  // Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds
  int coinIndexAfter;
};

class CoinWindowTest : public BreakfastServeTest, public kitchenkit::WithCase<CoinWindowCase> {};

KITCHEN_TEST_P(CoinWindowTest, TheCoinWindowHandsMoreThanFourCoinsToTheMissionsElseStartsAgain) {
  // The method is called directly, with no timer involved, so each case tests the decision alone.
  kitchen->coinIndex = GetParam().coinIndex;
  kitchen->CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds();
  EXPECT_EQ(calls.Has("Missions.CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds"), GetParam().judged);
  EXPECT_EQ(Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds, GetParam().counter);
  EXPECT_EQ(kitchen->coinIndex, GetParam().coinIndexAfter);
}

// Indexes 3 and 4 sit on either side of the limit. At 3 there are four coins, which is not enough,
// and both the counter and the index go back to 0. From 4 on the index is left as it was.
KITCHEN_CASES(Coins, CoinWindowTest,
              kitchenkit::Cases(CoinWindowCase{3, false, 0, 0}, CoinWindowCase{4, true, 5, 4},
                                CoinWindowCase{6, true, 7, 6}));

// --- The stations freed -----------------------------------------------------------------------

TEST_F(BreakfastServeTest, AServedPlateIsEmptiedAndItsPlaceFreed) {
  kitchenkit::Guest g = Order(0, {kEggToast});
  // The layers are switched on by hand, so that finding them hidden afterwards shows the plate was
  // really cleared.
  Layer(0, "E")->SetActive(true);
  Layer(0, "Tt")->SetActive(true);
  Serve(g, Ready(kEggToast));
  ASSERT_TRUE(kitchen->matched);
  // A product id of -1 together with an empty ingredient list is how an empty plate is recorded.
  // The plate item itself stays visible, ready for the next dish, while its layers disappear.
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_FALSE(Shown(Layer(0, "E")));
  EXPECT_FALSE(Shown(Layer(0, "Tt")));
  EXPECT_EQ(CalloutFor(g, kEggToast), nullptr);
}

TEST_F(BreakfastServeTest, AServedCupGoesBackToItsDispenserAndAServedPancakeToItsStation) {
  kitchenkit::Guest g = Order(0, {kJuice, kPancake});
  // Hidden beforehand, so that seeing it again is the result of the serve.
  Cup(0)->SetActive(false);
  Serve(g, Ready(kJuice));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Cup(0)->GetComponent<ProductDetails>()->ID, -1) << "the dispenser refills the cup";

  // The same guest takes the second item, which works because the first serve left the pancake
  // open. The pancake is hidden once served, unlike the cup, and its plate's sprite comes on.
  Serve(g, Ready(kPancake));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(pancake));
  EXPECT_TRUE(pancake->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- The customer leaves or stays for a pastry ------------------------------------------------

TEST_F(BreakfastServeTest, ACompletedCustomerWithoutAPastryWalksToAnExit) {
  kitchenkit::Guest g = Order(0, {kEgg});
  Serve(g, Ready(kEgg));
  EXPECT_TRUE(g.move->isGoing);
  const engine::Transform* target = g.move->target.get();
  // There are two exits, and the test accepts either, so it does not depend on which one is
  // chosen.
  EXPECT_TRUE(target == g.move->customerGoingTarget[0].get() || target == g.move->customerGoingTarget[1].get());
  EXPECT_FALSE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(BreakfastServeTest, ACompletedCustomerWhoWantsAPastryAsksForItStaysAndOpensNoCustomerWindow) {
  kitchenkit::Guest g = Order(0, {kEgg});
  // The pastry is wanted but not asked for yet. Completing the order is what makes the guest ask,
  // and the recorded call with index 0 shows it.
  PastryOrder(g, false);
  Serve(g, Ready(kEgg));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
  // The customer window counts guests who leave. This one is served but stays, so neither the
  // counter nor the timer may start.
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfBreakfastCustomerServeIn1Seconds"));
}

TEST_F(BreakfastServeTest, AnOpenPastryOrderIsPaidAndCountedWithoutAnotherTipOrCustomer) {
  // The shared check goes through the plate dish first and the pastry second, so the sale has to
  // arrive at a guest whose main order is already complete.
  ExpectSpecialItemPaid(Sale(), kEgg);
}

class ClosedPastryTest : public BreakfastServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

KITCHEN_TEST_P(ClosedPastryTest, APastryWhoseOrderIsNotOpenStaysThePlayersAndOnTheTray) {
  // The cases vary whether the pastry was asked for and whether its time has run out, and the sale
  // must be refused in each of them.
  ExpectSpecialItemRefused(Sale(), kEgg, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedPastryTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- Our guards -------------------------------------------------------------------------------

class OneItemOneCalloutTest : public BreakfastServeTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(OneItemOneCalloutTest, OneItemServesOneOfTwoMatchingCallouts) {
  const int product = GetParam();
  // Two callouts ask for the same product, so a search that did not stop at the first match would
  // hand out both for one item.
  kitchenkit::Guest g = Order(0, {product, product});
  Serve(g, Ready(product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_NE(CalloutFor(g, product), nullptr) << "the second one is still wanted";
  // The bill shows the price of a single item: 3 for juice, 4 for the pancake and 12 for the plate
  // dish. Serving both callouts would double it.
  EXPECT_EQ(g.live->billAmount, product == kJuice ? 3 : product == kPancake ? 4 : 12) << "billed once";
}

KITCHEN_CASES(Item, OneItemOneCalloutTest, kitchenkit::Cases(kJuice, kPancake, kEgg));

TEST_F(BreakfastServeTest, AnItemThatMatchesNoCalloutChangesNothing) {
  kitchenkit::Guest g = Order(0, {kBaconBeans});
  Serve(g, Ready(kEgg));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(PlateRecord(0)->productID, kEgg);
  // The hand still holds the same copy, so the player can take the item elsewhere, and the plate
  // behind it keeps its dish.
  EXPECT_EQ(kitchen->selectedObject.get(), copy.get());
  EXPECT_EQ(Global::dishServed, 0);
}

TEST_F(BreakfastServeTest, ACalloutWhoseDishTheOrderNoLongerListsIsNoServe) {
  kitchenkit::Guest g = Order(0, {kEgg});
  // The callout still hangs on the guest while the order behind it is empty, which is the state of
  // an order already completed. A match on the callout alone would complete the customer a second
  // time.
  g.live->itemID->clear();
  g.live->numberOfItemOrdered = 0;
  Serve(g, Ready(kEgg));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0) << "a customer is never completed twice";
  EXPECT_EQ(PlateRecord(0)->productID, kEgg);
}

// --- Callout sizes ----------------------------------------------------------------------------

using kitchenkit::GrowCase;

class CalloutGrowthTest : public BreakfastServeTest, public kitchenkit::WithCase<GrowCase> {};

KITCHEN_TEST_P(CalloutGrowthTest, AMatchingDraggedItemGrowsItsCalloutWithinItsBounds) {
  // The shared check offers each product to its callout, using the pastry sale to set up a guest
  // who wants one. The other dish in the order is there to be left alone.
  ExpectCalloutGrowth(GetParam(), kBaconBeans, Sale(), [this](int product) { return Ready(product); });
}

// The first size is the callout at rest and the second is that size times 1.15, for example 0.6 *
// 1.15 = 0.69 for juice. The last is the upper bound, which the plate dish reaches in one step at
// 0.575.
KITCHEN_CASES(Item, CalloutGrowthTest,
              kitchenkit::Cases(GrowCase{"PlateDish", kEggToast, 0.5f, 0.575f, 0.575f},
                                GrowCase{"OrangeJuice", kJuice, 0.6f, 0.69f, 0.75f},
                                GrowCase{"Pancake", kPancake, 0.55f, 0.6325f, 0.70f},
                                GrowCase{"DanishPastry", kPastry, 0.7f, 0.805f, 0.82f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.what); });

TEST_F(BreakfastServeTest, OnceAPastryCalloutWasMetEveryLaterCalloutGrowsLess) {
  // The pastry's callout is met first and the juice's after it, since the order in which callouts
  // are visited is what lowers the later growth.
  ExpectSpecialItemCalloutLowersLaterGrowth(Sale(), kEgg, kJuice, [this](int product) { return Ready(product); });
}

TEST_F(BreakfastServeTest, AHiddenCalloutDoesNotGrow) {
  kitchenkit::Guest g = Order(0, {kJuice});
  engine::GameObject* callout = CalloutFor(g, kJuice);
  callout->SetActive(false);
  // CheckProductDelivery() is called directly, as during a drag, so no serve happens. Its record
  // also has to say that the customer figure is not to be scaled.
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, Ready(kJuice)->gameObject());
  EXPECT_FLOAT_EQ(callout->transform()->localScale().x, 0.6f);
  EXPECT_FALSE(record.isScaleCustomer);
}

TEST_F(BreakfastServeTest, CalloutsRestByTheirNamesAndThePastryCalloutIsLeftAlone) {
  kitchenkit::Guest g = Order(0, {kEgg, kJuice, kPancake});
  PastryOrder(g, true);
  // Named by its product id like an ordinary callout, while PastryOrder() adds one called
  // "SpecialItem2". The two names are treated differently: "271" goes to 0.9, and the other keeps
  // the size it has.
  auto* named = scene.Object("271", g.figure->transform()->position(), g.figure);
  named->AddComponent<ProductDetails>()->ID = kPastry;
  // Children before this index belong to the figure itself and are skipped. The rest are blown up
  // to 2, a size that no callout rests at, so each one that was reset can be told from one that
  // was not.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kEgg)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kJuice)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kPancake)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(named->transform()->localScale().x, 0.9f) << "a fixed rest, whatever the table says";
  EXPECT_FLOAT_EQ(g.figure->transform()->Find("SpecialItem2")->localScale().x, 2.0f);
}

TEST_F(BreakfastServeTest, OneCustomersCalloutsRestWithoutTouchingTheOthers) {
  kitchenkit::Guest g = Order(0, {kEgg});
  kitchenkit::Guest other = Order(1, {kJuice});
  CalloutFor(g, kEgg)->transform()->set_localScale({2, 2, 1});
  CalloutFor(other, kJuice)->transform()->set_localScale({2, 2, 1});
  // The argument selects the guest at index 1. The first guest's callout stays at 2, which shows
  // that the reset did not spread to the others.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(other, kJuice)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kEgg)->transform()->localScale().x, 2.0f);
  kitchen->ResetCustomerOrderScale(7);  // no such customer: nothing
}

TEST_F(BreakfastServeTest, AfterAServeEveryCustomerFigureIsBackToSize) {
  kitchenkit::Guest g = Order(0, {kEgg});
  g.figure->transform()->set_localScale({1.2f, 1.2f, 1});
  // Recorded by hand as the figure that a drag has enlarged. The serve must put its size back to
  // 1.0 and forget the pointer, or a later reset would act on a guest who is already leaving.
  kitchen->customerScaledObj = g.figure->transform();
  Serve(g, Ready(kEgg));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.figure->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(kitchen->customerScaledObj);
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public BreakfastServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  // The function passed in plays one complete serve, and the shared check decides how many coins
  // lie on the counter around it. Three is the number that starts the lesson, so cases with
  // another number must leave it alone.
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kEgg});
    Serve(g, Ready(kEgg));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

}  // namespace
}  // namespace breakfasttest

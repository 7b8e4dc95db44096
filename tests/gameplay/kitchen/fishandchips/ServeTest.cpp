// Serving a fish-and-chips customer: the bill and experience (nothing in
// super-chef levels), patience won back (the table's last entry for longer
// orders), the tip, the counters by the item that completed the order
// (other streets' counters among them), sounds, texts and daily quests, the
// every-customer-tipped mission, the three-cod window by name, the customer
// leaving or staying for a cherry tart, the tart's payment, the stations
// freed, the callout sizes and the coin lesson; and our guards: one item
// serves one callout, a tart whose order is not open stays the player's, a
// served crumpet counts as served.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FishAndChipsKitchenFixture.h"
#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace fishandchipstest {
namespace {

using K = FishAndChipsKitchenManager;
using kitchenkit::BillCase;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;

// Dish ids on a plate. Most tests serve kCod; the other two show that a different id leaves a kCod
// callout or dish alone, or run the same path with another dish.
constexpr int kCod = 531;
constexpr int kCodKpHcp = 536;
constexpr int kCodAll = 546;
// These ids come from the kitchen manager itself, so the tests follow it if its numbering changes.
constexpr int kCrumpet = K::kCrumpetId;
constexpr int kCider = K::kCiderId;
constexpr int kTart = K::kCherryTartId;

// Shared steps for every suite below. Ready() puts an item in the player's hand, while Steps() and
// Sale() wrap it in callbacks, so the kit's generic checks can drive this street without knowing
// its stations.
class FishAndChipsServeTest : public FishAndChipsKitchenTest {
 protected:
  // The order matters: the base fixture is set up first, then the random seed and the level number
  // are fixed, and only then does Start() run, so it sees the same values in every test.
  void SetUp() override {
    FishAndChipsKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a cod dish on place
  // `place` worth price 12 and xp 3, the glass of dispenser `place`, a
  // crumpet of the pan or the first tart of the tray.
  engine::Transform* Ready(int product, int place = 0) {
    // Each branch finds the item at its own kind of station, and all of them end in HandOver(), so
    // a test serves a glass, a crumpet, a tart or a dish in the same way. Any id that is not
    // cider, crumpet or tart is treated as a dish.
    engine::GameObject* item = nullptr;
    if (product == kCider) {
      // The place wraps around the number of stations. A case may therefore ask for a place past
      // the last one and still get a valid station, but two such places can then share one.
      item = Cup(place % kDispensers);
    } else if (product == kCrumpet) {
      item = Crumpet(place % kCrumpets);
      item->SetActive(true);
    } else if (product == kTart) {
      // The tray prices its pieces from the catalogue when it starts.
      item = Tart(0);
      // Price and experience are written onto the piece here, after it was fetched, so they
      // replace whatever the catalogue gave it. They must equal the 9 and 2 that Sale() announces,
      // or the payment checks compare against the wrong amounts.
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 9;
      record->XP = 2;
    } else {
      // The plate has to hold the dish before its item is fetched, because the record on the plate
      // is what gets served.
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases; the crumpet stands for
  // the kit's appetizer.
  kitchenkit::ServeSteps Steps() {
    // The first callback turns the kit's kind of serving into a product id, with everything other
    // than a plate dish or a drink falling through to the crumpet. The second prepares that id at
    // a place. It captures this, so the steps must not outlive the test.
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kCod : item == Serving::kDrink ? kCider : kCrumpet;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The cherry tart as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    // The fields are filled by position: id, price, experience, then the callbacks that open the
    // order, set the stock, read the stock and read the served count, then the name and the step
    // that readies a tart. Swapping the two numbers would still compile.
    return {kTart,
            9,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { TartOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              // The tart is unlocked together with setting its stock, so a case that only says how
              // many are left also gets a street where tarts are on sale.
              Global::set_FishAndChipsCherryTratUnlock(1);
              Global::set_FishAndChipsCherryTratCount(left);
            },
            [] { return Global::FishAndChipsCherryTratCount(); },
            [] { return Global::NoOfCherryTartServed(); },
            "Cheryytart",
            [this] { return Ready(kTart); }};
  }
};

// --- The bill, patience and tip ---------------------------------------------------------------

class BillTest : public FishAndChipsServeTest, public kitchenkit::WithCase<BillCase> {};

// The kit holds the expectations and this street supplies only its items, so a change to the
// shared billing rules is made in the kit's table and not here.
KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecords) { ExpectBilled(GetParam(), Steps()); }

// The crumpet earns no tip, so its cases are the crumpet table's below.
std::vector<BillCase> DishAndDrinkBillCases() {
  // The filtered list is built by value from the kit's table, so cases added there for dishes and
  // drinks are picked up here without an edit.
  std::vector<BillCase> cases;
  for (const BillCase& c : kitchenkit::BillCases())
    if (c.item != Serving::kAppetizer) cases.push_back(c);
  return cases;
}

// The lambda names each test after its case. Googletest needs these names to be unique within the
// suite and to hold only letters, digits and underscores, so the text in the table has to follow
// that.
KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(DishAndDrinkBillCases()),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// Two crumpets keep the order open after the first serve, so one customer shows both modes. The
// first adds 5 coins and 2 experience; the second, served after the switch to super-chef, leaves
// the bill at 5 yet still completes the order.
TEST_F(FishAndChipsServeTest, ACrumpetIsBilledAtItsPriceAndAtNothingInSuperChefLevels) {
  kitchenkit::Guest g = Order(0, {kCrumpet, kCrumpet});
  Serve(g, Ready(kCrumpet, 0));
  EXPECT_EQ(g.live->billAmount, 5);
  EXPECT_EQ(g.total->xp, 2);
  Global::isSuperChefGameMode = true;
  Serve(g, Ready(kCrumpet, 1));
  EXPECT_EQ(g.live->billAmount, 5) << "super-chef levels bill nothing";
  EXPECT_TRUE(g.live->isServed) << "the counters still apply";
}

// The class is empty because googletest ties a table of cases to a suite class. Each table needs a
// class of its own, or its cases would also run the tests of another one.
class PatienceTest : public FishAndChipsServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

TEST_F(FishAndChipsServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  // The patience starts at 1 of 100, far from the full value, so the cap cannot hide what was
  // added. Serving one of four items leaves three open, and 1 + 15 gives the 16 checked below.
  kitchenkit::Guest g = Order(0, {kCod, kCider, kCrumpet, kCodAll}, 1, 100);
  Serve(g, Ready(kCod, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
}

class TipTest : public FishAndChipsServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// --- The counters by the item that completed the order ----------------------------------------

struct CompletionCase {
  const char* what;
  int product;
  int tip;                          // 30 of 40 seconds left
  int texMex;                       // Global::NoOfCustomersServedInTexMex
  int asia;                         // Global::NoOfCustomersServedInAsiaStreat
  int paidTip;                      // Global::noOfCustomerWhoPayedTipInALevel
  // A pointer to the getter lets each row name its own counter. The cider row points at the total
  // of drinks, so for that row this check and the one on drinks read the same number.
  int (*itemCount)();               // the street's count of the item
  int drinks;                       // Global::totalNoOfDrinksServed
  int smoothiesIn7;                 // Global::noOfSmoothiesServedIn7Seconds
  // An empty value skips the check altogether; it does not assert silence.
  std::optional<SoundState> sound;  // none: the serve's sound has no clip
  const char* itemServed;           // Global::itemServed ("none" when left as it was)
  contracts::e_QUEST_TYPE quest;
};

class CompletionTest : public FishAndChipsServeTest, public kitchenkit::WithCase<CompletionCase> {};

KITCHEN_TEST_P(CompletionTest, TheItemThatCompletesAnOrderRaisesItsCounters) {
  const CompletionCase& c = GetParam();
  // A marker is stored first, so a row that expects "none" proves the serve left the value alone,
  // not that it happened to match an earlier one.
  Global::itemServed = "none";
  // 30 of 40 seconds is 0.75 of the patience, above the half that a tip needs. The cod dish and
  // the cider therefore earn 4, and the crumpet's 0 comes from the item and not from a slow serve.
  kitchenkit::Guest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(g.live->tipAmount, c.tip);
  EXPECT_EQ(g.total->tipAmount, c.tip);
  EXPECT_EQ(Global::tipAmount, c.tip);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), c.texMex);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.asia);
  // This counter goes by patience and not by coins: it is 1 for the crumpet too, although that
  // customer pays no tip. The next check is the one that follows the money.
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1) << "more than half the patience was left";
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.paidTip);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(c.itemCount(), 1);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::noOfSmoothiesServedIn7Seconds, c.smoothiesIn7);
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
  if (c.sound) {
    EXPECT_TRUE(sound.Heard(*c.sound));
  }
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  // The tip event is expected on every row with the row's own amount, so a crumpet still reports
  // it, with 0.
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, c.tip)));
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// The rows differ in more than the item. A crumpet raises the Asia counter where the other two
// raise the Tex-Mex one, and only the cider counts as a drink and a smoothie, changes itemServed
// to the smoothie's name and reports the beverage quest.
KITCHEN_CASES(Item, CompletionTest,
              kitchenkit::Cases(CompletionCase{"CodDish", kCodKpHcp, 4, 1, 0, 1, &Global::NoOfCodServed, 0, 0,
                                               SoundState::SFX_FOOD_DELIVERY, "none", contracts::e_QUEST_TYPE::Dishes},
                                CompletionCase{"Crumpet", kCrumpet, 0, 0, 1, 0, &Global::NoOfCrumpetServed, 0, 0,
                                               std::nullopt, "Crumpet", contracts::e_QUEST_TYPE::Dishes},
                                CompletionCase{"Cider", kCider, 4, 1, 0, 1, &Global::totalNoOfDrinksServed, 1, 1,
                                               SoundState::SFX_MAIN_BEVERAGE_DELIVERY, "strawberry_smoothie",
                                               contracts::e_QUEST_TYPE::Beverages}),
              [](const testing::TestParamInfo<CompletionCase>& p) { return std::string(p.param.what); });

// --- Quest counters of a completed order ----------------------------------------------------

std::string Increment(contracts::KitchenQuestCounter counter) {
  // The call log holds plain text, so the counter is turned into its number and formatted by the
  // kit's Args(). The result has to match the logged entry exactly for Has() to find it.
  return "Quests.Increment:" + kitchenkit::Args(static_cast<int>(counter));
}

// An angry customer served within three seconds, with quests open and the
// quest lesson done or not: a cod dish counts both once quests are open, a
// cider only after the lesson, a crumpet its angry customer only after the
// lesson and never a quick serve.
struct QuestGateCase {
  // The three last flags are what the log should contain after the serve. They are separate
  // because the item and the lesson decide each of them differently.
  const char* name;
  int product;
  bool lessonDone;
  bool quick;
  bool angry;
  bool served;  // the customer served counters, which always wait for the lesson
};
class QuestGateTest : public FishAndChipsServeTest, public kitchenkit::WithCase<QuestGateCase> {};

KITCHEN_TEST_P(QuestGateTest, AQuickServeAndAnAngryCustomerCountBehindTheirOwnGate) {
  using contracts::KitchenQuestCounter;
  const QuestGateCase& c = GetParam();
  // The quests are opened first and the lesson flag is set afterwards, so the row's value is the
  // one that stands when the item is served.
  OpenQuestGate();
  Global::set_IsQuestActivatedOnBoardingDone(c.lessonDone);
  // Half a second of the 40 has passed, well inside the three seconds. A row that expects no quick
  // serve is thus refused by its gate or its item, not by the clock.
  kitchenkit::Guest g = Order(0, {c.product}, 39.5f, 40);
  kitchenkit::MakeAngry(scene, g);
  Step();
  // The log is emptied after the customer turned angry and the step ran, so only calls made by the
  // serve itself can satisfy or fail the checks below.
  calls.Clear();
  Serve(g, Ready(c.product));
  ASSERT_TRUE(g.live->isServed);
  // The general counter and the one for the location must move together, so both are held to the
  // same flag.
  for (auto counter : {KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc})
    EXPECT_EQ(calls.Has(Increment(counter)), c.quick) << static_cast<int>(counter);
  for (auto counter :
       {KitchenQuestCounter::totalNoOfAngryCustServed, KitchenQuestCounter::totalNoOfAngryCustServedInLoc})
    EXPECT_EQ(calls.Has(Increment(counter)), c.angry) << static_cast<int>(counter);
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::totalCustServed)), c.served);
}

// Read the rows in pairs, before and after the lesson. The cod dish goes from quick and angry to
// all three, the cider from nothing to all three, and the crumpet from nothing to angry and
// served, its quick flag staying false.
KITCHEN_CASES(Item, QuestGateTest,
              kitchenkit::Cases(QuestGateCase{"CodDishOpen", kCodKpHcp, false, true, true, false},
                                QuestGateCase{"CodDishAfterTheLesson", kCodKpHcp, true, true, true, true},
                                QuestGateCase{"CiderOpen", kCider, false, false, false, false},
                                QuestGateCase{"CiderAfterTheLesson", kCider, true, true, true, true},
                                QuestGateCase{"CrumpetOpen", kCrumpet, false, false, false, false},
                                QuestGateCase{"CrumpetAfterTheLesson", kCrumpet, true, false, true, true}),
              [](const testing::TestParamInfo<QuestGateCase>& p) { return std::string(p.param.name); });

// The cod dish is never served, so the order stays open throughout. Both ciders still count at
// once, giving 2 and 2, while the customer counter waits at 0: item counters follow the serve,
// customer counters the completed order.
TEST_F(FishAndChipsServeTest, EveryCiderServeCountsAsASmoothieEvenWithItemsStillOpen) {
  kitchenkit::Guest g = Order(0, {kCider, kCider, kCod});
  Serve(g, Ready(kCider, 0));
  Serve(g, Ready(kCider, 1));
  EXPECT_EQ(Global::noOfSmoothiesServedIn7Seconds, 2);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 2);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 0) << "the customer is not complete yet";
}

// The number of customers includes the one being served. The others get an order but no item, so
// they have given no tip when the check is made.
struct EveryoneTippedCase {
  const char* what;
  int product;
  int customers;
  bool reported;
};

class EveryoneTippedTest : public FishAndChipsServeTest, public kitchenkit::WithCase<EveryoneTippedCase> {};

KITCHEN_TEST_P(EveryoneTippedTest, ACiderThatBringsEveryCustomerToATipReportsIt) {
  const EveryoneTippedCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product});
  // The others must be in place before the serve, since the comparison of tips with customers
  // happens during it. With two customers there is one tip for two, so nothing is reported.
  for (int other = 1; other < c.customers; ++other) Order(other, {kCod});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The flag and the call to the missions have to agree: both happen or neither does. The cod dish
  // row shows that one tip from the only customer is not enough when the item is no cider.
  EXPECT_EQ(Global::isCollectTipFromEveryCustomerInMexican, c.reported);
  EXPECT_EQ(calls.Has("Missions.CheckMissions"), c.reported);
}

KITCHEN_CASES(Serve, EveryoneTippedTest,
              kitchenkit::Cases(EveryoneTippedCase{"CiderToTheOnlyCustomer", kCider, 1, true},
                                EveryoneTippedCase{"CiderWithAnotherCustomerWaiting", kCider, 2, false},
                                EveryoneTippedCase{"CodDish", kCod, 1, false},
                                EveryoneTippedCase{"Crumpet", kCrumpet, 1, false}),
              [](const testing::TestParamInfo<EveryoneTippedCase>& p) { return std::string(p.param.what); });

// --- Three cod dishes in five seconds ---------------------------------------------------------

TEST_F(FishAndChipsServeTest, ThreeCodDishesWithinFiveSecondsOfTheFirstReportTheMissionOnce) {
  std::vector<kitchenkit::Guest> guests;
  for (int place = 0; place < 4; ++place) guests.push_back(Order(place, {kCod}));
  Serve(guests[0], Ready(kCod, 0));
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 1);
  ASSERT_TRUE(InvokePending(kitchen, "CheckServe3CodIn5Seconds")) << "the first cod dish opens the window";
  // Two seconds here and 2.5 further down make 4.5, still short of five, so the check in between
  // looks at a window that is nearly over but not closed.
  RunGameSeconds(2.0f);
  Serve(guests[1], Ready(kCod, 1));
  Serve(guests[2], Ready(kCod, 2));
  Serve(guests[3], Ready(kCod, 3));
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 4);
  RunGameSeconds(2.5f);
  EXPECT_FALSE(calls.Has("Missions.Serve3CodIn5Seconds")) << "not before the window ends";
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckServe3CodIn5Seconds"));
  EXPECT_EQ(calls.Count("Missions.Serve3CodIn5Seconds"), 1) << "a fourth dish in the window reports nothing more";
  // Closing the window clears its own count, while the street's total of cod dishes keeps all
  // four.
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 0);
  EXPECT_EQ(Global::NoOfCodServed(), 4);
}

// Two dishes fall short of three, yet the count is cleared all the same when the window ends. The
// later dish must therefore show 1; a 3 would mean that dishes from separate windows were added
// up.
TEST_F(FishAndChipsServeTest, TwoCodDishesInAWindowReportNothingAndTheNextDishOpensANewWindow) {
  kitchenkit::Guest a = Order(0, {kCod});
  kitchenkit::Guest b = Order(1, {kCod});
  kitchenkit::Guest later = Order(2, {kCod});
  Serve(a, Ready(kCod, 0));
  Serve(b, Ready(kCod, 1));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckServe3CodIn5Seconds"));
  EXPECT_FALSE(calls.Has("Missions.Serve3CodIn5Seconds"));
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 0);
  Serve(later, Ready(kCod, 2));
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckServe3CodIn5Seconds"));
}

// Both items are matched to the same order one after the other, so neither the serves nor the
// completed order may start the timer. Only cod dishes do.
TEST_F(FishAndChipsServeTest, CidersAndCrumpetsOpenNoCodWindow) {
  kitchenkit::Guest g = Order(0, {kCider, kCrumpet});
  Serve(g, Ready(kCider));
  Serve(g, Ready(kCrumpet));
  EXPECT_EQ(kitchen->currentServeCodIn5Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckServe3CodIn5Seconds"));
}

// --- The customer leaves or stays for a cherry tart -------------------------------------------

TEST_F(FishAndChipsServeTest, ACompletedCustomerWhoWantsATartAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kCod});
  // False means the tart is wanted but not yet asked for. Completing the main order is what makes
  // the customer ask, so isServed becomes true while isGoing stays false.
  TartOrder(g, false);
  Serve(g, Ready(kCod));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(FishAndChipsServeTest, AnOpenTartOrderIsPaidAndCountedWithoutAnotherTipOrCustomer) {
  // The kit check serves the cod dish and the tart and returns the guest, so the street's own
  // expectations can be added. Patience stays at 30, which shows that the refund for a partial
  // serve does not apply to a tart.
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kCod);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 30) << "no patience for a tart";
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its callout goes";
}

class ClosedTartTest : public FishAndChipsServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// The rows vary the two flags of a tart order, whether it was asked for and whether its time ran
// out, and the kit expects a refusal for each combination in its table.
KITCHEN_TEST_P(ClosedTartTest, ATartWhoseOrderIsNotOpenIsRefusedAndStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kCod, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedTartTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- The stations freed -----------------------------------------------------------------------

TEST_F(FishAndChipsServeTest, AServedDishLeavesAnEmptyPlateAndAFreePlace) {
  kitchenkit::Guest g = Order(0, {kCodKpHcp});
  // The layers are switched on by hand, so finding them hidden afterwards is the work of the serve
  // and not their starting state.
  Layer(0, "Cod")->SetActive(true);
  Layer(0, "Kp")->SetActive(true);
  Serve(g, Ready(kCodKpHcp));
  ASSERT_TRUE(kitchen->matched);
  // An id of -1 together with an empty ingredient list marks a plate as free. The place keeps its
  // own isEmpty flag, and both records have to be cleared or the two would disagree about the same
  // spot.
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_EQ(SpriteNameOf(PlateItem(0)), "");
  EXPECT_FALSE(Shown(Layer(0, "Cod")));
  EXPECT_FALSE(Shown(Layer(0, "Kp")));
  EXPECT_EQ(CalloutFor(g, kCodKpHcp), nullptr);
  EXPECT_FALSE(kitchen->selectedObject);
  // The copy from the hand may already be gone or only be marked for removal, so either state is
  // accepted.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
}

TEST_F(FishAndChipsServeTest, AServedGlassGoesBackToItsDispenser) {
  // The cod dish keeps the order open, so what is checked here comes from serving the glass and
  // not from a customer leaving.
  kitchenkit::Guest g = Order(0, {kCider, kCod});
  Serve(g, Ready(kCider));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_TRUE(RendererOn(Cup(0)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Cup(0)->GetComponent<ProductDetails>()->ID, -1) << "the dispenser refills the glass";
}

// A crumpet served with its copy in the hand counts as served, so the
// release does not send a used-up copy home.
TEST_F(FishAndChipsServeTest, AServedCrumpetLeavesThePanAndCountsAsServed) {
  kitchenkit::Guest g = Order(0, {kCrumpet, kCod});
  // The pan's object is kept before the serve, because the kitchen drops its own reference to it
  // and the test still has to see it hidden.
  engine::GameObject* crumpet = Ready(kCrumpet)->gameObject();
  // Without a copy in the hand the later check that selectedObject is empty would pass for the
  // wrong reason.
  ASSERT_TRUE(kitchen->selectedObject);
  Serve(g, crumpet->transform());
  EXPECT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(crumpet));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(CalloutFor(g, kCrumpet), nullptr);
}

// --- Our guards -------------------------------------------------------------------------------

class OneItemOneCalloutTest : public FishAndChipsServeTest, public kitchenkit::WithCase<int> {};

// The two callouts are equal, so a serve that went on after its first match would empty the order
// with one item. One match leaves one item open and the customer unserved.
KITCHEN_TEST_P(OneItemOneCalloutTest, OneItemServesOneOfTwoMatchingCallouts) {
  const int product = GetParam();
  kitchenkit::Guest g = Order(0, {product, product});
  Serve(g, Ready(product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_NE(CalloutFor(g, product), nullptr) << "the second one is still wanted";
  // The expected bill is the price of one item: 3 for the cider, 5 for the crumpet, 12 for the
  // dish. Billing both callouts would show 6, 10 or 24.
  EXPECT_EQ(g.live->billAmount, product == kCider ? 3 : product == kCrumpet ? 5 : 12) << "billed once";
}

KITCHEN_CASES(Item, OneItemOneCalloutTest, kitchenkit::Cases(kCod, kCider, kCrumpet));

// A refused item must leave everything as it was: the order still counts two items, the plate
// keeps its dish, the copy stays in the hand and nothing is counted as served, so the player can
// try elsewhere.
TEST_F(FishAndChipsServeTest, AnItemThatMatchesNoCalloutChangesNothing) {
  kitchenkit::Guest g = Order(0, {kCodAll, kCider});
  Serve(g, Ready(kCod));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(PlateRecord(0)->productID, kCod);
  EXPECT_EQ(kitchen->selectedObject.get(), copy.get());
  EXPECT_EQ(Global::dishServed, 0);
  Serve(g, Ready(kCrumpet));
  EXPECT_FALSE(kitchen->matched) << "nor does a crumpet nobody ordered";
}

// --- Callout sizes ----------------------------------------------------------------------------

using kitchenkit::GrowCase;

class CalloutGrowthTest : public FishAndChipsServeTest, public kitchenkit::WithCase<GrowCase> {};

KITCHEN_TEST_P(CalloutGrowthTest, AMatchingDraggedItemGrowsItsCalloutWithinItsBounds) {
  ExpectCalloutGrowth(GetParam(), kCodAll, Sale(), [this](int product) { return Ready(product); });
}

// A dish grows to 1.07 times its rest size; a drink or dessert to its rest
// size plus 0.15, or plus 0.12 once a tart callout was met.
KITCHEN_CASES(Item, CalloutGrowthTest,
              kitchenkit::Cases(GrowCase{"CodDish", kCodKpHcp, 0.5f, 0.535f, 0.535f},
                                GrowCase{"Cider", kCider, 0.6f, 0.642f, 0.75f},
                                GrowCase{"Crumpet", kCrumpet, 0.55f, 0.5885f, 0.70f},
                                GrowCase{"CherryTart", kTart, 0.7f, 0.749f, 0.82f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.what); });

// The order in which callouts are met matters, because the smaller step stays in force once a tart
// was seen. A cider would then stop at 0.6 + 0.12, or 0.72, and not at 0.75.
TEST_F(FishAndChipsServeTest, OnceATartCalloutWasMetEveryLaterDrinkCalloutGrowsLess) {
  ExpectSpecialItemCalloutLowersLaterGrowth(Sale(), kCod, kCider, [this](int product) { return Ready(product); });
}

TEST_F(FishAndChipsServeTest, CalloutsRestByTheirRecordOrName) {
  kitchenkit::Guest g = Order(0, {kCodAll, kCider, kCrumpet});
  TartOrder(g, true);
  // The sticker is a child with a product record like a callout's, but its id is none of those
  // ordered here. It shows that having a record is not enough to be resized.
  auto* other = scene.Object("Sticker", g.figure->transform()->position(), g.figure);
  other->AddComponent<ProductDetails>()->ID = 4;
  // The loop starts after the figure's own children, so only what was added to it, the callouts
  // and the sticker, is enlarged. A size of 2 matches none of the rest sizes, so each reset is
  // visible.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kCodAll)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kCider)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kCrumpet)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kTart)->transform()->localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 2.0f) << "another child stays";

  kitchenkit::Guest next = Order(1, {kCider});
  CalloutFor(next, kCider)->transform()->set_localScale({2, 2, 1});
  CalloutFor(g, kCider)->transform()->set_localScale({2, 2, 1});
  // With an index the reset is limited to the customer at that place. Both ciders are enlarged
  // first, so the one left at 2 proves the limit.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(next, kCider)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kCider)->transform()->localScale().x, 2.0f) << "only that customer's";
}

TEST_F(FishAndChipsServeTest, AfterAServeEveryCustomerFigureIsBackToSize) {
  kitchenkit::Guest g = Order(0, {kCod});
  // The figure is enlarged and remembered by hand, as if an item were being held over it. The
  // serve has to undo both: the size returns to 1, and the reference is cleared so that nothing
  // later resizes this customer by mistake.
  g.figure->transform()->set_localScale({1.2f, 1.2f, 1});
  kitchen->customerScaledObj = g.figure->transform();
  Serve(g, Ready(kCod));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.figure->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(kitchen->customerScaledObj);
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public FishAndChipsServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

// The serve is passed as a callback so that the kit can prepare the counter from its case first
// and run the serve when it needs it. The order is made inside the callback for the same reason,
// and the 3 is the number of coins that starts the lesson.
KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kCod});
    Serve(g, Ready(kCod));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

}  // namespace
}  // namespace fishandchipstest

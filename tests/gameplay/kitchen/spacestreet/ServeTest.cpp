// Serving a space-street customer: the bill and experience (nothing in
// super-chef levels), patience won back (the table's last entry for longer
// orders), the four-coin tip, the counters by the item served (another
// street's counter among them), sounds, texts and daily quests, the four
// timed windows by name, the every-customer-tipped mission, the customer
// leaving or staying for tessaract churros, the churros' payment, the
// stations freed, the callout sizes and the coin lesson; the check for food
// left at the level's end, the reset after a level and the windows closed
// when they cannot finish. And our guards: one item serves one callout, a
// churros piece whose order is not open stays the player's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SpaceStreetKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "progression/results/LevelResultState.h"

namespace spacestreettest {
namespace {

using K = SpaceStreetKitchenManager;
using kitchenkit::BillCase;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;

constexpr int kStarSteak = 650;
// Another star steak dish with its own product id. CounterTest expects it to raise both steak
// windows, so these counters go by the kind of dish and not by the id 650 alone.
constexpr int kStarSteakAll = 657;
constexpr int kSpaceCrab = 660;
constexpr int kAstroBurrito = 670;
constexpr int kKabab = K::kSpaceKababId;
constexpr int kZing = K::kNeutronZingId;
constexpr int kChurrosId = K::kTessaractChurrosId;

// Gives the serving tests a started kitchen and the adapters the shared kit cases need. Steps()
// and Sale() hand the kit this street's products as functions, Ready() makes one of them ready in
// the hand, and the kit's Expect helpers do the checking.
class SpaceStreetServeTest : public SpaceStreetKitchenTest {
 protected:
  void SetUp() override {
    SpaceStreetKitchenTest::SetUp();
    // The fixed seed and the level number are in place before Start(), so anything drawn or read
    // while the kitchen starts is the same in every run.
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 30;
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a dish on plate
  // `place` worth price 12 and xp 3, the glass of dispenser `place`, the
  // kabab portion of plate `place` or the first churros piece.
  engine::Transform* Ready(int product, int place = 0) {
    // Indices wrap, so a caller may simply count its serves upwards: kPlaces lands on plate 0
    // again. An id that is not the drink, the kabab or the churros is treated as a dish and laid
    // on a plate, which is why new dish ids need no branch here.
    engine::GameObject* item = nullptr;
    if (product == kZing) {
      item = Cup(place % kDispensers);
    } else if (product == kKabab) {
      item = KababPortion(place % kKababPlates);
    } else if (product == kChurrosId) {
      item = ChurrosPiece(0);
    } else {
      // The dish has to be on the plate first, since the plate's item handed over below carries
      // its record.
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  kitchenkit::ServeSteps Steps() {
    // Translates the kit's three kinds of serving into this street's products: a plate dish is the
    // star steak, a drink is the neutron zing, and whatever remains is the kabab. The second
    // function captures this test, so the steps must not outlive it.
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kStarSteak : item == Serving::kDrink ? kZing : kKabab;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The churros as the kit's special-item cases sell them.
  kitchenkit::SpecialItemSale Sale() {
    // The values are matched by position, so their order must follow the fields of the kit's
    // struct. Stock and served count are passed as functions and not as numbers, so they give the
    // current value each time they are called.
    return {kChurrosId,
            6,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) {
              SpecialOrder(g, kChurrosId, isOrdered, isTimeOver);
            },
            [this](int left) { ChurrosInStock(left); },
            [] { return Global::TessaractChurrosCount(); },
            [] { return Global::NoOfTessaractChurrosServed(); },
            "Tessaract_Churros",
            [this] { return Ready(kChurrosId); }};
  }
  // A star steak served to a new customer at place `place`.
  void ServeStarSteak(int place) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // after a failure here and may report further errors that follow from it.
    kitchenkit::Guest g = Order(place % kPlaces, {kStarSteak});
    Serve(g, Ready(kStarSteak, place));
    ASSERT_TRUE(kitchen->matched);
  }
};

// --- The bill, patience and tip ---------------------------------------------------------------

class BillTest : public SpaceStreetServeTest, public kitchenkit::WithCase<BillCase> {};

// The cases and the checks come from the kit and are shared; only the way an item is made ready
// belongs to this street. The tests for patience and the tip below are built alike.
KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndTheTipStillPaid) { ExpectBilled(GetParam(), Steps()); }

// The last argument names each case from its text. Googletest accepts only letters, digits and
// underscores there, and each name must be unique within the group, so a new case needs a text
// that fits.
KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(kitchenkit::BillCases()),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

class PatienceTest : public SpaceStreetServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

TEST_F(SpaceStreetServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  // The customer has 1 of 100 left, so the gift is far from the cap and can be read directly: four
  // items less one leaves three open, the entry is 15, and 1 + 15 gives 16.
  kitchenkit::Guest g = Order(0, {kStarSteak, kZing, kKabab, kSpaceCrab}, 1, 100);
  Serve(g, Ready(kStarSteak, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
  EXPECT_FALSE(g.move->isGoing);
}

class TipTest : public SpaceStreetServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

TEST_F(SpaceStreetServeTest, TheTipDoesNotDependOnTheItemThatCompletesTheOrder) {
  // The two customers stand at different places, since the first may still be there when the
  // second arrives. 20.5 of 40 is just above the half, 20, so both must earn the four coins.
  for (int product : {kKabab, kZing}) {
    SCOPED_TRACE(product);
    kitchenkit::Guest g = Order(product == kKabab ? 0 : 1, {product}, 20.5f, 40);
    Serve(g, Ready(product));
    EXPECT_EQ(g.live->tipAmount, 4);
  }
}

// --- The counters by the item served ----------------------------------------------------------

struct CounterCase {
  // One row for each kind of item. The fields from mainDishes to zings7 are the full expected
  // counts, so a zero is a check too: it shows that serving this item leaves the other counters
  // alone.
  const char* what;
  int product;
  int mainDishes;  // NoOfMainDishesServedInSpaceStreet
  int kababs;      // NoOfSpaceKababServed
  int drinks;      // totalNoOfDrinksServed
  // Twelve for the main dishes, which is the price Ready() gives a dish on a plate, and 0 for the
  // kabab and the drink.
  int pastaCoins;  // totalNoOfCoinsEarnedFromServingPasta
  // What each window's counter holds after one serve. A star steak raises both of its counters at
  // once, although the ten-second clock itself starts only with the second steak.
  int steaks4, steaks10, burritos6, zings7;
  SoundState sound;
  const char* itemServed;  // "none": left as it was
  contracts::e_QUEST_TYPE quest;
};

class CounterTest : public SpaceStreetServeTest, public kitchenkit::WithCase<CounterCase> {};

KITCHEN_TEST_P(CounterTest, TheItemThatCompletesAnOrderRaisesItsCounters) {
  const CounterCase& c = GetParam();
  // A main dish does not write itemServed, so a known text is put in first; finding it unchanged
  // shows that.
  Global::itemServed = "none";
  // 30 of 40 is more than half the patience, so the tip of 4 is earned and the quest event checked
  // further down carries that amount.
  kitchenkit::Guest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_TRUE(g.move->isGoing) << "no churros asked for: the customer leaves";
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomerServedInSpaceStreet(), 1);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::NoOfMainDishesServedInSpaceStreet(), c.mainDishes);
  EXPECT_EQ(Global::NoOfSpaceKababServed(), c.kababs);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.pastaCoins) << "the pasta street's counter";
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, c.steaks4);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, c.steaks10);
  EXPECT_EQ(Global::noOfAstroBurritoServedIn6Seconds, c.burritos6);
  EXPECT_EQ(Global::noOfNeutronZingServedIn7Seconds, c.zings7);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 4)));
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(
    Item, CounterTest,
    kitchenkit::Cases(CounterCase{"StarSteak", kStarSteakAll, 1, 0, 0, 12, 1, 1, 0, 0, SoundState::SFX_FOOD_DELIVERY,
                                  "none", contracts::e_QUEST_TYPE::Dishes},
                      CounterCase{"GrilledSpaceCrab", kSpaceCrab, 1, 0, 0, 12, 0, 0, 0, 0,
                                  SoundState::SFX_FOOD_DELIVERY, "none", contracts::e_QUEST_TYPE::Dishes},
                      CounterCase{"AstroBurrito", kAstroBurrito, 1, 0, 0, 12, 0, 0, 1, 0, SoundState::SFX_FOOD_DELIVERY,
                                  "none", contracts::e_QUEST_TYPE::Dishes},
                      CounterCase{"SpaceKabab", kKabab, 0, 1, 0, 0, 0, 0, 0, 0, SoundState::SFX_SELECT_APPETIZER,
                                  "Space_Kabab", contracts::e_QUEST_TYPE::Dishes},
                      CounterCase{"NeutronZing", kZing, 0, 0, 1, 0, 0, 0, 0, 1, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                  "Neutron_Zing", contracts::e_QUEST_TYPE::Beverages}),
    [](const testing::TestParamInfo<CounterCase>& p) { return std::string(p.param.what); });

TEST_F(SpaceStreetServeTest, APartialServeCountsItsItemButNotTheCustomer) {
  // The drink keeps the order open after the burrito, which separates what is counted for each
  // item from what is counted only when an order is complete.
  kitchenkit::Guest g = Order(0, {kAstroBurrito, kZing});
  Serve(g, Ready(kAstroBurrito));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::NoOfMainDishesServedInSpaceStreet(), 1);
  EXPECT_EQ(Global::noOfAstroBurritoServedIn6Seconds, 1) << "every delivery feeds its window";
  EXPECT_EQ(Global::NoOfCustomerServedInSpaceStreet(), 0);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), 0) << "only a completing main dish counts";
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);
}

TEST_F(SpaceStreetServeTest, WhenEveryCustomerOfTheLevelTippedTheMissionIsToldOnce) {
  // Both customers are there before the first is served, so one tip is still outstanding after
  // that serve and the flag must stay false. It turns true with the second, and the missions are
  // checked that one time.
  kitchenkit::Guest first = Order(0, {kStarSteak});
  kitchenkit::Guest second = Order(1, {kZing});
  Serve(first, Ready(kStarSteak, 0));
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInSpaceStreet);
  Serve(second, Ready(kZing, 1));
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInSpaceStreet);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
}

TEST_F(SpaceStreetServeTest, ACustomerWearingGlassesIsCounted) {
  kitchenkit::Guest g = Order(0, {kZing});
  // The mark sits on the customer's figure and not in the order, so it is set there before
  // serving.
  g.figure->GetComponent<CustomerCharacterstics>()->isWearingGlasses = true;
  Serve(g, Ready(kZing));
  EXPECT_EQ(Global::noOfCustomerServedWearingGlasses(), 1);
}

// --- The timed windows ------------------------------------------------------------------------

class WindowTest : public SpaceStreetServeTest, public kitchenkit::WithCase<kitchenkit::WindowCase> {};

KITCHEN_TEST_P(WindowTest, TheFirstServeOpensTheWindowAndItsCheckRunsByNameAtItsEnd) {
  const kitchenkit::WindowCase& c = GetParam();
  // The kit decides how often to serve and passes a running index, which wraps to the places there
  // are. The ASSERT inside ends just this function, not the whole test.
  ExpectTimedWindow(c, missions->judged, [&](int place) {
    kitchenkit::Guest g = Order(place % kPlaces, {c.product});
    Serve(g, Ready(c.product, place));
    ASSERT_TRUE(kitchen->matched);
  });
}

// These return references so that the table can hold a function pointer. The counter is then
// looked up when a case runs, and a case can read or change the real value and not a copy taken
// when the table was built.
int& StarSteaks4() { return Global::noOfStartSteakServedIn4Seconds; }
int& Burritos6() { return Global::noOfAstroBurritoServedIn6Seconds; }
int& Zings7() { return Global::noOfNeutronZingServedIn7Seconds; }

// The first text in each row is the method's name as the kitchen invokes it, so its spelling must
// match exactly, "Neotron" included; a corrected spelling here would look for a check that is
// never scheduled. It also serves as the name of the test case.
KITCHEN_CASES(
    Window, WindowTest,
    kitchenkit::Cases(kitchenkit::WindowCase{"CheckNoOfStartSteakServedIn4Seconds", kStarSteak, 4.0f, &StarSteaks4},
                      kitchenkit::WindowCase{"CheckNoOfAstroBurritoServedIn6Seconds", kAstroBurrito, 6.0f, &Burritos6},
                      kitchenkit::WindowCase{"CheckNoOfNeotronZingServedIn7Seconds", kZing, 7.0f, &Zings7}),
    [](const testing::TestParamInfo<kitchenkit::WindowCase>& p) { return std::string(p.param.method); });

TEST_F(SpaceStreetServeTest, TheFourthStarSteakRunsTheTenSecondCheckAtOnce) {
  ServeStarSteak(0);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfStartSteakServedIn4Seconds")) << "the first opens the 4-second window";
  // The 1 second here and the 0.5 below add up to 1.5, well inside the four-second window. That is
  // why its counter still reaches 4 with the last of these steaks.
  RunGameSeconds(1);
  ServeStarSteak(1);
  ServeStarSteak(2);
  // Lets the clock that the second steak started move off 0. Three steaks are not enough for the
  // check, so it must not have run yet.
  RunGameSeconds(0.5f);
  EXPECT_GT(kitchen->_NoOfStarStreakTime, 0) << "the ten-second clock runs from the second";
  EXPECT_FALSE(calls.Has("Missions.CheckNoOfStartSteakServedIn10Seconds"));
  ServeStarSteak(3);
  EXPECT_EQ(calls.Count("Missions.CheckNoOfStartSteakServedIn10Seconds"), 1);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 4) << "the judge keeps what it judged";
  EXPECT_FLOAT_EQ(kitchen->_NoOfStarStreakTime, 0);
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 4);

  // Now the missions refuse to judge. The counter is put at 3 by hand, the next steak makes it 4
  // and triggers the check again, and since nothing was judged the counter must fall back to 0 so
  // a later serve can start afresh.
  missions->judged = false;
  Global::noOfStartSteakServedIn10Seconds = 3;
  ServeStarSteak(4);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 0) << "an unjudged window closes";
}

// A check still to run when the kitchen goes or the level is reset would
// never judge its window: the counter would stay above 0, no later serve
// would open a window and the mission could never complete.
TEST_F(SpaceStreetServeTest, AResetInsideAWindowClosesItSoTheNextServeOpensANewOne) {
  // Two steaks, because the first opens the four-second window and the second starts the
  // ten-second clock. With the drink added, the reset meets three unfinished windows at once.
  ServeStarSteak(0);
  ServeStarSteak(1);
  kitchenkit::Guest g = Order(2, {kZing});
  Serve(g, Ready(kZing, 2));
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 0);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 0);
  EXPECT_EQ(Global::noOfNeutronZingServedIn7Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfStartSteakServedIn4Seconds"));
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfNeotronZingServedIn7Seconds"));

  // A window opens when its counter goes from 0 to 1. This serve can open one only because the
  // reset brought the counter back to 0 and took the old check off the schedule.
  ServeStarSteak(0);
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfStartSteakServedIn4Seconds")) << "a new window opens";
}

TEST_F(SpaceStreetServeTest, AJudgedWindowKeepsItsCountThroughAReset) {
  ServeStarSteak(0);
  // Waits until the check has run, so nothing is pending when the reset comes. In the test above
  // the checks were outstanding and the counters were zeroed; here the count has been judged and
  // must survive.
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfStartSteakServedIn4Seconds"));
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 1) << "nothing pending: the judge's count stays";
}

TEST_F(SpaceStreetServeTest, TheKitchenGoingInsideAWindowClosesIt) {
  kitchenkit::Guest g = Order(0, {kAstroBurrito});
  Serve(g, Ready(kAstroBurrito));
  // Two steaks are served so that the ten-second clock is running too when the kitchen goes, next
  // to the two windows that wait for a named check.
  ServeStarSteak(1);
  ServeStarSteak(2);
  ASSERT_EQ(Global::noOfAstroBurritoServedIn6Seconds, 1);
  engine::Destroy(kitchen->gameObject());
  // Destruction is completed in the following step, so the fixture's pointer is cleared first and
  // the counters are read only after that step.
  kitchen = nullptr;
  Step();
  EXPECT_EQ(Global::noOfAstroBurritoServedIn6Seconds, 0);
  EXPECT_EQ(Global::noOfStartSteakServedIn4Seconds, 0);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 0);
}

// --- Tessaract churros ------------------------------------------------------------------------

TEST_F(SpaceStreetServeTest, ACustomerWhoWantsChurrosStaysForThemAfterTheOrder) {
  kitchenkit::Guest g = Order(0, {kStarSteak});
  // The customer wants churros but has not ordered them yet. The steak therefore completes the
  // order, isServed becomes true, and the customer still must not leave.
  SpecialOrder(g, kChurrosId, /*isOrdered=*/false);
  Serve(g, Ready(kStarSteak));
  ASSERT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:" + kitchenkit::Args(0))) << "the churros order shows";
}

TEST_F(SpaceStreetServeTest, ChurrosOnAnOpenOrderArePaidWithoutAnotherCustomerOrTip) {
  ExpectSpecialItemPaid(Sale(), kStarSteak);
  // The tips event is sent for the churros as well, only with the amount 0, so whoever listens
  // must cope with a tip of nothing.
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 0)));
}

// Its cases differ in two flags, whether the churros were ordered and whether their time is over.
// The check is given both, along with the same sale that is paid when the order is open.
class ClosedChurrosTest : public SpaceStreetServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// Taking the piece without paying for it would lose the player a churros.
KITCHEN_TEST_P(ClosedChurrosTest, ChurrosWithoutAnOpenOrderStayThePlayersAndGoHome) {
  ExpectSpecialItemRefused(Sale(), kStarSteak, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedChurrosTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- The stations freed -----------------------------------------------------------------------

TEST_F(SpaceStreetServeTest, AServedDishEmptiesItsPlate) {
  kitchenkit::Guest g = Order(0, {kSpaceCrab});
  engine::Transform* dish = Ready(kSpaceCrab, 2);
  // Switched on by hand, so that the layer being hidden afterwards is known to come from the
  // serving.
  Layer(2, "Gsc")->SetActive(true);
  Serve(g, dish);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(PlateRecord(2)->productID, -1);
  EXPECT_FALSE(Shown(Layer(2, "Gsc")));
  EXPECT_TRUE(Shown(PlateItem(2))) << "the plate's holder stays for the next dish";
  EXPECT_EQ(CalloutFor(g, kSpaceCrab), nullptr);
}

TEST_F(SpaceStreetServeTest, AServedKababLeavesItsPlateAndThePotReadiesTheNext) {
  // The kababs are unlocked before the serve, as the pot has to be in use for the next portion to
  // be made ready.
  Global::set_SpaceKababUnlocked(1);
  kitchenkit::Guest g = Order(0, {kKabab});
  engine::Transform* portion = Ready(kKabab, 1);
  Serve(g, portion);
  EXPECT_FALSE(Shown(portion->gameObject()));
  EXPECT_TRUE(RendererOn(KababPlate(1))) << "the empty plate shows";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(SpaceStreetServeTest, AServedDrinksGlassGoesBackToItsDispenser) {
  kitchenkit::Guest g = Order(0, {kZing});
  engine::Transform* glass = Ready(kZing, 1);
  // Hidden by hand to stand for a glass that is away from its dispenser. Serving has to show it
  // again, or the dispenser would have no glass left to fill.
  glass->gameObject()->SetActive(false);
  Serve(g, glass);
  EXPECT_TRUE(Shown(glass->gameObject()));
  EXPECT_FALSE(kitchen->itemSelected);
}

TEST_F(SpaceStreetServeTest, OneItemServesOneCalloutOfItsKind) {
  // Two equal drinks are asked for, so a serve that matched every callout with this id would
  // complete the order with one glass. One callout and one open item must remain.
  kitchenkit::Guest g = Order(0, {kZing, kZing});
  Serve(g, Ready(kZing));
  EXPECT_EQ(CalloutsFor(g, kZing), 1);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
}

TEST_F(SpaceStreetServeTest, AnItemTheCustomerDidNotOrderChangesNothing) {
  kitchenkit::Guest g = Order(0, {kSpaceCrab});
  // CheckProduct is called directly with the flag already true. On an item that was not ordered it
  // leaves the flag as it is, so a caller has to clear it beforehand if it wants to read it as the
  // answer.
  kitchen->matched = true;
  kitchen->CheckProduct(g.figure->transform(), Ready(kAstroBurrito));
  EXPECT_TRUE(kitchen->matched) << "a flag left from before stays for the caller";
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(CalloutsFor(g, kSpaceCrab), 1);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
}

// --- Callout sizes ----------------------------------------------------------------------------

TEST_F(SpaceStreetServeTest, CalloutsGoBackToTheRestSizeOfTheirKind) {
  kitchenkit::Guest g = Order(0, {kStarSteak, kAstroBurrito, kZing, kKabab});
  SpecialOrder(g, kChurrosId, true);
  // The sizes are chosen by the callout's object name. SpecialOrder names its child
  // "SpecialItem2", so a second churros callout with an id for a name is added, and the two show
  // both outcomes.
  engine::GameObject* churros = scene.Object("674", At(g.figure), g.figure);
  churros->AddComponent<ProductDetails>()->ID = kChurrosId;
  // The first customerDefaultChildCount children belong to the figure itself; the callouts follow
  // them. Starting there enlarges only callouts, all to 2, a size that is none of the rest sizes
  // expected below.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  contracts::Get<contracts::StreetKitchen>().ResetCustomerOrderScale(
      contracts::StreetKitchenId::SpaceStreetKitchenManager, 0);
  EXPECT_FLOAT_EQ(CalloutFor(g, kStarSteak)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kAstroBurrito)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kZing)->transform()->localScale().y, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kKabab)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(churros->transform()->localScale().x, 0.9f);
  engine::GameObject* named = g.figure->transform()->Find("SpecialItem2")->gameObject();
  EXPECT_FLOAT_EQ(named->transform()->localScale().x, 2) << "classed by name: a callout not named by id stays";
}

TEST_F(SpaceStreetServeTest, ResettingOneCustomersCalloutsLeavesTheOthers) {
  kitchenkit::Guest first = Order(0, {kZing});
  kitchenkit::Guest second = Order(1, {kZing});
  CalloutFor(first, kZing)->transform()->set_localScale({2, 2, 1});
  CalloutFor(second, kZing)->transform()->set_localScale({2, 2, 1});
  // Called with place 1, so the customer at place 0 keeps the enlarged callout, and that same
  // callout then serves to show that a call meant for another street does nothing here.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(first, kZing)->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(CalloutFor(second, kZing)->transform()->localScale().x, 0.6f);
  contracts::Get<contracts::StreetKitchen>().ResetCustomerOrderScale(contracts::StreetKitchenId::TapasKitchenManager,
                                                                     contracts::StreetKitchen::kAllCustomers);
  EXPECT_FLOAT_EQ(CalloutFor(first, kZing)->transform()->localScale().x, 2) << "another street's kitchen is not here";
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public SpaceStreetServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, TheCollectAllCoinsLessonStartsAtThreeCoinsOnTheCounter) {
  // The kit decides how many coins lie on the counter and needs from this street only the number,
  // 3, and a complete serve to trigger the check.
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kStarSteak});
    Serve(g, Ready(kStarSteak));
  });
}

KITCHEN_CASES(Coins, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

// --- Food left at the level's end -------------------------------------------------------------

TEST_F(SpaceStreetServeTest, FoodLeftOnAPlateAPanOrACheckedObjectIsFound) {
  // A first look at the clean kitchen, so that each true below can be put down to the one thing
  // just added. Each source is taken away again before the next is tried.
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd()) << "empty plates, no pan cooking, nothing checked";

  DishOnPlate(3, kAstroBurrito);
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd());
  PlateRecord(3)->productID = -1;

  kitchen->cornForCheckMission[1]->GetComponent<ProductDetails>()->ID = kKabab;
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd());
  kitchen->cornForCheckMission[1]->GetComponent<ProductDetails>()->ID = -1;

  // Food counts only when both it and its pan are active. First the food alone is switched on and
  // must be ignored, then the pan, and at last the food is hidden while the pan stays.
  PanFood(5)->SetActive(true);
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd()) << "a hidden pan holds nothing";
  Pan(5)->SetActive(true);
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd());
  PanFood(5)->SetActive(false);
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd());
}

TEST_F(SpaceStreetServeTest, TheResultScreenHearsOfFoodLeftFromThisKitchen) {
  LevelResultState* result = scene.Object("LevelResult")->AddComponent<LevelResultState>();
  // Starts at true, so the false after the first check has been written by it. In this flag true
  // stands for food that was left, as the second half shows with a pan and its food switched on.
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = true;
  result->CheckLeftoverFood();
  EXPECT_FALSE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet) << "nothing was left";
  Pan(2)->SetActive(true);
  PanFood(2)->SetActive(true);
  result->CheckLeftoverFood();
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet) << "a steak was left on the grill";
}

// --- The reset after a level ------------------------------------------------------------------

TEST_F(SpaceStreetServeTest, TheResetEmptiesTheKitchenAndTheCustomerLists) {
  Global::set_SpaceKababUnlocked(1);
  // The level decides which raw kabab the reset shows: level 2 gives appetizerRaw[2], checked at
  // the end.
  ProductRow(K::kSpaceKababProductEntry).upgradeLevel = 2;
  kitchenkit::Guest g = Order(0, {kStarSteak});
  // Read by DishOnPlate in the next line, so it has to be set first. Three ingredients give the
  // reset a list that really has to be emptied.
  dishLayers = {K::kStarSteakId, K::kRanceSauceId, K::kSpaceSaladId};
  DishOnPlate(1, 653);
  // A faded plate, so the reset has to bring the alpha from 0.3 back to 1.
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  Ready(kZing, 0);
  // The reset clears selectedObject, so a reference of our own is kept to see that the copy in the
  // hand is destroyed as well and not merely forgotten.
  engine::Ref<engine::GameObject> copy = kitchen->selectedObject;
  // selectedSlab is static: it is set here through the object and read below through the class,
  // and it would carry over to the next kitchen if the reset did not return it to -1.
  kitchen->selectedSlab = 2;
  Pan(0)->SetActive(true);
  PanFood(0)->SetActive(true);
  Machine(0)->SetActive(true);
  streetkitchen::SetSprite(KababPortion(0), Sprite("portion"));

  kitchen->ResetProgress();
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty()) << "the dish's ingredient list is emptied";
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_EQ(PlateRecord(1)->productPrice, 0);
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_FLOAT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(g.figure));
  EXPECT_FALSE(Shown(PanFood(0)));
  EXPECT_FALSE(Shown(Cup(0))) << "the dispensers are hidden";
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[2])) << "the raw kabab of the level bought";
  EXPECT_EQ(SpriteNameOf(KababPortion(0)), "") << "the usable plates' portions are cleared";
  // Customers are kept in two lists, and both have to be emptied; one left in either would still
  // be counted in the next level.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

}  // namespace
}  // namespace spacestreettest

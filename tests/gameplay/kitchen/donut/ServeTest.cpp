// Serving a donut customer: the bill and experience by kind of item (nothing
// in super-chef levels), the counters, sounds and daily-quest events each
// kind feeds (other streets' counters among them), patience won back
// (capped at the customer's full patience, the table's last entry for
// longer orders), the tip (none for donut holes) and the every-customer-
// tipped mission of the smoothie, quest gates, the five-second window by
// name, the lessons of levels 1 and 13, the customer staying for cheesecake
// bars and their payment, the callouts' sizes under a dragged item and at
// rest, and the coin lesson; and our guards: cheesecake bars whose order is
// not open stay the player's, and a window the level closes inside does not
// stay open.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "gameplay/kitchen/donut/DonutKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using Step = InGameBoardingIDs;

constexpr int kDonut = K::kFirstPlateId;          // 973, the donut alone
constexpr int kSprinkles = K::kSprinklesPlateId;  // 974
constexpr int kHotChocolate = 975;                // donut with hot chocolate
constexpr int kMarshmallow = 976;                 // no hot chocolate
constexpr int kEverything = K::kLastPlateId;      // 988, hot chocolate among the rest
constexpr int kHoles = K::kDonutHolesId;
constexpr int kSmoothie = K::kSmoothieId;
constexpr int kCheesecake = K::kCheesecakeBarsId;

class DonutServeTest : public DonutKitchenTest {
 protected:
  void SetUp() override {
    DonutKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    UnlockEverything();
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over: a
  // donut plate on place `place` worth 12 and 3 xp, the cup of dispenser
  // `place` (3 and 1), donut-hole bowl `place` (4 and 2) or the first
  // cheesecake bar (7 and 2).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    if (product == kSmoothie) {
      item = Cup(place % kDispensers);
    } else if (product == kHoles) {
      item = HoleBowl(place % kHoleBowls);
    } else if (product == kCheesecake) {
      item = CheesecakePiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 7;
      record->XP = 2;
    } else {
      dishLayers = {K::kDonutBatterId};
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases: a donut plate, the
  // smoothie and the donut holes.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kDonut : item == Serving::kDrink ? kSmoothie : kHoles;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  void CheesecakeOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrderNamedById(g, kCheesecake, isOrdered, isTimeOver);
  }
  kitchenkit::SpecialItemSale Sale() {
    return {
        kCheesecake,
        7,
        2,
        [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { CheesecakeOrder(g, isOrdered, isTimeOver); },
        [](int left) {
          Global::set_DonutStCheesecakeBarsUnlock(1);
          Global::set_DonutStCheesecakeBarsCount(left);
        },
        [] { return Global::DonutStCheesecakeBarsCount(); },
        [] { return Global::totalNoOfCheesecakeBarsServed(); },
        "",
        [this] { return Ready(kCheesecake); }};
  }
};

// --- What each kind of item feeds -------------------------------------------------------------

struct KindCase {
  const char* what;
  int product;
  int price;
  int xp;
  int tip;          // with 30 of 40 seconds left
  int donuts;       // Global::totalNoOfDonutsServed
  int chocolate;    // Global::totalNoOfHotChocolateServed
  int holes;        // Global::totalNoOfDonutHolesServed, and the oriental street's NoOfCustomersServedInAsiaStreat
  int smoothies;    // Global::totalNoOfSmoothiesServed and totalNoOfDrinksServed
  int fromServing;  // Global::totalNoOfCoinsEarnedFromServingPasta
  bool window;      // the five-second window opens
  // None: the kind's clip has no sound slot to hear it in.
  std::optional<SoundState> sound;
  contracts::e_QUEST_TYPE quest;
};

const KindCase kKinds[] = {
    {"DonutAlone", kDonut, 12, 3, 4, 1, 0, 0, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"DonutWithHotChocolate", kHotChocolate, 12, 3, 4, 1, 1, 0, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"DonutWithMarshmallow", kMarshmallow, 12, 3, 4, 1, 0, 0, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"DonutWithEverything", kEverything, 12, 3, 4, 1, 1, 0, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"DonutHoles", kHoles, 4, 2, 0, 0, 0, 1, 0, 0, false, std::nullopt, contracts::e_QUEST_TYPE::Dishes},
    {"Smoothie", kSmoothie, 3, 1, 4, 0, 0, 0, 1, 0, true, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     contracts::e_QUEST_TYPE::Beverages},
};

class KindTest : public DonutServeTest, public kitchenkit::WithCase<KindCase> {};

// The item completes a one-item order with 30 of 40 seconds left: billed on
// both records, the customer served with the kind's tip (a fast customer of
// donut holes tips nothing, but still counts as one who would have) and
// sent away, the kind's own counters, sound and daily-quest event, and the
// copy used up.
KITCHEN_TEST_P(KindTest, ACompletingServeFeedsTheKindsCounters) {
  const KindCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, c.tip);
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1) << "a fast customer";
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  EXPECT_EQ(Global::totalNoOfDonutsServed(), c.donuts);
  EXPECT_EQ(Global::totalNoOfHotChocolateServed(), c.chocolate);
  EXPECT_EQ(Global::totalNoOfDonutHolesServed(), c.holes);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.holes);
  EXPECT_EQ(Global::totalNoOfSmoothiesServed(), c.smoothies);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.smoothies);
  EXPECT_EQ(Global::totalNoOfCheesecakeBarsServed(), 0);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.fromServing);
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, c.window ? 1 : 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfCustomerServedIn5Seconds"), c.window);
  EXPECT_EQ(Global::dishServed, 1);
  if (c.sound) {
    EXPECT_TRUE(sound.Heard(*c.sound));
  }
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_EQ(CalloutFor(g, c.product), nullptr) << "the callout goes";
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Item, KindTest, kitchenkit::CasesIn(kKinds),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.what); });

// The kit's bill table for the plate and the smoothie (the donut holes tip
// nothing; their bill is in the kind table above).
std::vector<kitchenkit::BillCase> TippedBillCases() {
  std::vector<kitchenkit::BillCase> cases;
  for (const kitchenkit::BillCase& c : kitchenkit::BillCases())
    if (c.item != Serving::kAppetizer) cases.push_back(c);
  return cases;
}

class BillTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::BillCase> {};

KITCHEN_TEST_P(BillTest, EveryItemIsBilledAtItsPriceAndNothingInSuperChef) { ExpectBilled(GetParam(), Steps()); }

KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(TippedBillCases()),
              [](const testing::TestParamInfo<kitchenkit::BillCase>& p) { return std::string(p.param.what); });

TEST_F(DonutServeTest, DonutHolesAreBilledNothingInSuperChef) {
  Global::isSuperChefGameMode = true;
  kitchenkit::Guest g = Order(0, {kHoles});
  Serve(g, Ready(kHoles));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  EXPECT_EQ(Global::totalNoOfDonutHolesServed(), 1) << "the counters still run";
}

// A served item matches only its own callout: another plate, a cup for a
// plate, a bowl for a cup; a smoothie beside a cheesecake order leaves the
// cheesecake count alone.
TEST_F(DonutServeTest, AnItemTheOrderDoesNotListServesNothing) {
  kitchenkit::Guest g = Order(0, {kHotChocolate, kSmoothie});
  CheesecakeOrder(g, true);
  Serve(g, Ready(kDonut));
  EXPECT_FALSE(kitchen->matched);
  Serve(g, Ready(kHoles));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::totalNoOfDonutsServed(), 0);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
  Serve(g, Ready(kSmoothie));
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::totalNoOfCheesecakeBarsServed(), 0);
}

// The served places are freed: the plate emptied, the donut-hole bowl used
// up, the cup back at its dispenser.
TEST_F(DonutServeTest, ServedStationsAreFreedByKind) {
  kitchenkit::Guest a = Order(0, {kSprinkles});
  Layer(1, "Sprinkles")->SetActive(true);
  Serve(a, Ready(kSprinkles, 1));
  EXPECT_TRUE(Shown(PlateItem(1))) << "the plate stays on its place";
  EXPECT_FALSE(Shown(Layer(1, "Sprinkles")));
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);

  kitchenkit::Guest b = Order(1, {kHoles});
  HoleBowl(2)->SetActive(true);
  Serve(b, Ready(kHoles, 2));
  EXPECT_FALSE(Shown(HoleBowl(2))) << "the bowl is used up";
  EXPECT_FALSE(kitchen->itemSelected);

  kitchenkit::Guest c = Order(2, {kSmoothie});
  Cup(1)->SetActive(false);
  Serve(c, Ready(kSmoothie, 1));
  EXPECT_TRUE(Shown(Cup(1))) << "the cup is back for the next pour";
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- Patience and the tip ---------------------------------------------------------------------

class PatienceTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The patience won back is capped on the live record: the full patience as
// loaded stays what it was, so a customer cannot tip on a raised full
// patience; and an order longer than the three-entry table takes its last
// entry instead of reading past it.
TEST_F(DonutServeTest, PatienceWonBackIsCappedOnTheLiveRecordAndLongOrdersTakeTheLastEntry) {
  kitchenkit::Guest g = Order(0, {kDonut, kSmoothie, kHoles}, 38, 40);
  Serve(g, Ready(kDonut));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40);
  EXPECT_FLOAT_EQ(g.total->waitingTime, 40) << "the full patience as loaded";
  EXPECT_FLOAT_EQ(g.move->increaseBy, 15 * g.move->decreamentAmount);
  g.live->waitingTime = 20;
  Serve(g, Ready(kHoles));
  Serve(g, Ready(kSmoothie));
  EXPECT_EQ(g.live->tipAmount, 4) << "30 of 40 after the bonus of 10";

  kitchenkit::Guest longer = Order(1, {kDonut, kSmoothie, kHoles, kSprinkles}, 1, 100);
  Serve(longer, Ready(kDonut, 1));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(longer.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(longer.live->numberOfItemOrdered, 3);
}

class TipTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// Every customer of the level tipping completes the street's tip mission,
// checked only when a smoothie completes the last one.
TEST_F(DonutServeTest, EveryCustomerTippingCompletesTheTipMissionAtASmoothie) {
  kitchenkit::Guest a = Order(0, {kDonut});
  kitchenkit::Guest b = Order(1, {kHoles});
  Serve(a, Ready(kDonut, 0));
  Serve(b, Ready(kHoles));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 2);
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInMexican) << "a plate or the holes do not check it";
  kitchenkit::Guest c = Order(2, {kSmoothie});
  Serve(c, Ready(kSmoothie));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 3);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInMexican);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// --- Quests -----------------------------------------------------------------------------------

// The quest counters move only behind their gate; a plate or smoothie
// completing an order within three seconds counts as a quick serve, the
// donut holes never do; the smoothie counts as a drink.
TEST_F(DonutServeTest, QuestCountersMoveOnlyBehindTheirGate) {
  using contracts::KitchenQuestCounter;
  using kitchenkit::QuestIncrement;
  kitchenkit::Guest closed = Order(0, {kDonut, kSmoothie}, 39.5f, 40);
  Serve(closed, Ready(kDonut, 0));
  Serve(closed, Ready(kSmoothie, 0));
  EXPECT_FALSE(calls.Has(QuestIncrement(KitchenQuestCounter::totalCustServed))) << "the gate is closed";
  EXPECT_FALSE(calls.Has(QuestIncrement(KitchenQuestCounter::totalDrinksServed)));

  OpenQuestGate();
  kitchenkit::Guest g = Order(1, {kDonut, kSmoothie}, 39.5f, 40);
  Serve(g, Ready(kDonut, 1));
  g.live->waitingTime = 39.5f;
  calls.Clear();
  Serve(g, Ready(kSmoothie, 1));
  for (auto counter : {KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc,
                       KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc,
                       KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc,
                       KitchenQuestCounter::totalDrinksServed, KitchenQuestCounter::totalDrinksServedInLoc})
    EXPECT_TRUE(calls.Has(QuestIncrement(counter))) << static_cast<int>(counter);

  for (int product : {kDonut, kHoles}) {
    SCOPED_TRACE(product);
    calls.Clear();
    kitchenkit::Guest quick = Order(product == kDonut ? 2 : 3, {product}, 39.5f, 40);
    Serve(quick, Ready(product, 2));
    ASSERT_TRUE(quick.live->isServed);
    EXPECT_TRUE(calls.Has(QuestIncrement(KitchenQuestCounter::totalCustServed)));
    EXPECT_EQ(calls.Has(QuestIncrement(KitchenQuestCounter::servedWithin3Sec)), product == kDonut);
  }
}

// --- The five-second window -------------------------------------------------------------------

// Two plate or smoothie customers finished inside the window ask for the
// street's Mission4; one alone only closes it. It opens also for a customer
// who stays for cheesecake bars.
TEST_F(DonutServeTest, TheFiveSecondWindowAsksForTheMissionAtTwoCustomers) {
  kitchenkit::Guest a = Order(0, {kDonut});
  CheesecakeOrder(a, false);
  Serve(a, Ready(kDonut, 0));
  ASSERT_FALSE(a.move->isGoing) << "the customer stays for the cheesecake bars";
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 1);
  kitchenkit::Guest b = Order(1, {kSmoothie});
  Serve(b, Ready(kSmoothie, 1));
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn5Seconds"));
  EXPECT_TRUE(calls.Has("Missions.CheckForMission:3,20"));
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 0);

  calls.Clear();
  kitchenkit::Guest c = Order(2, {kDonut});
  Serve(c, Ready(kDonut, 2));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn5Seconds"));
  EXPECT_FALSE(calls.Has("Missions.CheckForMission:3,20")) << "one customer alone";
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 0);
}

// A window whose check can no longer run is closed, so the next serve opens
// a new one: the level reset with a check pending, the kitchen disabled, or
// the kitchen gone.
TEST_F(DonutServeTest, AWindowTheLevelClosesInsideIsClosedWithIt) {
  kitchenkit::Guest g = Order(0, {kDonut});
  Serve(g, Ready(kDonut));
  ASSERT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 1);
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfCustomerServedIn5Seconds"));

  kitchenkit::Guest h = Order(1, {kDonut});
  Serve(h, Ready(kDonut, 1));
  ASSERT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 1);
  kitchen->set_enabled(false);
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 0);
  kitchen->set_enabled(true);

  kitchenkit::Guest i = Order(2, {kDonut});
  Serve(i, Ready(kDonut, 2));
  ASSERT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 1);
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step();
  EXPECT_EQ(Global::noOfCustomerServedIn5SecondsInDonut, 0);
}

// --- The lessons a serve ends -----------------------------------------------------------------

struct LessonCase {
  const char* what;
  int level;
  int product;
  Step step;  // the step playing
  bool ends;
  bool (*done)();
};

const LessonCase kLessons[] = {
    {"SprinklesAtItsStep", 1, kSprinkles, Step::donutServeToCustomer, true, &Global::Islevel_1_DonutOnboardingDone},
    {"PlainDonutAtTheStep", 1, kDonut, Step::donutServeToCustomer, false, &Global::Islevel_1_DonutOnboardingDone},
    {"SprinklesAtAnotherStep", 1, kSprinkles, Step::donutDragSprinkles, false, &Global::Islevel_1_DonutOnboardingDone},
    {"HolesAtTheirStep", 13, kHoles, Step::donutServeDonutHolesToCustomer, true,
     &Global::Islevel_13_DonutOnboardingDone},
    {"HolesAtAnotherStep", 13, kHoles, Step::donutTapOnDonutHolesMachine, false,
     &Global::Islevel_13_DonutOnboardingDone},
};

class LessonTest : public DonutServeTest, public kitchenkit::WithCase<LessonCase> {};

// The lesson's serve ends it: the step hidden, the clock going again (moved
// on by the lesson's time, less two seconds, from wherever it stood), the
// dust bin open and the level's lesson done. Anything else leaves it.
KITCHEN_TEST_P(LessonTest, TheLessonsDishEndsItsStep) {
  const LessonCase& c = GetParam();
  Global::levelNumber = c.level;
  onBoarding->playing = true;
  onBoarding->current = c.step;
  onBoarding->timerDisabled = true;
  handler->startTime = 500.0f;
  onBoarding->timeBefore = engine::Time::time() - 10.0f;
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(onBoarding->WasHidden(c.step), c.ends);
  EXPECT_EQ(onBoarding->playing, !c.ends);
  EXPECT_EQ(onBoarding->timerDisabled, !c.ends);
  EXPECT_EQ(c.done(), c.ends);
  EXPECT_EQ(ColliderOn(kitchen->dustbin.get()), c.ends);
  EXPECT_NEAR(handler->startTime, c.ends ? 508.0f : 500.0f, 0.01f);
}

KITCHEN_CASES(Serve, LessonTest, kitchenkit::CasesIn(kLessons),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.what); });

// --- Cheesecake bars --------------------------------------------------------------------------

TEST_F(DonutServeTest, ACompletedCustomerWhoWantsCheesecakeBarsAsksForThemAndStays) {
  kitchenkit::Guest g = Order(0, {kDonut});
  CheesecakeOrder(g, false);
  Serve(g, Ready(kDonut));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(DonutServeTest, AnOpenCheesecakeOrderIsPaidWithoutAnotherTipOrCustomer) {
  ExpectSpecialItemPaid(Sale(), kDonut);
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its order goes";
}

class ClosedCheesecakeTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// Cheesecake bars whose order is not open (not asked for yet, or timed out)
// are not used up for nothing: they stay the player's and fly home.
KITCHEN_TEST_P(ClosedCheesecakeTest, CheesecakeBarsWhoseOrderIsNotOpenAreRefusedAndStayThePlayers) {
  ExpectSpecialItemRefused(Sale(), kDonut, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedCheesecakeTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- Callout sizes ----------------------------------------------------------------------------

class GrowTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::GrowCase> {};

// A plate callout grows by 1.07 to 1.07 times its rest size; a smoothie,
// donut-hole or cheesecake callout up to 0.15 above it (0.12 once a
// cheesecake callout was met).
KITCHEN_TEST_P(GrowTest, AMatchingCalloutGrowsUnderTheDraggedItemUpToItsBound) {
  ExpectCalloutGrowth(GetParam(), kMarshmallow, Sale(), [this](int product) { return Ready(product, 2); });
}

KITCHEN_CASES(Item, GrowTest,
              kitchenkit::Cases(kitchenkit::GrowCase{"Plate", kDonut, 0.5f, 0.535f, 0.535f},
                                kitchenkit::GrowCase{"Smoothie", kSmoothie, 0.55f, 0.5885f, 0.70f},
                                kitchenkit::GrowCase{"DonutHoles", kHoles, 0.6f, 0.642f, 0.75f},
                                kitchenkit::GrowCase{"Cheesecake", kCheesecake, 0.65f, 0.6955f, 0.77f}),
              [](const testing::TestParamInfo<kitchenkit::GrowCase>& p) { return std::string(p.param.what); });

TEST_F(DonutServeTest, ACheesecakeCalloutLowersTheGrowthOfLaterDrinks) {
  ExpectSpecialItemCalloutLowersLaterGrowth(Sale(), kDonut, kSmoothie, [this](int product) { return Ready(product); });
}

// At rest every callout takes its kind's size, the cheesecake bars' too;
// the customer whose order pops up is set the same way.
TEST_F(DonutServeTest, CalloutsRestAtTheirKindsSize) {
  kitchenkit::Guest g = Order(0, {kHotChocolate, kSmoothie, kHoles});
  CheesecakeOrder(g, true);
  auto size = [&g](int id) { return CalloutFor(g, id)->transform()->localScale().x; };
  auto grow = [&g] {
    for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
      g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  };
  for (bool one : {true, false}) {
    SCOPED_TRACE(one ? "one customer" : "every customer");
    grow();
    if (one)
      kitchen->ResetCustomerOrderScale(0);
    else
      kitchen->ResetCustomerOrderScale();
    EXPECT_FLOAT_EQ(size(kHotChocolate), 0.5f);
    EXPECT_FLOAT_EQ(size(kSmoothie), 0.55f);
    EXPECT_FLOAT_EQ(size(kHoles), 0.6f);
    EXPECT_FLOAT_EQ(size(kCheesecake), 0.65f);
  }
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public DonutServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kDonut});
    Serve(g, Ready(kDonut));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

}  // namespace
}  // namespace donuttest

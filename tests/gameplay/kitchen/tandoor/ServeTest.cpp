// Serving a tandoor customer: the bill and experience by kind of item
// (nothing in super-chef levels), the counters each dish, the lassi and the
// halwa feed (other streets' counters among them), patience won back (the
// table's last entry for longer orders, never past the full patience), the
// tip, the two timed windows by name, the lesson steps a serve ends, the
// customer staying for a halwa and the halwa's payment, the places freed,
// the callouts' sizes, the table-top check and the coin lesson; and our
// guards: a halwa whose order is not open stays the player's and on the
// tray, and a window the level closes inside does not stay open for good.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenFixture.h"

namespace tandoortest {
namespace {

using K = TandoorKitchenManager;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;
using LessonStep = InGameBoardingIDs;

constexpr int kNaan = 729;
constexpr int kNaanBiriyani = 732;
constexpr int kNaanButterChicken = 730;
constexpr int kChicken = 737;
constexpr int kChickenButterChicken = 738;
constexpr int kChickenBiriyani = 740;
constexpr int kChickenAll = 744;
constexpr int kLassi = K::kLassiId;
constexpr int kHalwa = K::kHalwaId;

// The recording tutorial, which also keeps the step the kitchen moves it to.
class StepKeepingOnBoarding : public kitchenkit::RecordingOnBoarding {
 public:
  using RecordingOnBoarding::RecordingOnBoarding;
  void set_currentBoardingID(InGameBoardingIDs id) override { current = id; }
};

class TandoorServeTest : public TandoorKitchenTest {
 protected:
  void SetUp() override {
    TandoorKitchenTest::SetUp();
    onBoarding = kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<StepKeepingOnBoarding>(&calls));
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    UnlockEverything();
    ApplianceRow(K::kLassiMakerEntry).upgradeLevel = 1;
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plated dish on
  // plate place `place` worth 12 and 3 xp, the glass of dispenser `place`
  // (3 and 1) or the first halwa (7 and 2).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    if (product == kLassi) {
      item = Cup(place % kDispensers);
    } else if (product == kHalwa) {
      item = HalwaPiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 7;
      record->XP = 2;
    } else {
      item = PlateItem(place % kPlaces);
      Dish(item, product);
      Place(place % kPlaces)->GetComponent<PlateDetails>()->isEmpty = false;
    }
    return HandOver(item);
  }
  // A prepared dish of `product` on `item`, worth 12 and 3 xp.
  static void Dish(engine::GameObject* item, int product) {
    auto* record = item->GetComponent<ProductManager>();
    record->productID = product;
    record->productPrice = 12;
    record->XP = 3;
    record->isItemPrepared = true;
    record->ingredientIDs = {K::kNaanId};
    item->SetActive(true);
  }
  // The street's items for the kit's serve cases: a naan dish, the lassi and
  // (for a third item) a chicken dish.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kNaan : item == Serving::kDrink ? kLassi : kChickenButterChicken;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The customer's halwa request, its callout named by the halwa's id.
  void HalwaOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, kHalwa, isOrdered, isTimeOver);
    if (!isOrdered) return;
    engine::Transform* body = g.figure->transform();
    body->GetChild(body->childCount() - 1)->gameObject()->set_name(std::to_string(kHalwa));
  }
  // The halwa as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    return {kHalwa,
            7,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { HalwaOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              Global::set_tandoorHalwaUnlocked(true);
              Global::set_TandoorHalwaCount(left);
            },
            [] { return Global::TandoorHalwaCount(); },
            [] { return Global::NoCarrotHalwaServed(); },
            "",  // the street names no served item
            [this] { return Ready(kHalwa); }};
  }
};

// --- The bill ---------------------------------------------------------------------------------

class BillTest : public TandoorServeTest, public kitchenkit::WithCase<kitchenkit::BillCase> {};

KITCHEN_TEST_P(BillTest, EveryItemIsBilledAtItsPriceAndNothingInSuperChefLevels) { ExpectBilled(GetParam(), Steps()); }

// The street has no appetizer of its own: the cut naan goes onto plates.
std::vector<kitchenkit::BillCase> TandoorBills() {
  std::vector<kitchenkit::BillCase> cases;
  for (const kitchenkit::BillCase& c : kitchenkit::BillCases())
    if (c.item != Serving::kAppetizer) cases.push_back(c);
  return cases;
}

KITCHEN_CASES(Items, BillTest, kitchenkit::CasesIn(TandoorBills()),
              [](const testing::TestParamInfo<kitchenkit::BillCase>& p) { return std::string(p.param.what); });

// --- What each item feeds ---------------------------------------------------------------------

struct CountCase {
  const char* what;
  int product;
  int mainDishes;  // Global::NoOfMainDishesServedInTandoorStreet
  int naan;        // NoOfTandoorNanserved
  int chicken;     // NoOfTanddorChickenoserved
  int biriyani;    // NoOfBiriyaniserved
  int lassi;       // NoOfMangoLassiserved
  int coinsFromServing;
  SoundState sound;
  contracts::e_QUEST_TYPE quest;
};

const CountCase kCounts[] = {
    {"Naan", kNaan, 1, 1, 0, 0, 0, 12, SoundState::SFX_FOOD_DELIVERY, contracts::e_QUEST_TYPE::Dishes},
    {"NaanButterChicken", kNaanButterChicken, 1, 0, 0, 0, 0, 12, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"NaanBiriyani", kNaanBiriyani, 1, 0, 0, 1, 0, 12, SoundState::SFX_FOOD_DELIVERY, contracts::e_QUEST_TYPE::Dishes},
    {"Chicken", kChicken, 1, 0, 1, 0, 0, 12, SoundState::SFX_FOOD_DELIVERY, contracts::e_QUEST_TYPE::Dishes},
    {"ChickenBiriyani", kChickenBiriyani, 1, 0, 0, 1, 0, 12, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    // 744 holds biriyani but is not counted as a biriyani dish.
    {"ChickenWithEverything", kChickenAll, 1, 0, 0, 0, 0, 12, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"Lassi", kLassi, 0, 0, 0, 0, 1, 0, SoundState::SFX_SIDE_BEVERAGE_SELECT, contracts::e_QUEST_TYPE::Beverages},
};

class CountTest : public TandoorServeTest, public kitchenkit::WithCase<CountCase> {};

// The item completes a one-item order: the street's counters of its kind,
// the game's counters (the pasta street's coins from serving among them),
// its sound and daily-quest event, the customer sent away, the callout and
// the copy gone.
KITCHEN_TEST_P(CountTest, ACompletingServeFeedsItsCounters) {
  const CountCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::NoOfMainDishesServedInTandoorStreet(), c.mainDishes);
  EXPECT_EQ(Global::NoOfTandoorNanserved(), c.naan);
  EXPECT_EQ(Global::NoOfTanddorChickenoserved(), c.chicken);
  EXPECT_EQ(Global::NoOfBiriyaniserved(), c.biriyani);
  EXPECT_EQ(Global::NoOfMangoLassiserved(), c.lassi);
  EXPECT_EQ(Global::NoCarrotHalwaServed(), 0);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.coinsFromServing);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 1);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 4)));
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(CalloutFor(g, c.product), nullptr) << "the callout goes";
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Item, CountTest, kitchenkit::CasesIn(kCounts),
              [](const testing::TestParamInfo<CountCase>& p) { return std::string(p.param.what); });

// A served plate frees its place and empties its record; a served lassi
// glass goes back to its dispenser for the next fill.
TEST_F(TandoorServeTest, AServedPlateFreesItsPlaceAndAGlassGoesBackToItsDispenser) {
  kitchenkit::Guest g = Order(0, {kNaan, kLassi});
  Serve(g, Ready(kNaan, 2));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(PlateRecord(2)->productID, -1);
  EXPECT_FALSE(PlateRecord(2)->isItemPrepared);

  Cup(1)->SetActive(false);
  Serve(g, Ready(kLassi, 1));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(1))) << "the glass is back for the next fill";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered());
  EXPECT_TRUE(g.live->isServed) << "the lassi was the last item";
}

// A plate taken straight from an oven slot empties that slot when served.
TEST_F(TandoorServeTest, ADishServedFromAnOvenSlotEmptiesTheSlot) {
  engine::GameObject* item = SlotItem(1);
  item->AddComponent<ProductManager>()->item = item;
  Dish(item, kChicken);
  Oven(1)->isEmpty = false;
  Oven(1)->isInHand = true;
  kitchenkit::Guest g = Order(0, {kChicken});
  Serve(g, HandOver(item));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Oven(1)->isEmpty);
  EXPECT_FALSE(Oven(1)->isInHand);
  EXPECT_EQ(Global::NoOfTanddorChickenoserved(), 1);
}

// A plate whose dish is not prepared, or of another product, matches
// nothing: nothing is billed or counted and the copy stays in the hand.
TEST_F(TandoorServeTest, AnUnpreparedOrUnorderedDishServesNothing) {
  kitchenkit::Guest g = Order(0, {kNaan});
  engine::Transform* item = Ready(kNaan);
  PlateRecord(0)->isItemPrepared = false;
  Serve(g, item);
  EXPECT_FALSE(kitchen->matched);
  Serve(g, Ready(kChicken, 1));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::NoOfMainDishesServedInTandoorStreet(), 0);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
}

// --- The quests -------------------------------------------------------------------------------

// With the quests' gate open a completed order of two items, served quickly
// and with a tip, counts the customer, the two-item order, the quick serve,
// the tipping customer and the lassi, each with its twin on the quest's
// street; with the gate closed none counts.
TEST_F(TandoorServeTest, TheQuestCountersMoveOnlyThroughTheGate) {
  using Counter = contracts::KitchenQuestCounter;
  auto counted = [this](Counter c) { return calls.Count("Quests.Increment:" + kitchenkit::Args(static_cast<int>(c))); };
  const Counter all[] = {Counter::totalCustServed,    Counter::totalCustServedInLoc,
                         Counter::served2orMoreOrder, Counter::served2orMoreOrderInLoc,
                         Counter::servedWithin3Sec,   Counter::servedWithin3SecInLoc,
                         Counter::totalDrinksServed,  Counter::totalDrinksServedInLoc};
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    if (open) OpenQuestGate();
    calls.Clear();
    sinks.quests->tips = 0;
    const int place = open ? 1 : 0;
    kitchenkit::Guest g = Order(place, {kNaan, kLassi}, 39, 40);
    Serve(g, Ready(kNaan, place));
    Serve(g, Ready(kLassi, place));
    ASSERT_TRUE(g.live->isServed);
    for (Counter c : all) EXPECT_EQ(counted(c), open ? 1 : 0) << static_cast<int>(c);
    EXPECT_EQ(sinks.quests->tips, open ? 1 : 0);
    EXPECT_EQ(sinks.quests->tipsInLoc, open ? 1 : 0);
  }
}

// --- Patience and the tip ---------------------------------------------------------------------

class PatienceTest : public TandoorServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

// An order longer than the table gets its last entry (15 s) while three or
// more items are open.
std::vector<PatienceCase> TandoorPatience() {
  std::vector<PatienceCase> cases = kitchenkit::PatienceCases();
  cases.push_back({{Serving::kPlateDish, Serving::kAppetizer, Serving::kDrink, Serving::kDrink}, 5, {20, 35, 40}});
  return cases;
}

KITCHEN_CASES(Orders, PatienceTest, kitchenkit::CasesIn(TandoorPatience()));

// The bonus raises the live patience and never the order's full patience.
TEST_F(TandoorServeTest, ThePatienceBonusCapsTheLiveRecordAndLeavesTheFullOne) {
  kitchenkit::Guest g = Order(0, {kNaan, kLassi}, 38, 40);
  Serve(g, Ready(kNaan));
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40);
  EXPECT_FLOAT_EQ(g.total->waitingTime, 40) << "the order's full patience stays";
}

class TipTest : public TandoorServeTest, public kitchenkit::WithCase<TipCase> {};

// The street keeps no every-customer-tipped mission.
KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) {
  ExpectTip(GetParam(), Steps(), /*everyCustomerTipCounts=*/false);
}

KITCHEN_TEST_P(TipTest, TheTipIsTheSameInSuperChefLevels) {
  const TipCase& c = GetParam();
  Global::isSuperChefGameMode = true;
  kitchenkit::Guest g = Order(0, {kChicken}, c.left, c.full);
  Serve(g, Ready(kChicken));
  EXPECT_EQ(g.live->tipAmount, c.tip);
}

KITCHEN_CASES(Patience, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// --- The timed windows ------------------------------------------------------------------------

int& LassiWindow() { return Global::noOfMangoLassiServedIn3Seconds; }
int& CustomersWindow() { return Global::noOfCustomerServedIn3Seconds; }

// The lassi window counts every lassi served within 3 s of the first; the
// tandoor street's mission judges it by name.
TEST_F(TandoorServeTest, TheLassiWindowRunsItsMissionByName) {
  const kitchenkit::WindowCase c{"ChecknoOfMangoLassiServedIn3Seconds", kLassi, 3.0f, &LassiWindow};
  ExpectTimedWindow(c, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kLassi, kNaan});
    Serve(g, Ready(kLassi, place));
  });
}

// The customers window counts the customers who leave within 3 s of the
// first; the achievements judge it by name.
TEST_F(TandoorServeTest, TheCustomersWindowRunsItsAchievementByName) {
  const kitchenkit::WindowCase c{"CheckNoOfCustomerServedIn3Secs", kNaan, 3.0f, &CustomersWindow};
  ExpectTimedWindow(c, achievements->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kNaan});
    Serve(g, Ready(kNaan, place));
  });
}

// A customer who stays for a halwa after the order leaves no mark in the
// customers window.
TEST_F(TandoorServeTest, ACustomerStayingForAHalwaIsNotCountedInTheCustomersWindow) {
  kitchenkit::Guest g = Order(0, {kNaan});
  HalwaOrder(g, false);
  Serve(g, Ready(kNaan));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0")) << "the customer asks for a halwa";
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfCustomerServedIn3Secs"));
}

// A window open when the level is reset, or the kitchen disabled, closes
// unjudged, so the next serve opens a new one.
class ClosedWindowTest : public TandoorServeTest, public kitchenkit::WithCase<bool> {};

KITCHEN_TEST_P(ClosedWindowTest, AWindowOpenAtTheResetOrWhenTheKitchenGoesCloses) {
  const bool reset = GetParam();
  kitchenkit::Guest g = Order(0, {kLassi, kNaan});
  Serve(g, Ready(kLassi));
  ASSERT_TRUE(InvokePending(kitchen, "ChecknoOfMangoLassiServedIn3Seconds"));
  if (reset)
    kitchen->ResetProgress();
  else
    kitchen->gameObject()->SetActive(false);
  EXPECT_EQ(Global::noOfMangoLassiServedIn3Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "ChecknoOfMangoLassiServedIn3Seconds"));
  RunGameSeconds(4.0f);
  EXPECT_FALSE(calls.Has("Missions.ChecknoOfMangoLassiServedIn3Seconds")) << "closed unjudged";
}

KITCHEN_CASES(When, ClosedWindowTest, kitchenkit::Cases(true, false),
              [](const testing::TestParamInfo<bool>& p) { return p.param ? "Reset" : "Disabled"; });

// --- Lessons ----------------------------------------------------------------------------------

// The naan lesson ends with a served naan; the skewer lesson with a served
// plain skewer, which also gives the customers back the lesson's time and
// marks the lesson done. Other dishes, or no lesson, end nothing.
TEST_F(TandoorServeTest, TheServeLessonsEndWithTheirOwnDish) {
  struct Case {
    LessonStep step;
    int dish;
    bool ends;
  } cases[] = {{LessonStep::ServeNanToCustomer, kNaan, true},
               {LessonStep::ServeNanToCustomer, kNaanButterChicken, false},
               {LessonStep::ServeTandoorToCustomer, kChicken, true},
               {LessonStep::ServeTandoorToCustomer, kNaan, false},
               {LessonStep::DragTandoorToPlate, kChicken, false}};
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.step) << " " << c.dish);
    Global::set_TandoorStreetTandoorOnboardingDone(false);
    onBoarding->playing = true;
    onBoarding->timerDisabled = true;
    onBoarding->current = c.step;
    onBoarding->timeBefore = engine::Time::time() - 6.0f;
    onBoarding->hidden.clear();
    handler->startTime = 10.0f;
    kitchenkit::Guest g = Order(place, {c.dish});
    Serve(g, Ready(c.dish, place));
    ++place;
    ASSERT_TRUE(kitchen->matched);
    EXPECT_EQ(onBoarding->playing, !c.ends);
    EXPECT_EQ(onBoarding->WasHidden(c.step), c.ends);
    const bool skewer = c.ends && c.step == LessonStep::ServeTandoorToCustomer;
    EXPECT_EQ(Global::TandoorStreetTandoorOnboardingDone(), skewer);
    EXPECT_EQ(onBoarding->timerDisabled, !skewer);
    EXPECT_NEAR(handler->startTime, skewer ? 16.0f : 10.0f, 1e-3f) << "the lesson's time does not count";
  }
}

// --- The halwa --------------------------------------------------------------------------------

// A halwa asked for after the order is paid, counted and taken off the tray.
TEST_F(TandoorServeTest, AnAskedForHalwaIsPaidAndLeavesTheTray) {
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kNaan);
  EXPECT_EQ(Global::NoCarrotHalwaServed(), 1);
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0"));
}

class ClosedHalwaTest : public TandoorServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A halwa handed over while the customer's halwa order is not open (not
// asked for yet, or timed out) is no serve: the halwa stays the player's
// and on the tray, nothing is paid or counted, and the release sends it home.
KITCHEN_TEST_P(ClosedHalwaTest, AHalwaWhoseOrderIsNotOpenStaysThePlayers) {
  const kitchenkit::ClosedSpecialCase& c = GetParam();
  ExpectSpecialItemRefused(Sale(), kNaan, c.isOrdered, c.isTimeOver);
}

KITCHEN_CASES(Orders, ClosedHalwaTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- Callout sizes ----------------------------------------------------------------------------

// While a matching item is dragged over a customer its callout grows: a
// prepared dish by 1.15 up to 1.15 times its rest size, the lassi by 1.15 up
// to its rest size plus 1.0, the halwa to exactly 0.05 above its rest entry
// however often; an unprepared dish, and other callouts, stay at rest.
TEST_F(TandoorServeTest, TheMatchingCalloutGrowsUnderADraggedItem) {
  struct Case {
    const char* what;
    int product;
    float rest;
    float once;
    float bound;
  } cases[] = {
      {"dish", kNaan, 0.5f, 0.575f, 0.575f}, {"lassi", kLassi, 0.6f, 0.69f, 1.6f}, {"halwa", kHalwa, 0.5f, 0.8f, 0.8f}};
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kitchenkit::Guest g = Order(place, {kChickenBiriyani});
    if (c.product == kHalwa)
      HalwaOrder(g, true);
    else
      g = Order(place, {kChickenBiriyani, c.product});
    engine::GameObject* callout = CalloutFor(g, c.product);
    ASSERT_NE(callout, nullptr);
    callout->transform()->set_localScale({c.rest, c.rest, 1});
    Ready(c.product, place);
    ScaledDeliveryItems record =
        kitchen->CheckProductDelivery(g.figure->transform(), kitchen->itemSelected.get()->transform());
    EXPECT_NEAR(callout->transform()->localScale().x, c.once, 1e-5f);
    EXPECT_EQ(record.objTransform.get(), callout->transform());
    EXPECT_TRUE(record.isScaleCustomer);
    EXPECT_FLOAT_EQ(CalloutFor(g, kChickenBiriyani)->transform()->localScale().x, 0.5f) << "another dish stays";
    for (int i = 0; i < 30; ++i)
      kitchen->CheckProductDelivery(g.figure->transform(), kitchen->itemSelected.get()->transform());
    EXPECT_NEAR(callout->transform()->localScale().x, c.bound, 1e-4f) << "never past its bound";
    ++place;
  }

  kitchenkit::Guest g = Order(place, {kNaan});
  Ready(kNaan, place);
  PlateRecord(place)->isItemPrepared = false;
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure->transform(), PlateItem(place)->transform());
  EXPECT_FLOAT_EQ(CalloutFor(g, kNaan)->transform()->localScale().x, 0.5f) << "an unprepared dish grows nothing";
  EXPECT_FALSE(record.isScaleCustomer);
}

// At rest the callouts stand at their kind's size: the dishes at entry 0,
// the lassi at entry 2, the halwa at 0.5; the form with a customer's number
// rests that customer's only.
TEST_F(TandoorServeTest, TheCalloutsRestAtTheirKindsSize) {
  kitchenkit::Guest a = Order(0, {kNaan, kLassi, kHalwa});
  kitchenkit::Guest b = Order(1, {kChicken});
  for (const kitchenkit::Guest* g : {&a, &b})
    for (int i = CustomerHandler::customerDefaultChildCount; i < g->figure->transform()->childCount(); ++i)
      g->figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(b, kChicken)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(a, kNaan)->transform()->localScale().x, 2.0f) << "another customer's stay";
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(a, kNaan)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(a, kLassi)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(a, kHalwa)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(a, kHalwa)->transform()->localScale().y, 0.5f);
}

// --- The table top ----------------------------------------------------------------------------

// Every plate place holds a prepared dish and no two the same.
TEST_F(TandoorServeTest, TheTableTopHoldsDifferentDishesOnlyWhenEveryPlateHasItsOwn) {
  struct Case {
    const char* what;
    std::vector<int> dishes;  // per place; -1 nothing prepared
    bool different;
  } cases[] = {{"all different", {kNaan, kChicken, kLassi - 1, kNaanBiriyani}, true},
               {"two the same", {kNaan, kChicken, kNaan, kNaanBiriyani}, false},
               {"one empty", {kNaan, kChicken, -1, kNaanBiriyani}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < kPlaces; ++i) {
      PlateRecord(i)->Reset();
      if (c.dishes[static_cast<size_t>(i)] != -1) Dish(PlateItem(i), c.dishes[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(kitchen->CheckTableTopForDifferentDishes(), c.different);
  }
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public TandoorServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

// The collect-all-coins lesson starts when exactly two coins lie on the
// counter after a serve, and never once it was done.
KITCHEN_TEST_P(CoinLessonTest, TheCoinLessonStartsAtTwoCoins) {
  ExpectCoinLesson(GetParam(), 2, [this] {
    kitchenkit::Guest g = Order(0, {kNaan});
    Serve(g, Ready(kNaan));
  });
}

KITCHEN_CASES(Coins, CoinLessonTest,
              kitchenkit::Cases(kitchenkit::CoinLessonCase{1, false}, kitchenkit::CoinLessonCase{2, false},
                                kitchenkit::CoinLessonCase{3, false}, kitchenkit::CoinLessonCase{4, false},
                                kitchenkit::CoinLessonCase{2, true}));

}  // namespace
}  // namespace tandoortest

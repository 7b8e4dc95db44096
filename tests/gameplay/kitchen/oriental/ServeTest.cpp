// Serving an oriental customer: the bill and experience (nothing in
// super-chef levels), patience won back, the tip, the counters, sounds,
// daily quests and timed windows of each item, the customer leaving or
// staying for a pudding, the pudding's payment, the stations freed, the
// callout sizes, the coin lesson, and our guards: one item serves one
// callout, a pudding whose order is not open stays the player's, an item the
// order does not list is no serve.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/core/Time.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/oriental/OrientalKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace orientaltest {
namespace {

// Each id up to 201 names one exact combination on a plate. The three from 213 on come from
// stations of their own, which is why Ready picks them out before it falls back to a plate.
constexpr int kTofu = 189;
constexpr int kTofuBokChoy = 193;     // TB
constexpr int kFishSoyGravy = 197;    // FSg
constexpr int kSteakNoodles = 198;    // SN
constexpr int kTofuSoyNoodles = 201;  // TSgN
constexpr int kGreenTea = 213;
constexpr int kDumpling = 214;
constexpr int kPudding = 215;

using kitchenkit::BillCase;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;

// Serves are driven without touch input: a test seats a guest with Order, prepares an item with
// Ready and passes both to Serve, then reads kitchen->matched to learn whether the order took the
// item.
class OrientalServeTest : public OrientalKitchenTest {
 protected:
  void SetUp() override {
    OrientalKitchenTest::SetUp();
    // A fixed seed makes the level's random choices the same on each run.
    kitchenkit::SeedLevelRandom(3);
    Start();
    pot = scene.Object("DumplingPot")->AddComponent<PotatoWedgesManager>();
    auto* plate = scene.Object("PortionPlate", {}, pot->gameObject());
    // The plate under the portion starts undrawn, so the later check that a served portion brings
    // it back can fail if the serve does nothing.
    Drawn(plate, "portionPlate")->set_enabled(false);
    portion = kitchenkit::ProductItem(scene, "Appetizer", {5, -2.5f, 0}, kDumpling, 4, 2, plate);
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plate dish on
  // place `place`, worth price 12 and xp 3, or the glass of dispenser `place`.
  engine::Transform* Ready(int product, int place = 0) {
    // An id that is none of the three station items is laid on a plate as a dish, so a mistyped id
    // would not be caught here. The place is taken modulo three for the glasses, so place 3 uses
    // glass 0 again.
    engine::GameObject* item = nullptr;
    if (product == kGreenTea)
      item = Cup(place % 3);  // a served glass refills before it is ready again
    else if (product == kDumpling)
      item = portion;
    else if (product == kPudding)
      item = PuddingPiece(0);
    else {
      DishOnPlate(place, product);
      item = PlateItem(place);
    }
    // Serve relies on this step: it fills itemSelected and the hand, which the refusal tests later
    // compare with the source and its copy.
    return HandOver(item);
  }
  // The street's items for the kit's serve cases.
  kitchenkit::ServeSteps Steps() {
    // The kit's shared cases speak of a plate dish, a drink or an appetizer, and the first
    // function turns that into this street's product. The second captures the fixture, so the
    // returned steps must not outlive the test.
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kTofu : item == Serving::kDrink ? kGreenTea : kDumpling;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }

  PotatoWedgesManager* pot = nullptr;
  // There is one portion per test, and Ready hands out this same object each time a dumpling is
  // asked for.
  engine::GameObject* portion = nullptr;
};

// --- The bill ---------------------------------------------------------------------------------

class BillTest : public OrientalServeTest, public kitchenkit::WithCase<BillCase> {};

KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndTheTipStillApplies) {
  ExpectBilled(GetParam(), Steps());
  // The shared check covers what the streets have in common; this counter belongs to this street
  // alone, so it is tested here.
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), 1);
}

// The case's text becomes part of the test's name, and GoogleTest accepts only unique names made
// of letters, digits and underscores. Tables whose texts contain spaces therefore go without such
// a function.
KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(kitchenkit::BillCases()),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// --- Patience and tip -------------------------------------------------------------------------

class PatienceTest : public OrientalServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

TEST_F(OrientalServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  // Patience starts at 1 of 100, so the full mark is far away and cannot cap the gain. Serving one
  // of four items leaves three open, and 1 + 15 gives the 16 expected below.
  kitchenkit::Guest g = Order(0, {kTofu, kTofuBokChoy, kSteakNoodles, kGreenTea}, 1, 100);
  Serve(g, Ready(kTofu, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
}

class TipTest : public OrientalServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

TEST_F(OrientalServeTest, ATipFromEveryCustomerOfTheLevelRaisesItsMissionFlag) {
  // Both guests are seated before the first serve, and 30 of 40 is more than half, so each serve
  // earns a tip. After the first one the flag must wait for the second guest.
  kitchenkit::Guest first = Order(0, {kTofu}, 30, 40);
  kitchenkit::Guest second = Order(1, {kGreenTea}, 30, 40);
  Serve(first, Ready(kTofu));
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInAsian) << "one of two";
  // Cleared between the two serves, so the mission check found below belongs to the one that
  // raised the flag.
  calls.Clear();
  Serve(second, Ready(kGreenTea));
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInAsian);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// --- Counters, sounds, quests and windows by item ---------------------------------------------

struct CountersCase {
  const char* what;
  int product;
  contracts::e_QUEST_TYPE quest;
  SoundState sound;
  const char* itemServed;
  int fish, soyGravy, mainDishes, dumplings, drinks;
  // How many serves each timed window has counted after this single serve. A value above zero also
  // means that the window's judge must be waiting to run.
  int tofuWindow, teaWindow;
};

class CountersTest : public OrientalServeTest, public kitchenkit::WithCase<CountersCase> {};

KITCHEN_TEST_P(CountersTest, EachItemMovesItsOwnCounters) {
  const CountersCase& c = GetParam();
  // Plate dishes are expected to leave this text alone, and a known starting value makes that
  // visible. Only the tea and the dumpling write their own name.
  Global::itemServed = "unchanged";
  // The steak with noodles is never served, so the order stays open and the counters seen here
  // come from one item alone. It also gives the totals below: two ordered, one served.
  kitchenkit::Guest g = Order(0, {c.product, kSteakNoodles});
  sound.Clear();
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::NoOfAsianFishServed(), c.fish);
  EXPECT_EQ(Global::NoOfAsianSoyGravyServed(), c.soyGravy);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat(), c.mainDishes);
  EXPECT_EQ(Global::NoOfDumplingDishesServed(), c.dumplings);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::noOfTofuServedIn7Seconds, c.tofuWindow);
  EXPECT_EQ(Global::noOfGreenTeaServedIn8Seconds, c.teaWindow);
  // The judge is scheduled by method name, so the pending call is looked up by the same text. It
  // must be absent when the item has no part in that window.
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfTofuServedIn7Seconds"), c.tofuWindow > 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfGreenTeaServedIn8Seconds"), c.teaWindow > 0);
  EXPECT_TRUE(calls.Has("Quests.iCurrentCustomerServed:-1"));
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::orderedItemsList, "order0");
}

// One dish can move several counters: tofu with soy gravy and noodles adds one to soy gravy, one
// to main dishes and one to the tofu window, and leaves fish at zero.
KITCHEN_CASES(Item, CountersTest,
              kitchenkit::Cases(CountersCase{"TofuBokChoy", kTofuBokChoy, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 0, 0, 1, 0, 0, 1, 0},
                                CountersCase{"FishSoyGravy", kFishSoyGravy, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 1, 1, 1, 0, 0, 0, 0},
                                CountersCase{"TofuSoyGravyNoodles", kTofuSoyNoodles, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_FOOD_DELIVERY, "unchanged", 0, 1, 1, 0, 0, 1, 0},
                                CountersCase{"GreenTea", kGreenTea, contracts::e_QUEST_TYPE::Beverages,
                                             SoundState::SFX_MAIN_BEVERAGE_DELIVERY, "green_tea", 0, 0, 0, 0, 1, 0, 1},
                                CountersCase{"Dumpling", kDumpling, contracts::e_QUEST_TYPE::Dishes,
                                             SoundState::SFX_ASIAN_DUMPLING_VESSEL_PICK, "dumpling", 0, 0, 0, 1, 0, 0,
                                             0}),
              [](const testing::TestParamInfo<CountersCase>& p) { return std::string(p.param.what); });

// --- Quest counters of a completed order --------------------------------------------------

std::string Increment(contracts::KitchenQuestCounter counter) {
  // Builds the text under which the recorder logs an increment, with the counter written as its
  // enum number, so a test can look for one exact counter.
  return "Quests.Increment:" + kitchenkit::Args(static_cast<int>(counter));
}

struct QuestCase {
  const char* what;
  int last;  // the item that completes a two-item order
  // Whether completing the order with this item moves the three-second counters. The dumpling does
  // not, although it is served just as fast as the others.
  bool quick;
  bool drink;
};

class QuestCountersTest : public OrientalServeTest, public kitchenkit::WithCase<QuestCase> {};

KITCHEN_TEST_P(QuestCountersTest, AQuickTwoItemOrderOnTheQuestsStreetMovesBothCountersOfEachQuest) {
  using contracts::KitchenQuestCounter;
  const QuestCase& c = GetParam();
  // These settings together open the quest gate: six levels completed, the quest lesson done, an
  // eligible quest and this street as the quest's location. The test after this one leaves most of
  // them out and expects no increments.
  Global::set_levelCompletedForQuest(6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  sinks.quests->eligible = true;
  sinks.quests->questStreets = {kStreet};
  Global::specificQuestLocationIndex = 0;
  kitchenkit::Guest g = Order(0, {kSteakNoodles, c.last}, 39.5f, 40);
  Serve(g, Ready(kSteakNoodles, 1));
  // The first serve may have raised the patience. Setting it back to 39.5 of 40 means half a
  // second has been used, well inside the three seconds.
  g.live->waitingTime = 39.5f;  // no patience given back: served within three seconds
  // Drops what the first, partial serve logged, so the increments below belong to the serve that
  // completes the order.
  calls.Clear();
  Serve(g, Ready(c.last, 2));
  ASSERT_TRUE(g.live->isServed);
  // Each quest has a general counter and one for its location, and on the quest's own street both
  // must move.
  for (auto counter : {KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc,
                       KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc})
    EXPECT_TRUE(calls.Has(Increment(counter))) << static_cast<int>(counter);
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::servedWithin3Sec)), c.quick);
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::servedWithin3SecInLoc)), c.quick);
  EXPECT_EQ(calls.Has(Increment(KitchenQuestCounter::totalDrinksServed)), c.drink);
  // The order is worth one tip in total, earned on completion with 39.5 of 40 patience left, and
  // not one tip for each item.
  EXPECT_EQ(sinks.quests->tips, 1);
  EXPECT_EQ(sinks.quests->tipsInLoc, 1);
}

KITCHEN_CASES(Item, QuestCountersTest,
              kitchenkit::Cases(QuestCase{"PlateDish", kTofu, true, false},
                                QuestCase{"GreenTea", kGreenTea, true, true},
                                QuestCase{"Dumpling", kDumpling, false, false}),
              [](const testing::TestParamInfo<QuestCase>& p) { return std::string(p.param.what); });

TEST_F(OrientalServeTest, WithTheQuestGateShutNoQuestCounterMoves) {
  sinks.quests->eligible = true;  // but fewer than six levels completed
  kitchenkit::Guest g = Order(0, {kGreenTea}, 39.5f, 40);
  Serve(g, Ready(kGreenTea));
  // Without this, the empty list below would prove nothing, because a serve that never completed
  // would log no increments either.
  ASSERT_TRUE(g.live->isServed);
  EXPECT_TRUE(calls.WithPrefix("Quests.Increment").empty());
}

// --- Timed mission windows by name ------------------------------------------------------------

using kitchenkit::WindowCase;

class WindowTest : public OrientalServeTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(WindowTest, TheFirstServeOpensTheWindowTheNextOnlyCountAndTheJudgeRunsByNameAtItsEnd) {
  const WindowCase& c = GetParam();
  // The kit calls this once for each serve it needs and supplies the place. Seating a new guest
  // there each time keeps every order fresh.
  ExpectTimedWindow(c, missions->judged, [&](int place) {
    // A pudding is never part of the order list, so its guest orders tofu instead and gets the
    // pudding through PuddingOrder. The steak with noodles keeps the order from being completed by
    // the serve.
    kitchenkit::Guest g = Order(place, {c.product == kPudding ? kTofu : c.product, kSteakNoodles});
    if (c.product == kPudding) PuddingOrder(g, true);
    Serve(g, Ready(c.product, place));
    // A failed ASSERT inside a lambda leaves only the lambda, so the kit's own checks still run
    // afterwards.
    ASSERT_TRUE(kitchen->matched);
  });
}

// Each case ties the judge's method name to its product, its length in seconds and its counter.
// The counter comes back by reference, so the kit works on the global itself and not on a copy.
KITCHEN_CASES(Window, WindowTest,
              kitchenkit::Cases(WindowCase{"CheckNoOfGreenTeaServedIn8Seconds", kGreenTea, 8,
                                           []() -> int& { return Global::noOfGreenTeaServedIn8Seconds; }},
                                WindowCase{"CheckNoOfTofuServedIn7Seconds", kTofuBokChoy, 7,
                                           []() -> int& { return Global::noOfTofuServedIn7Seconds; }},
                                WindowCase{"CheckNoOfPuddingServedIn2Seconds", kPudding, 2,
                                           []() -> int& { return Global::noOfPuddingServedIn2Seconds; }}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.method); });

// --- The stations freed -----------------------------------------------------------------------

TEST_F(OrientalServeTest, AServedPlateIsEmptiedAndItsPlaceFreed) {
  kitchenkit::Guest g = Order(0, {kTofuBokChoy});
  // The layers are lit by hand so that the serve has something to put out.
  Layer(0, "T")->SetActive(true);
  Layer(0, "B")->SetActive(true);
  engine::Transform* item = Ready(kTofuBokChoy);
  Serve(g, item);
  ASSERT_TRUE(kitchen->matched);
  // An id of -1 marks a plate with no product. The plate object itself stays shown and is reused,
  // so emptying it means resetting its record, its layers and its place together.
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_TRUE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_FALSE(Shown(Layer(0, "T")));
  EXPECT_FALSE(Shown(Layer(0, "B")));
  EXPECT_EQ(CalloutFor(g, kTofuBokChoy), nullptr);
}

TEST_F(OrientalServeTest, AServedGlassGoesBackToItsDispenserAndAServedPortionToTheStewPot) {
  kitchenkit::Guest g = Order(0, {kGreenTea, kDumpling});
  // Hidden beforehand, so the glass can only be visible below if the serve brought it back.
  Cup(0)->SetActive(false);
  Serve(g, Ready(kGreenTea));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Cup(0)->GetComponent<ProductDetails>()->ID, -1) << "the dispenser refills the glass";

  Serve(g, Ready(kDumpling));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(portion));
  // The portion's parent is the plate that SetUp left undrawn; the serve hides the portion and
  // draws that plate.
  EXPECT_TRUE(portion->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- The customer leaves or stays for a pudding -----------------------------------------------

TEST_F(OrientalServeTest, ACompletedCustomerWithoutADessertWalksToAnExit) {
  kitchenkit::Guest g = Order(0, {kTofu});
  Serve(g, Ready(kTofu));
  EXPECT_TRUE(g.move->isGoing);
  const engine::Transform* target = g.move->target.get();
  // Either of the two exits is a valid choice, so the test does not depend on which one was
  // picked.
  EXPECT_TRUE(target == g.move->customerGoingTarget[0].get() || target == g.move->customerGoingTarget[1].get());
  EXPECT_FALSE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(OrientalServeTest, ACompletedCustomerWhoWantsAPuddingAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kTofu});
  // The pudding is wanted but not yet asked for. This has to be in place before the serve, because
  // completing the order is the moment that decides between leaving and staying.
  PuddingOrder(g, false);
  Serve(g, Ready(kTofu));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(OrientalServeTest, AnOpenPuddingOrderIsPaidAndCountedWithoutAnotherTipOrCustomer) {
  kitchenkit::Guest g = Order(0, {kTofu});
  // The main order is marked finished by hand, so the pudding is the only thing left to serve, and
  // the bill of 9 and experience of 2 below are the pudding's alone.
  g.live->isServed = true;
  g.live->numberOfItemOrdered = 0;
  g.live->itemID->clear();
  PuddingOrder(g, true);
  Global::set_AsianPuddingUnlocked(1);
  Global::set_AsianPuddingCount(3);
  Serve(g, Ready(kPudding));
  ASSERT_TRUE(kitchen->matched);
  // A served dessert order may be gone, emptied or kept with its entry marked as served. Any of
  // these counts as closed.
  EXPECT_TRUE(g.move->customerOrderedSpecialItem == std::nullopt || g.move->customerOrderedSpecialItem->empty() ||
              g.move->customerOrderedSpecialItem->front().isServed);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  EXPECT_TRUE(g.total->isServedSpecialItem);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(g.live->xp, 2);
  EXPECT_EQ(Global::NoOfAsianPuddingServed(), 1);
  // Completion was set by hand above and never counted, so zero shows that the pudding itself adds
  // no customer.
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0) << "the customer was counted with its order";
  EXPECT_EQ(g.live->tipAmount, 0);
  EXPECT_EQ(Global::itemServed, "pudding");
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
  EXPECT_TRUE(calls.Has("Analytics.SendAnalyticsEvent:" +
                        kitchenkit::Args(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  EXPECT_EQ(Global::AsianPuddingCount(), 2) << "the tray gives up the piece";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

struct ClosedPuddingCase {
  const char* what;
  bool isOrdered;
  bool isTimeOver;
};

class ClosedPuddingTest : public OrientalServeTest, public kitchenkit::WithCase<ClosedPuddingCase> {};

KITCHEN_TEST_P(ClosedPuddingTest, APuddingWhoseOrderIsNotOpenStaysThePlayersAndOnTheTray) {
  kitchenkit::Guest g = Order(0, {kTofu});
  PuddingOrder(g, GetParam().isOrdered, GetParam().isTimeOver);
  // A pudding not yet asked for has no callout, so one is added by hand. The refusal then has to
  // come from the state of the order and not from a missing match on the figure.
  if (!GetParam().isOrdered) {
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->AddComponent<ProductDetails>()->ID = kPudding;
  }
  Global::set_AsianPuddingUnlocked(1);
  Global::set_AsianPuddingCount(3);
  engine::Transform* piece = Ready(kPudding);
  Serve(g, piece);
  EXPECT_FALSE(kitchen->matched) << "the release sends it home";
  EXPECT_EQ(Global::AsianPuddingCount(), 3);
  // Both the source and its copy must stay in the hand after a refusal, since the release needs
  // them to send the piece home. The tray's count stays at 3 for the same reason.
  EXPECT_EQ(kitchen->itemSelected.get(), piece->gameObject());
  EXPECT_EQ(kitchen->selectedObject.get(), copy.get());
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::NoOfAsianPuddingServed(), 0);
  EXPECT_FALSE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
}

KITCHEN_CASES(Order, ClosedPuddingTest,
              kitchenkit::Cases(ClosedPuddingCase{"NotAskedFor", false, false},
                                ClosedPuddingCase{"TimedOut", true, true}),
              [](const testing::TestParamInfo<ClosedPuddingCase>& p) { return std::string(p.param.what); });

// --- Our guards -------------------------------------------------------------------------------

class OneItemOneCalloutTest : public OrientalServeTest, public kitchenkit::WithCase<int> {};

// Both callouts match the item, so a serve that went on after its first match would close the
// order with a single item.
KITCHEN_TEST_P(OneItemOneCalloutTest, OneItemServesOneOfTwoMatchingCallouts) {
  const int product = GetParam();
  kitchenkit::Guest g = Order(0, {product, product});
  Serve(g, Ready(product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_NE(CalloutFor(g, product), nullptr) << "the second one is still wanted";
  // A serve counted twice would show 6 for the tea or 8 for the dumpling.
  EXPECT_EQ(g.live->billAmount, product == kGreenTea ? 3 : 4) << "billed once";
  // The two counters are added so that one line fits both cases: whichever item was served, the
  // sum must be one.
  EXPECT_EQ(Global::totalNoOfDrinksServed() + Global::NoOfDumplingDishesServed(), 1);
}

KITCHEN_CASES(Item, OneItemOneCalloutTest, kitchenkit::Cases(kGreenTea, kDumpling));

TEST_F(OrientalServeTest, AnItemThatMatchesNoCalloutChangesNothing) {
  kitchenkit::Guest g = Order(0, {kFishSoyGravy});
  engine::Transform* item = Ready(kTofu);
  Serve(g, item);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  // A refused dish has to keep its plate's record, otherwise the player would lose the food
  // without serving it.
  EXPECT_EQ(PlateRecord(0)->productID, kTofu);
  EXPECT_EQ(kitchen->selectedObject.get(), copy.get());
  EXPECT_EQ(Global::dishServed, 0);
}

TEST_F(OrientalServeTest, ACalloutWhoseDishTheOrderNoLongerListsIsNoServe) {
  kitchenkit::Guest g = Order(0, {kTofu});
  // Order has already put up the callout, so emptying the list leaves one that matches on screen
  // with nothing behind it. The list decides, and the plate keeps its dish.
  g.live->itemID->clear();
  g.live->numberOfItemOrdered = 0;
  Serve(g, Ready(kTofu));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0) << "a customer is never completed twice";
  EXPECT_EQ(PlateRecord(0)->productID, kTofu);
}

// --- Callout sizes ----------------------------------------------------------------------------

struct GrowCase {
  const char* what;
  int product;
  float rest;
  // The size after one check, which is the resting size times 1.15: 0.6 becomes 0.69 and 0.7
  // becomes 0.805.
  float grown;
};

class CalloutGrowthTest : public OrientalServeTest, public kitchenkit::WithCase<GrowCase> {};

KITCHEN_TEST_P(CalloutGrowthTest, AMatchingDraggedItemGrowsItsCalloutWithinItsBounds) {
  const GrowCase& c = GetParam();
  // One resting size for each kind of callout, in the order plate dish, tea, dumpling, pudding.
  // All four differ, so a size taken from the wrong entry would be noticed.
  kitchen->deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f};
  // The pudding's callout comes with its dessert order, not with the order.
  kitchenkit::Guest g =
      Order(0, c.product == kPudding ? std::vector<int>{kSteakNoodles} : std::vector<int>{kSteakNoodles, c.product});
  if (c.product == kPudding) PuddingOrder(g, true);
  engine::GameObject* callout = CalloutFor(g, c.product);
  callout->transform()->set_localScale({c.rest, c.rest, 1});
  Ready(c.product);
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
  EXPECT_NEAR(callout->transform()->localScale().x, c.grown, 1e-5f);
  EXPECT_EQ(record.objTransform.get(), callout->transform());
  EXPECT_TRUE(record.isScaleCustomer);
  // The steak with noodles is on the same figure but is not being dragged, so it must keep its
  // size.
  EXPECT_FLOAT_EQ(CalloutFor(g, kSteakNoodles)->transform()->localScale().x, 0.5f) << "another dish stays";

  // Again and again: never past its bound.
  for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
  // The limits differ by kind. The tofu dish stops at 0.5 times 1.15, or 0.575, which it reaches
  // on the first check. The others stop at 0.15 above rest: the tea goes from 0.69 to 0.75,
  // because another factor of 1.15 would give 0.7935 and pass the limit.
  const float bound = c.product == kTofu ? c.rest * 1.15f : c.rest + 0.15f;
  EXPECT_NEAR(callout->transform()->localScale().x, bound, 1e-5f);

  kitchen->ResetCustomerOrderScale();
  if (c.product != kPudding) {
    EXPECT_NEAR(callout->transform()->localScale().x, RestOf(c.product), 1e-5f) << "back at rest by its name";
  }
}

KITCHEN_CASES(Item, CalloutGrowthTest,
              kitchenkit::Cases(GrowCase{"PlateDish", kTofu, 0.5f, 0.575f},
                                GrowCase{"GreenTea", kGreenTea, 0.6f, 0.69f},
                                GrowCase{"Dumpling", kDumpling, 0.55f, 0.6325f},
                                GrowCase{"Pudding", kPudding, 0.7f, 0.805f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.what); });

TEST_F(OrientalServeTest, ACustomerWithoutCalloutsGetsAnEmptyRecord) {
  // An order with no items puts up no callouts, so there is nothing to compare the dragged dish
  // with. An unset objTransform tells the caller that nothing was scaled.
  kitchenkit::Guest g = Order(0, {});
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, Ready(kTofu)->gameObject());
  EXPECT_FALSE(record.objTransform);
  EXPECT_FALSE(record.isScaleCustomer);
}

TEST_F(OrientalServeTest, AfterAServeEveryCalloutOfEveryCustomerRestsAndTheFiguresAreBackToSize) {
  kitchenkit::Guest g = Order(0, {kTofu});
  kitchenkit::Guest other = Order(1, {kGreenTea, kDumpling});
  // These callouts belong to a guest who is not served and match nothing in the hand, so only a
  // reset across all customers can bring them back from 2.
  for (engine::GameObject* c : {CalloutFor(other, kGreenTea), CalloutFor(other, kDumpling)})
    c->transform()->set_localScale({2, 2, 1});
  g.figure->transform()->set_localScale({1.2f, 1.2f, 1});
  // Stands in for a figure enlarged by the drag. The serve must both shrink it to 1 and forget it,
  // or the reference would outlast the enlargement.
  kitchen->customerScaledObj = g.figure->transform();
  Serve(g, Ready(kTofu));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(CalloutFor(other, kGreenTea)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(other, kDumpling)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(g.figure->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(kitchen->customerScaledObj);
}

TEST_F(OrientalServeTest, OneCustomersCalloutsRestWithoutTouchingTheOthers) {
  kitchenkit::Guest g = Order(0, {kTofu});
  kitchenkit::Guest other = Order(1, {kGreenTea});
  CalloutFor(g, kTofu)->transform()->set_localScale({2, 2, 1});
  CalloutFor(other, kGreenTea)->transform()->set_localScale({2, 2, 1});
  // The argument picks the customer by index, so guest 0 keeps the oversized callout while guest 1
  // goes back to 0.6.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(other, kGreenTea)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kTofu)->transform()->localScale().x, 2.0f);
  // An index past the seated customers has nothing to assert; the call just has to return without
  // failing.
  kitchen->ResetCustomerOrderScale(7);  // no such customer: nothing
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public OrientalServeTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  const int coins = GetParam();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 5; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    // The fifth coin is always shown but lies on no place, so it must not be counted. If it were,
    // two coins on the counter would look like three and start the lesson, and three would look
    // like four and miss it.
    coin->AddComponent<CoinValue>()->placeID = i == 4 ? -1 : i;  // the fifth lies on no place
    coin->SetActive(i < coins || i == 4);
    spawner->coinObj.push_back(coin);
  }
  kitchenkit::Guest g = Order(0, {kTofu});
  Serve(g, Ready(kTofu));
  ASSERT_TRUE(kitchen->matched);
  // Gives the lesson time to begin. It also makes the count below meaningful, since the message
  // must be requested once and not again on later steps.
  Step(30);
  const bool starts = coins == 3;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(onBoarding->timerDisabled, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // The lesson stops the game clock while it plays; with two or four coins time runs on as usual.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

// One case on either side of three shows that the count must match exactly and is not a minimum.
KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(2, 3, 4));

}  // namespace
}  // namespace orientaltest

// Serving a taco customer: the bill and experience by dish (nothing in
// super-chef levels), the counters each dish raises, patience won back (the
// table's last entry for longer orders, never above the full patience), the
// tip (the street's for a dish, 2 for an empanada and in super-chef levels)
// and the every-customer-tipped mission, the two timed windows by name, the
// lesson steps a serve ends, the customer staying for a flan and the flan's
// payment, the stations freed, the callouts' sizes and the coin lesson; and
// our guards: a flan whose order is not open stays the player's, and a
// window the level closes inside does not stay open for good.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/taco/TacoKitchenFixture.h"

namespace tacotest {
namespace {

using K = TacoKitchenManager;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;
using Step = InGameBoardingIDs;

constexpr int kHardShell = 704;
constexpr int kHardShellGuacamole = 705;
constexpr int kHardShellRice = 708;
constexpr int kHardShellBeans = 709;
constexpr int kBowl = 714;
constexpr int kBowlGuacamoleRice = 720;
constexpr int kBowlBeansRice = 723;
constexpr int kChipsGuacamole = K::kChipsGuacamoleId;
constexpr int kChipsSalsa = K::kChipsSalsaId;
constexpr int kChipsBeans = K::kChipsRefriedBeansId;
constexpr int kEmpanada = K::kEmpanadaId;
constexpr int kFlan = K::kFlanId;

class TacoServeTest : public TacoKitchenTest {
 protected:
  void SetUp() override {
    TacoKitchenTest::SetUp();
    onBoarding =
        kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<kitchenkit::StepKeepingOnBoarding>(&calls));
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    Global::itemServed = "before";
    UnlockEverything();
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a taco on plate
  // `place` worth 12 and 3 xp, a chips plate worth 8 and 2 xp, the
  // empanada of oven slot `place` (4 and 2) or the first flan piece (9 and 3).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    auto dish = [product](engine::GameObject* go, int price, int xp) {
      auto* record = go->GetComponent<ProductManager>();
      record->productID = product;
      record->productPrice = price;
      record->XP = xp;
      record->ingredientIDs = {K::kHardShellTacoId};
      if (auto* plate = go->transform()->parent()->GetComponent<PlateDetails>()) plate->isEmpty = false;
      go->SetActive(true);
      return go;
    };
    if (product == kFlan) {
      // The tray prices its pieces from the catalogue when it starts.
      item = FlanPiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 9;
      record->XP = 3;
    } else if (product == kEmpanada) {
      item = empanada->potatoWedges[static_cast<size_t>(place % kEmpanadaPlates)].get();
      item->GetComponent<ProductDetails>()->ID = kEmpanada;
    } else if (K::IsChips(product)) {
      item = dish(NachoItem(place % kChipsPlates), 8, 2);
    } else {
      item = dish(PlateItem(place % kPlates), 12, 3);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases: a taco, an empanada for
  // the second kind and chips for the appetizer.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kHardShellRice : item == Serving::kDrink ? kEmpanada : kChipsSalsa;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The customer's flan request, its callout named by the flan's id.
  void FlanOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, kFlan, isOrdered, isTimeOver);
    if (!isOrdered) return;
    engine::Transform* body = g.figure->transform();
    body->GetChild(body->childCount() - 1)->gameObject()->set_name(std::to_string(kFlan));
  }
  // The flan as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    return {kFlan,
            9,
            3,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { FlanOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              Global::set_TacoFlanUnlocked(1);
              Global::set_TacoFlanCount(left);
            },
            [] { return Global::TacoFlanCount(); },
            {},
            // The flan's serve leaves the served item's text as it was.
            "before",
            [this] { return Ready(kFlan); }};
  }
};

// --- What each dish feeds -----------------------------------------------------------------

struct DishCase {
  const char* what;
  int product;
  int price;
  int xp;
  int hardShells;  // Global::NoOfHardShellserved
  int bowls;       // Global::NoOfBowlTacoserved
  int chips;       // the chips counter of the dish's topping, when `chipsCounter` is set
  int (*chipsCounter)();
  int guacamole;  // Global::TotalNoOfGlucamoleServedin5Second
  int tip;        // 30 of 40 seconds left
  SoundState sound;
};

const DishCase kDishes[] = {
    {"PlainHardShell", kHardShell, 12, 3, 0, 0, 0, nullptr, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"HardShellGuacamole", kHardShellGuacamole, 12, 3, 1, 0, 0, nullptr, 1, 4, SoundState::SFX_FOOD_DELIVERY},
    {"HardShellBeans", kHardShellBeans, 12, 3, 1, 0, 0, nullptr, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"PlainBowl", kBowl, 12, 3, 0, 1, 0, nullptr, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"BowlGuacamoleRice", kBowlGuacamoleRice, 12, 3, 0, 1, 0, nullptr, 1, 4, SoundState::SFX_FOOD_DELIVERY},
    {"BowlBeansRice", kBowlBeansRice, 12, 3, 0, 1, 0, nullptr, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"ChipsGuacamole", kChipsGuacamole, 8, 2, 0, 0, 1, &Global::NoOfGlucomoleAndChipsServed, 1, 4,
     SoundState::SFX_FOOD_DELIVERY},
    {"ChipsSalsa", kChipsSalsa, 8, 2, 0, 0, 1, &Global::NoOfSalsaAndChipsServed, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"ChipsBeans", kChipsBeans, 8, 2, 0, 0, 1, &Global::NoOfBeansAndChipsServed, 0, 4, SoundState::SFX_FOOD_DELIVERY},
    {"Empanada", kEmpanada, 4, 2, 0, 0, 0, nullptr, 0, 2, SoundState::SFX_SELECT_APPETIZER},
};

class DishTest : public TacoServeTest, public kitchenkit::WithCase<DishCase> {};

// The dish completes a one-dish order with 30 of 40 seconds left: billed on
// both records, the customer served with the dish's tip and sent away, the
// dish's own counters and sound, and the copy used up.
KITCHEN_TEST_P(DishTest, ACompletingServeFeedsTheDishsCounters) {
  const DishCase& c = GetParam();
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
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 1);
  EXPECT_EQ(Global::NoOfHardShellserved(), c.hardShells);
  EXPECT_EQ(Global::NoOfBowlTacoserved(), c.bowls);
  for (auto counter :
       {&Global::NoOfGlucomoleAndChipsServed, &Global::NoOfSalsaAndChipsServed, &Global::NoOfBeansAndChipsServed})
    EXPECT_EQ(counter(), counter == c.chipsCounter ? c.chips : 0);
  EXPECT_EQ(Global::TotalNoOfGlucamoleServedin5Second, c.guacamole);
  EXPECT_EQ(InvokePending(kitchen, "Serve3dishesWithGlucamolein5secondsInTaco"), c.guacamole > 0);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::Dishes)));
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, c.tip)));
  EXPECT_EQ(CalloutFor(g, c.product), nullptr) << "the callout goes";
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// Super-chef levels bill nothing and pay a tip of 2.
KITCHEN_TEST_P(DishTest, SuperChefLevelsBillNothingAndTipTwo) {
  const DishCase& c = GetParam();
  Global::isSuperChefGameMode = true;
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.total->xp, 0);
  EXPECT_EQ(g.live->tipAmount, 2);
}

KITCHEN_CASES(Dish, DishTest, kitchenkit::CasesIn(kDishes),
              [](const testing::TestParamInfo<DishCase>& p) { return std::string(p.param.what); });

// A dish matches only its own callout.
TEST_F(TacoServeTest, ADishTheOrderDoesNotListServesNothing) {
  kitchenkit::Guest g = Order(0, {kHardShellGuacamole, kEmpanada});
  Serve(g, Ready(kHardShellRice));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
  Serve(g, Ready(kChipsSalsa));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_EQ(Global::NoOfHardShellserved(), 0);
}

// --- Patience and the tip -----------------------------------------------------------------

class PatienceTest : public TacoServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheDishesStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The patience table covers three dishes; a longer order takes its last
// entry instead of reading past it.
TEST_F(TacoServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  kitchenkit::Guest g = Order(0, {kHardShellRice, kEmpanada, kChipsSalsa, kBowl}, 1, 100);
  Serve(g, Ready(kHardShellRice));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three dishes left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
  EXPECT_FLOAT_EQ(g.total->waitingTime, 100) << "the order as placed keeps its full patience";
}

class TipTest : public TacoServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsTheStreetsTip) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// An empanada completing an order tips 2 by the same rule, its own or not.
TEST_F(TacoServeTest, AnEmpanadaCompletingAnOrderTipsTwoByThePatienceLeft) {
  struct Case {
    float left;
    int tip;
  };
  int place = 0;
  for (const Case c : {Case{21, 2}, Case{20, 0}}) {
    SCOPED_TRACE(c.left);
    kitchenkit::Guest g = Order(place, {kHardShellRice, kEmpanada}, c.left, 40);
    Serve(g, Ready(kHardShellRice, place));
    g.live->waitingTime = c.left;
    Serve(g, Ready(kEmpanada, place));
    ++place;
    ASSERT_TRUE(kitchen->matched);
    EXPECT_EQ(g.live->tipAmount, c.tip);
    EXPECT_EQ(g.live->billAmount, 16);
  }
}

// The tip is the kitchen's globalTip, whatever the dish.
TEST_F(TacoServeTest, TheTipIsTheKitchensGlobalTip) {
  kitchen->globalTip = 9;
  kitchenkit::Guest g = Order(0, {kHardShellRice, kChipsSalsa});
  Serve(g, Ready(kHardShellRice));
  Serve(g, Ready(kChipsSalsa));
  EXPECT_EQ(g.live->tipAmount, 9);
  EXPECT_EQ(Global::totalTipsEarned(), 9);
}

// Every customer of the level tipping completes the street's mission; a
// customer an empanada completed tips, but the check is not made for it.
TEST_F(TacoServeTest, EveryCustomerTippingByADishCompletesTheTipMission) {
  kitchenkit::Guest a = Order(0, {kHardShellRice});
  kitchenkit::Guest b = Order(1, {kEmpanada});
  kitchenkit::Guest c = Order(2, {kChipsSalsa});
  Serve(a, Ready(kHardShellRice, 0));
  Serve(b, Ready(kEmpanada));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 2);
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInTacoStreet);
  Serve(c, Ready(kChipsSalsa));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 3);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInTacoStreet);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// --- The timed windows --------------------------------------------------------------------

TEST_F(TacoServeTest, TheGuacamoleWindowOpensAtTheFirstGuacamoleDishAndIsJudgedByName) {
  const kitchenkit::WindowCase window{"Serve3dishesWithGlucamolein5secondsInTaco", kHardShellGuacamole, 5.0f,
                                      []() -> int& { return Global::TotalNoOfGlucamoleServedin5Second; }};
  ExpectTimedWindow(window, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kHardShellGuacamole, kEmpanada});
    Serve(g, Ready(kHardShellGuacamole, place));
    ASSERT_TRUE(kitchen->matched);
  });
}

// Customers completed within seven seconds: the first completion opens the
// window, the missions judge it by name, and an unjudged window closes.
TEST_F(TacoServeTest, TheSevenSecondWindowCountsCompletedCustomers) {
  kitchenkit::Guest a = Order(0, {kHardShellRice, kEmpanada});
  Serve(a, Ready(kHardShellRice));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 0) << "a partial serve completes no one";
  Serve(a, Ready(kEmpanada));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 1);
  ASSERT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServed7InSeconds"));
  RunGameSeconds(6.5f);
  kitchenkit::Guest b = Order(1, {kBowl});
  Serve(b, Ready(kBowl, 1));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServed7InSeconds"));
  EXPECT_EQ(calls.Count("Missions.CheckNoOfCustomerServed7InSeconds"), 1);
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 2) << "the judge keeps what it judged";

  missions->judged = false;
  Global::set_NoOfCustomersServedIn7SecondsTaco(0);
  kitchenkit::Guest c = Order(2, {kChipsSalsa});
  Serve(c, Ready(kChipsSalsa));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServed7InSeconds"));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 0) << "an unjudged window closes";
}

// A window whose check can no longer run is closed, so the next serve opens
// a new one: the level reset with a check pending, or the kitchen gone.
TEST_F(TacoServeTest, AWindowTheLevelClosesInsideIsClosedWithIt) {
  ExpectWindowsCloseWithTheLevel(
      {{"Serve3dishesWithGlucamolein5secondsInTaco", [] { return Global::TotalNoOfGlucamoleServedin5Second; }},
       {"CheckNoOfCustomerServed7InSeconds", [] { return Global::NoOfCustomersServedIn7SecondsTaco(); }}},
      [this](int place) {
        kitchenkit::Guest g = Order(place, {kHardShellGuacamole});
        Serve(g, Ready(kHardShellGuacamole, place));
      });
}

TEST_F(TacoServeTest, AResetWithNoWindowOpenKeepsTheCounters) {
  Global::set_NoOfCustomersServedIn7SecondsTaco(4);
  kitchen->ResetProgress();
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 4);
}

// --- Lesson steps -------------------------------------------------------------------------

// The first hard-shell taco served at its step moves the lesson on to the coins.
TEST_F(TacoServeTest, TheLessonsFirstTacoMovesItOnToTheCoins) {
  onBoarding->playing = true;
  onBoarding->current = Step::TacoIsReadyToServe;
  kitchenkit::Guest g = Order(0, {kHardShellGuacamole});
  Serve(g, Ready(kHardShellGuacamole));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(onBoarding->WasHidden(Step::TacoIsReadyToServe));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::CollectCoinsTaco));
}

// Chips with guacamole served at the chips step end the first level's
// lessons: both saved, the clock going again and the dust bin open.
TEST_F(TacoServeTest, TheLessonsChipsEndTheFirstLevelsLessons) {
  onBoarding->playing = true;
  onBoarding->current = Step::ChipsIsReadyToServe;
  onBoarding->timerDisabled = true;
  onBoarding->secondCustomer = true;
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {kChipsGuacamole});
  Serve(g, Ready(kChipsGuacamole));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(onBoarding->WasHidden(Step::ChipsIsReadyToServe));
  EXPECT_EQ(onBoarding->current, Step::defaultID);
  EXPECT_FALSE(onBoarding->timerDisabled) << "the clock goes again";
  EXPECT_FALSE(onBoarding->secondCustomer);
  EXPECT_TRUE(Global::isTacoStreetLevel1ChipsOnBoardingDone());
  EXPECT_TRUE(Global::isTacoStreetLevel1TacoOnBoardingDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// At any other step the serve touches no lesson.
TEST_F(TacoServeTest, AtAnotherStepTheLessonIsUntouched) {
  onBoarding->playing = true;
  onBoarding->current = Step::TapOnGuacamole;
  kitchenkit::Guest g = Order(0, {kChipsGuacamole, kHardShellGuacamole});
  Serve(g, Ready(kChipsGuacamole));
  Serve(g, Ready(kHardShellGuacamole));
  EXPECT_TRUE(onBoarding->hidden.empty());
  EXPECT_FALSE(Global::isTacoStreetLevel1ChipsOnBoardingDone());
}

// --- Flan ---------------------------------------------------------------------------------

// A completed customer whose dessert list starts with an unordered flan
// asks for it and stays.
TEST_F(TacoServeTest, ACompletedCustomerWhoWantsFlanAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kHardShellRice});
  FlanOrder(g, false);
  Serve(g, Ready(kHardShellRice));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(TacoServeTest, AnOpenFlanOrderIsPaidWithoutAnotherTipOrCustomer) {
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kHardShellRice);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 30) << "no patience for a flan";
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its order goes";
  EXPECT_TRUE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, 0)));
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco(), 0) << "a flan completes no one";
}

class ClosedFlanTest : public TacoServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A flan whose order is not open (not asked for yet, or timed out) is not
// taken off the tray for nothing: it stays the player's and flies home.
KITCHEN_TEST_P(ClosedFlanTest, AFlanWhoseOrderIsNotOpenIsRefusedAndStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kHardShellRice, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedFlanTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- The stations freed -------------------------------------------------------------------

// A served taco's plate is empty and free; a served chips plate is put away
// and its maker makes the next; a served empanada leaves its oven slot empty.
TEST_F(TacoServeTest, ServedStationsAreFreedByDish) {
  kitchenkit::Guest a = Order(0, {kHardShellRice});
  Layer(1, "MexicanRice")->SetActive(true);
  Serve(a, Ready(kHardShellRice, 1));
  EXPECT_FALSE(Shown(Layer(1, "MexicanRice")));
  EXPECT_TRUE(Shown(PlateItem(1))) << "the plate stays on the counter";
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);

  kitchenkit::Guest b = Order(1, {kChipsSalsa});
  Piece(NachoItem(2), "Salsa")->SetActive(true);
  // The pick drew the chips plate off, as the press does.
  streetkitchen::SetSpriteOn(NachoItem(2), false);
  streetkitchen::SetSpriteOn(Piece(NachoItem(2), "Salsa"), false);
  Serve(b, Ready(kChipsSalsa, 2));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Piece(NachoItem(2), "Salsa")->GetComponent<engine::SpriteRenderer>()->enabled())
      << "the chips maker readies the plate for its next chips";
  EXPECT_FALSE(Shown(NachoItem(2))) << "the chips plate is put away";
  EXPECT_FALSE(Shown(Piece(NachoItem(2), "Salsa")));
  EXPECT_EQ(NachoItem(2)->GetComponent<ProductManager>()->productID, -1);
  EXPECT_TRUE(kitchen->dontCheckForAppetizer) << "the release leaves the served chips away";

  kitchenkit::Guest c = Order(2, {kEmpanada});
  engine::GameObject* slot = empanada->potatoWedges[0].get();
  Serve(c, Ready(kEmpanada, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(slot));
  EXPECT_EQ(slot->GetComponent<ProductDetails>()->ID, -1) << "the oven's slot is free for the next";
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- Callout sizes ------------------------------------------------------------------------

class GrowTest : public TacoServeTest, public kitchenkit::WithCase<kitchenkit::GrowCase> {};

// With rest sizes 0.5 tacos, 0.55 empanada, 0.6 chips, 0.65 flan: a dish
// grows 1.15 times up to 1.15 times its rest size, an empanada up to 0.15
// above it, a flan up to 0.05 above it.
KITCHEN_TEST_P(GrowTest, TheMatchingCalloutGrowsUnderTheDraggedDishUpToItsBound) {
  ExpectCalloutGrowth(GetParam(), kBowl, Sale(), [this](int product) { return Ready(product, 3); });
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.15f) << "the flan's smaller growth changes nothing after";
}

KITCHEN_CASES(Dish, GrowTest,
              kitchenkit::Cases(kitchenkit::GrowCase{"Taco", kHardShellRice, 0.5f, 0.575f, 0.575f},
                                kitchenkit::GrowCase{"Chips", kChipsSalsa, 0.6f, 0.69f, 0.69f},
                                kitchenkit::GrowCase{"Empanada", kEmpanada, 0.55f, 0.6325f, 0.7f},
                                kitchenkit::GrowCase{"Flan", kFlan, 0.65f, 0.7f, 0.7f}),
              [](const testing::TestParamInfo<kitchenkit::GrowCase>& p) { return std::string(p.param.what); });

// Two callouts of the dragged dish both grow; the record names the lower one.
TEST_F(TacoServeTest, EveryMatchingCalloutGrows) {
  kitchenkit::Guest g = Order(0, {kHardShellRice, kHardShellRice});
  Ready(kHardShellRice);
  ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
  const int first = CustomerHandler::customerDefaultChildCount;
  engine::Transform* body = g.figure->transform();
  EXPECT_FLOAT_EQ(body->GetChild(first)->localScale().x, 0.575f);
  EXPECT_FLOAT_EQ(body->GetChild(first + 1)->localScale().x, 0.575f);
  EXPECT_EQ(record.objTransform.get(), body->GetChild(first));
}

// The callouts go back to their rest sizes by their names; other children stay.
TEST_F(TacoServeTest, TheCalloutsRestByTheirNames) {
  kitchenkit::Guest g = Order(0, {kHardShellRice, kEmpanada, kChipsBeans});
  auto* other = scene.Object("Bubble", {}, g.figure);
  other->transform()->set_localScale({2, 2, 1});
  for (int id : {kHardShellRice, kEmpanada, kChipsBeans}) CalloutFor(g, id)->transform()->set_localScale({3, 3, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kHardShellRice)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kEmpanada)->transform()->localScale().x, 0.55f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kChipsBeans)->transform()->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 2.0f);
}

// --- The coin lesson ----------------------------------------------------------------------

class CoinLessonTest : public TacoServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, TheCoinLessonStartsAtThreeCoinsOnTheCounter) {
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kHardShellRice});
    Serve(g, Ready(kHardShellRice));
  });
}

KITCHEN_CASES(Coins, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

TEST_F(TacoServeTest, SuperChefLevelsHaveNoCoinLesson) {
  Global::isSuperChefGameMode = true;
  ExpectCoinLesson({3, false}, /*lessonCoins=*/-1, [this] {
    kitchenkit::Guest g = Order(0, {kHardShellRice});
    Serve(g, Ready(kHardShellRice));
  });
}

}  // namespace
}  // namespace tacotest

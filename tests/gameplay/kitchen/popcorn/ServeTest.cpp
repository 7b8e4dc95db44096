// Serving a popcorn customer: the bill and experience by kind of item
// (nothing in super-chef levels), the counters each bucket, cola and ice
// cream feeds (other streets' counters among them), patience won back
// (capped, the table's last entry for longer orders), the tip, the quest
// gate, the two two-second windows by name, the lessons of levels 1, 15 and
// 18, the customer staying for a brownie and its payment, the callouts'
// sizes under a dragged item and at rest, and the coin lesson at two coins;
// and our guards: a brownie whose order is not open stays the player's, and
// a window the level closes inside does not stay open.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"

namespace popcorntest {
namespace {

using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using K = PopcornKitchenManager;
using Step = InGameBoardingIDs;

constexpr int kBare = K::kFirstBucketId;         // 770, popcorn alone
constexpr int kLesson1 = K::kLesson1BucketId;    // 771, with a topping
constexpr int kChocolate = 803;                  // with chocolate
constexpr int kEverything = 811;                 // chocolate and toppings
constexpr int kLesson15 = K::kLesson15BucketId;  // 834
constexpr int kCola = K::kColaId;
constexpr int kMenthe = K::kMentheIceCreamId;
constexpr int kCassis = K::kCassisIceCreamId;
constexpr int kBrownie = K::kBrownieId;

class PopcornServeTest : public PopcornKitchenTest {
 protected:
  void SetUp() override {
    PopcornKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    UnlockEverything();
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over: a
  // bucket in the bag of place `place` worth 12 and 3 xp, the glass of
  // dispenser `place` (3 and 1), an ice-cream picker (4 and 2) or the first
  // brownie (7 and 2).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    if (product == kCola) {
      item = Cup(place % kDispensers);
    } else if (product == kMenthe || product == kCassis) {
      item = (product == kMenthe ? kitchen->mentheIceCreamPicker : kitchen->cassisIceCreamPicker)[0].get();
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 4;
      record->XP = 2;
    } else if (product == kBrownie) {
      item = BrowniePiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 7;
      record->XP = 2;
    } else {
      dishLayers = {K::kPopcornId};
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases: a bucket, the cola and
  // the cassis ice cream.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kLesson1 : item == Serving::kDrink ? kCola : kCassis;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The brownie as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    return {kBrownie,
            7,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) {
              SpecialOrderNamedById(g, kBrownie, isOrdered, isTimeOver);
            },
            [](int left) {
              Global::set_CaramelPopcornBrownieUnlocked(1);
              Global::set_CaramelPopcornBrownieCount(left);
            },
            [] { return Global::CaramelPopcornBrownieCount(); },
            [] { return Global::totalNoOfCaramelPopcornBrownieServed(); },
            "CaramelPopcornBrownie",
            [this] { return Ready(kBrownie); }};
  }
};

// --- What each kind of item feeds -------------------------------------------------------------

struct KindCase {
  const char* what;
  int product;
  int price;
  int xp;
  int popcorn;    // Global::totalNoOfPopcornServed
  int chocolate;  // Global::totalNoOfPopcornChocolateServed
  int toppings;   // Global::totalNoOfToppingsServed
  int cola;       // Global::totalNoOfColasServedInPopcorn and totalNoOfDrinksServed
  int iceCream;   // Global::totalNoOfIceCreamScoopsServed
  int texMex;     // Global::NoOfCustomersServedInTexMex
  int asia;       // Global::NoOfCustomersServedInAsiaStreat
  int gaveTip;    // Global::noOfCustomersGaveTipInALevel
  bool windows;   // both two-second windows open
  const char* servedName;
  SoundState sound;
  contracts::e_QUEST_TYPE quest;
};

const KindCase kKinds[] = {
    {"BareBucket", kBare, 12, 3, 0, 0, 0, 0, 0, 1, 0, 1, true, "", SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"ToppedBucket", kLesson1, 12, 3, 1, 0, 1, 0, 0, 1, 0, 1, true, "", SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"ChocolateBucket", kChocolate, 12, 3, 1, 1, 0, 0, 0, 1, 0, 1, true, "", SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"ChocolateBaseBucket", kLesson15, 12, 3, 1, 1, 0, 0, 0, 1, 0, 1, true, "", SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"EverythingBucket", kEverything, 12, 3, 1, 1, 1, 0, 0, 1, 0, 1, true, "", SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"Cola", kCola, 3, 1, 0, 0, 0, 1, 0, 1, 0, 0, false, "Cola", SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     contracts::e_QUEST_TYPE::Beverages},
    {"MentheIceCream", kMenthe, 4, 2, 0, 0, 0, 0, 1, 0, 1, 1, false, "MentheIceCream",
     SoundState::SFX_PICK_WAFFLE_ICECREAM, contracts::e_QUEST_TYPE::Beverages},
    {"CassisIceCream", kCassis, 4, 2, 0, 0, 0, 0, 1, 0, 1, 1, false, "CassisIceCream",
     SoundState::SFX_PICK_WAFFLE_ICECREAM, contracts::e_QUEST_TYPE::Beverages},
};

class KindTest : public PopcornServeTest, public kitchenkit::WithCase<KindCase> {};

// The item completes a one-item order with 30 of 40 seconds left: billed on
// both records, the customer served with the street's tip of four and sent
// away, the kind's own counters (other streets' among them), sound,
// daily-quest event and windows, and the copy used up.
KITCHEN_TEST_P(KindTest, ACompletingServeFeedsTheKindsCounters) {
  const KindCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
    EXPECT_EQ(record->tipAmount, 4);
    EXPECT_TRUE(record->isServed);
  }
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::totalNoOfPopcornServed(), c.popcorn);
  EXPECT_EQ(Global::totalNoOfPopcornChocolateServed(), c.chocolate);
  EXPECT_EQ(Global::totalNoOfToppingsServed(), c.toppings);
  EXPECT_EQ(Global::totalNoOfColasServedInPopcorn(), c.cola);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.cola);
  EXPECT_EQ(Global::totalNoOfIceCreamScoopsServed(), c.iceCream);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), c.texMex);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.asia);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, c.gaveTip);
  EXPECT_EQ(Global::totalTipsEarned(), 4);
  EXPECT_EQ(Global::noOfOrdersServedIn5Seconds, c.windows ? 1 : 0);
  EXPECT_EQ(Global::noOfCustomerServedIn2SecondsInPopcorn, c.windows ? 1 : 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfOrdersServedIn5SecondsInPopcorn"), c.windows);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfCustomersServedIn2SecondsInPopcorn"), c.windows);
  EXPECT_EQ(Global::itemServed, c.servedName);
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_TRUE(calls.Has(QuestEvent(c.quest)));
  EXPECT_EQ(CalloutFor(g, c.product), nullptr) << "the callout goes";
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  if (!K::IsBucket(c.product)) {
    EXPECT_FALSE(kitchen->itemSelected) << "the release puts a bag back itself";
  }
  EXPECT_FALSE(kitchen->wrongDelivery);
}

KITCHEN_CASES(Item, KindTest, kitchenkit::CasesIn(kKinds),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.what); });

// Super-chef levels bill nothing and give no experience; the tip is paid.
TEST_F(PopcornServeTest, ASuperChefServeBillsNothingButPaysTheTip) {
  Global::isSuperChefGameMode = true;
  for (int product : {kEverything, kCola, kMenthe}) {
    SCOPED_TRACE(product);
    kitchenkit::Guest g = Order(product == kCola ? 1 : product == kMenthe ? 2 : 0, {product});
    Serve(g, Ready(product, 1));
    ASSERT_TRUE(kitchen->matched);
    EXPECT_EQ(g.live->billAmount, 0);
    EXPECT_EQ(g.total->xp, 0);
    EXPECT_EQ(g.live->tipAmount, 4);
  }
}

// An item the order does not list serves nothing: another bucket, a cola
// for a bucket, the other ice cream.
TEST_F(PopcornServeTest, AnItemTheOrderDoesNotListServesNothing) {
  kitchenkit::Guest g = Order(0, {kEverything, kMenthe});
  for (int product : {kChocolate, kCola, kCassis}) {
    SCOPED_TRACE(product);
    Serve(g, Ready(product));
    EXPECT_FALSE(kitchen->matched);
  }
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::totalNoOfPopcornServed(), 0);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
}

// A bucket from a bag place frees the place and empties the bag; the glass
// goes back to its dispenser; the ice-cream picker stays on its stand.
TEST_F(PopcornServeTest, ServedStationsAreFreedByKind) {
  kitchenkit::Guest a = Order(0, {kEverything});
  LayerOf(PlateItem(1), "Oreo")->SetActive(true);
  Serve(a, Ready(kEverything, 1));
  EXPECT_TRUE(Shown(PlateItem(1))) << "the bag stays on its place";
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "") << "the bag shows no picture";
  EXPECT_FALSE(Shown(LayerOf(PlateItem(1), "Oreo")));
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);

  kitchenkit::Guest b = Order(1, {kCola});
  Cup(1)->SetActive(false);
  Serve(b, Ready(kCola, 1));
  EXPECT_TRUE(Shown(Cup(1))) << "the glass is back for the next pour";

  kitchenkit::Guest c = Order(2, {kMenthe});
  Serve(c, Ready(kMenthe));
  EXPECT_TRUE(Shown(kitchen->mentheIceCreamPicker[0])) << "the stand keeps its picker";
}

// A bucket carried out of the freezer: the freezer's panel closes, the
// stored bag stays and is emptied, the hand lets it go.
TEST_F(PopcornServeTest, ABucketFromTheFreezerClosesItAndEmptiesTheStoredBag) {
  kitchenkit::Guest g = Order(0, {kChocolate});
  ProductManager* stored = StoredBag(0)->GetComponent<ProductManager>();
  stored->productID = kChocolate;
  stored->productPrice = 9;
  stored->XP = 2;
  stored->ingredientIDs = {K::kPopcornId, K::kChocolateId};
  LayerOf(StoredBag(0), "ChocolateGanache")->SetActive(true);
  kitchen->storagePanelOpen[0]->SetActive(true);
  HandOver(StoredBag(0));
  Serve(g, StoredBag(0)->transform());
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_TRUE(Shown(kitchen->storagePanelClose[0]));
  EXPECT_FALSE(Shown(kitchen->storagePanelOpen[0]));
  EXPECT_EQ(stored->productID, -1);
  EXPECT_TRUE(stored->ingredientIDs.empty());
  EXPECT_FALSE(Shown(LayerOf(StoredBag(0), "ChocolateGanache")));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->shouldMove);
  EXPECT_EQ(Global::totalNoOfPopcornChocolateServed(), 1);
}

// --- Patience and the tip ---------------------------------------------------------------------

class PatienceTest : public PopcornServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The patience won back is capped on the live record: the full patience as
// loaded stays what it was, so a customer cannot be made to wait longer
// than its order allows, nor tip on a raised full patience.
TEST_F(PopcornServeTest, PatienceWonBackNeverRaisesTheFullPatience) { ExpectPatienceCappedOnTheLiveRecord(Steps()); }

// The patience table covers three items; a longer order takes its last entry
// instead of reading past it.
TEST_F(PopcornServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  kitchenkit::Guest g = Order(0, {kBare, kCola, kMenthe, kChocolate}, 1, 100);
  Serve(g, Ready(kBare));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
}

class TipTest : public PopcornServeTest, public kitchenkit::WithCase<kitchenkit::TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// --- Quests -----------------------------------------------------------------------------------

// The quest counters move only behind their gate, each with its twin of the
// quest's street; an ice cream served quickly is no quick serve; the cola
// counts as a drink.
TEST_F(PopcornServeTest, QuestCountersMoveOnlyBehindTheirGate) {
  using contracts::KitchenQuestCounter;
  using kitchenkit::QuestIncrement;
  ExpectQuestCountersBehindTheirGate(Steps());

  for (int product : {kBare, kMenthe}) {
    SCOPED_TRACE(product);
    calls.Clear();
    kitchenkit::Guest quick = Order(product == kBare ? 2 : 3, {product}, 39.5f, 40);
    Serve(quick, Ready(product, 2));
    ASSERT_TRUE(quick.live->isServed);
    EXPECT_TRUE(calls.Has(QuestIncrement(KitchenQuestCounter::totalCustServed)));
    EXPECT_EQ(calls.Has(QuestIncrement(KitchenQuestCounter::servedWithin3Sec)), product == kBare);
  }
}

// --- The two-second windows -------------------------------------------------------------------

// Buckets served within two seconds, and customers a bucket completed
// within two seconds, each judged by the missions at its window's end.
TEST_F(PopcornServeTest, TheOrdersWindowOpensAtTheFirstBucketAndIsJudgedByName) {
  const kitchenkit::WindowCase window{"CheckNoOfOrdersServedIn5SecondsInPopcorn", kBare, 2.0f,
                                      []() -> int& { return Global::noOfOrdersServedIn5Seconds; }};
  ExpectTimedWindow(window, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kBare, kCola});
    Serve(g, Ready(kBare, place));
    ASSERT_TRUE(kitchen->matched);
    ASSERT_FALSE(g.move->isGoing);
  });
}

TEST_F(PopcornServeTest, TheCustomersWindowOpensAtTheFirstBucketCustomerAndIsJudgedByName) {
  const kitchenkit::WindowCase window{"CheckNoOfCustomersServedIn2SecondsInPopcorn", kBare, 2.0f,
                                      []() -> int& { return Global::noOfCustomerServedIn2SecondsInPopcorn; }};
  ExpectTimedWindow(window, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kBare});
    Serve(g, Ready(kBare, place));
    ASSERT_TRUE(g.move->isGoing);
  });
}

// A window whose check can no longer run is closed, so the next serve opens
// a new one: the level reset with a check pending, or the kitchen gone.
TEST_F(PopcornServeTest, WindowsTheLevelClosesInsideAreClosedWithIt) {
  ExpectWindowsCloseWithTheLevel(
      {{"CheckNoOfOrdersServedIn5SecondsInPopcorn", [] { return Global::noOfOrdersServedIn5Seconds; }},
       {"CheckNoOfCustomersServedIn2SecondsInPopcorn", [] { return Global::noOfCustomerServedIn2SecondsInPopcorn; }}},
      [this](int place) {
        kitchenkit::Guest g = Order(place, {kBare});
        Serve(g, Ready(kBare, place));
      });
}

// --- The lessons ------------------------------------------------------------------------------

// The lesson orders of levels 1 (771) and 15 (834) end their level's lesson
// at the serve step, and the menthe ice cream the eighteenth level's at its
// step: the step hidden, the customers' clock moved on by the lesson's time,
// the dust bin open, the lesson done. The same item on another level, or
// another item, leaves the lesson playing.
struct LessonCase {
  const char* what;
  int level;
  int product;
  Step step;
  bool ends;
  bool (*done)();
};
const LessonCase kLessons[] = {
    {"Level1", 1, kLesson1, Step::popcornServerToCustomer, true, &Global::PopcornStreetLv1OnboardingDone},
    {"Level15", 15, kLesson15, Step::popcornServerToCustomer, true, &Global::PopcornStreetLv15OnboardingDone},
    {"Level18", 18, kMenthe, Step::popcornDragMentheIceCreamToCustomer, true, &Global::PopcornStreetLv18OnboardingDone},
    {"Level1WithTheFifteenthsBucket", 1, kLesson15, Step::popcornServerToCustomer, false,
     &Global::PopcornStreetLv15OnboardingDone},
    {"Level15WithTheFirstsBucket", 15, kLesson1, Step::popcornServerToCustomer, false,
     &Global::PopcornStreetLv1OnboardingDone},
    {"Level18WithCassis", 18, kCassis, Step::popcornDragMentheIceCreamToCustomer, false,
     &Global::PopcornStreetLv18OnboardingDone},
    {"Level2", 2, kLesson1, Step::popcornServerToCustomer, false, &Global::PopcornStreetLv1OnboardingDone}};

class LessonTest : public PopcornServeTest, public kitchenkit::WithCase<LessonCase> {};

KITCHEN_TEST_P(LessonTest, TheLessonOrderEndsItsLevelsLessonAndMovesTheClockOn) {
  const LessonCase& c = GetParam();
  Global::levelNumber = c.level;
  onBoarding->playing = true;
  onBoarding->current = c.step;
  onBoarding->timerDisabled = true;
  handler->startTime = 500.0f;
  onBoarding->timeBefore = engine::Time::time() - 10.0f;
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(onBoarding->WasHidden(c.step), c.ends);
  EXPECT_EQ(onBoarding->playing, !c.ends);
  EXPECT_EQ(onBoarding->timerDisabled, !c.ends);
  EXPECT_EQ(c.done(), c.ends);
  EXPECT_EQ(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled(), c.ends);
  EXPECT_NEAR(handler->startTime, c.ends ? 508.0f : 500.0f, 0.01f) << "the clock moves on, it is not set";
}

KITCHEN_CASES(Order, LessonTest, kitchenkit::CasesIn(kLessons),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.what); });

// --- The brownie ------------------------------------------------------------------------------

// A completed customer whose dessert list starts with an unordered brownie
// asks for it and stays.
TEST_F(PopcornServeTest, ACompletedCustomerWhoWantsABrownieAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kBare});
  SpecialOrderNamedById(g, kBrownie, false);
  Serve(g, Ready(kBare));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(PopcornServeTest, AnOpenBrownieOrderIsPaidWithoutAnotherTipOrCustomer) {
  ExpectSpecialItemPaid(Sale(), kBare);
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its order goes";
}

class ClosedBrownieTest : public PopcornServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A brownie whose order is not open (not asked for yet, or timed out) is not
// taken off the tray for nothing: it stays the player's and flies home.
KITCHEN_TEST_P(ClosedBrownieTest, ABrownieWhoseOrderIsNotOpenIsRefusedAndStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kBare, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedBrownieTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- Callout sizes ----------------------------------------------------------------------------

class GrowTest : public PopcornServeTest, public kitchenkit::WithCase<kitchenkit::GrowCase> {};

// A bucket callout grows by 1.15 up to 1.15 times its rest size; a cola or
// ice-cream callout up to 0.15 above it; a brownie's only 0.012 above.
KITCHEN_TEST_P(GrowTest, AMatchingCalloutGrowsUnderTheDraggedItemUpToItsBound) {
  ExpectCalloutGrowth(GetParam(), kChocolate, Sale(), [this](int product) { return Ready(product, 2); });
}

KITCHEN_CASES(Item, GrowTest,
              kitchenkit::Cases(kitchenkit::GrowCase{"Bucket", kEverything, 0.5f, 0.575f, 0.575f},
                                kitchenkit::GrowCase{"Cola", kCola, 0.55f, 0.6325f, 0.70f},
                                kitchenkit::GrowCase{"Menthe", kMenthe, 0.6f, 0.69f, 0.75f},
                                kitchenkit::GrowCase{"Cassis", kCassis, 0.65f, 0.7475f, 0.80f},
                                kitchenkit::GrowCase{"Brownie", kBrownie, 0.65f, 0.662f, 0.662f}),
              [](const testing::TestParamInfo<kitchenkit::GrowCase>& p) { return std::string(p.param.what); });

// Once a drag met a brownie's callout, a cola or ice-cream callout grows at
// most 0.012 above its rest size, on every customer, for good.
TEST_F(PopcornServeTest, ABrownieCalloutLowersTheGrowthOfLaterSideItems) {
  kitchenkit::Guest withBrownie = Order(0, {kBare});
  SpecialOrderNamedById(withBrownie, kBrownie, true);
  Ready(kCola);
  kitchen->CheckProductDelivery(withBrownie.figure, kitchen->itemSelected.get());
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.012f);
  kitchenkit::Guest g = Order(1, {kCola});
  engine::GameObject* callout = CalloutFor(g, kCola);
  for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
  EXPECT_NEAR(callout->transform()->localScale().x, RestOf(kCola) + 0.012f, 1e-5f);
}

// At rest every callout takes its kind's size, the brownie's 0.9; for one
// customer place, only that customer's.
TEST_F(PopcornServeTest, CalloutsRestAtTheirKindsSize) {
  kitchenkit::Guest g = Order(0, {kEverything, kCola, kMenthe, kCassis});
  SpecialOrderNamedById(g, kBrownie, true);
  kitchenkit::Guest other = Order(1, {kBare});
  auto grow = [](const kitchenkit::Guest& guest) {
    for (int i = CustomerHandler::customerDefaultChildCount; i < guest.figure->transform()->childCount(); ++i)
      guest.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  };
  auto size = [](const kitchenkit::Guest& guest, int id) { return CalloutFor(guest, id)->transform()->localScale().x; };
  grow(g);
  grow(other);
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(size(g, kEverything), 0.5f);
  EXPECT_FLOAT_EQ(size(g, kCola), 0.55f);
  EXPECT_FLOAT_EQ(size(g, kMenthe), 0.6f);
  EXPECT_FLOAT_EQ(size(g, kCassis), 0.65f);
  EXPECT_FLOAT_EQ(size(g, kBrownie), 0.9f);
  EXPECT_FLOAT_EQ(size(other, kBare), 2.0f) << "another customer is left";
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(size(other, kBare), 0.5f);
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public PopcornServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyTwoCoinsOnTheCounterAfterAServeStartTheLesson) {
  ExpectCoinLesson(GetParam(), 2, [this] {
    kitchenkit::Guest g = Order(0, {kBare});
    Serve(g, Ready(kBare));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest,
              kitchenkit::Cases(kitchenkit::CoinLessonCase{1, false}, kitchenkit::CoinLessonCase{2, false},
                                kitchenkit::CoinLessonCase{3, false}, kitchenkit::CoinLessonCase{2, true}));

}  // namespace
}  // namespace popcorntest

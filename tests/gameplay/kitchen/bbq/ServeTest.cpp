// Serving a barbecue customer: the bill and experience (nothing in
// super-chef levels), patience won back, the tip of each product and order
// size, the tip count of the level, the counters, sounds and timed windows of
// each item, the serve lessons, the customer leaving or staying for a pie,
// the pie's payment, the trays and plates after a serve, the callout sizes,
// the coin lesson, and our guards: one item serves one callout, a pie whose
// order is not open stays the player's, an order longer than the patience
// table gets its last entry.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/bbq/BBQKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/CoinPieces.h"

namespace bbqtest {
namespace {

// The tests seat a guest with Order, prepare one product with Ready and pass it to Serve; the two
// on callout sizes call the kitchen directly instead. The outcome is read from three places: the
// kitchen's matched flag, the guest's live and total records, and the counters in Global. Those
// counters are compared with absolute values, so a test depends on starting from zero. Where a
// second item, usually kHp, is ordered and never served, it keeps the customer open, so that
// completing the order does not mix into what is checked.
constexpr int kPc = 216;
constexpr int kMp = 217;
constexpr int kHp = 218;
constexpr int kCd = 219;
constexpr int kRb = 220;
constexpr int kMc = 221;
constexpr int kPcGc = 222;
constexpr int kPcGz = 223;
// The combination ids are not grouped by kind: 225 and 235 to 239 go on a side tray, while 231 and
// 232 go on a plate slot. IsSide has to know these ranges, so a new id must be checked against it.
constexpr int kMpHp = 225;
constexpr int kCdGz = 231;
constexpr int kRbMc = 232;
constexpr int kMpHpBb = 235;
constexpr int kMpHpBbB = 239;
constexpr int kPie = 240;
// Ready treats an id from here up as shelf merchandise, so nothing that is served from a plate,
// glass or pie tray may be numbered 241 or more.
constexpr int kLollipopItem = 241;
constexpr int kMug = 242;
constexpr int kCottonCandyItem = 243;
constexpr int kCap = 244;

// Tells Ready whether a product belongs on a side tray or on a plate slot. Both ranges include
// their ends: 230 is a side, while 231 (kCdGz) and 232 (kRbMc) are not and land on a slot.
bool IsSide(int id) { return id == kMp || id == kHp || (id >= 225 && id <= 230) || (id >= 235 && id <= 239); }

// Adds to the barbecue fixture a kitchen that is already started, mugs with a known price, and
// Ready, which puts any product used here into the player's hand.
class BBQServeTest : public BBQKitchenTest {
 protected:
  // The base set-up comes first because Start and the mugs need what it builds. The seed is set
  // before Start, so that what is drawn from it afterwards repeats from run to run.
  void SetUp() override {
    BBQKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Start();
    // Mugs are priced by hand after the start, since a locked shelf keeps price 0 and a billed mug
    // could then not be told from an unbilled one. The 6 and 3 return as the Mug row of BillTest.
    for (size_t i = 0; i < 4; ++i) {
      auto* mug = kitchen->mugs[i]->GetComponent<ProductDetails>();
      mug->price = 6;
      mug->XP = 3;
    }
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a plate on slot
  // `place` (a side tray's on tray `place`), worth price 12 and xp 3; the
  // glass of dispenser `place` % 2; a pie piece; a merchandise shelf (tapped: no copy).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    // Stays false for what is carried by dragging; only the merchandise branch sets it, and it
    // decides below whether HandOver makes a copy.
    bool tapped = false;
    // The order of the branches matters: root beer (220) and the pie (240) must be caught by their
    // own ids first, or they would fall through to the last branch and be laid on a plate slot.
    if (product == kRb) {
      // A served glass is filled again before it is ready once more.
      item = Cup(place % 2);
      item->GetComponent<ProductDetails>()->ID = kRb;
    } else if (product == kPie) {
      item = PiePiece(0);
    } else if (product >= kLollipopItem) {
      // Caps are the fallback of this chain, so an id above kCap would also be given the caps
      // shelf.
      const std::vector<engine::Ref<engine::GameObject>>& shelf = product == kLollipopItem      ? kitchen->lollipop
                                                                  : product == kMug             ? kitchen->mugs
                                                                  : product == kCottonCandyItem ? kitchen->cottonCandy
                                                                                                : kitchen->caps;
      // Entry 0 of the shelf is taken whatever `place` says, so two calls for the same merchandise
      // return the same object.
      item = shelf[0].get();
      tapped = true;
    } else {
      // `place` wraps around the stations there are: place 3 means slot 3 for a plate but tray 1
      // for a side.
      engine::GameObject* station = IsSide(product) ? Side(place % 2) : Slot(place % 4);
      DishOn(station, product);
      item = ItemOf(station);
    }
    if (!tapped) return HandOver(item);
    // A tapped item sets just the source and the flag. selectedObject is left as it was, which is
    // why CalloutGrowthTest has to supply a dragged object itself for a cap.
    kitchen->itemSelected = item;
    kitchen->isItemSelected = true;
    return item->transform();
  }
};

// --- Tips -------------------------------------------------------------------------------------

struct TipCase {
  // Becomes the case's name through the lambda at the end of the table, so it must be unique there
  // and made of letters, digits or underscores.
  const char* what;
  int product;
  int itemsOrdered;  // as placed; the last open item is `product`
  float left;        // of 40 s
  int tip;
};

// Runs one serve per row of the tip table, with the started kitchen of BBQServeTest behind it.
class TipTest : public BBQServeTest, public kitchenkit::WithCase<TipCase> {};

// The guest has one callout, so a single serve completes the order and the tip falls due at once.
KITCHEN_TEST_P(TipTest, TheItemThatCompletesTheOrderPaysItsTipWithMoreThanHalfThePatienceLeft) {
  const TipCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product}, c.left, 40.0f);
  // Just the total record is told of a bigger order. The live one still has a single open item, so
  // this serve completes the customer while the size of the tip follows the number placed: kRbMc
  // pays 12 alone but 5 as the last of two.
  g.total->numberOfItemOrdered = c.itemsOrdered;
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.live->isServed);
  // One tip is written to both records and to three counters in Global. As nothing else was
  // served, all five must show the same amount.
  EXPECT_EQ(g.live->tipAmount, c.tip);
  EXPECT_EQ(g.total->tipAmount, c.tip);
  EXPECT_EQ(Global::tipAmount, c.tip);
  EXPECT_EQ(Global::totalTipsEarned(), c.tip);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, c.tip);
}

// The AtHalf rows mark the boundary: 20 of 40 s is exactly half and pays nothing, while 30 of 40 s
// pays in full. Root beer pays 8 in an order of one or two, which shows that its tip ignores the
// order's size.
KITCHEN_CASES(Product, TipTest,
              kitchenkit::Cases(TipCase{"PorkChop", kPc, 1, 30, 21}, TipCase{"PorkChopAtHalf", kPc, 1, 20, 0},
                                TipCase{"PorkChopCombination", kPcGc, 1, 30, 5},
                                TipCase{"MashedPotato", kMp, 1, 30, 21}, TipCase{"TwoSides", kMpHp, 1, 30, 8},
                                TipCase{"ThreeSides", kMpHpBb, 1, 30, 5}, TipCase{"FourSides", kMpHpBbB, 1, 30, 5},
                                TipCase{"CornDog", kCd, 1, 30, 21}, TipCase{"CornDogZucchini", kCdGz, 1, 30, 6},
                                TipCase{"MacAndCheese", kMc, 1, 30, 21},
                                TipCase{"MacAndCheeseRootBeer", kRbMc, 1, 30, 12}, TipCase{"RootBeer", kRb, 1, 30, 8},
                                TipCase{"Mug", kMug, 1, 30, 10},
                                // The last item of a bigger order: a plate pays the
                                // several-items tip however rich it is; a drink or
                                // merchandise its own.
                                TipCase{"RichPlateOfTwo", kRbMc, 2, 30, 5}, TipCase{"RootBeerOfTwo", kRb, 2, 30, 8},
                                TipCase{"CapOfThree", kCap, 3, 30, 10}, TipCase{"RootBeerAtHalf", kRb, 1, 20, 0}),
              [](const testing::TestParamInfo<TipCase>& p) { return std::string(p.param.what); });

struct TipCountCase {
  int product;
  // Whether a tip for this product adds to the number of customers who tipped; the money is paid
  // either way.
  bool counts;
};

// Separates two things a tip does: adding to the sums, and counting the customer as one who
// tipped.
class TipCountTest : public BBQServeTest, public kitchenkit::WithCase<TipCountCase> {};

// Order is called without times here, so its default patience has to be above half, or no tip
// would be paid and the first check would fail.
KITCHEN_TEST_P(TipCountTest, ATipFromEveryCustomerOfTheLevelCountsPlatesAndMerchandiseButNotRootBeer) {
  kitchenkit::Guest g = Order(0, {GetParam().product});
  Serve(g, Ready(GetParam().product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_GT(g.live->tipAmount, 0) << "the tip is paid all the same";
  EXPECT_GT(Global::totalTipRecievedInALevel, 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, GetParam().counts ? 1 : 0);
  // With one customer in the level, a count of 1 already means everyone tipped, so the flag turns
  // true at the first counted tip. The missions are asked to check at the same moment, and not for
  // root beer.
  EXPECT_EQ(Global::isCollectTipFromEveryCustomerInBBQ, GetParam().counts) << "one customer in the level";
  EXPECT_EQ(calls.Has("Missions.CheckMissions"), GetParam().counts);
}

KITCHEN_CASES(Product, TipCountTest,
              kitchenkit::Cases(TipCountCase{kPc, true}, TipCountCase{kLollipopItem, true}, TipCountCase{kRb, false}));

// --- The bill ---------------------------------------------------------------------------------

struct BillCase {
  const char* what;
  int product;
  bool superChef;
  // The bill expected after the serve, which is 0 in a super-chef level whatever the item itself
  // is worth.
  int price;
  int xp;
};

// Covers the three kinds of goods with a bill of their own: a plate, a drink and merchandise.
class BillTest : public BBQServeTest, public kitchenkit::WithCase<BillCase> {};

// The same table serves normal and super-chef levels, because just the expected price and
// experience differ between them.
KITCHEN_TEST_P(BillTest, TheServedItemIsBilledOnBothRecordsAndTheTipStillApplies) {
  const BillCase& c = GetParam();
  // Set after SetUp has started the kitchen, so the stations are those of a normal level and the
  // mode reaches only the order and the serve.
  Global::isSuperChefGameMode = c.superChef;
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  // The live and the total record are billed separately, so a change that updates one of them
  // alone is caught here.
  for (const auto& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->xp, c.xp);
  }
  EXPECT_GT(g.live->tipAmount, 0) << "tips are paid in super-chef levels too";
  // A drink or a mug is billed to the customer, yet adds nothing to this counter; the super-chef
  // plate adds 0 because its price is 0.
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.product == kPc ? c.price : 0)
      << "only a plate's price counts as coins from serving";
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), 1) << "the street counts its customers there";
  EXPECT_EQ(Global::dishServed, 1);
}

// The plate's 12 and 3 come from Ready and the mug's 6 and 3 from SetUp. The glass keeps the 4 and
// 2 it already carries.
KITCHEN_CASES(Item, BillTest,
              kitchenkit::Cases(BillCase{"Plate", kPc, false, 12, 3}, BillCase{"RootBeer", kRb, false, 4, 2},
                                BillCase{"Mug", kMug, false, 6, 3}, BillCase{"SuperChefPlate", kPc, true, 0, 0},
                                BillCase{"SuperChefRootBeer", kRb, true, 0, 0}),
              [](const testing::TestParamInfo<BillCase>& p) { return std::string(p.param.what); });

// --- Patience ---------------------------------------------------------------------------------

TEST_F(BBQServeTest, EachPartialServeGivesBackPatienceByTheItemsStillOpenCappedAtTheFull) {
  // Starting at 10 of 40 s leaves room for the first gift to arrive whole: 10 + 15 = 25.
  kitchenkit::Guest g = Order(0, {kPc, kRb, kMug}, 10.0f, 40.0f);
  Serve(g, Ready(kPc));
  EXPECT_FLOAT_EQ(g.live->waitingTime, 25.0f) << "two items left: 15 s";
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  // The seconds given back also reach the customer's movement part, multiplied by its
  // decreamentAmount, so both must come from the same 15.
  EXPECT_FLOAT_EQ(g.move->increaseBy, 15.0f * g.move->decreamentAmount);
  // Raised to 35 s so that the next gift passes the limit: 35 + 10 would be 45, and the cap holds
  // it at 40.
  g.live->waitingTime = 35.0f;
  Serve(g, Ready(kRb));
  EXPECT_FLOAT_EQ(g.live->waitingTime, 40.0f) << "one item left: 10 s, no more than the full patience";
  EXPECT_FALSE(g.live->isServed);
  // Completing the order takes the third serve; the live count then stands at 0, not at the number
  // first ordered.
  Serve(g, Ready(kMug));
  EXPECT_TRUE(g.live->isServed) << "the third completes the customer";
  EXPECT_EQ(g.live->numberOfItemOrdered, 0);
}

// Four items leave three open after the first serve, one more than the table covers. The entry for
// two, 15 s, is used again, so 5 + 15 = 20. Without that bound the lookup would read past the
// table's end.
TEST_F(BBQServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  kitchenkit::Guest g = Order(0, {kPc, kRb, kMug, kCap}, 5.0f, 40.0f);
  Serve(g, Ready(kPc));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 20.0f);
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
}

// --- Counters, sounds, names ------------------------------------------------------------------

struct CountersCase {
  const char* what;
  int product;
  int porkChops;                    // Global::NoOfBBQPorkChopServed
  int drinks;                       // Global::totalNoOfDrinksServed
  // An empty optional is a claim of its own: the test then demands that no sound at all was
  // played.
  std::optional<SoundState> sound;  // none: the serve is silent
  const char* itemServed;           // "" when the serve leaves it as it was
};

// Runs one serve per product and compares the counters, the sound and the served item's name
// together.
class CountersTest : public BBQServeTest, public kitchenkit::WithCase<CountersCase> {};

// Each row also states the counters that must stay at 0, so an item that moves a neighbour's
// counter fails too.
KITCHEN_TEST_P(CountersTest, EachItemMovesItsOwnCountersAndSound) {
  const CountersCase& c = GetParam();
  // Emptied first, so that a row expecting "" shows that the serve did not write a name.
  Global::itemServed = "";
  kitchenkit::Guest g = Order(0, {c.product, kHp});
  // Cleared after the order, which drops anything heard while the guest was seated. Ready runs
  // after this line, so for the silent mug and cap it must make no sound either.
  sound.Clear();
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::NoOfBBQPorkChopServed(), c.porkChops);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  if (c.sound)
    EXPECT_TRUE(sound.Heard(*c.sound));
  else
    EXPECT_TRUE(sound.Played().empty());
  EXPECT_EQ(Global::itemServed, c.itemServed);
}

// A plate that includes root beer counts as one drink but sounds like food, and a pork chop with
// an addition still counts as one pork chop. The sound follows the kind of item served, the
// counters what it contains.
KITCHEN_CASES(
    Item, CountersTest,
    kitchenkit::Cases(CountersCase{"PorkChop", kPc, 1, 0, SoundState::SFX_FOOD_DELIVERY, ""},
                      CountersCase{"PorkChopCorn", kPcGc, 1, 0, SoundState::SFX_FOOD_DELIVERY, ""},
                      CountersCase{"MacAndCheeseRootBeer", kRbMc, 0, 1, SoundState::SFX_FOOD_DELIVERY, ""},
                      CountersCase{"RootBeer", kRb, 0, 1, SoundState::SFX_MAIN_BEVERAGE_DELIVERY, "green_tea"},
                      CountersCase{"Lollipop", kLollipopItem, 0, 0, SoundState::SFX_BBQ_LOLLIPOP_PICK, "Lollipop"},
                      CountersCase{"CottonCandy", kCottonCandyItem, 0, 0, SoundState::SFX_BBQ_LOLLIPOP_PICK,
                                   "cotton_candy"},
                      CountersCase{"Mug", kMug, 0, 0, std::nullopt, "Mug"},
                      CountersCase{"Cap", kCap, 0, 0, std::nullopt, "cap"}),
    [](const testing::TestParamInfo<CountersCase>& p) { return std::string(p.param.what); });

// --- Timed windows ----------------------------------------------------------------------------

using kitchenkit::WindowCase;

// Checks the four windows with one shared routine; the rows differ in product, length, judging
// method and counter.
class WindowTest : public BBQServeTest, public kitchenkit::WithCase<WindowCase> {};

// ExpectTimedWindow drives the serves and the clock. The test contributes just the serve itself,
// as a function of the place.
KITCHEN_TEST_P(WindowTest, TheFirstServeOpensTheWindowTheNextOnlyCountAndTheJudgeRunsByNameAtItsEnd) {
  const WindowCase& c = GetParam();
  ExpectTimedWindow(c, missions->judged, [&](int place) {
    // `place` picks both the customer's seat and the station, so repeated serves do not meet a
    // guest or a plate left from the one before. kHp keeps that guest's order open.
    kitchenkit::Guest g = Order(place, {c.product, kHp});
    Serve(g, Ready(c.product, place));
    // Inside the lambda a failed ASSERT leaves the lambda alone, not the whole test; the failure
    // is still recorded.
    ASSERT_TRUE(kitchen->matched);
  });
}

// The first field is the name by which the judge is called at the window's end, so it must match
// the method exactly. The lambdas return a reference, which lets the shared check see the live
// counter and not a copy.
KITCHEN_CASES(Window, WindowTest,
              kitchenkit::Cases(WindowCase{"CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds", kPcGz, 10,
                                           []() -> int& { return Global::noOfBBQPork_N_ZucchiniServedIn10Seconds; }},
                                WindowCase{"CheckNoOfBBQCornDogsServe3In6Seconds", kCdGz, 6,
                                           []() -> int& { return Global::noOfBBQCornDogsServe3In6Seconds; }},
                                WindowCase{"CheckNoOfBBQMac_N_CheeseServe3In6Seconds", kMc, 6,
                                           []() -> int& { return Global::noOfBBQMac_N_CheeseServe3In6Seconds; }},
                                WindowCase{"CheckNoOfBBQRootBeersServe3In6Seconds", kRb, 6,
                                           []() -> int& { return Global::noOfBBQRootBeersServe3In6Seconds; }}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.method); });

// Product 232 holds both foods, so one serve must raise both counters to 1. WindowTest covers each
// food only by itself.
TEST_F(BBQServeTest, AMacAndCheeseWithRootBeerOpensBothItsWindows) {
  kitchenkit::Guest g = Order(0, {kRbMc, kHp});
  Serve(g, Ready(kRbMc));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::noOfBBQMac_N_CheeseServe3In6Seconds, 1);
  EXPECT_EQ(Global::noOfBBQRootBeersServe3In6Seconds, 1);
}

// --- The serve lessons ------------------------------------------------------------------------

TEST_F(BBQServeTest, ThePorkChopLessonEndsWithItsServeAndTheCustomersComeAgain) {
  using Step = InGameBoardingIDs;
  // These flags put the lesson in the middle of its serve step. Each starts at the opposite of
  // what is expected later, so an untouched flag fails the test.
  onBoarding->playing = true;
  onBoarding->current = Step::servePorkChopToCustomer;
  onBoarding->timerDisabled = true;
  onBoarding->secondCustomer = true;
  onBoarding->timeBefore = 1.0f;
  // The bin's collider is turned off first; otherwise finding it enabled after the serve would
  // prove nothing.
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {kPc});
  Serve(g, Ready(kPc));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Global::isMashPotatoOnBoardingDone());
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_FALSE(onBoarding->secondCustomer);
  EXPECT_EQ(bbqOnBoarding->cleared,
            std::vector<contracts::OnBoardingOrderFlag>{contracts::OnBoardingOrderFlag::orderedPorkChopsFirstTime});
  EXPECT_TRUE(onBoarding->WasHidden(Step::servePorkChopToCustomer));
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // The start time is set back by timeBefore and 2 more seconds, so the waiting already done still
  // counts. At time 10 with timeBefore 1 it becomes 7.
  EXPECT_FLOAT_EQ(handler->startTime, engine::Time::time() - 1.0f - 2.0f);
}

struct LessonCase {
  const char* what;
  int product;
  // The step during which serving `product` ends the lesson; at another step the same serve must
  // leave the lesson alone.
  InGameBoardingIDs step;
};

// Shares one two-part check between the three lessons that react to a serve after the pork chop's.
class LessonTest : public BBQServeTest, public kitchenkit::WithCase<LessonCase> {};

// The wrong step has to come first: once the lesson's step has been hidden, the test could no
// longer show that an earlier serve left it alone.
KITCHEN_TEST_P(LessonTest, EachServeLessonEndsOnlyAtItsOwnStep) {
  const LessonCase& c = GetParam();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::tapOnPorkChop;  // another step shows
  kitchenkit::Guest first = Order(0, {c.product, kHp});
  Serve(first, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(onBoarding->WasHidden(c.step));
  EXPECT_TRUE(onBoarding->playing);

  onBoarding->current = c.step;
  // The first guest still waits for kHp, so the second sits at seat 1 and is served from place 1.
  kitchenkit::Guest second = Order(1, {c.product, kHp});
  Serve(second, Ready(c.product, 1));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(onBoarding->WasHidden(c.step));
}

// The corn dog and root beer lessons are tried with combination plates, kCdGz and kRbMc, so they
// must accept more than the plain product.
KITCHEN_CASES(Step, LessonTest,
              kitchenkit::Cases(LessonCase{"MashedPotato", kMp, InGameBoardingIDs::serveMashPotatoToCustomer},
                                LessonCase{"CornDog", kCdGz, InGameBoardingIDs::serveCornDogToCustomer},
                                LessonCase{"RootBeer", kRbMc, InGameBoardingIDs::serveRootBeerToCustomer}),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.what); });

// Unlike the pork chop lesson, which clears secondCustomer, this one sets it. The step goes back
// to defaultID, so the lesson no longer waits for a serve.
TEST_F(BBQServeTest, TheMashedPotatoLessonLetsTheSecondCustomerComeAndStepsAside) {
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::serveMashPotatoToCustomer;
  onBoarding->timerDisabled = true;
  kitchenkit::Guest g = Order(0, {kMp});
  Serve(g, Ready(kMp));
  EXPECT_TRUE(onBoarding->secondCustomer);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_EQ(onBoarding->current, InGameBoardingIDs::defaultID);
}

// Plays two lessons in one level, which shows that the end of the first does not block the second.
TEST_F(BBQServeTest, TheCornDogAndMacAndCheeseLessonsAreSavedDone) {
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::serveCornDogToCustomer;
  kitchenkit::Guest dog = Order(0, {kCdGz});
  Serve(dog, Ready(kCdGz));
  EXPECT_TRUE(Global::isCornDogOnBoardingDone());
  EXPECT_FALSE(onBoarding->playing);
  // The first lesson's end cleared this flag, so it must be set again before the next step can
  // react.
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::serveRootBeerToCustomer;
  kitchenkit::Guest mac = Order(1, {kRbMc});
  Serve(mac, Ready(kRbMc, 1));
  EXPECT_TRUE(Global::isMacNCheeseOnBoardingDone());
  // The flags are compared as an ordered list: corn dog first, then mac and cheese, each cleared
  // once.
  EXPECT_EQ(bbqOnBoarding->cleared,
            (std::vector<contracts::OnBoardingOrderFlag>{contracts::OnBoardingOrderFlag::orderedCornDogFirstTime,
                                                         contracts::OnBoardingOrderFlag::orderedMacCheeseFirstTime}));
}

// --- The stations after a serve ---------------------------------------------------------------

TEST_F(BBQServeTest, AServedPlateLeavesItsSlotAServedTrayStaysEmptiedAtItsBasePrice) {
  // A plate and a tray are ordered together, so that one guest can show the two different ends a
  // station comes to.
  kitchenkit::Guest g = Order(0, {kPcGc, kMpHp});
  engine::Transform* plate = Ready(kPcGc);
  // The food is shown by hand after the handover, so that finding it hidden later is the work of
  // the serve.
  Food(Slot(0), "PorkChops")->SetActive(true);
  Serve(g, plate);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FALSE(Shown(ItemOf(Slot(0))));
  EXPECT_FALSE(Shown(Food(Slot(0), "PorkChops")));
  // A productID of -1 marks a plate without a product; a leftover id would let the empty plate
  // match a callout again.
  EXPECT_EQ(ItemOf(Slot(0))->GetComponent<ProductManager>()->productID, -1);
  // Destruction may be deferred, so the copy counts as gone if the reference is empty or if the
  // object is already marked for it.
  EXPECT_TRUE(!copy || copy->pendingDestroy()) << "the carried copy is used up";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);

  engine::Transform* tray = Ready(kMpHp);
  Food(Side(0), "MashedPotato")->SetActive(true);
  Serve(g, tray);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(ItemOf(Side(0)))) << "a tray stays on the counter";
  EXPECT_FALSE(Shown(Food(Side(0), "MashedPotato")));
  // Ready priced the full tray at 12. Falling back to 7, the level 0 base price, keeps the next
  // side from starting with the old sum.
  EXPECT_EQ(ItemOf(Side(0))->GetComponent<ProductManager>()->productPrice, 7) << "the empty tray's price";
}

TEST_F(BBQServeTest, AServedRootBeerGoesBackToItsDispenser) {
  kitchenkit::Guest g = Order(0, {kRb, kHp});
  engine::Transform* glass = Ready(kRb);
  // Turned off by hand so that the check after the serve can see it turned on again; a glass left
  // invisible would look missing from its dispenser.
  Cup(0)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  Serve(g, glass);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

// --- Leaving or staying -----------------------------------------------------------------------

TEST_F(BBQServeTest, ACompletedCustomerWithoutARequestWalksToAnExit) {
  // One item and no pie request: the serve completes the order and nothing holds the customer
  // back.
  kitchenkit::Guest g = Order(0, {kPc});
  Serve(g, Ready(kPc));
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

TEST_F(BBQServeTest, ACompletedCustomerWhoWantsAPieAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kPc});
  // The false means that the request exists but has not been asked for yet. The plate's serve is
  // what triggers the asking, seen below as the call for seat 0.
  PieOrder(g, false);
  Serve(g, Ready(kPc));
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(BBQServeTest, AnOpenPieRequestIsPaidWithoutATipAndSendsTheCustomerOn) {
  kitchenkit::Guest g = Order(0, {kPc});
  Serve(g, Ready(kPc));
  // The request is added after the plate has been served, so the first 12 are already on the bill.
  // It is open from the start, as the true says.
  PieOrder(g, true);
  // Taken after the plate's tip, so any change from here on could come only from the pie.
  const int tips = Global::totalTipsEarned();
  engine::Transform* piece = Ready(kPie);
  Serve(g, piece);
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(g.move->customerOrderedSpecialItem->front().isServed);
  EXPECT_TRUE(g.live->isServedSpecialItem);
  // 12 for the plate and 9 for the piece: the pie is added to the same bill and does not replace
  // it.
  EXPECT_EQ(g.live->billAmount, 12 + 9);
  EXPECT_EQ(Global::totalTipsEarned(), tips) << "a pie pays no tip";
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0"));
  EXPECT_EQ(Global::itemServed, "MiniKeyLimePie");
  EXPECT_FALSE(Shown(piece->gameObject())) << "the piece leaves the tray";
}

struct ClosedPieCase {
  const char* what;
  // With false here the other two flags describe nothing, because no request is created for them
  // to apply to.
  bool hasRequest;
  bool isOrdered;
  bool isTimeOver;
};

// Tries each way in which a request can be closed, with the same pie piece and the same guest.
class ClosedPieTest : public BBQServeTest, public kitchenkit::WithCase<ClosedPieCase> {};

// The refusal must leave everything as it was: no bill, the piece still shown, and still recorded
// as the held source.
KITCHEN_TEST_P(ClosedPieTest, APieWhoseRequestIsNotOpenStaysThePlayersAndOnTheTray) {
  const ClosedPieCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {kHp});
  if (c.hasRequest) PieOrder(g, c.isOrdered, c.isTimeOver);
  // Puts a callout with the pie's id on the figure where the pie was not asked for. The piece then
  // finds something that matches, and it is the state of the request that has to refuse it.
  if (!c.isOrdered) scene.Object("SpecialItem2", {}, g.figure)->AddComponent<ProductDetails>()->ID = kPie;
  engine::Transform* piece = Ready(kPie);
  Serve(g, piece);
  EXPECT_FALSE(kitchen->matched) << "so the piece flies back";
  EXPECT_TRUE(Shown(piece->gameObject()));
  EXPECT_EQ(kitchen->itemSelected.get(), piece->gameObject());
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_FALSE(calls.Has("Customer.DestroySpecialItem:0"));
}

// One row for each condition that closes a request: none exists, it is not yet asked for, or its
// time has run out.
KITCHEN_CASES(Request, ClosedPieTest,
              kitchenkit::Cases(ClosedPieCase{"NoRequest", false, false, false},
                                ClosedPieCase{"NotAskedFor", true, false, false},
                                ClosedPieCase{"TimedOut", true, true, true}),
              [](const testing::TestParamInfo<ClosedPieCase>& p) { return std::string(p.param.what); });

// --- One item, one callout --------------------------------------------------------------------

class OneItemOneCalloutTest : public BBQServeTest, public kitchenkit::WithCase<int> {};

// Two equal callouts tempt a loop to serve both with one item. The count, the bill and the drinks
// are checked separately, since each could be doubled alone.
KITCHEN_TEST_P(OneItemOneCalloutTest, OneItemServesOneOfTwoMatchingCallouts) {
  const int product = GetParam();
  kitchenkit::Guest g = Order(0, {product, product});
  Serve(g, Ready(product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(CalloutsFor(g, product), 1);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  // Two servings would give 8, 12 or 24 in place of the 4, 6 or 12 expected here.
  EXPECT_EQ(g.live->billAmount, product == kRb ? 4 : product == kMug ? 6 : 12) << "billed once";
  EXPECT_EQ(Global::totalNoOfDrinksServed(), product == kRb ? 1 : 0);
}

// One product for each way of being held: a glass, a tapped mug and a plate.
KITCHEN_CASES(Item, OneItemOneCalloutTest, kitchenkit::Cases(kRb, kMug, kPc));

TEST_F(BBQServeTest, AnItemThatMatchesNoCalloutChangesNothing) {
  kitchenkit::Guest g = Order(0, {kPc, kRb});
  // A plate with no product, a drink on a plate's callout, a plate whose
  // product no callout shows.
  engine::Transform* empty = Ready(kPc);
  // Emptied after Ready has put the product on, so the plate is held like a full one and differs
  // only in its id.
  empty->GetComponent<ProductManager>()->productID = -1;
  Serve(g, empty);
  EXPECT_FALSE(kitchen->matched);
  Serve(g, Ready(kMug));
  EXPECT_FALSE(kitchen->matched);
  // The refused plate still stands on slot 0, so this one is made on slot 1.
  Serve(g, Ready(kMc, 1));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(Global::dishServed, 0);
}

// --- Callout sizes ----------------------------------------------------------------------------

struct GrowthCase {
  const char* what;
  int product;
  // The scale the callouts start from. It has to be the resting scale of that kind, since the
  // reset at the end of the test restores that value.
  float rest;
  float largest;
};

// Checks growth through repeated calls of CheckProductDelivery, without completing a serve.
class CalloutGrowthTest : public BBQServeTest, public kitchenkit::WithCase<GrowthCase> {};

// The order is product, side, product: the first and third callouts must grow, and the one between
// them shows that others do not.
KITCHEN_TEST_P(CalloutGrowthTest, EveryMatchingCalloutGrowsWithinItsBoundsAndTheRecordNamesTheLowest) {
  const GrowthCase& c = GetParam();
  kitchenkit::Guest g = Order(0, {c.product, kHp, c.product});
  // Children below customerDefaultChildCount belong to the figure itself; the callouts follow them
  // in the order of the items.
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({c.rest, c.rest, 1});
  engine::Transform* item = Ready(c.product);
  if (!kitchen->selectedObject) kitchen->selectedObject = scene.Object("HeldCopy");
  // The drag's copy carries the same record as its source.
  engine::GameObject* dragged = kitchen->selectedObject.get();
  // Plates carry their id in ProductManager, while drinks and merchandise carry it in
  // ProductDetails, so the dragged object needs the same kind of record as its source to match.
  if (auto* plate = item->GetComponent<ProductManager>())
    dragged->AddComponent<ProductManager>()->productID = plate->productID;
  else
    dragged->AddComponent<ProductDetails>()->ID = c.product;
  ScaledDeliveryItems record;
  // Each call may enlarge the callouts a little. Four calls show that the growth stops at the
  // bound, and the last record is the one checked.
  for (int step = 0; step < 4; ++step) record = kitchen->CheckProductDelivery(g.figure, dragged);
  ASSERT_TRUE(record.isScaleCustomer);
  EXPECT_FLOAT_EQ(record.originalScale, c.rest);
  const int first = CustomerHandler::customerDefaultChildCount;
  // Two callouts match, but the record can name one; it is the first by child order, not the last
  // one enlarged.
  EXPECT_EQ(record.objTransform.get(), g.figure->transform()->GetChild(first));
  EXPECT_FLOAT_EQ(g.figure->transform()->GetChild(first)->localScale().x, c.largest);
  EXPECT_FLOAT_EQ(g.figure->transform()->GetChild(first + 2)->localScale().y, c.largest);
  EXPECT_FLOAT_EQ(g.figure->transform()->GetChild(first + 1)->localScale().x, c.rest) << "the side's callout";

  // Undoes the growth, so a callout does not stay enlarged once the item has moved away.
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(g.figure->transform()->GetChild(first)->localScale().x, c.rest);
}

// A plate's callout is bounded by a factor, 0.5 x 1.15 = 0.575. A drink or merchandise is bounded
// by an added amount: 0.6 + 0.15 = 0.75 and 0.46 + 0.15 = 0.61.
KITCHEN_CASES(Item, CalloutGrowthTest,
              kitchenkit::Cases(GrowthCase{"PorkChopPlate", kPc, 0.5f, 0.5f * 1.15f},
                                GrowthCase{"RootBeer", kRb, 0.6f, 0.6f + 0.15f},
                                GrowthCase{"Cap", kCap, 0.46f, 0.46f + 0.15f}),
              [](const testing::TestParamInfo<GrowthCase>& p) { return std::string(p.param.what); });

TEST_F(BBQServeTest, EachCalloutRestsAtTheScaleOfItsKind) {
  // One callout of each kind, in the same order as the expected scales below; the two lists are
  // matched by position.
  kitchenkit::Guest g = Order(0, {kPc, kMp, kCd, kRb, kMc, kLollipopItem, kMug, kCottonCandyItem, kCap});
  engine::Transform* body = g.figure->transform();
  auto* other = scene.Object("Shadow", {}, g.figure);
  // It carries a plate's id on purpose, so that its name alone can keep it from being reset.
  other->AddComponent<ProductDetails>()->ID = kPc;
  other->transform()->set_localScale({3, 3, 1});
  // This loop also reaches the Shadow child, so its 3 becomes 2, the value expected of it at the
  // end.
  for (int i = CustomerHandler::customerDefaultChildCount; i < body->childCount(); ++i)
    body->GetChild(i)->set_localScale({2, 2, 2});
  kitchen->ResetCustomerOrderScale(0);
  const std::vector<float> expected{0.5f, 0.45f, 0.65f, 0.6f, 0.55f, 0.4f, 0.42f, 0.44f, 0.46f};
  for (size_t i = 0; i < expected.size(); ++i) {
    engine::Transform* c = body->GetChild(CustomerHandler::customerDefaultChildCount + static_cast<int>(i));
    EXPECT_FLOAT_EQ(c->localScale().x, expected[i]) << c->gameObject()->name();
    // z started at 2 as well, so the reset must write a z of 1 and not scale all three axes alike.
    EXPECT_FLOAT_EQ(c->localScale().z, 1.0f);
  }
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, 2.0f) << "a child named otherwise is left alone";
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public BBQServeTest, public kitchenkit::WithCase<int> {};

// The test tries one coin below and one above the wanted number, because a check for at least two
// would also pass with exactly two.
KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyTwoCoinsOnTheCounterAfterAServeStartTheLesson) {
  const int coins = GetParam();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < 4; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    coin->AddComponent<CoinValue>()->placeID = i;
    // All four coins exist in the spawner's list, but just the first `coins` are active, so the
    // lesson has to count active ones and not the length of the list.
    coin->SetActive(i < coins);
    spawner->coinObj.push_back(coin);
  }
  kitchenkit::Guest g = Order(0, {kPc});
  Serve(g, Ready(kPc));
  ASSERT_TRUE(kitchen->matched);
  // Lets frames pass after the serve, so that work which does not happen within the serve call
  // itself gets its turn.
  Step(30);
  const bool starts = coins == 2;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // The lesson stops the game's time while it shows; with one or three coins time must keep
  // running at 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(1, 2, 3));

}  // namespace
}  // namespace bbqtest

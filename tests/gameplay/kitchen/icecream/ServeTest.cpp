// Serving an ice-cream customer: the bill and experience (nothing in
// super-chef levels), patience won back on longer orders, the tip, the
// street's counters, the four-flavours and three-smoothies windows, the
// first level's last lesson step, the maker slot or fridge slot emptied, the
// glass back at its dispenser, the cake pop's payment, the callout sizes, and
// our guards: one ice cream serves one callout, a cake pop whose order is not
// open stays the player's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IcecreamKitchenFixture.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace icecreamtest {
namespace {

// Each of these four ids sits in a different flavour list: FlavourOf() gives 0, 1, 2 and 3 for
// them and -1 for kNoFlavour. One of each therefore fills a flavour round, and kNoFlavour can be
// served without filling anything.
constexpr int kLavenderPlain = 372;   // lavender
constexpr int kRaspberryPlain = 374;  // raspberry
constexpr int kCaramelPlain = 381;    // caramel
constexpr int kMatchaPlain = 397;     // matcha
constexpr int kNoFlavour = 422;       // an ice cream in no flavour list

// Every test starts from a running kitchen and serves through the same two steps: a Carry() that
// puts a copy in the hand and remembers the holder, then Serve(), which hands the holder to
// CheckProduct().
class IcecreamServeTest : public IcecreamKitchenTest {
 protected:
  void SetUp() override {
    IcecreamKitchenTest::SetUp();
    // The fixed seed goes in before Start(), so random draws from the start onwards repeat from
    // run to run.
    kitchenkit::SeedLevelRandom(3);
    Start();
  }

  // An ice cream `product` ready in maker slot `slot` (poured, its melt
  // timer running), carried: its copy in the hand, the holder as the source.
  engine::Transform* ReadyInSlot(int product, int slot = 0, int price = 12, int xp = 3) {
    // The flavour follows the slot, not the product. Tests put any product in slot 0 and are still
    // matched, because the order is compared by product id.
    IceCreamIn(SlotCone(slot), product, kSlotFlavour[slot], price, xp);
    // Both timers get values other than zero so that a test can see the serve reset them; starting
    // from 0 the check after the serve would prove nothing.
    IceCreamMaker::currentPreparationsTimeIcecreams[static_cast<size_t>(slot)] = 3.3f;
    IceCreamMaker::timerForIcecreaMmelt[static_cast<size_t>(slot)] = 5.0f;
    // The copy is kept for later checks, but the returned transform is the holder's.
    // CheckProduct() is given the source, which is what it must empty.
    copy = Carry(SlotCone(slot));
    return SlotCone(slot)->transform();
  }
  void Serve(const kitchenkit::Guest& g, engine::Transform* item) {
    // The flag outlives a call, so it is cleared first. Otherwise a second serve that matched
    // nothing would still show the success of the one before.
    kitchen->matched = false;
    kitchen->CheckProduct(g.figure->transform(), item);
  }

  // Read after the serve: it tests false once the hand's copy is destroyed and true while the copy
  // is still there to fly back.
  engine::Ref<engine::GameObject> copy;
};

// --- One ice cream ----------------------------------------------------------------------------

TEST_F(IcecreamServeTest, AnIceCreamIsBilledAndItsCustomerServedAndSentAway) {
  // 30 of 40 seconds is 75 percent of the patience, well over the half that a tip needs.
  auto g = Order(0, {kLavenderPlain}, 30.0f, 40.0f);
  engine::Transform* item = ReadyInSlot(kLavenderPlain, 0, 12, 3);
  Serve(g, item);
  Step();

  EXPECT_TRUE(kitchen->matched);
  // The price of 12 given to ReadyInSlot() must reach both the customer's live record and the
  // running total.
  EXPECT_EQ(g.live->billAmount, 12);
  EXPECT_EQ(g.total->billAmount, 12);
  EXPECT_EQ(g.live->xp, 3);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, K::kTip) << "more than half the patience left";
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::NoOfIceCreamsServedInIceCreamStreet(), 1);
  EXPECT_EQ(Global::NoOfCandyFlossIceCreamServed(), 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 1);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 1) << "the customer left";
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_FOOD_DELIVERY));
  EXPECT_EQ(CalloutFor(g, kLavenderPlain), nullptr) << "the callout is gone";

  // The hand is empty and the maker slot takes the next cone.
  EXPECT_FALSE(copy);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(Shown(SlotCone(0)));
  // A product id of -1 marks a holder as empty. The holder itself stays shown, since it is the
  // slot; only its cone part is hidden.
  EXPECT_EQ(RecordOf(SlotCone(0))->productID, -1);
  EXPECT_FALSE(Shown(Part(SlotCone(0), "WaffleCone")));
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[0], 0.0f);
  EXPECT_FLOAT_EQ(IceCreamMaker::timerForIcecreaMmelt[0], 0.0f);
}

TEST_F(IcecreamServeTest, AnIceCreamFromTheFridgeEmptiesItsFridgeSlot) {
  auto g = Order(1, {kRaspberryPlain});
  // The fridge is switched on before its cone is filled and carried, so that Shown() on its parts
  // can tell an emptied slot from a fridge that is simply off.
  Fridge(0)->SetActive(true);
  IceCreamIn(FridgeCone(0), kRaspberryPlain, K::kRaspberryId);
  copy = Carry(FridgeCone(0));
  Serve(g, FridgeCone(0)->transform());
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(RecordOf(FridgeCone(0))->productID, -1);
  EXPECT_FALSE(Shown(Part(FridgeCone(0), "WaffleCone"))) << "nothing stands in the fridge slot";
  EXPECT_FALSE(Shown(Part(FridgeCone(0), "IceCream")));
  // The serve clears the record and the parts; the holder's own visibility is only required after
  // EnableItem() has run.
  kitchen->EnableItem();
  EXPECT_TRUE(Shown(FridgeCone(0))) << "the touch-up gives the emptied holder back";
}

// A mismatch must leave no trace: no bill, the product still recorded in its slot, and the holder
// still selected so that the copy has somewhere to return to.
TEST_F(IcecreamServeTest, AnIceCreamTheCustomerDidNotOrderIsNoServe) {
  auto g = Order(0, {kRaspberryPlain});
  engine::Transform* item = ReadyInSlot(kLavenderPlain);
  Serve(g, item);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(RecordOf(SlotCone(0))->productID, kLavenderPlain);
  EXPECT_TRUE(copy) << "the copy stays in the hand to fly back";
  EXPECT_EQ(kitchen->itemSelected.get(), SlotCone(0));
}

// Both callouts carry the same id, so a loop that did not stop at the first match would close the
// whole order with one cone and bill 24 instead of 12.
TEST_F(IcecreamServeTest, OneIceCreamServesOneOfTwoMatchingCallouts) {
  auto g = Order(0, {kLavenderPlain, kLavenderPlain}, 20.0f, 40.0f);
  Serve(g, ReadyInSlot(kLavenderPlain));
  Step();
  EXPECT_NE(CalloutFor(g, kLavenderPlain), nullptr) << "one callout is left";
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(g.live->billAmount, 12);
}

// The item still counts as matched and is used up; only the money and experience stay at 0,
// although the cone was worth 12 and 3.
TEST_F(IcecreamServeTest, SuperChefLevelsBillNothing) {
  Global::isSuperChefGameMode = true;
  auto g = Order(0, {kLavenderPlain});
  Serve(g, ReadyInSlot(kLavenderPlain, 0, 12, 3));
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
}

// --- Longer orders and the tip ----------------------------------------------------------------

struct PatienceCase {
  // Becomes the gtest parameter name, so it must be unique among the rows and made of letters and
  // digits only.
  const char* name;
  std::vector<int> order;
  int served;  // ice creams served, in order
  float left;
  float full;
  // In these rows an item that leaves two open adds 15, one that leaves one open adds 10, and the
  // last adds nothing. ThreeItemsTwo runs 10 + 15 + 10 = 35; TwoItemsBoth stops at 20 + 10 = 30.
  float leftAfter;
  int openAfter;
};

class PatienceTest : public IcecreamServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, AnItemOfALongerOrderWinsPatienceBack) {
  const PatienceCase& c = GetParam();
  auto g = Order(0, c.order, c.left, c.full);
  for (int i = 0; i < c.served; ++i) {
    // Each ice cream comes from slot 0 again, which works because the serve before has emptied it.
    Serve(g, ReadyInSlot(c.order[static_cast<size_t>(i)]));
    // Stops at the first serve that fails, since the patience and order counts below mean nothing
    // if an item was not taken.
    ASSERT_TRUE(kitchen->matched) << i;
    Step();
  }
  // The match is to the float, so patience must not tick down during the steps between serves.
  EXPECT_FLOAT_EQ(g.live->waitingTime, c.leftAfter);
  EXPECT_EQ(g.live->numberOfItemOrdered, c.openAfter);
  // The customer is served and leaves exactly when no callout is open, neither earlier nor later.
  EXPECT_EQ(g.live->isServed, c.openAfter == 0);
  EXPECT_EQ(g.move->isGoing, c.openAfter == 0);
}

// TwoItemsCapped is the limit case: 35 + 10 would be 45, but patience never passes the full 40.
KITCHEN_CASES(
    Orders, PatienceTest,
    kitchenkit::Cases(
        PatienceCase{"TwoItemsFirst", {kLavenderPlain, kRaspberryPlain}, 1, 20.0f, 40.0f, 30.0f, 1},
        PatienceCase{"TwoItemsCapped", {kLavenderPlain, kRaspberryPlain}, 1, 35.0f, 40.0f, 40.0f, 1},
        PatienceCase{"TwoItemsBoth", {kLavenderPlain, kRaspberryPlain}, 2, 20.0f, 40.0f, 30.0f, 0},
        PatienceCase{"ThreeItemsFirst", {kLavenderPlain, kRaspberryPlain, kCaramelPlain}, 1, 10.0f, 60.0f, 25.0f, 2},
        PatienceCase{"ThreeItemsTwo", {kLavenderPlain, kRaspberryPlain, kCaramelPlain}, 2, 10.0f, 60.0f, 35.0f, 1}),
    [](const testing::TestParamInfo<PatienceCase>& p) { return std::string(p.param.name); });

struct TipCase {
  const char* name;
  float left;
  int tip;
};

class TipTest : public IcecreamServeTest, public kitchenkit::WithCase<TipCase> {};

// All rows use a full patience of 40, so the border lies at 20. The comparison is strict: 24 pays
// the tip of 4, and 20 pays nothing.
KITCHEN_TEST_P(TipTest, TheTipIsPaidForMoreThanHalfThePatienceLeft) {
  auto g = Order(0, {kLavenderPlain}, GetParam().left, 40.0f);
  Serve(g, ReadyInSlot(kLavenderPlain));
  EXPECT_EQ(g.live->tipAmount, GetParam().tip);
  EXPECT_EQ(g.total->tipAmount, GetParam().tip);
  // The level's and the overall tip sums equal a single tip, which needs both to start at zero in
  // every test.
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, GetParam().tip);
  EXPECT_EQ(Global::totalTipsEarned(), GetParam().tip);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, GetParam().tip > 0 ? 1 : 0);
}

KITCHEN_CASES(Patience, TipTest,
              kitchenkit::Cases(TipCase{"SixtyPercent", 24.0f, 4}, TipCase{"ExactlyHalf", 20.0f, 0},
                                TipCase{"Little", 5.0f, 0}),
              [](const testing::TestParamInfo<TipCase>& p) { return std::string(p.param.name); });

// --- The four-flavours window -----------------------------------------------------------------

struct FlavoursCase {
  const char* name;
  std::vector<int> served;
  // True only when four different flavours were served before the round is judged.
  bool completes;
};

class FlavoursWindowTest : public IcecreamServeTest, public kitchenkit::WithCase<FlavoursCase> {};

KITCHEN_TEST_P(FlavoursWindowTest, FourFlavoursWithinTenSecondsCompleteTheMission) {
  const FlavoursCase& c = GetParam();
  int place = 0;
  for (int product : c.served) {
    // Each ice cream gets a customer at a place of its own, so four places are enough for the
    // longest row.
    auto g = Order(place++, {product});
    Serve(g, ReadyInSlot(product));
    ASSERT_TRUE(kitchen->matched) << product;
    // One second between serves puts the fourth about three seconds after the first, well inside
    // the ten.
    RunGameSeconds(1.0f);
  }
  // The check is a delayed call, opened by the round's first flavour. The test runs the clock
  // until it fires, because neither the mission nor the reset happens before.
  ASSERT_TRUE(RunUntilInvoked(kitchen, "ServeAllYourFlavoursOfIceCreamIn10Seconds"));
  EXPECT_EQ(calls.Count("Missions.ServeAllYourFlavoursOfIceCreamIn10Seconds(1)"), c.completes ? 1 : 0);
  EXPECT_EQ(kitchen->icecreamFlavoursListCounter, 0) << "every check starts the next round afresh";
  for (bool served : kitchen->icecreamFlavoursList) EXPECT_FALSE(served);
}

// The last two rows also serve four ice creams, so they fail if serves are counted instead of
// distinct flavours.
KITCHEN_CASES(
    Rounds, FlavoursWindowTest,
    kitchenkit::Cases(
        FlavoursCase{"AllFour", {kLavenderPlain, kRaspberryPlain, kCaramelPlain, kMatchaPlain}, true},
        FlavoursCase{"ThreeOfThem", {kLavenderPlain, kRaspberryPlain, kCaramelPlain}, false},
        FlavoursCase{
            "ARepeatInsteadOfTheFourth", {kLavenderPlain, kRaspberryPlain, kCaramelPlain, kRaspberryPlain}, false},
        FlavoursCase{"AnIceCreamOfNoFlavour", {kLavenderPlain, kRaspberryPlain, kCaramelPlain, kNoFlavour}, false}),
    [](const testing::TestParamInfo<FlavoursCase>& p) { return std::string(p.param.name); });

// A round's first flavour served again opens no second window: left
// pending, those checks would close the next round before its ten seconds.
TEST_F(IcecreamServeTest, TheFirstFlavourServedAgainOpensNoWindowOfItsOwn) {
  int place = 0;
  for (int i = 0; i < 3; ++i) {
    // Seven customers share four places here, so the places are reused in turn; the earlier ones
    // have been served by then.
    auto g = Order(place++ % 4, {kLavenderPlain});
    Serve(g, ReadyInSlot(kLavenderPlain));
    ASSERT_TRUE(kitchen->matched);
    RunGameSeconds(1.0f);
  }
  // The three serves fall at 0, 1 and 2 seconds and the loop ends at 3, so this reaches 10.5, just
  // past the first serve's check at 10.
  RunGameSeconds(7.5f);
  ASSERT_EQ(kitchen->icecreamFlavoursListCounter, 0) << "the round judged ten seconds after its first ice cream";
  // Checks opened by the repeats would be due at 11 and 12 seconds, in the middle of the next
  // round, whose serves fall at 10.5, 11, 11.5 and 12. None may be pending here.
  EXPECT_FALSE(kitchen->IsInvoking("ServeAllYourFlavoursOfIceCreamIn10Seconds"));
  // This round opens with raspberry and ends with lavender, so the window must belong to whichever
  // flavour comes first.
  for (int product : {kRaspberryPlain, kCaramelPlain, kMatchaPlain, kLavenderPlain}) {
    auto g = Order(place++ % 4, {product});
    Serve(g, ReadyInSlot(product));
    ASSERT_TRUE(kitchen->matched) << product;
    RunGameSeconds(0.5f);
  }
  ASSERT_TRUE(RunUntilInvoked(kitchen, "ServeAllYourFlavoursOfIceCreamIn10Seconds"));
  EXPECT_EQ(calls.Count("Missions.ServeAllYourFlavoursOfIceCreamIn10Seconds(1)"), 1)
      << "the next round's four flavours within its ten seconds";
}

TEST_F(IcecreamServeTest, TheFlavourWindowClosesTenSecondsAfterItsFirstIceCream) {
  auto g = Order(0, {kLavenderPlain});
  Serve(g, ReadyInSlot(kLavenderPlain));
  // The window is bracketed from both sides: still counting at 9.5 seconds, judged and cleared by
  // 10.5.
  RunGameSeconds(9.5f);
  EXPECT_EQ(kitchen->icecreamFlavoursListCounter, 1);
  RunGameSeconds(1.0f);
  EXPECT_EQ(kitchen->icecreamFlavoursListCounter, 0);
}

// Uses no kitchen fixture, because FlavourOf() and IsIceCream() are static and depend on the id
// alone.
TEST(IcecreamFlavours, EveryIceCreamIdHasTheFlavourOfItsListAndTheSmoothiesNone) {
  struct FlavourCase {
    int id;
    int flavour;
  };
  // The rows with -1 include 371 and 475, the ids just outside the range that the loop below
  // walks.
  const FlavourCase cases[] = {{372, 0},  {395, 0},  {440, 0},  {446, 0},  {374, 1},  {412, 1}, {464, 1},
                               {381, 2},  {447, 2},  {458, 2},  {397, 3},  {400, 3},  {474, 3}, {422, -1},
                               {428, -1}, {376, -1}, {396, -1}, {419, -1}, {475, -1}, {371, -1}};
  for (const FlavourCase& c : cases) EXPECT_EQ(IcecreamKitchenManager::FlavourOf(c.id), c.flavour) << c.id;
  // Every ice cream but 422 and 428 has exactly one flavour.
  for (int id = 372; id <= 474; ++id) {
    if (!IcecreamKitchenManager::IsIceCream(id)) continue;
    // Compares both ways: a new ice cream id left out of the flavour lists fails here, and so does
    // a flavour given to 422 or 428.
    EXPECT_EQ(IcecreamKitchenManager::FlavourOf(id) < 0, id == 422 || id == 428) << id;
  }
}

// --- The first level's lesson -----------------------------------------------------------------

TEST_F(IcecreamServeTest, TheFirstLavenderIceCreamServedEndsTheFirstLevelsLesson) {
  // Puts the lesson at its last step by hand. The timer flag and the dustbin collider are set to
  // their in-lesson state first, so that their release at the end can be seen.
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  Global::levelNumber = 1;
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::ServeIceCreamToCustomer;
  onBoarding->timerDisabled = true;
  kitchen->DisableDustBinCollider();
  auto g = Order(0, {kLavenderPlain});
  Serve(g, ReadyInSlot(kLavenderPlain));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_EQ(onBoarding->hidden, std::vector<InGameBoardingIDs>{InGameBoardingIDs::ServeIceCreamToCustomer});
  EXPECT_TRUE(Global::IsLevel1_IceCreamStreetOnboardinDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// Each serve misses one condition: the first has the right ice cream in the wrong level, the
// second the right level with the wrong ice cream.
TEST_F(IcecreamServeTest, AnotherIceCreamOrLevelLeavesTheLessonPlaying) {
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::ServeIceCreamToCustomer;
  Global::levelNumber = 2;
  auto g = Order(0, {kLavenderPlain});
  Serve(g, ReadyInSlot(kLavenderPlain));
  Global::levelNumber = 1;
  auto h = Order(1, {kRaspberryPlain});
  Serve(h, ReadyInSlot(kRaspberryPlain, 1));
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->hidden.empty());
  EXPECT_FALSE(Global::IsLevel1_IceCreamStreetOnboardinDone());
}

// --- Smoothies --------------------------------------------------------------------------------

TEST_F(IcecreamServeTest, ASmoothieIsBilledAndItsGlassGoesBackToItsDispenser) {
  auto g = Order(0, {K::kRoseSmoothieId});
  // The glass is its own source, so the serve must give the same object back instead of clearing a
  // slot record.
  copy = Carry(Glass(1));
  Serve(g, Glass(1)->transform());
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 5);
  EXPECT_EQ(g.live->xp, 1);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(Global::itemServed, "Rose_Smoothie");
  EXPECT_EQ(Global::NoOfIceCreamSmoothiesServed(), 1);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 0) << "counted for ice creams only";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  EXPECT_TRUE(Shown(Glass(1)));
  // The object and its renderer are checked separately, as an active glass with its renderer off
  // would still be invisible.
  EXPECT_TRUE(RendererOn(Glass(1)));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
}

TEST_F(IcecreamServeTest, ThreeSmoothiesOpenOneFifteenSecondWindow) {
  const int smoothies[] = {K::kSpearmintSmoothieId, K::kRoseSmoothieId, K::kForestBerrySmoothieId};
  // No game time passes between the three serves, so separate windows would all end together and
  // the count below would be 3 instead of 1.
  for (int i = 0; i < 3; ++i) {
    auto g = Order(i, {smoothies[i]});
    copy = Carry(Glass(i));
    Serve(g, Glass(i)->transform());
    ASSERT_TRUE(kitchen->matched);
  }
  EXPECT_EQ(Global::NoOf3SmoothiesIn15SecInIceCream(), 3);
  // Stops half a second short of the window's end; the next second carries it past 15.
  RunGameSeconds(14.5f);
  EXPECT_EQ(calls.Count("Missions.Serve3SmoothiesIn15Sec"), 0);
  RunGameSeconds(1.0f);
  EXPECT_EQ(calls.Count("Missions.Serve3SmoothiesIn15Sec"), 1) << "one window for the three";
}

TEST_F(IcecreamServeTest, AnUnjudgedSmoothieWindowClosesSoTheNextServeOpensANewOne) {
  // Even when the mission gives no verdict, the counter must return to 0. A counter left at 1
  // would look like an open window to the next smoothie.
  missions->judged = false;
  auto g = Order(0, {K::kSpearmintSmoothieId});
  copy = Carry(Glass(0));
  Serve(g, Glass(0)->transform());
  ASSERT_TRUE(RunUntilInvoked(kitchen, "Serve3SmoothiesIn15Sec"));
  EXPECT_EQ(Global::NoOf3SmoothiesIn15SecInIceCream(), 0);
}

// --- Cake pops --------------------------------------------------------------------------------

TEST_F(IcecreamServeTest, ACakePopAskedForIsPaidAndLeavesTheTray) {
  Global::set_CakePopUnlock(1);
  Global::set_CakePopCount(3);
  // The lavender callout stays open beside the cake pop, so the bill of 9 is the cake pop's
  // payment alone.
  auto g = Order(0, {kLavenderPlain});
  CakePopOrder(g, /*isOrdered=*/true);
  // With three in stock, index 2 is the last one on the tray; after the serve the count is 2 and
  // that one is hidden.
  copy = Carry(CakePop(2));
  Serve(g, CakePop(2)->transform());
  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 9);
  EXPECT_EQ(Global::CakePopCount(), 2);
  EXPECT_EQ(Global::NoOfIceCreamsCandyPopsServed(), 1);
  EXPECT_EQ(Global::itemServed, "cake_pop");
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_FALSE(Shown(CakePop(2)));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

struct ClosedOrderCase {
  const char* name;
  bool ordered;
  bool timedOut;
};

class ClosedCakePopOrderTest : public IcecreamServeTest, public kitchenkit::WithCase<ClosedOrderCase> {};

// A cake pop is not used up for an order it cannot be paid for.
KITCHEN_TEST_P(ClosedCakePopOrderTest, ACakePopForAnOrderNotOpenStaysThePlayers) {
  Global::set_CakePopUnlock(1);
  Global::set_CakePopCount(3);
  auto g = Order(0, {kLavenderPlain});
  CakePopOrder(g, GetParam().ordered, GetParam().timedOut);
  // Gives the customer a visible cake pop callout with the matching id although nothing was asked
  // for. The refusal then has to come from the order's state, not from a callout that cannot be
  // found.
  if (!GetParam().ordered) {
    auto* shown = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    shown->AddComponent<ProductDetails>()->ID = K::kCakePopId;
  }
  copy = Carry(CakePop(2));
  Serve(g, CakePop(2)->transform());
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  // The stock is untouched, so a refused cake pop costs the player nothing.
  EXPECT_EQ(Global::CakePopCount(), 3);
  EXPECT_EQ(kitchen->itemSelected.get(), CakePop(2)) << "it flies back to its tray";
  EXPECT_TRUE(copy);
}

KITCHEN_CASES(Orders, ClosedCakePopOrderTest,
              kitchenkit::Cases(ClosedOrderCase{"TimedOut", true, true}, ClosedOrderCase{"NotAskedFor", false, false}),
              [](const testing::TestParamInfo<ClosedOrderCase>& p) { return std::string(p.param.name); });

// Being served and leaving are separate: the last regular callout sets isServed, but a cake pop
// still to come holds the customer back, and the count that goes up on leaving stays at 0.
TEST_F(IcecreamServeTest, AServedCustomerWithACakePopToAskForStaysForIt) {
  auto g = Order(0, {kLavenderPlain});
  CakePopOrder(g, /*isOrdered=*/false);
  Serve(g, ReadyInSlot(kLavenderPlain));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing) << "it waits for its cake pop";
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 0);
}

// --- Callout sizes ----------------------------------------------------------------------------

TEST_F(IcecreamServeTest, TheCalloutTheCarriedItemWouldServeGrowsWithinItsBounds) {
  auto g = Order(0, {kRaspberryPlain, kLavenderPlain, K::kSpearmintSmoothieId});
  IceCreamIn(SlotCone(0), kLavenderPlain);
  // Unlike Serve(), the callout check is given the carried copy, since it runs while the item is
  // still being dragged.
  engine::GameObject* cone = Carry(SlotCone(0));
  engine::GameObject* lavender = CalloutFor(g, kLavenderPlain);
  engine::GameObject* raspberry = CalloutFor(g, kRaspberryPlain);
  ScaledDeliveryItems grown;
  // Growth comes in steps, one for each call. Five calls are enough to reach the limit of 0.5 *
  // 1.15 = 0.575, and the last result still names the callout although it can grow no further.
  for (int step = 0; step < 5; ++step) grown = kitchen->CheckProductDelivery(g.figure->transform(), cone->transform());
  EXPECT_EQ(grown.objTransform.get(), lavender->transform());
  EXPECT_TRUE(grown.isScaleCustomer);
  // The scale reported is the one at rest, not the current one, so the callout can be put back to
  // it.
  EXPECT_FLOAT_EQ(grown.originalScale, 0.5f);
  EXPECT_FLOAT_EQ(lavender->transform()->localScale().x, 0.5f * 1.15f) << "at most scaleOnDrag times its rest";
  EXPECT_FLOAT_EQ(raspberry->transform()->localScale().x, 0.5f);

  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(lavender->transform()->localScale().x, 0.5f);
}

TEST_F(IcecreamServeTest, OnceACakePopCalloutWasMetSmoothieCalloutsGrowLess) {
  auto g = Order(0, {K::kSpearmintSmoothieId});
  auto h = Order(1, {kLavenderPlain});
  CakePopOrder(h, /*isOrdered=*/true);
  engine::GameObject* glass = Carry(Glass(0));
  engine::GameObject* smoothie = CalloutFor(g, K::kSpearmintSmoothieId);
  // Smoothie callouts grow by a fixed amount, not by a factor: from 0.6 up to 0.75.
  for (int step = 0; step < 10; ++step) kitchen->CheckProductDelivery(g.figure->transform(), glass->transform());
  EXPECT_FLOAT_EQ(smoothie->transform()->localScale().x, 0.6f + 0.15f);

  // The second customer wants no smoothie; the glass only has to meet the cake pop callout there
  // to lower the shared limit from 0.15 to 0.12.
  kitchen->CheckProductDelivery(h.figure->transform(), glass->transform());
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f);
  // Brings the smoothie callout back to 0.6 before it grows again, this time to 0.72. The lowered
  // limit survives the reset.
  kitchen->ResetCustomerOrderScale(0);
  for (int step = 0; step < 10; ++step) kitchen->CheckProductDelivery(g.figure->transform(), glass->transform());
  EXPECT_FLOAT_EQ(smoothie->transform()->localScale().x, 0.6f + 0.12f) << "for the rest of the scene";
}

// An empty order must yield an empty result, with no callout named and no scaling flagged, so
// callers have to expect a null transform.
TEST_F(IcecreamServeTest, ACustomerWithoutCalloutsGrowsNothing) {
  auto g = Order(0, {});
  IceCreamIn(SlotCone(0), kLavenderPlain);
  engine::GameObject* cone = Carry(SlotCone(0));
  const ScaledDeliveryItems grown = kitchen->CheckProductDelivery(g.figure->transform(), cone->transform());
  EXPECT_EQ(grown.objTransform.get(), nullptr);
  EXPECT_FALSE(grown.isScaleCustomer);
}

// --- The collect-all-coins lesson -------------------------------------------------------------

class CoinLessonTest : public IcecreamServeTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(CoinLessonTest, ExactlyTwoCoinsOnTheCounterAfterAServeStartTheLesson) {
  const int coins = GetParam();
  // The coins lie on the counter before the serve, because the serve is what triggers the count.
  kitchenkit::LayCoinsOnCounter(scene, coins);
  auto g = Order(0, {kLavenderPlain});
  Serve(g, ReadyInSlot(kLavenderPlain));
  ASSERT_TRUE(kitchen->matched);
  // The lesson does not have to start in the same frame as the serve, so some frames pass before
  // looking, also in the rows where nothing may happen.
  Step(30);
  const bool starts = coins == 2;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // A started lesson stops game time; without one the clock must keep its normal speed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

// One and three lie on either side of two, so a test for at least two or at most two coins would
// fail.
KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(1, 2, 3));

}  // namespace
}  // namespace icecreamtest

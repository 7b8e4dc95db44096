// Serving a bubble-tea customer: the bill and experience (nothing in
// super-chef levels), patience won back on longer orders, the tip, the
// counters of each kind of item, the three-teas window, the first level's
// last lesson step, the collect-all-coins lesson, the glass emptied, the
// fortune cookies' payment, the callout sizes, and our guards: one item
// serves one callout, an order longer than the patience table takes its last
// entry, and a fortune cookie whose order is not open stays the player's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BubbleTeaKitchenFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/ServeCases.h"

namespace bubbleteatest {
namespace {

// The tests tell teas apart by these product numbers alone. TeaReady puts the same two ingredients
// into each glass whatever the number, so a match in these tests cannot come from what the glass
// holds.
constexpr int kLimeMatcha = 476;
constexpr int kLessonTea = 480;  // lime-matcha with boba and whipped cream
constexpr int kTaro = 484;
constexpr int kCoconut = 492;
constexpr int kMango = 500;

// A test here runs in a fixed order: Order seats a customer, TeaReady or HandOver puts an item in
// the hand, Serve delivers it, and Step lets a frame pass where the checks need destroyed objects
// to be gone. SetUp has already started the kitchen, so globals changed in a test body are seen by
// the serve, not by the kitchen's start.
class BubbleTeaServeTest : public BubbleTeaKitchenTest {
 protected:
  void SetUp() override {
    BubbleTeaKitchenTest::SetUp();
    // With the first level's lesson marked as done, an ordinary tea cannot end or advance it. The
    // lesson tests further down set this back to false themselves.
    Global::set_Islevel_1_BubbleteaOnboardingDone(true);
    // Seeded before Start, so that random choices made from the start on repeat from run to run.
    kitchenkit::SeedLevelRandom(3);
    Start();
  }

  // Tea `product` built in glass place `place` and handed over.
  engine::Transform* TeaReady(int product, int place = 0, int price = 12, int xp = 3) {
    // Price and XP are written into the glass's record, so the bill a test expects comes from its
    // own arguments and not from the price tables.
    TeaInGlass(place, product, {K::kLimeMatchaId, K::kBobaId}, price, xp);
    return HandOver(Drink(place));
  }
  // The kit's serve cases, with a tea of its own for each kind of item.
  kitchenkit::ServeSteps Steps() {
    // The kit's checks think in kinds of item, and this street answers with three different teas:
    // 476 for a plate dish, 484 for a drink and 492 for anything else. They must differ, or a tea
    // made for one kind would also match the callout of another.
    return {[](kitchenkit::Serving item) {
              switch (item) {
                case kitchenkit::Serving::kPlateDish:
                  return kLimeMatcha;
                case kitchenkit::Serving::kDrink:
                  return kTaro;
                default:
                  return kCoconut;
              }
            },
            [this](int product, int place) { return TeaReady(product, place); }};
  }
};

// --- One tea ----------------------------------------------------------------------------------

TEST_F(BubbleTeaServeTest, ATeaIsBilledItsCustomerServedAndItsGlassEmptied) {
  // 30 of 40 patience is three quarters, more than the half the tip asks for, so the tip belongs
  // to the expected result.
  auto g = Order(0, {kLimeMatcha}, 30.0f, 40.0f);
  Serve(g, TeaReady(kLimeMatcha, 0, 12, 3));
  // Destroying only marks an object until the frame is over. Without this step the callout and the
  // carried copy could still be found by the checks below.
  Step();

  EXPECT_TRUE(kitchen->matched);
  // A customer has two records, the live one and the one for the level's total. Bill and XP must
  // reach both, or the two would drift apart.
  EXPECT_EQ(g.live->billAmount, 12);
  EXPECT_EQ(g.total->billAmount, 12);
  EXPECT_EQ(g.live->xp, 3);
  EXPECT_EQ(g.total->xp, 3);
  EXPECT_TRUE(g.live->isServed);
  EXPECT_EQ(g.live->tipAmount, K::kTip);
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(Global::NoOfBubbleTeaServed(), 1);
  EXPECT_EQ(Global::noOfServe3BubbleTeasIn5Seconds, 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  // The names of these two counters do not tell what they count here: a tea raises the TexMex one,
  // while merchandise and pretzels raise the AsiaStreat one, as GoodsServeTest checks from the
  // other side.
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 1) << "the customer left after a tea";
  EXPECT_EQ(Global::dishServed, 1);
  EXPECT_EQ(Global::totalItemsOrdered, 1);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_FOOD_DELIVERY));
  EXPECT_EQ(CalloutFor(g, kLimeMatcha), nullptr) << "the callout is gone";

  // The glass place takes the next glass; the hand is empty.
  EXPECT_TRUE(GlassPlace(0)->GetComponent<PlateDetails>()->isEmpty);
  // -1 stands for "no product". It has to go together with the empty ingredient list and the
  // cleared fill flag, so that the next tea in this glass starts from nothing.
  EXPECT_EQ(DrinkRecord(0)->productID, -1);
  EXPECT_TRUE(DrinkRecord(0)->ingredientIDs.empty());
  EXPECT_FALSE(DrinkRecord(0)->isjuicefilled);
  EXPECT_EQ(SpriteNameOf(Drink(0)), "") << "the drink's picture is gone";
  // The drink object itself stays active with no picture, and just its layers are hidden.
  // ResetProgress differs here: it hides the drink object too.
  EXPECT_TRUE(Shown(Drink(0)));
  EXPECT_FALSE(Shown(GlassLayer(0, "Lmch")));
  EXPECT_FALSE(Shown(GlassLayer(0, "Boba")));
  EXPECT_FALSE(copy);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  // True arms the pick-up pop for the next item taken in hand; the pop sets it back to false once
  // it has run, see PopTest.
  EXPECT_TRUE(kitchen->doScale);
}

TEST_F(BubbleTeaServeTest, ATeaTheCustomerDidNotOrderIsNoServe) {
  auto g = Order(0, {kTaro});
  Serve(g, TeaReady(kLimeMatcha));
  // A refused item must leave everything as it was: no bill, the order still open, the tea still
  // in its glass and no tea counted. The glass is not emptied until a match is found, so the
  // player can still serve this tea to someone else.
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_EQ(DrinkRecord(0)->productID, kLimeMatcha);
  EXPECT_NE(CalloutFor(g, kTaro), nullptr);
  EXPECT_TRUE(copy) << "the copy stays in the hand to fly back";
  EXPECT_EQ(Global::NoOfBubbleTeaServed(), 0);
}

TEST_F(BubbleTeaServeTest, OneTeaServesOneOfTwoMatchingCallouts) {
  // Two equal callouts show whether the search stops at its first match. Without that stop, one
  // tea would close the whole order and send the customer away.
  auto g = Order(0, {kLimeMatcha, kLimeMatcha}, 20.0f, 40.0f);
  Serve(g, TeaReady(kLimeMatcha));
  Step();
  EXPECT_NE(CalloutFor(g, kLimeMatcha), nullptr) << "one callout is left";
  // This counts the items still open, so it falls from 2 to 1. The customer is served and leaves
  // when the last item is handed over, not before.
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FALSE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_EQ(g.live->billAmount, 12);
}

TEST_F(BubbleTeaServeTest, SuperChefLevelsBillNothingButCountAndTipAsUsual) {
  // Set after the kitchen has started, so its stations were set up as for a normal level and just
  // the serve sees the mode.
  Global::isSuperChefGameMode = true;
  auto g = Order(0, {kLimeMatcha}, 30.0f, 40.0f);
  Serve(g, TeaReady(kLimeMatcha, 0, 12, 3));
  EXPECT_TRUE(kitchen->matched);
  // The tea carries a price of 12 and 3 XP, yet both stay at 0. The mode skips the payment alone:
  // matching, the tip and the customer counter go on as usual.
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.live->xp, 0);
  EXPECT_EQ(g.live->tipAmount, K::kTip);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 1);
}

// --- Merchandise and pretzels -----------------------------------------------------------------

struct GoodsCase {
  const char* name;
  int product;
  // Compared letter by letter with Global::itemServed, so the odd spellings in the cases, such as
  // "Lolipop", are part of what is expected.
  const char* servedName;
};

class GoodsServeTest : public BubbleTeaServeTest, public kitchenkit::WithCase<GoodsCase> {
 protected:
  // The item handed over for the case: a station's piece, or a pretzel slot.
  engine::GameObject* Goods(int product) {
    // Four goods are pieces of a station with levels. The pretzel, which comes from an oven slot,
    // is the default.
    switch (product) {
      case K::kBalloonId:
        return Piece(kitchen->baloonChunk);
      case K::kCupsId:
        return Piece(kitchen->cupChunk);
      case K::kLollipopId:
        return Piece(kitchen->lolipopChunk);
      case K::kPopcornId:
        return Piece(kitchen->popcornChunk);
      default:
        return PretzelSlot();
    }
  }
};

KITCHEN_TEST_P(GoodsServeTest, GoodsPayTheirOwnPriceAndTheMerchandiseTip) {
  const GoodsCase& c = GetParam();
  engine::GameObject* item = Goods(c.product);
  // A pretzel's details sit on the first child of its slot, those of other goods on the piece
  // itself. Price and XP must be written where the serve reads them.
  ProductDetails* details = c.product == K::kPretzelId ? item->transform()->GetChild(0)->GetComponent<ProductDetails>()
                                                       : item->GetComponent<ProductDetails>();
  // Written onto the item just before it is handed over, so the expected 11 and 4 show that the
  // payment is read from the item served.
  details->price = 11;
  details->XP = 4;
  auto g = Order(0, {c.product}, 30.0f, 40.0f);
  HandOver(item);
  Serve(g, item->transform());
  Step();

  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 11);
  EXPECT_EQ(g.total->xp, 4);
  // Goods pay a tip of their own, checked as a plain 10 and not as K::kTip, which the tea tests
  // use.
  EXPECT_EQ(g.live->tipAmount, 10) << "merchandiseTipAmount";
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::itemServed, c.servedName);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), 1);
  // One serve raises one of the two customer counters. If goods raised both, a customer would be
  // counted twice.
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), 0);
  EXPECT_EQ(Global::NoOfBubbleTeaServed(), 0);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 0) << "only teas count the quick leave";
  EXPECT_EQ(CalloutFor(g, c.product), nullptr);
  EXPECT_FALSE(copy);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  // A merchandise station is never used up; a pretzel leaves its oven slot.
  EXPECT_EQ(Shown(item), c.product != K::kPretzelId);
}

// The last argument turns a case's name into the test's name. GoogleTest accepts letters, digits
// and underscores there and needs the names to be unique within the list.
KITCHEN_CASES(Items, GoodsServeTest,
              kitchenkit::Cases(GoodsCase{"Balloon", BubbleTeaKitchenManager::kBalloonId, "balloon"},
                                GoodsCase{"Cups", BubbleTeaKitchenManager::kCupsId, "VanilaMilkShake"},
                                GoodsCase{"Lollipop", BubbleTeaKitchenManager::kLollipopId, "Lolipop"},
                                GoodsCase{"Popcorn", BubbleTeaKitchenManager::kPopcornId, "popcorn"},
                                GoodsCase{"Pretzel", BubbleTeaKitchenManager::kPretzelId, "Pretzel"}),
              [](const testing::TestParamInfo<GoodsCase>& p) { return std::string(p.param.name); });

TEST_F(BubbleTeaServeTest, APieceOfOneMerchandiseDoesNotServeAnother) {
  // Both items are merchandise, so this fails if the match goes by the kind of station and not by
  // the product's number.
  auto g = Order(0, {K::kCupsId});
  engine::GameObject* balloon = Piece(kitchen->baloonChunk);
  HandOver(balloon);
  Serve(g, balloon->transform());
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_TRUE(copy);
}

// --- Longer orders and the tip ----------------------------------------------------------------

class PatienceTest : public BubbleTeaServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

// The kit does the ordering, serving and checking; Steps supplies the teas. A case added to the
// kit's list is therefore run on this street as well.
KITCHEN_TEST_P(PatienceTest, ATeaOfALongerOrderWinsPatienceBack) { ExpectPatienceGivenBack(GetParam(), Steps()); }

// An order of four, longer than the patience table, takes its last entry
// while three or more items are open.
KITCHEN_CASES(Orders, PatienceTest, kitchenkit::CasesIn([] {
                std::vector<kitchenkit::PatienceCase> cases = kitchenkit::PatienceCases();
                // Patience starts at 5 and is listed after the serves that leave the order open: 5
                // to 20 and 20 to 35 are both a gain of 15, then it reaches 40. The fourth tea
                // closes the order, so it has no entry. The first and last item are the same tea,
                // which also needs one tea to close one callout.
                cases.push_back({{kitchenkit::Serving::kPlateDish, kitchenkit::Serving::kDrink,
                                  kitchenkit::Serving::kAppetizer, kitchenkit::Serving::kPlateDish},
                                 5,
                                 {20, 35, 40}});
                return cases;
              }()));

class TipTest : public BubbleTeaServeTest, public kitchenkit::WithCase<kitchenkit::TipCase> {};

// Steps is passed here too, so the tip rule is tried with the same three teas as the patience
// rule.
KITCHEN_TEST_P(TipTest, TheTipIsPaidForMoreThanHalfThePatienceLeft) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Patience, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// --- Fortune cookies --------------------------------------------------------------------------

TEST_F(BubbleTeaServeTest, AServedCustomerWithFortuneCookiesToAskForStaysForThem) {
  auto g = Order(0, {kLimeMatcha});
  // Not ordered yet means that the cookies are still to be asked for. The callout for them is put
  // up once the tea is served, which the recorded call below checks.
  SpecialOrder(g, K::kFortuneCookiesId, /*isOrdered=*/false);
  Serve(g, TeaReady(kLimeMatcha));
  // Being served and leaving are two separate flags. A customer with a special order waiting gets
  // the first without the second.
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing) << "it waits for its fortune cookies";
  EXPECT_EQ(calls.Count("Customer.InstantiateSpecialItem:" + std::to_string(g.move->customerID)), 1);
}

TEST_F(BubbleTeaServeTest, FortuneCookiesAskedForArePaidAndLeaveTheTray) {
  Global::set_BubbleTeaFortuneCookiesUnlock(1);
  Global::set_BubbleTeaFortuneCookiesCount(3);
  auto g = Order(0, {kLimeMatcha});
  // The tea goes first, so the normal order is closed and paid before the cookies are asked for.
  // What is added to the bill after this is the cookie's price alone.
  Serve(g, TeaReady(kLimeMatcha));
  SpecialOrder(g, K::kFortuneCookiesId, /*isOrdered=*/true);
  const int billed = g.live->billAmount;
  engine::GameObject* cookie = Cookie(2);
  cookie->GetComponent<ProductDetails>()->price = 9;
  HandOver(cookie);
  Serve(g, cookie->transform());
  Step();

  EXPECT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, billed + 9);
  // The special item has its own flag, since isServed was already set by the tea.
  EXPECT_TRUE(g.live->isServedSpecialItem);
  // The tray's stock is a saved count: three cookies, one used, two left.
  EXPECT_EQ(Global::BubbleTeaFortuneCookiesCount(), 2);
  EXPECT_EQ(Global::NoOfBubbleTeaFortuneCookiesServed(), 1);
  EXPECT_EQ(Global::itemServed, "fortune_cookies");
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
  // At least one call is asked for, not exactly one, so removing the callout more than once is
  // allowed.
  EXPECT_GE(calls.Count("Customer.DestroySpecialItem:" + std::to_string(g.move->customerID)), 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1) << "the cookies count no customer";
  EXPECT_FALSE(copy);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

// The two ways an order can be closed to a cookie: it was put up and ran out of time, or it was
// never put up at all.
struct ClosedOrderCase {
  const char* name;
  bool ordered;
  bool timedOut;
};

class ClosedCookieOrderTest : public BubbleTeaServeTest, public kitchenkit::WithCase<ClosedOrderCase> {};

// A fortune cookie is not used up for an order it cannot be paid for.
KITCHEN_TEST_P(ClosedCookieOrderTest, ACookieForAnOrderNotOpenStaysThePlayers) {
  Global::set_BubbleTeaFortuneCookiesUnlock(1);
  Global::set_BubbleTeaFortuneCookiesCount(3);
  auto g = Order(0, {kLimeMatcha});
  Serve(g, TeaReady(kLimeMatcha));
  SpecialOrder(g, K::kFortuneCookiesId, GetParam().ordered, GetParam().timedOut);
  // Without this callout the cookie would be refused for want of anything to match, and the case
  // would prove nothing. With it in place, the refusal has to come from the state of the order.
  if (!GetParam().ordered) {
    // A callout left over from an order that was never put up.
    scene.Object("SpecialItem2", {}, g.figure)->AddComponent<ProductDetails>()->ID = K::kFortuneCookiesId;
  }
  const int billed = g.live->billAmount;
  engine::GameObject* cookie = Cookie(2);
  HandOver(cookie);
  Serve(g, cookie->transform());

  // No match means nothing is spent: the bill, the stock of three and the served count all stay as
  // they were. Using up the cookie before checking the order would cost the player one for no pay.
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, billed);
  EXPECT_EQ(Global::BubbleTeaFortuneCookiesCount(), 3);
  EXPECT_EQ(Global::NoOfBubbleTeaFortuneCookiesServed(), 0);
  EXPECT_EQ(kitchen->itemSelected.get(), cookie) << "it flies back to its tray";
  EXPECT_TRUE(copy);
}

KITCHEN_CASES(Orders, ClosedCookieOrderTest,
              kitchenkit::Cases(ClosedOrderCase{"TimedOut", true, true}, ClosedOrderCase{"NotAskedFor", false, false}),
              [](const testing::TestParamInfo<ClosedOrderCase>& p) { return std::string(p.param.name); });

// --- The three-teas window --------------------------------------------------------------------

struct WindowCase {
  // A case is the number of teas, the verdict the mission gives, and what the counter holds once
  // that verdict is in.
  const char* name;
  int teas;
  bool judged;
  int counterAfter;
};

class ThreeTeasTest : public BubbleTeaServeTest, public kitchenkit::WithCase<WindowCase> {};

KITCHEN_TEST_P(ThreeTeasTest, TheMissionJudgesTheTeasServedWithinFiveSecondsOfTheFirst) {
  const WindowCase& c = GetParam();
  missions->judged = c.judged;
  for (int i = 0; i < c.teas; ++i) {
    // Each round takes its own customer and glass place, so no tea depends on how far the one
    // before has been cleared away.
    auto g = Order(i, {kLimeMatcha});
    Serve(g, TeaReady(kLimeMatcha, i));
    ASSERT_TRUE(kitchen->matched);
    // Three rounds take three seconds in all, so the window opened by the first tea is still
    // running when the last one is served.
    RunGameSeconds(1.0f);
  }
  // Checked before the window closes, because the verdict may set the counter back.
  EXPECT_EQ(Global::noOfServe3BubbleTeasIn5Seconds, c.teas);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "Serve3BubbleTeasOfAnyFlavourIn5Seconds"));
  EXPECT_EQ(calls.Count("Missions.Serve3BubbleTeasOfAnyFlavourIn5Seconds"), 1) << "one window, one check";
  // A passed check leaves the counter at 3; a failed one sets 2 back to 0, so the next window
  // counts from the start.
  EXPECT_EQ(Global::noOfServe3BubbleTeasIn5Seconds, c.counterAfter);
}

KITCHEN_CASES(Windows, ThreeTeasTest,
              kitchenkit::Cases(WindowCase{"ThreeCompleted", 3, true, 3}, WindowCase{"TwoSetBack", 2, false, 0}),
              [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.name); });

// --- Lessons ----------------------------------------------------------------------------------

TEST_F(BubbleTeaServeTest, TheFirstLevelsLessonTeaEndsTheLessonAndOpensTheDustBin) {
  Global::levelNumber = 1;
  // SetUp marked the lesson as done. Here it is opened again and placed by hand on its last step,
  // with the timer held as the lesson leaves it.
  Global::set_Islevel_1_BubbleteaOnboardingDone(false);
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::ServerLimeTeaToCustomer;
  onBoarding->timerDisabled = true;
  // Closed first, so that finding the collider enabled at the end proves that the serve opened it.
  kitchen->DisableDustBinCollider();
  auto g = Order(0, {kLessonTea});
  Serve(g, TeaReady(kLessonTea));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_EQ(onBoarding->hidden, std::vector<InGameBoardingIDs>{InGameBoardingIDs::ServerLimeTeaToCustomer});
  EXPECT_TRUE(Global::Islevel_1_BubbleteaOnboardingDone());
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

// Each case breaks one condition and keeps the other: the lesson's tea in level 2, or another tea
// in level 1. Both conditions are therefore needed to end the lesson.
struct LessonCase {
  const char* name;
  int level;
  int tea;
};

class LessonKeepsPlayingTest : public BubbleTeaServeTest, public kitchenkit::WithCase<LessonCase> {};

KITCHEN_TEST_P(LessonKeepsPlayingTest, AnotherTeaOrLevelLeavesTheLessonPlaying) {
  Global::levelNumber = GetParam().level;
  Global::set_Islevel_1_BubbleteaOnboardingDone(false);
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::ServerLimeTeaToCustomer;
  auto g = Order(0, {GetParam().tea});
  Serve(g, TeaReady(GetParam().tea));
  // An unmatched tea would leave the lesson playing as well, so the checks below mean something
  // only after a real serve.
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->hidden.empty());
  EXPECT_FALSE(Global::Islevel_1_BubbleteaOnboardingDone());
}

KITCHEN_CASES(Cases, LessonKeepsPlayingTest,
              kitchenkit::Cases(LessonCase{"OtherLevel", 2, kLessonTea}, LessonCase{"OtherTea", 1, kLimeMatcha}),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.name); });

class CoinLessonTest : public BubbleTeaServeTest, public kitchenkit::WithCase<int> {};

// This street's lesson starts at exactly two coin stacks on the counter.
KITCHEN_TEST_P(CoinLessonTest, TheCollectAllCoinsLessonStartsAtTwoCoinStacks) {
  const int coins = GetParam();
  kitchenkit::LayCoinsOnCounter(scene, coins);
  auto g = Order(0, {kLimeMatcha});
  Serve(g, TeaReady(kLimeMatcha));
  ASSERT_TRUE(kitchen->matched);
  // Thirty frames leave room for a lesson that starts some time after the serve, and for one that
  // should not start to show itself.
  Step(30);
  const bool starts = coins == K::kCoinsForLesson;
  EXPECT_EQ(onBoarding->playing, starts);
  EXPECT_EQ(calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
  // The lesson stops game time while it is shown; with 1 or 3 stacks the game runs on at normal
  // speed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
}

// One below and one above two, so a rule of "two or more" or "up to two" would fail.
KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::Cases(1, 2, 3));

// --- Callout sizes ----------------------------------------------------------------------------

TEST_F(BubbleTeaServeTest, ADraggedTeaGrowsItsCalloutOnly) {
  // The matching tea is second in the order, so growing simply the first callout would fail.
  auto g = Order(0, {kTaro, kLimeMatcha});
  TeaReady(kLimeMatcha);
  // For a carried tea the product is read from a ProductManager on the copy, while goods are known
  // by their ProductDetails.
  copy->AddComponent<ProductManager>()->productID = kLimeMatcha;
  const ScaledDeliveryItems grown = kitchen->CheckProductDelivery(g.figure->transform(), copy->transform());
  ASSERT_TRUE(grown.isScaleCustomer);
  EXPECT_EQ(grown.objTransform.get(), CalloutFor(g, kLimeMatcha)->transform());
  EXPECT_FLOAT_EQ(grown.originalScale, 0.5f);
  // The callout grows by 15 percent, from 0.5 to 0.575. The other limit, rest plus 0.15, would be
  // 0.65 and does not come into play at this size.
  EXPECT_FLOAT_EQ(CalloutFor(g, kLimeMatcha)->transform()->localScale().x, 0.5f * 1.15f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kTaro)->transform()->localScale().x, 0.5f);

  auto other = Order(1, {kTaro});
  const ScaledDeliveryItems none = kitchen->CheckProductDelivery(other.figure->transform(), copy->transform());
  // With no match the answer is false with an empty transform, so a caller must look at
  // isScaleCustomer before using the transform.
  EXPECT_FALSE(none.isScaleCustomer);
  EXPECT_EQ(none.objTransform.get(), nullptr);
}

struct GrowCase {
  const char* name;
  int product;
  float grown;  // rests {1.0, 1.2, 1.4, 1.6, 1.8} by slot, at most rest + 0.15
};

class CalloutGrowthTest : public BubbleTeaServeTest, public kitchenkit::WithCase<GrowCase> {};

KITCHEN_TEST_P(CalloutGrowthTest, AMatchingCalloutGrowsWithinItsSlot) {
  // Five different rests, so the grown size tells which slot's rest was used.
  kitchen->deliveryItemOrignalScale = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
  const GrowCase& c = GetParam();
  auto g = Order(0, {c.product});
  engine::GameObject* carried = nullptr;
  // A carried pretzel needs its slot, as its details are on a child. For the other goods a bare
  // object with a product number is enough.
  if (c.product == K::kPretzelId) {
    carried = PretzelSlot();
  } else {
    carried = scene.Object("Carried");
    carried->AddComponent<ProductDetails>()->ID = c.product;
  }
  const float rest = kitchen->deliveryItemOrignalScale[static_cast<size_t>(K::CalloutSlotOf(c.product))];
  // The callout is put at its slot's rest first, since the growth is measured from there.
  CalloutFor(g, c.product)->transform()->set_localScale({rest, rest, 1});
  const ScaledDeliveryItems grown = kitchen->CheckProductDelivery(g.figure->transform(), carried->transform());
  EXPECT_TRUE(grown.isScaleCustomer);
  EXPECT_FLOAT_EQ(grown.originalScale, rest);
  EXPECT_FLOAT_EQ(CalloutFor(g, c.product)->transform()->localScale().x, c.grown);
}

// Growth is 15 percent but at most 0.15 above the rest. Cups rest at 1.6: 15 percent more would be
// 1.84, so the limit gives 1.75. Lollipop and pretzel both rest at 1.4 and end at 1.55, popcorn
// goes from 1.8 to 1.95.
KITCHEN_CASES(Items, CalloutGrowthTest,
              kitchenkit::Cases(GrowCase{"Cups", BubbleTeaKitchenManager::kCupsId, 1.75f},
                                GrowCase{"Lollipop", BubbleTeaKitchenManager::kLollipopId, 1.55f},
                                GrowCase{"Popcorn", BubbleTeaKitchenManager::kPopcornId, 1.95f},
                                GrowCase{"Pretzel", BubbleTeaKitchenManager::kPretzelId, 1.55f}),
              [](const testing::TestParamInfo<GrowCase>& p) { return std::string(p.param.name); });

TEST_F(BubbleTeaServeTest, MeetingAFortuneCookieCalloutTrimsTheGrowthForGood) {
  kitchen->deliveryItemOrignalScale = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
  auto g = Order(0, {K::kCupsId});
  SpecialOrder(g, K::kFortuneCookiesId, /*isOrdered=*/true);
  auto* cup = scene.Object("Carried");
  cup->AddComponent<ProductDetails>()->ID = K::kCupsId;
  // The answer is not used; what matters is what the call leaves behind. Passing the cookie
  // callout lowers the limit to 0.12 although a cup is carried, so the cup's callout goes from 1.6
  // to 1.72 and not to 1.75.
  kitchen->CheckProductDelivery(g.figure->transform(), cup->transform());
  EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f);
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kCupsId)->transform()->localScale().x, 1.72f);
}

TEST_F(BubbleTeaServeTest, ResettingPutsEveryCalloutBackAtItsSlotsRest) {
  auto g = Order(0, {kLimeMatcha, K::kLollipopId, K::kPretzelId});
  auto h = Order(1, {K::kPopcornId});
  // Size 3 is no slot's rest, so a callout that was not reset stands out.
  for (engine::GameObject* c : {CalloutFor(g, kLimeMatcha), CalloutFor(g, K::kLollipopId), CalloutFor(g, K::kPretzelId),
                                CalloutFor(h, K::kPopcornId)})
    c->transform()->set_localScale({3, 3, 3});
  // With an index just that customer's callouts are reset; without one, as below, those of all
  // customers are.
  kitchen->ResetCustomerOrderScale(1);
  EXPECT_FLOAT_EQ(CalloutFor(h, K::kPopcornId)->transform()->localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kLimeMatcha)->transform()->localScale().x, 3.0f) << "another customer's stays";
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, kLimeMatcha)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kLollipopId)->transform()->localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kPretzelId)->transform()->localScale().x, 0.7f) << "by its name";
  // Depth was set to 3 as well and goes back to 1, not to the slot's rest.
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kPretzelId)->transform()->localScale().z, 1.0f);
}

}  // namespace
}  // namespace bubbleteatest

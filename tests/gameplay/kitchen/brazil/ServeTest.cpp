// Serving a Brazil customer: the bill and experience by kind of item
// (nothing in super-chef levels), the counters, sounds and daily-quest
// events each kind feeds (other streets' counters among them), patience won
// back (capped at the customer's full patience, the table's last entry for
// longer orders), the tip and the every-customer-tipped mission of the
// lemonade, the two-second window by name, the first level's lesson the
// orange plate ends, the customer staying for a papaya cream and its
// payment, the callouts' sizes under a dragged item and at rest, and the
// coin lesson; and our guards: a papaya cream whose order is not open stays
// the player's, and a window the level closes inside does not stay open.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "gameplay/kitchen/brazil/BrazilKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace braziltest {
namespace {

using K = BrazilKitchenManager;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using Step = InGameBoardingIDs;

constexpr int kPlain = K::kFirstPlateId;     // 751, feijoada alone
constexpr int kOranges = K::kOrangePlateId;  // 752
constexpr int kWithAcaraje = 753;
constexpr int kSalsa = 754;
constexpr int kEverything = K::kLastPlateId;  // 766
constexpr int kShrimp = K::kShrimpId;
constexpr int kLemonade = K::kLemonadeId;
constexpr int kPapaya = K::kPapayaCreamId;

class BrazilServeTest : public BrazilKitchenTest {
 protected:
  void SetUp() override {
    BrazilKitchenTest::SetUp();
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    UnlockEverything();
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a feijoada plate on
  // place `place` worth 12 and 3 xp, the glass of dispenser `place` (3 and
  // 1), shrimp bowl `place` (4 and 2) or the first papaya cream (7 and 2).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    if (product == kLemonade) {
      item = Cup(place % kDispensers);
    } else if (product == kShrimp) {
      item = ShrimpBowl(place % kShrimpBowls);
    } else if (product == kPapaya) {
      item = PapayaPiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 7;
      record->XP = 2;
    } else {
      dishLayers = {K::kFejioadaId};
      DishOnPlate(place % kPlaces, product);
      item = PlateItem(place % kPlaces);
    }
    return HandOver(item);
  }
  // The street's items for the kit's serve cases: a feijoada plate, the
  // lemonade and the one-pot shrimp.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kPlain : item == Serving::kDrink ? kLemonade : kShrimp;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The customer's papaya-cream request, its callout named by the cream's id.
  void PapayaOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrderNamedById(g, kPapaya, isOrdered, isTimeOver);
  }
  // The papaya cream as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    return {kPapaya,
            7,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { PapayaOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              Global::set_BrazilPapyaCreamUnlocked(1);
              Global::set_BrazilPapayaCreamCount(left);
            },
            [] { return Global::BrazilPapayaCreamCount(); },
            [] { return Global::NoOfPapayaCreamServed(); },
            "",
            [this] { return Ready(kPapaya); }};
  }
};

// --- What each kind of item feeds -------------------------------------------------------------

struct KindCase {
  const char* what;
  int product;
  int price;
  int xp;
  int feijoada;     // Global::NoOfFejioadaServed
  int acaraje;      // Global::NoOfAkrajeServed
  int shrimp;       // Global::NoOfShrimpServed and the fish-and-chips street's NoOfCrumpetServed
  int lemonade;     // Global::NoOfLemonadeServed, totalNoOfDrinksServed, noOfSmoothiesServedIn7Seconds
  int texMex;       // Global::NoOfCustomersServedInTexMex
  int asia;         // Global::NoOfCustomersServedInAsiaStreat
  int fromServing;  // Global::totalNoOfCoinsEarnedFromServingPasta
  bool window;      // the customers-served-in-2-seconds window opens
  // None: the kind's clip has no sound slot to hear it in.
  std::optional<SoundState> sound;
  contracts::e_QUEST_TYPE quest;
};

const KindCase kKinds[] = {
    {"FeijoadaAlone", kPlain, 12, 3, 1, 0, 0, 0, 1, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"FeijoadaWithAcaraje", kWithAcaraje, 12, 3, 1, 1, 0, 0, 1, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"FeijoadaWithSalsa", kSalsa, 12, 3, 1, 0, 0, 0, 1, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"FeijoadaWithEverything", kEverything, 12, 3, 1, 1, 0, 0, 1, 0, 12, true, SoundState::SFX_FOOD_DELIVERY,
     contracts::e_QUEST_TYPE::Dishes},
    {"OnePotShrimp", kShrimp, 4, 2, 0, 0, 1, 0, 0, 1, 0, false, std::nullopt, contracts::e_QUEST_TYPE::Dishes},
    {"Lemonade", kLemonade, 3, 1, 0, 0, 0, 1, 1, 0, 0, false, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     contracts::e_QUEST_TYPE::Beverages},
};

class KindTest : public BrazilServeTest, public kitchenkit::WithCase<KindCase> {};

// The item completes a one-item order with 30 of 40 seconds left: billed on
// both records, the customer served with the street's tip of four and sent
// away, the kind's own counters (other streets' among them), sound and
// daily-quest event, and the copy used up.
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
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1);
  EXPECT_EQ(Global::NoOfFejioadaServed(), c.feijoada);
  EXPECT_EQ(Global::NoOfAkrajeServed(), c.acaraje);
  EXPECT_EQ(Global::NoOfShrimpServed(), c.shrimp);
  EXPECT_EQ(Global::NoOfCrumpetServed(), c.shrimp);
  EXPECT_EQ(Global::NoOfLemonadeServed(), c.lemonade);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.lemonade);
  EXPECT_EQ(Global::noOfSmoothiesServedIn7Seconds, c.lemonade);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex(), c.texMex);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.asia);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.fromServing);
  EXPECT_EQ(Global::noOfCustomerServedIn2Seconds, c.window ? 1 : 0);
  EXPECT_EQ(InvokePending(kitchen, "CheckNoOfCustomerServedIn2Secs"), c.window);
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

class BillTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::BillCase> {};

KITCHEN_TEST_P(BillTest, EveryItemIsBilledAtItsPriceAndNothingInSuperChef) { ExpectBilled(GetParam(), Steps()); }

KITCHEN_CASES(Item, BillTest, kitchenkit::CasesIn(kitchenkit::BillCases()),
              [](const testing::TestParamInfo<kitchenkit::BillCase>& p) { return std::string(p.param.what); });

// A served item matches only its own callout: another plate, a glass for a
// plate, a bowl for a glass.
TEST_F(BrazilServeTest, AnItemTheOrderDoesNotListServesNothing) {
  kitchenkit::Guest g = Order(0, {kWithAcaraje, kLemonade});
  Serve(g, Ready(kPlain));
  EXPECT_FALSE(kitchen->matched);
  Serve(g, Ready(kShrimp));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(Global::NoOfFejioadaServed(), 0);
  EXPECT_EQ(Global::dishServed, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
}

// The served places are freed: the plate emptied and back at its base price,
// the shrimp bowl used up, the glass back at its dispenser.
TEST_F(BrazilServeTest, ServedStationsAreFreedByKind) {
  kitchenkit::Guest a = Order(0, {kWithAcaraje});
  Layer(1, "Acaraje")->SetActive(true);
  Serve(a, Ready(kWithAcaraje, 1));
  EXPECT_TRUE(Shown(PlateItem(1))) << "the plate stays on its place";
  EXPECT_FALSE(Shown(Layer(1, "Acaraje")));
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_EQ(PlateRecord(1)->productPrice, 5) << "the plate's base price";
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);

  kitchenkit::Guest b = Order(1, {kShrimp});
  ShrimpBowl(2)->SetActive(true);
  Serve(b, Ready(kShrimp, 2));
  EXPECT_FALSE(Shown(ShrimpBowl(2))) << "the bowl is used up";
  EXPECT_FALSE(kitchen->itemSelected);

  kitchenkit::Guest c = Order(2, {kLemonade});
  Cup(1)->SetActive(false);
  Serve(c, Ready(kLemonade, 1));
  EXPECT_TRUE(Shown(Cup(1))) << "the glass is back for the next pour";
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- Patience and the tip ---------------------------------------------------------------------

class PatienceTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The patience won back is capped at the customer's full patience: the full
// patience as loaded stays what it was, so a customer cannot be made to
// wait longer than its order allows, nor tip on a raised full patience.
TEST_F(BrazilServeTest, PatienceWonBackNeverRaisesTheFullPatience) { ExpectPatienceCappedOnTheLiveRecord(Steps()); }

// The patience table covers three items; a longer order takes its last entry
// instead of reading past it.
TEST_F(BrazilServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  kitchenkit::Guest g = Order(0, {kPlain, kLemonade, kShrimp, kSalsa}, 1, 100);
  Serve(g, Ready(kPlain));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
}

class TipTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsFourCoins) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// Every customer of the level tipping completes the street's tip mission,
// checked only when a lemonade completes the last one.
TEST_F(BrazilServeTest, EveryCustomerTippingCompletesTheTipMissionAtALemonade) {
  kitchenkit::Guest a = Order(0, {kPlain});
  kitchenkit::Guest b = Order(1, {kShrimp});
  Serve(a, Ready(kPlain, 0));
  Serve(b, Ready(kShrimp));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 2);
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInMexican) << "a plate or a bowl does not check it";
  kitchenkit::Guest c = Order(2, {kLemonade});
  Serve(c, Ready(kLemonade));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 3);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInMexican);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// --- Quests -----------------------------------------------------------------------------------

// The quest counters move only behind their gate; a plate or lemonade
// completing an order within three seconds counts as a quick serve, a
// shrimp bowl never does; the lemonade counts as a drink. Each counter
// moves with its twin of the quest's street.
TEST_F(BrazilServeTest, QuestCountersMoveOnlyBehindTheirGate) {
  using contracts::KitchenQuestCounter;
  using kitchenkit::QuestIncrement;
  ExpectQuestCountersBehindTheirGate(Steps());

  for (int product : {kPlain, kShrimp}) {
    SCOPED_TRACE(product);
    calls.Clear();
    kitchenkit::Guest quick = Order(product == kPlain ? 2 : 3, {product}, 39.5f, 40);
    Serve(quick, Ready(product, 2));
    ASSERT_TRUE(quick.live->isServed);
    EXPECT_TRUE(calls.Has(QuestIncrement(KitchenQuestCounter::totalCustServed)));
    EXPECT_FALSE(calls.Has(QuestIncrement(KitchenQuestCounter::served2orMoreOrder))) << "a one-item order";
    EXPECT_EQ(calls.Has(QuestIncrement(KitchenQuestCounter::servedWithin3Sec)), product == kPlain);
    EXPECT_FALSE(calls.Has(QuestIncrement(KitchenQuestCounter::totalDrinksServed)));
  }
}

// --- The two-second window --------------------------------------------------------------------

// Customers completed by a plate within two seconds, judged by the missions
// at the window's end.
TEST_F(BrazilServeTest, TheTwoSecondWindowOpensAtTheFirstPlateCustomerAndIsJudgedByName) {
  const kitchenkit::WindowCase window{"CheckNoOfCustomerServedIn2Secs", kPlain, 2.0f,
                                      []() -> int& { return Global::noOfCustomerServedIn2Seconds; }};
  ExpectTimedWindow(window, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kPlain});
    Serve(g, Ready(kPlain, place));
    ASSERT_TRUE(kitchen->matched);
  });
}

// A window whose check can no longer run is closed, so the next serve opens
// a new one: the level reset with a check pending, or the kitchen gone.
TEST_F(BrazilServeTest, AWindowTheLevelClosesInsideIsClosedWithIt) {
  kitchenkit::Guest g = Order(0, {kPlain});
  Serve(g, Ready(kPlain));
  ASSERT_EQ(Global::noOfCustomerServedIn2Seconds, 1);
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfCustomerServedIn2Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfCustomerServedIn2Secs"));

  kitchenkit::Guest h = Order(1, {kPlain});
  Serve(h, Ready(kPlain, 1));
  ASSERT_EQ(Global::noOfCustomerServedIn2Seconds, 1);
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step();
  EXPECT_EQ(Global::noOfCustomerServedIn2Seconds, 0);
}

// The pork check hands three or more serves to the missions and starts again.
TEST_F(BrazilServeTest, ThePorkCheckJudgesThreeServesAndStartsAgain) {
  for (int count : {2, 3}) {
    SCOPED_TRACE(count);
    calls.Clear();
    kitchen->currentServePorkIn5Seconds = count;
    kitchen->CheckServe3PorkIn5Seconds();
    EXPECT_EQ(calls.Has("Missions.Serve3CodIn5Seconds"), count > 2);
    EXPECT_EQ(kitchen->currentServePorkIn5Seconds, 0);
  }
}

// --- The first level's lesson -----------------------------------------------------------------

// The orange plate served while its step shows ends the first level's
// lesson: the step hidden, the clock going again, the dust bin open and
// the lesson done. Another plate, or the orange plate at no step, leaves it.
TEST_F(BrazilServeTest, TheOrangePlateEndsTheFirstLevelsLesson) {
  struct Case {
    int product;
    bool atStep;
    bool ends;
  } cases[] = {{kPlain, true, false}, {kOranges, false, false}, {kOranges, true, true}};
  Global::levelNumber = 1;
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product << " at step " << c.atStep);
    onBoarding->playing = true;
    onBoarding->current = c.atStep ? Step::brazilStreetDragPlateToCustomer : Step::brazilStreetDragPotToPlate;
    onBoarding->timerDisabled = true;
    kitchen->DisableDustBinCollider();
    kitchenkit::Guest g = Order(place, {c.product});
    Serve(g, Ready(c.product, place));
    ++place;
    ASSERT_TRUE(kitchen->matched);
    EXPECT_EQ(onBoarding->WasHidden(Step::brazilStreetDragPlateToCustomer), c.ends);
    EXPECT_EQ(onBoarding->playing, !c.ends);
    EXPECT_EQ(onBoarding->timerDisabled, !c.ends);
    EXPECT_EQ(Global::BrazilStreetLv1OnboardingDone(), c.ends);
    EXPECT_EQ(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled(), c.ends);
  }
}

// The lesson's end moves the customers' clock on by the time the lesson held
// it, less two seconds, wherever that clock stood: a level begun late in the
// run (its clock started at 500 s) keeps its customers' times, where setting
// the clock to the lesson's length made the level's time run out at once.
TEST_F(BrazilServeTest, TheLessonsEndMovesTheCustomersClockOnByTheLessonsTime) {
  Global::levelNumber = 1;
  onBoarding->playing = true;
  onBoarding->current = Step::brazilStreetDragPlateToCustomer;
  handler->startTime = 500.0f;
  onBoarding->timeBefore = engine::Time::time() - 10.0f;
  kitchenkit::Guest g = Order(0, {kOranges});
  Serve(g, Ready(kOranges, 0));
  ASSERT_FALSE(onBoarding->playing);
  EXPECT_NEAR(handler->startTime, 508.0f, 0.01f);
}

// --- Papaya cream -----------------------------------------------------------------------------

// A completed customer whose dessert list starts with an unordered papaya
// cream asks for it and stays; without a list the customer leaves.
TEST_F(BrazilServeTest, ACompletedCustomerWhoWantsPapayaCreamAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kPlain});
  PapayaOrder(g, false);
  Serve(g, Ready(kPlain));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
}

TEST_F(BrazilServeTest, AnOpenPapayaCreamOrderIsPaidWithoutAnotherTipOrCustomer) {
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kPlain);
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its order goes";
}

class ClosedPapayaTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A papaya cream whose order is not open (not asked for yet, or timed out)
// is not taken off the tray for nothing: it stays the player's and flies home.
KITCHEN_TEST_P(ClosedPapayaTest, APapayaCreamWhoseOrderIsNotOpenIsRefusedAndStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kPlain, GetParam().isOrdered, GetParam().isTimeOver);
}

KITCHEN_CASES(Order, ClosedPapayaTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- Callout sizes ----------------------------------------------------------------------------

class GrowTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::GrowCase> {};

// A plate callout grows by 1.07 to 1.07 times its rest size; a lemonade,
// shrimp or papaya-cream callout up to 0.15 above it (0.12 once a papaya
// cream's callout was met).
KITCHEN_TEST_P(GrowTest, AMatchingCalloutGrowsUnderTheDraggedItemUpToItsBound) {
  ExpectCalloutGrowth(GetParam(), kSalsa, Sale(), [this](int product) { return Ready(product, 2); });
}

KITCHEN_CASES(Item, GrowTest,
              kitchenkit::Cases(kitchenkit::GrowCase{"Plate", kPlain, 0.5f, 0.535f, 0.535f},
                                kitchenkit::GrowCase{"Lemonade", kLemonade, 0.55f, 0.5885f, 0.70f},
                                kitchenkit::GrowCase{"Shrimp", kShrimp, 0.6f, 0.642f, 0.75f},
                                kitchenkit::GrowCase{"PapayaCream", kPapaya, 0.65f, 0.6955f, 0.77f}),
              [](const testing::TestParamInfo<kitchenkit::GrowCase>& p) { return std::string(p.param.what); });

TEST_F(BrazilServeTest, APapayaCreamCalloutLowersTheGrowthOfLaterDrinks) {
  ExpectSpecialItemCalloutLowersLaterGrowth(Sale(), kPlain, kLemonade, [this](int product) { return Ready(product); });
}

// At rest every plate, lemonade and shrimp callout takes its kind's size;
// the papaya cream keeps its own. The customer whose order pops up sets only
// its plates and lemonade.
TEST_F(BrazilServeTest, CalloutsRestAtTheirKindsSize) {
  kitchenkit::Guest g = Order(0, {kWithAcaraje, kLemonade, kShrimp});
  PapayaOrder(g, true);
  auto size = [&g](int id) { return CalloutFor(g, id)->transform()->localScale().x; };
  auto grow = [&g] {
    for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
      g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  };
  grow();
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(size(kWithAcaraje), 0.5f);
  EXPECT_FLOAT_EQ(size(kLemonade), 0.55f);
  EXPECT_FLOAT_EQ(size(kShrimp), 2.0f) << "the popped-up customer's bowl is left";
  EXPECT_FLOAT_EQ(size(kPapaya), 2.0f);
  grow();
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(size(kWithAcaraje), 0.5f);
  EXPECT_FLOAT_EQ(size(kLemonade), 0.55f);
  EXPECT_FLOAT_EQ(size(kShrimp), 0.6f);
  EXPECT_FLOAT_EQ(size(kPapaya), 2.0f) << "the papaya cream's callout keeps its size";
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public BrazilServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyThreeCoinsOnTheCounterAfterAServeStartTheLesson) {
  ExpectCoinLesson(GetParam(), 3, [this] {
    kitchenkit::Guest g = Order(0, {kPlain});
    Serve(g, Ready(kPlain));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest, kitchenkit::CasesIn(kitchenkit::CoinLessonCases()));

}  // namespace
}  // namespace braziltest

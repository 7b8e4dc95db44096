// Serving a ramen customer: the bill and experience by kind of item (nothing
// in super-chef levels), the counters, sounds and texts each kind feeds
// (other streets' counters among them), patience won back (the table's last
// entry for longer orders), the tip and the every-customer-tipped mission,
// the two timed windows by name, the lesson steps a serve ends, the customer
// staying for a mochi and the mochi's payment, the stations freed, the
// callouts' rest sizes, the coin lesson and the reset after a level; and our
// guards: a mochi whose order is not open stays the player's, and a window
// the level closes inside does not stay open for good.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/ramen/RamenKitchenFixture.h"

namespace ramentest {
namespace {

using K = RamenStreetKitchenManager;
using kitchenkit::PatienceCase;
using kitchenkit::QuestEvent;
using kitchenkit::Serving;
using kitchenkit::TipCase;
using Step = InGameBoardingIDs;

constexpr int kNoodles = 675;
constexpr int kOnigiri = 676;
constexpr int kNoodlesEgg = 681;
constexpr int kOnigiriKatsu = 686;
constexpr int kTakoyaki = K::kTakoyakiId;
constexpr int kTakoyakiNori = K::kTakoyakiNoriId;
constexpr int kTea = K::kKombuchaTeaId;
constexpr int kGyoza = K::kGyozaId;
constexpr int kGyozaTea = K::kGyozaKombuchaId;
constexpr int kMochi = K::kMochiId;

class RamenServeTest : public RamenKitchenTest {
 protected:
  void SetUp() override {
    RamenKitchenTest::SetUp();
    onBoarding =
        kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<kitchenkit::StepKeepingOnBoarding>(&calls));
    kitchenkit::SeedLevelRandom(3);
    Global::levelNumber = 40;
    UnlockEverything();
    Start();
  }

  // The item of `product` ready to serve, as the release hands it over (the
  // held source in itemSelected, its copy in the hand): a bowl dish on bowl
  // `place` or a tray dish on tray `place` worth 12 and 3 xp, a gyoza or
  // takoyaki plate worth 4 and 2 xp, the glass of dispenser `place` (3 and
  // 1), the first mochi (7 and 2) or the merchandise picker of level 0 (5
  // and 3).
  engine::Transform* Ready(int product, int place = 0) {
    engine::GameObject* item = nullptr;
    auto dish = [product](engine::GameObject* go, int price, int xp) {
      auto* record = go->GetComponent<ProductManager>();
      record->productID = product;
      record->productPrice = price;
      record->XP = xp;
      record->ingredientIDs = {K::kNoodlesId};
      if (auto* plate = go->transform()->parent()->GetComponent<PlateDetails>()) plate->isEmpty = false;
      go->SetActive(true);
      return go;
    };
    if (product == kTea) {
      item = Cup(place % kDispensers);
    } else if (product == kMochi) {
      // The tray prices its pieces from the catalogue when it starts.
      item = MochiPiece(0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 7;
      record->XP = 2;
    } else if (K::IsMerchandise(product)) {
      item = Picker(product, 0);
      auto* record = item->GetComponent<ProductDetails>();
      record->price = 5;
      record->XP = 3;
    } else if (product == kGyoza || product == kGyozaTea) {
      item = dish(GyozaPlate(place % kAppetizerPlates), 4, 2);
    } else if (product == kTakoyaki || product == kTakoyakiNori) {
      item = dish(TakoyakiPlate(place % kAppetizerPlates), 4, 2);
    } else if (K::IsNoodleBowl(product)) {
      item = dish(PlateItem(place % kBowls), 12, 3);
    } else {
      item = dish(TrayItem(place % kTrays), 12, 3);
    }
    return HandOver(item);
  }
  engine::GameObject* Picker(int product, int level) const {
    const std::vector<engine::Ref<engine::GameObject>>* pickers[] = {
        &kitchen->chocolateSticksPicker, &kitchen->kitsuneMaskPicker, &kitchen->kawaiiPlushiesPicker,
        &kitchen->japaneseFanPicker};
    return pickers[product - K::kChocolateSticksId]->at(static_cast<size_t>(level)).get();
  }
  // The street's items for the kit's serve cases: a noodle bowl, the tea and
  // gyoza.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) {
              return item == Serving::kPlateDish ? kNoodles : item == Serving::kDrink ? kTea : kGyoza;
            },
            [this](int product, int place) { return Ready(product, place); }};
  }
  // The customer's mochi request, its callout named by the mochi's id.
  void MochiOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrderNamedById(g, kMochi, isOrdered, isTimeOver);
  }
  // The mochi as the kit's special-item cases sell it.
  kitchenkit::SpecialItemSale Sale() {
    return {kMochi,
            7,
            2,
            [this](kitchenkit::Guest& g, bool isOrdered, bool isTimeOver) { MochiOrder(g, isOrdered, isTimeOver); },
            [](int left) {
              Global::set_RamenMochiUnlock(1);
              Global::set_RamenMochiCount(left);
            },
            [] { return Global::RamenMochiCount(); },
            {},
            "Mochi",
            [this] { return Ready(kMochi); }};
  }
};

// --- What each kind of item feeds -------------------------------------------------------------

struct KindCase {
  const char* what;
  int product;
  int price;
  int xp;
  int ramenServed;                  // Global::NoOfRamenServed
  int teaServed;                    // Global::NoOfKobuchaTeaServed
  int drinks;                       // Global::totalNoOfDrinksServed
  int asia;                         // Global::NoOfCustomersServedInAsiaStreat
  int gaveTip;                      // Global::noOfCustomersGaveTipInALevel
  std::optional<SoundState> sound;  // none: the serve plays no clip
  const char* itemServed;           // Global::itemServed ("before" when left as it was)
  std::vector<contracts::e_QUEST_TYPE> quests;
};

const KindCase kKinds[] = {
    {"NoodleBowl",
     kNoodles,
     12,
     3,
     1,
     0,
     0,
     0,
     1,
     SoundState::SFX_FOOD_DELIVERY,
     "before",
     {contracts::e_QUEST_TYPE::Dishes}},
    {"BowlWithEgg",
     kNoodlesEgg,
     12,
     3,
     1,
     0,
     0,
     0,
     1,
     SoundState::SFX_FOOD_DELIVERY,
     "before",
     {contracts::e_QUEST_TYPE::Dishes}},
    {"TrayDish",
     kOnigiriKatsu,
     12,
     3,
     0,
     0,
     0,
     0,
     1,
     SoundState::SFX_FOOD_DELIVERY,
     "before",
     {contracts::e_QUEST_TYPE::Dishes}},
    {"Takoyaki",
     kTakoyaki,
     4,
     2,
     0,
     0,
     0,
     0,
     1,
     SoundState::SFX_FOOD_DELIVERY,
     "before",
     {contracts::e_QUEST_TYPE::Dishes}},
    {"GyozaWithTea",
     kGyozaTea,
     4,
     2,
     0,
     0,
     1,
     0,
     1,
     SoundState::SFX_FOOD_DELIVERY,
     "before",
     {contracts::e_QUEST_TYPE::Dishes, contracts::e_QUEST_TYPE::Beverages}},
    {"KombuchaTea",
     kTea,
     3,
     1,
     0,
     1,
     1,
     0,
     0,
     SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     "green_tea",
     {contracts::e_QUEST_TYPE::Beverages}},
    {"ChocolateSticks",
     K::kChocolateSticksId,
     5,
     3,
     0,
     0,
     0,
     1,
     1,
     SoundState::SFX_SELECT_APPETIZER,
     "chocolateSticks",
     {}},
    {"KitsuneMask", K::kKitsuneMaskId, 5, 3, 0, 0, 0, 0, 1, std::nullopt, "kitsuneMask", {}},
    {"KawaiiPlushies", K::kKawaiiPlushiesId, 5, 3, 0, 0, 0, 1, 1, std::nullopt, "Kawaii Plushies", {}},
    {"JapaneseFan", K::kJapaneseFanId, 5, 3, 0, 0, 0, 1, 1, std::nullopt, "Japanese Fan", {}},
};

class KindTest : public RamenServeTest, public kitchenkit::WithCase<KindCase> {};

// The item completes a one-item order with 30 of 40 seconds left: billed on
// both records, the customer served with the street's tip and sent away,
// the kind's own counters, sound, text and daily-quest events, and the copy
// used up.
KITCHEN_TEST_P(KindTest, ACompletingServeFeedsTheKindsCounters) {
  const KindCase& c = GetParam();
  Global::itemServed = "before";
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
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 1);
  EXPECT_EQ(Global::NoOfRamenServed(), c.ramenServed);
  EXPECT_EQ(Global::NoOfKobuchaTeaServed(), c.teaServed);
  EXPECT_EQ(Global::totalNoOfDrinksServed(), c.drinks);
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat(), c.asia);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, c.gaveTip);
  EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), 0);
  EXPECT_EQ(Global::itemServed, c.itemServed);
  EXPECT_EQ(Global::dishServed, 1);
  if (c.sound) {
    EXPECT_TRUE(sound.Heard(*c.sound));
  } else {
    EXPECT_FALSE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
    EXPECT_FALSE(sound.Heard(SoundState::SFX_FOOD_DELIVERY));
  }
  for (contracts::e_QUEST_TYPE quest : c.quests) EXPECT_TRUE(calls.Has(QuestEvent(quest)));
  if (c.quests.empty()) {
    EXPECT_FALSE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::Dishes)));
    EXPECT_FALSE(calls.Has(QuestEvent(contracts::e_QUEST_TYPE::Beverages)));
  }
  EXPECT_EQ(CalloutFor(g, c.product), nullptr) << "the callout goes";
  EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->wrongDelivery);
}

// Super-chef levels bill nothing and still pay the tip.
KITCHEN_TEST_P(KindTest, SuperChefLevelsBillNothingButPayTheTip) {
  const KindCase& c = GetParam();
  Global::isSuperChefGameMode = true;
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_EQ(g.total->xp, 0);
  EXPECT_EQ(g.live->tipAmount, 4);
}

KITCHEN_CASES(Item, KindTest, kitchenkit::CasesIn(kKinds),
              [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.what); });

// A served item matches only its own callout: a dish of another product, a
// glass for a dish, nothing at all.
TEST_F(RamenServeTest, AnItemTheOrderDoesNotListServesNothing) {
  kitchenkit::Guest g = Order(0, {kOnigiri, kTea});
  Serve(g, Ready(kNoodles));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(g.live->numberOfItemOrdered, 2);
  EXPECT_EQ(g.live->billAmount, 0);
  EXPECT_TRUE(kitchen->selectedObject) << "the release sends it home";
  Serve(g, Ready(K::kKitsuneMaskId));
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(Global::dishServed, 0);
}

// --- Patience and the tip ---------------------------------------------------------------------

class PatienceTest : public RamenServeTest, public kitchenkit::WithCase<PatienceCase> {};

KITCHEN_TEST_P(PatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, PatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

// The patience table covers three items; a longer order takes its last entry
// instead of reading past it.
TEST_F(RamenServeTest, AnOrderLongerThanThePatienceTableGetsItsLastEntry) {
  kitchenkit::Guest g = Order(0, {kNoodles, kTea, kGyoza, kOnigiri}, 1, 100);
  Serve(g, Ready(kNoodles));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16) << "three items left: the table's last entry, 15";
  EXPECT_EQ(g.live->numberOfItemOrdered, 3);
  EXPECT_EQ(g.live->billAmount, 12) << "a partial serve pays its price only";
  EXPECT_EQ(g.live->tipAmount, 0);
}

class TipTest : public RamenServeTest, public kitchenkit::WithCase<TipCase> {};

KITCHEN_TEST_P(TipTest, MoreThanHalfThePatienceLeftEarnsTheStreetsTip) { ExpectTip(GetParam(), Steps()); }

KITCHEN_CASES(Left, TipTest, kitchenkit::CasesIn(kitchenkit::TipCases()));

// The tip is the kitchen's globalTip, whatever the order.
TEST_F(RamenServeTest, TheTipIsTheKitchensGlobalTip) {
  kitchen->globalTip = 9;
  kitchenkit::Guest g = Order(0, {kNoodles, kTea, kOnigiri});
  Serve(g, Ready(kNoodles));
  Serve(g, Ready(kTea));
  Serve(g, Ready(kOnigiri));
  EXPECT_EQ(g.live->tipAmount, 9);
  EXPECT_EQ(Global::totalTipsEarned(), 9);
}

// Every customer of the level tipping by a dish or merchandise completes
// the street's mission.
TEST_F(RamenServeTest, EveryCustomerTippingCompletesTheTipMission) {
  kitchenkit::Guest a = Order(0, {kNoodles});
  kitchenkit::Guest b = Order(1, {K::kJapaneseFanId});
  kitchenkit::Guest c = Order(2, {kOnigiri});
  Serve(a, Ready(kNoodles, 0));
  Serve(b, Ready(K::kJapaneseFanId));
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInRamenStreet);
  Serve(c, Ready(kOnigiri));
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 3);
  EXPECT_TRUE(Global::isCollectTipFromEveryCustomerInRamenStreet);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

// A customer the tea completed tips but does not count towards it.
TEST_F(RamenServeTest, ACustomerTheTeaCompletedDoesNotCountTowardsIt) {
  kitchenkit::Guest a = Order(0, {kNoodles});
  kitchenkit::Guest b = Order(1, {kTea});
  Serve(a, Ready(kNoodles, 0));
  Serve(b, Ready(kTea));
  EXPECT_EQ(b.live->tipAmount, 4);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 1);
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInRamenStreet);
}

// --- The timed windows ------------------------------------------------------------------------

// Gyoza served within six seconds, judged by the missions at the window's end.
TEST_F(RamenServeTest, TheGyozaWindowOpensAtTheFirstGyozaAndIsJudgedByName) {
  const kitchenkit::WindowCase window{"CheckNoOfGyozaServe3In6Seconds", kGyoza, 6.0f,
                                      []() -> int& { return Global::noOframenGyozaServe3In6Seconds; }};
  ExpectTimedWindow(window, missions->judged, [this](int place) {
    kitchenkit::Guest g = Order(place, {kGyoza, kNoodles});
    Serve(g, Ready(kGyoza, place));
    ASSERT_TRUE(kitchen->matched);
  });
  EXPECT_TRUE(log->Contains("numberof gyoza_________6 seconds222222"));
}

// Gyoza with tea counts as a drink, not in the gyoza window.
TEST_F(RamenServeTest, GyozaWithTeaIsADrinkAndOpensNoGyozaWindow) {
  kitchenkit::Guest g = Order(0, {kGyozaTea, kNoodles});
  Serve(g, Ready(kGyozaTea));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(Global::noOframenGyozaServe3In6Seconds, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfGyozaServe3In6Seconds"));
  EXPECT_EQ(Global::totalNoOfDrinksServed(), 1);
  EXPECT_EQ(Global::NoOfKobuchaTeaServed(), 0);
}

// Customers completed within eight seconds: the first completion opens the
// window, the missions judge it by name, and an unjudged window closes.
TEST_F(RamenServeTest, TheEightSecondWindowCountsCompletedCustomers) {
  kitchenkit::Guest a = Order(0, {kNoodles, kTea});
  Serve(a, Ready(kNoodles));
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 0) << "a partial serve completes no one";
  Serve(a, Ready(kTea));
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 1);
  ASSERT_TRUE(InvokePending(kitchen, "CheckNoOfCustomerServedIn8Seconds"));
  RunGameSeconds(7.5f);
  kitchenkit::Guest b = Order(1, {K::kKitsuneMaskId});
  Serve(b, Ready(K::kKitsuneMaskId));
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn8Seconds"));
  EXPECT_EQ(calls.Count("Missions.CheckNoOfCustomerServedIn8Seconds"), 1);
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 2) << "the judge keeps what it judged";

  missions->judged = false;
  Global::set_noOfCustomerServerdInRamenStreetIn8Secs(0);
  kitchenkit::Guest c = Order(2, {kOnigiri});
  Serve(c, Ready(kOnigiri));
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfCustomerServedIn8Seconds"));
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 0) << "an unjudged window closes";
}

// A window whose check can no longer run is closed, so the next serve opens
// a new one: the level reset with a check pending, or the kitchen gone.
TEST_F(RamenServeTest, AWindowTheLevelClosesInsideIsClosedWithIt) {
  ExpectWindowsCloseWithTheLevel(
      {{"CheckNoOfGyozaServe3In6Seconds", [] { return Global::noOframenGyozaServe3In6Seconds; }},
       {"CheckNoOfCustomerServedIn8Seconds", [] { return Global::noOfCustomerServerdInRamenStreetIn8Secs(); }}},
      [this](int place) {
        kitchenkit::Guest g = Order(place, {kGyoza});
        Serve(g, Ready(kGyoza, place));
      });
}

// A reset with no window open leaves a judged counter as the missions left it.
TEST_F(RamenServeTest, AResetWithNoWindowOpenKeepsTheCounters) {
  Global::set_noOfCustomerServerdInRamenStreetIn8Secs(4);
  kitchen->ResetProgress();
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 4);
}

// --- The auto oven ----------------------------------------------------------------------------

// A served gyoza plate starts the auto oven's next batch, with its effect;
// not in super-chef levels, and not without the auto oven.
TEST_F(RamenServeTest, AServedGyozaRestartsTheAutoOvenOutsideSuperChef) {
  struct Case {
    bool autoOven;
    bool superChef;
    int product;
    bool restarts;
  } cases[] = {{true, false, kGyoza, true},
               {true, false, kGyozaTea, true},
               {true, true, kGyoza, false},
               {false, false, kGyoza, false},
               {true, false, kTakoyaki, false}};
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.product << " auto " << c.autoOven << " super-chef " << c.superChef);
    Global::set_isAutoOvenEnabledForRamen(c.autoOven);
    Global::isSuperChefGameMode = c.superChef;
    kitchen->GyozaAutoCookerFryParticle->SetActive(false);
    gyoza->isPreparingAuto = false;
    kitchenkit::Guest g = Order(place % 4, {c.product});
    Serve(g, Ready(c.product, place));
    ++place;
    ASSERT_TRUE(kitchen->matched);
    EXPECT_EQ(Shown(kitchen->GyozaAutoCookerFryParticle), c.restarts);
    EXPECT_EQ(gyoza->isPreparingAuto, c.restarts);
  }
}

// --- Lesson steps -----------------------------------------------------------------------------

struct LessonCase {
  const char* what;
  int product;
  Step step;
  bool (*done)();
  bool stillPlaying;
  bool secondCustomer;  // the tutorial's second customer afterwards (true before, but for the onigiri)
};

const LessonCase kLessons[] = {
    {"Noodles", kNoodles, Step::serveRamenToCustomer, &Global::isRamenStreetLevel1OnBoardingDone, false, false},
    {"Onigiri", kOnigiri, Step::serveOnigiri, nullptr, true, true},
    {"TakoyakiNori", kTakoyakiNori, Step::serveTakoyakiNoriToCustomer, &Global::isRamenStreetLevel27OnBoardingDone,
     false, true},
    {"GyozaWithTea", kGyozaTea, Step::serveGyozaKombuchaTeaToCustomer, &Global::isRamenStreetLevel11OnBoardingDone,
     false, true},
};

class LessonTest : public RamenServeTest, public kitchenkit::WithCase<LessonCase> {};

// Serving the step's dish while the step shows ends it and lets the clock
// go again; the onigiri step keeps the lesson playing and saves nothing.
KITCHEN_TEST_P(LessonTest, ServingTheStepsDishEndsTheStep) {
  const LessonCase& c = GetParam();
  onBoarding->playing = true;
  onBoarding->current = c.step;
  onBoarding->timerDisabled = true;
  onBoarding->secondCustomer = c.product != kOnigiri;
  kitchen->DisableDustBinCollider();
  kitchenkit::Guest g = Order(0, {c.product});
  Serve(g, Ready(c.product));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_EQ(calls.Count("OnBoarding.Hide:" + InGameBoarding::ToString(c.step)), 1);
  EXPECT_EQ(onBoarding->playing, c.stillPlaying);
  EXPECT_FALSE(onBoarding->timerDisabled) << "the clock goes again";
  EXPECT_EQ(onBoarding->secondCustomer, c.secondCustomer);
  if (c.done) {
    EXPECT_TRUE(c.done());
    EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  } else {
    EXPECT_EQ(onBoarding->current, Step::defaultID);
    EXPECT_FALSE(Global::isRamenStreetLevel1OnBoardingDone());
  }
}

// At any other step, or in super-chef levels, the serve touches no lesson.
KITCHEN_TEST_P(LessonTest, AtAnotherStepOrInSuperChefTheLessonIsUntouched) {
  const LessonCase& c = GetParam();
  for (bool superChef : {false, true}) {
    SCOPED_TRACE(superChef);
    Global::isSuperChefGameMode = superChef;
    onBoarding->playing = true;
    onBoarding->current = superChef                              ? c.step
                          : Step::serveRamenToCustomer == c.step ? Step::serveOnigiri
                                                                 : Step::serveRamenToCustomer;
    kitchenkit::Guest g = Order(superChef ? 1 : 0, {c.product});
    Serve(g, Ready(c.product, superChef ? 1 : 0));
    ASSERT_TRUE(kitchen->matched);
    EXPECT_FALSE(onBoarding->WasHidden(c.step));
    EXPECT_TRUE(onBoarding->playing);
  }
}

KITCHEN_CASES(Step, LessonTest, kitchenkit::CasesIn(kLessons),
              [](const testing::TestParamInfo<LessonCase>& p) { return std::string(p.param.what); });

// --- Mochi ------------------------------------------------------------------------------------

// A completed customer whose dessert list starts with an unordered mochi
// asks for it and stays; without a list the customer leaves.
TEST_F(RamenServeTest, ACompletedCustomerWhoWantsMochiAsksForItAndStays) {
  kitchenkit::Guest g = Order(0, {kNoodles});
  MochiOrder(g, false);
  Serve(g, Ready(kNoodles));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(g.move->isGoing);
  EXPECT_TRUE(calls.Has("Customer.InstantiateSpecialItem:0"));
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 1) << "a customer who stays still counts";
}

TEST_F(RamenServeTest, AnOpenMochiOrderIsPaidWithoutAnotherTipOrCustomer) {
  kitchenkit::Guest g = ExpectSpecialItemPaid(Sale(), kNoodles);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 30) << "no patience for a mochi";
  EXPECT_TRUE(calls.Has("Customer.DestroySpecialItem:0")) << "its order goes";
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs(), 0) << "a mochi completes no one";
}

class ClosedMochiTest : public RamenServeTest, public kitchenkit::WithCase<kitchenkit::ClosedSpecialCase> {};

// A mochi whose order is not open (not asked for yet, or timed out) is not
// taken off the tray for nothing: it stays the player's and flies home.
KITCHEN_TEST_P(ClosedMochiTest, AMochiWhoseOrderIsNotOpenIsRefusedAndStaysThePlayers) {
  ExpectSpecialItemRefused(Sale(), kNoodles, GetParam().isOrdered, GetParam().isTimeOver);
  EXPECT_FALSE(calls.Has("Analytics.SendAnalyticsEvent:" +
                         kitchenkit::Args(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
}

KITCHEN_CASES(Order, ClosedMochiTest, kitchenkit::CasesIn(kitchenkit::ClosedSpecialCases()),
              [](const testing::TestParamInfo<kitchenkit::ClosedSpecialCase>& p) { return std::string(p.param.what); });

// --- The stations freed -----------------------------------------------------------------------

// A served bowl is empty and put away; a served tray stays out, empty, at
// its base price; a served gyoza plate goes; the merchandise stays on the
// shelf.
TEST_F(RamenServeTest, ServedStationsAreFreedByKind) {
  kitchenkit::Guest a = Order(0, {kNoodles});
  Serve(a, Ready(kNoodles, 1));
  EXPECT_FALSE(Shown(PlateItem(1))) << "the bowl's contents are put away";
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);

  kitchenkit::Guest b = Order(1, {kOnigiri});
  Piece(TrayItem(0), "Onigiri")->SetActive(true);
  Serve(b, Ready(kOnigiri, 0));
  EXPECT_TRUE(Shown(TrayItem(0))) << "the tray stays out";
  EXPECT_FALSE(Shown(Piece(TrayItem(0), "Onigiri")));
  EXPECT_EQ(TrayRecord(0)->productID, -1);
  EXPECT_EQ(TrayRecord(0)->productPrice, 6) << "the empty tray's base price";

  kitchenkit::Guest c = Order(2, {kGyoza});
  Serve(c, Ready(kGyoza, 2));
  EXPECT_FALSE(Shown(GyozaPlate(2)));

  kitchenkit::Guest d = Order(3, {K::kKawaiiPlushiesId});
  Serve(d, Ready(K::kKawaiiPlushiesId));
  EXPECT_TRUE(Shown(Picker(K::kKawaiiPlushiesId, 0))) << "the picker stays on the shelf";
  EXPECT_FALSE(kitchen->itemSelected);
}

// The tea glass goes back to its dispenser for the next pour.
TEST_F(RamenServeTest, AServedTeaGlassGoesBackToItsDispenser) {
  kitchenkit::Guest g = Order(0, {kTea});
  Cup(1)->SetActive(false);
  Serve(g, Ready(kTea, 1));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(Cup(1)));
  EXPECT_FALSE(kitchen->itemSelected);
}

// --- Callout sizes ----------------------------------------------------------------------------

// Every callout rests at its kind's entry, the plushies a little larger
// while they are at their first level (outside super-chef levels).
TEST_F(RamenServeTest, CalloutsRestAtTheirKindsSize) {
  kitchenkit::Guest g = Order(0, {kNoodlesEgg, kOnigiriKatsu, K::kKawaiiPlushiesId});
  for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i)
    g.figure->transform()->GetChild(i)->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale(0);
  EXPECT_FLOAT_EQ(CalloutFor(g, kNoodlesEgg)->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(CalloutFor(g, kOnigiriKatsu)->transform()->localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kKawaiiPlushiesId)->transform()->localScale().x, 0.9f + 0.2f);

  ProductRow(K::kKawaiiPlushiesEntry).upgradeLevel = 1;
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kKawaiiPlushiesId)->transform()->localScale().x, 0.9f);
  ProductRow(K::kKawaiiPlushiesEntry).upgradeLevel = 0;
  Global::isSuperChefGameMode = true;
  kitchen->ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(CalloutFor(g, K::kKawaiiPlushiesId)->transform()->localScale().x, 0.9f);
}

TEST_F(RamenServeTest, EveryKindHasItsRestEntry) {
  const std::pair<int, int> entries[] = {{675, 0}, {693, 0}, {679, 1}, {680, 2}, {691, 2}, {699, 3}, {676, 4},
                                         {698, 4}, {678, 5}, {690, 5}, {700, 6}, {701, 7}, {702, 8}, {703, 9}};
  for (const auto& [id, entry] : entries) EXPECT_EQ(K::CalloutScaleEntry(id), std::optional<int>(entry)) << id;
  EXPECT_EQ(K::CalloutScaleEntry(674), std::nullopt);
  EXPECT_EQ(K::CalloutScaleEntry(704), std::nullopt);
}

// --- The coin lesson --------------------------------------------------------------------------

class CoinLessonTest : public RamenServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(CoinLessonTest, OnlyExactlyTwoCoinsOnTheCounterAfterAServeStartTheLesson) {
  ExpectCoinLesson(GetParam(), 2, [this] {
    kitchenkit::Guest g = Order(0, {kNoodles});
    Serve(g, Ready(kNoodles));
  });
}

KITCHEN_CASES(Counter, CoinLessonTest,
              kitchenkit::Cases(kitchenkit::CoinLessonCase{1, false}, kitchenkit::CoinLessonCase{2, false},
                                kitchenkit::CoinLessonCase{3, false}, kitchenkit::CoinLessonCase{2, true}));

TEST_F(RamenServeTest, SuperChefLevelsNeverStartTheCoinLesson) {
  Global::isSuperChefGameMode = true;
  ExpectCoinLesson({2, true}, 2, [this] {
    Global::set_isCollectAllCoinsOnBoardingDone(false);
    kitchenkit::Guest g = Order(0, {kNoodles});
    Serve(g, Ready(kNoodles));
  });
}

// --- The end of a level -----------------------------------------------------------------------

// The reset empties every bowl and tray, puts the customers, pans, plates
// and dispensers away, drops the hand and forgets the orders.
TEST_F(RamenServeTest, TheResetEmptiesTheKitchen) {
  Order(0, {kNoodles});
  Ready(kNoodles, 2);
  PlateRecord(2)->ingredientIDs = {K::kNoodlesId, K::kNoriId, K::kKatsuId};
  Place(2)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  Pan(0)->transform()->GetChild(0)->gameObject()->SetActive(true);
  GyozaPlate(1)->SetActive(true);
  Machine(0)->SetActive(true);
  Global::noOfCustomersGaveTipInALevel = 3;
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;

  kitchen->ResetProgress();
  EXPECT_TRUE(PlateRecord(2)->ingredientIDs.empty());
  EXPECT_EQ(PlateRecord(2)->productID, -1);
  EXPECT_EQ(PlateRecord(2)->productPrice, 0);
  EXPECT_FALSE(Shown(PlateItem(2)));
  EXPECT_FALSE(Shown(TrayItem(0)));
  EXPECT_EQ(Place(2)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(Shown(Pan(0)->transform()->GetChild(0)->gameObject()));
  EXPECT_FALSE(Shown(GyozaPlate(1)));
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(!held || held->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 0);
}

// A dish left in a bowl or a busy pan is food left at the level's end;
// trays are not looked at.
TEST_F(RamenServeTest, FoodLeftInABowlOrAPanCountsAtTheLevelsEnd) {
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd());
  TrayRecord(0)->productID = kOnigiri;
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd()) << "trays are not looked at";
  PlateRecord(3)->productID = kNoodles;
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd());
  PlateRecord(3)->productID = -1;
  Pan(1)->transform()->GetChild(0)->gameObject()->SetActive(true);
  EXPECT_TRUE(kitchen->CheckForDishRemainAtLevelEnd()) << "pan 1 is in use";
  Pan(2)->transform()->GetChild(0)->gameObject()->SetActive(true);
  Pan(1)->transform()->GetChild(0)->gameObject()->SetActive(false);
  EXPECT_FALSE(kitchen->CheckForDishRemainAtLevelEnd()) << "pan 2 is not in use at this level";
}

}  // namespace
}  // namespace ramentest

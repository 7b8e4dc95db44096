// The festival truck's kitchen: the stations put out by the festival level
// and phase, the hearts reset, the No-Burn booster taken for one level, the
// serve (no tip, patience given back, the sorrel's tap freed), the callouts'
// sizes, the put-down on plates, bowls and appetizer plates, the flight home
// from an empty drop, and what the dust bin charges for each thing thrown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FestivalKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/ServeCases.h"
#include "gameplay/level/session/GameManager.h"

namespace festivaltest {
namespace {

using kitchenkit::Guest;
using kitchenkit::Serving;
using streetkitchen::ChildAt;

// --- Set-up by festival level and phase ---------------------------------------------------------

struct LevelCase {
  int level;
  int applianceLevel;
  int plates;  // in use at that appliance level
};

// Rows sit on both sides of each step. Level 4 stays at appliance level 0 and 5 jumps to 2, 10
// stays at 2 and 11 goes to 3, 15 stays at 3 and 16 drops back to 0. Level 0 must answer like
// level 1.
class StationsByLevelTest : public FestivalKitchenTest, public kitchenkit::WithCase<LevelCase> {};

KITCHEN_TEST_P(StationsByLevelTest, TheFestivalLevelSetsTheApplianceLevelAndTheStationsInUse) {
  const LevelCase& c = GetParam();
  // The static calculation is checked before Start, so a wrong step in the formula is told apart
  // from a kitchen that applies a right level wrongly.
  EXPECT_EQ(K::CalculateApplianceLevel(c.level), c.applianceLevel);
  Start(c.level);
  EXPECT_EQ(kitchen->applianceUpgradeLevel, c.applianceLevel);
  // The loop runs over the plates out of use too, since a station left open by mistake is as wrong
  // as one left locked. At level 5, plates 0 and 1 have no lock and cost 5, and from plate 2 on
  // the lock shows and the price stays 0.
  for (int i = 0; i < kPlates; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(!Shown(kitchen->slabLock[static_cast<size_t>(i)]), i < c.plates);
    EXPECT_EQ(PlateRecord(i)->productPrice, i < c.plates ? 5 : 0) << "a plate in use starts at the plate's price";
  }
  EXPECT_EQ(PanDetails(0)->isUnlocked, true);
}

KITCHEN_CASES(Level, StationsByLevelTest,
              kitchenkit::Cases(LevelCase{1, 0, 1}, LevelCase{4, 0, 1}, LevelCase{5, 2, 2}, LevelCase{10, 2, 2},
                                LevelCase{11, 3, 3}, LevelCase{15, 3, 3}, LevelCase{16, 0, 1}, LevelCase{0, 0, 1}),
              [](const testing::TestParamInfo<LevelCase>& p) { return std::to_string(p.param.level); });

TEST_F(FestivalKitchenTest, TraysShowThePhasesArtAndPriceOnlyOnceUnlocked) {
  // Level 3 at phase 2: the phase picks the tray, so index 2 must be the one on show and index 0
  // hidden. Fish tea is still locked and must not show its tray even at the right index.
  Start(3, 2);
  EXPECT_EQ(kitchen->callalooUnlocked, 1) << "unlocked on its own level";
  EXPECT_EQ(kitchen->fishTeaUnlocked, 0);
  EXPECT_TRUE(Shown(kitchen->callalooChunk[2]));
  EXPECT_FALSE(Shown(kitchen->callalooChunk[0]));
  EXPECT_FALSE(Shown(kitchen->fishTeaChunk[2]));
  // The price comes from the phase's own tray. Callaloo reads 32 here and 42 at phase 3 in the
  // next test, so a wrong index shows up as a wrong price.
  EXPECT_EQ(Picker("SideDishPicker_1", 2)->GetComponent<IngredientDetails>()->price, 32) << "callaloo at phase 2";
  EXPECT_EQ(Picker("MerchandisePicker_2", 2)->GetComponent<ProductDetails>()->price, 73) << "gummy fish at phase 2";
  EXPECT_EQ(Picker("MerchandisePicker_2", 2)->GetComponent<ProductDetails>()->XP, 3);
  EXPECT_EQ(kitchen->oxtailChunk[2]->GetComponent<IngredientDetails>()->XP, 6);
}

TEST_F(FestivalKitchenTest, AnOutOfRangePhaseShowsTheNearestTrayInsteadOfReadingPastTheTable) {
  // Phase 9 has no tray, so it is held to 3, the last one. The log line must name both the phase
  // asked for and the range, because the kitchen otherwise carries on as if nothing happened.
  Start(3, 9);
  EXPECT_TRUE(Shown(kitchen->callalooChunk[3]));
  EXPECT_EQ(Picker("SideDishPicker_1", 3)->GetComponent<IngredientDetails>()->price, 42);
  EXPECT_TRUE(log->Contains("festival phase 9 is outside 0 to 3"));
}

TEST_F(FestivalKitchenTest, AShortPictureTableShowsItsLastPictureAtALaterPhase) {
  // The tables are cut to two pictures before the kitchen draws its plates. At phase 3 the index
  // is held to 1, the last entry, in a plain list of sprites as well as in a list of records with
  // a picture inside.
  Start(12, 3, [](K& k) {
    k.butterBeanSprites = {Sprite("ButterBeans_0"), Sprite("ButterBeans_1")};
    k.oxtailSprite.resize(2);
    k.oxtailSprite[1].mainDishPlating = Sprite("Oxtail_1");
  });
  EXPECT_EQ(SpriteNameOf(Layer(0, "AddOnDish_1")), "ButterBeans_1");
  EXPECT_EQ(SpriteNameOf(Layer(0, "MainDish")), "Oxtail_1");
}

TEST_F(FestivalKitchenTest, BowlsStayLockedUntilMannishWaterIsOnTheMenu) {
  // Moved to 8 before Start, so that level 7 is exactly one short of it. Changed afterwards, it
  // would come too late for the locks that Start sets.
  festival->ingredients[K::Caribbean_MannishWater].unlockLevel = 8;
  Start(7);
  EXPECT_TRUE(Shown(kitchen->sideTrayLock[0]));
  // The lock is only a picture. The record's flag is what keeps food out of the bowl, so both are
  // checked.
  EXPECT_FALSE(BowlRecord(0)->canPutIngredients);
}

TEST_F(FestivalKitchenTest, TheNoBurnBoosterIsThisLevelsAndEveryPanInUseShowsIt) {
  // Start takes the booster over: it copies the festival's flag into the kitchen and clears the
  // festival's own. Setting it after Start would therefore give it to the next level and not to
  // this one.
  festival->noBurn = true;
  Start(5);
  EXPECT_TRUE(kitchen->noBurnBooster);
  EXPECT_FALSE(festival->noBurn) << "the next level starts without it";
  // Child 1 of a pan is the booster's mark. It follows the pans in use, so at level 5 pans 0 and 1
  // show it and pan 2 does not.
  EXPECT_TRUE(Shown(ChildAt(Pan(0), 1)));
  EXPECT_TRUE(Shown(ChildAt(Pan(1), 1)));
  EXPECT_FALSE(Shown(ChildAt(Pan(2), 1))) << "two pans at level 5";
  EXPECT_TRUE(contracts::Get<contracts::FestivalKitchen>().noBurnBooster());
}

TEST_F(FestivalKitchenTest, TheLevelsHeartsStartAtZeroAndTheResetEmptiesPlatesAndHearts) {
  // A leftover count from an earlier level, so the zero below has to come from Start and not from
  // a fresh festival.
  festival->hearts = 9;
  Start();
  EXPECT_EQ(festival->hearts, 0);
  // The plate and the hearts are filled again after Start, otherwise the reset would have nothing
  // to empty and the checks below would pass without it.
  DishOnPlate(0, K::OX);
  festival->hearts = 4;
  contracts::Get<contracts::FestivalKitchen>().ResetProgress();
  EXPECT_EQ(festival->hearts, 0);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  // The reset goes further than emptying: pan 0, which Start unlocks, is locked again, so the
  // kitchen needs a new start before it can cook.
  EXPECT_FALSE(PanDetails(0)->isUnlocked);
}

TEST_F(FestivalKitchenTest, TheTrucksContractAnswersFromTheKitchenAndFromItsDefaultsOnceItIsGone) {
  Start();
  contracts::FestivalKitchen& truck = contracts::Get<contracts::FestivalKitchen>();
  EXPECT_EQ(truck.BarbieFryXP(), 3);
  EXPECT_EQ(truck.JerkFishRoastXP(), 3);
  // Written through the contract and read from the kitchen's own field, which shows that the
  // contract works on the live kitchen and not on a copy of its values.
  truck.set_canStartBarbieFry(false);
  EXPECT_FALSE(kitchen->canStartBarbieFry);
  DestroyKitchenAndExpectItsLinksGone();
  // Looked up again after the kitchen is gone instead of going through `truck`, which was bound
  // while the kitchen still stood. The default answers 0 where the kitchen gave 3.
  EXPECT_EQ(contracts::Get<contracts::FestivalKitchen>().BarbieFryXP(), 0);
}

TEST_F(FestivalKitchenTest, HoldHeightFollowsTheScreen) {
  // Each row starts a kitchen of its own through the callback, so the loop destroys it before the
  // next row starts another at a different screen height.
  for (const kitchenkit::HoldHeightCase& c : kitchenkit::HoldHeightCases()) {
    SCOPED_TRACE(c.height);
    ExpectHoldHeight(c, [this] { Start(); });
    DestroyKitchenAndExpectItsLinksGone();
  }
}

// --- Serving ----------------------------------------------------------------------------------

class FestivalServeTest : public FestivalKitchenTest {
 protected:
  void SetUp() override {
    FestivalKitchenTest::SetUp();
    // Seeded before Start, so random draws made while the level starts are repeatable as well as
    // those made later by the orders.
    kitchenkit::SeedLevelRandom(3);
    Start(12);
  }
  // The item of `product` ready to serve as the release hands it over.
  engine::Transform* Ready(int product, int place) {
    // The sorrel and the barbie fry each have one fixed object to hand over. Other products are
    // first built on a plate, and the plate's item is handed over, so the dish has to be in place
    // before HandOver. The remainder keeps `place` within the plates: place kPlates uses plate 0
    // again.
    if (product == K::S) return HandOver(glass);
    if (product == K::BF) return HandOver(barbiePortion);
    DishOnPlate(place % kPlates, product);
    return HandOver(PlateItem(place % kPlates));
  }
  // Lets the kit's shared patience check drive this kitchen without knowing its product ids. The
  // first callback turns the kind of serving into a product (a plate dish is the oxtail, a drink
  // the sorrel, the rest the barbie fry), the second gets that product ready.
  kitchenkit::ServeSteps Steps() {
    return {[](Serving item) { return item == Serving::kPlateDish ? K::OX
                                      : item == Serving::kDrink   ? K::S
                                                                  : K::BF; },
            [this](int product, int place) { return Ready(product, place); }};
  }
};

class TruckPatienceTest : public FestivalServeTest, public kitchenkit::WithCase<kitchenkit::PatienceCase> {};

KITCHEN_TEST_P(TruckPatienceTest, APartialServeGivesPatienceBackByTheItemsStillOpenCappedAtTheFull) {
  ExpectPatienceGivenBack(GetParam(), Steps());
}

KITCHEN_CASES(Order, TruckPatienceTest, kitchenkit::CasesIn(kitchenkit::PatienceCases()));

TEST_F(FestivalServeTest, AFourItemOrderGetsThePatienceTablesLastEntry) {
  // Four items are ordered and one is served, so three are still open when the patience is given
  // back.
  Guest g = Order(0, {K::OX, K::S, K::BF, K::OXR}, 1, 100);
  Serve(g, Ready(K::OX, 0));
  // Asserted and not merely expected: without a match no patience is given back, and the figure
  // below would say nothing about the table.
  ASSERT_TRUE(kitchen->matched);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 16);
}

// One serve and what it must bill. In super-chef mode the price is 0, though the serve still
// counts as a customer served.
struct BillRow {
  const char* what;
  int product;
  bool superChef;
  int price;
};
class TruckBillTest : public FestivalServeTest, public kitchenkit::WithCase<BillRow> {};

KITCHEN_TEST_P(TruckBillTest, TheServeBillsTheItemPaysNoTipAndSendsTheCustomerOff) {
  const BillRow& c = GetParam();
  // Set by each row, on or off, and before the order is made, so the mode is the same from the
  // order through to the bill.
  Global::isSuperChefGameMode = c.superChef;
  Guest g = Order(0, {c.product}, 30, 40);
  Serve(g, Ready(c.product, 0));
  ASSERT_TRUE(kitchen->matched);
  // The bill is kept in two records, the customer's live one and the total. Both are checked, as
  // an update that reached only one of them would otherwise go unseen.
  for (const auto& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, c.price);
    EXPECT_EQ(record->tipAmount, 0) << "the truck's customers leave hearts, not tips";
    EXPECT_TRUE(record->isServed);
  }
  // The order held a single item, so this serve completes it and the customer must start to leave
  // at once.
  EXPECT_TRUE(g.move->isGoing);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 1);
  EXPECT_EQ(Global::totalNoOfCustomersServed(), 0) << "no served-customers achievement count on the truck";
  EXPECT_FALSE(kitchen->selectedObject);
}

KITCHEN_CASES(Item, TruckBillTest,
              kitchenkit::Cases(BillRow{"Oxtail", K::OX, false, 12}, BillRow{"Sorrel", K::S, false, 7},
                                BillRow{"BarbieFry", K::BF, false, 8}, BillRow{"OxtailInSuperChef", K::OX, true, 0}),
              [](const testing::TestParamInfo<BillRow>& p) { return std::string(p.param.what); });

// Hearts are the leaving customer's: booked by the walk out once the last
// item is served, by the patience bar's height, and not after a partial serve.
TEST_F(FestivalServeTest, AFullyServedCustomerLeavesWithTheHeartsOfItsBarAndAPartlyServedOneWithNone) {
  struct Row {
    float bar;
    int hearts;
  };
  int place = 0;
  for (const Row& r : {Row{0.1f, 0}, Row{0.5f, 2}, Row{1.0f, 4}}) {
    SCOPED_TRACE(r.bar);
    festival->hearts = 0;
    // Each row takes the next place, so its customer does not share one with the customer of the
    // row before.
    Guest g = Order(place++, {K::OX, K::S});
    engine::GameObject* bar = scene.Object("WaitingBar", At(g.figure), g.figure);
    bar->transform()->set_localScale({1, r.bar, 1});
    // The hearts are read from the height of this bar, its y scale: 0.1 earns none, 0.5 earns 2
    // and 1.0 earns 4.
    g.move->waitingBar = bar->transform();
    Serve(g, Ready(K::OX, 0));
    ASSERT_TRUE(kitchen->matched);
    g.move->CheckCustomerGoingRVF();
    EXPECT_EQ(festival->hearts, 0) << "one item is still open";
    // The tap has poured its next sorrel.
    glass->GetComponent<ProductDetails>()->ID = K::S;
    Serve(g, Ready(K::S, 0));
    ASSERT_TRUE(kitchen->matched);
    ASSERT_TRUE(g.move->isGoing);
    // The walk out is stepped twice to show that a customer books once. With the bar at 0.5 the
    // count must stay at 2 and not reach 4.
    g.move->CheckCustomerGoingRVF();
    g.move->CheckCustomerGoingRVF();
    EXPECT_EQ(festival->hearts, r.hearts) << "booked once, by the bar";
  }
}

TEST_F(FestivalServeTest, ServedSorrelFreesItsTapAndTheGlassShowsAgain) {
  Guest g = Order(0, {K::S});
  // Hidden before the serve, so that being shown afterwards is not just the state the glass
  // started in.
  glass->SetActive(false);
  Serve(g, Ready(K::S, 0));
  ASSERT_TRUE(kitchen->matched);
  EXPECT_TRUE(Shown(glass));
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_EQ(Global::itemServed, "Sorrel");
}

TEST_F(FestivalServeTest, AServedAppetizerPlateLeavesItsSlotForTheNextPortion) {
  Guest g = Order(0, {K::BF});
  Serve(g, Ready(K::BF, 0));
  ASSERT_TRUE(kitchen->matched);
  // The opposite of the sorrel glass, which must come back into view. Here the slot has to stay
  // hidden with its product cleared to -1, or the fryer would find no free slot for its next
  // portion.
  EXPECT_FALSE(Shown(barbiePortion)) << "the fryer fills a hidden slot";
  EXPECT_EQ(barbiePortion->GetComponent<ProductManager>()->productID, -1);
}

TEST_F(FestivalServeTest, APlateServesOneCalloutEvenWhenTheSameDishIsOrderedTwice) {
  Guest g = Order(0, {K::OX, K::OX});
  Serve(g, Ready(K::OX, 0));
  ASSERT_TRUE(kitchen->matched);
  // Two callouts ask for the same dish, so a match by product id alone would clear both. One must
  // remain, and the count of open items goes from 2 to 1 and not to 0.
  EXPECT_EQ(CalloutsFor(g, K::OX), 1);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
}

class TruckCoinLessonTest : public FestivalServeTest, public kitchenkit::WithCase<kitchenkit::CoinLessonCase> {};

KITCHEN_TEST_P(TruckCoinLessonTest, TheCoinLessonStartsAtTwoCoinStacks) {
  // The serve is handed over as a callback, which lets the shared check arrange the coins before
  // it and look at the lesson after it.
  ExpectCoinLesson(GetParam(), 2, [this] {
    Guest g = Order(0, {K::OX}, 30, 40);
    Serve(g, Ready(K::OX, 0));
  });
}

KITCHEN_CASES(Coins, TruckCoinLessonTest,
              kitchenkit::Cases(kitchenkit::CoinLessonCase{1, false}, kitchenkit::CoinLessonCase{2, false},
                                kitchenkit::CoinLessonCase{3, false}, kitchenkit::CoinLessonCase{2, true}));

struct GrowRow {
  const char* what;
  int product;
  float rest;
  float grown;
};
// Size at rest and size when matched are looked up separately. Candy sticks rest at entry 0 (0.6)
// and grow to entry 5 (0.9), while the cherimoya does the reverse and shrinks when matched. These
// two rows tell the lookups apart, since the dishes use equal sizes.
class TruckCalloutTest : public FestivalServeTest, public kitchenkit::WithCase<GrowRow> {};

KITCHEN_TEST_P(TruckCalloutTest, AMatchingCalloutGrowsFromItsEntryAndRestsAtItsOwn) {
  const GrowRow& c = GetParam();
  Guest g = Order(0, {c.product});
  engine::GameObject* held = nullptr;
  // Merchandise is served as a loose copy that carries its product in ProductDetails, whereas a
  // dish is served from its plate. Both merchandise rows use the same object name, so the ID alone
  // decides which callout matches.
  if (c.product == K::CS || c.product == K::CM) {
    held = scene.Object("MerchandisePicker_1_0(Clone)");
    held->AddComponent<ProductDetails>()->ID = c.product;
  } else {
    DishOnPlate(0, c.product);
    held = PlateItem(0);
  }
  engine::GameObject* callout = CalloutFor(g, c.product);
  // Smaller than the sizes in the table, so the size read next must have been set by
  // CheckProductDelivery and not left over. For candy sticks the callout goes from 0.1 to 0.9 and,
  // after the reset, to 0.6.
  callout->transform()->set_localScale({0.1f, 0.1f, 1});
  kitchen->CheckProductDelivery(g.figure, held);
  EXPECT_NEAR(callout->transform()->localScale().x, c.grown, 1e-4);
  kitchen->ResetCustomerOrderScale();
  EXPECT_NEAR(callout->transform()->localScale().x, c.rest, 1e-4);
}

// Entries: 0 0.6, 1 0.7, 4 0.8, 5 0.9.
KITCHEN_CASES(Item, TruckCalloutTest,
              kitchenkit::Cases(GrowRow{"Oxtail", K::OX, 0.8f, 0.8f}, GrowRow{"MannishWater", K::MW, 0.9f, 0.9f},
                                GrowRow{"CandySticks", K::CS, 0.6f, 0.9f}, GrowRow{"Cherimoya", K::CM, 0.9f, 0.6f}),
              [](const testing::TestParamInfo<GrowRow>& p) { return std::string(p.param.what); });

// --- Put-down and fly-back -------------------------------------------------------------------

class FestivalReleaseTest : public FestivalKitchenTest {
 protected:
  void SetUp() override {
    FestivalKitchenTest::SetUp();
    Start(12);
    GameManager::canGoInside = true;
    // The held item rides on the pointer, so a drop lands where the test points.
    kitchen->offsetY = 0;
  }
  // A plate on main-dish place 0, taking ingredients.
  void LayPlate() {
    // The plate needs both: shown, so that a drop can land on it, and its record open, so that the
    // food is accepted.
    PlateItem(0)->SetActive(true);
    PlateRecord(0)->canPutIngredients = true;
  }
};

struct PutDownRow {
  const char* what;
  const char* picker;  // what is dragged
  int target;          // 0 plate 0, 1 bowl 0, 2 barbie plate, 3 jerk-fish plate
  bool takes;
};
class PutDownTest : public FestivalReleaseTest, public kitchenkit::WithCase<PutDownRow> {};

KITCHEN_TEST_P(PutDownTest, AHeldIngredientGoesOnlyWhereItHasAPlace) {
  const PutDownRow& c = GetParam();
  // Laid in each row, even when the target is a bowl or an appetizer plate, so an item that lands
  // on the wrong station would find the plate open and be caught.
  LayPlate();
  engine::GameObject* target = c.target == 0   ? Place(0)
                               : c.target == 1 ? Bowl(0)
                               : c.target == 2 ? barbiePortion
                                               : jerkFishPortion;
  engine::GameObject* picker = Picker(c.picker, 0);
  // The picker's tray may be hidden at this level and phase, and a piece under an inactive parent
  // cannot be pressed.
  picker->transform()->parent()->gameObject()->SetActive(true);
  DragDrop(At(picker), At(target));
  if (c.takes) {
    EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up on the plate";
    // The last arm stands for the barbie plate alone. The jerk-fish plate appears only in a
    // refused row, so a row in which it takes something needs an arm of its own here.
    ProductManager* record = c.target == 0   ? PlateRecord(0)
                             : c.target == 1 ? BowlRecord(0)
                                             : barbiePortion->GetComponent<ProductManager>();
    EXPECT_EQ(record->ingredientIDs.size(), 1u);
  } else {
    // A refused copy is still in the hand right after the drop, so the flight has to be stepped to
    // its end. The three records are then checked together, in case the food went to a neighbour.
    EXPECT_TRUE(RunUntilHandEmpty()) << "refused, the copy flies home and is destroyed";
    EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
    EXPECT_TRUE(BowlRecord(0)->ingredientIDs.empty());
    EXPECT_TRUE(barbiePortion->GetComponent<ProductManager>()->ingredientIDs.empty());
  }
  EXPECT_EQ(GameManager::coinsLost, 0);
}

// The plate, the bowl and the barbie plate each get one item they take and one they refuse, so a
// station that takes everything or nothing fails. The jerk-fish plate has only its refusal here,
// as what it takes, the sorrel, has a test of its own below.
KITCHEN_CASES(Drop, PutDownTest,
              kitchenkit::Cases(PutDownRow{"RiceOnPlate", "AddOnDishPicker_2", 0, true},
                                PutDownRow{"MannishWaterOnPlate", "SideDishPicker_2", 0, false},
                                PutDownRow{"MannishWaterInBowl", "SideDishPicker_2", 1, true},
                                PutDownRow{"ButterBeansInBowl", "AddOnDishPicker_1", 1, false},
                                PutDownRow{"JerkSauceOnBarbiePlate", "AddOnDishPicker_0", 2, true},
                                PutDownRow{"FishTeaOnBarbiePlate", "SideDishPicker_0", 2, false},
                                PutDownRow{"RiceOnJerkFishPlate", "AddOnDishPicker_2", 3, false}),
              [](const testing::TestParamInfo<PutDownRow>& p) { return std::string(p.param.what); });

TEST_F(FestivalReleaseTest, APlateRefusesASecondCopyOfAnIngredientItHolds) {
  LayPlate();
  engine::GameObject* rice = Picker("AddOnDishPicker_2");
  rice->transform()->parent()->gameObject()->SetActive(true);
  DragDrop(At(rice), At(Place(0)));
  // The whole list is compared here and after the second drop, so a second rice would show as a
  // list of two. The assertion stops the test if the first drop missed, when a refusal would prove
  // nothing.
  ASSERT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::Caribbean_Rice});
  DragDrop(At(rice), At(Place(0)));
  EXPECT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::Caribbean_Rice});
}

TEST_F(FestivalReleaseTest, RiceGoesOnAPlateThatHoldsTheOxtail) {
  LayPlate();
  // Written straight into the record without setting a product, so the product id checked below
  // has to be worked out by the drop from the two ingredients.
  PlateRecord(0)->ingredientIDs = {K::Caribbean_Oxtail};
  engine::GameObject* rice = Picker("AddOnDishPicker_2");
  rice->transform()->parent()->gameObject()->SetActive(true);
  DragDrop(At(rice), At(Place(0)));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{K::Caribbean_Oxtail, K::Caribbean_Rice}));
  EXPECT_EQ(PlateRecord(0)->productID, K::OXR) << "the plate reads as the truck's oxtail on rice";
}

TEST_F(FestivalReleaseTest, TheSorrelGoesOnAJerkFishPlateOnceAndPricesItAsTheRoast) {
  festival->phase = 1;
  glass->SetActive(true);
  DragDrop(At(glass), At(jerkFishPortion));
  auto* record = jerkFishPortion->GetComponent<ProductManager>();
  EXPECT_EQ(record->productID, K::SJFR);
  // The roast's price is added to what the plate already costs: 8 + 61 = 69. If the second sorrel
  // below were accepted, the sum would grow to 130.
  EXPECT_EQ(record->productPrice, 8 + 61) << "the roast's price at phase 1 on top";
  EXPECT_EQ(record->XP, 4);
  EXPECT_TRUE(Shown(ChildAt(jerkFishPortion, 0)));
  EXPECT_FALSE(kitchen->selectedObject);

  DragDrop(At(glass), At(jerkFishPortion));
  EXPECT_TRUE(RunUntilHandEmpty()) << "a second sorrel flies home";
  EXPECT_EQ(record->productPrice, 69);
}

TEST_F(FestivalReleaseTest, TheSorrelLetGoOnAMainDishPlateFliesBackToItsTap) {
  LayPlate();
  glass->SetActive(true);
  DragDrop(At(glass), At(Place(0)));
  EXPECT_TRUE(RunUntilHandEmpty()) << "the sorrel stays in the hand";
  EXPECT_TRUE(Shown(glass));
  // An active glass with its renderer off would still be invisible, so the picture is checked
  // besides the object.
  EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
}

TEST_F(FestivalReleaseTest, AnItemLetGoOverNothingFliesHomeAndItsSourceStays) {
  engine::GameObject* ackee = Picker("MerchandisePicker_3");
  ackee->transform()->parent()->gameObject()->SetActive(true);
  // Noted before the drag, since what moves must be a copy: afterwards the source has to stand in
  // exactly this spot.
  const engine::Vector3 home = At(ackee);
  DragDrop(home, {0.5f, 1.5f, 0});
  // The hand is still full right after the release, because the way home takes several steps.
  // Without this check an item destroyed on the spot would pass as well.
  ASSERT_TRUE(kitchen->selectedObject) << "it flies";
  EXPECT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(ackee));
  EXPECT_EQ(At(ackee), home);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(GameManager::coinsLost, 0);
}

// --- The dust bin -----------------------------------------------------------------------------

struct ThrowRow {
  const char* what;
  int charge;
};
class TruckDustBinTest : public FestivalReleaseTest, public kitchenkit::WithCase<ThrowRow> {
 protected:
  // Puts the row's thing in the hand.
  void HoldRow(const std::string& what) {
    // The pan's own piece is held here, not a copy, so it must survive the throw. itemPos is the
    // place it is sent back to, and has to be set along with the held object.
    if (what == "Oxtail") {
      engine::GameObject* food = ChildAt(Pan(0), 0);
      food->SetActive(true);
      food->set_name("CookedOxtail");
      kitchen->selectedObject = food;
      kitchen->itemPos = At(Pan(0));
    } else if (what == "MannishWater") {
      Hold(Picker("SideDishPicker_2"));
    } else if (what == "FishTea") {
      Hold(Picker("SideDishPicker_0"));
    } else if (what == "Sorrel") {
      Hold(glass, true);
    } else if (what == "Ackee") {
      engine::GameObject* held = Hold(Picker("MerchandisePicker_3"), true);
      // Priced by hand, so the charge of 54 can only come from the held copy's own details and not
      // from a table.
      held->GetComponent<ProductDetails>()->price = 54;
    } else if (what == "BarbiePlate") {
      Hold(barbiePortion, true);
    } else if (what == "PlateDish") {
      DishOnPlate(0, K::OXR, 17);
      Hold(PlateItem(0), true);
    }
  }
};

KITCHEN_TEST_P(TruckDustBinTest, AThrowChargesWhatTheThingIsWorthAndFreesItsStation) {
  const ThrowRow& c = GetParam();
  // Any phase but 0 will do: an ingredient charged by the phase instead of its own level would
  // then cost something else than the row says.
  festival->phase = 2;
  HoldRow(c.what);
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, c.charge);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.charge));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(festival->hearts, 0) << "the level's hearts are the customers'";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

// Ingredients are charged at their own level (0), not the phase.
KITCHEN_CASES(Thrown, TruckDustBinTest,
              kitchenkit::Cases(ThrowRow{"Oxtail", 10}, ThrowRow{"MannishWater", 11}, ThrowRow{"FishTea", 16},
                                ThrowRow{"Sorrel", 7}, ThrowRow{"Ackee", 54}, ThrowRow{"BarbiePlate", 8},
                                ThrowRow{"PlateDish", 17}),
              [](const testing::TestParamInfo<ThrowRow>& p) { return std::string(p.param.what); });

TEST_F(FestivalReleaseTest, AThrownOxtailGoesBackToItsPanAndAThrownBowlDishLeavesTheBowlReady) {
  engine::GameObject* food = ChildAt(Pan(0), 0);
  food->SetActive(true);
  food->set_name("CookedOxtail");
  kitchen->selectedObject = food;
  kitchen->itemPos = At(Pan(0));
  // Moved away from the pan first, so that finding it at the pan afterwards shows the bin put it
  // back.
  food->transform()->set_position({3, 3, 0});
  kitchen->HandleDustBin();
  EXPECT_EQ(At(food), At(Pan(0)));
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "the pan starts over";

  BowlRecord(0)->productID = K::MW;
  BowlRecord(0)->productPrice = 9;
  // The first throw has emptied the hand, so the same kitchen serves for the second. A bowl's item
  // stays in view and open for food, and only its product is cleared to -1.
  Hold(BowlItem(0), true);
  kitchen->HandleDustBin();
  EXPECT_TRUE(Shown(BowlItem(0)));
  EXPECT_TRUE(BowlRecord(0)->canPutIngredients);
  EXPECT_EQ(BowlRecord(0)->productID, -1);
}

TEST_F(FestivalReleaseTest, SomethingTheBinDoesNotTakeGoesHomeUncharged) {
  // A name that belongs to no station or picker, so the bin finds no case for it. It starts the
  // flight home instead of charging, and the bin keeps silent.
  engine::GameObject* held = scene.Object("Mystery");
  kitchen->selectedObject = held;
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_TRUE(kitchen->shouldMove);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

}  // namespace
}  // namespace festivaltest

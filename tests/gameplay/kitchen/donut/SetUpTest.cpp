// The donut kitchen's life cycle, unlocking (its counter counted once per
// item, super-chef levels by their reference level), the stations at level
// start by upgrade level, the layers' pictures, the lessons a tap ends, the
// reset, and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/donut/DonutKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"

namespace donuttest {
namespace {

using K = DonutStreetKitchenManager;
using Step = InGameBoardingIDs;

class DonutSetUpTest : public DonutKitchenTest {
 protected:
  // Every row of the street at `level`.
  void AllRowsAt(int level) {
    for (auto& [key, row] : upgrades->appliances) row.upgradeLevel = level;
    for (auto& [key, row] : upgrades->ingredients) row.upgradeLevel = level;
    for (auto& [key, row] : upgrades->products) row.upgradeLevel = level;
  }
};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(DonutSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj)) << "the pans' parent shows once the kitchen wakes";
  EXPECT_NE(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), nullptr);
}

// Off the level screen the kitchen neither unlocks nor lays out anything.
TEST_F(DonutSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 30;
  Start();
  EXPECT_EQ(Global::DonutStMarshmallowUnlocked(), 0);
  EXPECT_TRUE(ChunkLevelsShown(kitchen->donutBatterChunk).empty());
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
}

// The pick-up scale a new selection gets on its first frame, by its name.
TEST_F(DonutSetUpTest, ANewSelectionGetsItsPickUpScaleOnItsFirstFrame) {
  struct Case {
    const char* name;
    engine::Vector3 after;
  } cases[] = {{"DonutBatter", {2, 2, 2}},
               {"DonutBatter_Burnt", {2, 2, 2}},
               {"Item", {2, 2, 2}},
               {"Item(Clone)", {2, 2, 2}},
               {"Main Beverage(Clone)", {0.5f, 0.5f, 0.5f}},
               {"HotChocolateMugs_1(Clone)", {0.5f, 0.5f, 0.5f}},
               {"MarshmallowPicker_2(Clone)", {0.35f, 0.35f, 0.35f}},
               {"SprinklePicker_0(Clone)", {0.35f, 0.35f, 0.35f}},
               {"DonutHolesCooked(Clone)", {0.5f, 0.5f, 0.5f}},
               {"SpecialItem2(Clone)", {0.65f, 0.65f, 0.65f}},
               {"MacaronsPicker_1(Clone)", {2, 2, 2}}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* held = scene.Object(c.name);
    held->transform()->set_localScale({2, 2, 2});
    kitchen->selectedObject = held;
    kitchen->doScale = true;
    Step();
    EXPECT_FALSE(kitchen->doScale);
    EXPECT_EQ(held->transform()->localScale(), c.after);
  }
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* item;
  int level;
  int (*saved)();
  int K::*field;
};

const UnlockCase kUnlocks[] = {
    {"hot chocolate", 3, &Global::DonutStHotChocolateUnlocked, &K::hotChocolateUnlocked},
    {"marshmallow", 6, &Global::DonutStMarshmallowUnlocked, &K::marshmallowUnlocked},
    {"macaron", 9, &Global::DonutStMacaronUnlocked, &K::macaronUnlocked},
    {"cheesecake bars", 11, &Global::DonutStCheesecakeBarsUnlock, &K::cheesecakeBarsUnlocked},
    {"donut holes", 13, &Global::DonutStDonutHolesUnlocked, &K::donutHolesUnlocked},
    {"donut fridge", DonutKitchenTest::kDonutFridgeUnlock, &Global::DonutStDonutFridgeUnlocked,
     &K::donutFridgeUnlocked},
};

// Each of the six items: one level short leaves it locked; its own level
// saves the flag, opens it in the kitchen and counts two unlocked items;
// replaying an earlier level keeps it open; nothing later opens with it.
TEST_F(DonutSetUpTest, EachItemUnlocksAtItsOwnLevelAndCountsTwoItems) {
  Start();
  int counted = 0;
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    kitchen->CheckForItemUnlocking(c.level - 1);
    EXPECT_EQ(c.saved(), 0);
    EXPECT_EQ(kitchen->*c.field, 0);
    kitchen->CheckForItemUnlocking(c.level);
    counted += 2;
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(kitchen->*c.field, 1);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), counted);
    for (const UnlockCase& later : kUnlocks)
      if (later.level > c.level) {
        EXPECT_EQ(later.saved(), 0) << later.item << " opened too early";
      }
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(c.saved(), 1) << "a replayed earlier level keeps it";
    EXPECT_EQ(kitchen->*c.field, 1);
  }
}

// An item is counted once, when it is first reached: every later level start
// (each a new kitchen whose copies of the flags start at 0) counts nothing
// again, nor does the result screen's check for the next level.
TEST_F(DonutSetUpTest, AnItemAlreadyUnlockedIsNotCountedAgainAtTheNextLevelStart) {
  Global::levelNumber = 7;
  Start();
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 4) << "hot chocolate and marshmallow";
  kitchen->CheckForItemUnlocking(9);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 6) << "the result screen's check adds the macaron";
  kitchen->CheckForItemUnlocking(9);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 6);
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step();

  Global::levelNumber = 10;
  Start();
  EXPECT_EQ(kitchen->macaronUnlocked, 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 6) << "nothing counted twice";
}

// Super-chef levels read the reference level whatever level is passed, save
// and count nothing, leave the cheesecake tray's touch area as it was and
// put the tray away.
TEST_F(DonutSetUpTest, SuperChefUnlocksByTheReferenceLevelWithoutSaving) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 9;
  Global::set_DonutStCheesecakeBarsCount(3);
  Global::levelNumber = 1;
  Start([](K& k) { k.cheesecakeBarsTray->set_enabled(false); });
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.saved(), 0) << "no saved flag changes";
    EXPECT_EQ(kitchen->*c.field, c.level <= 9 ? 1 : 0);
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_FALSE(kitchen->cheesecakeBarsTray->enabled()) << "the tray's touch area keeps its setting";
  EXPECT_FALSE(Shown(engine::ParentOf(cheesecake->gameObject()))) << "the cheesecake tray is put away";

  kitchen->CheckForItemUnlocking(40);
  EXPECT_EQ(kitchen->donutHolesUnlocked, 0) << "still the reference level";
}

// The cheesecake tray takes touches only with the bars unlocked and on the
// tray.
TEST_F(DonutSetUpTest, TheCheesecakeTrayOpensOnlyWithTheBarsUnlockedAndInStock) {
  struct Case {
    int unlocked;
    int count;
    bool open;
  } cases[] = {{1, 3, true}, {1, 0, false}, {0, 3, false}, {1, 1, true}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << "/" << c.count);
    Global::set_DonutStCheesecakeBarsUnlock(c.unlocked);
    Global::set_DonutStCheesecakeBarsCount(c.count);
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(kitchen->cheesecakeBarsTray->enabled(), c.open);
  }
}

// The hot chocolate machine and the donut-hole pan are out and take touches
// exactly while unlocked.
TEST_F(DonutSetUpTest, TheMachinesComeOutWithTheirUnlocks) {
  Global::levelNumber = 1;
  Start();
  EXPECT_FALSE(Shown(kitchen->deepFryer));
  EXPECT_FALSE(ColliderOn(kitchen->deepFryer.get()));
  EXPECT_FALSE(Shown(kitchen->donutHolesPan));
  EXPECT_FALSE(Shown(kitchen->donutFridgeObjs[0].mainObject));
  EXPECT_TRUE(ChunkLevelsShown(kitchen->marshmallowChunk).empty());
  EXPECT_TRUE(ChunkLevelsShown(kitchen->macaronChunk).empty());
  EXPECT_FALSE(Shown(kitchen->macaronShadow));

  kitchen->CheckForItemUnlocking(40);
  EXPECT_TRUE(Shown(kitchen->deepFryer));
  EXPECT_TRUE(ColliderOn(kitchen->deepFryer.get()));
  EXPECT_TRUE(Shown(kitchen->donutHolesPan));
  EXPECT_TRUE(ColliderOn(HolesFryerSwitch()));
  EXPECT_TRUE(Shown(kitchen->donutFridgeObjs[0].mainObject));
}

// --- Level start ------------------------------------------------------------------------------

// The stations in use follow the catalogue's capacities at the levels
// played, and their pictures those levels (3 in super-chef levels); the raw
// batter in the cutters keeps the batter's level bought.
struct LayoutCase {
  const char* name;
  int level;
  bool superChef;
  int places;  // plate places in use (table top)
  int pans;    // donut-maker pans
  int cutters;
  int fridge;  // fridge places taking touches
  int dispensers;
  int pictureLevel;
  int rawLevel;  // the raw batter in the cutters
};

const LayoutCase kLayouts[] = {
    {"level0", 0, false, 2, 2, 1, 2, 1, 0, 0},           {"level1", 1, false, 3, 2, 2, 3, 2, 1, 1},
    {"level2", 2, false, 4, 3, 3, 4, 2, 2, 2},           {"superChefAtLevel0", 0, true, 4, 3, 3, 4, 2, 3, 0},
    {"superChefAtLevel1", 1, true, 4, 3, 3, 4, 2, 3, 1},
};

class DonutLayoutTest : public DonutSetUpTest, public kitchenkit::WithCase<LayoutCase> {};

KITCHEN_TEST_P(DonutLayoutTest, StationsInUseAndTheirPicturesFollowTheUpgradeLevels) {
  const LayoutCase& c = GetParam();
  AllRowsAt(c.level);
  Global::isSuperChefGameMode = c.superChef;
  Global::referenceLevelForSuperChef = 40;
  Global::levelNumber = 40;
  UnlockEverything();
  Start();
  const std::string picture = "_" + std::to_string(c.pictureLevel);

  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), i >= c.places) << "a place not in use keeps its cover";
    if (i < c.places) {
      EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
    }
  }
  for (int i = 0; i < kPans; ++i) {
    SCOPED_TRACE(i);
    const bool inUse = i < c.pans;
    EXPECT_EQ(PanDetails(i)->isUnlocked, inUse);
    EXPECT_EQ(Shown(Pan(i)), inUse);
    EXPECT_EQ(Shown(kitchen->fryingPanLock[static_cast<size_t>(i)]), !inUse);
    if (inUse) {
      EXPECT_EQ(SpriteNameOf(Pan(i)), "pan" + picture);
      EXPECT_EQ(SpriteNameOf(kitchen->fryingPanOpenLid[static_cast<size_t>(i)].get()), "openLid" + picture);
      EXPECT_EQ(SpriteNameOf(kitchen->fryingPanCloseLid[static_cast<size_t>(i)].get()), "closeLid" + picture);
    }
  }
  for (int i = 0; i < kCutters; ++i) {
    SCOPED_TRACE(i);
    auto index = static_cast<size_t>(i);
    EXPECT_EQ(Shown(kitchen->donutCutterObj[index]), i < c.cutters || i == 0) << "the first cutter as the scene has it";
    if (i > 0) {
      EXPECT_EQ(Shown(kitchen->donutCutterLock[index]), i >= c.cutters);
    }
    EXPECT_EQ(SpriteNameOf(kitchen->donutCutterObj[index].get()), "cutterBottom" + picture);
    EXPECT_EQ(SpriteNameOf(kitchen->donutCutterLock[index].get()), "cutterLid" + picture);
    EXPECT_EQ(SpriteNameOf(kitchen->donutCutterBatterRaw[index].get()), "cutterRaw_" + std::to_string(c.rawLevel));
  }
  for (int i = 0; i < kFridgePlaces; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(Storage(i)));
    EXPECT_EQ(ColliderOn(Storage(i)), i < c.fridge);
    EXPECT_EQ(Shown(kitchen->storageLock[static_cast<size_t>(i)]), i >= c.fridge);
  }
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Shown(kitchen->donutFridgeObjs[static_cast<size_t>(level)].mainObject), level == c.pictureLevel);
    EXPECT_EQ(Shown(drinks->StrawberrySmoothieUpgrades[static_cast<size_t>(level)]), level == c.pictureLevel);
  }
  for (int i = 0; i < kDispensers; ++i) EXPECT_EQ(Shown(Machine(i)), i < c.dispensers);
  const std::vector<int> atLevel{c.pictureLevel};
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), atLevel);
  EXPECT_EQ(ChunkLevelsShown(kitchen->donutBatterChunk), atLevel);
  EXPECT_EQ(ChunkLevelsShown(kitchen->sprinklesChunk), atLevel);
  EXPECT_EQ(ChunkLevelsShown(kitchen->marshmallowChunk), atLevel);
  EXPECT_EQ(ChunkLevelsShown(kitchen->macaronChunk), atLevel);
  EXPECT_TRUE(Shown(kitchen->macaronShadow));
  EXPECT_EQ(Shown(engine::ParentOf(cheesecake->gameObject())), !c.superChef);
}

KITCHEN_CASES(Upgrade, DonutLayoutTest, kitchenkit::CasesIn(kLayouts),
              [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// Every layer already on a plate is drawn at its ingredient's level; the
// donut's shadow child takes the donut shadow picture.
TEST_F(DonutSetUpTest, LayersOnThePlatesAreDrawnAtTheirLevels) {
  IngredientRow(K::kSprinklesEntry).upgradeLevel = 1;
  IngredientRow(K::kDonutBatterEntry).upgradeLevel = 2;
  IngredientRow(K::kHotChocolateEntry).upgradeLevel = 3;
  IngredientRow(K::kMarshmallowEntry).upgradeLevel = 1;
  IngredientRow(K::kMacaronEntry).upgradeLevel = 2;
  Build();
  DispenserSprites();
  Step();
  EXPECT_EQ(SpriteNameOf(Layer(3, "Sprinkles")), "sprinklesOnPlate_1");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Donut")), "donutOnPlate_2");
  EXPECT_EQ(SpriteNameOf(streetkitchen::ChildAt(Layer(3, "Donut"), 0)), "donutShadow");
  EXPECT_EQ(SpriteNameOf(Layer(3, "HotChocolate")), "chocolateOnPlate_3");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Marshmallow")), "marshmallowOnPlate_1");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Macarons")), "macaronOnPlate_2");
}

class DonutHoldHeightTest : public DonutSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(DonutHoldHeightTest, TheCarriedItemFloatsByTheScreensHeight) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Device, DonutHoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// A damaged save's level outside 0 to 3 is read as the nearest level, with
// a warning, instead of reading past the station tables.
TEST_F(DonutSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearest) {
  UnlockEverything();
  Global::levelNumber = 40;
  ApplianceRow(K::kDonutMakerEntry).upgradeLevel = 9;
  ApplianceRow(K::kDonutCutterEntry).upgradeLevel = -4;
  ApplianceRow(K::kDonutFridgeEntry).upgradeLevel = 7;
  IngredientRow(K::kDonutBatterEntry).upgradeLevel = 12;
  Start();
  EXPECT_EQ(SpriteNameOf(Pan(0)), "pan_3");
  EXPECT_EQ(SpriteNameOf(kitchen->donutCutterObj[0].get()), "cutterBottom_0");
  EXPECT_EQ(SpriteNameOf(kitchen->donutCutterBatterRaw[0].get()), "cutterRaw_3");
  EXPECT_TRUE(Shown(kitchen->donutFridgeObjs[3].mainObject));
  EXPECT_EQ(ChunkLevelsShown(kitchen->donutBatterChunk), std::vector<int>{3});
  EXPECT_TRUE(log->Contains("is outside 0 to 3"));
}

// --- The lessons a tap ends -------------------------------------------------------------------

struct TapLessonCase {
  Step step;
  bool (*done)();  // the flag it stores; null: none
};

const TapLessonCase kTapLessons[] = {
    // The hot chocolate step ends at its drag, not at a press.
    {Step::donutCanAddHotChocolate, nullptr},
    {Step::donutCanAddMarshmallow, &Global::Islevel_6_DonutOnboardingDone},
    {Step::donutCanAddMacaron, &Global::Islevel_9_DonutOnboardingDone},
    {Step::donutServeToCustomer, nullptr},
    {Step::donutTapOnDonutBatter, nullptr},
};

class TapLessonTest : public DonutSetUpTest, public kitchenkit::WithCase<TapLessonCase> {};

// A tap-to-continue step ends on the press: the customers' clock moved on
// by the lesson's time (less two seconds) from wherever it stood, the timer
// and the lesson off, its level's flag stored, the dust bin taking items
// and the step hidden. Any other step is left as it is.
KITCHEN_TEST_P(TapLessonTest, APressEndsOnlyATapToContinueStep) {
  const TapLessonCase& c = GetParam();
  Start();
  onBoarding->playing = true;
  onBoarding->current = c.step;
  onBoarding->timerDisabled = true;
  handler->startTime = 500.0f;
  onBoarding->timeBefore = engine::Time::time() - 10.0f;
  kitchen->DisableDustBinCollider();
  kitchen->DisableCurrentOnBoarding();
  const bool ends = c.done != nullptr;
  EXPECT_EQ(onBoarding->playing, !ends);
  EXPECT_EQ(onBoarding->timerDisabled, !ends);
  EXPECT_EQ(onBoarding->WasHidden(c.step), ends);
  EXPECT_EQ(ColliderOn(kitchen->dustbin.get()), ends);
  EXPECT_NEAR(handler->startTime, ends ? 508.0f : 500.0f, 0.01f);
  for (bool (*flag)() : {&Global::Islevel_3_DonutOnboardingDone, &Global::Islevel_6_DonutOnboardingDone,
                         &Global::Islevel_9_DonutOnboardingDone})
    EXPECT_EQ(flag(), flag == c.done);
}

KITCHEN_CASES(Step, TapLessonTest, kitchenkit::CasesIn(kTapLessons));

// No lesson playing: a press changes nothing, whatever step was last shown.
TEST_F(DonutSetUpTest, APressWithNoLessonPlayingEndsNothing) {
  Start();
  onBoarding->playing = false;
  onBoarding->current = Step::donutCanAddMarshmallow;
  kitchen->DisableDustBinCollider();
  kitchen->DisableCurrentOnBoarding();
  EXPECT_FALSE(Global::Islevel_6_DonutOnboardingDone());
  EXPECT_FALSE(ColliderOn(kitchen->dustbin.get()));
}

// --- Drinks and particles ---------------------------------------------------------------------

TEST_F(DonutSetUpTest, TheShownDispensersStartTheirSmoothieWithItsDrop) {
  Start();
  ASSERT_TRUE(Shown(Machine(0)));
  ASSERT_FALSE(Shown(Machine(1)));
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  EXPECT_EQ(drinks->productDetails[0]->ID, -1) << "the cup is emptied for its smoothie";
  EXPECT_TRUE(Shown(drinks->colaDrop[0]->gameObject())) << "the smoothie pours with its drop";
  EXPECT_EQ(drinks->productDetails[1]->ID, K::kSmoothieId) << "a hidden dispenser stays idle";
}

// --- The end of a level -----------------------------------------------------------------------

// The reset empties every plate, puts the customers, pans, raw batter of the
// cutters in use, donut holes, mugs and dispensers away, drops the hand and
// forgets the orders.
TEST_F(DonutSetUpTest, TheResetEmptiesTheKitchen) {
  UnlockEverything();
  Global::levelNumber = 40;
  ApplianceRow(K::kDonutCutterEntry).upgradeLevel = 1;
  Start();
  engine::GameObject* figure = Order(0, {975}).figure;
  PlateRecord(1)->productID = 975;
  PlateRecord(1)->productPrice = 20;
  PlateRecord(1)->XP = 4;
  PlateRecord(1)->ingredientIDs = {K::kDonutBatterId, K::kHotChocolateId};
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  PanDonut(0)->SetActive(true);
  for (const auto& raw : kitchen->donutCutterBatterRaw) raw->SetActive(true);
  HoleBowl(0)->SetActive(true);
  HoleBowl(1)->SetActive(true);
  HoleBowl(2)->SetActive(true);
  Mug(1)->SetActive(true);
  kitchen->hotChocolate[1]->SetActive(true);
  drinks->shadow.push_back(scene.Object("SmoothieShadow"));
  auto* held = scene.Object("Main Beverage(Clone)");
  held->transform()->set_localScale({1.5f, 1.5f, 1});
  kitchen->selectedObject = held;
  kitchen->scaleX = kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  K::selectedSlab = 2;

  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  EXPECT_EQ(PlateRecord(1)->productPrice, 0);
  EXPECT_EQ(PlateRecord(1)->XP, 0);
  EXPECT_TRUE(PlateRecord(1)->ingredientIDs.empty());
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "");
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_FALSE(Shown(figure));
  EXPECT_FALSE(Shown(PanDonut(0)));
  EXPECT_FALSE(PanDetails(0)->isUnlocked);
  EXPECT_FALSE(Shown(kitchen->donutCutterBatterRaw[0]));
  EXPECT_FALSE(Shown(kitchen->donutCutterBatterRaw[1]));
  EXPECT_TRUE(Shown(kitchen->donutCutterBatterRaw[2])) << "only the cutters of the level bought";
  EXPECT_FALSE(Shown(HoleBowl(0)));
  EXPECT_FALSE(Shown(HoleBowl(1)));
  EXPECT_TRUE(Shown(HoleBowl(2))) << "only the bowls the fryer uses";
  EXPECT_FALSE(Shown(Mug(1)));
  EXPECT_FALSE(Shown(kitchen->hotChocolate[1]));
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(Shown(drinks->shadow[0]));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(held->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// --- Links to other features ------------------------------------------------------------------

// The level screen, the customers, the trays and the result screen reach it
// as the street's kitchen.
TEST_F(DonutSetUpTest, TheLevelScreenReachesItAsTheStreetsKitchen) {
  UnlockEverything();
  Start();
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::DonutStreetKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::PopcornKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  street.DisableDustBinCollider();
  EXPECT_FALSE(ColliderOn(kitchen->dustbin.get()));
  street.EnableDustBinCollider();
  EXPECT_TRUE(ColliderOn(kitchen->dustbin.get()));
  kitchen->itemSelected = Cup(0);
  EXPECT_EQ(street.itemSelected(), Cup(0));

  Global::set_DonutStMacaronUnlocked(0);
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(9);
  EXPECT_EQ(Global::DonutStMacaronUnlocked(), 1) << "the result screen records the next level's unlocks";

  EXPECT_EQ(engine::FindObjectOfType<DonutStreetKitchenManagerSprites>(),
            static_cast<DonutStreetKitchenManagerSprites*>(kitchen))
      << "the pans' cooking and the level's sprite binding find the kitchen as the street's sprite holder";
}

// The cheesecake tray, filled at the level start with bars in stock, puts
// the kitchen's refill button away through the street's kitchen.
TEST_F(DonutSetUpTest, TheTrayInStockPutsTheKitchensRefillButtonAway) {
  Global::set_DonutStCheesecakeBarsUnlock(1);
  Global::set_DonutStCheesecakeBarsCount(2);
  Start();
  kitchen->refillSpecialItem->SetActive(true);
  cheesecake->Fill();
  EXPECT_FALSE(Shown(kitchen->refillSpecialItem));
  EXPECT_TRUE(kitchen->cheesecakeBarsTray->enabled());
}

// The customers reset the callouts of the donut kitchen only by its own id.
TEST_F(DonutSetUpTest, TheCustomersResetItsCalloutsByItsOwnId) {
  Start();
  kitchenkit::Guest g = Order(0, {973});
  engine::Transform* callout = CalloutFor(g, 973)->transform();
  callout->set_localScale({2, 2, 1});
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.ResetCustomerOrderScale(contracts::StreetKitchenId::BrazilKitchenManager, 0);
  EXPECT_FLOAT_EQ(callout->localScale().x, 2.0f);
  street.ResetCustomerOrderScale(contracts::StreetKitchenId::DonutStreetKitchenManager,
                                 contracts::StreetKitchen::kAllCustomers);
  EXPECT_FLOAT_EQ(callout->localScale().x, 0.5f);
}

}  // namespace
}  // namespace donuttest

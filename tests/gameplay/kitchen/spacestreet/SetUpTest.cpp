// The space-street kitchen's set-up: the grill or the auto-cooker at
// creation, the items unlocked by level, the food warmer and the stew pot,
// the stations laid out for the bought levels (or the super-chef levels'),
// the pictures by level, saved levels outside the sets, the held item's size
// on its first frame, the ten-second star-steak window under a driven clock,
// the saved list of dishes, and the links through which the level screen,
// the result screen and the customers reach the kitchen.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SpaceStreetKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouchFixture.h"

namespace spacestreettest {
namespace {

// The tests on this fixture write saved flags and upgrade rows first, then call Start(), then read
// which objects are shown and with which pictures. That order matters because the layout is taken
// from the saved values as the kitchen starts.
class SpaceStreetSetUpTest : public SpaceStreetKitchenTest {
 protected:
  // The auto-cooker's three pans, each with the piece it cooks.
  AutoCookerManager* AddAutoCooker() {
    // Stays open until the function returns, so the manager, its pans and their pieces are all
    // built inside the one scope.
    engine::ConstructionScope scope;
    auto* cooker = scene.Object("AutoCookerManager")->AddComponent<AutoCookerManager>();
    auto pan = [&](const std::string& name) {
      // The pan hangs under the cooker and the piece under the pan. The piece is the pan's first
      // child, which is how the auto-cooker test finds it again with GetChild(0), so nothing may
      // be added to the pan ahead of it.
      engine::GameObject* body = scene.Object(name, {}, cooker->gameObject());
      Drawn(scene.Object("Cooking Ingredient", {}, body), "autoCookerPiece");
      return body;
    };
    cooker->autoCookerPanSpaceStreet.starSteakPan = pan("StarSteakPan");
    cooker->autoCookerPanSpaceStreet.grilledSpaceCrabPan = pan("GrilledSpaceCrabPan");
    cooker->autoCookerPanSpaceStreet.astroBurritoPan = pan("AstroBurritoPan");
    return cooker;
  }
};

TEST_F(SpaceStreetSetUpTest, TheKitchenIsTheStreetsOneLiveInstanceUntilItGoes) {
  // Set before Start() so that the false expected below can only come from the new kitchen
  // clearing it.
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untapped";
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj->gameObject())) << "the hand-operated grill";
  EXPECT_FALSE(Shown(kitchen->autoCooker));
  // The destroying check has to come last, since the one for a second kitchen still needs the
  // first alive.
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockRow {
  const char* item;
  // A pointer to the getter, not a value: the table is built once per use, but the flag is read at
  // the moment of the check.
  int (*saved)();
  int unlockLevel;
  // What unlocking this item adds to the total of unlocked items.
  int counts;
};

// The levels come from a default-built UnlockLevels, so a changed default moves the expectations
// with it. The counts are written out here and have to be changed by hand.
std::vector<UnlockRow> UnlockRows() {
  constexpr UnlockLevels at{};
  return {
      {"space kabab", &Global::SpaceKababUnlocked, at.spaceKabab, 2},
      {"grilled space crab", &Global::GrilledSpaceCrabUnlocked, at.grilledSpaceCrab, 2},
      {"astro burrito", &Global::AstroBurritoUnlocked, at.astroBurrito, 2},
      {"white rice", &Global::WhiteRiceWithChopStickUnlocked, at.whiteRice, 1},
      {"tessaract churros", &Global::TessaractChurrosUnlocked, at.churros, 1},
  };
}

class UnlockTest : public SpaceStreetKitchenTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(UnlockTest, EachItemUnlocksFromItsLevelOnAndIsCountedOnce) {
  const int level = GetParam();
  // At level 0 the start unlocks nothing, which the assertion on the total confirms. Otherwise
  // items counted during Start() would upset the sum built below.
  Global::levelNumber = 0;
  Start();
  ASSERT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  kitchen->CheckForItemUnlocking(level);
  int counted = 0;
  for (const UnlockRow& row : UnlockRows()) {
    SCOPED_TRACE(row.item);
    // The item's own level already unlocks it. Once all five are reached the expected total is 2 +
    // 2 + 2 + 1 + 1 = 8.
    const bool reached = level >= row.unlockLevel;
    EXPECT_EQ(row.saved(), reached ? 1 : 0);
    if (reached) counted += row.counts;
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), counted) << "kabab, crab and burrito count 2, rice and churros 1";
  // The same level a second time finds the flags already at 1, so the total has to stay as it was.
  kitchen->CheckForItemUnlocking(level);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), counted) << "an item saved already is not counted again";
}

// Just below, at and past the items' own levels.
KITCHEN_CASES(Level, UnlockTest, kitchenkit::Cases(0, 2, 3, 5, 7, 8, 9, 11, 30));

TEST_F(SpaceStreetSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  // Rows are keyed by street and product entry, and this one is removed before the kitchen starts.
  // Level 30 is high enough for the kabab, whose flag is checked too, to show that the unlocking
  // ran and passed over the churros alone.
  upgrades->products.erase({kStreet, K::kChurrosProductEntry});
  Start();
  kitchen->CheckForItemUnlocking(30);
  EXPECT_EQ(Global::TessaractChurrosUnlocked(), 0);
  EXPECT_EQ(Global::SpaceKababUnlocked(), 1);
}

// One saved state of the churros and whether the tray should then accept touches. The unlocked
// field is an int because the saved flag is 0 or 1.
struct TrayCase {
  const char* name;
  int unlocked;
  int churros;
  bool open;
};

class ChurrosTrayTest : public SpaceStreetKitchenTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(ChurrosTrayTest, TheChurrosTrayTakesTouchesOnlyWhenUnlockedWithChurrosLeft) {
  Global::set_TessaractChurrosUnlocked(GetParam().unlocked);
  Global::set_TessaractChurrosCount(GetParam().churros);
  // The hook inverts whatever enabled state the tray has, so the expectation cannot pass merely
  // because the fixture happened to build it that way.
  Start([](K& k) { k.tessaractChurrosTray->set_enabled(!k.tessaractChurrosTray->enabled()); });
  EXPECT_EQ(kitchen->tessaractChurrosTray->enabled(), GetParam().open);
}

// One churro is the smallest stock that opens the tray. None keeps it closed even when unlocked,
// and three in stock do not help while the item is locked.
KITCHEN_CASES(Tray, ChurrosTrayTest,
              kitchenkit::Cases(TrayCase{"UnlockedWithChurros", 1, 3, true}, TrayCase{"UnlockedWithOne", 1, 1, true},
                                TrayCase{"UnlockedButEmpty", 1, 0, false}, TrayCase{"Locked", 0, 3, false}),
              [](const testing::TestParamInfo<TrayCase>& p) { return std::string(p.param.name); });

TEST_F(SpaceStreetSetUpTest, TheFoodWarmerShowsItsPlacesAndTheBodyForThatMany) {
  // Level 1 gives two places, so storage 0 and 1 show and 2 does not. The number in the body's
  // picture name is the level, not the count of places.
  ApplianceRow(K::kFoodWarmerEntry).upgradeLevel = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->storage[0]->gameObject()));
  EXPECT_TRUE(Shown(kitchen->storage[1]->gameObject()));
  EXPECT_FALSE(Shown(kitchen->storage[2]->gameObject()));
  EXPECT_EQ(SpriteNameOf(kitchen->foodWarmerSpriteRendrer->gameObject()), "foodWarmer_1") << "two places";
}

TEST_F(SpaceStreetSetUpTest, TheStewPotShowsOnceTheKababIsUnlockedWithItsUsablePlatesOpen) {
  // One level short of the kabab's, so Start() leaves the pot hidden and the direct call further
  // down is what brings it out. The kabab and plate levels are set beforehand, ready for that
  // moment.
  Global::levelNumber = kUnlockAt.spaceKabab - 1;
  ProductRow(K::kSpaceKababProductEntry).upgradeLevel = 2;
  ApplianceRow(K::kKababPlatesEntry).upgradeLevel = 1;
  Start();
  EXPECT_FALSE(Shown(kitchen->stewPot)) << "not unlocked yet";

  kitchen->CheckForItemUnlocking(kUnlockAt.spaceKabab);
  EXPECT_TRUE(Shown(kitchen->stewPot));
  // Exactly one of the four raw pictures may show, the one whose index is the product's level,
  // here 2.
  for (int level = 0; level < 4; ++level)
    EXPECT_EQ(Shown(kitchen->appetizerRaw[static_cast<size_t>(level)]), level == 2) << "the raw kabab of its level";
  for (int i = 0; i < kKababPlates; ++i) {
    SCOPED_TRACE(i);
    // Plates at level 1 give two usable ones, indices 0 and 1.
    const bool usable = i < 2;
    EXPECT_TRUE(Shown(KababPlate(i)));
    EXPECT_TRUE(RendererOn(KababPlate(i)));
    // A plate that is not usable is still drawn, but faded to 100/255, about 0.39, with its first
    // child shown as the lock.
    EXPECT_FLOAT_EQ(Alpha(KababPlate(i)), usable ? 1.0f : 100.0f / 255.0f);
    EXPECT_EQ(Shown(KababPlate(i)->transform()->GetChild(0)->gameObject()), !usable) << "the lock on plates past it";
  }
}

// --- The level's start ------------------------------------------------------------------------

TEST_F(SpaceStreetSetUpTest, ThePlateSlotsInUseShowOpenAndWhite) {
  ApplianceRow(K::kPlateSlotsEntry).upgradeLevel = 1;
  Start();
  for (int i = 0; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    // Level 1 gives three slots, indices 0 to 2. The rest keep their lock and an alpha of 0.4.
    const bool inUse = i < 3;
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !inUse);
    EXPECT_FLOAT_EQ(Alpha(Place(i)), inUse ? 1.0f : 0.4f) << "a slot past them stays faded";
  }
}

// The unlock flags and pan levels of one grill set-up, with the pans and pictures it should show.
// There is no flag for the star steak, whose pans appear in each case.
struct GrillLayoutCase {
  const char* name;
  bool crab, burrito;
  int steakLevel, crabLevel, burritoLevel;
  // Indices into the one row of twelve pans: star steak has 0 to 3, crab 4 to 7 and burrito 8 to
  // 11.
  std::vector<int> pans;
  std::vector<std::string> pictures;  // of the first pan of each grill shown
};

class GrillLayoutTest : public SpaceStreetKitchenTest, public kitchenkit::WithCase<GrillLayoutCase> {};

KITCHEN_TEST_P(GrillLayoutTest, EachGrillShowsItsPansCountedFromTheRowsStart) {
  const GrillLayoutCase& c = GetParam();
  Global::set_GrilledSpaceCrabUnlocked(c.crab ? 1 : 0);
  Global::set_AstroBurritoUnlocked(c.burrito ? 1 : 0);
  ApplianceRow(K::kStarSteakPanEntry).upgradeLevel = c.steakLevel;
  ApplianceRow(K::kSpaceCrabPanEntry).upgradeLevel = c.crabLevel;
  ApplianceRow(K::kAstroBurritoPanEntry).upgradeLevel = c.burritoLevel;
  Start();
  EXPECT_EQ(PansShown(), c.pans);
  std::vector<std::string> pictures;
  // The first pan of each grill stands for the whole grill. A grill with no pans shown adds
  // nothing, so the list gets shorter instead of holding a blank.
  for (int first : {0, 4, 8})
    if (Shown(Pan(first))) pictures.push_back(SpriteNameOf(Pan(first)));
  EXPECT_EQ(pictures, c.pictures);
  // Being visible is not enough: each pan expected on show must also be marked unlocked in its own
  // details.
  for (int i : c.pans) EXPECT_TRUE(PanDetails(i)->isUnlocked) << i;
}

// Star steak levels 0, 1 and 3 show two, three and four pans. The crab and burrito capacities
// count from the start of the row, so the pans before theirs come off first: crab capacity 6
// leaves 6 - 4 = 2 pans, indices 4 and 5, and burrito capacity 10 leaves 10 - 8 = 2, indices 8 and
// 9. A capacity of four for crab or eight for burrito therefore shows none. The number in the
// picture name is the level.
KITCHEN_CASES(
    Grill, GrillLayoutTest,
    kitchenkit::Cases(
        GrillLayoutCase{"StarSteakOnly", false, false, 0, 2, 2, {0, 1}, {"starSteakPan_0"}},
        GrillLayoutCase{"LockedCrabShowsNoneAtAnyCapacity", false, false, 3, 3, 3, {0, 1, 2, 3}, {"starSteakPan_3"}},
        GrillLayoutCase{"CrabCapacityFourShowsNone", true, false, 0, 0, 0, {0, 1}, {"starSteakPan_0"}},
        GrillLayoutCase{"CrabCapacitySix", true, false, 1, 1, 0, {0, 1, 2, 4, 5}, {"starSteakPan_1", "crabPan_1"}},
        GrillLayoutCase{"CrabCapacityEight", true, false, 0, 2, 0, {0, 1, 4, 5, 6, 7}, {"starSteakPan_0", "crabPan_2"}},
        GrillLayoutCase{"BurritoCapacityEightShowsNone", true, true, 0, 0, 0, {0, 1}, {"starSteakPan_0"}},
        GrillLayoutCase{"BurritoCapacityTen", false, true, 0, 0, 1, {0, 1, 8, 9}, {"starSteakPan_0", "burritoPan_1"}},
        GrillLayoutCase{"EveryPan",
                        true,
                        true,
                        3,
                        3,
                        3,
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                        {"starSteakPan_3", "crabPan_3", "burritoPan_3"}}),
    [](const testing::TestParamInfo<GrillLayoutCase>& p) { return std::string(p.param.name); });

TEST_F(SpaceStreetSetUpTest, TheAutoCookerReplacesTheGrillAndShowsTheRawPiecesOfTheLevels) {
  // Both this flag and the cooker object have to be in place before Start(), which picks between
  // the auto-cooker and the hand grill.
  Global::set_isAutoCookerEnabledForSpaceStreet(true);
  UnlockEverything();
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 1;
  IngredientRow(K::kGrilledSpaceCrabEntry).upgradeLevel = 2;
  IngredientRow(K::kAstroBurritoEntry).upgradeLevel = 3;
  // With everything unlocked and the pans at level 3, the hand grill would show all twelve. An
  // empty row is then down to the auto-cooker alone.
  for (int entry : {K::kStarSteakPanEntry, K::kSpaceCrabPanEntry, K::kAstroBurritoPanEntry})
    ApplianceRow(entry).upgradeLevel = 3;
  AutoCookerManager* cooker = AddAutoCooker();
  Start();
  EXPECT_FALSE(Shown(kitchen->fryingPanParentObj->gameObject()));
  EXPECT_FALSE(Shown(kitchen->ingredientCookable[0]));
  EXPECT_TRUE(Shown(kitchen->autoCooker));
  EXPECT_TRUE(PansShown().empty()) << "no pan of the hand grill, whatever is unlocked";
  const AutoCookerPanSpaceStreet& pans = cooker->autoCookerPanSpaceStreet;
  // The three ingredients have different levels, 1, 2 and 3, so a pan dressed from another
  // ingredient's row would show the wrong number.
  EXPECT_EQ(SpriteNameOf(pans.starSteakPan->transform()->GetChild(0)->gameObject()), "starSteakRaw1");
  EXPECT_EQ(SpriteNameOf(pans.grilledSpaceCrabPan->transform()->GetChild(0)->gameObject()), "crabRaw2");
  EXPECT_EQ(SpriteNameOf(pans.astroBurritoPan->transform()->GetChild(0)->gameObject()), "burritoRaw3");
}

TEST_F(SpaceStreetSetUpTest, TheDispensersInUseOpen) {
  // Level 1 opens two dispensers, so the third has to stay hidden.
  ApplianceRow(K::kNeutronZingEntry).upgradeLevel = 1;
  Start();
  EXPECT_TRUE(Shown(Machine(0)));
  EXPECT_TRUE(Shown(Machine(1)));
  EXPECT_FALSE(Shown(Machine(2)));
}

TEST_F(SpaceStreetSetUpTest, StationsDressAtTheirLevelsAndTheLockedOnesStayBare) {
  // The levels differ between neighbouring stations so that reading the wrong row shows up. Only
  // the crab is unlocked by flag; the burrito and the rice are left locked on purpose.
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 1;
  IngredientRow(K::kRanceSauceEntry).upgradeLevel = 2;
  IngredientRow(K::kSpaceSaladEntry).upgradeLevel = 3;
  IngredientRow(K::kGrilledSpaceCrabEntry).upgradeLevel = 1;
  ApplianceRow(K::kSpacePlateEntry).upgradeLevel = 2;
  Global::set_GrilledSpaceCrabUnlocked(1);
  Start();
  // LevelsShown lists the levels on show, so comparing with a single-element list also proves that
  // no other level's object was left visible.
  EXPECT_EQ(LevelsShown(kitchen->spacePlateChunk), std::vector<int>{2});
  EXPECT_EQ(LevelsShown(kitchen->starSteakChunk), std::vector<int>{1});
  EXPECT_EQ(LevelsShown(kitchen->ranceSauceChunk), std::vector<int>{2});
  EXPECT_EQ(LevelsShown(kitchen->spaceSaladChunk), std::vector<int>{3});
  EXPECT_EQ(LevelsShown(kitchen->GrilledSpaceCrabChunk), std::vector<int>{1});
  EXPECT_TRUE(LevelsShown(kitchen->astroBurritoChunk).empty()) << "the burrito is not unlocked";
  EXPECT_TRUE(LevelsShown(kitchen->whiteRiceChunk).empty()) << "nor the rice";
}

TEST_F(SpaceStreetSetUpTest, SuperChefLevelsPlayEveryStationAtLevelThreeWithoutChurros) {
  // No ingredient row is raised here, so the level 3 seen at the stations comes from the mode and
  // not from the saved levels.
  Global::isSuperChefGameMode = true;
  Global::set_SpaceKababUnlocked(1);
  ProductRow(K::kSpaceKababProductEntry).upgradeLevel = 1;
  Start();
  EXPECT_EQ(LevelsShown(kitchen->starSteakChunk), std::vector<int>{3});
  EXPECT_EQ(LevelsShown(kitchen->astroBurritoChunk), std::vector<int>{3}) << "locked items are there too";
  EXPECT_EQ(LevelsShown(kitchen->whiteRiceChunk), std::vector<int>{3});
  // Only the steak's four pans appear: the mode lifts the pan level to 3, but crab and burrito
  // have no unlock flag set.
  EXPECT_EQ(PansShown(), (std::vector<int>{0, 1, 2, 3})) << "pans still need their items unlocked";
  EXPECT_EQ(SpriteNameOf(Pan(0)), "starSteakPan_3");
  // The check is on the tray's parent, because the whole churros station is hidden and not just
  // the tray's collider.
  EXPECT_FALSE(Shown(tray->transform()->parent()->gameObject())) << "no churros in super-chef levels";
  // The kabab is the exception to level three: it keeps the bought level 1, so raw picture 1 shows
  // and picture 3 does not.
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[1])) << "the raw kabab of the level bought";
  EXPECT_FALSE(Shown(kitchen->appetizerRaw[3]));
}

class HoldHeightTest : public SpaceStreetKitchenTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, AHeldItemRidesAShareOfTheScreenHeightAboveTheFinger) {
  // Start() is handed over as a callable, so the shared check decides when the kitchen starts.
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Screens, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

TEST_F(SpaceStreetSetUpTest, EveryIngredientOnThePlatesShowsThePictureOfItsLevel) {
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 1;
  IngredientRow(K::kWhiteRiceEntry).upgradeLevel = 3;
  IngredientRow(K::kSpaceSaladEntry).upgradeLevel = 2;
  Start();
  // The layers are read from different plates, 0 to 3, so dressing just the first plate would not
  // pass.
  EXPECT_EQ(SpriteNameOf(Layer(0, "Ss")), "starSteakOnPlate_1");
  EXPECT_EQ(SpriteNameOf(Layer(3, "Wr")), "whiteRiceOnPlate_3");
  EXPECT_EQ(SpriteNameOf(Layer(2, "Sal")), "spaceSaladOnPlate_2");
  // No level was set for the crab, the sauce or the burrito, so their pictures are those of level
  // 0.
  EXPECT_EQ(SpriteNameOf(Layer(1, "Gsc")), "crabOnPlate_0");
  EXPECT_EQ(SpriteNameOf(Layer(1, "Rs")), "ranceSauceOnPlate_0");
  EXPECT_EQ(SpriteNameOf(Layer(1, "Ab")), "burritoOnPlate_0");
}

TEST_F(SpaceStreetSetUpTest, ASavedLevelOutsideTheSetsIsReadAsTheNearestWithAWarning) {
  // Sets run from 0 to 3, so 7 is read as 3 and -2 as 0. Used as an index unchecked, either would
  // fall outside the set.
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 7;
  ApplianceRow(K::kSpacePlateEntry).upgradeLevel = -2;
  Start();
  EXPECT_EQ(LevelsShown(kitchen->starSteakChunk), std::vector<int>{3});
  EXPECT_EQ(LevelsShown(kitchen->spacePlateChunk), std::vector<int>{0});
  // The picture on the plate has to follow the same corrected level as the station.
  EXPECT_EQ(SpriteNameOf(Layer(0, "Ss")), "starSteakOnPlate_3");
  EXPECT_TRUE(log->Contains("outside 0 to 3"));
}

TEST_F(SpaceStreetSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  // The screen is chosen before Start(), since that is when the kitchen decides whether to lay
  // anything out.
  UseScreen(StateID::MainMenuState);
  Start();
  EXPECT_TRUE(PansShown().empty());
  EXPECT_TRUE(LevelsShown(kitchen->starSteakChunk).empty());
}

// --- Per frame --------------------------------------------------------------------------------

struct PickUpCase {
  const char* name;
  // The object's name, which is what decides the size it gets.
  const char* held;
  // The scale expected after the first frame; the item begins at 2, 2, 0.5.
  float x, y, z;
};

class PickUpSizeTest : public SpaceStreetKitchenTest, public kitchenkit::WithCase<PickUpCase> {};

KITCHEN_TEST_P(PickUpSizeTest, TheHeldItemGetsItsSizeOnceOnItsFirstFrame) {
  IngredientRow(K::kStarSteakEntry).upgradeLevel = 2;
  Start();
  engine::GameObject* held = scene.Object(GetParam().held);
  held->transform()->set_localScale({2, 2, 0.5f});
  kitchen->selectedObject = held;
  // The request to size the held item. The first frame carries it out and clears it, so it has to
  // be set again for another pick.
  kitchen->doScale = true;
  Step();
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().x);
  EXPECT_FLOAT_EQ(s.y, GetParam().y);
  EXPECT_FLOAT_EQ(s.z, GetParam().z);
  EXPECT_FALSE(kitchen->doScale);
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, GetParam().x) << "once per pick";
}

// With the star steak at level 2, the piece named StarSteak2 ends at the 2 it began with, while
// StarSteak1 grows to 3.5. The whole name counts: SpecialItem2 alone gives 2.3 and RanceSauce
// alone 3.5, but the two together give 5. Depth stays at 0.5 except for the drink, which is set to
// 1 on all three axes.
KITCHEN_CASES(Names, PickUpSizeTest,
              kitchenkit::Cases(PickUpCase{"StarSteakOfItsLevel", "Ingredient_StarSteak2", 2, 2, 0.5f},
                                PickUpCase{"StarSteakOfAnotherLevel", "Ingredient_StarSteak1", 3.5f, 3.5f, 0.5f},
                                PickUpCase{"PlateDish", "Item", 2, 2, 0.5f},
                                PickUpCase{"PlateCopy", "Item(Clone)", 2, 2, 0.5f},
                                PickUpCase{"Kabab", "Appetizer(Clone)", 2.3f, 2.3f, 0.5f},
                                PickUpCase{"Churros", "SpecialItem2(Clone)", 2.3f, 2.3f, 0.5f},
                                PickUpCase{"ChurrosNamedForATopping", "SpecialItem2_RanceSauce", 5, 5, 0.5f},
                                PickUpCase{"Drink", "Main Beverage(Clone)", 1, 1, 1},
                                PickUpCase{"Topping", "RanceSauce_0(Clone)", 3.5f, 3.5f, 0.5f}),
              [](const testing::TestParamInfo<PickUpCase>& p) { return std::string(p.param.name); });

TEST_F(SpaceStreetSetUpTest, TheTenSecondStarSteakWindowRunsFromTheSecondSteakOnGameTime) {
  Start();
  // Twelve seconds is longer than the window, so a clock wrongly started by one steak would show
  // here either as time on it or as a cleared count.
  Global::noOfStartSteakServedIn10Seconds = 1;
  RunGameSeconds(12);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 1) << "one steak does not start the clock";
  EXPECT_FLOAT_EQ(kitchen->_NoOfStarStreakTime, 0);

  Global::noOfStartSteakServedIn10Seconds = 2;
  // Stops just short of ten seconds. The time is compared with a tolerance because the clock
  // advances by whole frames.
  RunGameSeconds(9.5f);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 2);
  EXPECT_NEAR(kitchen->_NoOfStarStreakTime, 9.5f, 0.05f);

  // Frames still run at time scale 0, 300 of them, but they must add nothing to the 9.5 seconds.
  // The scale goes back to 1 before the window is continued.
  SetTimeScale(0);
  Step(300);
  SetTimeScale(1);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 2) << "a paused game does not run the window";
  EXPECT_NEAR(kitchen->_NoOfStarStreakTime, 9.5f, 0.05f);

  // 9.5 + 0.6 = 10.1 seconds, just past the limit. It also shows that a third steak does not
  // restart the clock, since 0.6 seconds alone would not close the window. Closing clears both the
  // count and the time.
  Global::noOfStartSteakServedIn10Seconds = 3;
  RunGameSeconds(0.6f);
  EXPECT_EQ(Global::noOfStartSteakServedIn10Seconds, 0) << "past ten seconds the window closes";
  EXPECT_FLOAT_EQ(kitchen->_NoOfStarStreakTime, 0);
  EXPECT_FALSE(calls.Has("Missions.CheckNoOfStartSteakServedIn10Seconds")) << "closed without a judgement";
}

// --- Saved dishes and links -------------------------------------------------------------------

TEST_F(SpaceStreetSetUpTest, TheDishesMadeAreKeptUnderTheStreetsSavedKey) {
  EXPECT_EQ(K::itemIDSpaceStreet(), "");
  K::set_itemIDSpaceStreet("650|661|");
  // Read straight from the preferences, not through the getter, to pin down the key itself.
  // Renaming it would leave lists already saved under the old key unread.
  EXPECT_EQ(engine::PlayerPrefs::GetString("itemIDSpaceStreet", ""), "650|661|");
  EXPECT_EQ(K::itemIDSpaceStreet(), "650|661|");
}

TEST_F(SpaceStreetSetUpTest, TheResultScreenUnlocksTheNextLevelsItemsThroughItsLink) {
  // Level 0 keeps Start() from unlocking the crab, so the flag checked at the end is the work of
  // the call through the link.
  Global::levelNumber = 0;
  Start();
  auto* link = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(link, nullptr);
  link->CheckForItemUnlocking(kUnlockAt.grilledSpaceCrab);
  EXPECT_EQ(Global::GrilledSpaceCrabUnlocked(), 1);
}

TEST_F(SpaceStreetSetUpTest, TheCurrentStreetsKitchenIsThisOneWhileItLives) {
  // No churros in stock, so the tray is closed after the start and its opening below has to come
  // from the call on the contract.
  ChurrosInStock(0);
  Start();
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::SpaceStreetKitchenManager), kitchen->dustbin.get());
  // One contract serves several streets, so the dustbin is asked for by street id and any id but
  // the kitchen's own gets null.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TapasKitchenManager), nullptr) << "only under its own id";
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->tessaractChurrosTray->enabled()) << "a refill opens the churros tray again";
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // Three answers are possible: false for no dish left on the plates, true for at least one, and
  // no value at all when there is no kitchen to ask.
  EXPECT_EQ(street.CheckForDishRemainAtLevelEnd(), std::optional<bool>(false));
  DishOnPlate(1, 650);
  EXPECT_EQ(street.CheckForDishRemainAtLevelEnd(), std::optional<bool>(true));

  // The fixture's pointer is cleared at once so that nothing uses the destroyed kitchen, and the
  // step lets the destruction take effect. The contract is then fetched afresh instead of going
  // through the earlier reference, which belonged to the kitchen that is gone.
  engine::Destroy(kitchen->gameObject());
  kitchen = nullptr;
  Step();
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().CheckForDishRemainAtLevelEnd(), std::nullopt)
      << "gone: the result screen keeps its flag";
}

// The street's pans find their cooking pictures on this kitchen (it is the
// street's sprite holder): a steak put on the grill cooks through them.
class GrillPicturesTest : public spacestreettouchtest::SpaceStreetTouchTest {};

TEST_F(GrillPicturesTest, AStarSteakOnTheGrillCooksThroughTheKitchensPictures) {
  Open();
  PanDetails(0)->set_enabled(true);
  TapAt(At(RawTray(spacestreettouchtest::kSteak)));
  // An assertion and not an expectation, because the lines below read the food on this pan and
  // mean nothing if it is empty.
  ASSERT_FALSE(PanDetails(0)->isEmpty) << "the tap put a steak on the first pan";
  EXPECT_EQ(SpriteNameOf(PanFood(0)), "starSteakRaw0");
  // The food's name turning to StarSteak is the sign that it is cooked. The limit of 2000 makes a
  // steak that never cooks fail the test instead of hanging it.
  ASSERT_TRUE(RunUntil([&] { return PanFood(0)->name() == "StarSteak"; }, 2000));
  EXPECT_EQ(SpriteNameOf(PanFood(0)), "starSteakCooked0");
}

}  // namespace
}  // namespace spacestreettest

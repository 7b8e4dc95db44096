// The oriental kitchen's set-up: the unlock table, the stations opened for
// the bought levels (or level 3 in super-chef levels), the auto-cooker in
// the pans' place, the plate layers' pictures, the held item's first frame,
// the reset after a level, the life cycle and the links other features reach
// the kitchen by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/oriental/OrientalKitchenFixture.h"
#include "gameplay/kitchen/router/ProductMover.h"

namespace orientaltest {
namespace {

// Drives the kitchen's start-up and reads what it leaves in the scene. A test first edits
// catalogue rows or the global unlock flags, then calls Start(), and only then looks at which
// objects show, which pictures they carry and which colliders take touches. That order matters,
// because the start-up turns the rows and flags into scene state. The parameterised fixtures below
// add a case struct to the same base fixture, so one test body runs over a table of levels. The
// later tests start the kitchen first and then call its methods, or the contracts that reach it,
// directly.
class OrientalSetUpTest : public OrientalKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  int level;
  // The order has to match UnlockFlags(), since the two vectors are compared element by element.
  std::vector<int> flags;  // dumplings, fish, steak, soy gravy, pudding
  // Not a plain count: dumplings, fish and steak add 2 each, soy gravy and pudding 1 each. At
  // level 5 that makes 2 + 2 + 2 + 1 = 7.
  int items;               // Global::totalNumberOfItemsUnlocked
};

class UnlockTest : public OrientalKitchenTest, public kitchenkit::WithCase<UnlockCase> {};

// Gathers the five flags in the order of UnlockCase::flags, so that a single comparison covers
// them and a failure prints the whole set.
std::vector<int> UnlockFlags() {
  return {Global::DumplingUnlocked(), Global::FishUnlocked(), Global::SteakUnlocked(), Global::SoyGravy(),
          Global::AsianPuddingUnlocked()};
}

KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsLevelSavedAndWeighted) {
  // Five different unlock levels, 2 to 6, so each step in the case table adds exactly one item and
  // a wrong weight shows at the level that adds it.
  ProductRow(kDumplingEntry).unlockLevel = 2;
  IngredientRow(kFishEntry).unlockLevel = 3;
  IngredientRow(kSteakEntry).unlockLevel = 4;
  IngredientRow(kSoyGravyEntry).unlockLevel = 5;
  ProductRow(kPuddingEntry).unlockLevel = 6;
  // Start() unlocks for the current level by itself. Level 1 lies below each unlock level set
  // above, so nothing is counted before the call under test.
  Global::levelNumber = 1;
  Start();
  // An assertion that stops the test, because the totals below are absolute and would mean nothing
  // with items already counted.
  ASSERT_EQ(Global::totalNumberOfItemsUnlocked(), 0);

  kitchen->CheckForItemUnlocking(GetParam().level);
  EXPECT_EQ(UnlockFlags(), GetParam().flags);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), GetParam().items);

  // Asking again, for the same or a later level, counts nothing twice.
  kitchen->CheckForItemUnlocking(GetParam().level);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), GetParam().items);
}

// Level 1 lies just below the first unlock, levels 2 to 6 each add one item, and level 40 shows
// that the total stays at 8 once nothing is left to unlock.
KITCHEN_CASES(Level, UnlockTest,
              kitchenkit::Cases(UnlockCase{1, {0, 0, 0, 0, 0}, 0}, UnlockCase{2, {1, 0, 0, 0, 0}, 2},
                                UnlockCase{3, {1, 1, 0, 0, 0}, 4}, UnlockCase{4, {1, 1, 1, 0, 0}, 6},
                                UnlockCase{5, {1, 1, 1, 1, 0}, 7}, UnlockCase{6, {1, 1, 1, 1, 1}, 8},
                                UnlockCase{40, {1, 1, 1, 1, 1}, 8}));

TEST_F(OrientalSetUpTest, AnItemWithoutACatalogueRowStaysLocked) {
  // The row has to go before Start(), which already looks at the unlock levels. The steak check at
  // the end proves that one missing row doesn't stop the items after it.
  upgrades->ingredients.erase({kStreet, kFishEntry});
  Start();
  kitchen->CheckForItemUnlocking(kLater);
  EXPECT_EQ(Global::FishUnlocked(), 0);
  EXPECT_EQ(Global::SteakUnlocked(), 1);
}

struct TrayCase {
  bool unlocked;
  int count;
  // Whether the tray's collider should be enabled once the kitchen has started.
  bool open;
};

class PuddingTrayTest : public OrientalKitchenTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(PuddingTrayTest, TheTrayTakesTouchesOnlyWhileUnlockedWithPiecesLeft) {
  Global::set_AsianPuddingUnlocked(GetParam().unlocked ? 1 : 0);
  Global::set_AsianPuddingCount(GetParam().count);
  // The callback switches the collider on beforehand, so the closed cases pass only if the kitchen
  // itself switches it off.
  Start([](AsianKitchenManager& k) { k.puddingTray->set_enabled(true); });
  EXPECT_EQ(kitchen->puddingTray->enabled(), GetParam().open);
}

// Each condition fails alone once: locked with 3 pieces, then unlocked with none. A count of 1 is
// the smallest that opens the tray.
KITCHEN_CASES(Tray, PuddingTrayTest,
              kitchenkit::Cases(TrayCase{false, 3, false}, TrayCase{true, 0, false}, TrayCase{true, 1, true},
                                TrayCase{true, 3, true}));

struct WarmerCase {
  int level;
  // The number of places at that level, which in this table is the level plus one.
  int places;
};

class FoodWarmerTest : public OrientalKitchenTest, public kitchenkit::WithCase<WarmerCase> {};

KITCHEN_TEST_P(FoodWarmerTest, TheWarmerShowsTheFishPansCapacityInPlacesAndPicture) {
  // The warmer has no row of its own here: the fish pans' level decides how many places it offers.
  ApplianceRow(kFishPans).upgradeLevel = GetParam().level;
  Start();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Shown(kitchen->storage[i]->gameObject()), i < GetParam().places) << "place " << i;
  // The picture is named after the number of places, not the level: level 2 gives three places and
  // so "warmer3".
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite()->name(), "warmer" + std::to_string(GetParam().places));
}

KITCHEN_CASES(Level, FoodWarmerTest,
              kitchenkit::Cases(WarmerCase{0, 1}, WarmerCase{1, 2}, WarmerCase{2, 3}, WarmerCase{3, 4}));

TEST_F(OrientalSetUpTest, AWarmerWithoutPlacesKeepsItsPictureRatherThanReadingBeforeTheFirst) {
  // Zero at all four levels, so the outcome doesn't depend on the level the row stands at. There
  // is no picture for zero places, so the one from the scene has to remain.
  ApplianceRow(kFishPans).capacity = {0, 0, 0, 0};
  Start();
  EXPECT_EQ(kitchen->foodWarmerSpriteRendrer->sprite()->name(), "warmerScene");
  for (const auto& place : kitchen->storage) EXPECT_FALSE(Shown(place->gameObject()));
}

TEST_F(OrientalSetUpTest, UnlockedDumplingsOpenTheStewPotTheirLevelsRawDumplingsAndTheUsablePlates) {
  // With the unlock level equal to the level number below, Start() unlocks the dumplings itself
  // and the test needs no flag.
  ProductRow(kDumplingEntry).unlockLevel = 1;
  ProductRow(kDumplingEntry).upgradeLevel = 2;
  ApplianceRow(kStewPot).upgradeLevel = 1;  // two plates
  Global::levelNumber = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->stewPot));
  // There is one raw-dumpling object per level and exactly one may show: index 2, the dumplings'
  // own level, not the stew pot's level 1.
  for (int level = 0; level < 4; ++level) EXPECT_EQ(Shown(kitchen->appetizerRaw[level]), level == 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* plate = kitchen->appetizerPlates[i].get();
    // Plates beyond the capacity are shown too. They differ from usable ones only by their dimming
    // and lock marker.
    EXPECT_TRUE(Shown(plate));
    auto* sprite = plate->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sprite->enabled());
    // With two usable plates, plates 0 and 1 are opaque and plate 2 is dimmed to 100/255, about
    // 0.39.
    EXPECT_FLOAT_EQ(sprite->color().a, i < 2 ? 1.0f : 100.0f / 255.0f);
    // The lock marker is read as the plate's first child, so the order of the children in the
    // scene matters to this check.
    EXPECT_EQ(Shown(plate->transform()->GetChild(0)->gameObject()), i >= 2) << "the lock marker";
  }
}

TEST_F(OrientalSetUpTest, LockedDumplingsLeaveTheStewPotAsTheSceneHasIt) {
  // No row or flag is changed first, so the fixture's defaults keep the dumplings locked and the
  // whole station has to stay hidden.
  Start();
  EXPECT_FALSE(Shown(kitchen->stewPot));
  for (const auto& raw : kitchen->appetizerRaw) EXPECT_FALSE(Shown(raw));
  for (const auto& plate : kitchen->appetizerPlates) EXPECT_FALSE(Shown(plate));
}

// --- Start of play ----------------------------------------------------------------------------

TEST_F(OrientalSetUpTest, ThePlacesInUseShowOpaqueWithoutTheirLocks) {
  ApplianceRow(kPlaces).upgradeLevel = 1;  // three places
  Start();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const bool usable = i < 3;
    // At level 1 places 0 to 2 are opaque and place 3 is dimmed to 0.4. Colour and lock are
    // checked together, because a place with only one of them changed would mislead the player.
    EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, usable ? 1.0f : 0.4f);
    EXPECT_EQ(Shown(kitchen->slabLock[i]), !usable);
  }
}

struct PansShownCase {
  // Becomes the ending of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* what;
  bool fish;
  bool steak;
  // Catalogue levels of the three pan rows. A level is given for a locked kind as well, to show
  // that it opens nothing.
  int tofuLevel, fishLevel, steakLevel;
  // Pans are numbered across the kinds: 0 to 3 for tofu, 4 to 7 for fish, 8 to 11 for steak.
  std::vector<int> shown;  // pans shown
};

class PansTest : public OrientalKitchenTest, public kitchenkit::WithCase<PansShownCase> {};

KITCHEN_TEST_P(PansTest, EachUnlockedKindOpensItsCapacityInPansWithThePictureOfItsLevel) {
  const PansShownCase& c = GetParam();
  // Only fish and steak have an unlock flag here. Tofu pans open in each case without one.
  Global::set_FishUnlocked(c.fish ? 1 : 0);
  Global::set_SteakUnlocked(c.steak ? 1 : 0);
  ApplianceRow(kTofuPans).upgradeLevel = c.tofuLevel;
  ApplianceRow(kFishPans).upgradeLevel = c.fishLevel;
  ApplianceRow(kSteakPans).upgradeLevel = c.steakLevel;
  Start();
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj));
  EXPECT_FALSE(Shown(kitchen->autoCooker));
  for (int pan = 0; pan < 12; ++pan) {
    SCOPED_TRACE(pan);
    const bool shown = std::find(c.shown.begin(), c.shown.end(), pan) != c.shown.end();
    EXPECT_EQ(Shown(Pan(pan)), shown);
    const char* kind = pan < 4 ? "tofuPan_" : pan < 8 ? "fishPan_" : "steakPan_";
    const int level = pan < 4 ? c.tofuLevel : pan < 8 ? c.fishLevel : c.steakLevel;
    // A hidden pan must still carry the scene's picture, which shows that the kitchen dresses only
    // the pans it opens.
    EXPECT_EQ(SpriteNameOf(Pan(pan)), shown ? kind + std::to_string(level) : std::string("scenePan"));
  }
}

// In FishNotSteak, tofu at level 0 opens pans 0 and 1, fish at level 1 opens two pans counted from
// 4, and steak at level 3 opens none because it is locked. In AllThree, fish at level 0 opens just
// pan 4, which leaves a gap before the steak pans.
KITCHEN_CASES(Kinds, PansTest,
              kitchenkit::Cases(PansShownCase{"TofuOnly", false, false, 1, 3, 3, {0, 1, 2}},
                                PansShownCase{"FishNotSteak", true, false, 0, 1, 3, {0, 1, 4, 5}},
                                PansShownCase{"AllThree", true, true, 2, 0, 3, {0, 1, 2, 3, 4, 8, 9, 10, 11}}),
              [](const testing::TestParamInfo<PansShownCase>& p) { return std::string(p.param.what); });

TEST_F(OrientalSetUpTest, ACatalogueAskingForMorePansThanAKindHasOpensNoPanOfTheNextKind) {
  // Two more than the four tofu pans there are. Without a limit per kind the count would run on
  // into pans 4 and 5, which belong to the fish.
  ApplianceRow(kTofuPans).capacity = {6, 6, 6, 6};
  Start();
  for (int pan = 0; pan < 4; ++pan) EXPECT_TRUE(Shown(Pan(pan)));
  EXPECT_FALSE(Shown(Pan(4))) << "a fish pan is no tofu pan";
  EXPECT_FALSE(Shown(Pan(5)));
}

// Builds a conveyor with one pan for each protein and returns its component, which belongs to the
// scene. The test calls it before Start(), so the conveyor is there when the kitchen sets itself
// up.
AutoCookerManager* AddConveyor(kitchenkit::SceneBuilder& scene) {
  engine::ConstructionScope scope;
  auto* cooker = scene.Object("AutoCookerManager")->AddComponent<AutoCookerManager>();
  auto pan = [&](const std::string& name) {
    engine::GameObject* body = scene.Object(name, {}, cooker->gameObject());
    // The piece is the pan's first child, which is where the test looks for it. Its starting
    // picture matches none of the expected names, so a pan that was never dressed fails.
    kitchenkit::Drawn(scene.Object("Cooking Ingredient", {}, body), "conveyorPiece");
    return body;
  };
  cooker->autoCookerPanAsian.tofuPan = pan("TofuPan");
  cooker->autoCookerPanAsian.fishPan = pan("FishPan");
  cooker->autoCookerPanAsian.steakPan = pan("SteakPan");
  return cooker;
}

TEST_F(OrientalSetUpTest, TheBoughtAutoCookerReplacesThePansWithRawPiecesOfTheLevelsBought) {
  Global::set_isAutoCookerEnabledForAsian(true);
  Global::set_FishUnlocked(1);
  Global::set_SteakUnlocked(1);
  Global::isSuperChefGameMode = true;  // the conveyor keeps the bought levels all the same
  // Three different levels, so pieces swapped between pans would show. None of them is 3, so using
  // the super-chef level by mistake would show as well.
  IngredientRow(kTofuEntry).upgradeLevel = 1;
  IngredientRow(kFishEntry).upgradeLevel = 2;
  IngredientRow(kSteakEntry).upgradeLevel = 0;
  AutoCookerManager* cooker = AddConveyor(scene);
  Start();
  // The pans' parent and the loose raw pieces both have to go, or the player could still cook by
  // hand beside the conveyor.
  EXPECT_FALSE(Shown(kitchen->fryingPanParentObj));
  for (const auto& raw : kitchen->ingredientCookable) EXPECT_FALSE(Shown(raw));
  EXPECT_TRUE(Shown(kitchen->autoCooker));
  const AutoCookerPanAsian& pans = cooker->autoCookerPanAsian;
  // The first number in the name is the ingredient's level, the second the cooking stage. Stage 0
  // is the raw piece.
  EXPECT_EQ(SpriteNameOf(pans.tofuPan->transform()->GetChild(0)->gameObject()), "tofuStage1_0");
  EXPECT_EQ(SpriteNameOf(pans.fishPan->transform()->GetChild(0)->gameObject()), "fishStage2_0");
  EXPECT_EQ(SpriteNameOf(pans.steakPan->transform()->GetChild(0)->gameObject()), "steakStage0_0");
  for (int pan = 0; pan < 12; ++pan) EXPECT_FALSE(Shown(Pan(pan))) << "no pan beside the conveyor";
}

TEST_F(OrientalSetUpTest, TheTeaDispensersInUseShowWithTheTeapotOfTheirLevel) {
  ApplianceRow(kTea).upgradeLevel = 1;  // two dispensers
  Start();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(Machine(i)), i < 2);
    // Dispenser 2 lies beyond the capacity of two, so it stays hidden and keeps the picture the
    // scene gave it.
    EXPECT_EQ(SpriteNameOf(kitchen->teaPotObj[i].get()), i < 2 ? "teaPot_1" : "sceneTeaPot");
  }
}

TEST_F(OrientalSetUpTest, EachStockShowsItsLevelAndTheLockedOnesStayHidden) {
  // The rows carry different levels, so a stock that reads another item's row is likely to show
  // the wrong one.
  ApplianceRow(kPlates).upgradeLevel = 3;
  IngredientRow(kTofuEntry).upgradeLevel = 1;
  IngredientRow(kNoodlesEntry).upgradeLevel = 2;
  IngredientRow(kBokChoyEntry).upgradeLevel = 0;
  IngredientRow(kFishEntry).upgradeLevel = 2;
  Global::set_FishUnlocked(1);
  Start();
  // The helper lists the levels whose object shows, so a list of one value demands that this level
  // shows and no other does.
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->tofuChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->noodlesChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(kitchen->bokChoyChunk), std::vector<int>{0});
  EXPECT_EQ(ChunkLevelsShown(kitchen->fishChunk), std::vector<int>{2});
  // Steak and soy gravy are not unlocked here, so not even their level 0 object may show.
  EXPECT_TRUE(ChunkLevelsShown(kitchen->steakChunk).empty());
  EXPECT_TRUE(ChunkLevelsShown(kitchen->soyGravyChunk).empty());
}

TEST_F(OrientalSetUpTest, ASuperChefLevelPlaysEveryStationAtLevel3AndHidesThePudding) {
  Global::isSuperChefGameMode = true;
  Global::set_FishUnlocked(1);
  // The pudding is unlocked on purpose: the stand then disappears because of the mode and not
  // because the item is locked.
  Global::set_AsianPuddingUnlocked(1);
  // Build() and Step() stand in place of Start(), to get hold of the tray's stand before the first
  // frame runs.
  Build();
  engine::GameObject* stand = puddingTray->transform()->parent()->gameObject();
  Step();
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  // The test raises no row to level 3, so the 3 in the picture's name has to come from the mode.
  EXPECT_EQ(SpriteNameOf(Pan(0)), "tofuPan_3");
  EXPECT_TRUE(Shown(Pan(3))) << "four tofu pans at level 3";
  EXPECT_TRUE(Shown(Pan(7))) << "four fish pans at level 3";
  EXPECT_TRUE(Shown(Machine(2))) << "three dispensers at level 3";
  EXPECT_EQ(ChunkLevelsShown(kitchen->tofuChunk), std::vector<int>{3});
  EXPECT_FALSE(Shown(stand));
}

using kitchenkit::HoldHeightCase;

class HoldHeightTest : public OrientalKitchenTest, public kitchenkit::WithCase<HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightInWholePixels) {
  // The start is handed over as a callback, so the shared helper decides when the kitchen starts
  // while it checks the case.
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Device, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

TEST_F(OrientalSetUpTest, OffTheLevelScreenTheKitchenUnlocksAndOpensNothing) {
  screenHost->currentStateID = StateID::MainMenuState;
  // An unlock level of 0 is met by level 0 and up, so the flag can stay 0 only because the kitchen
  // does nothing on this screen.
  ProductRow(kDumplingEntry).unlockLevel = 0;
  Start();
  EXPECT_EQ(Global::DumplingUnlocked(), 0);
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
  EXPECT_FALSE(Shown(Pan(0)));
}

// --- Pictures by level ------------------------------------------------------------------------

TEST_F(OrientalSetUpTest, EveryPlateLayerShowsThePictureOfItsIngredientsLevel) {
  // Six consecutive entries taken modulo 4 give the levels 0, 1, 2, 3, 0, 1, in the order tofu,
  // fish, steak, bok choy, soy gravy, noodles. The loop relies on tofu being the first of these
  // entries and noodles the last.
  for (int entry = kTofuEntry; entry <= kNoodlesEntry; ++entry) IngredientRow(entry).upgradeLevel = entry % 4;
  Start();
  // A child with an ID that is none of this kitchen's ingredients, hung on place 1 among the known
  // layers. The method has to pass over it without touching its picture.
  engine::GameObject* odd = scene.Object("Garnish", {}, PlateItem(1));
  odd->AddComponent<IngredientDetails>()->ID = 41;
  kitchenkit::Drawn(odd, "garnish");
  // Called by hand after the start, because the extra child was added only now.
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  // Each pair holds a layer's child name on the plate and the picture due at its level, for
  // example level 3 for bok choy.
  const std::pair<const char*, std::string> expected[] = {{"T", "tofu_0"},    {"F", "fish_1"},      {"S", "steak_2"},
                                                          {"B", "bokChoy_3"}, {"Sg", "soyGravy_0"}, {"N", "noodles_1"}};
  for (int place = 0; place < 4; ++place)
    for (const auto& [layer, sprite] : expected) EXPECT_EQ(SpriteNameOf(Layer(place, layer)), sprite) << layer;
  EXPECT_EQ(SpriteNameOf(odd), "garnish") << "another street's ingredient keeps its picture";
}

TEST_F(OrientalSetUpTest, TheSpriteBindingFindsTheKitchensNameTablesAndRoomForEveryPicture) {
  Start();
  using S = AsianKitchenManagerSprites;
  // Three kinds by four levels in one flat table, indexed by kind times 4 plus level: 4 is fish at
  // level 0, and 11 is steak at level 3.
  EXPECT_EQ(S::fryingPanSpritesName.size(), 12u);
  EXPECT_EQ(S::fryingPanSpritesName[4], "FishPan_0");
  EXPECT_EQ(S::fryingPanSpritesName[11], "SteakPan_3");
  // Levels 0 and 1 share a picture, so from level 1 on the number in the name is one less than the
  // level.
  EXPECT_EQ(S::dumplingDelivarySpriteName,
            (std::vector<std::string>{"Dumpling_0", "Dumpling_0", "Dumpling_1", "Dumpling_2"}));
  EXPECT_EQ(S::greenTeaDeliverySpriteName[3], "TeaGlassFillUpgrade_3");
  EXPECT_EQ(S::tofuSpritesName[2], "CookedTofu_2");
  EXPECT_EQ(S::soygravySpritesName[1], "SoyGravy_1");
  EXPECT_EQ(S::shadowName, "PuddingShadow");
  // This kitchen is never started, so the sizes checked here have to come from its construction.
  AsianKitchenManager fresh;
  EXPECT_EQ(fresh.fryingPanSprites.size(), 12u);
  EXPECT_EQ(fresh.dumplingDelivarySprite.size(), 4u) << "the binding counts the four-level tables by it";
  EXPECT_EQ(fresh.puddingDeliverySprite.size(), 3u);
  // Looking up the base type has to find the scene's kitchen, which derives from it, even while
  // the local one above exists.
  EXPECT_EQ(engine::FindObjectOfType<AsianKitchenManagerSprites>(), kitchen);
}

// --- The held item's first frame --------------------------------------------------------------

struct SizeCase {
  const char* name;
  engine::Vector3 size;
  // In degrees, from 0 to 360: the appetizer's 335 is a turn of 25 degrees the other way.
  float tilt;
};

class HeldSizeTest : public OrientalKitchenTest, public kitchenkit::WithCase<SizeCase> {};

KITCHEN_TEST_P(HeldSizeTest, TheFirstFrameSizesTheHeldItemByItsNameOnce) {
  Start();
  engine::GameObject* held = scene.Object(GetParam().name);
  // Unequal x and y tell multiplying from adding. Times 1.2 gives 1.2 and 0.6, while plus 0.3
  // gives 1.3 and 0.8. The z value of 2 has to stay as it is.
  held->transform()->set_localScale({1.0f, 0.5f, 2.0f});
  kitchen->selectedObject = held;
  // The flag asks for the growth. The kitchen clears it after one frame, which keeps the item from
  // growing on each later one.
  kitchen->doScale = true;
  Step();
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().size.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().size.y);
  EXPECT_FLOAT_EQ(s.z, 2.0f);
  EXPECT_NEAR(held->transform()->eulerAngles().z, GetParam().tilt, 0.01f);
  EXPECT_FALSE(kitchen->doScale);
  // If the growth ran again in these frames, an x of 1.2 would become 1.44 and more.
  Step(3);
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, GetParam().size.x) << "once per pick";
}

// The pudding piece and the appetizer grow by 1.2, the side dishes and the beverage by 1.8. The
// plate copy and the tofu, standing for the other names, gain a flat 0.3 on x and y.
KITCHEN_CASES(Name, HeldSizeTest,
              kitchenkit::Cases(
                  SizeCase{"SpecialItem2(Clone)", {1.2f, 0.6f, 2}, 0}, SizeCase{"Appetizer", {1.2f, 0.6f, 2}, 335},
                  SizeCase{"BokChoy_1(Clone)", {1.8f, 0.9f, 2}, 0}, SizeCase{"SoyGravy_0(Clone)", {1.8f, 0.9f, 2}, 0},
                  SizeCase{"Noodles_3(Clone)", {1.8f, 0.9f, 2}, 0}, SizeCase{"Main Beverage", {1.8f, 0.9f, 2}, 0},
                  SizeCase{"Item(Clone)", {1.3f, 0.8f, 2}, 0}, SizeCase{"Tofu", {1.3f, 0.8f, 2}, 0}));

// --- The reset after a level ------------------------------------------------------------------

TEST_F(OrientalSetUpTest, ResetProgressEmptiesThePlatesThePansTheHandAndTheOrders) {
  Global::set_DumplingUnlocked(1);
  Start();
  // From here to the reset the test dirties each thing it later checks, so a field the reset skips
  // cannot pass just because it started out empty.
  DishOnPlate(0, 193);
  PlateRecord(0)->spriteName = "35,38,";
  PlateRecord(0)->ingredientContains = std::vector<int>{35, 38};
  // Dims place 1 as if it were locked, so the check for opaque places has something to restore.
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
  Pan(2)->SetActive(true);
  // Held through a Ref because the reset may destroy the copy. The later check can then ask
  // whether it still exists without touching a dead object.
  engine::Ref<engine::GameObject> copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({1.3f, 1.3f, 1});
  kitchen->selectedObject = copy;
  kitchen->scaleX = 1.0f;
  kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  // A static member, so a value left behind would carry over into the next kitchen. After the
  // reset it has to be -1, meaning no place.
  AsianKitchenManager::selectedSlab = 2;
  kitchenkit::Guest g = Order(0, {193});
  kitchen->appetizerPlates[0]->transform()->GetChild(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(
      Sprite("portion"));
  Machine(0)->SetActive(true);

  kitchen->ResetProgress();
  // One frame lets the reset's effects settle before they are read.
  Step();

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ProductManager* record = PlateRecord(i);
    EXPECT_EQ(record->productID, -1);
    EXPECT_TRUE(record->ingredientIDs.empty());
    EXPECT_EQ(record->spriteName, "");
    // The optional must hold no value at all. An empty list would count as a value and fail here.
    EXPECT_FALSE(record->ingredientContains.has_value());
    EXPECT_EQ(record->productPrice, 0);
    EXPECT_EQ(record->XP, 0);
    EXPECT_EQ(SpriteNameOf(PlateItem(i)), "");
    EXPECT_FALSE(Shown(PlateItem(i)));
    EXPECT_FLOAT_EQ(Place(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  }
  for (int pan = 0; pan < 12; ++pan) EXPECT_FALSE(Shown(Pan(pan)->transform()->GetChild(0)->gameObject()));
  EXPECT_FALSE(kitchen->selectedObject);
  // Both outcomes are accepted: the copy is already gone, or it is marked for destruction at a
  // later moment.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  // Armed again, so the next item picked up gets its growth in its first frame.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0);
  EXPECT_EQ(AsianKitchenManager::selectedSlab, -1);
  EXPECT_FALSE(Shown(g.figure));
  // Both lists of orders have to be emptied, or the next level would begin with guests of the last
  // one.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  // The dumplings are unlocked in this test, so the reset leaves their raw stock on show while the
  // cooked portion's picture is cleared.
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
  EXPECT_EQ(SpriteNameOf(kitchen->appetizerPlates[0]->transform()->GetChild(1)->gameObject()), "");
  EXPECT_FALSE(Shown(Cup(0)));
}

// --- Life cycle and links ---------------------------------------------------------------------

TEST_F(OrientalSetUpTest, TheLiveKitchenAnswersTheStreetKitchenAndUnlockLinks) {
  // One level above the current one, so Start() leaves the soy gravy locked and only the question
  // for the next level, at the end, can unlock it.
  IngredientRow(kSoyGravyEntry).unlockLevel = 2;
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(AsianKitchenManager::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  DishOnPlate(0, 190);
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.ResetProgress();
  EXPECT_EQ(PlateRecord(0)->productID, -1) << "the result screen's reset reaches the kitchen";
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::AsianKitchenManager), kitchen->dustbin.get());
  // The contract names a kitchen by its street. Asking for a street whose kitchen is not in the
  // scene gives null rather than this kitchen's bin.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BBQKitchenManager), nullptr);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->puddingTray->enabled()) << "a bought refill opens the tray";
  street.DisableDustBinCollider();
  // The bin's collider is checked off and then on again, so neither call can pass by doing
  // nothing.
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  // Stops here if no service is registered, since the next line calls through the pointer.
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(Global::levelNumber + 1);
  EXPECT_EQ(Global::SoyGravy(), 1);
}

TEST_F(OrientalSetUpTest, AGoneKitchenTakesItsLinksAndTouchesWithIt) {
  Start();
  DestroyKitchenAndExpectItsLinksGone();
  // The contract can still be called after the kitchen is destroyed, and has to answer null
  // instead of a pointer to an object that no longer exists.
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), nullptr);
}

TEST_F(OrientalSetUpTest, ASecondKitchenInTheSceneLeavesTheFirstLive) {
  Start();
  // The shared helper adds the second kitchen after the first has started, so the newcomer must
  // not take over the first one's links.
  AddSecondKitchenAndExpectTheFirstLive();
}

}  // namespace
}  // namespace orientaltest

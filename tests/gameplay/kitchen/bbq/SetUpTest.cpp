// The barbecue kitchen's set-up: the unlock table, the stations opened for
// the bought levels (or level 3 in super-chef levels), the trays, oven and
// fryer by their levels, the foods' pictures, the merchandise prices, the
// per-frame step, the reset after a level, the life cycle and the contracts
// other features reach the kitchen by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/bbq/BBQKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"

namespace bbqtest {
namespace {

// These tests write the catalogue rows (unlock and upgrade levels) and the Global flags first,
// then call Start, and read the result from the scene: what is shown, which sprite it has, which
// colliders are on. The order matters because the kitchen reads the rows as it is built and
// started; a later change needs a call such as CheckForItemUnlocking or StartGameplay to take
// effect. The last groups work on a running kitchen: its frame step, ResetProgress, and the
// contracts through which it is reached and which must answer null once it is gone.
class BBQSetUpTest : public BBQKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

std::vector<int> UnlockFlags() {
  // The position in this list is the only link between a flag and its expected value in
  // UnlockCase, so a new flag must be added to both in the same place.
  return {Global::BBQGrilledCornUnlock(), Global::BBQRootBeerUnlock(),   Global::BBQGrilledZucchiniUnlock(),
          Global::BBQMacCheeseUnlock(),   Global::BBQBreadUnlock(),      Global::BBQBakedBeansUnlock(),
          Global::BBQCornDogUnlock(),     Global::BBQKeyLimePieUnlock(), Global::BBQLollipopUnlock(),
          Global::BBQMugsUnlock(),        Global::BBQCapsUnlock()};
}

struct UnlockCase {
  // The level passed to CheckForItemUnlocking, not the one the kitchen is started with, which is 1
  // in each case.
  int level;
  std::vector<int> flags;  // in the order of UnlockFlags
};

// Derives from the plain barbecue fixture, so the rows can still be changed before the kitchen
// starts.
class UnlockTest : public BBQKitchenTest, public kitchenkit::WithCase<UnlockCase> {};

// Each optional item's flag by its own unlock level: ingredients 3 to 9 at
// levels 2 to 8, then the pie, lollipops, mugs and caps at 9 to 12.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksAtItsOwnLevelAndStaysUnlocked) {
  // Relies on the ingredient entries being numbered without gaps from kGrilledCorn to kCornDog.
  for (int entry = kGrilledCorn; entry <= kCornDog; ++entry) IngredientRow(entry).unlockLevel = entry - 1;
  ProductRow(kKeyLimePie).unlockLevel = 9;
  ProductRow(kLollipop).unlockLevel = 10;
  ProductRow(kMugs).unlockLevel = 11;
  ProductRow(kCaps).unlockLevel = 12;
  // Cotton candy has no flag: a row asking for a later level changes nothing.
  ProductRow(kCottonCandy).unlockLevel = 1;
  // The start checks the unlocks too. At level 1, below the lowest level in the table, it sets no
  // flag, and the checks after it begin from eleven zeros.
  Global::levelNumber = 1;
  Start();
  ASSERT_EQ(UnlockFlags(), std::vector<int>(11, 0));

  kitchen->CheckForItemUnlocking(GetParam().level);
  // An item is open from its own level on: at level 4 the ingredients for levels 2, 3 and 4 are
  // set, which gives three ones.
  EXPECT_EQ(UnlockFlags(), GetParam().flags);
  // A lower level later never locks an item again.
  kitchen->CheckForItemUnlocking(1);
  EXPECT_EQ(UnlockFlags(), GetParam().flags);
}

// The rows stop at the edges of the groups: nothing, the first ingredient, all seven ingredients
// at 8, the pie and lollipops at 10, and all at 12.
KITCHEN_CASES(Level, UnlockTest,
              kitchenkit::Cases(UnlockCase{1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                UnlockCase{2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                UnlockCase{4, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
                                UnlockCase{8, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
                                UnlockCase{10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
                                UnlockCase{12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}));

// A missing row must count as locked and not as unlocked from level 0. Level 500 is far beyond the
// table, so the level cannot be the reason, and root beer, whose row is still there, does unlock.
TEST_F(BBQSetUpTest, AnItemWithoutACatalogueRowStaysLocked) {
  upgrades->ingredients.erase({kStreet, kGrilledCorn});
  upgrades->products.erase({kStreet, kCaps});
  Start();
  kitchen->CheckForItemUnlocking(500);
  EXPECT_EQ(Global::BBQGrilledCornUnlock(), 0);
  EXPECT_EQ(Global::BBQCapsUnlock(), 0);
  EXPECT_EQ(Global::BBQRootBeerUnlock(), 1);
}

TEST_F(BBQSetUpTest, ThePieTrayTakesTouchesOnlyWhileThePieIsUnlockedAndPiecesAreLeft) {
  ProductRow(kKeyLimePie).unlockLevel = 0;
  // The count is set before the start, so the tray is judged first with the pie unlocked but no
  // piece left.
  Global::set_BBQKeyLimePieCount(0);
  Start();
  EXPECT_EQ(Global::BBQKeyLimePieUnlock(), 1);
  EXPECT_FALSE(kitchen->KeyLimePieTray->enabled()) << "unlocked, but none left";
  Global::set_BBQKeyLimePieCount(2);
  // The level plays no part here, as the pie is already unlocked. The call is made because it also
  // judges the tray's collider again, now with two pieces left.
  kitchen->CheckForItemUnlocking(1);
  EXPECT_TRUE(kitchen->KeyLimePieTray->enabled());
}

// --- Stations by level ------------------------------------------------------------------------

struct TrayCase {
  int level;             // of the trays (capacity 1, 2, 2, 2)
  // At level 0 even the one tray in use has its collider off; both turn on together at level 1.
  bool touchAreasOn;     // the trays' colliders
  bool secondItemShown;  // Tray1's "Item" after the unlock step
  int trayDecoration;    // the trayChunk entry shown
};

// Compares a kitchen with one tray and one with two, using the same checks.
class TrayLevelTest : public BBQKitchenTest, public kitchenkit::WithCase<TrayCase> {};

// The tray level drives several things at once: colliders, items, locks, decoration, pictures and
// the price of an empty tray.
KITCHEN_TEST_P(TrayLevelTest, TheTraysCapacityOpensTheirTouchAreasTheirItemsAndTheirDecoration) {
  ApplianceRow(kTrays).upgradeLevel = GetParam().level;
  Start();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Side(i)->GetComponent<engine::BoxCollider>()->enabled(), GetParam().touchAreasOn) << i;
  EXPECT_TRUE(Shown(ItemOf(Side(0))));
  EXPECT_EQ(Shown(ItemOf(Side(1))), GetParam().secondItemShown);
  EXPECT_EQ(Shown(Side(1)), GetParam().secondItemShown) << "trays in use show";
  EXPECT_FALSE(Shown(kitchen->trayLock[0]));
  // Comparing the whole list of shown entries also catches an old decoration left on beside the
  // new one.
  EXPECT_EQ(ChunkLevelsShown(kitchen->trayChunk), std::vector<int>{GetParam().trayDecoration});
  // Every part of a tray shows the tray of its level; the empty tray's price
  // is the level's base price.
  const std::string tray = "tray_" + std::to_string(GetParam().level);
  // The picture is set on four objects: the tray, its item, the base and the base's child. One
  // forgotten part would show a tray of another level.
  for (engine::GameObject* part : {Side(0), ItemOf(Side(0)), Side(0)->transform()->Find("base")->gameObject(),
                                   Side(0)->transform()->Find("base")->GetChild(0)->gameObject()})
    EXPECT_EQ(SpriteNameOf(part), tray) << part->name();
  // The price grows by one with each level: 7 at level 0 and 8 at level 1.
  EXPECT_EQ(ItemOf(Side(0))->GetComponent<ProductManager>()->productPrice, 7 + GetParam().level);
}

// These two levels enclose the step from one tray to two; by the capacities above, levels 2 and 3
// add no further tray.
KITCHEN_CASES(Level, TrayLevelTest, kitchenkit::Cases(TrayCase{0, false, false, 0}, TrayCase{1, true, true, 1}));

struct OvenCase {
  int level;
  bool autoOven;
  // Listed by the number in the child's name, which is not the order in which the slots open.
  std::vector<bool> slots;  // "Greel_0" to "Greel_2"
};

// Covers the ordinary oven by level and the auto oven that takes its place.
class OvenLevelTest : public BBQKitchenTest, public kitchenkit::WithCase<OvenCase> {};

KITCHEN_TEST_P(OvenLevelTest, TheOvenShowsTheSlotsOfItsLevelOrTheAutoOvenAlone) {
  // Without this the food is locked and the oven stays hidden, and the slots would tell nothing
  // about the level.
  IngredientRow(kMacCheese).unlockLevel = 0;
  ApplianceRow(kOven).upgradeLevel = GetParam().level;
  Global::set_isAutoOvenEnabledForBBQ(GetParam().autoOven);
  Start();
  EXPECT_EQ(Shown(kitchen->macNCheeseAutoOven), GetParam().autoOven);
  EXPECT_EQ(Shown(kitchen->macNCheeseOven), !GetParam().autoOven);
  std::vector<bool> slots;
  // The slots are children of the ordinary oven, so with the auto oven on, none of the three may
  // show, even at level 3.
  for (int slot = 0; slot < 3; ++slot)
    slots.push_back(Shown(kitchen->macNCheeseOven->transform()->Find("Greel_" + std::to_string(slot))->gameObject()));
  EXPECT_EQ(slots, GetParam().slots);
}

// The slots open from the highest number down: Greel_2 alone at levels 0 and 1, Greel_1 as well at
// level 2, and all three at level 3.
KITCHEN_CASES(Level, OvenLevelTest,
              kitchenkit::Cases(OvenCase{0, false, {false, false, true}}, OvenCase{1, false, {false, false, true}},
                                OvenCase{2, false, {false, true, true}}, OvenCase{3, false, {true, true, true}},
                                OvenCase{3, true, {false, false, false}}));

TEST_F(BBQSetUpTest, TheFinishedPlatesWaitHiddenWithThePicturesOfTheirLevels) {
  IngredientRow(kMacCheese).unlockLevel = 0;
  IngredientRow(kCornDog).unlockLevel = 0;
  // The levels differ on purpose, so that the number in each sprite's name tells which row it came
  // from. The corn dog's own row stays at level 0 while the fryer has 1, so cornDog_0 shows that
  // the fryer's level is not used for the picture.
  IngredientRow(kMacCheese).upgradeLevel = 2;
  IngredientRow(kRootBeer).upgradeLevel = 1;
  IngredientRow(kGrilledZucchini).upgradeLevel = 3;
  ApplianceRow(kFryer).upgradeLevel = 1;
  Start();
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* mac = kitchen->macCheesePlate[i]->gameObject();
    engine::GameObject* dog = kitchen->cornDogPlate[i]->gameObject();
    // A waiting plate is hidden in four ways: itself, its parent, its renderer and its first
    // child. Showing one later therefore means undoing more than a single flag.
    for (engine::GameObject* plate : {mac, dog}) {
      EXPECT_FALSE(Shown(plate));
      EXPECT_FALSE(Shown(plate->transform()->parent()->gameObject()));
      EXPECT_FALSE(plate->GetComponent<engine::SpriteRenderer>()->enabled());
      EXPECT_FALSE(Shown(plate->transform()->GetChild(0)->gameObject()));
    }
    EXPECT_EQ(SpriteNameOf(mac), "mac_2");
    EXPECT_EQ(SpriteNameOf(mac->transform()->GetChild(0)->gameObject()), "rootBeer_1");
    // Alpha is a rounded fraction here, hence the small tolerance. The mac and cheese plate is
    // slightly transparent, while the corn dog's is fully opaque.
    EXPECT_NEAR(mac->GetComponent<engine::SpriteRenderer>()->color().a, 225.0f / 255.0f, 1e-5f);
    EXPECT_EQ(SpriteNameOf(dog), "cornDog_0");
    EXPECT_EQ(SpriteNameOf(dog->transform()->GetChild(0)->gameObject()), "dogZucchini_3");
    EXPECT_FLOAT_EQ(dog->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  }
  EXPECT_TRUE(Shown(kitchen->cornDogFryer));
  // Level 1 of the fryer gives two places, so baskets 0 and 1 show and basket 2 does not.
  EXPECT_EQ((std::vector<bool>{Shown(kitchen->cornDogFryerIdle[0]), Shown(kitchen->cornDogFryerIdle[1]),
                               Shown(kitchen->cornDogFryerIdle[2])}),
            (std::vector<bool>{true, true, false}))
      << "one idle basket per fryer place of level 1";
}

// With both foods locked their set-up is skipped altogether. That is why the finished plate is
// still shown here, while the test above finds it hidden once the food is unlocked.
TEST_F(BBQSetUpTest, LockedOvenAndFryerStayAsTheSceneHasThem) {
  Start();
  EXPECT_FALSE(Shown(kitchen->macNCheeseOven));
  EXPECT_FALSE(Shown(kitchen->cornDogFryer));
  EXPECT_TRUE(Shown(kitchen->macCheesePlate[0]->gameObject()));
}

TEST_F(BBQSetUpTest, TheSlotsTraysAndGrillsInUseShowOpaqueWithoutTheirLocks) {
  ApplianceRow(kSlots).upgradeLevel = 1;   // 3 slots
  ApplianceRow(kGrills).upgradeLevel = 2;  // 4 grills
  Start();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Slots 0 to 2 are in use at this level. Slot 3 must keep its lock, so the loop checks both
    // sides of the limit.
    const bool used = i < 3;
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !used);
    if (used) {
      EXPECT_FLOAT_EQ(Slot(i)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
    }
    EXPECT_TRUE(Shown(Grill(i)));
    EXPECT_FALSE(Shown(kitchen->fryingPanLock[static_cast<size_t>(i)]));
  }
  EXPECT_FLOAT_EQ(Side(0)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  // The trays are left at level 0, which gives one tray; the second one's lock must not go when
  // those of the slots and grills do.
  EXPECT_TRUE(Shown(kitchen->trayLock[1])) << "one tray at level 0";
}

TEST_F(BBQSetUpTest, TheRootBeerMachinesOfTheLevelShowOnceRootBeerIsUnlocked) {
  ApplianceRow(kDispensers).upgradeLevel = 1;  // 2 dispensers
  Start();
  EXPECT_FALSE(Shown(Machine(0))) << "root beer still locked";
  Step();
  // The flag is written directly, so the level plays no part; StartGameplay then opens the
  // stations again with root beer unlocked.
  Global::set_BBQRootBeerUnlock(1);
  kitchen->StartGameplay();
  EXPECT_TRUE(Shown(Machine(0)));
  EXPECT_TRUE(Shown(Machine(1)));
}

// Sets a different level on several foods, so that a decoration reading its neighbour's row would
// show the wrong entry.
TEST_F(BBQSetUpTest, EachDecorationShowsItsLevelAndTheLockedOnesStayHidden) {
  IngredientRow(kPorkChops).upgradeLevel = 2;
  IngredientRow(kHushPuppies).upgradeLevel = 1;
  ApplianceRow(kPlates).upgradeLevel = 3;
  ProductRow(kCottonCandy).upgradeLevel = 1;
  IngredientRow(kBread).unlockLevel = 0;
  IngredientRow(kBread).upgradeLevel = 2;
  ProductRow(kMugs).unlockLevel = 0;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->porkChopChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(kitchen->mashedPotatoChunk), std::vector<int>{0});
  EXPECT_EQ(ChunkLevelsShown(kitchen->hushPuppiesChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->cottonCandyChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->breadChunk), std::vector<int>{2});
  // Mugs are unlocked at level 0 and show entry 0, whereas a locked food shows no entry at all.
  // The two states must not be confused.
  EXPECT_EQ(ChunkLevelsShown(kitchen->mugsChunk), std::vector<int>{0});
  for (auto* locked : {&kitchen->GrilledCornChunk, &kitchen->grilledZucchiniChunk, &kitchen->bakedBeansChunk,
                       &kitchen->lollipopChunk, &kitchen->capsChunk})
    EXPECT_TRUE(ChunkLevelsShown(*locked).empty());
}

TEST_F(BBQSetUpTest, TheShelfOfTheBoughtLevelIsPricedWithTheStreetsFixedExperience) {
  ProductRow(kCottonCandy).upgradeLevel = 2;
  ProductRow(kLollipop).unlockLevel = 0;
  ProductRow(kLollipop).upgradeLevel = 1;
  // The mode would raise the stations to level 3. The prices are therefore expected on shelves 2
  // and 1, the levels bought.
  Global::isSuperChefGameMode = true;  // the shelves keep the levels bought
  Start();
  // The shelf's index is its upgrade level: level 2 prices cottonCandy[2]. The experience comes
  // from a constant in Products and not from the level.
  auto* candy = kitchen->cottonCandy[2]->GetComponent<ProductDetails>();
  EXPECT_EQ(candy->price, 25);
  EXPECT_EQ(candy->XP, Products::bbqcottonCandyXP);
  auto* lollipop = kitchen->lollipop[1]->GetComponent<ProductDetails>();
  EXPECT_EQ(lollipop->price, 15);
  EXPECT_EQ(lollipop->XP, Products::bbqLollipopXP);
  EXPECT_EQ(kitchen->mugs[0]->GetComponent<ProductDetails>()->price, 0) << "mugs still locked";
}

TEST_F(BBQSetUpTest, ASuperChefLevelPlaysTheStationsAtLevel3KeepsTheSpareplatesAndHidesThePie) {
  Global::isSuperChefGameMode = true;
  // Bought at level 1, so that a 3 below can come just from the super-chef mode and a 1 just from
  // the purchase.
  ApplianceRow(kPlates).upgradeLevel = 1;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->porkChopChunk), std::vector<int>{3});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(Grill(i)));
  EXPECT_EQ(SpriteNameOf(ItemOf(Slot(0))), "plate_3");
  // The first two slots use different picture families, plate and leftPlate, though both follow
  // the same level.
  EXPECT_EQ(SpriteNameOf(ItemOf(Slot(1))), "leftPlate_3");
  EXPECT_EQ(SpriteNameOf(kitchen->mainPlate->transform()->GetChild(0)->gameObject()), "stackPlate_1")
      << "the spare plates follow the plates bought";
  // It is the tray's parent that is checked, so what stands with the tray goes away as well.
  EXPECT_FALSE(Shown(pieTray->transform()->parent()->gameObject()));
}

using kitchenkit::HoldHeightCase;

// Runs the shared hold height check on the barbecue kitchen.
class HoldHeightTest : public BBQKitchenTest, public kitchenkit::WithCase<HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightInWholePixels) {
  // The start is handed over as a function and not called here, so the shared check decides at
  // which moment the kitchen starts.
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

// The devices come from the kit's common list, so a case added there is tried on this kitchen too.
KITCHEN_CASES(Device, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// Looks at slot 2 and tray 1, not the first of each, so painting just the first station would
// fail. Bread lies on both kinds of station and takes its level from one row.
TEST_F(BBQSetUpTest, EveryFoodOnTheSlotsAndTraysShowsThePictureOfItsIngredientsLevel) {
  IngredientRow(kPorkChops).upgradeLevel = 1;
  IngredientRow(kGrilledCorn).upgradeLevel = 2;
  IngredientRow(kBread).upgradeLevel = 3;
  IngredientRow(kBakedBeans).upgradeLevel = 2;
  Build();
  // The kitchen paints them as it is created, before its start.
  EXPECT_EQ(SpriteNameOf(Food(Slot(2), "PorkChops")), "cookedChop_1");
  EXPECT_EQ(SpriteNameOf(Food(Slot(2), "GrilledCorn")), "corn_2");
  EXPECT_EQ(SpriteNameOf(Food(Slot(2), "GrilledZucchini")), "zucchini_0");
  EXPECT_EQ(SpriteNameOf(Food(Slot(2), "Bread")), "bread_3");
  EXPECT_EQ(SpriteNameOf(Food(Side(1), "MashedPotato")), "mash_0");
  EXPECT_EQ(SpriteNameOf(Food(Side(1), "BakedBeans")), "beans_2");
  EXPECT_EQ(SpriteNameOf(Food(Side(1), "Bread")), "bread_3");
}

TEST_F(BBQSetUpTest, OffTheLevelScreenTheKitchenUnlocksAndOpensNothing) {
  // Set before the start, because the start is where the kitchen looks at the screen. Grilled corn
  // has unlock level 0, so the screen alone can keep it locked.
  screenHost->currentStateID = StateID::MainMenuState;
  IngredientRow(kGrilledCorn).unlockLevel = 0;
  Start();
  EXPECT_EQ(Global::BBQGrilledCornUnlock(), 0);
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
  EXPECT_FALSE(Shown(Grill(0)));
}

// --- Per frame --------------------------------------------------------------------------------

TEST_F(BBQSetUpTest, TheFrameClearsTheFirstFrameFlagOnlyWhileSomethingIsHeld) {
  Start();
  Step();
  EXPECT_TRUE(kitchen->doScale) << "an empty hand keeps it";
  kitchen->selectedObject = scene.Object("Held");
  Step();
  EXPECT_FALSE(kitchen->doScale);
}

// --- The reset after a level ------------------------------------------------------------------

TEST_F(BBQSetUpTest, ResetProgressEmptiesThePlatesTraysGrillsFinishedPlatesDrinksAndOrders) {
  IngredientRow(kMacCheese).unlockLevel = 0;
  IngredientRow(kCornDog).unlockLevel = 0;
  ApplianceRow(kOven).upgradeLevel = 1;  // 2 plates
  Global::set_BBQRootBeerUnlock(1);
  Start();
  ProductManager* plate = DishOn(Slot(0), 222);
  // Three ids are put in by hand, so that a reset which removes just some of them is noticed.
  plate->ingredientIDs = {41, 44, 48};
  DishOn(Side(0), 225);
  // Tinted and half transparent, so that both the colour and the alpha have to be restored to get
  // plain white.
  Slot(0)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 0, 0, 0.5f));
  Grill(0)->transform()->GetChild(0)->gameObject()->SetActive(true);
  // All three plates of each kind are shown, more than the levels use, which makes visible how far
  // the reset goes.
  for (size_t i = 0; i < 3; ++i) {
    kitchen->macCheesePlate[i]->gameObject()->SetActive(true);
    kitchen->cornDogPlate[i]->gameObject()->SetActive(true);
  }
  Machine(0)->SetActive(true);
  kitchenkit::Guest g = Order(0, {216});
  kitchen->isItemSelected = true;
  kitchen->itemSelected = Cup(0);
  // Held by a reference of its own, so the test can still ask after the object once the kitchen
  // has let go of it.
  engine::Ref<engine::GameObject> held = scene.Object("HeldCopy");
  held->transform()->set_localScale({2, 2, 1});
  kitchen->selectedObject = held;
  kitchen->scaleX = 0.5f;
  kitchen->scaleY = 0.5f;
  Global::noOfCustomersGaveTipInALevel = 3;

  kitchen->ResetProgress();
  // One frame passes, so that a destruction deferred to the frame's end can take place before the
  // checks.
  Step();

  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 0);
  for (engine::GameObject* station : {Slot(0), Side(0)}) {
    ProductManager* record = ItemOf(station)->GetComponent<ProductManager>();
    EXPECT_EQ(record->productID, -1);
    EXPECT_TRUE(record->ingredientIDs.empty()) << "a plate that held three ids holds none";
    // A full reset clears the price to 0, unlike a serve, after which a tray keeps its base price.
    EXPECT_EQ(record->productPrice, 0);
    EXPECT_FALSE(record->ingredientContains.has_value());
    EXPECT_FALSE(Shown(ItemOf(station)));
  }
  EXPECT_EQ(Slot(0)->GetComponent<engine::SpriteRenderer>()->color(), engine::Color::white());
  EXPECT_TRUE(Shown(Slot(0))) << "the slots themselves stay";
  EXPECT_FALSE(Shown(Grill(0)->transform()->GetChild(0)->gameObject()));
  EXPECT_TRUE(!held || held->pendingDestroy()) << "the held copy is destroyed";
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(kitchen->scaleX, 0.0f);
  // The oven's and the fryer's plates in use are put away; the rest as they were.
  EXPECT_FALSE(Shown(kitchen->macCheesePlate[1]->gameObject()));
  EXPECT_TRUE(Shown(kitchen->macCheesePlate[2]->gameObject()));
  EXPECT_FALSE(Shown(kitchen->cornDogPlate[0]->gameObject()));
  EXPECT_TRUE(Shown(kitchen->cornDogPlate[1]->gameObject()));
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(Shown(g.figure));
  // Both lists of orders have to be emptied together, since a serve writes to the live and the
  // total record of the same customer.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  EXPECT_EQ(Global::BBQRootBeerUnlock(), 1) << "the unlock flags stay";
}

// --- Life cycle and links ---------------------------------------------------------------------

TEST_F(BBQSetUpTest, TheLiveKitchenAnswersTheStreetKitchenBarbecueAndUnlockContracts) {
  IngredientRow(kGrilledCorn).unlockLevel = 2;
  ProductRow(kKeyLimePie).unlockLevel = 0;
  // Corn needs level 2, so it is still locked after the start and can be unlocked through the
  // contract at the end.
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(BBQKitchenManager::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  DishOn(Slot(0), 216);
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.ResetProgress();
  // The contract is called in place of the kitchen, so an emptied plate shows that the call
  // reached the live one.
  EXPECT_EQ(ItemOf(Slot(0))->GetComponent<ProductManager>()->productID, -1) << "the result screen's reset";
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BBQKitchenManager), kitchen->dustbin.get());
  // Asked for another kitchen's bin, the barbecue answers null and does not hand out its own.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::AsianKitchenManager), nullptr);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->KeyLimePieTray->enabled()) << "a bought refill opens the pie tray";

  contracts::BBQKitchen& bbq = contracts::Get<contracts::BBQKitchen>();
  EXPECT_EQ(bbq.cornDogFryerIdle(1), kitchen->cornDogFryerIdle[1].get());
  // An index beyond the baskets gives null, so a caller has to test the result before using it.
  EXPECT_EQ(bbq.cornDogFryerIdle(7), nullptr);
  bbq.set_startMacNCheeseOven(true);
  // Read through the class and not the object: this flag is static, as are startCornDogFryer and
  // ingredientSetOnPlate, while dontCheckForAppetizer belongs to the live kitchen.
  EXPECT_TRUE(BBQKitchenManager::startMacNCheeseOven);
  EXPECT_TRUE(bbq.startMacNCheeseOven());
  bbq.set_startCornDogFryer(true);
  EXPECT_TRUE(BBQKitchenManager::startCornDogFryer);
  bbq.set_dontCheckForAppetizer(true);
  EXPECT_TRUE(kitchen->dontCheckForAppetizer);
  bbq.set_ingredientSetOnPlate(true);
  EXPECT_TRUE(BBQKitchenManager::ingredientSetOnPlate);

  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  // Must be an ASSERT: the next line uses the pointer, and an EXPECT would go on with null.
  ASSERT_NE(unlock, nullptr);
  // Level 1 + 1 reaches corn's unlock level of 2, as it would for the level that comes next.
  unlock->CheckForItemUnlocking(Global::levelNumber + 1);
  EXPECT_EQ(Global::BBQGrilledCornUnlock(), 1);
}

TEST_F(BBQSetUpTest, TheBuiltPlatesAndTheLevelScreenReachTheLiveKitchen) {
  Start();
  // A served mac-and-cheese plate's record emptied by the plates' own reset.
  kitchen->macCheesePlate[0]->GetComponent<ProductManager>()->Reset();
  // The plate's Reset knows nothing of this test's kitchen pointer; the flag shows that the call
  // found the live kitchen by itself.
  EXPECT_TRUE(kitchen->dontCheckForAppetizer);

  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  // With no manager set, the returned routine is not valid, so a caller has to check it before
  // running it.
  EXPECT_FALSE(street.PrepareAppetizerAuto().valid()) << "no oven in the scene: nothing to run";
  // The manager is added after the start, so the contract has to look it up at each call and not
  // remember that it was missing.
  kitchen->MacNCheeseManager = scene.Object("MacNCheeseStation")->AddComponent<PotatoWedgesManager>();
  EXPECT_TRUE(street.PrepareAppetizerAuto().valid()) << "the level screen runs the auto oven's routine";
  EXPECT_EQ(contracts::Get<contracts::BBQKitchen>().MacNCheeseManager(), kitchen->MacNCheeseManager.get());
}

// The contracts can still be fetched after the kitchen is destroyed, but must answer null instead
// of reaching into the dead object.
TEST_F(BBQSetUpTest, AGoneKitchenTakesItsContractsAndTouchesWithIt) {
  Start();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::BBQKitchen>().cornDogFryerIdle(0), nullptr);
}

// The first kitchen has to be started before the second is added, because it is the one expected
// to remain the live instance.
TEST_F(BBQSetUpTest, ASecondKitchenInTheSceneLeavesTheFirstLive) {
  Start();
  AddSecondKitchenAndExpectTheFirstLive();
}

}  // namespace
}  // namespace bbqtest

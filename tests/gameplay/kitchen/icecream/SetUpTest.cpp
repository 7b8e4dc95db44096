// The ice-cream kitchen's set-up: the items unlocked by level, the stations
// laid out for the bought levels (maker slots and body, toppings, fridge,
// smoothie dispensers, the candy-floss maker, the cake-pop tray), super-chef
// levels, the held item's size, the source item given back, the reset after
// a level, the stop when the results open, and the links through which the
// level screen, the result screen and the street's makers reach the kitchen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IcecreamKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/router/ProductMover.h"

namespace icecreamtest {
namespace {

// Adds nothing to the kitchen fixture; it gives the single-case tests a suite of their own, while
// the table-driven suites below derive from the same fixture together with WithCase.
class IcecreamSetUpTest : public IcecreamKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockRow {
  // Serves only as the trace text that tells which row failed, since one test body walks through
  // the whole table.
  const char* item;
  // Points at the getter, not at a value, so a row built before or after an unlock reads the flag
  // as it is at the moment of the call.
  int (*flag)();
  int unlockLevel;
  // False for the fridge alone: its flag flips at level 5 but the item total must not move. At
  // level 5 three rows are reached (spearmint 2, toffee popcorn 4, fridge 5) and the expected
  // total is 2.
  bool countsAsItem;
};

// The street's optional items, at the levels the fixture's catalogue gives them.
std::vector<UnlockRow> UnlockRows() {
  // The rows need no order, because the test compares each one with the level separately. At level
  // 40 all eleven are reached and ten of them count as items.
  return {
      {"toffee popcorn", &Global::ToffeePopcornUnlock, 4, true},
      {"fridge", &Global::fridgeUnlockedForIceCream, 5, false},
      {"caramel", &Global::CaramalIcecreamUnlock, 6, true},
      {"matcha", &Global::MatchaIcecreamUnlock, 8, true},
      {"wafer cigar", &Global::WaferCigarUnlock, 10, true},
      {"rose", &Global::RoseSmoothieUnlock, 12, true},
      {"forest berry", &Global::ForestBerrySmoothieUnlock, 13, true},
      {"spearmint", &Global::SpearmintSmoothieUnlock, 2, true},
      {"chocolate candy", &Global::ChocolateCandyUnlock, 14, true},
      {"crystallized flower", &Global::CrystalizedFlowerUnlock, 16, true},
      {"cake pop", &Global::CakePopUnlock, 18, true},
  };
}

class UnlockTest : public IcecreamKitchenTest, public kitchenkit::WithCase<int> {};

KITCHEN_TEST_P(UnlockTest, EachItemUnlocksFromItsLevelOnAndOnlyItemsAreCounted) {
  const int level = GetParam();
  // Start unlocks by the level number too, so it has to be 0 here; otherwise items would already
  // be unlocked and counted before the call under test.
  Global::levelNumber = 0;
  Start();
  // An assertion that ends the test, since the totals compared below are only meaningful when the
  // count begins at zero.
  ASSERT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  kitchen->CheckForItemUnlocking(level);
  int items = 0;
  for (const UnlockRow& row : UnlockRows()) {
    SCOPED_TRACE(row.item);
    // The item's own level is included: at level 4 toffee popcorn, with unlock level 4, is
    // expected to be open, and at level 3 it is not.
    const bool reached = level >= row.unlockLevel;
    EXPECT_EQ(row.flag(), reached ? 1 : 0);
    if (reached && row.countsAsItem) ++items;
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), items);
  // The same level a second time. The flags are already 1, so the total has to stay as it was; a
  // count that went up once per call instead of once per new unlock would show here.
  kitchen->CheckForItemUnlocking(level);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), items) << "nothing is counted twice";
}

// The levels just below, at and past the items' own levels.
KITCHEN_CASES(Level, UnlockTest, kitchenkit::Cases(1, 2, 3, 4, 5, 7, 8, 12, 13, 17, 18, 40));

TEST_F(IcecreamSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  // The row has to go before Start, because Start does the unlocking from the level number. Level
  // 40 lies far past matcha's level 8, so only the absent row can keep matcha at 0.
  upgrades->ingredients.erase({kStreet, K::kMatchaEntry});
  Global::levelNumber = 40;
  Start();
  EXPECT_EQ(Global::MatchaIcecreamUnlock(), 0);
  EXPECT_EQ(Global::CaramalIcecreamUnlock(), 1) << "the rows that are there unlock as usual";
}

// --- The ice-cream maker ----------------------------------------------------------------------

struct MakerCase {
  const char* name;
  bool caramel;
  bool matcha;
  bool slot2;
  bool slot3;
  // The picture's name carries two numbers: the first goes with the flavours unlocked (0, 1 or 2),
  // the second is the maker's bought level. Level 2 with caramel alone gives IcecreamMachine_1_2.
  const char* body;
};

class MakerSlotsTest : public IcecreamKitchenTest, public kitchenkit::WithCase<MakerCase> {};

KITCHEN_TEST_P(MakerSlotsTest, TheMakerShowsTheSlotsAndBodyOfTheFlavoursUnlocked) {
  const MakerCase& c = GetParam();
  // Both flags and the maker's level are set ahead of Start, which reads them while laying out the
  // station; set afterwards they would leave slots and body unchanged for these checks.
  Global::set_CaramalIcecreamUnlock(c.caramel ? 1 : 0);
  Global::set_MatchaIcecreamUnlock(c.matcha ? 1 : 0);
  ApplianceRow(K::kIceCreamMakerEntry).upgradeLevel = 2;
  Start();
  // The first two slots are expected in each case, whatever is unlocked. Only slots 2 and 3 depend
  // on the flavours, and slot 3 needs caramel as well as matcha.
  EXPECT_TRUE(Shown(Slot(0)));
  EXPECT_TRUE(Shown(Slot(1)));
  EXPECT_EQ(Shown(Slot(2)), c.slot2);
  EXPECT_EQ(Shown(Slot(3)), c.slot3);
  EXPECT_EQ(SpriteNameOf(kitchen->icecreaMaker->gameObject()), c.body);
  EXPECT_FLOAT_EQ(IceCreamMaker::icecreemMakerPreparationtime, 5.0f) << "the pour time of the level bought";
}

KITCHEN_CASES(Flavours, MakerSlotsTest,
              kitchenkit::Cases(MakerCase{"TwoFlavours", false, false, false, false, "IcecreamMachine_0_2"},
                                MakerCase{"Caramel", true, false, true, false, "IcecreamMachine_1_2"},
                                MakerCase{"CaramelAndMatcha", true, true, true, true, "IcecreamMachine_2_2"},
                                // Matcha without caramel keeps the two-flavour machine.
                                MakerCase{"MatchaAlone", false, true, false, false, "IcecreamMachine_0_2"}),
              [](const testing::TestParamInfo<MakerCase>& p) { return std::string(p.param.name); });

TEST_F(IcecreamSetUpTest, PlayStartsWithEveryNozzleOffAndNoTimeOnAnySlot) {
  Start([](K&) {
    // Both lists are static and so outlive any one maker. They are filled with leftovers here
    // because lists that were zero from the beginning would let the checks below pass without any
    // clearing.
    IceCreamMaker::currentPreparationsTimeIcecreams.assign(4, 7.0f);
    IceCreamMaker::timerForIcecreaMmelt.assign(4, 12.0f);
  });
  for (int s = 0; s < IceCreamMaker::kSlots; ++s) {
    SCOPED_TRACE(s);
    // A nozzle's state is held in three places that must agree: the switch flag, the picture for
    // on and the picture for off. Checking only the flag would miss a lamp left in the wrong
    // position.
    EXPECT_FALSE(maker->isicecreamOnOff[static_cast<size_t>(s)]);
    EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[static_cast<size_t>(s)], 0.0f);
    EXPECT_FLOAT_EQ(IceCreamMaker::timerForIcecreaMmelt[static_cast<size_t>(s)], 0.0f);
    EXPECT_FALSE(maker->iccreammakerOn[static_cast<size_t>(s)]->enabled());
    EXPECT_TRUE(maker->iccreammakerOff[static_cast<size_t>(s)]->enabled());
  }
}

// --- Pictures of what stands in the maker and the fridge --------------------------------------

TEST_F(IcecreamSetUpTest, ConesInTheMakerAndTheFridgeShowTheirPartsAtTheLevelsPlayed) {
  // The levels differ between neighbouring parts so that a picture taken from the wrong row shows
  // up: lavender 2 against raspberry 3, cone 1 against wafer cigar 2. Sour patch has no level set
  // and is expected at 0.
  IngredientRow(K::kCandyFlossConeEntry).upgradeLevel = 1;
  IngredientRow(K::kLavenderEntry).upgradeLevel = 2;
  IngredientRow(K::kRaspberryEntry).upgradeLevel = 3;
  IngredientRow(K::kWaferCigarEntry).upgradeLevel = 2;
  IngredientRow(K::kCrystalizedFlowerEntry).upgradeLevel = 1;
  Start();
  // The same expectations run for a maker slot's cone and a fridge's cone, since both are dressed
  // from the same rows. They part ways only at the ice cream, which is checked after the loop.
  for (engine::GameObject* holder : {SlotCone(0), FridgeCone(1)}) {
    SCOPED_TRACE(holder->parentObject()->name());
    EXPECT_EQ(SpriteNameOf(Part(holder, "WaffleCone")), "cone_1");
    EXPECT_EQ(SpriteNameOf(Part(Part(holder, "WaffleCone"), "Floss")), "FlossOnCone");
    EXPECT_EQ(SpriteNameOf(Part(holder, "SourPatch")), "sourPatch_0");
    EXPECT_EQ(SpriteNameOf(Part(holder, "WaferCigar")), "waferCigar_2");
    EXPECT_EQ(SpriteNameOf(Part(holder, "CrystalisedFlower")), "crystalizedFlower_1");
  }
  // The flavour follows the slot: slot 0 pours lavender and slot 1 raspberry, each at the level of
  // its own row.
  EXPECT_EQ(SpriteNameOf(Part(SlotCone(0), "IceCream")), "lavender_2");
  EXPECT_EQ(SpriteNameOf(Part(SlotCone(1), "IceCream")), "raspberry_3");
  EXPECT_EQ(SpriteNameOf(Part(FridgeCone(1), "IceCream")), "iceCreamScene") << "a fridge's ice cream has no flavour id";
}

// --- Toppings ---------------------------------------------------------------------------------

TEST_F(IcecreamSetUpTest, ToppingPickersShowAtTheirLevelsOnceUnlocked) {
  IngredientRow(K::kSourPatchEntry).upgradeLevel = 2;
  IngredientRow(K::kToffeePopcornEntry).upgradeLevel = 1;
  // Wafer cigar gets a high level but no unlock flag, which proves that a bought level alone shows
  // no picker.
  IngredientRow(K::kWaferCigarEntry).upgradeLevel = 3;
  Global::set_ToffeePopcornUnlock(1);
  // Unlocked without a level being set, so the flower is expected at level 0, the opposite mix to
  // the wafer cigar above.
  Global::set_CrystalizedFlowerUnlock(1);
  Start();
  // Sour patch has no unlock flag set in this test and shows all the same; its level alone picks
  // which picker is seen.
  EXPECT_EQ(ChunkLevelsShown(kitchen->sourPatchChunk), std::vector<int>{2});
  EXPECT_FALSE(Shown(kitchen->sourPatchChunk[0].obj[0])) << "the first level-0 picker gives way";
  EXPECT_EQ(ChunkLevelsShown(kitchen->toffeePopcornChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->crystalizedFlowerChunk), std::vector<int>{0});
  EXPECT_TRUE(ChunkLevelsShown(kitchen->waferCigarChunk).empty()) << "locked";
  EXPECT_TRUE(ChunkLevelsShown(kitchen->chocotaleCandyChunk).empty()) << "locked";
}

// Counterpart to the level 2 case above, where the first level-0 picker is hidden: with no level
// bought that picker has to stay, so the hiding must depend on the level.
TEST_F(IcecreamSetUpTest, TheSourPatchAtLevelZeroShowsBothPickers) {
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->sourPatchChunk), std::vector<int>{0});
}

// --- The fridge -------------------------------------------------------------------------------

struct FridgeSlotsCase {
  const char* name;
  bool unlocked;
  int level;
  bool superChef;
  // One entry for each fridge slot. The test indexes it up to kFridgeSlots, so a row with fewer
  // entries would read past the end of the vector. In the unlocked rows level n opens the first n
  // + 1 slots.
  std::vector<bool> slots;
};

class FridgeTest : public IcecreamKitchenTest, public kitchenkit::WithCase<FridgeSlotsCase> {};

KITCHEN_TEST_P(FridgeTest, TheFridgeOpensTheSlotsOfItsBoughtLevelOnceUnlocked) {
  const FridgeSlotsCase& c = GetParam();
  // Lock and level are separate conditions. The Locked row has level 2 and still expects three
  // closed slots, so the level must not be looked at on its own.
  Global::set_fridgeUnlockedForIceCream(c.unlocked ? 1 : 0);
  Global::isSuperChefGameMode = c.superChef;
  ApplianceRow(K::kFridgeEntry).upgradeLevel = c.level;
  Start();
  for (int f = 0; f < kFridgeSlots; ++f) EXPECT_EQ(Shown(Fridge(f)), c.slots[static_cast<size_t>(f)]) << f;
  // The two signs exclude each other: exactly one of them shows, depending on the unlock flag and
  // not on the level or the game mode.
  EXPECT_EQ(Shown(kitchen->storageUnlock), c.unlocked);
  EXPECT_EQ(Shown(kitchen->StorageLock), !c.unlocked);
}

KITCHEN_CASES(Levels, FridgeTest,
              kitchenkit::Cases(FridgeSlotsCase{"Locked", false, 2, false, {false, false, false}},
                                FridgeSlotsCase{"Level0", true, 0, false, {true, false, false}},
                                FridgeSlotsCase{"Level1", true, 1, false, {true, true, false}},
                                // Super-chef levels keep the fridge bought.
                                FridgeSlotsCase{"Level1SuperChef", true, 1, true, {true, true, false}}),
              [](const testing::TestParamInfo<FridgeSlotsCase>& p) { return std::string(p.param.name); });

// --- Smoothies --------------------------------------------------------------------------------

struct SmoothieCase {
  const char* name;
  bool rose;
  bool forestBerry;
  // The dispensers open from the front without gaps, so a count is enough to describe them. Forest
  // berry without rose still gives 3, because the last smoothie unlocked decides and the middle
  // dispenser opens with it.
  int dispensers;
  // The first number is the machine's bought level, 1 in this test, and the second is the number
  // of dispensers less one: two dispensers give SmoothieDispenser_1_1.
  const char* machine;
};

class SmoothiesTest : public IcecreamKitchenTest, public kitchenkit::WithCase<SmoothieCase> {};

KITCHEN_TEST_P(SmoothiesTest, TheSmoothieMachineShowsOneDispenserPerSmoothie) {
  const SmoothieCase& c = GetParam();
  // Spearmint is on in each row, as the machine is only set up once it is unlocked; the test after
  // this one covers its absence.
  Global::set_SpearmintSmoothieUnlock(1);
  Global::set_RoseSmoothieUnlock(c.rose ? 1 : 0);
  Global::set_ForestBerrySmoothieUnlock(c.forestBerry ? 1 : 0);
  ApplianceRow(K::kSmoothieEntry).upgradeLevel = 1;
  Start();
  EXPECT_TRUE(RendererOn(drinks->gameObject()));
  EXPECT_EQ(SpriteNameOf(drinks->gameObject()), c.machine);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(Dispenser(i)), i < c.dispensers);
    // Being visible and being ready are separate states. A dispenser that shows but is not ready
    // would not serve, and one that is ready while hidden would be wrong as well.
    EXPECT_EQ(Dispenser(i)->GetComponent<DispenserDetails>()->isready, i < c.dispensers);
  }
}

KITCHEN_CASES(Unlocked, SmoothiesTest,
              kitchenkit::Cases(SmoothieCase{"Spearmint", false, false, 1, "SmoothieDispenser_1_0"},
                                SmoothieCase{"AndRose", true, false, 2, "SmoothieDispenser_1_1"},
                                SmoothieCase{"ForestBerryWithoutRose", false, true, 3, "SmoothieDispenser_1_2"},
                                SmoothieCase{"AllThree", true, true, 3, "SmoothieDispenser_1_2"}),
              [](const testing::TestParamInfo<SmoothieCase>& p) { return std::string(p.param.name); });

TEST_F(IcecreamSetUpTest, WithoutSpearmintTheSmoothieMachineStaysAsTheSceneHasIt) {
  // Rose is unlocked on purpose: a later smoothie must not bring up the machine without the first
  // one. The renderer stays off and the scene's own picture is left in place.
  Global::set_RoseSmoothieUnlock(1);
  Start();
  EXPECT_FALSE(RendererOn(drinks->gameObject()));
  EXPECT_EQ(SpriteNameOf(drinks->gameObject()), "machineScene");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Dispenser(i)));
}

// --- The candy-floss maker, super-chef levels and the screen ----------------------------------

class CandyFlossBodyTest : public IcecreamKitchenTest, public kitchenkit::WithCase<bool> {};

KITCHEN_TEST_P(CandyFlossBodyTest, TheCandyFlossMakerShowsItsLevelOrTheAutoCooker) {
  // Level 2 is bought in both runs, so in the auto-cooker run the level picture would be
  // flossMaker_2 if the auto cooker did not take precedence over it.
  ApplianceRow(K::kCandyFlossMakerEntry).upgradeLevel = 2;
  Global::set_isAutoCookerEnabledForIceCream(GetParam());
  Start();
  EXPECT_EQ(SpriteNameOf(floss->candyFlossMakerBase.get()), GetParam() ? "AutoCandyFlossmaker" : "flossMaker_2");
}

KITCHEN_CASES(AutoCooker, CandyFlossBodyTest, kitchenkit::Cases(false, true));

TEST_F(IcecreamSetUpTest, SuperChefLevelsPlayEveryStationAtLevelThree) {
  // No row is given a level in this test, so each 3 in the pictures below can only come from the
  // game mode and not from something bought.
  Global::isSuperChefGameMode = true;
  // Replaces the pour time that otherwise goes with the maker's level; the value 7 is what the
  // maker's preparation time has to read after Start.
  Global::superChefModeCookingTime = 7;
  Global::set_SpearmintSmoothieUnlock(1);
  // Unlocked so that the hidden tray at the end is owed to super-chef mode and not to a missing
  // unlock.
  Global::set_CakePopUnlock(1);
  Start();
  EXPECT_FLOAT_EQ(IceCreamMaker::icecreemMakerPreparationtime, 7.0f);
  EXPECT_EQ(SpriteNameOf(kitchen->icecreaMaker->gameObject()), "IcecreamMachine_0_3");
  EXPECT_EQ(SpriteNameOf(floss->candyFlossMakerBase.get()), "flossMaker_3");
  EXPECT_EQ(SpriteNameOf(drinks->gameObject()), "SmoothieDispenser_3_0");
  EXPECT_EQ(ChunkLevelsShown(kitchen->sourPatchChunk), std::vector<int>{3});
  EXPECT_EQ(SpriteNameOf(Part(SlotCone(0), "IceCream")), "lavender_3");
  EXPECT_FALSE(Shown(cakePopTray->transform()->parent()->gameObject())) << "no cake pops in super-chef levels";
}

struct ScreenCase {
  const char* name;
  bool tablet;
  int height;
  // The expected numbers are cut, not rounded. On a phone 1080 x 7 / 100 is 75.6 and gives 75, and
  // 1334 x 7 / 100 is 93.38 and gives 93; rounding would turn the first into 76.
  float offset;
};

class HeldOffsetTest : public IcecreamKitchenTest, public kitchenkit::WithCase<ScreenCase> {};

KITCHEN_TEST_P(HeldOffsetTest, TheHeldItemRidesAboveTheFingerByTheScreensHeight) {
  Global::isTablet = GetParam().tablet;
  // Only the height varies between the cases and the width stays at 1920, so a result that
  // followed the width would fail. The size is set before Start, which works out the offset.
  engine::Screen::SetSize(1920, GetParam().height);
  Start();
  EXPECT_FLOAT_EQ(kitchen->offsetY, GetParam().offset);
}

// In whole pixels: 7560 / 200 is 37 on a tablet.
KITCHEN_CASES(Screens, HeldOffsetTest,
              kitchenkit::Cases(ScreenCase{"Tablet1080", true, 1080, 37.0f},
                                ScreenCase{"Phone1080", false, 1080, 75.0f},
                                ScreenCase{"Phone1334", false, 1334, 93.0f}),
              [](const testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

// --- The cake-pop tray ------------------------------------------------------------------------

struct TrayCase {
  const char* name;
  int unlocked;
  int left;
  // The refill button belongs to a tray that is unlocked and empty. A locked tray is closed too,
  // but with three pops in stock it offers no refill.
  bool refill;
  bool open;
};

class CakePopTrayTest : public IcecreamKitchenTest, public kitchenkit::WithCase<TrayCase> {};

KITCHEN_TEST_P(CakePopTrayTest, AnEmptyCakePopTrayWaitsForARefillAndALockedOneTakesNoTouch) {
  const TrayCase& c = GetParam();
  Global::set_CakePopUnlock(c.unlocked);
  Global::set_CakePopCount(c.left);
  Start();
  // Shadow and collider are both forced on after Start, so that finding them off later proves
  // StartGameplay closed the tray; they might otherwise have been off already.
  CakePopShadow(0)->SetActive(true);
  cakePopTray->GetComponent<engine::BoxCollider>()->set_enabled(true);
  kitchen->StartGameplay();
  EXPECT_EQ(Shown(kitchen->refillSpecialItem), c.refill);
  EXPECT_EQ(cakePopTray->GetComponent<engine::BoxCollider>()->enabled(), c.open);
  EXPECT_EQ(Shown(CakePopShadow(0)), c.open) << "the first shadow hides with the tray closed";
}

KITCHEN_CASES(Stock, CakePopTrayTest,
              kitchenkit::Cases(TrayCase{"CakePopsLeft", 1, 3, false, true}, TrayCase{"NoneLeft", 1, 0, true, false},
                                TrayCase{"Locked", 0, 3, false, false}),
              [](const testing::TestParamInfo<TrayCase>& p) { return std::string(p.param.name); });

// --- The held item and its source -------------------------------------------------------------

TEST_F(IcecreamSetUpTest, EachFrameACarriedConeAndAGlassKeepTheirCarriedSize) {
  Start();
  struct HeldCase {
    const char* name;
    engine::Vector3 expected;
  };
  // The object's name decides: a carried cone is held at 0.85 on all three axes, a glass at 1, and
  // a topping is left alone. The topping row keeps the 2, 2, 1 set below, which shows the rule
  // does not reach other names.
  for (const HeldCase& c : {HeldCase{"Item(Clone)", {0.85f, 0.85f, 0.85f}}, HeldCase{"Main Beverage", {1, 1, 1}},
                            HeldCase{"SourPatch_0(Clone)", {2, 2, 1}}}) {
    SCOPED_TRACE(c.name);
    auto* held = scene.Object(c.name);
    held->transform()->set_localScale({2, 2, 1});
    kitchen->selectedObject = held;
    // One frame is enough, as the size is put back in the per-frame work and not at the moment of
    // picking up.
    Step();
    EXPECT_EQ(held->transform()->localScale(), c.expected);
  }
}

TEST_F(IcecreamSetUpTest, EnableItemGivesBackEachKindOfSource) {
  // Stock and unlock are in place before Start for the last part of the test, where three pops
  // left out of five make piece 2 the next one.
  Global::set_CakePopUnlock(1);
  Global::set_CakePopCount(3);
  Start();
  // A cone taken from a maker slot.
  Carry(SlotCone(0));
  // EnableItem shows the source again and empties itemSelected. The test then clears
  // selectedObject by itself before the next carry, so the three parts do not depend on each
  // other.
  kitchen->EnableItem();
  EXPECT_TRUE(Shown(SlotCone(0)));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  kitchen->selectedObject = nullptr;

  // A glass: its shadow back.
  Carry(Glass(1));
  kitchen->EnableItem();
  EXPECT_TRUE(RendererOn(Glass(1)));
  // The shadow belongs to the dispenser with the glass's own index, so glass 1 has to bring back
  // the shadow under dispenser 1.
  EXPECT_TRUE(Shown(Part(Dispenser(1), "Shadow")));
  kitchen->selectedObject = nullptr;

  // A cake pop: the shadow of the piece the tray hands out next (2 of 5 used).
  sound.Clear();
  Carry(CakePop(2));
  kitchen->EnableItem();
  EXPECT_TRUE(RendererOn(CakePop(2)));
  EXPECT_TRUE(Shown(CakePopShadow(2)));
  // The sounds were cleared just before this carry, so the pick sound counts for the cake pop and
  // not for the cone or glass before it.
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK1));
}

// --- The end of a level -----------------------------------------------------------------------

TEST_F(IcecreamSetUpTest, ResetProgressEmptiesTheStationsAndDropsTheCarriedCopy) {
  Start();
  // A waiting customer is needed for the last checks: the reset has to hide the figure and empty
  // both customer lists.
  auto guest = Order(0, {372});
  for (engine::GameObject* holder : {SlotCone(0), FridgeCone(2)}) IceCreamIn(holder, 372);
  // From here each piece of station state is pushed away from its resting value: a pouring stream,
  // a melting drip, a lit nozzle, a half-poured slot and a visible glass. Anything left at rest
  // would pass without the reset doing its work.
  maker->icecreamMakerparticle[0]->gameObject()->SetActive(true);
  maker->meltParticle[1]->gameObject()->SetActive(true);
  maker->iccreammakerOn[0]->set_enabled(true);
  IceCreamMaker::currentPreparationsTimeIcecreams[0] = 4.2f;
  Glass(0)->SetActive(true);
  SlotCone(1)->transform()->set_localScale({0.7f, 0.6f, 1});
  engine::GameObject* copy = Carry(SlotCone(1));
  copy->transform()->set_localScale({0.85f, 0.85f, 0.85f});
  // A Ref turns false once its object is destroyed, which a raw pointer would not tell. It is
  // taken before the reset because the kitchen lets go of its own reference.
  engine::Ref<engine::GameObject> held = copy;

  kitchen->ResetProgress();
  // A frame passes between the reset and the check on the carried copy, so its removal has time to
  // take effect before the reference is tested.
  Step();
  EXPECT_FALSE(held) << "the carried copy is gone";
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  // The scaling state goes back together with the hand: doScale on and scaleX at 0, so the next
  // level's first pick-up does not begin halfway through an old one.
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(Part(SlotCone(0), "IceCream")));
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[0], 0.0f);
  EXPECT_FALSE(Shown(maker->icecreamMakerparticle[0]->gameObject()));
  EXPECT_FALSE(Shown(maker->meltParticle[1]->gameObject()));
  EXPECT_FALSE(maker->iccreammakerOn[0]->enabled());
  // Clearing the lit picture is not enough; the off picture has to return, or the nozzle would
  // show neither state.
  EXPECT_TRUE(maker->iccreammakerOff[0]->enabled());
  EXPECT_FALSE(Shown(Part(FridgeCone(2), "IceCream")));
  EXPECT_TRUE(Shown(Part(Part(FridgeCone(2), "WaffleCone"), "Floss"))) << "the fridge keeps a bare cone";
  for (int c = 0; c < 3; ++c) EXPECT_FALSE(Shown(FlossCone(c)));
  EXPECT_FALSE(Shown(guest.figure));
  EXPECT_FALSE(Shown(Glass(0)));
  // Both lists have to be emptied, since the customer was ordered before the reset and would
  // otherwise be carried into the next level.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

TEST_F(IcecreamSetUpTest, ResetProgressWithNothingCarriedOnlyClearsTheHand) {
  Start();
  // Sets the source directly without Carry, so no copy exists and selectedObject is null. The
  // reset must cope with a source that has no copy to destroy.
  kitchen->itemSelected = Glass(0);
  kitchen->isItemSelected = true;
  kitchen->ResetProgress();
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
}

TEST_F(IcecreamSetUpTest, TheResultScreenStopsThePouringAndTheMeltingOfEverySlot) {
  Start();
  // Slot 0 is prepared as a finished ice cream that melts and slot 1 as one still pouring, so a
  // single stop has to end two different timed jobs.
  IceCreamIn(SlotCone(0), 372);
  maker->icecreamWaffleCone[0]->SetActive(true);
  maker->icecreamWaffleCone[1]->SetActive(true);
  Part(SlotCone(1), "WaffleCone")->SetActive(true);
  ASSERT_TRUE(maker->StartPouring(1));
  // Time poured and time needed are both 3.0, which makes slot 0 count as full before its melting
  // routine is started by hand.
  IceCreamMaker::currentPreparationsTimeIcecreams[0] = 3.0f;
  IceCreamMaker::icecreemMakerPreparationtime = 3.0f;
  maker->StartCoroutine(maker->ClaculateTimeAfterIcecreammade(0));
  RunGameSeconds(1.0f);
  const float poured = IceCreamMaker::currentPreparationsTimeIcecreams[1];
  const float standing = IceCreamMaker::timerForIcecreaMmelt[0];
  // Guards against an empty proof: if slot 1 had not begun to pour, finding its time unchanged
  // later would mean nothing.
  ASSERT_GT(poured, 0.0f);

  // Called ResetIcecreamAudio, but the checks below hold it to more than sound: the pour time and
  // the melt time must both stop moving.
  contracts::Get<contracts::StreetKitchen>().ResetIcecreamAudio();
  // 25 seconds against a 3 second pour leaves ample room for a job that was still running to move
  // its timer.
  RunGameSeconds(25.0f);
  EXPECT_FLOAT_EQ(IceCreamMaker::currentPreparationsTimeIcecreams[1], poured) << "no pouring steps";
  EXPECT_FLOAT_EQ(IceCreamMaker::timerForIcecreaMmelt[0], standing) << "no melting";
  EXPECT_FALSE(RecordOf(SlotCone(0))->didOverflowicecream);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ICECREAM_OVERFLOW));
}

// --- The pictures' names ---------------------------------------------------------------------

TEST_F(IcecreamSetUpTest, TheKitchenNamesThePicturesItsStreetsSpriteBindingFills) {
  Start();
  using S = IcecreamKitchenManagerSprites;
  struct NameCase {
    // A reference, so the table compared is the live static one and not a copy. The strings are
    // matched letter for letter, which makes their exact spelling part of what is kept.
    const std::vector<std::string>& table;
    std::vector<std::string> expected;
  };
  const NameCase cases[] = {
      {S::candyFlossConeSpriteName, {"WaffleCones_0", "WaffleCones_1", "WaffleCones_2", "WaffleCones_3"}},
      {S::IcecreamMakerThreeUnlockUpgradeSpriteName,
       {"IcecreamMachine_1_0", "IcecreamMachine_1_1", "IcecreamMachine_1_2", "IcecreamMachine_1_3"}},
      {S::caramelIcecreamSpriteName, {"CarmelIcecream", "CarmelIcecream", "CarmelIcecream", "CarmelIcecream"}},
      {S::toffeePopcornSpriteName,
       {"ToffePopcornPicker_0", "ToffePopcornPicker_1", "ToffePopcornPicker_2", "ToffePopcornPicker_3"}},
      {S::roseSmoothieSpriteName,
       {"RaspberryRoseGlass_0", "RaspberryRoseGlass_1", "RaspberryRoseGlass_2", "RaspberryRoseGlass_3"}},
  };
  for (const NameCase& c : cases) EXPECT_EQ(c.table, c.expected);
  // Twelve names are four levels times three smoothie counts. The size is asserted first because
  // indexes 5 and 11 are read next. Index 5 is level 1 + 4 x 1, two smoothies; index 11 is level 3
  // + 4 x 2, three smoothies.
  ASSERT_EQ(S::smoothiDispneserName.size(), 12u);
  EXPECT_EQ(S::smoothiDispneserName[0], "SmoothieDispenser_0_0");
  EXPECT_EQ(S::smoothiDispneserName[5], "SmoothieDispenser_1_1") << "level + 4 x (smoothies - 1)";
  EXPECT_EQ(S::smoothiDispneserName[11], "SmoothieDispenser_3_2");
  EXPECT_EQ(S::overflowIcecreamSpriteName[2], "CaramelIcecream_Melt");
}

// --- Life cycle and links ---------------------------------------------------------------------

TEST_F(IcecreamSetUpTest, TheLiveKitchenAnswersTheStreetsLinks) {
  // Below spearmint's unlock level, so Start leaves it locked and the unlock at the end of the
  // test can only come through the service.
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::IcecreamKitchenManager), kitchen->dustbin.get());
  // The kitchen answers for its own id only; asking for another street's dustbin yields null, not
  // this kitchen's.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BreakfastKitchenManager), nullptr);
  IceCreamIn(SlotCone(0), 372);
  street.ResetProgress();
  EXPECT_FALSE(Shown(Part(SlotCone(0), "IceCream"))) << "the result screen's reset reaches the kitchen";

  contracts::IceCreamKitchen& icecream = contracts::Get<contracts::IceCreamKitchen>();
  EXPECT_EQ(icecream.storageSlot(1), Fridge(1));
  // Both ends of the range are tried: one past the last slot and a negative index must give null
  // instead of reading outside the slots.
  EXPECT_EQ(icecream.storageSlot(kFridgeSlots), nullptr);
  EXPECT_EQ(icecream.storageSlot(-1), nullptr);
  Carry(Glass(0));
  // The link hands out the source glass on its stand, not the copy that moves with the finger.
  EXPECT_EQ(icecream.itemSelected(), Glass(0));

  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  // The lookup returns a pointer that may be null, unlike the reference from Get, so it is
  // asserted before use.
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(kProductUnlock.at(K::kSpearmintEntry));
  EXPECT_EQ(Global::SpearmintSmoothieUnlock(), 1);
}

TEST_F(IcecreamSetUpTest, TheLevelScreensStartReachesTheCandyFlossMakerWithItsPermission) {
  Start();
  EXPECT_TRUE(floss->canStartCandyFloss);
  // canStartCandyFloss means the maker is idle. Calling it directly has to leave it idle, because
  // the kitchen's static permission flag has not been raised.
  floss->StartNow();
  EXPECT_TRUE(floss->canStartCandyFloss) << "no start without the kitchen's permission";

  // Raises the permission and starts the maker in one call. The maker then lowers the flag, so one
  // permission is good for one batch.
  contracts::Get<contracts::StreetKitchen>().StartCandyFlossMaker();
  EXPECT_FALSE(floss->canStartCandyFloss) << "the maker took the start";
  EXPECT_FALSE(K::startCandyFlossMaker) << "and used up the permission";
}

TEST_F(IcecreamSetUpTest, TheMakerEmptyingAConeHolderLetsGoOfTheKitchensHand) {
  Start();
  IceCreamIn(SlotCone(0), 372);
  Carry(SlotCone(0));
  engine::Ref<engine::GameObject> copy = kitchen->selectedObject;
  // The copy is destroyed before the maker is called, so the kitchen still has a source marked as
  // held but no living copy behind it; the reset has to release that hand all the same.
  engine::Destroy(copy.get());
  maker->ResetIceCremCone(SlotCone(0)->transform());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_TRUE(Shown(SlotCone(0)));
  // An emptied holder's record goes back to -1, the value for no product, so the slot can be
  // filled afresh.
  EXPECT_EQ(RecordOf(SlotCone(0))->productID, -1);
}

TEST_F(IcecreamSetUpTest, AGoneKitchenAnswersNoMore) {
  Start();
  engine::Destroy(kitchen->gameObject());
  // The fixture's own pointer is dropped at once, so nothing in the test can reach the destroyed
  // kitchen during the next frame.
  kitchen = nullptr;
  Step();
  EXPECT_EQ(K::instance(), nullptr);
  EXPECT_EQ(TouchKitchens::Find(kStreet), nullptr);
  // The contract can still be fetched after the kitchen has gone; callers get null from it and
  // need no check of their own that the kitchen lives.
  EXPECT_EQ(contracts::Get<contracts::IceCreamKitchen>().storageSlot(0), nullptr);
  contracts::Get<contracts::StreetKitchen>().StartCandyFlossMaker();
  // The floss maker is still there, so its staying idle shows that the start was dropped on the
  // way and did not reach it.
  EXPECT_TRUE(floss->canStartCandyFloss);
}

}  // namespace
}  // namespace icecreamtest

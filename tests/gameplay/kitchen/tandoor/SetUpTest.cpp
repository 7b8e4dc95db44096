// The tandoor kitchen's life cycle, unlocking by level (each flag counted
// once), the naan slicers' states, the level start by upgrade level and in
// super-chef levels, the pictures by level, the per-frame slicer recovery,
// the reset after a level and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenFixture.h"

namespace {

using tandoortest::TandoorKitchenTest;
using K = TandoorKitchenManager;
using State = contracts::NanSlicerState;

class TandoorSetUpTest : public TandoorKitchenTest {};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(TandoorSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::TandoorKitchen>().nanSlicerPrepObject(0), nullptr);
}

// Off the level screen the kitchen neither unlocks nor lays out anything.
TEST_F(TandoorSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 30;
  Start();
  EXPECT_FALSE(Global::tandoorChickenUnlocked());
  EXPECT_FALSE(Shown(kitchen->tandoorPlateChunk[0]));
  EXPECT_TRUE(Shown(kitchen->tandoorOvenLock[0]));
  EXPECT_EQ(K::nanSlicer1State, State::Locked);
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* item;
  bool (*flag)();
  int level;  // the first level that turns it on
};

// Each flag turns on at the lowest unlock level of the items that share it:
// the lassi and its maker, the naan and its slicer, the clay oven and the
// tabletop.
const UnlockCase kUnlocks[] = {
    {"naan", &Global::tandoorNanUnlocked, 0},
    {"clay oven (by the tabletop)", &Global::tandoorClayOvenUnlocked, 0},
    {"lassi", &Global::tandoorLassiMakerUnlocked, 2},
    {"butter chicken", &Global::tandoorButterChickenUnlocked, 3},
    {"raita", &Global::tandoorRaitaUnlocked, 5},
    {"biriyani", &Global::tandoorBiriyaniUnlocked, 7},
    {"chicken", &Global::tandoorChickenUnlocked, 9},
    {"halwa", &Global::tandoorHalwaUnlocked, 11},
};

// Level by level, each flag turns on at its level and stays on, and the
// unlock counter grows by one per flag turned on: never again for a flag
// already on, and once for a flag two items share.
TEST_F(TandoorSetUpTest, EachFlagTurnsOnAtItsLevelAndCountsOnce) {
  UseScreen(StateID::MainMenuState);
  Start();
  for (int level = 0; level <= 12; ++level) {
    SCOPED_TRACE(level);
    kitchen->CheckForItemUnlocking(level);
    int on = 0;
    for (const UnlockCase& c : kUnlocks) {
      EXPECT_EQ(c.flag(), c.level <= level) << c.item;
      on += c.flag() ? 1 : 0;
    }
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), on) << "one count per flag turned on";
    kitchen->CheckForItemUnlocking(level);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), on) << "checking the same level again counts nothing";
  }
  kitchen->CheckForItemUnlocking(0);
  EXPECT_TRUE(Global::tandoorHalwaUnlocked()) << "a replayed earlier level keeps every flag";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 8);
}

// Two items that share a flag and reach their levels together count it once;
// a flag set before (by an earlier level or the customer support) counts nothing.
TEST_F(TandoorSetUpTest, ItemsSharingAFlagCountItOnce) {
  struct Case {
    const char* what;
    int product, ingredient, appliance;  // entries whose unlock level becomes 4; -1 none
  } cases[] = {{"lassi and lassi maker", K::kLassiEntry, -1, K::kLassiMakerEntry},
               {"naan and naan slicer", -1, K::kNaanEntry, K::kNaanSlicerEntry},
               {"clay oven and tabletop", -1, -1, K::kClayOvenEntry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    for (auto& [key, row] : upgrades->ingredients) row.unlockLevel = 50;
    for (auto& [key, row] : upgrades->products) row.unlockLevel = 50;
    for (auto& [key, row] : upgrades->appliances) row.unlockLevel = 50;
    if (c.product >= 0) ProductRow(c.product).unlockLevel = 4;
    if (c.ingredient >= 0) IngredientRow(c.ingredient).unlockLevel = 4;
    ApplianceRow(c.appliance).unlockLevel = 4;
    if (c.appliance == K::kClayOvenEntry) ApplianceRow(K::kTabletopEntry).unlockLevel = 4;
    UseScreen(StateID::MainMenuState);
    if (!kitchen) Start();
    kitchen->CheckForItemUnlocking(4);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 1);
  }
  engine::PlayerPrefs::DeleteAll();
  Global::set_tandoorClayOvenUnlocked(true);
  kitchen->CheckForItemUnlocking(4);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0) << "a flag already on counts nothing";
}

// A catalogue without the row keeps its item locked rather than opening it
// at the first level.
TEST_F(TandoorSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  upgrades->ingredients.erase({kStreet, K::kRaitaEntry});
  Start();
  kitchen->CheckForItemUnlocking(99);
  EXPECT_FALSE(Global::tandoorRaitaUnlocked());
  EXPECT_TRUE(Global::tandoorBiriyaniUnlocked());
}

// The naan slicers' states at a level start: slicer 1 ready for naan once
// the slicer is reached, whatever the last level left; slicer 2 from the
// slicer level bought 2 on (also in super-chef levels, where the stations
// read 3), else locked when the slicer opens the naan now, else as it was.
struct SlicerCase {
  const char* name;
  int slicerLevel;  // bought
  bool superChef;
  bool naanAlreadyOn;
  int levelNo;
  State before1, before2;
  State after1, after2;
};

const SlicerCase kSlicers[] = {
    {"BelowItsLevelBothKeep", 0, false, false, 0, State::Working, State::Locked, State::Working, State::Locked},
    {"LevelOneOpensOnlySlicerOne", 1, false, false, 1, State::Locked, State::Locked, State::Empty, State::Locked},
    {"LevelOneLocksASecondSlicerWhenItOpensTheNaan", 1, false, false, 1, State::Locked, State::Working, State::Empty,
     State::Locked},
    {"LevelOneKeepsTheSecondWhenTheNaanWasOn", 1, false, true, 1, State::NotStartable, State::Working, State::Empty,
     State::Working},
    {"LevelTwoOpensBoth", 2, false, false, 1, State::Locked, State::Locked, State::Empty, State::Empty},
    {"LevelTwoEmptiesBothAfterALevel", 3, false, true, 5, State::Working, State::NotStartable, State::Empty,
     State::Empty},
    {"SuperChefAtBoughtLevelOneKeepsTheSecondLocked", 1, true, false, 1, State::Locked, State::Locked, State::Empty,
     State::Locked},
    {"SuperChefAtBoughtLevelTwoOpensBoth", 2, true, false, 1, State::Locked, State::Locked, State::Empty, State::Empty},
};

class TandoorSlicerTest : public TandoorSetUpTest, public kitchenkit::WithCase<SlicerCase> {};

KITCHEN_TEST_P(TandoorSlicerTest, TheSlicersStatesFollowTheLevelAndTheSlicerBought) {
  const SlicerCase& c = GetParam();
  {
    UseScreen(StateID::MainMenuState);
    Global::isSuperChefGameMode = c.superChef;
    IngredientRow(K::kNaanEntry).unlockLevel = 30;  // the slicer alone opens the naan
    ApplianceRow(K::kNaanSlicerEntry).upgradeLevel = c.slicerLevel;
    Start();
    Global::set_tandoorNanUnlocked(c.naanAlreadyOn);
    K::nanSlicer1State = c.before1;
    K::nanSlicer2State = c.before2;
    kitchen->CheckForItemUnlocking(c.levelNo);
    EXPECT_EQ(K::nanSlicer1State, c.after1);
    EXPECT_EQ(K::nanSlicer2State, c.after2);
  }
}

KITCHEN_CASES(Cases, TandoorSlicerTest, kitchenkit::CasesIn(kSlicers),
              [](const testing::TestParamInfo<SlicerCase>& p) { return std::string(p.param.name); });

// The halwa tray takes touches only with halwa unlocked, in stock and
// outside the Pelbin event.
TEST_F(TandoorSetUpTest, TheHalwaTrayOpensOnlyWithHalwaUnlockedInStockAndOutsideTheEvent) {
  struct Case {
    bool unlocked;
    int count;
    bool pelbin;
    bool open;
  } cases[] = {{true, 3, false, true},
               {true, 1, false, true},
               {true, 0, false, false},
               {false, 3, false, false},
               {true, 3, true, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << "/" << c.count << "/" << c.pelbin);
    Global::set_tandoorHalwaUnlocked(c.unlocked);
    Global::set_TandoorHalwaCount(c.count);
    Global::isPelbinEventGameMode = c.pelbin;
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(kitchen->halwaTray->enabled(), c.open);
  }
}

// --- Level start ------------------------------------------------------------------------------

// The stations in use follow the capacities, and the stations shown the
// levels played (3 in super-chef levels, which also put the halwa away).
struct LayoutCase {
  const char* name;
  int level;
  bool superChef;
  int places;
  int dispensers;
  int slots;
  int shownLevel;
};

const LayoutCase kLayouts[] = {
    {"level0", 0, false, 2, 1, 1, 0},
    {"level1", 1, false, 3, 2, 2, 1},
    {"level2", 2, false, 4, 2, 3, 2},
    {"superChefAtLevel0", 0, true, 4, 2, 4, 3},
};

class TandoorLayoutTest : public TandoorSetUpTest, public kitchenkit::WithCase<LayoutCase> {};

KITCHEN_TEST_P(TandoorLayoutTest, StationsInUseAndShownFollowTheUpgradeLevels) {
  const LayoutCase& c = GetParam();
  {
    UnlockEverything();
    Global::isSuperChefGameMode = c.superChef;
    Global::levelNumber = 40;
    for (auto& [key, row] : upgrades->ingredients) row.upgradeLevel = c.level;
    for (auto& [key, row] : upgrades->appliances) row.upgradeLevel = c.level;
    for (auto& [key, row] : upgrades->products) row.upgradeLevel = c.level;
    Start();
    const size_t l = static_cast<size_t>(c.shownLevel);
    for (int i = 0; i < kPlaces; ++i) {
      SCOPED_TRACE(i);
      const bool inUse = i < c.places;
      EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !inUse);
      auto* details = Place(i)->GetComponent<PlateDetails>();
      EXPECT_EQ(details->isUnlocked, inUse);
      EXPECT_TRUE(details->isEmpty);
    }
    for (int i = 0; i < kSlots; ++i) {
      SCOPED_TRACE(i);
      const bool open = i < c.slots;
      EXPECT_EQ(Slot(i)->GetComponent<engine::BoxCollider>()->enabled(), open);
      EXPECT_EQ(Shown(kitchen->tandoorOvenLock[static_cast<size_t>(i)]), !open);
      EXPECT_EQ(Oven(i)->isUnlocked, open);
    }
    for (int i = 0; i < kDispensers; ++i) EXPECT_EQ(Shown(Machine(i)), i < c.dispensers) << "dispenser " << i;
    EXPECT_FALSE(Shown(drinks->colaDrop[0]->gameObject())) << "the drinks start when the goals close";
    for (const auto* set : {&kitchen->chickenBase, &kitchen->nanBase, &kitchen->NanSlicerObject,
                            &kitchen->MangoLassiObject, &kitchen->tandoorPlateChunk, &kitchen->tandoorBiriyaniChunk,
                            &kitchen->tandoorRaitaChunk, &kitchen->tandoorButterChickenChunk}) {
      for (size_t level = 0; level < 4; ++level) EXPECT_EQ(Shown(set->at(level)), level == l) << set->at(level)->name();
    }
    EXPECT_EQ(Shown(engine::ParentOf(halwa->gameObject())), !c.superChef) << "no halwa in super-chef levels";
  }
}

KITCHEN_CASES(Levels, TandoorLayoutTest, kitchenkit::CasesIn(kLayouts),
              [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// Locked items stay off the counter; the oven still opens its first slot.
TEST_F(TandoorSetUpTest, LockedItemsStayHiddenAndTheFirstSlotOpens) {
  for (auto& [key, row] : upgrades->ingredients) row.unlockLevel = 50;
  for (auto& [key, row] : upgrades->products) row.unlockLevel = 50;
  for (auto& [key, row] : upgrades->appliances) row.unlockLevel = 50;
  Global::levelNumber = 1;
  Start();
  for (const auto* set :
       {&kitchen->chickenBase, &kitchen->nanBase, &kitchen->NanSlicerObject, &kitchen->MangoLassiObject,
        &kitchen->tandoorBiriyaniChunk, &kitchen->tandoorRaitaChunk, &kitchen->tandoorButterChickenChunk})
    for (const auto& station : *set) EXPECT_FALSE(Shown(station)) << station->name();
  EXPECT_TRUE(Shown(kitchen->tandoorPlateChunk[0])) << "the plates are always there";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_TRUE(Oven(0)->isUnlocked);
  EXPECT_FALSE(Oven(1)->isUnlocked);
  EXPECT_EQ(K::nanSlicer1State, State::Locked);
}

// The carried item floats 7% of the screen's height above the finger, half
// that on a tablet, in whole pixels.
class TandoorHoldHeightTest : public TandoorSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(TandoorHoldHeightTest, TheCarriedItemFloatsByTheScreensHeight) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Device, TandoorHoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// A damaged save's level outside 0 to 3 is read as the nearest level, with
// a warning, instead of reading past the station tables.
TEST_F(TandoorSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearest) {
  UnlockEverything();
  ApplianceRow(K::kClayOvenEntry).upgradeLevel = 9;
  IngredientRow(K::kChickenEntry).upgradeLevel = -4;
  ApplianceRow(K::kPlateEntry).upgradeLevel = 12;
  Start();
  for (int i = 0; i < kSlots; ++i) EXPECT_TRUE(Oven(i)->isUnlocked) << "slot " << i;
  EXPECT_TRUE(Shown(kitchen->chickenBase[0]));
  EXPECT_TRUE(Shown(kitchen->tandoorPlateChunk[3]));
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Saved upgrade level 9 is outside 0 to 3; level 3 is used"));
}

// The customers stand at their rest size once the level is laid out.
TEST_F(TandoorSetUpTest, TheLevelStartPutsTheCustomersAtTheirRestSize) {
  Start([this](K& k) {
    auto* figure = scene.Object("Customer1");
    figure->transform()->set_localScale({2, 3, 4});
    k.scaleCustomers.push_back({0.9f, 0.8f, figure->transform()});
  });
  const engine::Vector3 s = kitchen->scaleCustomers[0].customerobj->localScale();
  EXPECT_FLOAT_EQ(s.x, 0.9f);
  EXPECT_FLOAT_EQ(s.y, 0.8f);
  EXPECT_FLOAT_EQ(s.z, 1.0f);
}

// --- Pictures by level ------------------------------------------------------------------------

// The food lying on the plates is drawn at its level (3 in super-chef
// levels), the pieces' own pictures too; the bare plate keeps its picture.
TEST_F(TandoorSetUpTest, TheFoodOnThePlatesIsDrawnAtItsLevel) {
  for (const bool superChef : {false, true}) {
    SCOPED_TRACE(superChef);
    Global::isSuperChefGameMode = superChef;
    IngredientRow(K::kNaanEntry).upgradeLevel = 1;
    IngredientRow(K::kChickenEntry).upgradeLevel = 2;
    IngredientRow(K::kRaitaEntry).upgradeLevel = 0;
    if (!kitchen) Start();
    kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
    auto level = [superChef](int bought) { return std::to_string(superChef ? 3 : bought); };
    for (int i = 0; i < kPlaces; ++i) {
      EXPECT_EQ(SpriteNameOf(Piece(i, "Naan")), "naanOnPlate_" + level(1));
      EXPECT_EQ(SpriteNameOf(Piece(i, "Naan")->transform()->GetChild(0)->gameObject()), "naanOnPlate_" + level(1));
      EXPECT_EQ(SpriteNameOf(Piece(i, "TandoorChicken")), "RawTandooriChicken_" + level(2));
      EXPECT_EQ(SpriteNameOf(Piece(i, "ButterChicken")), "butterChickenOnPlate_" + level(0));
      EXPECT_EQ(SpriteNameOf(Piece(i, "Raita")), "raitaOnPlate_" + level(0));
      EXPECT_EQ(SpriteNameOf(Piece(i, "Biryani")), "biriyaniOnPlate_" + level(0));
      EXPECT_EQ(SpriteNameOf(Piece(i, "Plate")), "piecePlate");
    }
  }
}

// --- Per frame --------------------------------------------------------------------------------

// A slicer whose cut naan were both taken is free for the next naan; one
// still lying there keeps it waiting, and no other state changes.
TEST_F(TandoorSetUpTest, ASlicerWhoseCutNaanAreBothTakenIsFreeAgain) {
  Start();
  K::nanSlicer1State = State::NotStartable;
  K::nanSlicer2State = State::NotStartable;
  CutNaan(0)->SetActive(true);
  Step();
  EXPECT_EQ(K::nanSlicer1State, State::NotStartable) << "one cut naan still lies on slicer 1";
  EXPECT_EQ(K::nanSlicer2State, State::Empty);
  CutNaan(0)->SetActive(false);
  Step();
  EXPECT_EQ(K::nanSlicer1State, State::Empty);

  for (State other : {State::Locked, State::Working, State::Startable}) {
    K::nanSlicer1State = other;
    K::nanSlicer2State = other;
    Step();
    EXPECT_EQ(K::nanSlicer1State, other);
    EXPECT_EQ(K::nanSlicer2State, other);
  }
}

// A new selection gets its pick-up size once, on its first frame in the
// hand, by its name; a plate's or slot's item also shrinks its first shown
// part, a halwa's parts keep theirs.
TEST_F(TandoorSetUpTest, ANewSelectionGetsItsPickUpSizeOnceByItsName) {
  struct Case {
    const char* name;
    engine::Vector3 scale;
    bool partShrinks;
  } cases[] = {
      {"RawNaan_0(Clone)", {1.5f, 3.0f, 0.5f}, false}, {"ButterChickenPicker_2(Clone)", {1.5f, 3.0f, 0.5f}, false},
      {"PlateItem(Clone)", {1.5f, 3.0f, 0.5f}, true},  {"Item", {1.5f, 3.0f, 0.5f}, true},
      {"SlotItem(Clone)", {1.5f, 3.0f, 0.5f}, true},   {"SpecialItem2", {0.8f, 0.8f, 0.8f}, false},
      {"Appetizer", {1.5f, 1.5f, 1.0f}, false},        {"Main Beverage", {1.5f, 1.5f, 1.0f}, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* held = scene.Object(c.name);
    held->transform()->set_localScale({1.0f, 2.0f, 0.5f});
    auto* hiddenPart = Hidden(scene.Object("Hidden", {}, held));
    auto* part = scene.Object("Part", {}, held);
    kitchen->selectedObject = held;
    kitchen->doScale = true;
    Step();
    Step();
    const engine::Vector3 s = held->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, c.scale.x);
    EXPECT_FLOAT_EQ(s.y, c.scale.y);
    EXPECT_FLOAT_EQ(s.z, c.scale.z);
    EXPECT_FALSE(kitchen->doScale);
    EXPECT_FLOAT_EQ(part->transform()->localScale().x, c.partShrinks ? 0.75f : 1.0f);
    EXPECT_FLOAT_EQ(hiddenPart->transform()->localScale().x, 1.0f);
    kitchen->selectedObject = nullptr;
    engine::Destroy(held);
  }
}

// The naan cutter finishing slicer 2 reaches the live kitchen through its
// contract; once the player has taken both cut naan the frame frees it.
TEST_F(TandoorSetUpTest, TheCutterFinishingASlicerReachesTheKitchenAndTheFrameFreesIt) {
  Start();
  K::nanSlicer2State = State::Working;
  cutter->NaanReady(2);
  EXPECT_EQ(K::nanSlicer2State, State::NotStartable);
  EXPECT_TRUE(Shown(CutNaan(2)));
  EXPECT_TRUE(Shown(CutNaan(3)));
  Step();
  EXPECT_EQ(K::nanSlicer2State, State::NotStartable);
  CutNaan(2)->SetActive(false);
  CutNaan(3)->SetActive(false);
  Step();
  EXPECT_EQ(K::nanSlicer2State, State::Empty);
}

// --- Links to other features ------------------------------------------------------------------

// The naan slicers and the level screen reach the live kitchen through its
// contracts; the result screen unlocks the next level's items through its link.
TEST_F(TandoorSetUpTest, TheSlicersTheLevelScreenAndTheResultScreenReachTheKitchen) {
  UnlockEverything();
  Global::levelNumber = 40;
  ApplianceRow(K::kLassiMakerEntry).upgradeLevel = 1;
  Start();
  contracts::TandoorKitchen& tandoor = contracts::Get<contracts::TandoorKitchen>();
  kitchen->nanSlicertoStart = 2;
  EXPECT_EQ(tandoor.nanSlicertoStart(), 2);
  tandoor.set_nanSlicer1State(State::Startable);
  tandoor.set_nanSlicer2State(State::Working);
  EXPECT_EQ(K::nanSlicer1State, State::Startable);
  EXPECT_EQ(K::nanSlicer2State, State::Working);
  EXPECT_EQ(tandoor.nanSlicerPrepObject(1), kitchen->nanSlicerPrepObject[1].get());
  EXPECT_EQ(tandoor.nanSlicerPrepObject2(3), kitchen->nanSlicerPrepObject2[3].get());
  EXPECT_EQ(tandoor.nanSlicerPrepObject(4), nullptr);

  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TandoorKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TacoKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem2.get());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  kitchen->halwaTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->halwaTray->enabled());

  // The goals closed: every shown dispenser shows its drop and fills.
  street.StartPreparingMainBeverage();
  EXPECT_TRUE(Shown(drinks->colaDrop[0]->gameObject()));
  EXPECT_TRUE(Shown(drinks->colaDrop[1]->gameObject()));
  Machine(1)->SetActive(false);
  drinks->colaDrop[1]->gameObject()->SetActive(false);
  street.StartPreparingMainBeverage();
  EXPECT_FALSE(Shown(drinks->colaDrop[1]->gameObject())) << "a hidden dispenser is skipped";

  engine::PlayerPrefs::DeleteAll();
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(3);
  EXPECT_TRUE(Global::tandoorButterChickenUnlocked());
  EXPECT_FALSE(Global::tandoorRaitaUnlocked());
}

// --- The reset after a level ------------------------------------------------------------------

// The reset empties every plate (a plate of three ingredients holds none,
// its product id is -1 and its place is see-through), drops the held item,
// hides the customers and the dispensers, clears the cut naan plates'
// pictures and forgets the orders; flags, slicer states and slots stay.
TEST_F(TandoorSetUpTest, TheResetEmptiesThePlatesAndDropsTheHand) {
  UnlockEverything();
  Global::levelNumber = 40;
  Start();
  ProductManager* dish = PlateRecord(1);
  PlateItem(1)->SetActive(true);
  dish->productID = 736;
  dish->productPrice = 9;
  dish->XP = 2;
  dish->isItemPrepared = true;
  dish->ingredientIDs = {K::kNaanId, K::kBiriyaniId, K::kRaitaId};
  dish->spriteName = "dish";
  kitchen->selectedObject = scene.Object("RawNaan_0(Clone)");
  kitchen->scaleX = 0.7f;
  kitchen->doScale = false;
  kitchen->itemSelected = kitchen->nanBase[0].get();
  kitchen->isItemSelected = true;
  K::selectedSlab = 2;
  K::nanSlicer1State = State::Working;
  Seat(0, {729});

  kitchen->ResetProgress();
  EXPECT_TRUE(dish->ingredientIDs.empty());
  EXPECT_EQ(dish->productID, -1);
  EXPECT_EQ(dish->productPrice, 0);
  EXPECT_FALSE(dish->isItemPrepared);
  EXPECT_EQ(dish->spriteName, "");
  EXPECT_EQ(PlateItem(1)->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_FLOAT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_FALSE(Shown(handler->Customers[0].get()));
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  for (int i = 0; i < kDispensers; ++i) EXPECT_FALSE(Shown(Cup(i)));
  // The cut naan a plate shows (its child 1).
  auto cutNaan = [this](size_t i) {
    return SpriteNameOf(kitchen->appetizerPlates[i]->transform()->GetChild(1)->gameObject());
  };
  EXPECT_EQ(cutNaan(0), "");
  EXPECT_EQ(cutNaan(1), "");
  EXPECT_EQ(cutNaan(2), "cutNaanOnPlate") << "only the slicer's plates in use";
  EXPECT_TRUE(Global::tandoorNanUnlocked());
  EXPECT_EQ(K::nanSlicer1State, State::Working);
  EXPECT_TRUE(Oven(0)->isUnlocked);
}

}  // namespace

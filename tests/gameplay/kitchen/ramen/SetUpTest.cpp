// The ramen kitchen's life cycle, unlocking by level, level start by upgrade
// level and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/ramen/RamenKitchenFixture.h"
#include "gameplay/level/data/LevelData.h"
#include "state/global/Global.h"

namespace {

using ramentest::RamenKitchenTest;
using K = RamenStreetKitchenManager;

class RamenSetUpTest : public RamenKitchenTest {
 protected:
  static int Alpha255(engine::GameObject* go) {
    return static_cast<int>(go->GetComponent<engine::SpriteRenderer>()->color().a * 255.0f + 0.5f);
  }
  static bool Drawing(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a
// second kitchen goes and a destroyed one takes its links with it.
TEST_F(RamenSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(K::kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_EQ(contracts::Get<contracts::RamenKitchen>().gyozaManager(), nullptr);
}

// Off the level screen the kitchen neither unlocks nor lays out anything.
TEST_F(RamenSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 30;
  Start();
  EXPECT_EQ(Global::RamenBoiledEggUnlock(), 0);
  EXPECT_FALSE(Shown(Place(0)));
}

// The per-frame step clears doScale once something is held.
TEST_F(RamenSetUpTest, TheFrameClearsDoScaleWhileAnItemIsHeld) {
  Start();
  Step();
  EXPECT_TRUE(kitchen->doScale) << "nothing held";
  kitchen->selectedObject = scene.Object("Onigiri_0(Clone)");
  Step();
  EXPECT_FALSE(kitchen->doScale);
}

// The dish list of the Asian streets is a saved text, read back as written.
TEST_F(RamenSetUpTest, TheDishListIsTheSavedText) {
  EXPECT_EQ(K::itemIDAsiaStreat(), "");
  K::set_itemIDAsiaStreat("675|681|");
  EXPECT_EQ(engine::PlayerPrefs::GetString("itemIDAsiaStreat", ""), "675|681|");
  EXPECT_EQ(K::itemIDAsiaStreat(), "675|681|");
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* item;
  bool product;
  int entry;
  int (*saved)();
  int K::*field;
};

const UnlockCase kUnlocks[] = {
    {"boiled egg", false, K::kBoiledEggEntry, &Global::RamenBoiledEggUnlock, &K::ramenBoiledEggUnlock},
    {"kombucha tea", false, K::kKombuchaTeaEntry, &Global::RamenKombuchaTeaUnlock, &K::ramenKombuchaTeaUnlock},
    {"nori", false, K::kNoriEntry, &Global::RamenNoriUnlock, &K::ramenNoriUnlock},
    {"gyoza", false, K::kGyozaEntry, &Global::RamenGyozaUnlock, &K::ramenGyozaUnlock},
    {"katsu", false, K::kKatsuEntry, &Global::RamenKatsuUnlock, &K::ramenKatsuUnlock},
    {"soy sauce", false, K::kSoySauceEntry, &Global::RamenSoySauceUnlock, &K::ramenSoySauceUnlock},
    {"takoyaki", false, K::kTakoyakiEntry, &Global::RamenTakoyakiUnlock, &K::ramenTakoyakiUnlock},
    {"mochi", true, K::kMochiEntry, &Global::RamenMochiUnlock, &K::ramenMochiUnlock},
    {"chocolate sticks", true, K::kChocolateSticksEntry, &Global::RamenChocolatesticksUnlock,
     &K::ramenChocolatesticksUnlock},
    {"kitsune mask", true, K::kKitsuneMaskEntry, &Global::RamenKitsuneMaskUnlock, &K::ramenKitsuneMaskUnlock},
    {"japanese fan", true, K::kJapaneseFanEntry, &Global::RamenJapaneseFanUnlock, &K::ramenJapaneseFanUnlock},
};

int UnlockLevelOf(const UnlockCase& c) {
  return c.product ? RamenKitchenTest::kProductUnlock.at(c.entry) : RamenKitchenTest::kIngredientUnlock.at(c.entry);
}

// Each of the eleven items: one level short leaves it locked; its own level
// saves the flag and opens it in the kitchen; replaying an earlier level
// keeps it open; nothing else opens with it.
TEST_F(RamenSetUpTest, EachItemUnlocksAtItsOwnLevelAndStaysUnlocked) {
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    const int at = UnlockLevelOf(c);
    kitchen->CheckForItemUnlocking(at - 1);
    EXPECT_EQ(c.saved(), 0);
    EXPECT_EQ(kitchen->*c.field, 0);
    kitchen->CheckForItemUnlocking(at);
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(kitchen->*c.field, 1);
    for (const UnlockCase& later : kUnlocks)
      if (UnlockLevelOf(later) > at) {
        EXPECT_EQ(later.saved(), 0) << later.item << " opened too early";
      }
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(c.saved(), 1) << "a replayed earlier level keeps it";
    EXPECT_EQ(kitchen->*c.field, 1);
  }
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0) << "unlocking touches no counter";
}

// A catalogue without the row keeps the item locked rather than opening it
// at the first level.
TEST_F(RamenSetUpTest, AMissingCatalogueRowKeepsItsItemLocked) {
  upgrades->ingredients.erase({kStreet, K::kGyozaEntry});
  Start();
  kitchen->CheckForItemUnlocking(99);
  EXPECT_EQ(Global::RamenGyozaUnlock(), 0);
  EXPECT_EQ(Global::RamenTakoyakiUnlock(), 1);
}

// Super-chef levels read the reference level, save nothing, never offer
// mochi and keep what an earlier check opened.
TEST_F(RamenSetUpTest, SuperChefUnlocksByTheReferenceLevelWithoutSaving) {
  Global::isSuperChefGameMode = true;
  Global::set_RamenMochiCount(3);
  Global::levelNumber = 1;
  // The challenge level's record names its reference level; the kitchen sets
  // its stations up before the level screen reads the record.
  ASSERT_TRUE(LevelData::ReadFromFile());
  const int reference = Global::referenceLevelForSuperChef;
  constexpr int kReached = 10;  // katsu's level: the items after it stay locked
  ASSERT_GT(reference, kReached);
  for (const auto& [entry, unlock] : kIngredientUnlock)
    IngredientRow(entry).unlockLevel = unlock + reference - kReached;
  for (const auto& [entry, unlock] : kProductUnlock) ProductRow(entry).unlockLevel = unlock + reference - kReached;
  LevelData::ResetForTests();
  Global::levelGamedata.clear();
  Global::referenceLevelForSuperChef = 0;
  Start();
  for (const UnlockCase& c : kUnlocks) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(c.saved(), 0) << "no saved flag changes";
    const bool mochiRow = c.product && c.entry == K::kMochiEntry;
    EXPECT_EQ(kitchen->*c.field, !mochiRow && UnlockLevelOf(c) <= kReached ? 1 : 0);
  }
  EXPECT_EQ(kitchen->ramenMochiUnlock, 0);
  EXPECT_FALSE(kitchen->mochiTray->enabled());
  EXPECT_FALSE(Shown(engine::ParentOf(mochi->gameObject()))) << "the dessert tray is put away";

  Global::referenceLevelForSuperChef = 0;
  kitchen->CheckForItemUnlocking(0);
  EXPECT_EQ(kitchen->ramenKatsuUnlock, 1) << "fields of items not reached keep their values";
}

// The mochi tray takes touches only with mochi unlocked and on the tray.
TEST_F(RamenSetUpTest, TheMochiTrayOpensOnlyWithMochiUnlockedAndInStock) {
  struct Case {
    int unlocked;
    int count;
    bool open;
  } cases[] = {{1, 3, true}, {1, 0, false}, {0, 3, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << "/" << c.count);
    Global::set_RamenMochiUnlock(c.unlocked);
    Global::set_RamenMochiCount(c.count);
    kitchen->CheckForItemUnlocking(0);
    EXPECT_EQ(kitchen->mochiTray->enabled(), c.open);
  }
}

// --- Level start ------------------------------------------------------------------------------

// The stations in use follow the bought levels' capacities, and their
// pictures the levels played (3 in super-chef levels).
struct LayoutCase {
  const char* name;
  int level;
  bool superChef;
  int bowls;
  int pans;
  int pictureLevel;
};

const LayoutCase kLayouts[] = {
    {"level0", 0, false, 2, 2, 0},
    {"level1", 1, false, 3, 3, 1},
    {"level2", 2, false, 4, 3, 2},
    {"superChefAtLevel0", 0, true, 4, 3, 3},
};

class RamenLayoutTest : public RamenSetUpTest, public kitchenkit::WithCase<LayoutCase> {};

KITCHEN_TEST_P(RamenLayoutTest, StationsInUseAndTheirPicturesFollowTheUpgradeLevels) {
  const LayoutCase& c = GetParam();
  {
    UnlockEverything();
    Global::isSuperChefGameMode = c.superChef;
    Global::referenceLevelForSuperChef = 99;
    for (int entry = K::kNoodlesEntry; entry <= K::kTakoyakiEntry; ++entry) IngredientRow(entry).upgradeLevel = c.level;
    for (int entry = K::kNoodlePansEntry; entry <= K::kTakoyakiFryerEntry; ++entry)
      ApplianceRow(entry).upgradeLevel = c.level;
    Start();
    const std::string l = std::to_string(c.pictureLevel);
    for (int i = 0; i < kBowls; ++i) {
      EXPECT_EQ(Shown(Place(i)), i < c.bowls) << "bowl " << i;
      EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), i >= c.bowls) << "bowl lock " << i;
    }
    EXPECT_EQ(SpriteNameOf(Place(0)), "bowl_" + l);
    EXPECT_EQ(Alpha255(Place(0)), 255);
    for (int i = 0; i < kPans; ++i) EXPECT_EQ(Shown(Pan(i)), i < c.pans) << "pan " << i;
    EXPECT_TRUE(Shown(Tray(0)));
    EXPECT_TRUE(Shown(Tray(1)));
    EXPECT_FALSE(Shown(kitchen->trayLock[1]));
    EXPECT_EQ(SpriteNameOf(Tray(0)), "trayLeft_" + l);
    EXPECT_EQ(SpriteNameOf(Tray(1)), "trayRight_" + l);
    EXPECT_EQ(SpriteNameOf(Piece(Tray(1), "base")), "trayRight_" + l);
    EXPECT_EQ(SpriteNameOf(Piece(Piece(Tray(1), "base"), "baseTop")), "trayRight_" + l);
    EXPECT_TRUE(Tray(0)->GetComponent<engine::BoxCollider>()->enabled()) << "two trays take touches";
    EXPECT_EQ(SpriteNameOf(kitchen->BrothPotSprite.get()), "brothPot_" + l);
    EXPECT_EQ(SpriteNameOf(kitchen->mainPlate->transform()->GetChild(0)->gameObject()), "brothPot_" + l);
    EXPECT_EQ(SpriteNameOf(Machine(0)), "teaDispenser_" + l);
    EXPECT_TRUE(Shown(Machine(1)));
    EXPECT_EQ(ChunkLevelsShown(kitchen->platesChunk), std::vector<int>{1}) << "the plates for two trays";
    for (const auto* chunks :
         {&kitchen->ramenChunk, &kitchen->onigiriChunk, &kitchen->eggRollsChunk, &kitchen->boiledEggChunk,
          &kitchen->noriChunk, &kitchen->katsuChunk, &kitchen->soySauceChunk})
      EXPECT_EQ(ChunkLevelsShown(*chunks), std::vector<int>{c.pictureLevel});
    EXPECT_EQ(ChunkLevelsShown(kitchen->kawaiiPlushiesChunk), std::vector<int>{c.superChef ? 3 : 0});
    EXPECT_EQ(SpriteNameOf(GyozaPlate(2)), "gyoza_" + l);
    EXPECT_EQ(SpriteNameOf(TakoyakiPlate(2)), "takoyaki_" + l);
    EXPECT_EQ(SpriteNameOf(Piece(TakoyakiPlate(0), "Nori")), "noriOnTakoyaki_" + l);
    EXPECT_EQ(SpriteNameOf(Piece(GyozaPlate(0), "KombuchaTea")), "teaCup_" + l);
    EXPECT_TRUE(Shown(kitchen->takoyakiMakerObject[static_cast<size_t>(c.pictureLevel)]));
    EXPECT_TRUE(Shown(kitchen->takoyakiPan[static_cast<size_t>(c.pictureLevel)]));
    EXPECT_FLOAT_EQ(takoyaki->redLight->transform()->position().x, 10.0f + c.pictureLevel) << "the lamps move";
    EXPECT_FLOAT_EQ(takoyaki->greenLight->transform()->position().y, 2.0f);
    EXPECT_EQ(SpriteNameOf(Piece(PlateItem(3), "Noodles")), "noodlesInBowl_" + l) << "every bowl is re-dressed";
    EXPECT_EQ(SpriteNameOf(Piece(TrayItem(1), "SoySauce")), "soySauceOnTray_" + l);
  }
}

KITCHEN_CASES(Levels, RamenLayoutTest, kitchenkit::CasesIn(kLayouts),
              [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// Locked items stay off the counter; plushies are always on sale.
TEST_F(RamenSetUpTest, LockedItemsStayHiddenAndPlushiesAreAlwaysOnSale) {
  Start();
  for (const auto* chunks :
       {&kitchen->boiledEggChunk, &kitchen->noriChunk, &kitchen->katsuChunk, &kitchen->soySauceChunk,
        &kitchen->chocolateSticksChunk, &kitchen->kitsuneMaskChunk, &kitchen->japaneseFanChunk})
    EXPECT_TRUE(ChunkLevelsShown(*chunks).empty());
  EXPECT_EQ(ChunkLevelsShown(kitchen->kawaiiPlushiesChunk), std::vector<int>{0});
  EXPECT_FALSE(Shown(kitchen->gyozaOven));
  EXPECT_FALSE(Shown(kitchen->takoyakiFryer));
  EXPECT_FALSE(Shown(Machine(0))) << "no tea before it unlocks";
}

// The merchandise pickers take price and experience from the level bought,
// also in super-chef levels whose pictures show level 3.
TEST_F(RamenSetUpTest, MerchandiseIsPricedAtTheLevelBought) {
  UnlockEverything();
  Global::isSuperChefGameMode = true;
  // Reached at the challenge level's reference level, which the kitchen reads.
  ProductRow(K::kJapaneseFanEntry).unlockLevel = 0;
  ProductRow(K::kKawaiiPlushiesEntry).upgradeLevel = 1;
  ProductRow(K::kJapaneseFanEntry).upgradeLevel = 2;
  Start();
  auto price = [](const std::vector<engine::Ref<engine::GameObject>>& pickers, int level) {
    return pickers.at(static_cast<size_t>(level))->GetComponent<ProductDetails>();
  };
  EXPECT_EQ(price(kitchen->kawaiiPlushiesPicker, 1)->price, 20 + K::kKawaiiPlushiesEntry);
  EXPECT_EQ(price(kitchen->kawaiiPlushiesPicker, 1)->XP, 3);
  EXPECT_EQ(price(kitchen->japaneseFanPicker, 2)->price, 20 + K::kJapaneseFanEntry + 10);
  EXPECT_EQ(price(kitchen->chocolateSticksPicker, 0)->price, 10 + K::kChocolateSticksEntry);
  EXPECT_EQ(price(kitchen->kitsuneMaskPicker, 3)->price, 1) << "the picker of level 3 keeps the scene's price";
  EXPECT_EQ(ChunkLevelsShown(kitchen->japaneseFanChunk), std::vector<int>{3});
}

// Trays: their price when empty, their pieces' pictures, and a single tray
// leaves the second tray's contents hidden and the colliders as they were.
TEST_F(RamenSetUpTest, TraysArePricedAndASingleTrayHidesTheSecondContents) {
  ApplianceRow(K::kTraysEntry).capacity = {1, 2, 2, 2};
  Start();
  EXPECT_EQ(TrayRecord(0)->productPrice, 6);
  EXPECT_EQ(TrayRecord(1)->productPrice, 6);
  EXPECT_TRUE(Shown(TrayItem(0)));
  EXPECT_FALSE(Shown(TrayItem(1)));
  EXPECT_FALSE(Shown(Tray(1))) << "only the first tray is in use";
  EXPECT_FALSE(Tray(0)->GetComponent<engine::BoxCollider>()->enabled()) << "left as the scene has it";
  EXPECT_EQ(ChunkLevelsShown(kitchen->platesChunk), std::vector<int>{0});
  EXPECT_EQ(SpriteNameOf(Piece(TrayItem(0), "Onigiri")), "onigiriOnTray_0");
  EXPECT_EQ(SpriteNameOf(TrayItem(0)), "trayLeft_0");
}

// The gyoza oven: the bought auto oven replaces the manual one and its pan,
// except in super-chef levels; both plate kinds start hidden.
struct OvenCase {
  bool autoOven;
  bool superChef;
  bool manual;
};
const OvenCase kOvens[] = {{false, false, true}, {true, false, false}, {true, true, true}};

class RamenOvenTest : public RamenSetUpTest, public kitchenkit::WithCase<OvenCase> {};

KITCHEN_TEST_P(RamenOvenTest, TheAutoOvenReplacesTheManualOvenOutsideSuperChef) {
  const OvenCase& c = GetParam();
  {
    UnlockEverything();
    Global::set_isAutoOvenEnabledForRamen(c.autoOven);
    Global::isSuperChefGameMode = c.superChef;
    Global::referenceLevelForSuperChef = 99;
    ApplianceRow(K::kGyozaOvenEntry).upgradeLevel = 1;
    Start();
    const int panLevel = c.superChef ? 3 : 1;
    EXPECT_EQ(Shown(kitchen->gyozaOven), c.manual);
    EXPECT_EQ(Shown(kitchen->gyozaPan[static_cast<size_t>(panLevel)]), c.manual);
    EXPECT_EQ(Shown(kitchen->gyozaAutoOven), !c.manual);
  }
}

KITCHEN_CASES(Modes, RamenOvenTest, kitchenkit::CasesIn(kOvens));

TEST_F(RamenSetUpTest, GyozaAndTakoyakiPlatesStartHiddenWithTheirToppings) {
  UnlockEverything();
  Start();
  for (int i = 0; i < kAppetizerPlates; ++i) {
    for (engine::GameObject* plate : {GyozaPlate(i), TakoyakiPlate(i)}) {
      SCOPED_TRACE(plate->name());
      EXPECT_FALSE(Shown(plate));
      EXPECT_FALSE(Shown(engine::ParentOf(plate)));
      EXPECT_FALSE(Drawing(plate));
      EXPECT_FALSE(Shown(plate->transform()->GetChild(0)->gameObject()));
    }
    EXPECT_EQ(Alpha255(GyozaPlate(i)), 225);
    EXPECT_EQ(Alpha255(TakoyakiPlate(i)), 255);
  }
}

// The carried item floats 7% of the screen's height above the finger, half
// that on a tablet, in whole pixels.
class RamenHoldHeightTest : public RamenSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(RamenHoldHeightTest, TheCarriedItemFloatsByTheScreensHeight) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

std::vector<kitchenkit::HoldHeightCase> RamenHoldHeights() {
  std::vector<kitchenkit::HoldHeightCase> cases = kitchenkit::HoldHeightCases();
  cases.push_back({false, 600, 1000, 70.0f});
  cases.push_back({true, 600, 1000, 35.0f});
  return cases;
}

KITCHEN_CASES(Device, RamenHoldHeightTest, kitchenkit::CasesIn(RamenHoldHeights()));

// A damaged save's level outside 0 to 3 is read as the nearest level, with
// a warning, instead of reading past the station tables.
TEST_F(RamenSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearest) {
  UnlockEverything();
  ApplianceRow(K::kBowlsEntry).upgradeLevel = 9;
  ApplianceRow(K::kTakoyakiFryerEntry).upgradeLevel = -4;
  IngredientRow(K::kNoodlesEntry).upgradeLevel = 12;
  Start();
  EXPECT_EQ(SpriteNameOf(Place(0)), "bowl_3");
  EXPECT_TRUE(Shown(kitchen->takoyakiPan[0]));
  EXPECT_EQ(ChunkLevelsShown(kitchen->ramenChunk), std::vector<int>{3});
  EXPECT_TRUE(log->Contains("is outside 0 to 3"));
}

// --- Links to other features ------------------------------------------------------------------

// The appetizer stations, plates and composer reach the live kitchen
// through the ramen kitchen's contract.
TEST_F(RamenSetUpTest, TheStationsAndPlatesReachTheKitchenThroughItsContract) {
  UnlockEverything();
  Start();
  contracts::RamenKitchen& ramen = contracts::Get<contracts::RamenKitchen>();
  EXPECT_EQ(ramen.gyozaManager(), gyoza);
  EXPECT_EQ(ramen.takoyakiManager(), takoyaki);
  EXPECT_EQ(ramen.gyozaPan(2), kitchen->gyozaPan[2].get());
  EXPECT_EQ(ramen.takoyakiPan(9), nullptr);
  EXPECT_EQ(ramen.gyozaAutoOven(), kitchen->gyozaAutoOven.get());
  EXPECT_EQ(ramen.GyozaAutoCookerFryParticle(), kitchen->GyozaAutoCookerFryParticle.get());
  ramen.set_startGyozaOven(true);
  EXPECT_TRUE(K::startGyozaOven);
  EXPECT_TRUE(ramen.startGyozaOven());
  ramen.set_startTakoyakiFryer(true);
  EXPECT_TRUE(K::startTakoyakiFryer);
  ASSERT_EQ(ramen.tray().size(), 2u);
  EXPECT_EQ(ramen.tray()[1], Tray(1));

  // An emptied takoyaki plate tells the kitchen to skip its next plate check.
  TakoyakiPlate(0)->GetComponent<ProductManager>()->Reset();
  EXPECT_TRUE(kitchen->dontCheckForAppetizer);
}

// Noodles put into a bowl while the lesson waits for them tell the kitchen
// through its link (the release reads the flag).
TEST_F(RamenSetUpTest, TheComposerTellsTheKitchenOfTheLessonsNoodles) {
  Start();
  onBoarding->playing = true;
  onBoarding->current = InGameBoardingIDs::dragNoodles;
  PlateComposition::SetPlateItemsForRamenStreet(*PlateRecord(0), K::kNoodlesId);
  EXPECT_FALSE(K::ingredientSetOnPlate) << "not the noodles step";
  EXPECT_TRUE(Shown(Piece(PlateItem(0), "Noodles")));
  onBoarding->current = InGameBoardingIDs::releaseNoodles;
  PlateComposition::SetPlateItemsForRamenStreet(*PlateRecord(1), K::kNoodlesId);
  EXPECT_TRUE(K::ingredientSetOnPlate);
}

// The gyoza oven started by touch finds the kitchen's start flag and its
// pan through the contract, and clears the flag; the level screen's auto
// oven run is the gyoza appliance's.
TEST_F(RamenSetUpTest, TheGyozaOvenStartsThroughTheKitchensFlagAndPan) {
  UnlockEverything();
  ApplianceRow(K::kGyozaOvenEntry).upgradeLevel = 2;
  Start();
  K::startGyozaOven = true;
  gyoza->StartNow();
  EXPECT_FALSE(K::startGyozaOven) << "the oven takes the start";
  EXPECT_TRUE(Shown(kitchen->gyozaPan[2]->transform()->GetChild(0)->gameObject()))
      << "the pan of the oven's level cooks";

  Global::set_isAutoOvenEnabledForRamen(true);
  kitchen->StartCoroutine(contracts::Get<contracts::StreetKitchen>().PrepareAppetizerAuto());
  Step();
  EXPECT_TRUE(gyoza->isPreparingAuto);
  EXPECT_FALSE(Shown(kitchen->gyozaAutoOven->transform()->GetChild(0)->GetChild(0)->gameObject())) << "the lid closes";
}

// The level screen and the result screen reach it as the street's kitchen.
TEST_F(RamenSetUpTest, TheLevelScreenReachesItAsTheStreetsKitchen) {
  UnlockEverything();
  Start();
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  street.PlayAutoCookerFryParticle();
  EXPECT_TRUE(Shown(kitchen->GyozaAutoCookerFryParticle));
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::RamenStreetKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::TapasKitchenManager), nullptr);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  kitchen->mochiTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->mochiTray->enabled());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(street.CheckForDishRemainAtLevelEnd(), std::optional<bool>(false));

  Global::set_RamenGyozaUnlock(0);
  IngredientRow(K::kGyozaEntry).unlockLevel = 3;
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(3);
  EXPECT_EQ(Global::RamenGyozaUnlock(), 1) << "the result screen records the next level's unlocks";
}

// Every shown dispenser starts its tea once the goals were shown.
TEST_F(RamenSetUpTest, TheShownDispensersStartTheirTea) {
  UnlockEverything();
  ApplianceRow(K::kKombuchaEntry).capacity = {1, 1, 1, 1};
  Start();
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  EXPECT_EQ(drinks->productDetails[0]->ID, -1) << "the cup is emptied for its tea";
  EXPECT_EQ(drinks->productDetails[1]->ID, K::kKombuchaTeaId) << "a hidden dispenser stays idle";
  EXPECT_FALSE(Shown(drinks->colaDrop[0]->gameObject())) << "the tea pours through its own effect";
}

}  // namespace

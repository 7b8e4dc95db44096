// The popcorn kitchen's life cycle, unlocking by level, level start by
// upgrade level and the links other features reach it through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace popcorntest {
namespace {

class PopcornSetUpTest : public PopcornKitchenTest {};

// --- Life cycle -------------------------------------------------------------------------------

// The kitchen is the street's live instance and takes its touches; a second
// kitchen goes and a destroyed one takes its links with it.
TEST_F(PopcornSetUpTest, OneLiveKitchenTakesTheStreetsTouchesAndLinks) {
  Global::isTapped = true;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  EXPECT_FALSE(Global::isTapped) << "a new kitchen starts untouched";
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
  EXPECT_FALSE(contracts::Get<contracts::PopcornKitchen>().startPopcornMaker()) << "no kitchen, no start request";
}

// What the level screen, the customers, the trays and the popcorn maker ask
// of "the street's kitchen" reaches the live popcorn kitchen.
TEST_F(PopcornSetUpTest, TheStreetsLinksReachTheLiveKitchen) {
  Start();
  auto& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::PopcornKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BrazilKitchenManager), nullptr) << "another street's id";
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  kitchen->caramelPopcornBrownieTray->set_enabled(false);
  street.EnableDessertTrayCollider();
  EXPECT_TRUE(kitchen->caramelPopcornBrownieTray->enabled());

  auto& maker = contracts::Get<contracts::PopcornKitchen>();
  maker.set_startPopcornMaker(true);
  EXPECT_TRUE(K::startPopcornMaker);
  K::startPopcornMaker = false;
  EXPECT_FALSE(maker.startPopcornMaker());

  Global::set_PopcornOreoUnlocked(0);
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(kIngredientUnlock.at(K::kOreoEntry));
  EXPECT_EQ(Global::PopcornOreoUnlocked(), 1) << "the result screen unlocks what the next level reaches";
}

// Off the level screen the kitchen neither unlocks nor lays out anything.
TEST_F(PopcornSetUpTest, OffTheLevelScreenNothingIsLaidOut) {
  UseScreen(StateID::MainMenuState);
  Global::levelNumber = 30;
  Start();
  EXPECT_EQ(Global::PopcornOreoUnlocked(), 0);
  EXPECT_FALSE(Shown(Place(0)));
  EXPECT_TRUE(Shown(kitchen->slabLock[0]));
}

// The pick-up scale a new selection gets on its first frame, by its name.
TEST_F(PopcornSetUpTest, ANewSelectionGetsItsPickUpScaleOnItsFirstFrame) {
  Start();
  ExpectPickUpScales({{"Slab(CloneStorage)", {0.6f, 0.6f, 1}},
                      {"Slab(Clone)", {0.9f, 0.9f, 1}},
                      {"MentheIceCreamPicker_1(Clone)", {0.6f, 0.6f, 1}},
                      {"CassisIceCreamPicker_0(Clone)", {0.6f, 0.6f, 1}},
                      {"LimeSugarSyrupPicker_2(Clone)", {2, 2, 2}},
                      {"OreoPicker_0(Clone)", {2, 2, 2}},
                      {"PretzelPicker_0(Clone)", {2, 2, 2}},
                      {"UmbrellaPicker_3(Clone)", {2, 2, 2}},
                      {"Item(Clone)", {2, 2, 2}},
                      {"SpecialItem2", {2, 2, 2}},
                      {"Main Beverage", {0.6f, 0.6f, 1}},
                      {"PopcornBowl_1(Clone)", {2, 2, 2}},
                      {"ChocolateGanachePicker_0(Clone)", {3.5f, 3.5f, 2}}});
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* item;
  int flag;  // the position in kSavedFlags / kKitchenFlags
  int level;
};
const UnlockCase kUnlocks[] = {
    {"Oreo", 0, 2},       {"StrawberrySugar", 1, 4}, {"Umbrella", 2, 6},        {"PineappleSugar", 3, 8},
    {"Chocolate", 4, 10}, {"BlueberrySugar", 5, 12}, {"MentheIceCream", 6, 14}, {"CassisIceCream", 7, 16},
    {"Brownie", 8, 18},   {"FoodFreezer", 9, 20}};

class UnlockTest : public PopcornSetUpTest, public kitchenkit::WithCase<UnlockCase> {};

// An item unlocks at its own level, not one below: the saved flag and the
// kitchen's copy set, no other item's; the unlock counter is not this
// kitchen's to raise, at the first start or any later one.
KITCHEN_TEST_P(UnlockTest, AnItemUnlocksAtItsOwnLevelAndCountsNothing) {
  const UnlockCase& c = GetParam();
  Global::set_totalNumberOfItemsUnlocked(5);
  Global::levelNumber = c.level - 1;
  Start();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(kSavedReads[i](), i < c.flag ? 1 : 0) << "flag " << i;
  kitchen->CheckForItemUnlocking(c.level);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(kSavedReads[i](), i <= c.flag ? 1 : 0) << "flag " << i;
    EXPECT_EQ(kitchen->*kKitchenFlags[i], i <= c.flag ? 1 : 0) << "flag " << i;
  }
  kitchen->CheckForItemUnlocking(c.level + 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 5);
}

KITCHEN_CASES(Item, UnlockTest, kitchenkit::CasesIn(kUnlocks),
              [](const testing::TestParamInfo<UnlockCase>& p) { return std::string(p.param.item); });

// The kitchen's flags follow the saved ones, also those a customer-support
// unlock set beyond the level reached; a saved flag never goes back to 0.
TEST_F(PopcornSetUpTest, TheKitchenReadsItsFlagsFromTheSavedOnes) {
  Global::set_CaramelPopcornBrownieUnlocked(1);
  Global::set_PopcornOreoUnlocked(1);
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->caramelPopcornBrownieUnlock, 1);
  EXPECT_EQ(kitchen->oreoUnlock, 1);
  EXPECT_EQ(kitchen->umbrellaUnlock, 0);
  EXPECT_EQ(Global::CaramelPopcornBrownieUnlocked(), 1);
}

// A challenge level offers what its reference level reaches, saves nothing,
// never offers the brownie and hides its tray.
TEST_F(PopcornSetUpTest, ASuperChefLevelUnlocksByItsReferenceLevelAndSavesNothing) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 30;
  Global::levelNumber = 1;
  Start();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(kSavedReads[i](), 0) << "flag " << i;
    EXPECT_EQ(kitchen->*kKitchenFlags[i], i == 8 ? 0 : 1) << "flag " << i;
  }
  EXPECT_FALSE(Shown(brownies->transform()->parent()->gameObject())) << "the brownie's tray is hidden";

  Global::referenceLevelForSuperChef = 3;
  kitchen->oreoUnlock = 0;
  kitchen->strawberrySugarUnlock = 0;
  kitchen->CheckForItemUnlocking(40);
  EXPECT_EQ(kitchen->oreoUnlock, 1);
  EXPECT_EQ(kitchen->strawberrySugarUnlock, 0) << "the reference level, not the level, decides";
}

// --- The level start --------------------------------------------------------------------------

// The bag places, dispensers and bowls the bought levels give are opened;
// capacity 0 opens none, and a bowl capacity of 1 or less leaves the bowls
// as the scene has them.
struct LayoutCase {
  const char* what;
  int level;
  std::vector<int> places;      // bag places by level
  std::vector<int> dispensers;  // cola dispensers by level
  std::vector<int> bowls;       // popcorn bowls by level
  int placesOpen, dispensersOpen, bowlsShown;
};
const LayoutCase kLayouts[] = {{"LevelZero", 0, {2, 3, 4, 4}, {1, 2, 2, 2}, {2, 2, 3, 3}, 2, 1, 2},
                               {"LevelTwo", 2, {2, 3, 4, 4}, {1, 2, 2, 2}, {2, 2, 3, 3}, 4, 2, 3},
                               {"NoCapacity", 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, 0, 0, 1},
                               {"NoBowlsBeyondTheFirst", 1, {2, 3, 4, 4}, {1, 2, 2, 2}, {0, 0, 0, 0}, 3, 2, 1}};

class LayoutTest : public PopcornSetUpTest, public kitchenkit::WithCase<LayoutCase> {};

KITCHEN_TEST_P(LayoutTest, TheLevelStartOpensThePlacesTheLevelsGive) {
  const LayoutCase& c = GetParam();
  ApplianceRow(K::kBagPlacesEntry).upgradeLevel = c.level;
  ApplianceRow(K::kBagPlacesEntry).capacity = c.places;
  ApplianceRow(K::kColaMachineEntry).upgradeLevel = c.level;
  ApplianceRow(K::kColaMachineEntry).capacity = c.dispensers;
  ApplianceRow(K::kPopcornMakerEntry).upgradeLevel = c.level;
  ApplianceRow(K::kPopcornMakerEntry).capacity = c.bowls;
  Start();
  for (int i = 0; i < kPlaces; ++i) {
    const bool open = i < c.placesOpen;
    EXPECT_EQ(Shown(Place(i)), open) << "place " << i;
    EXPECT_EQ(Place(i)->GetComponent<PlateDetails>()->isUnlocked, open) << "place " << i;
    EXPECT_EQ(Shown(kitchen->slabLock[static_cast<size_t>(i)]), !open) << "place " << i;
  }
  for (int i = 0; i < kDispensers; ++i) {
    EXPECT_EQ(Shown(Machine(i)), i < c.dispensersOpen) << "dispenser " << i;
    EXPECT_EQ(SpriteNameOf(drinks->Juicer[static_cast<size_t>(i)].get()),
              i < c.dispensersOpen ? "colaTap_" + std::to_string(c.level) : "tapScene")
        << "dispenser " << i;
  }
  EXPECT_EQ(SpriteNameOf(drinks->gameObject()), "colaMachine_" + std::to_string(c.level));
  for (int i = 0; i < kBowls; ++i) {
    EXPECT_EQ(Shown(Bowl(i)), i < c.bowlsShown) << "bowl " << i;
    EXPECT_EQ(Shown(maker->popcornBowlLock[static_cast<size_t>(i)]), i == 0 || i >= c.bowlsShown) << "bowl " << i;
  }
}

KITCHEN_CASES(Levels, LayoutTest, kitchenkit::CasesIn(kLayouts),
              [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.what); });

// The bag stack, the pretzel and the lime syrup always show at their levels;
// every other topping or syrup shows at its level, its lock gone, only once
// unlocked; a super-chef level shows them all at level 3.
TEST_F(PopcornSetUpTest, TheStocksShowAtTheirLevelsOnceUnlocked) {
  Global::set_PopcornOreoUnlocked(1);
  Global::set_PopcornChocolateUnlocked(1);
  Global::levelNumber = 1;
  ApplianceRow(K::kPaperBagEntry).upgradeLevel = 1;
  IngredientRow(K::kPretzelEntry).upgradeLevel = 2;
  IngredientRow(K::kOreoEntry).upgradeLevel = 3;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{1});
  EXPECT_EQ(ChunkLevelsShown(kitchen->pretzelChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(kitchen->limeSugarChunk), std::vector<int>{0});
  EXPECT_EQ(ChunkLevelsShown(kitchen->oreoChunk), std::vector<int>{3});
  EXPECT_FALSE(Shown(kitchen->oreoLock));
  EXPECT_EQ(ChunkLevelsShown(kitchen->chocolateChunk), std::vector<int>{0});
  EXPECT_FALSE(Shown(kitchen->chocolateGanacheLock));
  for (const auto* locked : {&kitchen->strawberrySugarChunk, &kitchen->umbrellaChunk, &kitchen->pineappleSugarChunk,
                             &kitchen->blueberrySugarChunk})
    EXPECT_TRUE(ChunkLevelsShown(*locked).empty());
  for (const auto* lock : {&kitchen->strawberrySugarLock, &kitchen->umbrellaLock, &kitchen->pineappleSugarLock,
                           &kitchen->blueberrySugarLock})
    EXPECT_TRUE(Shown(*lock));
}

TEST_F(PopcornSetUpTest, ASuperChefLevelShowsEveryStockAtLevelThree) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 40;
  Start();
  for (const auto* chunk : {&kitchen->plateChunk, &kitchen->pretzelChunk, &kitchen->limeSugarChunk, &kitchen->oreoChunk,
                            &kitchen->strawberrySugarChunk, &kitchen->umbrellaChunk, &kitchen->pineappleSugarChunk,
                            &kitchen->chocolateChunk, &kitchen->blueberrySugarChunk})
    EXPECT_EQ(ChunkLevelsShown(*chunk), std::vector<int>{3});
}

// A level that begins with no brownie left shows the refill button, hides
// the tray's first shadow and takes no touch on the tray.
TEST_F(PopcornSetUpTest, WithNoBrownieLeftTheRefillButtonShowsAndTheTrayTakesNoTouch) {
  Global::set_CaramelPopcornBrownieUnlocked(1);
  Global::set_CaramelPopcornBrownieCount(0);
  Global::levelNumber = 30;
  Start();
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
  EXPECT_FALSE(kitchen->caramelPopcornBrownieTray->enabled());
  EXPECT_FALSE(Shown(brownies->shadowObj[0]));
}

TEST_F(PopcornSetUpTest, WithBrowniesLeftTheRefillButtonStaysHidden) {
  Global::set_CaramelPopcornBrownieUnlocked(1);
  Global::set_CaramelPopcornBrownieCount(2);
  Global::levelNumber = 30;
  Start();
  EXPECT_FALSE(Shown(kitchen->refillSpecialItem));
  EXPECT_FALSE(Shown(brownies->specialItemLock)) << "the unlocked tray has no lock";
}

class HoldHeightTest : public PopcornSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, AHeldItemRidesAShareOfTheScreenAboveTheFinger) {
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Screen, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// A damaged save (an upgrade level outside 0 to 3) is read as the nearest
// level, with a warning, and never reads past the four level sets.
TEST_F(PopcornSetUpTest, ASavedLevelOutsideTheFourSetsIsReadAsTheNearest) {
  ApplianceRow(K::kPaperBagEntry).upgradeLevel = 7;
  IngredientRow(K::kPretzelEntry).upgradeLevel = -2;
  ApplianceRow(K::kColaMachineEntry).upgradeLevel = 9;
  ApplianceRow(K::kColaMachineEntry).capacity = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->plateChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->pretzelChunk), std::vector<int>{0});
  EXPECT_EQ(SpriteNameOf(drinks->gameObject()), "colaMachine_3");
  EXPECT_TRUE(log->Contains("is outside 0 to 3"));
}

}  // namespace
}  // namespace popcorntest

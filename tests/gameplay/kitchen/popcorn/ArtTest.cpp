// The popcorn kitchen's pictures by level: the sprite-name tables the
// level's binding reads, the bags', mixing slab's and stored bags' layers
// (the level-3 art in super-chef levels, except the toppings that keep the
// levels bought), the ice-cream stands with their prices and the freezer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"

namespace popcorntest {
namespace {

using S = PopcornKitchenManagerSprites;

class PopcornArtTest : public PopcornKitchenTest {
 protected:
  // Every ingredient bought at `level`.
  void AllIngredientsAt(int level) {
    for (int entry = K::kPopcornEntry; entry <= K::kBlueberrySugarEntry; ++entry)
      IngredientRow(entry).upgradeLevel = level;
  }
  static std::string Level(const char* table, int level) { return std::string(table) + "_" + std::to_string(level); }
};

// --- The name tables --------------------------------------------------------------------------

struct NameCase {
  const char* table;
  const std::vector<std::string>* names;
  const char* first;
  const char* last;
};
const NameCase kNames[] = {
    {"beverageDispenser", &S::beverageDispenserSpriteName, "CokeDispenserTap_0", "CokeDispenserTap_3"},
    {"beverageMachine", &S::beverageMachineSpriteName, "CokeDispenser_0", "CokeDispenser_3"},
    {"colaDelivery", &S::colaDeliverySpriteName, "CokeFilledGlass_0", "CokeFilledGlass_3"},
    {"brownieDelivery", &S::caramelPopcornBrownieDeliverySpriteName, "CaramelPopcornBrownie_0",
     "CaramelPopcornBrownie_3"},
    {"mentheDelivery", &S::mentheIceCreamDeliverySpriteName, "MentheIcecreamPicker_0", "MentheIcecreamPicker_3"},
    {"cassisDelivery", &S::cassisIceCreamDeliverySpriteName, "CassisIcecreamPicker_0", "CassisIcecreamPicker_3"},
    {"plate", &S::plateSpritesName, "PaperPopcornBag_0", "PaperPopcornBag_3"},
    {"oreoOnBag", &S::oreoOverBagSpriteName, "OnPlateOreo_0", "OnPlateOreo_3"},
    {"pretzelOnBag", &S::pretzelOverBagSpriteName, "OnPlatePretzel_0", "OnPlatePretzel_3"},
    {"umbrellaOnBag", &S::umbrellaOverBagSpriteName, "OnPlateUmbrella_0", "OnPlateUmbrella_3"},
    {"chocolate", &S::chocolateToppingSpriteName, "ChocolateGanacheTopping_0", "ChocolateGanacheTopping_3"},
    {"chocolateOnBag", &S::chocolateToppingOnBagSpriteName, "OnPlateChocolateGanache_0", "OnPlateChocolateGanache_3"},
    {"strawberry", &S::strawberrySugarSpriteOnPopcornName, "StrawberryCorn_0", "StrawberryCorn_3"},
    {"strawberryOnBag", &S::strawberrySugarPopcornOnBagSpriteName, "OnPlateStrawberryCorn_0",
     "OnPlateStrawberryCorn_3"},
    {"blueberry", &S::blueberrySugarSpriteOnPopcornName, "BlueberryCorn_0", "BlueberryCorn_3"},
    // The art spells its first blueberry bag so.
    {"blueberryOnBag", &S::blueberrySugarPopcornOnBagSpriteName, "OnPlateBluberryCorn_0", "OnPlateBlueberryCorn_3"},
    {"lime", &S::limeSugarSpriteOnPopcornName, "LimeCorn_0", "LimeCorn_3"},
    {"limeOnBag", &S::limeSugarPopcornOnBagSpriteName, "OnPlateLimeCorn_0", "OnPlateLimeCorn_3"},
    {"pineapple", &S::pineappleSugarSpriteOnPopcornName, "PineappleCorn_0", "PineappleCorn_3"},
    {"pineappleOnBag", &S::pineappleSugarPopcornOnBagSpriteName, "OnPlatePineappleCorn_0", "OnPlatePineappleCorn_3"}};

class NameTest : public PopcornArtTest, public kitchenkit::WithCase<NameCase> {};

// The binding finds four names per table, level 0 to 3, once a kitchen was made.
KITCHEN_TEST_P(NameTest, EveryTableNamesItsFourLevels) {
  const NameCase& c = GetParam();
  Start();
  ASSERT_EQ(c.names->size(), 4u);
  EXPECT_EQ(c.names->front(), c.first);
  EXPECT_EQ(c.names->back(), c.last);
  const std::string& second = (*c.names)[1];
  EXPECT_EQ(second.back(), '1');
}

KITCHEN_CASES(Table, NameTest, kitchenkit::CasesIn(kNames),
              [](const testing::TestParamInfo<NameCase>& p) { return std::string(p.param.table); });

// --- Layers -----------------------------------------------------------------------------------

struct LayerCase {
  const char* layer;
  const char* table;      // the fixture's picture table
  bool keepsBoughtLevel;  // in super-chef levels
};
const LayerCase kBagLayers[] = {
    {"PlainPopcorn", "popcornOnBag", false},      {"LimeCorn", "limeOnBag", false},
    {"Pretzel", "pretzelOnBag", false},           {"Oreo", "oreoOnBag", false},
    {"StrawberryCorn", "strawberryOnBag", false}, {"Umbrella", "umbrellaOnBag", true},
    {"PineappleCorn", "pineappleOnBag", true},    {"ChocolateGanache", "chocolateOnBag", true},
    {"BlueberryCorn", "blueberryOnBag", true}};

// Every bag's layers at their ingredients' levels; the stored bags' too,
// and the stored bags themselves at the bag stack's level.
TEST_F(PopcornArtTest, BagLayersTakeTheirIngredientsLevels) {
  AllIngredientsAt(2);
  ApplianceRow(K::kPaperBagEntry).upgradeLevel = 1;
  Start();
  for (const LayerCase& c : kBagLayers) {
    SCOPED_TRACE(c.layer);
    for (int place = 0; place < kPlaces; ++place)
      EXPECT_EQ(SpriteNameOf(LayerOf(PlateItem(place), c.layer)), Level(c.table, 2));
    EXPECT_EQ(SpriteNameOf(LayerOf(StoredBag(0), c.layer)), Level(c.table, 2));
  }
  EXPECT_EQ(SpriteNameOf(StoredBag(2)), "bag_1");
}

// In super-chef levels the bags show level-3 art, but the umbrella,
// pineapple, chocolate and blueberry keep the levels bought; the stored
// bags show level 3 throughout.
TEST_F(PopcornArtTest, SuperChefBagsShowLevelThreeExceptTheToppingsBought) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 40;
  AllIngredientsAt(0);
  Start();
  for (const LayerCase& c : kBagLayers) {
    SCOPED_TRACE(c.layer);
    EXPECT_EQ(SpriteNameOf(LayerOf(PlateItem(1), c.layer)), Level(c.table, c.keepsBoughtLevel ? 0 : 3));
    EXPECT_EQ(SpriteNameOf(LayerOf(StoredBag(1), c.layer)), Level(c.table, 3));
  }
  EXPECT_EQ(SpriteNameOf(StoredBag(0)), "bag_3");
}

// The mixing slab's popcorn, syrups and chocolate at their levels, level 3
// in super-chef levels.
TEST_F(PopcornArtTest, TheMixingSlabsLayersTakeTheirLevels) {
  const std::pair<const char*, const char*> slabLayers[] = {
      {"PlainPopcorn", "popcornOnSlab"},      {"LimeCorn", "limeOnSlab"},
      {"StrawberryCorn", "strawberryOnSlab"}, {"PineappleCorn", "pineappleOnSlab"},
      {"BlueberryCorn", "blueberryOnSlab"},   {"ChocolateGanache", "chocolateOnSlab"}};
  AllIngredientsAt(1);
  Start();
  for (const auto& [layer, table] : slabLayers) EXPECT_EQ(SpriteNameOf(LayerOf(Slab(), layer)), Level(table, 1));
  Global::isSuperChefGameMode = true;
  kitchen->UpdatePopcornSlabAccordingtoUpgrade();
  for (const auto& [layer, table] : slabLayers) EXPECT_EQ(SpriteNameOf(LayerOf(Slab(), layer)), Level(table, 3));
}

// --- Stands and the freezer -------------------------------------------------------------------

// An unlocked ice-cream stand shows at its level without its lock, and its
// picker of the level bought is priced by that level with the street's
// experience; a locked one stays as the scene has it.
TEST_F(PopcornArtTest, AnUnlockedIceCreamStandShowsAndPricesItsPicker) {
  Global::set_PopcornMentheIceCreamUnlocked(1);
  ProductRow(K::kMentheIceCreamEntry).upgradeLevel = 2;
  ProductRow(K::kCassisIceCreamEntry).upgradeLevel = 1;
  Global::levelNumber = 1;
  Start();
  EXPECT_FALSE(Shown(kitchen->mentheIceCreamLock));
  EXPECT_EQ(ChunkLevelsShown(kitchen->mentheIceCreamChunk), std::vector<int>{2});
  auto* menthe = kitchen->mentheIceCreamPicker[2]->GetComponent<ProductDetails>();
  EXPECT_EQ(menthe->price, 30 + K::kMentheIceCreamEntry);
  EXPECT_EQ(menthe->XP, Products::Popcorn_OXP);
  EXPECT_TRUE(Shown(kitchen->cassisIceCreamLock));
  EXPECT_TRUE(ChunkLevelsShown(kitchen->cassisIceCreamChunk).empty());
  EXPECT_EQ(kitchen->cassisIceCreamPicker[1]->GetComponent<ProductDetails>()->price, 0);

  Global::set_PopcornCassisIceCreamUnlocked(1);
  kitchen->CheckForItemUnlocking(1);
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  EXPECT_FALSE(Shown(kitchen->cassisIceCreamLock));
  auto* cassis = kitchen->cassisIceCreamPicker[1]->GetComponent<ProductDetails>();
  EXPECT_EQ(cassis->price, 20 + K::kCassisIceCreamEntry);
  EXPECT_EQ(cassis->XP, Products::Popcorn_KXP);
}

// Super-chef levels show the stand at level 3 but sell the picker of the
// level bought, at that level's price.
TEST_F(PopcornArtTest, ASuperChefStandShowsLevelThreeAndPricesTheLevelBought) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 40;
  ProductRow(K::kMentheIceCreamEntry).upgradeLevel = 1;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->mentheIceCreamChunk), std::vector<int>{3});
  EXPECT_EQ(kitchen->mentheIceCreamPicker[1]->GetComponent<ProductDetails>()->price, 20 + K::kMentheIceCreamEntry);
}

// The unlocked freezer opens the places its level gives, without their
// locks, and shows its container of the level bought; locked, nothing.
TEST_F(PopcornArtTest, TheUnlockedFreezerOpensThePlacesItsLevelGives) {
  Global::levelNumber = 1;
  Start();
  for (int i = 0; i < kStoragePlaces; ++i) EXPECT_FALSE(Shown(StoragePlace(i))) << "locked: " << i;

  Global::set_PopcornFoodFreezerUnlocked(1);
  ApplianceRow(K::kFoodFreezerEntry).upgradeLevel = 2;
  kitchen->CheckForItemUnlocking(1);
  kitchen->ChangeItemSpriteAccordingToUpgradeLevel();
  for (int i = 0; i < kStoragePlaces; ++i) {
    EXPECT_TRUE(Shown(StoragePlace(i))) << i;
    EXPECT_FALSE(Shown(kitchen->StorageLock[static_cast<size_t>(i)])) << i;
  }
  EXPECT_TRUE(Shown(kitchen->storageContainerTop[2]));
  EXPECT_TRUE(Shown(kitchen->storageContainerBase[2]));
  EXPECT_FALSE(Shown(kitchen->storageContainerTop[0]));
}

}  // namespace
}  // namespace popcorntest

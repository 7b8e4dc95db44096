// A street record's unlock table as the shared kit runs it: an item opens
// from its unlock level on, is saved and counted once, stays locked without
// its catalogue row, and a kitchen's copies follow the saved flags (or, in a
// super-chef level, what the reference level reaches, with nothing saved);
// and a record's layer pictures drawn on the dishes at their entries' levels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

using streetkitchen::UnlockItem;
using streetkitchen::UnlockTable;

constexpr int kStreet = 3;

// A kitchen that keeps copies of two of its flags.
struct CopyKeeper {
  int soup = 0;
  int cookies = 0;
};

// Soup at ingredient level 4 (2 items), cookies at product level 6 (1
// item), the avocado (a flag saved as bool) at appliance level 2 and
// counted as none, the ham at ingredient level 9 leaving the count alone.
const UnlockItem<CopyKeeper> kRecord[] = {
    {UnlockTable::Ingredient, 0, &Global::SoupUnlocked, &Global::set_SoupUnlocked, 2, &CopyKeeper::soup},
    {UnlockTable::Product, 1, &Global::CookiesUnlocked, &Global::set_CookiesUnlocked, 1, &CopyKeeper::cookies, 0},
    {UnlockTable::Appliance, 2, &streetkitchen::BoolFlag<&Global::isBasilUnlocked>,
     &streetkitchen::SetBoolFlag<&Global::set_isBasilUnlocked>, 0},
    {UnlockTable::Ingredient, 3, &Global::SandwichHamUnlocked, &Global::set_SandwichHamUnlocked,
     streetkitchen::kNotCounted},
};

class StreetRecordTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    Global::ResetForTests();
    streetkitchen::StreetLevels::ResetForTests();
    upgrades =
        kitchenkit::Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<kitchenkit::UpgradeTables>());
    upgrades->Ingredient(kStreet, 0, 0, 4);
    upgrades->Product(kStreet, 1, 0, 6);
    upgrades->Appliance(kStreet, 2, 0, {1, 1, 1, 1}, 2);
    upgrades->Ingredient(kStreet, 3, 0, 9);
  }
  void TearDown() override {
    Global::ResetForTests();
    streetkitchen::StreetLevels::ResetForTests();
    SharedKitchenTest::TearDown();
  }

  std::vector<int> Saved() const {
    return {Global::SoupUnlocked(), Global::CookiesUnlocked(), Global::isBasilUnlocked() ? 1 : 0,
            Global::SandwichHamUnlocked()};
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  const streetkitchen::StreetLevels levels{kStreet};
};

struct FirstUnlockCase {
  const char* name;
  std::vector<int> levels;  // the level starts, one after another
  std::vector<int> saved;   // soup, cookies, avocado, ham
  int counted;
};

// Each level start is made twice: the second unlocks and counts nothing more.
TEST_F(StreetRecordTest, EachItemOpensFromItsLevelOnAndCountsOnce) {
  const FirstUnlockCase cases[] = {
      {"below every unlock level", {1}, {0, 0, 0, 0}, 0},
      {"at the first unlock levels", {4}, {1, 0, 1, 0}, 2},
      {"one level after another", {2, 4, 6}, {1, 1, 1, 0}, 3},
      {"far past all of them", {40}, {1, 1, 1, 1}, 3},
      {"a lower level after a higher one", {40, 1}, {1, 1, 1, 1}, 3},
  };
  for (const FirstUnlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Global::ResetForTests();
    for (int level : c.levels) {
      streetkitchen::UnlockFirstReached(levels, kRecord, level);
      streetkitchen::UnlockFirstReached(levels, kRecord, level);
    }
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), c.counted);
  }
}

// An item unlocked on another device (or a save restored) is not counted again.
TEST_F(StreetRecordTest, AnItemSavedAsUnlockedBeforeIsNotCountedAgain) {
  Global::set_SoupUnlocked(1);
  streetkitchen::UnlockFirstReached(levels, kRecord, 4);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
}

// Reading a missing row as level 0 would open the item at the first level
// and save it as unlocked for good.
TEST_F(StreetRecordTest, AnItemWithoutItsCatalogueRowStaysLocked) {
  upgrades->ingredients.erase({kStreet, 0});
  streetkitchen::UnlockFirstReached(levels, kRecord, 40);
  EXPECT_EQ(Saved(), (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 1);
}

// The saved values are part of the player's progress on every device: an
// item that counts as none writes the count, one not counted leaves it out.
TEST_F(StreetRecordTest, OnlyACountedItemWritesTheUnlockedItemsCount) {
  streetkitchen::UnlockFirstReached(levels, std::vector<UnlockItem<CopyKeeper>>{kRecord[3]}, 9);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("totalNumberOfItemsUnlocked"));
  streetkitchen::UnlockFirstReached(levels, std::vector<UnlockItem<CopyKeeper>>{kRecord[2]}, 9);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("totalNumberOfItemsUnlocked"));
}

TEST_F(StreetRecordTest, ACopyKeeperLoadsItsCopiesFromTheSavedFlagsAsZeroOrOne) {
  CopyKeeper kitchen{1, 1};
  Global::set_CookiesUnlocked(2);  // a damaged value still means unlocked
  streetkitchen::UnlockReachedItems(kitchen, levels, kRecord, 1, false);
  EXPECT_EQ(kitchen.soup, 0);
  EXPECT_EQ(kitchen.cookies, 1);
  streetkitchen::UnlockReachedItems(kitchen, levels, kRecord, 4, false);
  EXPECT_EQ(kitchen.soup, 1);
  EXPECT_EQ(Global::SoupUnlocked(), 1);
}

// A super-chef level offers what its reference level reaches, each copy as
// the record says (the cookies are not sold there), and saves or counts nothing.
TEST_F(StreetRecordTest, ASuperChefLevelSetsTheCopiesItReachesAndSavesNothing) {
  CopyKeeper kitchen;
  streetkitchen::UnlockReachedItems(kitchen, levels, kRecord, 4, true);
  EXPECT_EQ(kitchen.soup, 1);
  EXPECT_EQ(kitchen.cookies, 0);
  kitchen.cookies = 7;
  streetkitchen::UnlockReachedItems(kitchen, levels, kRecord, 6, true);
  EXPECT_EQ(kitchen.cookies, 0);
  EXPECT_EQ(Saved(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
}

// --- Layer pictures --------------------------------------------------------------------------

// A kitchen's picture tables of two layers.
struct PictureKeeper {
  std::vector<engine::SpritePtr> bread = kitchenkit::SpriteTable("bread");
  std::vector<engine::SpritePtr> ham = kitchenkit::SpriteTable("ham");
};

// Bread (id 28) at entry 0's level, ham (id 33) at entry 5's.
const streetkitchen::LayerPictures<PictureKeeper> kLayers[] = {{28, &PictureKeeper::bread, 0},
                                                               {33, &PictureKeeper::ham, 5}};

std::string PictureOf(const engine::GameObject* go) {
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite() ? r->sprite()->name() : std::string();
}

// Levels bought since a dish was laid out show on it at once: each layer
// named by the record is drawn at its entry's level, on every plate; other
// layers, and what is not the dish, keep their pictures.
TEST_F(StreetRecordTest, EveryDishLayerIsDrawnAtItsEntrysLevel) {
  auto layer = [&](engine::GameObject* dish, const std::string& name, int id) {
    engine::GameObject* go = scene.Object(name, {}, dish);
    kitchenkit::Drawn(go, "scene");
    if (id >= 0) go->AddComponent<IngredientDetails>()->ID = id;
    return go;
  };
  std::vector<engine::Ref<engine::Transform>> plates;
  std::vector<engine::GameObject*> bread, ham, other;
  for (int p = 0; p < 2; ++p) {
    engine::GameObject* plate = scene.Object("Plate" + std::to_string(p));
    kitchenkit::Drawn(plate, "plate");
    engine::GameObject* dish = scene.Object("Item", {}, plate);
    bread.push_back(layer(dish, "Bread", 28));
    ham.push_back(layer(dish, "Ham", 33));
    other.push_back(layer(dish, "Cheese", 29));
    layer(dish, "Crumbs", -1);
    plates.push_back(plate->transform());
  }
  plates.push_back(scene.Object("Empty")->transform());  // a place with no dish
  plates.emplace_back();                                 // a place the scene lacks

  const PictureKeeper kitchen;
  streetkitchen::DrawPlateLayers(kitchen, plates, kLayers, [](int entry) { return entry == 5 ? 2 : 1; });
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(PictureOf(bread[static_cast<size_t>(p)]), "bread_1") << p;
    EXPECT_EQ(PictureOf(ham[static_cast<size_t>(p)]), "ham_2") << p;
    EXPECT_EQ(PictureOf(other[static_cast<size_t>(p)]), "scene") << p;
    EXPECT_EQ(PictureOf(plates[static_cast<size_t>(p)]->gameObject()), "plate") << p;
  }
}

// A kitchen whose layers carry a first child (a shadow, a bun's top) and
// whose bowl is drawn at an appliance's level.
struct LayeredKeeper {
  std::vector<engine::SpritePtr> bun = kitchenkit::SpriteTable("bun");
  std::vector<engine::SpritePtr> bunTop = kitchenkit::SpriteTable("bunTop");
  std::vector<engine::SpritePtr> cod = kitchenkit::SpriteTable("cod");
  std::vector<engine::SpritePtr> bowl = kitchenkit::SpriteTable("bowl");
  engine::SpritePtr codShadow = kitchenkit::SpriteTable("codShadow").front();
  // Ingredient entry e is at level e, appliance entry e at level e + 2.
  static int IngredientLevel(int entry) { return entry; }
  static int ApplianceLevel(int entry) { return entry + 2; }
};

const streetkitchen::LayerPictures<LayeredKeeper> kLayeredRows[] = {
    {40, &LayeredKeeper::bun, 1, nullptr, &LayeredKeeper::bunTop},
    {41, &LayeredKeeper::cod, 0, &LayeredKeeper::codShadow},
    {-1, &LayeredKeeper::bowl, 1, nullptr, nullptr, streetkitchen::UnlockTable::Appliance},
};

// A bun's top follows its bottom's level, a cod keeps its shadow under it
// (none drawn where the cod has no child), a bowl follows its appliance's
// level, and a layer the record does not name is handed to the kitchen.
TEST_F(StreetRecordTest, ALayersChildAndAnAppliancesLayerAreDrawnFromTheRecord) {
  engine::GameObject* dish = scene.Object("Item");
  auto layer = [&](const std::string& name, int id, engine::GameObject* parent) {
    engine::GameObject* go = scene.Object(name, {}, parent);
    kitchenkit::Drawn(go, "scene");
    if (id != -100) go->AddComponent<IngredientDetails>()->ID = id;
    return go;
  };
  engine::GameObject* bun = layer("Bun", 40, dish);
  engine::GameObject* top = layer("Top", -100, bun);
  engine::GameObject* cod = layer("Cod", 41, dish);
  engine::GameObject* shadow = layer("Shadow", -100, cod);
  engine::GameObject* bareCod = layer("Cod", 41, dish);
  engine::GameObject* bowl = layer("Bowl", -1, dish);
  engine::GameObject* chips = layer("Chips", 42, dish);

  const LayeredKeeper kitchen;
  std::vector<int> handedOver;
  streetkitchen::DrawLayerPictures(kitchen, dish, kLayeredRows, streetkitchen::KitchenLevels<LayeredKeeper>{},
                                   [&](engine::GameObject* other, int id) {
                                     EXPECT_EQ(other, chips);
                                     handedOver.push_back(id);
                                   });
  EXPECT_EQ(PictureOf(bun), "bun_1");
  EXPECT_EQ(PictureOf(top), "bunTop_1");
  EXPECT_EQ(PictureOf(cod), "cod_0");
  EXPECT_EQ(PictureOf(shadow), "codShadow_0");
  EXPECT_EQ(PictureOf(bareCod), "cod_0");
  EXPECT_EQ(PictureOf(bowl), "bowl_3");
  EXPECT_EQ(PictureOf(chips), "scene");
  EXPECT_EQ(handedOver, (std::vector<int>{42}));
}

}  // namespace
}  // namespace sharedtest

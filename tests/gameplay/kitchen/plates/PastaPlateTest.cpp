// The pasta street's plate: ingredient sequences in; key, price, experience,
// the dish and the pieces shown out.

#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/plates/PlatesTestSupport.h"

namespace plates_test {
namespace {

// Drops ingredient ids one by one on a pasta plate through SetPlateItems and checks the whole
// record after them. Each accepted drop rebuilds the key, price and experience and matches the
// dish again, a refused one repeats that work on the unchanged plate, and a repeated one returns
// early. Prices come from the upgrade entries, experience from the global ingredient table, and
// the dish from the street's templates, so each source can be changed or removed without the
// others. The added flag is static and shared by all plates.
class PastaPlateTest : public PlatesTest {
 protected:
  // The base set-up must run first because it creates the upgrade table filled here. The second
  // price of each entry is ten times the first, so reading the wrong level would show in the
  // total.
  void SetUp() override {
    PlatesTest::SetUp();
    BuildStreet(0);
    // Entry k of the pasta street costs 10 (k + 1) at level 0.
    for (int k = 0; k <= 6; ++k) upgrades->Ingredient(0, k, {10 * (k + 1), 100 * (k + 1)});
    parts = Plate({0, 1, 2, 3, 4, 5, 6});
  }
  PlateParts parts;
};

struct PastaCase {
  const char* what;
  std::vector<int> drops;
  std::string key;
  int price;
  int xp;
  std::optional<int> dish;  // nothing: no template matches
  bool added;               // after the last drop
  // In child order, not drop order: dropping 0, 3, 1 still gives {0, 1, 3}.
  std::vector<int> shown;
  // Bases and toppings sound on a plate that has a base even when refused, so a second base gives
  // 2. Sauces and repeats are silent, and nothing sounds if the plate stays empty.
  int onPlateSounds;
};

TEST_F(PastaPlateTest, IngredientSequencesMakeTheirDishes) {
  // Prices can be checked by hand as 10 (id + 1) per id held: 0, 1, 2 give 10 + 20 + 30 = 60, and
  // 4, 5, 6 give 50 + 60 + 70 = 180. A refused id adds nothing.
  const PastaCase cases[] = {
      {"a base alone", {0}, "0,", 10, 1, std::nullopt, false, {0}, 1},
      {"red sauce on the base", {0, 1}, "0,1,", 30, 3, Products::ITEM_1, false, {0, 1}, 1},
      {"cheese", {0, 1, 2}, "0,1,2,", 60, 4, Products::ITEM_2, true, {0, 1, 2}, 2},
      {"olive", {0, 1, 3}, "0,1,3,", 70, 4, Products::ITEM_3, true, {0, 1, 3}, 2},
      {"olive before the sauce", {0, 3, 1}, "0,1,3,", 70, 4, Products::ITEM_3, false, {0, 1, 3}, 2},
      {"both toppings", {0, 1, 2, 3}, "0,1,2,3,", 100, 5, Products::ITEM_4, true, {0, 1, 2, 3}, 3},
      {"white sauce", {4, 5}, "4,5,", 110, 3, Products::WhitePasta_Item, false, {4, 5}, 1},
      {"white with basil", {4, 5, 6}, "4,5,6,", 180, 4, Products::WhitePastaBasil_Item, true, {4, 5, 6}, 2},
      {"a sauce on an empty plate", {1}, "", 0, 0, std::nullopt, false, {}, 0},
      {"a topping on an empty plate", {2}, "", 0, 0, std::nullopt, false, {}, 0},
      {"nothing in the hand", {-1}, "", 0, 0, std::nullopt, false, {}, 0},
      {"white sauce on a red base", {0, 5}, "0,", 10, 1, std::nullopt, false, {0}, 1},
      {"basil on a red dish", {0, 1, 6}, "0,1,", 30, 3, Products::ITEM_1, false, {0, 1}, 2},
      {"cheese on a white base", {4, 2}, "4,", 50, 1, std::nullopt, false, {4}, 2},
      {"a second base", {0, 4}, "0,", 10, 1, std::nullopt, false, {0}, 2},
      {"the same topping twice", {0, 1, 2, 2}, "0,1,2,", 60, 4, Products::ITEM_2, false, {0, 1, 2}, 2},
  };
  for (const PastaCase& c : cases) {
    SCOPED_TRACE(c.what);
    parts.plate->Reset();
    parts.plate->matched = false;  // the kitchen clears it once it has acted on it
    // Marks the sounds of earlier cases as seen, so the count below covers this case only.
    TakeSounds();
    for (const int id : c.drops) parts.plate->SetPlateItems(id);
    EXPECT_EQ(parts.plate->spriteName, c.key);
    EXPECT_EQ(parts.plate->productPrice, c.price);
    EXPECT_EQ(parts.plate->XP, c.xp);
    EXPECT_EQ(parts.plate->matched, c.dish.has_value());
    // A case without a dish expects -1, which holds because the plate was reset; a failed match
    // alone would keep the last product.
    EXPECT_EQ(parts.plate->productID, c.dish.value_or(-1));
    EXPECT_EQ(ProductManager::added, c.added);
    EXPECT_EQ(parts.ShownPieces(), c.shown);
    const auto sounds = TakeSounds();
    EXPECT_EQ(static_cast<int>(sounds.size()), c.onPlateSounds);
    for (const auto& clip : sounds) EXPECT_EQ(clip, OnPlateClip());
  }
}

// The planted price 999 and the cleared flag work as markers: any recomputation would bring back
// 30, and any matching would set matched again.
TEST_F(PastaPlateTest, ARepeatedIdReturnsBeforeTheMatching) {
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  // Someone else changed the record meanwhile; a repeat must not touch it.
  parts.plate->productPrice = 999;
  parts.plate->matched = false;
  parts.plate->SetPlateItems(1);
  EXPECT_EQ(parts.plate->productPrice, 999);
  EXPECT_FALSE(parts.plate->matched);
}

// The counterpart of the repeated id: a refusal does run the pricing and matching, so the planted
// 999 is replaced by 10 + 20 = 30 and matched comes back.
TEST_F(PastaPlateTest, ARefusedIdMatchesThePlateAgainAsItIs) {
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  parts.plate->productPrice = 999;
  parts.plate->matched = false;
  parts.plate->SetPlateItems(5);  // refused: white sauce on a red dish
  EXPECT_EQ(parts.plate->spriteName, "0,1,");
  EXPECT_EQ(parts.plate->productPrice, 30) << "price and experience are recomputed from scratch";
  EXPECT_TRUE(parts.plate->matched);
}

TEST_F(PastaPlateTest, ARefusedPieceIsNeverTakenForOneUsedUpOnAnotherPlate) {
  PlateParts other = Plate({0, 1, 2, 3, 4, 5, 6}, 1);
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  other.plate->SetPlateItems(4);
  parts.plate->SetPlateItems(2);
  ASSERT_TRUE(ProductManager::added) << "cheese is used up on the red plate";
  // The kitchen has not consumed the flag yet when the next drop comes: the
  // basil refused by the red plate must go back to the player.
  parts.plate->SetPlateItems(6);
  // The flag was still true from the cheese, so the refused drop has to clear it itself. Left
  // true, it would report the basil as used up.
  EXPECT_FALSE(ProductManager::added);
  EXPECT_EQ(parts.plate->spriteName, "0,1,2,");
}

TEST_F(PastaPlateTest, PricesFollowTheBoughtLevelsAlsoInSuperChefMode) {
  // Level 2 reads the third price, 5. The sauce at level 3 reads 8, and the olive's two-price list
  // gives its last entry, 3, for a total of 16.
  upgrades->Ingredient(0, 0, {3, 4, 5, 6}, 2);
  upgrades->Ingredient(0, 1, {4, 5, 6, 8}, 3);
  upgrades->Ingredient(0, 3, {2, 3}, 3);  // a list shorter than the level reads its last entry
  Global::isSuperChefGameMode = true;
  for (const int id : {0, 1, 3}) parts.plate->SetPlateItems(id);
  EXPECT_EQ(parts.plate->productPrice, 5 + 8 + 3);
}

TEST_F(PastaPlateTest, MissingUpgradeRecordsPriceZeroAndSayWhich) {
  // The key is street and entry, so this removes the red sauce's record. It then costs 0, and the
  // 10 left is the base alone.
  upgrades->ingredients.erase({0, 1});
  engine::LogCapture log;
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  EXPECT_EQ(parts.plate->productPrice, 10);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no ingredient upgrade entry 1"));
  EXPECT_TRUE(parts.plate->matched) << "the dish is still named";
}

TEST_F(PastaPlateTest, WithoutTheUpgradeCatalogueTheDishStillMatchesAtPriceZero) {
  engine().RemoveService<contracts::UpgradeCatalogue>();
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  EXPECT_EQ(parts.plate->productPrice, 0);
  // Experience does not pass through the catalogue, so the base and the sauce still earn 1 + 2.
  EXPECT_EQ(parts.plate->XP, 3);
  EXPECT_EQ(parts.plate->productID, Products::ITEM_1);
}

TEST_F(PastaPlateTest, ExperienceFollowsTheCurrentTable) {
  Ingredients::IngredientXP[1] = 9;  // what rebalancing or the upgrade catalogue wrote
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  EXPECT_EQ(parts.plate->XP, 1 + 9);
  // Only id 0 still has a value. The sauce lies past the end of the table and must earn 0 instead
  // of being read out of bounds.
  Ingredients::IngredientXP.resize(1);  // a rebalancing table too short for the plate
  parts.plate->Reset();
  parts.plate->SetPlateItems(0);
  parts.plate->SetPlateItems(1);
  EXPECT_EQ(parts.plate->XP, 1);
}

TEST_F(PastaPlateTest, TheShippedPastaRowsPriceThePlate) {
  const std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  ASSERT_TRUE(text);
  const engine::JsonNode data = engine::JsonNode::Parse(*text);
  std::vector<int> earned;
  const std::vector<IngredientUpgrade> rows = UpgradeCatalogueData::ReadIngredients(data, "", &earned);
  // One row for each of the seven entries the fixture filled. The loop below replaces them all, so
  // no test price is left in the total.
  ASSERT_EQ(rows.size(), 7u);
  for (size_t k = 0; k < rows.size(); ++k) {
    upgrades->ingredients[{0, static_cast<int>(k)}] = rows[k];
    // The experience list runs parallel to the rows, so index k must be used for both. Writing it
    // to the live table lets the last check compare the loaded values with the built-in ones.
    Ingredients::SetIngredientXP(rows[k].ingredientID, earned[k]);
  }
  for (const int id : {0, 1, 2}) parts.plate->SetPlateItems(id);
  EXPECT_EQ(parts.plate->productID, Products::ITEM_2);
  EXPECT_EQ(parts.plate->productPrice, rows[0].price[0] + rows[1].price[0] + rows[2].price[0]);
  EXPECT_EQ(parts.plate->XP, Ingredients::DefaultXP(0) + Ingredients::DefaultXP(1) + Ingredients::DefaultXP(2))
      << "the shipped rows earn the built-in experience";
}

}  // namespace
}  // namespace plates_test

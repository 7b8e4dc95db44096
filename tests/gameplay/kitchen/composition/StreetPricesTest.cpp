// Every street's dishes priced by the plates' own composition steps against
// the shipped ingredient rows: each ingredient on a dish adds the price of the
// row that names its id, wherever that row stands in the street's list.

#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CompositionTestSupport.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"

namespace composition_test {
namespace {

using Compose = std::function<void(ProductManager&, int)>;
// A dish made up in two places: the pieces `onSlab` takes are laid on a slab
// first, the slab then goes onto the plate (`serveSlab`), the rest after it.
struct SlabFirst {
  std::function<bool(int)> onSlab;
  Compose slabStep;
  std::function<void(ProductManager&, engine::GameObject*)> serveSlab;
};

// One street: its list in the game data, its composition step, the slot its
// dishes are made on, and the ids that stand for other rows: a made-up
// piece priced as the rows of its parts, a piece that adds no price.
struct StreetPricing {
  int street;
  const char* prefix;
  Compose compose;
  int slot = 0;
  std::map<int, std::vector<int>> pricedAs = {};
  std::optional<SlabFirst> slab = std::nullopt;
};

void Drop(void (*step)(ProductManager&, int), ProductManager& plate, int id) { step(plate, id); }

const std::vector<StreetPricing>& Streets() {
  using P = PlateComposition;
  static const std::vector<StreetPricing> streets = {
      {0, "", [](ProductManager& p, int id) { p.SetPlateItems(id); }},
      {1, "Pizza_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForPizza, p, id); }},
      {2, "Mexican_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForMexicanStreet, p, id); }},
      {3, "Bakery_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForBakery, p, id); }},
      {4, "Sandwich_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForSandwichStreet, p, id); }},
      {5, "AsianCafe_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForAsianStreet, p, id); }},
      {6, "BBQ_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForBBQStreet, p, id); }},
      {7, "Breakfast_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForBreakfastStreet, p, id); }},
      {8,
       "Waffle_",
       [](ProductManager& p, int id) { P::SetPlateItemsForWaffle(p, id, 0, nullptr); },
       0,
       {},
       SlabFirst{[](int id) { return id == 57 || id == 58 || (id >= 62 && id <= 65); },
                 [](ProductManager& p, int id) { P::SetPlateItemsForWaffle(p, id, 1, nullptr); },
                 [](ProductManager& p, engine::GameObject* slab) { P::SetPlateItemsForWaffle(p, -1, 0, slab); }}},
      {9, "Icecream_", [](ProductManager& p, int id) { P::SetPlateItemsForIcecreamStreet(p, id, 0, nullptr); }},
      {10, "BubbleTea_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForBubbleTea, p, id); }},
      {11, "FishAndChips_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForFishAndChips, p, id); }},
      {12, "AlpineStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForAlpineStreet, p, id); }},
      {13, "TapasStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForTapasStreet, p, id); }},
      {14, "SpaceStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForSpaceStreet, p, id); }},
      {15, "RamenStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForRamenStreet, p, id); }},
      // A shell is a plain tortilla shaped.
      {16,
       "TacoStreet_",
       [](ProductManager& p, int id) { Drop(P::SetPlateItemsForTacoStreet, p, id); },
       0,
       {{Ingredients::Ingredient_Taco_HardShellTaco, {Ingredients::Ingredient_Taco_PlainTortilla}},
        {Ingredients::Ingredient_Taco_BowlTaco, {Ingredients::Ingredient_Taco_PlainTortilla}}}},
      {17, "TandoorStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForTandoorStreet, p, id); }},
      // The feijoada is priced as its broth, pork and beans; the acaraje with
      // vatapa as its two parts.
      {18,
       "BrazilStreet_",
       [](ProductManager& p, int id) { Drop(P::SetPlateItemsForBrazilStreet, p, id); },
       0,
       {{Ingredients::Ingredient_Brazil_Fejioda,
         {Ingredients::Ingredient_Brazil_Broth, Ingredients::Ingredient_Brazil_Pork,
          Ingredients::Ingredient_Brazil_Beans}},
        {Ingredients::Ingredient_Brazil_Acaraje_Vt,
         {Ingredients::Ingredient_Brazil_Acaraje, Ingredients::Ingredient_Brazil_Vattapa}}}},
      {19,
       "PopcornStreet_",
       [](ProductManager& p, int id) { P::SetPlateItemsForPopcornStreet(p, id, nullptr, 0); },
       0,
       {},
       SlabFirst{
           [](int id) { return id == 151 || id == 152 || id == 155 || id == 157 || id == 159; },
           [](ProductManager& p, int id) { P::SetPlateItemsForPopcornStreet(p, id, nullptr, 1); },
           [](ProductManager& p, engine::GameObject* slab) { P::SetPlateItemsForPopcornStreet(p, -1, slab, 0); }}},
      {20, "DonutStreet_", [](ProductManager& p, int id) { Drop(P::SetPlateItemsForDonutStreet, p, id); }},
  };
  return streets;
}

// The shipped ingredient rows of a street, in list order.
std::vector<IngredientUpgrade> ShippedRows(const char* prefix) {
  const std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  if (!text) return {};
  return UpgradeCatalogueData::ReadIngredients(engine::JsonNode::Parse(*text), prefix);
}

class StreetPricesTest : public CompositionTest {
 protected:
  // The street's rows in their shipped order, naming their shipped ids; the
  // row naming id n costs Price(n) at every level, or nothing with `free`.
  void Rows(int street, const std::vector<IngredientUpgrade>& rows, bool free) {
    upgrades->ingredients.clear();
    for (size_t k = 0; k < rows.size(); ++k) {
      IngredientUpgrade& row = upgrades->ingredients[{street, static_cast<int>(k)}];
      row.ingredientID = rows[k].ingredientID;
      row.price = std::vector<int>(4, free ? 0 : Price(rows[k].ingredientID));
      row.upgradeLevel = 0;
    }
  }
  // Tells the rows apart in any sum of distinct rows.
  static int Price(int id) { return 1 << (id % 24); }

  // The price of the ids made up on a fresh plate, all pieces of the street at hand.
  int PriceOf(const StreetPricing& s, const std::vector<int>& ids, std::string* key = nullptr) {
    std::vector<int> pieces;
    for (int id = 0; id < Ingredients::kIngredientCount; ++id)
      if (Ingredients::StreetOf(id) == s.street) pieces.push_back(id);
    PlateParts parts = OpenPlate(pieces, s.slot);
    for (engine::GameObject* piece : parts.pieces)
      engine::GameObject::Create("Inner", piece->transform())->SetActive(false);
    std::vector<int> rest = ids;
    if (s.slab) {
      PlateParts slab = Plate(pieces, s.slot, "Slab");
      slab.plate->canPutIngredients = true;
      std::erase_if(rest, [&](int id) {
        if (!s.slab->onSlab(id)) return false;
        s.slab->slabStep(*slab.plate, id);
        return true;
      });
      if (rest.size() < ids.size()) s.slab->serveSlab(*parts.plate, slab.holder);
    }
    for (const int id : rest) s.compose(*parts.plate, id);
    if (key) *key = parts.plate->spriteName;
    return parts.plate->productPrice;
  }
};

TEST_F(StreetPricesTest, EveryDishEarnsTheRowsOfItsIngredientsByTheirIds) {
  for (const StreetPricing& s : Streets()) {
    SCOPED_TRACE(testing::Message() << "street " << s.street);
    Street(s.street);
    const std::vector<IngredientUpgrade> rows = ShippedRows(s.prefix);
    ASSERT_FALSE(rows.empty());
    std::map<int, int> rowPrice;
    for (const IngredientUpgrade& row : rows) rowPrice[row.ingredientID] = Price(row.ingredientID);
    int dishes = 0;
    for (const DishTemplates::Template& dish : DishTemplates::ForStreet(s.street)) {
      if (dish.ingredients.empty()) continue;
      const std::vector<int> ids(dish.ingredients.begin(), dish.ingredients.end());
      Rows(s.street, rows, /*free=*/true);
      std::string key;
      const int withoutRows = PriceOf(s, ids, &key);
      std::string wantKey;
      for (const int id : ids) wantKey += std::to_string(id) + ",";
      if (key != wantKey) continue;  // a dish this plate does not make from its pieces alone
      Rows(s.street, rows, /*free=*/false);
      int want = 0;
      for (const int id : ids) {
        const auto parts = s.pricedAs.find(id);
        if (parts != s.pricedAs.end()) {
          for (const int part : parts->second) want += rowPrice[part];
        } else {
          want += rowPrice[id];  // 0 for a piece no row names
        }
      }
      EXPECT_EQ(PriceOf(s, ids) - withoutRows, want) << "dish " << dish.productId << " (" << wantKey << ")";
      ++dishes;
    }
    EXPECT_GT(dishes, 0) << "no dish of the street was made up";
  }
}

}  // namespace
}  // namespace composition_test

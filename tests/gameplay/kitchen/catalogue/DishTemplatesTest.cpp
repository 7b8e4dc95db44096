// The dish templates: well-formed lists on every street, dishes whose
// ingredients other features name, and the template objects a scene holds.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contracts/StreetIds.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "support/EngineTest.h"

namespace {

using Ids = std::vector<int>;

// Copies the span into a vector so that EXPECT_EQ can compare it with the expected lists below; a
// span has no operator== of its own.
Ids Of(int productId) {
  const std::span<const int> ids = DishTemplates::IngredientsOf(productId);
  return Ids(ids.begin(), ids.end());
}

TEST(DishTemplatesTest, EveryListIsAscendingUniqueAndFromItsStreet) {
  for (const Products::StreetRun& run : Products::Streets()) {
    SCOPED_TRACE("street " + std::to_string(run.street));
    const std::vector<DishTemplates::Template> templates = DishTemplates::ForStreet(run.street);
    // In the loop below the position decides which item is meant, so a wrong count ends the whole
    // test here before templates are paired with the wrong ids.
    ASSERT_EQ(static_cast<int>(templates.size()), run.productCount);
    std::set<Ids> seen;
    int composite = 0;
    for (size_t i = 0; i < templates.size(); ++i) {
      const DishTemplates::Template& t = templates[i];
      EXPECT_EQ(t.productId, run.firstProduct + static_cast<int>(i)) << "template i is the street's item first + i";
      const Ids ids(t.ingredients.begin(), t.ingredients.end());
      // Items without ingredients are left out because two of them would be equal empty lists and
      // fail the duplicate check.
      if (ids.empty()) continue;
      ++composite;
      // Finds the first neighbours where the left is not smaller than the right, so one search
      // catches both a repeat such as 4, 4 and a step down such as 5, 4.
      EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<int>()) == ids.end())
          << Products::NameOf(t.productId);
      for (const int id : ids) EXPECT_EQ(Ingredients::StreetOf(id), run.street) << Products::NameOf(t.productId);
      // Comparing whole vectors is enough to find equal recipes, since two ascending lists of the
      // same ids match element by element.
      EXPECT_TRUE(seen.insert(ids).second)
          << "two dishes of the street with the same ingredients: " << Products::NameOf(t.productId);
    }
    // Without this a street whose lists were all empty would pass, as the loop skips everything
    // but the id check for such items.
    EXPECT_GT(composite, 0);
  }
  // No street between the last one and the festival truck, none past the truck.
  for (const int street : {21, 23, 25}) EXPECT_TRUE(DishTemplates::ForStreet(street).empty()) << street;
}

TEST(DishTemplatesTest, DishesFollowTheirNames) {
  const std::pair<int, Ids> dishes[] = {
      {Products::ITEM_1, {0, 1}},
      {Products::ITEM_4, {0, 1, 2, 3}},
      {Products::WhitePastaBasil_Item, {4, 5, 6}},
      {Products::RCOP, {7, 10, 11, 12}},
      {Products::TCOPJa, {9, 10, 11, 12, 13}},
      {Products::CcScSR, {16, 17, 18, 19}},
      {Products::RBcGStPChK, {21, 22, 23, 24, 25, 26, 27}},
      {Products::BCHTAOL, {28, 29, 30, 31, 32, 33, 34}},
      {Products::FBSgN, {36, 38, 39, 40}},
      {Products::MpHpBbB, {42, 43, 48, 49}},
      {Products::SsftTtBn, {52, 53, 55, 56}},
      {Products::WIChsBStrBb, {57, 58, 59, 60, 61, 64}},
      {Products::MSpTpWc, {66, 69, 71, 72, 73}},
      {Products::StrrsBobaWcrFG, {76, 81, 83, 84}},
      {Products::CodKpHcpMdMbns, {85, 86, 87, 88, 89}},
      {Products::Pre, {90, 91}},
      {Products::RosKetMusSauCurS, {93, 94, 95, 96, 98}},
      {Products::Tapas_CrBs, {106, 107}},
      {Products::Space_GscWrSal, {109, 112, 113}},
      {Products::Ramen_OgErSsKat, {115, 116, 121, 122}},
      {Products::Taco_BwltMrRb, {128, 130, 133}},
      {Products::Tandoor_NBiRaBc, {134, 136, 137, 138}},
      {Products::Brazil_PbOsVtSlCh, {139, 145, 146, 147, 148}},
      {Products::Popcorn_REUSWG, {151, 153, 154, 155, 156, 158}},
      {Products::Donut_DbHcMm, {161, 162, 164}},
  };
  for (const auto& [dish, ids] : dishes) EXPECT_EQ(Of(dish), ids) << Products::NameOf(dish);
  for (const int fixed : {Products::MainBeverage, Products::SpecialItem2, Products::PeachIcedTea, Products::Boba,
                          Products::Tandoor_Ml, Products::Popcorn_CPB, 9999})
    EXPECT_TRUE(Of(fixed).empty()) << fixed;
}

TEST(DishTemplatesTest, DishesThatOtherFeaturesSingleOutCarryTheirIngredient) {
  // Each group: the items that hold the ingredient, and no other item of the street.
  struct Group {
    int street;
    int ingredient;
    std::set<int> dishes;
  };
  // These ranges are held to a looser rule than the groups: the loops below check a property of
  // each id, not that the street's other items lack it. Both bounds are included, so 593 to 640 is
  // 48 dishes.
  std::set<int> tapasDishes, tacoShells, tandoorPlates;
  for (int id = 593; id <= 640; ++id) tapasDishes.insert(id);
  for (int id = 704; id <= 723; ++id) tacoShells.insert(id);
  for (int id = 729; id <= 744; ++id) tandoorPlates.insert(id);
  const Group groups[] = {
      {6, Ingredients::Ingredient_BBQ_PorkChops, {216, 222, 223, 224, 233, 234}},           // the pork-chop plates
      {12, Ingredients::Ingredient_PotatoSkins, {582, 583, 584, 585, 586, 587, 588, 589}},  // the potato-skin dishes
      {13, Ingredients::Ingredient_Tapas_Croquette, {641, 642}},
      {16, Ingredients::Ingredient_Taco_Chips, {724, 725, 726}},
  };
  for (const Group& g : groups) {
    std::set<int> holding;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(g.street))
      if (std::find(t.ingredients.begin(), t.ingredients.end(), g.ingredient) != t.ingredients.end())
        holding.insert(t.productId);
    EXPECT_EQ(holding, g.dishes) << Ingredients::NameOf(g.ingredient);
  }
  for (const int id : tapasDishes) EXPECT_FALSE(Of(id).empty()) << Products::NameOf(id);
  for (const int id : tacoShells) {
    const Ids ids = Of(id);
    // The two counts must add up to 1: a list with both 132 and 133 gives 2, one with neither
    // gives 0, and both fail.
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), 132) + std::count(ids.begin(), ids.end(), 133) == 1)
        << Products::NameOf(id);
  }
  for (const int id : tandoorPlates) {
    const Ids ids = Of(id);
    EXPECT_TRUE(ids.front() == 134 || ids.front() == 135) << Products::NameOf(id);
  }
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(9)) {
    if (!t.ingredients.empty()) {
      EXPECT_EQ(t.ingredients.front(), 66) << "every ice cream is in a cone";
    }
  }
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(12)) {
    const bool bun = std::find(t.ingredients.begin(), t.ingredients.end(), 91) != t.ingredients.end();
    const bool sausage = std::find(t.ingredients.begin(), t.ingredients.end(), 90) != t.ingredients.end();
    // Equal flags mean both or neither. {90, 91} passes and so does an empty list; 91 without 90
    // fails.
    EXPECT_EQ(bun, sausage) << Products::NameOf(t.productId);
  }
}

class DishTemplateObjectTest : public testing_support::EngineTest {};

// The festival truck numbers its 28 dishes from 0 on its own: each template
// is the dish its name spells (OX oxtail 0, MW mannish water 1, C callaloo 2,
// BB butter beans 3, JS jerk sauce 4, R rice 5, FT fish tea 6); the cooker
// portions, the sorrel and the sweets have a fixed recipe.
TEST_F(DishTemplateObjectTest, TheFestivalTrucksDishesAreTheOnesTheirNamesSpell) {
  // The search below takes the first code that fits, so a code that begins another one has to
  // stand after it: a new "CB" would have to come before "C".
  const std::vector<std::pair<const char*, Ids>> codes = {{"OX", {0}}, {"MW", {1}}, {"BB", {3}}, {"JS", {4}},
                                                          {"FT", {6}}, {"C", {2}},  {"R", {5}}};
  // Looked up by the whole name before any spelling. CS, for example, would otherwise match C and
  // then stop at an S that has no code.
  const std::set<std::string> fixedRecipe = {"BF", "S", "JFR", "GF", "CS", "AK", "CM", "BFJS", "SJFR"};
  const std::vector<DishTemplates::Template> templates = DishTemplates::ForStreet(contracts::kFestivalStreet);
  ASSERT_EQ(templates.size(), 28u);
  std::set<Ids> seen;
  for (size_t i = 0; i < templates.size(); ++i) {
    const DishTemplates::Template& t = templates[i];
    EXPECT_EQ(t.productId, static_cast<int>(i));
    // The street is passed because the truck numbers its dishes from 0 again, so the id alone
    // would not tell whose recipe is meant.
    auto* object = DishTemplates::CreateTemplateObject(t.productId, nullptr, contracts::kFestivalStreet);
    const std::string name = object->name();
    SCOPED_TRACE(name);
    const auto* details = object->GetComponent<ProductDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->ID, t.productId);
    const Ids ingredients(t.ingredients.begin(), t.ingredients.end());
    EXPECT_EQ(details->ingredientsContains, ingredients) << "the truck's own recipe, not another street's item's";
    if (fixedRecipe.count(name)) {
      EXPECT_TRUE(ingredients.empty());
      continue;
    }
    Ids spelt;
    // Reads the name from left to right; the step is taken at the bottom, by the length of the
    // matched code. A name OXR would match OX at 0, then R at 2, and give {0, 5}.
    for (size_t at = 0; at < name.size();) {
      const auto code = std::find_if(codes.begin(), codes.end(), [&](const auto& c) {
        return name.compare(at, std::strlen(c.first), c.first) == 0;
      });
      // Ends the test at a letter that no code covers; going on would read through the end
      // iterator.
      ASSERT_NE(code, codes.end()) << "at " << at;
      spelt.insert(spelt.end(), code->second.begin(), code->second.end());
      at += std::strlen(code->first);
    }
    // The ids are appended in the order of the name while recipes ascend: BBOX would give 3, 0 and
    // has to become 0, 3 before the comparison.
    std::sort(spelt.begin(), spelt.end());
    EXPECT_EQ(ingredients, spelt);
    EXPECT_TRUE(seen.insert(ingredients).second) << "two dishes of one recipe";
  }
}

TEST_F(DishTemplateObjectTest, ATemplateObjectCarriesItsItemRecord) {
  auto* parent = engine::GameObject::Create("Templates");
  engine::GameObject* pizza = DishTemplates::CreateTemplateObject(Products::SCOJa, parent->transform());
  EXPECT_EQ(pizza->name(), "SCOJa");
  EXPECT_EQ(pizza->parentObject(), parent);
  const auto* details = pizza->GetComponent<ProductDetails>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->ID, Products::SCOJa);
  // The inner parentheses keep the commas of the braces from splitting the macro's arguments.
  EXPECT_EQ(details->ingredientsContains, (Ids{8, 10, 11, 13}));
  EXPECT_EQ(details->price, 0);
  EXPECT_EQ(details->XP, 0);
  // Parent and street are left to their defaults here. An item without ingredients still gets its
  // ProductDetails, with an empty list.
  const auto* tea = DishTemplates::CreateTemplateObject(Products::PeachIcedTea)->GetComponent<ProductDetails>();
  EXPECT_TRUE(tea->ingredientsContains.empty());
}

}  // namespace

// The item and ingredient ids, their names, the street runs and the built-in
// experience tables.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace {

// These tests pin the numeric ids, names and experience values that the catalogue answers by id.
// Products and ingredients are each laid out in one run per street, and lookups outside the runs
// give an empty name, street -1 or zero experience. The experience values are static and can be
// written at run time, so the fixture restores both classes before and after each test. Without
// that, a changed table would leak into whichever test runs next.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Products::ResetForTests();
    Ingredients::ResetForTests();
  }
  // Resetting again on the way out leaves the built-in values in place for tests that do not use
  // this fixture.
  void TearDown() override { SetUp(); }
};

// The expected values are plain literals, so renumbering an item makes a row fail instead of
// moving along with it. Both lastId and firstId belong to the run.
struct StreetCase {
  int street;
  int firstId;
  const char* firstName;
  int lastId;
  const char* lastName;
  int firstIngredient;
  const char* firstIngredientName;
  int ingredientCount;
};

TEST_F(CatalogueTest, EveryStreetOwnsOneRunOfItemsAndOfIngredients) {
  // Ingredient runs join without gaps: street 19 starts at 151 with 9 entries, so street 20 starts
  // at 160. Product runs do not always join, as street 17 ends at 746 and street 18 starts at 751.
  const StreetCase runs[] = {
      {0, 0, "ITEM_1", 11, "SpecialItem2", 0, "Ingredient_Base", 7},
      {1, 12, "RC", 38, "TCOPJa", 7, "Ingredient_PizzaBaseRound", 7},
      {2, 39, "Q", 65, "churros", 14, "Ingredient_Quesadilla", 6},
      {3, 66, "SBc", 132, "Donut", 20, "Ingredient_SquareCakeBase", 8},
      {4, 133, "BC", 188, "Cookies", 28, "Ingredient_SandwichBread", 7},
      {5, 189, "T", 215, "Pudding", 35, "Ingredient_AsianTofu", 6},
      {6, 216, "Pc", 244, "Caps", 41, "Ingredient_BBQ_PorkChops", 10},
      {7, 245, "E", 271, "DanishPastry", 51, "Ingredient_Breakfast_Egg", 6},
      {8, 272, "WChs", 371, "CupCake", 57, "Ingredient_Waffle", 9},
      {9, 372, "LSp", 475, "Cakepop", 66, "Ingredient_CandyFlossCone", 10},
      {10, 476, "Lmch", 530, "FortuneCookies", 76, "Ingredient_Wipped_Cream", 9},
      {11, 531, "Cod", 549, "CherryTrat", 85, "Ingredient_Ketchup", 5},
      {12, 550, "Ros", 592, "BlackForest", 90, "Ingredient_Sausage", 9},
      {13, 593, "Tapas_C", 647, "Tapas_TresLechesCake", 99, "Ingredient_Tapas_Calamari", 9},
      {14, 648, "Space_spaceKabab", 674, "Space_tessaractChurros", 108, "Ingredient_StarSteak", 6},
      {15, 675, "Ramen_No", 703, "Ramen_JapaneseFan", 114, "Ingredient_Ramen_Noodles", 10},
      {16, 704, "Taco_Hst", 728, "Taco_Flan", 124, "Ingredient_Taco_PlainTortilla", 10},
      {17, 729, "Tandoor_N", 746, "Tandoor_Ch", 134, "Ingredient_Tandoor_Naan", 5},
      {18, 751, "Brazil_Pb", 769, "Brazil_PCr", 139, "Ingredient_Brazil_OrangeSlice", 12},
      {19, 770, "Popcorn_RA", 845, "Popcorn_CPB", 151, "Ingredient_PopcornSt_Popcorn", 9},
      {20, 973, "Donut_Db", 991, "Donut_CheesecakeBars", 160, "Ingredient_Sprinkles", 5},
  };
  // The count is checked first, since the loop below visits only the streets listed here and would
  // not notice an extra one.
  ASSERT_EQ(Products::Streets().size(), std::size(runs));
  for (const StreetCase& r : runs) {
    SCOPED_TRACE("street " + std::to_string(r.street));
    const Products::StreetRun* run = Products::Street(r.street);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->firstProduct, r.firstId);
    // Both ends are included, hence the added one: street 18 runs from 751 to 769, which makes 19
    // items.
    EXPECT_EQ(run->productCount, r.lastId - r.firstId + 1);
    EXPECT_EQ(Products::NameOf(r.firstId), r.firstName);
    EXPECT_EQ(Products::NameOf(r.lastId), r.lastName);
    // Each id in between is checked too, so a hole or a stray street inside a run fails with its
    // id in the message.
    for (int id = r.firstId; id <= r.lastId; ++id) EXPECT_EQ(Products::StreetOf(id), r.street) << id;
    EXPECT_EQ(run->firstIngredient, r.firstIngredient);
    EXPECT_EQ(run->ingredientCount, r.ingredientCount);
    EXPECT_EQ(Ingredients::NameOf(r.firstIngredient), r.firstIngredientName);
    EXPECT_EQ(Ingredients::StreetOf(r.firstIngredient), r.street);
  }
  EXPECT_EQ(Products::Street(24), nullptr) << "the festival truck keeps its own catalogue";
}

TEST_F(CatalogueTest, MarkersGapsAndTheLastItem) {
  EXPECT_EQ(Products::pizzaStreetFirstProduct, Products::RC);
  EXPECT_EQ(Products::TexMexFirstProduct, Products::Q);
  EXPECT_EQ(Products::bakersStreetFirstProduct, Products::SBc);
  // City markers count from one and streets from zero: city 5 starts at 133, which is the first id
  // of street 4. Both spellings of this marker must keep the same value.
  EXPECT_EQ(Products::City5_FirstItem, 133);
  EXPECT_EQ(Products::City_5_First_Product, 133);
  EXPECT_EQ(Products::City_6_First_Product, Products::T);
  EXPECT_EQ(Products::City_17_First_Product, Products::Taco_Hst);
  EXPECT_EQ(Products::TandoorFirstProduct, 729);
  EXPECT_EQ(Products::City_19_First_Product, Products::Brazil_Pb);
  EXPECT_EQ(Products::City_20_First_Product, Products::Popcorn_RA);
  // The last-product markers stand one past the final item. Street 19 ends at 845 and its marker
  // is 846, which is itself no item, so a loop up to the marker must leave it out.
  EXPECT_EQ(Products::City_20_Last_Product, 846);
  EXPECT_EQ(Products::City_21_First_Product, Products::Donut_Db);
  EXPECT_EQ(Products::City_21_Last_Product, 992);

  // The ids cover the gap between streets 17 and 18, the gap from 846 to 972, the first id past
  // the end, and a negative one.
  for (int id : {747, 748, 749, 750, 846, 900, 972, 992, -1}) EXPECT_FALSE(Products::IsItem(id)) << id;
  EXPECT_EQ(Products::NameOf(846), "");
  EXPECT_EQ(Products::StreetOf(750), -1);
  EXPECT_EQ(Products::NameOf(973), "Donut_Db");

  std::set<std::string> names;
  int items = 0;
  // The range goes beyond both ends of the catalogue, so an item added outside the known runs
  // would raise the count.
  for (int id = -5; id < 1100; ++id) {
    if (!Products::IsItem(id)) continue;
    ++items;
    names.insert(std::string(Products::NameOf(id)));
  }
  // Ids 0 to 746 give 747 items, and the three later runs add 19, 76 and 19, which makes 861.
  EXPECT_EQ(items, 861);
  EXPECT_EQ(names.size(), 861u) << "no two items share a name";
}

TEST_F(CatalogueTest, NamesThatDifferFromTheirNeighboursPattern) {
  // Misspellings and odd names are data: level files and saved data use them.
  EXPECT_EQ(Products::NameOf(Products::GreanTea), "GreanTea");
  // These ids lie inside their runs, where the street test checks membership but not names. Two
  // items swapped in mid-run would keep both ends right and fail only here.
  EXPECT_EQ(Products::SsftTtBn, 270);
  EXPECT_EQ(Products::BbrBobaWcrFG, 515);
  EXPECT_EQ(Products::Brazil_PBVtSl, 759);
  EXPECT_EQ(Products::Donut_DbHcMm, 982);
  EXPECT_EQ(Products::Popcorn_REASWG, 817);
  EXPECT_EQ(Products::Ramen_KitusneMask, 701);
  EXPECT_EQ(Products::Tapas_PineapleFresca, 644);
  EXPECT_EQ(Products::BCHTAOL, 185);
}

TEST_F(CatalogueTest, IngredientIdsRunWithoutGaps) {
  // The base names are second names for existing ids, so both names of a pair must move together.
  EXPECT_EQ(Ingredients::pastaBase, Ingredients::Ingredient_Base);
  EXPECT_EQ(Ingredients::pastaBase, 0);
  EXPECT_EQ(Ingredients::tacoBase, Ingredients::Ingredient_4);
  EXPECT_EQ(Ingredients::tacoBase, 4);
  EXPECT_EQ(Ingredients::Ingredient_Macaron, 164);
  std::set<std::string> names;
  for (int id = 0; id < Ingredients::kIngredientCount; ++id) {
    EXPECT_FALSE(Ingredients::NameOf(id).empty()) << id;
    names.insert(std::string(Ingredients::NameOf(id)));
  }
  // With 165 ids and 165 distinct names, no two ingredients share one. The next id, 165, is
  // already past the end.
  EXPECT_EQ(names.size(), 165u);
  EXPECT_EQ(Ingredients::NameOf(165), "");
  EXPECT_EQ(Ingredients::StreetOf(-1), -1);
}

TEST_F(CatalogueTest, BuiltInExperience) {
  // Sandwich bread has a real entry of 0, the same answer XPFor gives for an unknown id. A zero
  // therefore does not tell the two apart.
  const std::pair<int, int> ingredientXP[] = {
      {Ingredients::Ingredient_Base, 1},
      {Ingredients::Ingredient_1, 2},
      {Ingredients::Ingredient_PizzaCheese, 3},
      {Ingredients::Ingredient_SandwichBread, 0},
      {Ingredients::Ingredient_AsianTofu, 16},
      {Ingredients::Ingredient_Breakfast_Sausage, 13},
      {Ingredients::Ingredient_Boba, 17},
      {Ingredients::Ingredient_Cod, 16},
      {Ingredients::Ingredient_CurrySauce, 15},
      {Ingredients::Ingredient_Brazil_Fejioda, 20},
      {Ingredients::Ingredient_PopcornSt_Umbrella, 25},
      {Ingredients::Ingredient_Marshmallow, 30},
  };
  for (const auto& [id, xp] : ingredientXP) EXPECT_EQ(Ingredients::XPFor(id), xp) << Ingredients::NameOf(id);
  ASSERT_EQ(Ingredients::IngredientXP.size(), 165u) << "one entry for every ingredient, the macaron included";
  // The macaron is ingredient 164 and its street starts at 160, so it reads index 4 of the
  // street's own table, which is 5.
  EXPECT_EQ(Ingredients::XPFor(Ingredients::Ingredient_Macaron), Ingredients::DonutIngredientXP[4]);
  EXPECT_EQ(Ingredients::DonutIngredientXP, (std::vector<int>{5, 18, 15, 5, 5}));
  // The parentheses build eight entries of 1, whereas braces would build the two entries 8 and 1.
  EXPECT_EQ(Ingredients::RVFIngredientXP, std::vector<int>(8, 1));

  EXPECT_EQ(Products::mainBeverageXP, 2);
  EXPECT_EQ(Products::PeachIcedTeaXP, 3);
  EXPECT_EQ(Products::CherrytratXp, 32);
  EXPECT_EQ(Products::BlackForestXp, 50);
  EXPECT_EQ(Products::Ramen_Mochi_BasePrice, 60);
  EXPECT_EQ(Products::Popcorn_CPBXP, 25);
}

TEST_F(CatalogueTest, ExperienceTablesChangeAtRunTimeAndReadSafely) {
  Products::PeachIcedTeaXP = 7;        // experience rebalancing
  // With two entries, ids 0 and 1 are still covered, while id 2 is a valid ingredient without a
  // value and must read as 0.
  Ingredients::IngredientXP = {4, 4};  // a rebalancing table of another length
  EXPECT_EQ(Ingredients::XPFor(1), 4);
  EXPECT_EQ(Ingredients::XPFor(2), 0);
  EXPECT_EQ(Ingredients::XPFor(-1), 0);
  // Writing past the table's current length is refused with false, even though id 2 is a known
  // ingredient.
  EXPECT_FALSE(Ingredients::SetIngredientXP(2, 9));
  EXPECT_TRUE(Ingredients::SetIngredientXP(1, 9));
  EXPECT_EQ(Ingredients::XPFor(1), 9);

  // Called here as well as in TearDown, because the restoring itself is under test: id 1 must go
  // from 9 back to its built-in 2, and the table from two entries back to 165.
  Products::ResetForTests();
  Ingredients::ResetForTests();
  EXPECT_EQ(Products::PeachIcedTeaXP, 3);
  EXPECT_EQ(Ingredients::IngredientXP.size(), 165u);
  EXPECT_EQ(Ingredients::XPFor(1), 2);
}

}  // namespace

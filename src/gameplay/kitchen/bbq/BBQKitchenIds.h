#pragma once
// The barbecue street's upgrade entries and ingredient ids as its kitchen
// reads them: ingredient i, appliance i and product i are element i of the
// street's upgrade tables; every food carries one of the ids 41 to 50.

#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace bbqkitchen {

enum IngredientEntry {
  bbqPorkChops = 0,
  bbqMashedPotato = 1,
  bbqHushPuppies = 2,
  bbqGrilledCorn = 3,
  bbqRootBeer = 4,
  bbqGrilledZucchhini = 5,
  bbqMacCheese = 6,
  bbqArtisanBread = 7,
  bbqBakedBeans = 8,
  bbqCornDog = 9,
};

// Scoped: the kitchen's fields carry some of the same names.
enum class ApplianceEntry {
  bbqGrill = 0,
  tableTopPorkChops = 1,
  platesPorkChops = 2,
  tray = 3,
  rootBeerDispenser = 4,
  macNCheeseOven = 5,
  cornDogFryer = 6,
};

enum ProductEntry { MiniKeyLimePie = 0, Lollipop = 1, Mugs = 2, CottonCandy = 3, Caps = 4 };

inline constexpr int kPorkChops = Ingredients::Ingredient_BBQ_PorkChops;              // 41
inline constexpr int kMashedPotato = Ingredients::Ingredient_BBQ_MashedPotato;        // 42
inline constexpr int kHushPuppies = Ingredients::Ingredient_BBQ_HushPuppies;          // 43
inline constexpr int kGrilledCorn = Ingredients::Ingredient_BBQ_GrilledCorn;          // 44
inline constexpr int kRootBeer = Ingredients::Ingredient_BBQ_RootBeer;                // 45
inline constexpr int kGrilledZucchini = Ingredients::Ingredient_BBQ_GrilledZucchini;  // 46
inline constexpr int kMacCheese = Ingredients::Ingredient_BBQ_MacCheese;              // 47
inline constexpr int kArtisanBread = Ingredients::Ingredient_BBQ_ArtisanBread;        // 48
inline constexpr int kBakedBeans = Ingredients::Ingredient_BBQ_BackedBeans;           // 49
inline constexpr int kCornDog = Ingredients::Ingredient_BBQ_CornDog;                  // 50

}  // namespace bbqkitchen

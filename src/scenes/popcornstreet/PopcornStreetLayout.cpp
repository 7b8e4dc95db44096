#include "scenes/popcornstreet/PopcornStreetLayout.h"

namespace popcornstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the paper-bag
// stack, the four bag places, the two ice-cream stands and the brownie tray
// just below the counter (y 470); the popcorn maker with its three bowls,
// the mixing slab, the four sugar syrups and the four toppings (y 585);
// clear of the level's mission button in the corner, the food freezer's
// four places and the dust bin (y 678); the cola dispensers stand in a
// column on the right.
const street::PlacementTable& PopcornStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 64}}},
      // The bag places, 0 to 3; the size is the drawn bag.
      {"plates", {StreetLayout::Row(150, 110, 4, 470), {84, 80}}},
      // Menthe and cassis ice cream.
      {"iceCreams", {StreetLayout::Row(610, 76, 2, 470), {60, 72}}},
      // The caramel popcorn brownies with their refill button.
      {"brownieTray", {{{930, 470}}, {250, 62}}},
      {"browniePieces", {StreetLayout::Row(832, 28, 8, 466), {26, 40}}},
      {"brownieShadows", {StreetLayout::Row(832, 28, 8, 492), {30, 12}}},
      {"brownieRefill", {{{1080, 470}}, {44, 44}}},
      // The popcorn maker and its bowls, bowl 0 at the top.
      {"popcornMaker", {{{80, 585}}, {120, 110}}},
      {"popcornBowls", {{{180, 555}, {180, 595}, {180, 635}}, {62, 36}}},
      // The mixing slab, where the popcorn meets its syrup or chocolate.
      {"mixSlab", {{{300, 590}}, {130, 84}}},
      // Lime, strawberry, pineapple and blueberry sugar syrup.
      {"syrups", {StreetLayout::Row(420, 62, 4, 585), {54, 72}}},
      // Pretzel, Oreo, umbrella and chocolate ganache.
      {"toppings", {StreetLayout::Row(680, 70, 4, 585), {62, 56}}},
      // The food freezer and its places, 0 to 3, right of the lowest bowl.
      {"freezer", {{{445, 678}}, {460, 76}}},
      {"storage", {StreetLayout::Row(280, 110, 4, 678), {90, 60}}},
      // Cola: the machines, the cups, the two lamps.
      {"drinkMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"drinkCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"drinkLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The brownie refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace popcornstreet

#include "scenes/wafflestreet/WaffleStreetLayout.h"

namespace wafflestreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the two milkshakes and the cupcake tray just below
// the counter (y 470); the waffle maker with its stack of three waffles, the
// waffle slab, the three fruit toppings, the four syrups and the ice cream
// (y 585); clear of the level's mission button in the corner, the four dome
// plates and the dust bin (y 678); the red-velvet dispensers stand in a
// column on the right.
const street::PlacementTable& WaffleStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 110, 4, 470), {100, 74}}},
      // Vanilla and chocolate milkshakes.
      {"milkshakes", {StreetLayout::Row(610, 76, 2, 470), {56, 70}}},
      // The cupcakes with their refill button.
      {"cupcakeTray", {{{930, 470}}, {250, 62}}},
      {"cupcakePieces", {StreetLayout::Row(832, 28, 8, 466), {26, 40}}},
      {"cupcakeShadows", {StreetLayout::Row(832, 28, 8, 492), {30, 12}}},
      {"cupcakeRefill", {{{1080, 470}}, {44, 44}}},
      // The waffle maker and its stack, slot 0 at the bottom.
      {"waffleMaker", {{{95, 585}}, {150, 96}}},
      {"waffleStack", {{{205, 602}, {205, 588}, {205, 574}, {205, 560}}, {70, 40}}},
      // The waffle slab, where a waffle or an ice cream is dressed.
      {"waffleSlab", {{{330, 590}}, {130, 84}}},
      // Strawberries, bananas, blackberries.
      {"toppings", {StreetLayout::Row(460, 72, 3, 585), {64, 54}}},
      // Chocolate, strawberry, maple and blueberry syrup.
      {"syrups", {StreetLayout::Row(690, 62, 4, 585), {54, 72}}},
      {"iceCream", {{{960, 585}}, {84, 64}}},
      // The dome plates, 0 to 3.
      {"domePlates", {StreetLayout::Row(250, 110, 4, 678), {96, 64}}},
      // Red-velvet hot chocolate: the machines, the cups, the two lamps.
      {"drinkMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"drinkCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"drinkLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The cupcake refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace wafflestreet

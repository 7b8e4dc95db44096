#include "scenes/tacostreet/TacoStreetLayout.h"

namespace tacostreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the chips plates, the rice bowls and the flan tray
// just below the counter (y 470); the three hard-shell and the three bowl
// taco makers (where the auto-cooker stands once bought), the plain tortilla,
// the chips maker and the rice maker (y 590); clear of the level's mission
// button in the corner, the guacamole, salsa, refried beans and cheese, the
// empanada oven with its plates (y 678); the dust bin on the right.
const street::PlacementTable& TacoStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The plate stack and the plate places, 0 to 3; the size is the drawn plate.
      {"plateStack", {{{60, 470}}, {70, 60}}},
      {"plates", {StreetLayout::Row(150, 106, 4, 470), {96, 72}}},
      // The chips plates, 6 to 8, and the rice bowls the rice maker fills.
      {"chipsPlates", {StreetLayout::Row(570, 76, 3, 470), {68, 54}}},
      {"riceBowls", {StreetLayout::Row(800, 58, 3, 470), {52, 44}}},
      // The flan with its refill button.
      {"flanTray", {{{1050, 470}}, {200, 62}}},
      {"flanPieces", {StreetLayout::Row(980, 28, 6, 466), {26, 38}}},
      {"flanShadows", {StreetLayout::Row(980, 28, 6, 492), {30, 12}}},
      {"flanRefill", {{{1180, 470}}, {44, 44}}},
      // The taco makers, and the auto-cooker over them with its two lanes
      // (the hard-shell lane, then the bowl lane).
      {"hardShellMakers", {StreetLayout::Row(180, 86, 3, 590), {78, 66}}},
      {"bowlMakers", {StreetLayout::Row(440, 86, 3, 590), {78, 66}}},
      {"autoCooker", {{{400, 590}}, {500, 84}}},
      {"autoCookerLanes", {{{265, 590}, {535, 590}}, {230, 60}}},
      // The plain tortilla, the chips maker and the rice maker with its lamps.
      {"tortilla", {{{700, 590}}, {72, 56}}},
      {"chipsMaker", {{{810, 590}}, {100, 74}}},
      {"riceMaker", {{{940, 590}}, {96, 74}}},
      {"riceLights", {{{900, 548}, {980, 548}}, {18, 18}}},
      // Guacamole, salsa, refried beans, cheese.
      {"toppings", {StreetLayout::Row(180, 78, 4, 678), {68, 54}}},
      // The empanada oven and the three empanadas it bakes.
      {"empanadaOven", {{{520, 676}}, {100, 74}}},
      {"empanadaPlates", {StreetLayout::Row(620, 62, 3, 678), {56, 44}}},
      {"dustBin", {{{1200, 650}}, {80, 96}}},
      // The flan refill popup, over its button.
      {"refillPopup", {{{1010, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace tacostreet

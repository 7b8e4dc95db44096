#include "scenes/icecreamstreet/IcecreamStreetLayout.h"

namespace icecreamstreet {

using street::StreetLayout;

// The built-in table. Below the counter, left to right: the ice-cream maker
// (its four nozzles over its four cone slots), the candy-floss maker with its
// three cones, the five topping pickers in a row above the fridge and its
// four slots; clear of the level's mission button in the corner, the
// cake-pop tray with its refill button along the bottom; the dust bin beside
// the fridge, and the three smoothie dispensers in a column on the right.
const street::PlacementTable& IcecreamStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      // The ice-cream maker: the body, the nozzles 0 to 3 (lavender,
      // raspberry, caramel, matcha) and the cone slots under them.
      {"iceCreamMaker", {{{330, 535}}, {420, 200}}},
      {"iceCreamNozzles", {StreetLayout::Row(195, 90, 4, 472), {56, 40}}},
      {"iceCreamSlots", {StreetLayout::Row(195, 90, 4, 585), {72, 92}}},
      // The candy-floss maker, its three cones and its two lamps.
      {"candyFlossMaker", {{{640, 500}}, {140, 104}}},
      {"candyFlossCones", {StreetLayout::Row(590, 50, 3, 622), {44, 70}}},
      {"candyFlossLights", {{{588, 454}, {692, 454}}, {18, 18}}},
      // Sour patch, toffee popcorn, wafer cigar, crystallized flower,
      // chocolate candy.
      {"toppings", {StreetLayout::Row(790, 80, 5, 490), {70, 60}}},
      // The fridge and its slots 0 to 3.
      {"fridge", {{{880, 628}}, {300, 120}}},
      {"fridgeSlots", {StreetLayout::Row(775, 70, 4, 628), {62, 96}}},
      // The cake pops with their refill button.
      {"cakePopTray", {{{420, 680}}, {250, 56}}},
      {"cakePopPieces", {StreetLayout::Row(322, 28, 8, 676), {26, 40}}},
      {"cakePopShadows", {StreetLayout::Row(322, 28, 8, 700), {30, 12}}},
      {"cakePopRefill", {{{572, 680}}, {44, 44}}},
      // The smoothies: the machine, its three dispensers (spearmint, rose,
      // forest berry), their glasses and lamps.
      {"smoothieMachine", {{{1205, 555}}, {120, 330}}},
      {"smoothieDispensers", {{{1205, 450}, {1205, 555}, {1205, 660}}, {100, 96}}},
      {"smoothieGlasses", {{{1205, 460}, {1205, 565}, {1205, 670}}, {46, 56}}},
      {"smoothieLights", {{{1158, 410}, {1252, 410}}, {18, 18}}},
      {"dustBin", {{{1090, 662}}, {80, 96}}},
      // The cake-pop refill popup, over its button.
      {"refillPopup", {{{572, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace icecreamstreet

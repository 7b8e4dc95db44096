#include "scenes/spacestreet/SpaceStreetLayout.h"

namespace spacestreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the three toppings and the tessaract-churros tray
// just below the counter (y 470); the twelve grill pans, where the
// auto-cooker stands when it replaces them (y 590); the raw star steak, crab
// and burrito, the food warmer, the stew pot with its kabab plates and the
// dust bin (y 678); the neutron-zing dispensers stand in a column on the
// right. The bottom-left corner is left to the level HUD's mission button
// (x up to 120, y from 600): the raw trays start right of it.
const street::PlacementTable& SpaceStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // Rance sauce, space salad, white rice with chopsticks.
      {"toppings", {StreetLayout::Row(600, 90, 3, 470), {80, 62}}},
      // Pans 0-3 star steak, 4-7 grilled space crab, 8-11 astro burrito.
      {"pans", {StreetLayout::Row(60, 68, 12, 590), {60, 52}}},
      {"autoCooker", {{{434, 590}}, {800, 80}}},
      // The auto-cooker's star-steak, crab and burrito pans.
      {"autoCookerPans", {StreetLayout::Row(200, 234, 3, 590), {90, 60}}},
      // The raw star steak, grilled space crab and astro burrito.
      {"rawSources", {StreetLayout::Row(165, 75, 3, 678), {70, 56}}},
      {"foodWarmer", {{{500, 678}}, {250, 70}}},
      {"storage", {StreetLayout::Row(410, 60, 4, 678), {52, 46}}},
      // Space kabab: the stew pot and the plates it fills.
      {"stewPot", {{{690, 676}}, {90, 72}}},
      {"kababPlates", {StreetLayout::Row(780, 66, 3, 678), {58, 44}}},
      // Neutron zing: the dispensers, the cups, the two lamps.
      {"zingMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"zingCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"zingLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The tessaract churros with their refill button.
      {"churrosTray", {{{950, 470}}, {250, 62}}},
      {"churrosPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"churrosShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"churrosRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The churros refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace spacestreet

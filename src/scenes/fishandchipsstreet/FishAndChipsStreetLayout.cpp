#include "scenes/fishandchipsstreet/FishAndChipsStreetLayout.h"

namespace fishandchipsstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the ketchup, mustard and mushy beans and the
// cherry-tart tray just below the counter (y 470); the cod box, the four
// beer-batter bowls and the four cod fryers (y 585); the chips fryer with its
// three portions, the food warmer, the crumpet pan with its three crumpets
// and the dust bin (y 678); the cider dispensers stand in a column on the
// right. The bottom-left corner is left to the level HUD's mission button
// (x up to 120, y from 600).
const street::PlacementTable& FishAndChipsStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // Ketchup, mustard, mushy beans.
      {"sauces", {StreetLayout::Row(600, 90, 3, 470), {70, 70}}},
      {"codBox", {{{170, 585}}, {90, 70}}},
      {"batterBowls", {StreetLayout::Row(260, 70, 4, 585), {62, 52}}},
      {"pans", {StreetLayout::Row(560, 80, 4, 585), {72, 60}}},
      // The chips fryer and its portions on their paper cones.
      {"chipsFryer", {{{200, 678}}, {110, 72}}},
      {"chipsPortions", {StreetLayout::Row(290, 50, 3, 678), {44, 56}}},
      {"foodWarmer", {{{560, 678}}, {250, 70}}},
      {"storage", {StreetLayout::Row(470, 60, 4, 678), {52, 46}}},
      // The crumpet pan, its tap target and its crumpets.
      {"crumpetPan", {{{770, 678}}, {110, 70}}},
      {"crumpets", {StreetLayout::Row(860, 46, 3, 678), {40, 36}}},
      {"crumpetLights", {{{735, 640}, {805, 640}}, {16, 16}}},
      // Cider: the dispensers, the glasses, the two lamps.
      {"ciderMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"ciderGlasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"ciderLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The cherry tart with its refill button.
      {"cherryTartTray", {{{950, 470}}, {250, 62}}},
      {"cherryTartPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"cherryTartShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"cherryTartRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The cherry-tart refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace fishandchipsstreet

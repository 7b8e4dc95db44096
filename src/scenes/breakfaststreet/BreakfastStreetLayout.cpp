#include "scenes/breakfaststreet/BreakfastStreetLayout.h"

namespace breakfaststreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stack,
// the four plate places, the fried tomatoes, toast and baked beans and the
// danish-pastry tray just below the counter (y 470); the twelve frying pans,
// where the auto-cooker stands when it replaces them (y 590); the raw eggs,
// bacon and sausages, the hot plate, the pancake station with its plates and
// the dust bin (y 678); the orange-juice dispensers stand in a column on the
// right. The bottom-left corner is left to the level HUD's mission button
// (x up to 120, y from 600): the raw items start right of it.
const street::PlacementTable& BreakfastStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // Fried tomatoes, toast, baked beans.
      {"sideStocks", {StreetLayout::Row(600, 90, 3, 470), {80, 62}}},
      // Pans 0-3 eggs, 4-7 bacon, 8-11 sausages.
      {"pans", {StreetLayout::Row(60, 68, 12, 590), {60, 52}}},
      {"autoCooker", {{{434, 590}}, {800, 80}}},
      // The auto-cooker's egg, bacon and sausage pans.
      {"autoCookerPans", {StreetLayout::Row(200, 234, 3, 590), {90, 60}}},
      // The raw eggs, bacon and sausages.
      {"rawSources", {StreetLayout::Row(165, 75, 3, 678), {70, 56}}},
      {"foodWarmer", {{{500, 678}}, {250, 70}}},
      {"storage", {StreetLayout::Row(410, 60, 4, 678), {52, 46}}},
      // Pancakes: the stew pot and the plates it fills.
      {"stewPot", {{{690, 676}}, {90, 72}}},
      {"pancakePlates", {StreetLayout::Row(780, 66, 3, 678), {58, 44}}},
      // Orange juice: the dispensers, the glasses, the two lamps.
      {"juiceMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"juiceGlasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"juiceLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The danish pastry with its refill button.
      {"danishPastryTray", {{{950, 470}}, {250, 62}}},
      {"danishPastryPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"danishPastryShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"danishPastryRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The danish-pastry refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace breakfaststreet

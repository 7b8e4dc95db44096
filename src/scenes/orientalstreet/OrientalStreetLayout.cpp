#include "scenes/orientalstreet/OrientalStreetLayout.h"

namespace orientalstreet {

using street::StreetLayout;

// The built-in table. Rows of the kitchen, top to bottom: the plate stock,
// the four plate places, the side stocks and the pudding tray just below the
// counter (y 470); the twelve frying pans, where the auto-cooker stands when
// it replaces them (y 590); the raw proteins, the food warmer, the stew pot
// with its dumpling plates and the dust bin (y 678); the green-tea
// dispensers stand in a column on the right. The bottom-left corner is left
// to the level HUD's mission button (x up to 120, y from 600): the raw
// proteins start right of it, or the button would take every tap meant for
// the tofu.
const street::PlacementTable& OrientalStreetTable::BuiltIn() {
  static const street::PlacementTable table = StreetLayout::WithSharedStations({
      {"plateStack", {{{60, 470}}, {70, 60}}},
      // The plate places, 0 to 3; the size is the drawn plate.
      {"plates", {StreetLayout::Row(150, 112, 4, 470), {100, 74}}},
      // Bok choy, soy gravy, noodles.
      {"sideStocks", {StreetLayout::Row(600, 90, 3, 470), {80, 62}}},
      // Pans 0-3 tofu, 4-7 fish, 8-11 steak.
      {"pans", {StreetLayout::Row(60, 68, 12, 590), {60, 52}}},
      {"autoCooker", {{{434, 590}}, {800, 80}}},
      // The auto-cooker's tofu, fish and steak pans.
      {"autoCookerPans", {StreetLayout::Row(200, 234, 3, 590), {90, 60}}},
      // The raw tofu, fish and steak.
      {"rawSources", {StreetLayout::Row(165, 75, 3, 678), {70, 56}}},
      {"foodWarmer", {{{500, 678}}, {250, 70}}},
      {"storage", {StreetLayout::Row(410, 60, 4, 678), {52, 46}}},
      // Dumplings: the stew pot and the plates it fills.
      {"stewPot", {{{690, 676}}, {90, 72}}},
      {"dumplingPlates", {StreetLayout::Row(780, 66, 4, 678), {58, 44}}},
      // Green tea: the teapots' machines, the glasses, the two lamps.
      {"teaMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"teaGlasses", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 56}}},
      {"teaLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // The pudding with its refill button.
      {"puddingTray", {{{950, 470}}, {250, 62}}},
      {"puddingPieces", {StreetLayout::Row(852, 28, 8, 466), {26, 40}}},
      {"puddingShadows", {StreetLayout::Row(852, 28, 8, 492), {30, 12}}},
      {"puddingRefill", {{{1100, 470}}, {44, 44}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // The pudding refill popup, over its button.
      {"refillPopup", {{{1030, 560}}, {260, 150}}},
  });
  return table;
}

}  // namespace orientalstreet
